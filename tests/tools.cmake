# The asset pack generator's tests: document, manifest and generated pack agree; files well formed.
add_test(NAME assetgen
    COMMAND /usr/bin/python3 -m unittest discover -s ${CMAKE_CURRENT_SOURCE_DIR}/tools -p "test_*.py" -v
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tools)
set_tests_properties(assetgen PROPERTIES ENVIRONMENT "PP_SOURCE_DIR=${CMAKE_SOURCE_DIR};PYTHONDONTWRITEBYTECODE=1" TIMEOUT 600)
