# The desktop and headless program. Its core is runner_lib, so tests drive the same code the program runs.
file(GLOB RUNNER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/runner/*.cpp)
add_library(runner_lib STATIC ${RUNNER_SOURCES})
target_include_directories(runner_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${RAPIDJSON_INCLUDE_DIRS})
target_link_libraries(runner_lib PUBLIC game engine)

# The game's core defines runner::makeGameEntry() once it sets PP_GAME_PROVIDES_ENTRY; until then the demo.
set(PROGRAM_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
if(NOT PP_GAME_PROVIDES_ENTRY)
    list(APPEND PROGRAM_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/DemoGameEntry.cpp)
endif()
add_executable(pyjama-party ${PROGRAM_SOURCES})
target_link_libraries(pyjama-party PRIVATE runner_lib)
add_dependencies(pyjama-party assets)
