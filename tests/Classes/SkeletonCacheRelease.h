#pragma once

#include "core/SkeletonLoader.h"

// Empties the skeleton cache once the engine, whose scenes point into it, has torn them down: a base
// listed before the engine's, it goes after it.
struct SkeletonCacheRelease {
    ~SkeletonCacheRelease() { SkeletonLoader::releaseCache(); }
};
