#pragma once

#include <string>
#include <vector>

namespace skeleton {

// What every constraint of the setup pose has: constraints apply in increasing order, the file's order
// breaking ties.
struct ConstraintData {
    std::string name;
    int order = 0;
    std::vector<size_t> bones;  // the constrained bones, indices in SkeletonData::bones()
};

}  // namespace skeleton
