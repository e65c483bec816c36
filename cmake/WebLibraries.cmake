# The libraries of the browser build: SDL2, SDL2_ttf, SDL2_image,
# SDL2_mixer, FreeType and pugixml built with Emscripten by
# web/build-libraries.sh into SIXROOMS_WEB_LIBRARIES, and nlohmann-json's
# headers from the system. They get the targets the native build finds with
# pkg-config and find_package, so the libraries of the game link them alike.
set(SIXROOMS_WEB_LIBRARIES "" CACHE PATH "Folder of the libraries built for the browser")
if(NOT EXISTS ${SIXROOMS_WEB_LIBRARIES}/versions)
  message(FATAL_ERROR "SIXROOMS_WEB_LIBRARIES names no built libraries: run scripts/dev web")
endif()
set(web_lib ${SIXROOMS_WEB_LIBRARIES}/lib)

# Static libraries are linked by their files: a -l of an SDL name would make
# Emscripten fetch its own port.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE
  ${SIXROOMS_WEB_LIBRARIES}/include/SDL2 ${SIXROOMS_WEB_LIBRARIES}/include)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${web_lib}/libSDL2_ttf.a ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2_mixer.a ${web_lib}/libSDL2.a
  ${web_lib}/libfreetype.a)

add_library(pugixml::pugixml INTERFACE IMPORTED)
target_include_directories(pugixml::pugixml INTERFACE ${SIXROOMS_WEB_LIBRARIES}/include)
target_link_libraries(pugixml::pugixml INTERFACE ${web_lib}/libpugixml.a)

# Only nlohmann's own folder of the system's headers, never the system's C library.
set(web_json ${CMAKE_BINARY_DIR}/include/nlohmann_json)
file(MAKE_DIRECTORY ${web_json})
if(NOT EXISTS ${web_json}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${web_json}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${web_json})

# A throw is caught as on the desktop: an art fault met in play stays caught.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
