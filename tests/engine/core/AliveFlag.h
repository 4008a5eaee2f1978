#pragma once

#include <memory>

namespace engine::testing {

// Whether an object a test made is still there. The object holds a share of the flag and clears it when it
// goes, so the flag stays valid however long the object outlives the test body or its fixture's members.
using AliveFlag = std::shared_ptr<bool>;

inline AliveFlag aliveFlag() {
    return std::make_shared<bool>(false);
}

}  // namespace engine::testing
