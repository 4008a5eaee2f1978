#include <emscripten/emscripten.h>

#include <cstdio>

#include "web/PageScript.h"
#include "web/WebPage.h"

namespace {

// The browser calls the loop after main has returned, so the page outlives it.
std::unique_ptr<WebPage>& thePage() {
    static std::unique_ptr<WebPage> page;
    return page;
}

void turn(void*) {
    if (!thePage()->turn())
        emscripten_cancel_main_loop();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void pp_page_back() {
    if (thePage())
        thePage()->backKey();
}

extern "C" EMSCRIPTEN_KEEPALIVE void pp_page_upright(int upright) {
    if (thePage())
        thePage()->setUpright(upright != 0);
}

int main() {
    std::string error;
    thePage() = WebPage::open(error);
    if (!thePage()) {
        std::fprintf(stderr, "pyjama-party: %s\n", error.c_str());
        return 1;
    }
    pp_page_watch_upright();
    emscripten_set_main_loop_arg(&turn, nullptr, 0, false);
    return 0;
}
