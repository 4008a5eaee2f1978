# The web page in headless Chromium (tests/web, through scripts/web-test), once make test has built the
# page and names its folder here: the page is built by Emscripten in a tree of its own.
set(PP_WEB_PAGE "" CACHE PATH "The folder of the built web page; empty: no browser test")
if(PP_WEB_PAGE)
    add_test(NAME browser_page COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-test ${PP_WEB_PAGE})
    set_tests_properties(browser_page PROPERTIES TIMEOUT 900)
endif()
