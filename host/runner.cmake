# The desktop and headless program. Its core is runner_lib, so tests drive the same code the program runs.
file(GLOB RUNNER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/runner/*.cpp)
add_library(runner_lib STATIC ${RUNNER_SOURCES})
target_include_directories(runner_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(runner_lib PUBLIC game engine_sdl PkgConfig::SDL2 rapidjson PRIVATE ${CMAKE_DL_LIBS})
# Where make install puts the sound device's module (sound.cmake), under the prefix.
include(GNUInstallDirs)
set(PP_SOUND_MODULE_INSTALLED ${CMAKE_INSTALL_LIBDIR}/pyjama-party/pyjama-party-sound.so)
target_compile_definitions(runner_lib PRIVATE PP_VERSION="${PROJECT_VERSION}"
                                              PP_SOUND_MODULE_INSTALLED="${PP_SOUND_MODULE_INSTALLED}")

# The program plugs the game in (app/) with the desktop's host bridge (game/); the soak player too.
file(GLOB PROGRAM_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/game/*.cpp)
add_library(game_entry STATIC ${PROGRAM_SOURCES})
target_link_libraries(game_entry PUBLIC runner_lib)
add_executable(pyjama-party ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(pyjama-party PRIVATE game_entry)
add_dependencies(pyjama-party assets)
if(NOT EMSCRIPTEN)
    include(${CMAKE_CURRENT_LIST_DIR}/desktop/install.cmake)
endif()
