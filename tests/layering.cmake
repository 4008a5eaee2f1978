# The game, the skeleton runtime and the engine's core include no SDL header: SDL stays in the backends.
set(core_object_folders
    ${CMAKE_BINARY_DIR}/skeleton/CMakeFiles/skeleton_core.dir
    ${CMAKE_BINARY_DIR}/skeleton/CMakeFiles/skeleton_engine.dir
    ${CMAKE_BINARY_DIR}/Classes/CMakeFiles/game.dir)
foreach(layer engine_core engine_render engine_services engine_audio engine_scene engine_actions engine)
    list(APPEND core_object_folders ${CMAKE_BINARY_DIR}/engine/CMakeFiles/${layer}.dir)
endforeach()
add_test(NAME game_includes_no_sdl
    COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${core_object_folders}" -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/no_sdl_headers.cmake)
set_tests_properties(game_includes_no_sdl PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED")
