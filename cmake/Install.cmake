# Installing the game in the standard places, and the Debian package.
#   games/sixrooms                                   (the program)
#   share/sixrooms/art/ sounds/ pictures/ snow/      (found relative to the program)
#   share/sixrooms/pages/                            (the pages the game opens)
#   share/sixrooms/screenshots/                      (made by the build, named in the metainfo)
#   share/doc/sixrooms/                              (the player's README, copyright, changelog)
#   share/man/man6/, share/applications/, share/icons/hicolor/, share/metainfo/
include(GNUInstallDirs)

set(SIXROOMS_APP_ID org.sixrooms.SixRooms)
set(SIXROOMS_HOMEPAGE "https://sixrooms.org/" CACHE STRING "The game's home page")
set(SIXROOMS_PROGRAM_DIR games)
set(SIXROOMS_DATA_DIR ${CMAKE_INSTALL_DATADIR}/sixrooms)
set(SIXROOMS_FULL_DATA_DIR ${CMAKE_INSTALL_PREFIX}/${SIXROOMS_DATA_DIR})
set(SIXROOMS_FULL_DOC_DIR ${CMAKE_INSTALL_FULL_DOCDIR})

# The program finds its data from its own folder, wherever the prefix is.
file(RELATIVE_PATH data_from_program /${SIXROOMS_PROGRAM_DIR} /${SIXROOMS_DATA_DIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/data_paths.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             SIXROOMS_DATA_FROM_PROGRAM="${data_from_program}")

# What --version names: the version, and the commit and build type it was built from.
execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} describe --always --dirty
                OUTPUT_VARIABLE SIXROOMS_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT SIXROOMS_COMMIT)
  set(SIXROOMS_COMMIT "from a source archive")
endif()
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/version.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             SIXROOMS_VERSION="${PROJECT_VERSION}" SIXROOMS_BUILD="${SIXROOMS_COMMIT} ${CMAKE_BUILD_TYPE}")

# The icon, drawn by the game's own code at the sizes desktops ask for, and
# as a scalable picture from the same shapes.
sixrooms_host_tool(make_icon sr_sdl_media)
set(SIXROOMS_ICON_SIZES 48 64 128 256)
set(SIXROOMS_SVG_ICON ${CMAKE_BINARY_DIR}/icons/scalable/${SIXROOMS_APP_ID}.svg)
add_custom_command(OUTPUT ${SIXROOMS_SVG_ICON}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/scalable
                   COMMAND make_icon svg ${SIXROOMS_SVG_ICON}
                   DEPENDS make_icon
                   COMMENT "Writing the scalable icon")
install(FILES ${SIXROOMS_SVG_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(icons ${SIXROOMS_SVG_ICON})
foreach(size ${SIXROOMS_ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}/${SIXROOMS_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
                     COMMAND make_icon ${size} ${icon}
                     DEPENDS make_icon
                     COMMENT "Drawing the ${size} px icon")
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

# Screenshots for software centres, taken from the game itself by the
# driver: each script in packaging/screenshots/ ends in one shot. The
# metainfo names them where the home page serves the installed copies.
if(SIXROOMS_HOST_TOOLS)
  set(screenshot_program ${SIXROOMS_HOST_TOOLS}/sixrooms)
else()
  set(screenshot_program $<TARGET_FILE:sixrooms>)
endif()
set(SIXROOMS_SCREENSHOTS menu first_room dial_lock)
set(SIXROOMS_SCREENSHOT_CAPTIONS "The menu, snow falling in the night"
    "The first room, three things found" "The safe's dial lock in a close-up")
set(screenshot_files)
set(SIXROOMS_SCREENSHOT_ENTRIES)
foreach(name caption IN ZIP_LISTS SIXROOMS_SCREENSHOTS SIXROOMS_SCREENSHOT_CAPTIONS)
  set(SHOT ${CMAKE_BINARY_DIR}/screenshots/${name}.png)
  configure_file(packaging/screenshots/${name}.script.in ${CMAKE_BINARY_DIR}/screenshots/${name}.script @ONLY)
  add_custom_command(OUTPUT ${SHOT}
                     COMMAND ${screenshot_program} --headless --art ${CMAKE_SOURCE_DIR}/art
                             --script ${CMAKE_BINARY_DIR}/screenshots/${name}.script > ${name}.log
                     DEPENDS sixrooms pictures ${CMAKE_BINARY_DIR}/screenshots/${name}.script ${ART_FILES}
                     WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots
                     COMMENT "Taking the screenshot ${name}")
  list(APPEND screenshot_files ${SHOT})
  if(NOT SIXROOMS_SCREENSHOT_ENTRIES)
    set(type " type=\"default\"")
  else()
    set(type "")
  endif()
  string(APPEND SIXROOMS_SCREENSHOT_ENTRIES
         "    <screenshot${type}>\n"
         "      <caption>${caption}</caption>\n"
         "      <image type=\"source\" width=\"960\" height=\"640\">${SIXROOMS_HOMEPAGE}screenshots/${name}.png</image>\n"
         "    </screenshot>\n")
endforeach()
string(STRIP "${SIXROOMS_SCREENSHOT_ENTRIES}" SIXROOMS_SCREENSHOT_ENTRIES)
set(SIXROOMS_SCREENSHOT_ENTRIES "    ${SIXROOMS_SCREENSHOT_ENTRIES}")
add_custom_target(screenshots ALL DEPENDS ${screenshot_files})
install(FILES ${screenshot_files} DESTINATION ${SIXROOMS_DATA_DIR}/screenshots)

# The manual page, and the files Debian keeps in the doc folder, compressed
# without time stamps so the same source packs to the same bytes.
configure_file(packaging/sixrooms.6.in ${CMAKE_BINARY_DIR}/man/sixrooms.6 @ONLY)
configure_file(packaging/${SIXROOMS_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${SIXROOMS_APP_ID}.metainfo.xml @ONLY)
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(source ${CMAKE_BINARY_DIR}/man/sixrooms.6 ${CMAKE_SOURCE_DIR}/packaging/changelog)
  get_filename_component(name ${source} NAME)
  set(packed ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${packed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed
                     COMMAND ${GZIP} -9nc ${source} > ${packed}
                     DEPENDS ${source}
                     COMMENT "Compressing ${name}")
  list(APPEND compressed ${packed})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})

install(TARGETS sixrooms RUNTIME DESTINATION ${SIXROOMS_PROGRAM_DIR})
# A stripped install (the package) also drops the compiler's notes, as
# Debian's own packages do.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
                          \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SIXROOMS_PROGRAM_DIR}/sixrooms)
endif()")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/art/ DESTINATION ${SIXROOMS_DATA_DIR}/art)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/sounds/ DESTINATION ${SIXROOMS_DATA_DIR}/sounds)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/pictures/ DESTINATION ${SIXROOMS_DATA_DIR}/pictures)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/snow/ DESTINATION ${SIXROOMS_DATA_DIR}/snow)
install(FILES docs/walkthrough.html docs/privacy.html DESTINATION ${SIXROOMS_DATA_DIR}/pages)
install(FILES packaging/README packaging/copyright ${CMAKE_BINARY_DIR}/compressed/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/compressed/sixrooms.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/${SIXROOMS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${SIXROOMS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package: cpack --config build/CPackConfig.cmake (scripts/dev package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sixrooms)
set(CPACK_PACKAGE_VENDOR "Six Rooms")
set(CPACK_PACKAGE_CONTACT "Six Rooms Maintainers <maintainers@sixrooms.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape game in a house of six rooms")
set(CPACK_PACKAGE_DESCRIPTION "You are locked in a house of six rooms. Walk between them, open
close-ups of the furniture, collect items, use them where they belong, read
the clues and solve the puzzles until three keys open the way out.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SIXROOMS_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The text is drawn with DejaVu Sans; the program looks for it in the system's fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_STRIP_FILES ON)
include(CPack)
