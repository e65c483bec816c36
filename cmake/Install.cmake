# Installing the game in the standard places, and the Debian package.
#   bin/sixrooms
#   share/sixrooms/art/, share/sixrooms/sounds/      (found relative to the program)
#   share/doc/sixrooms/                              (the pages the game opens, the manuals)
#   share/applications/, share/icons/hicolor/, share/metainfo/
include(GNUInstallDirs)

set(SIXROOMS_APP_ID org.sixrooms.SixRooms)
set(SIXROOMS_DATA_DIR ${CMAKE_INSTALL_DATADIR}/sixrooms)

# The program finds its data from its own folder, wherever the prefix is.
file(RELATIVE_PATH data_from_program /${CMAKE_INSTALL_BINDIR} /${SIXROOMS_DATA_DIR})
file(RELATIVE_PATH pages_from_program /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DOCDIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/data_paths.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             SIXROOMS_DATA_FROM_PROGRAM="${data_from_program}" SIXROOMS_PAGES_FROM_PROGRAM="${pages_from_program}")

# What --version names: the version, and the commit and build type it was built from.
execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} describe --always --dirty
                OUTPUT_VARIABLE SIXROOMS_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT SIXROOMS_COMMIT)
  set(SIXROOMS_COMMIT "from a source archive")
endif()
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/version.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             SIXROOMS_VERSION="${PROJECT_VERSION}" SIXROOMS_BUILD="${SIXROOMS_COMMIT} ${CMAKE_BUILD_TYPE}")

# The icon, drawn by the game's own code at the sizes desktops ask for.
sixrooms_host_tool(make_icon sr_render)
set(SIXROOMS_ICON_SIZES 48 64 128 256)
set(icons)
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

install(TARGETS sixrooms RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/art/ DESTINATION ${SIXROOMS_DATA_DIR}/art)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/sounds/ DESTINATION ${SIXROOMS_DATA_DIR}/sounds)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/pictures/ DESTINATION ${SIXROOMS_DATA_DIR}/pictures)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/snow/ DESTINATION ${SIXROOMS_DATA_DIR}/snow)
install(FILES docs/walkthrough.html docs/privacy.html docs/driver.md README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/${SIXROOMS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${SIXROOMS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package: cpack --config build/CPackConfig.cmake (scripts/dev package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sixrooms)
set(CPACK_PACKAGE_VENDOR "Six Rooms")
set(CPACK_PACKAGE_CONTACT "Six Rooms <sixrooms@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Point-and-click escape game in a house of six rooms")
set(CPACK_PACKAGE_DESCRIPTION "You are locked in a house of six rooms. Walk between them, open
close-ups of the furniture, collect items, use them where they belong, read
the clues and solve the puzzles until three keys open the way out.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The text is drawn with DejaVu Sans; the program looks for it in the system's fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_STRIP_FILES ON)
include(CPack)
