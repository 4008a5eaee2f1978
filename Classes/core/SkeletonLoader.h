#pragma once

#include <string>

namespace skeleton {
class SkeletonNode;
}

// Builds skeleton nodes, parsing each atlas's skeleton once per process: the parsed data goes into the
// slots of mydata, and the settings store keeps the flags, slot numbers and records that the launch
// clears again. Cached data (and the atlas it was read with) lives for the process; a stored slot number
// counts only while this process filled that slot from the same atlas.
class SkeletonLoader {
public:
    // Never null: a node whose files could not be read shows nothing. A cached load ignores scale (the
    // data keeps the scale of the load that parsed it).
    static skeleton::SkeletonNode* create(const std::string& jsonFile, const std::string& atlasFile,
                                          float scale);
    // Empties every slot, as a new process would find them (tests, tools).
    static void releaseCache();
};
