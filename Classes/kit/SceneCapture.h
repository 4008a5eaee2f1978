#pragma once

#include <functional>

namespace engine {
class Node;
}

// The one way the game makes the picture a child shares: the level's layer and everything under it,
// drawn at scale 1 into "Image_Save.png" of the writable folder, handed to the host's share sheet a second
// later. The caller plays its own click and keeps its own lock against a second share.
class SceneCapture {
public:
    SceneCapture() = delete;

    // showParts(false) hides what stays out of the picture and showParts(true) shows it again around the
    // drawing; the wait for the share sheet is an action of runner, so it goes with runner's scene.
    static void shareLayer(engine::Node& layer, engine::Node& runner,
                           const std::function<void(bool)>& showParts);
};
