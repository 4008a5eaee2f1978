#pragma once

#include <memory>

#include "KitTest.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJsonReader.h"
#include "skeleton/SkeletonNode.h"

namespace kit::testing {

// "Face" hangs off "neck", which is turned 90°: its world rotation is 90 while its own is 0.
// "sway" moves, turns and scales "Face" over 1 s; "move" and "spin" move and turn "arm" over 1 s.
inline constexpr const char* kSkeletonJson = R"({
  "bones": [{"name": "root"},
            {"name": "neck", "parent": "root", "x": 100, "y": 50, "rotation": 90},
            {"name": "Face", "parent": "neck", "x": 10},
            {"name": "arm", "parent": "root"}],
  "animations": {
    "sway": {"bones": {"Face": {
        "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 60, "y": 30}],
        "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 45}],
        "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 3}]}}},
    "move": {"bones": {"arm": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 60}]}}},
    "spin": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}}}})";

// Holds the parsed data; a base of the fixture so that it outlives the engine and the skeleton nodes.
struct SkeletonDataHolder {
    std::unique_ptr<skeleton::SkeletonData> data =
        skeleton::SkeletonJsonReader(nullptr).readText(kSkeletonJson);
};

// A skeleton node of that data in the running scene.
class SkeletonKitTest : private SkeletonDataHolder, public KitTest {
protected:
    SkeletonKitTest() { m_skeleton = add(skeleton::SkeletonNode::createWithData(data.get(), nullptr)); }

    [[nodiscard]] const skeleton::Bone& bone(const char* name) const { return *m_skeleton->findBone(name); }

    skeleton::SkeletonNode* m_skeleton = nullptr;
};

}  // namespace kit::testing
