# The game as the native library an Android host loads over JNI.
find_package(JNI REQUIRED COMPONENTS JVM)
file(GLOB JNI_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/jni/*.cpp)
add_library(pyjamaparty SHARED ${JNI_SOURCES})
target_include_directories(pyjamaparty PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${JNI_INCLUDE_DIRS})
target_link_libraries(pyjamaparty PRIVATE game engine skeleton)
