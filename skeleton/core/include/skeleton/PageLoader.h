#pragma once

namespace skeleton {

struct AtlasPage;

// How the pages of an atlas get their images: each engine's adapter loads them into that engine's own
// keeping. The atlas itself holds only the pages' names.
class PageLoader {
public:
    virtual ~PageLoader() = default;

    // Called for every page as its atlas is read, so that a page that cannot be loaded is reported then
    // rather than when it is first drawn.
    virtual void load(const AtlasPage& page) = 0;
};

}  // namespace skeleton
