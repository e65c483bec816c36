# The browser build: the game as WebAssembly, its data as one package, and
# the site around it in build-web/site/ (page, manifest, icons, service
# worker, the game's own pages). The build-time tools (the sounds, the
# pictures behind the snow, the icons) come from a native build,
# SIXROOMS_HOST_TOOLS (scripts/dev web builds them there first).
if(NOT SIXROOMS_HOST_TOOLS)
  message(FATAL_ERROR "the browser build takes its build-time tools from SIXROOMS_HOST_TOOLS: run scripts/dev web")
endif()
sixrooms_host_tool(make_icon)

# The desktop's window is not part of it.
set_target_properties(sr_window PROPERTIES EXCLUDE_FROM_ALL ON)

set(web_site ${CMAKE_BINARY_DIR}/site)
set(web_data ${CMAKE_BINARY_DIR}/data)
set(web_sources ${CMAKE_SOURCE_DIR}/web)

# The data the game reads from its own file system, as /data.
file(GLOB_RECURSE web_art CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/*.json)
set(web_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(web_pages ${CMAKE_SOURCE_DIR}/docs/walkthrough.html ${CMAKE_SOURCE_DIR}/docs/privacy.html)
set(web_data_stamp ${CMAKE_BINARY_DIR}/data.stamp)
add_custom_command(OUTPUT ${web_data_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${web_data}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_data}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/art ${web_data}/art
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/assets ${web_data}
  COMMAND ${CMAKE_COMMAND} -E copy ${web_fonts} ${web_data}/fonts
  COMMAND ${CMAKE_COMMAND} -E touch ${web_data_stamp}
  DEPENDS ${web_art} ${web_fonts} ${CMAKE_BINARY_DIR}/assets/sounds/bgSound.wav ${SNOW_PICTURE_FILES}
  COMMENT "Gathering the game's data")
add_custom_target(web_data DEPENDS ${web_data_stamp})

file(GLOB WEB_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
# With files of the desktop's window: its fault notes and its sound.
add_executable(sixrooms_web ${WEB_SRC} ${CMAKE_SOURCE_DIR}/src/platform/sdl/fault_notes.cpp
               ${CMAKE_SOURCE_DIR}/src/platform/sdl/sdl_sound.cpp ${CMAKE_SOURCE_DIR}/src/platform/sdl/music_device.cpp)
sixrooms_include_root(sixrooms_web platform/web platform/sdl/fault_notes.h platform/sdl/sdl_sound.h
                      platform/sdl/music_device.h)
set_target_properties(sixrooms_web PROPERTIES OUTPUT_NAME sixrooms SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${web_site})
add_dependencies(sixrooms_web web_data)
target_link_libraries(sixrooms_web PRIVATE sr_driver)
target_link_options(sixrooms_web PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMODULARIZE=0 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS,IDBFS -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=sixrooms_sdl_needs
  --js-library ${CMAKE_SOURCE_DIR}/src/platform/web/sdl_needs.js
  -sMINIFY_HTML=0 --preload-file ${web_data}@/data)
set_property(TARGET sixrooms_web APPEND PROPERTY LINK_DEPENDS ${web_data_stamp}
             ${CMAKE_SOURCE_DIR}/src/platform/web/sdl_needs.js)

# The site around the game.
set(web_icon_sizes 192 512)
set(web_icons)
foreach(size ${web_icon_sizes})
  set(icon ${web_site}/icons/icon-${size}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_site}/icons
    COMMAND make_icon ${size} ${icon}
    DEPENDS make_icon
    COMMENT "Drawing the ${size} px icon for the site")
  list(APPEND web_icons ${icon})
endforeach()
file(GLOB web_page_files CONFIGURE_DEPENDS ${web_sources}/site/*)
set(web_site_stamp ${CMAKE_BINARY_DIR}/site.stamp)
add_custom_command(OUTPUT ${web_site_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_site}/pages
  COMMAND ${CMAKE_COMMAND} -E copy ${web_page_files} ${web_site}
  COMMAND ${CMAKE_COMMAND} -E copy ${web_pages} ${web_site}/pages
  COMMAND ${CMAKE_COMMAND} -DSITE=${web_site} -P ${CMAKE_SOURCE_DIR}/cmake/WebCacheName.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${web_site_stamp}
  DEPENDS ${web_page_files} ${web_pages} ${CMAKE_SOURCE_DIR}/cmake/WebCacheName.cmake sixrooms_web ${web_icons}
  COMMENT "Writing the site")
add_custom_target(web_site ALL DEPENDS ${web_site_stamp})
