#include "PageScriptStandIn.h"

#include "web/PageScript.h"

namespace {

int g_storeSaves = 0;

}  // namespace

int PageScriptStandIn::storeSaves() {
    return g_storeSaves;
}

void PageScriptStandIn::forgetStoreSaves() {
    g_storeSaves = 0;
}

extern "C" void pp_page_save_store() {
    ++g_storeSaves;
}
