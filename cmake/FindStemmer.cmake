# Snowball's stemmer library, libstemmer (Debian: libstemmer-dev), which ships neither a CMake
# package nor a pkg-config file. Defines the imported target Stemmer::Stemmer: the library's static
# archive, of which the program links only the Russian stemmer it calls (see
# onomel/core/search/stemmer.cpp); the shared library would load every language's stemmer at start.
#
# The cross-build for Windows names its own static build of the library by setting the two
# cache variables below (scripts/check-windows does); a variable that is already set is not
# searched again, so that the toolchain's search root does not hide the library.
#   Stemmer_INCLUDE_DIR  the folder of libstemmer.h
#   Stemmer_LIBRARY      the static library to link, libstemmer.a

find_path(Stemmer_INCLUDE_DIR libstemmer.h)
# A build folder configured when the shared library was linked remembers it: look again.
if(Stemmer_LIBRARY AND NOT Stemmer_LIBRARY MATCHES "\\.a$")
  unset(Stemmer_LIBRARY CACHE)
endif()
find_library(Stemmer_LIBRARY NAMES libstemmer.a)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Stemmer REQUIRED_VARS Stemmer_LIBRARY Stemmer_INCLUDE_DIR)

if(Stemmer_FOUND AND NOT TARGET Stemmer::Stemmer)
  add_library(Stemmer::Stemmer STATIC IMPORTED)
  set_target_properties(Stemmer::Stemmer PROPERTIES
    IMPORTED_LOCATION ${Stemmer_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${Stemmer_INCLUDE_DIR})
endif()
