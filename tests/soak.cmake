# The soak player's own judgement, on made-up looks at the heap.
if(PP_SOAK)
    pp_test_suite(soak_tests soak)
    target_sources(soak_tests PRIVATE ${CMAKE_SOURCE_DIR}/soak/HeapTrend.cpp)
    target_include_directories(soak_tests PRIVATE ${CMAKE_SOURCE_DIR}/soak)
endif()
