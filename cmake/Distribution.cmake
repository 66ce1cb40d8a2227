# How the programs reach their users.
# On Windows: each executable gets its resource file (icon, and Onomel's version record) and,
# Qt being static there, the Windows platform plugin linked in; its home page lies beside it.
# Elsewhere: `cmake --install` puts in place the executables and, per program, a desktop entry,
# hicolor icons (the SVG and PNGs rendered from it), AppStream metainfo, a manual page and its
# home page (in the package's documentation folder); and each program's command line with its
# manual page.
# Each program keeps these files in <program>/desktop/ and <program>/resources/.

include(GNUInstallDirs)

if(BUILD_GUI AND NOT WIN32)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
endif()

# program_distribution(<program> <desktop id> <settings header>)
# Reads the program's version and release date from <PROGRAM>_VERSION and <PROGRAM>_RELEASE_DATE,
# and the name of its home page from the HomePageAddress of its settings header (a path in the
# program's folder), the one place where the page the program's link opens is named.
# Does nothing on Linux while the program has no executable target.
function(program_distribution program id settings)
  string(TOUPPER ${program} PROGRAM)
  set(VERSION ${${PROGRAM}_VERSION})
  set(RELEASE_DATE ${${PROGRAM}_RELEASE_DATE})
  set(source ${PROJECT_SOURCE_DIR}/${program})
  set(binary ${PROJECT_BINARY_DIR}/${program})

  # The home page, made from desktop/<page>.in with the program's version. The program looks for
  # it beside itself first, so it is put beside the executable in the build folder too; a change
  # to the header configures anew.
  set(header ${source}/${settings})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} setting REGEX "HomePageAddress\\[\\] = ")
  list(LENGTH setting lines)
  string(REGEX MATCH "\"([a-z]+\\.html)\"" setting "${setting}")
  set(page ${CMAKE_MATCH_1})
  if(NOT lines EQUAL 1 OR NOT page OR NOT EXISTS ${source}/desktop/${page}.in)
    message(FATAL_ERROR "${header}: expected one line HomePageAddress[] = \"<page>.html\"; "
      "and the page's template ${source}/desktop/<page>.in")
  endif()
  set(home_page ${binary}/pages/${page})
  configure_file(${source}/desktop/${page}.in ${home_page} @ONLY)
  if(TARGET ${program})
    get_target_property(folder ${program} RUNTIME_OUTPUT_DIRECTORY)  # Windows: one for all
    if(NOT folder)
      get_target_property(folder ${program} BINARY_DIR)
    endif()
    set(beside ${folder}/${page})
    add_custom_command(OUTPUT ${beside}
      COMMAND ${CMAKE_COMMAND} -E copy ${home_page} ${beside}
      DEPENDS ${home_page} VERBATIM)
    add_custom_target(${program}_home_page ALL DEPENDS ${beside})
  endif()

  if(WIN32)
    # Configured even without the executable, so that the cross-build of the cores checks it.
    string(REPLACE "." "," VERSION_COMMAS ${VERSION})
    string(REGEX MATCH "^[0-9]+\\.[0-9]+" SHORT_VERSION ${VERSION})
    set(ICON ${source}/resources/${program}.ico)
    configure_file(${source}/resources/${program}.rc.in ${binary}/${program}.rc @ONLY)
    if(TARGET ${program})
      target_sources(${program} PRIVATE ${binary}/${program}.rc)
      set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)
      # The windows are drawn in Fusion, built into Qt: no style or picture format plugins.
      qt_import_plugins(${program} INCLUDE Qt6::QWindowsIntegrationPlugin
        EXCLUDE_BY_TYPE styles imageformats)
      kit_carry_qt_translation(${program})
      install(TARGETS ${program} RUNTIME DESTINATION .)
      install(FILES ${home_page} DESTINATION .)
    endif()
    return()
  endif()
  if(NOT TARGET ${program})
    return()
  endif()

  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${source}/desktop/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${home_page} DESTINATION ${PACKAGE_DOC_DIR})
  configure_file(${source}/desktop/${id}.metainfo.xml.in ${binary}/${id}.metainfo.xml @ONLY)
  install(FILES ${binary}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(svg ${source}/resources/${program}.svg)
  set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${svg} DESTINATION ${icons}/scalable/apps RENAME ${id}.svg)
  set(generated)
  foreach(size 16 24 32 48 64 128 256)  # the sizes menus, docks and software centres ask for
    set(png ${binary}/icons/${size}x${size}/${id}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${binary}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
      DEPENDS ${svg} VERBATIM)
    install(FILES ${png} DESTINATION ${icons}/${size}x${size}/apps)
    list(APPEND generated ${png})
  endforeach()

  # Manual pages are installed compressed, without a time stamp in the archive.
  set(man ${binary}/${program}.1.gz)
  add_custom_command(OUTPUT ${man}
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${source}/desktop/${program}.1 ${man}
    DEPENDS ${source}/desktop/${program}.1 VERBATIM)
  install(FILES ${man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  list(APPEND generated ${man})

  add_custom_target(${program}_desktop_files ALL DEPENDS ${generated})
endfunction()

program_distribution(kvadrel org.example.Kvadrel settings.h)
program_distribution(onomel org.example.Onomel core/settings.h)

# cli_distribution(<program>)
# The program's command line, <program>-cli: on Windows a console executable beside the windowed
# one (in the installer and the zip); elsewhere in the programs' folder, with its manual page
# (<program>/desktop/<program>-cli.1).
function(cli_distribution program)
  set(target ${program}-cli)
  if(NOT TARGET ${target})
    return()
  endif()
  if(WIN32)
    install(TARGETS ${target} RUNTIME DESTINATION .)
    return()
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(page ${PROJECT_SOURCE_DIR}/${program}/desktop/${target}.1)
  set(man ${PROJECT_BINARY_DIR}/${program}/${target}.1.gz)
  add_custom_command(OUTPUT ${man}
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${page} ${man}
    DEPENDS ${page} VERBATIM)
  install(FILES ${man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  add_custom_target(${target}_manual_page ALL DEPENDS ${man})
endfunction()

cli_distribution(kvadrel)
cli_distribution(onomel)

# Installs into a scratch directory and runs the desktop's own validators on the result.
if(BUILD_TESTING AND BUILD_GUI AND NOT WIN32)
  add_test(NAME installed_desktop_files_validate
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/validate-install ${PROJECT_BINARY_DIR})
endif()
