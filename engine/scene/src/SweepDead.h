#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

// Erases the entries whose live flag is off, keeping the order of the others. What the dead entries hold
// (callbacks, actions) is let go only once the list is consistent again: letting go may delete a node
// whose destructor calls back into the owner of the list.
template <typename Entry>
void sweepDead(std::vector<Entry>& entries) {
    const auto firstDead =
        std::stable_partition(entries.begin(), entries.end(), [](const Entry& entry) { return entry.live; });
    if (firstDead == entries.end())
        return;
    const std::vector<Entry> dead(std::make_move_iterator(firstDead), std::make_move_iterator(entries.end()));
    entries.erase(firstDead, entries.end());
}

}  // namespace engine
