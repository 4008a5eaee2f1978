#pragma once

#include <string>

namespace skeleton {

// One texture of an atlas. Its image belongs to whoever loaded it (see PageLoader), who finds it by file.
struct AtlasPage {
    std::string name;       // as written in the atlas
    std::string imageFile;  // name resolved beside the atlas file, as the page loader is given it
    int width = 0;
    int height = 0;
    std::string format = "RGBA8888";
    std::string minFilter = "Nearest";
    std::string magFilter = "Nearest";
    bool repeatX = false;
    bool repeatY = false;
    // The page's colours are premultiplied by alpha.
    bool premultipliedAlpha = false;
};

}  // namespace skeleton
