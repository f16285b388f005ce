# The libraries of the web build (emscripten), all from Debian. Header-only libraries come from
# /usr/include through a folder of links to just them: the whole of /usr/include would bring the
# host's C library into the browser build. GLFW and WebGL 2 are emscripten's own; Recast/Detour are
# compiled from Debian's source package, which scripts/build-web fetches into the build folder.
set(HOTEL_RECAST_SOURCE_DIR "${CMAKE_BINARY_DIR}/_deps/recastnavigation"
    CACHE PATH "Recast/Detour sources (Debian's source package)")
if(NOT EXISTS "${HOTEL_RECAST_SOURCE_DIR}/Recast/Source/Recast.cpp")
  message(FATAL_ERROR "No Recast/Detour sources in ${HOTEL_RECAST_SOURCE_DIR}: build the web version "
                      "with scripts/build-web, which fetches them with apt-get source")
endif()

set(web_include "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${web_include}")
foreach(header_folder nlohmann glm stb)
  if(NOT EXISTS "/usr/include/${header_folder}")
    message(FATAL_ERROR "/usr/include/${header_folder} is missing: run scripts/ensure-deps")
  endif()
  file(CREATE_LINK "/usr/include/${header_folder}" "${web_include}/${header_folder}" SYMBOLIC)
endforeach()

# Exceptions carry content errors and driver errors, as on the desktop. The compatibility header
# fills a gap of emscripten's older libc++ for every source.
add_compile_options(-fexceptions "SHELL:-include ${CMAKE_SOURCE_DIR}/src/engine/web/LibcxxCompat.h")
add_link_options(-fexceptions)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${web_include}")
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE "${web_include}")
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB INTERFACE "${web_include}/stb")
add_library(PkgConfig::GLFW INTERFACE IMPORTED)
target_link_options(PkgConfig::GLFW INTERFACE -sUSE_GLFW=3)
add_library(OpenGL::GL INTERFACE IMPORTED)
target_link_options(OpenGL::GL INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
# emscripten's OpenAL plays through the page's Web Audio.
add_library(OpenAL::OpenAL INTERFACE IMPORTED)
target_link_options(OpenAL::OpenAL INTERFACE -lopenal)
# No SQLite and no threads in the browser: the save lives in the browser's storage.
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(CLI11::CLI11 INTERFACE IMPORTED)

file(GLOB recast_sources "${HOTEL_RECAST_SOURCE_DIR}/Recast/Source/*.cpp"
     "${HOTEL_RECAST_SOURCE_DIR}/Detour/Source/*.cpp")
add_library(hotel_recast STATIC ${recast_sources})
target_include_directories(hotel_recast SYSTEM PUBLIC "${HOTEL_RECAST_SOURCE_DIR}/Recast/Include"
                                                      "${HOTEL_RECAST_SOURCE_DIR}/Detour/Include")
