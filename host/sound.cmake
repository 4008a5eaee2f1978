# The desktop program's sound device, a module the program loads when it opens the device
# (runner/SoundModule.h). It lies beside the program in the build tree; make install puts it under lib/.
add_library(pyjama-party-sound MODULE ${CMAKE_CURRENT_SOURCE_DIR}/sound/SoundEntry.cpp)
set_target_properties(pyjama-party-sound PROPERTIES PREFIX "" OUTPUT_NAME pyjama-party-sound)
target_include_directories(pyjama-party-sound PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pyjama-party-sound PRIVATE engine_sdl_mixer)
add_dependencies(pyjama-party pyjama-party-sound)
get_filename_component(installed_folder ${PP_SOUND_MODULE_INSTALLED} DIRECTORY)
install(TARGETS pyjama-party-sound LIBRARY DESTINATION ${installed_folder})
