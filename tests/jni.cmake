# The game's native library under a real JVM, with Java host classes compiled by the test.
foreach(variant full bare)
    add_test(NAME jni_host_${variant}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host/jni/run_host_test.sh ${JAVAC_EXECUTABLE} ${JAVA_EXECUTABLE}
            $<TARGET_FILE:pyjamaparty> ${CMAKE_CURRENT_SOURCE_DIR}/host/jni ${PP_RESOURCES_DIR} ${variant})
    set_tests_properties(jni_host_${variant} PROPERTIES TIMEOUT 120)
endforeach()
