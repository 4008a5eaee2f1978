# Fails when a source compiled into one of FOLDERS (object folders, ;-separated) included an SDL header,
# directly or through another header, as the compiler's dependency files record it. Files of sources that
# are gone (moved or deleted since) are passed over. Prints "SKIPPED" when the build kept no dependency
# files (Ninja reads them in and drops them).
# Usage: cmake -DFOLDERS=<dir>;<dir> -P no_sdl_headers.cmake
set(checked 0)
set(offenders "")
foreach(folder ${FOLDERS})
    file(GLOB_RECURSE depfiles ${folder}/*.o.d)
    foreach(depfile ${depfiles})
        file(READ ${depfile} dependencies)
        # "<object>: <source> <header> ...", lines continued with a backslash.
        string(REGEX MATCH "^[^\n]*:[ \\\n]*([^ \\\n]+)" ignored "${dependencies}")
        if(NOT EXISTS "${CMAKE_MATCH_1}")
            continue()
        endif()
        math(EXPR checked "${checked} + 1")
        string(REGEX MATCH "[^ \\\\\n]*/SDL2?/[^ \\\\\n]*|[^ \\\\\n]*/SDL[A-Za-z_]*\\.h" sdl_header "${dependencies}")
        if(sdl_header)
            string(APPEND offenders "\n  ${depfile}: ${sdl_header}")
        endif()
    endforeach()
endforeach()
if(checked EQUAL 0)
    message("SKIPPED: the build kept no dependency files to check")
elseif(offenders)
    message(FATAL_ERROR "SDL headers reach code that builds against the engine's core alone:${offenders}")
else()
    message("${checked} sources include no SDL header")
endif()
