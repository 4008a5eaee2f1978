#pragma once

// What the browser page's script does for the game (web/PageScript.h), for code built natively: it counts
// the copies of the store it is asked for.
class PageScriptStandIn {
public:
    [[nodiscard]] static int storeSaves();
    static void forgetStoreSaves();
};
