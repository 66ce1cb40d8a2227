# The Debian package: `cmake --workflow --preset package` builds build/package/<name>.deb with
# both programs and everything cmake/Distribution.cmake installs. On Windows: an installer
# (NSIS) and a portable zip of the two programs, see packaging/windows/.

if(NOT BUILD_GUI)
  return()
endif()

if(WIN32)
  set(CPACK_GENERATOR NSIS ZIP)
  set(CPACK_PACKAGE_NAME Kvadrel-Onomel)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_VENDOR "Kvadrel/Onomel developers")
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Kvadrel-Onomel)
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kvadrel-Onomel)
  set(CPACK_NSIS_PACKAGE_NAME "Kvadrel и Onomel")
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_STRIP_FILES ON)
  # The installer is our own script (packaging/windows/NSIS.template.in): Russian only, with
  # the two menu entries and an uninstaller.
  set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
  include(CPack)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvadrel-onomel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kvadrel/Onomel developers")
set(CPACK_PACKAGE_CONTACT "Kvadrel/Onomel developers <developers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pythagorean square of a birth date and Russian first names")
set(CPACK_PACKAGE_DESCRIPTION "\
Two small desktop programs in Russian.
Kvadrel ${KVADREL_VERSION}, the magic square of Pythagoras, takes a date of
birth and builds its Pythagorean square: nine cells in a 3x3 grid with one
reading per cell.
Onomel ${ONOMEL_VERSION} is a reference book of Russian first names: their
origin and meaning, the number of a name and how its sound is perceived on
25 scales.
Both also answer on the command line, for scripts and other programs:
kvadrel-cli and onomel-cli give the same values and texts as text, JSON or
CSV, one command or a batch of them; onomel-cli also hears and counts a
whole name with its patronymic and surname.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the shared libraries the programs link: Qt's. (Snowball's stemmer, which
# Onomel's name search uses, is linked from its static archive, see cmake/FindStemmer.cmake, and
# its licence is in the copyright file.) It cannot see the three things named by hand: the
# platform plugins that Qt loads at start, the Liberation fonts that stand in for the Windows
# fonts the programs' windows name (Arial, Times New Roman), and Qt's Russian translation
# (qtbase_ru.qm) that the programs load for Qt's own dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, qt6-translations-l10n")
# The links (a home page, the author's mail address) are opened with xdg-open; without it a link
# says in a box that it cannot open its address.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

# Debian wants a copyright file and the package's changelog in its documentation folder (where
# cmake/Distribution.cmake puts the programs' home pages).
set(doc ${PACKAGE_DOC_DIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${PROJECT_BINARY_DIR}/changelog
    ${PROJECT_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/changelog VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz
  DESTINATION ${doc})

include(CPack)
