#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Exports made by other people with other tools live beside the checkout, not in it: a plain clone has
// none, and the tests that read them skip.
namespace external {

// The folder of one set of exports, ending in a slash.
inline std::string folder(const std::string& name) {
    return std::string(PP_SHARED_DIR) + "/external/" + name + "/";
}

}  // namespace external

// Skips the running test, saying why, when the folder of exports is not there. Use it in a test's body or
// its fixture's SetUp.
#define SKIP_WITHOUT_EXTERNAL(folder)                                                               \
    do {                                                                                            \
        if (!std::filesystem::is_directory(folder))                                                 \
            GTEST_SKIP() << "third-party exports not found (a plain clone has none): " << (folder); \
    } while (false)
