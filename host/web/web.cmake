# The game as a browser page (Emscripten): index.html, its script, its WebAssembly and the asset pack
# packaged for the browser (index.data), with the app manifest, icons, service worker and compressed
# copies finish-page.mjs adds, in page/ of the build tree. The runner's pieces (runner.cmake) drive it;
# the desktop program itself is left out.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(pyjama-party-web ${WEB_SOURCES} ${PROGRAM_SOURCES})
target_link_libraries(pyjama-party-web PRIVATE runner_lib engine_sdl_mixer)
add_dependencies(pyjama-party-web assets)
set_target_properties(pyjama-party PROPERTIES EXCLUDE_FROM_ALL ON)

set(PP_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(page_parts ${CMAKE_CURRENT_LIST_DIR}/shell.html ${CMAKE_CURRENT_LIST_DIR}/pre.js ${CMAKE_CURRENT_LIST_DIR}/store.js
    ${CMAKE_CURRENT_LIST_DIR}/page.js
    ${CMAKE_CURRENT_LIST_DIR}/finish-page.mjs ${CMAKE_CURRENT_LIST_DIR}/service-worker.js
    ${CMAKE_CURRENT_LIST_DIR}/manifest.webmanifest)
file(GLOB asset_generator CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assetgen/*)
set_target_properties(pyjama-party-web PROPERTIES
    OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${PP_PAGE_DIR}
    # The asset pack is packaged when the page is linked.
    LINK_DEPENDS "${page_parts};${asset_generator}")
target_link_options(pyjama-party-web PRIVATE
    "SHELL:--shell-file ${CMAKE_CURRENT_LIST_DIR}/shell.html"
    "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/pre.js"
    "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/store.js"
    "SHELL:--js-library ${CMAKE_CURRENT_LIST_DIR}/page.js"
    "SHELL:--preload-file ${PP_RESOURCES_DIR}@/Resources"
    "SHELL:--exclude-file *.stamp"
    # The app's icons are the page's own files, not the game's.
    "SHELL:--exclude-file */icons/*"
    -lidbfs.js
    -sENVIRONMENT=web
    # Debian's Emscripten 3.1.6 cannot run its HTML minifier (it passes it a list in place of options);
    # the page's HTML is a few lines anyway.
    -sMINIFY_HTML=0
    -sALLOW_MEMORY_GROWTH=1
    -sDISABLE_EXCEPTION_CATCHING=0)

find_program(PP_NODE node REQUIRED)
add_custom_command(TARGET pyjama-party-web POST_BUILD
    COMMAND ${PP_NODE} ${CMAKE_CURRENT_LIST_DIR}/finish-page.mjs ${PP_PAGE_DIR} ${PP_RESOURCES_DIR}
    VERBATIM)
