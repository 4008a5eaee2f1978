# The runner's tests: script, options, trace, scripted runs, and the SDL backends (dummy drivers); the
# desktop bridge's.
pp_test_suite(host_tests host game_entry engine_sdl_mixer)

# The demo round of `make run`, played by the real program with the game plugged in.
set(DEMO_ROUND_DIR ${CMAKE_CURRENT_BINARY_DIR}/demo-round)
add_test(NAME pyjama_party_demo_round
         COMMAND pyjama-party --headless --script ${CMAKE_SOURCE_DIR}/host/demo.script --shots ${DEMO_ROUND_DIR}
                 --writable ${DEMO_ROUND_DIR}/writable --trace ${DEMO_ROUND_DIR}/trace.jsonl)
set_tests_properties(pyjama_party_demo_round PROPERTIES ENVIRONMENT "${PP_TEST_ENVIRONMENT}")

# A lost mouse-up on the setting panel, played headless by the real program: every level is still left.
foreach(scene card pillow refreshments dressup)
    add_test(NAME lost_touch_${scene}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host/lost-touch/leaves_after_lost_touch.sh
                     $<TARGET_FILE:pyjama-party> ${scene})
    set_tests_properties(lost_touch_${scene} PROPERTIES ENVIRONMENT "${PP_TEST_ENVIRONMENT}")
endforeach()

# make install into a fresh prefix: the desktop entry, the icons, and the program started from the entry.
add_test(NAME install_into_prefix
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host/install/installs_into_prefix.sh ${CMAKE_COMMAND}
                 ${CMAKE_BINARY_DIR})
set_tests_properties(install_into_prefix PROPERTIES ENVIRONMENT "${PP_TEST_ENVIRONMENT}")
