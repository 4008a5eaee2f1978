# The page's static server, wherever Node.js is: it needs no page and no browser.
find_program(PP_NODE node)
if(PP_NODE)
    add_test(NAME web_server COMMAND ${PP_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/web/serve.test.mjs)
endif()

# The web page in headless Chromium (tests/web, through scripts/web-test), once make test has built the
# page and names its folder here: the page is built by Emscripten in a tree of its own.
set(PP_WEB_PAGE "" CACHE PATH "The folder of the built web page; empty: no browser test")
if(PP_WEB_PAGE)
    add_test(NAME browser_page COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-test ${PP_WEB_PAGE})
    set_tests_properties(browser_page PROPERTIES TIMEOUT 900)
endif()
