# The renderer's pictures (the icon atlas, the font's glyphs) baked at build time into bin/baked, by
# a small program built from the same renderer the game links: their key is the game's own, so every
# launch reads them and none paints. The web build runs it under node and puts the folder into the
# page's bundle.
get_target_property(baked_render_kind hotel_render TYPE)
if(NOT baked_render_kind STREQUAL "INTERFACE_LIBRARY")
  add_executable(hotel_bake ${CMAKE_SOURCE_DIR}/tools/bake/bake_pictures.cpp)
  target_link_libraries(hotel_bake PRIVATE hotel_render hotel_warnings)
  set(hotel_baked_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/baked)
  if(EMSCRIPTEN)
    # Compiled at once: this emscripten fetches an asynchronous module by URL, which a newer node
    # refuses for a file path.
    target_link_options(hotel_bake PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                        -sWASM_ASYNC_COMPILATION=0)
    set_target_properties(hotel_bake PROPERTIES SUFFIX ".js")
    find_program(hotel_node NAMES nodejs node REQUIRED)
    set(hotel_bake_command ${hotel_node} $<TARGET_FILE:hotel_bake>)
  else()
    set(hotel_bake_command $<TARGET_FILE:hotel_bake>)
  endif()
  add_custom_command(
    OUTPUT ${hotel_baked_dir}/font.bin ${hotel_baked_dir}/icons.bin
    COMMAND ${hotel_bake_command} ${hotel_baked_dir}
    DEPENDS hotel_bake /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    COMMENT "Baking the icon atlas and the glyphs"
    VERBATIM)
  add_custom_target(hotel_baked_pictures ALL DEPENDS ${hotel_baked_dir}/font.bin ${hotel_baked_dir}/icons.bin)
endif()
