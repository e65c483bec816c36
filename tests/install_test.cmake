# Installs the build into a fresh temporary prefix and plays the installed
# program headless from its games/ folder there, in a folder far from the
# build, with no environment variable to find its data: the menu shows, and
# the privacy and walkthrough buttons open the pages installed in the game's
# own data folder. The doc folder holds the player's files only.
#   cmake -DBUILD=... -DPREFIX=... -P install_test.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status})")
endif()

set(id org.sixrooms.SixRooms)
foreach(file games/sixrooms share/sixrooms/art/shell share/sixrooms/sounds/bgSound.wav
             share/sixrooms/pages/walkthrough.html share/sixrooms/pages/privacy.html
             share/sixrooms/screenshots/menu.png share/man/man6/sixrooms.6.gz
             share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
             share/icons/hicolor/256x256/apps/${id}.png share/icons/hicolor/48x48/apps/${id}.png
             share/icons/hicolor/scalable/apps/${id}.svg)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB docs RELATIVE ${PREFIX}/share/doc/sixrooms ${PREFIX}/share/doc/sixrooms/*)
list(SORT docs)
if(NOT docs STREQUAL "README;changelog.gz;copyright")
  message(FATAL_ERROR "the doc folder should hold README, changelog.gz and copyright, not: ${docs}")
endif()

set(pages file://${PREFIX}/share/sixrooms/pages)
file(WRITE ${PREFIX}/check.script "wait 8000
expect label . == \"playpage\"
tap privacy
expect urls == [\"${pages}/privacy.html\"]
tap play_btn
wait 900
tap next_btn
wait 2500
expect label . == \"main\"
clear urls
tap walk_btn
expect urls == [\"${pages}/walkthrough.html\"]
")
# Run from the root folder, with neither the build's folder nor any variable
# of ours to go on.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SIXROOMS_ART --unset=SIXROOMS_ASSETS
                        ${PREFIX}/games/sixrooms --headless --script ${PREFIX}/check.script
                WORKING_DIRECTORY /
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed program failed (${status})")
endif()
