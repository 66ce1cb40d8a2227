# Snowball's stemmer library, libstemmer (Debian: libstemmer-dev), which ships neither a CMake
# package nor a pkg-config file. Defines the imported target Stemmer::Stemmer.
#
# The cross-build for Windows names its own static build of the library by setting the two
# cache variables below (scripts/check-windows does); a variable that is already set is not
# searched again, so that the toolchain's search root does not hide the library.
#   Stemmer_INCLUDE_DIR  the folder of libstemmer.h
#   Stemmer_LIBRARY      the library to link

find_path(Stemmer_INCLUDE_DIR libstemmer.h)
find_library(Stemmer_LIBRARY stemmer)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Stemmer REQUIRED_VARS Stemmer_LIBRARY Stemmer_INCLUDE_DIR)

if(Stemmer_FOUND AND NOT TARGET Stemmer::Stemmer)
  add_library(Stemmer::Stemmer UNKNOWN IMPORTED)
  set_target_properties(Stemmer::Stemmer PROPERTIES
    IMPORTED_LOCATION ${Stemmer_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${Stemmer_INCLUDE_DIR})
endif()
