# The game as the native library an Android host loads over JNI. Only the JNI headers are needed; they
# come with the JDK whose javac is on the path (the tests compile their Java host classes with it).
find_program(JAVAC_EXECUTABLE javac REQUIRED)
find_program(JAVA_EXECUTABLE java REQUIRED)
file(REAL_PATH ${JAVAC_EXECUTABLE} javac_path)
cmake_path(GET javac_path PARENT_PATH java_bin)
cmake_path(GET java_bin PARENT_PATH java_home)
find_path(JNI_INCLUDE_DIR jni.h PATHS ${java_home}/include NO_DEFAULT_PATH REQUIRED)

file(GLOB JNI_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/jni/*.cpp)
add_library(pyjamaparty SHARED ${JNI_SOURCES})
target_include_directories(pyjamaparty PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)
target_link_libraries(pyjamaparty PRIVATE game engine_sdl)
