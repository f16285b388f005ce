# The web build's executable: hotel.js + hotel.wasm + hotel.data (the content, the font and the
# pictures baked at build time, preloaded into the browser's memory file system). scripts/build-web puts them into the site
# folder with the page, its manifest and service worker.
# emscripten's compiler is clang: its warning on typeid(*pointer) through a smart pointer's
# operator* (meant, to name the dynamic type) has no counterpart in the desktop's g++. After -Wall.
target_compile_options(hotel_warnings INTERFACE -Wno-potentially-evaluated-expression)

add_executable(hotel ${CMAKE_SOURCE_DIR}/src/app/web/WebMain.cpp)
target_link_libraries(hotel PRIVATE hotel_app hotel_warnings)
set_target_properties(hotel PROPERTIES SUFFIX ".js")
set(font_file "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
target_link_options(hotel PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sEXPORTED_FUNCTIONS=_main,_hotel_driver,_hotel_frame_milliseconds,_hotel_restore_backup,_hotel_text,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,stringToUTF8,lengthBytesUTF8
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${font_file}@${font_file}"
  "SHELL:--preload-file ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/baked@/baked")
add_dependencies(hotel hotel_baked_pictures)
set_property(TARGET hotel APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/baked/font.bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/baked/icons.bin)
set_property(TARGET hotel APPEND PROPERTY LINK_DEPENDS ${font_file})
