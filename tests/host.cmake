# The runner's tests: script, options, trace, scripted runs, and the SDL backends (dummy drivers).
pp_test_suite(host_tests host runner_lib)
