// The skeleton reader on any JSON, with the atlas that may follow it in the input after a line
// "---atlas---": the data it gives is posed by every animation at a few moments, each crossfading from
// the one before, drawn and hit-tested.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "engine/core/AffineTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/ReleasePool.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonBounds.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJsonReader.h"
#include "skeleton/SkeletonNode.h"

namespace {

// The line breaks are part of the mark, so a mark on the very first line of the input is not
// recognised.
constexpr std::string_view kAtlasMark = "\n---atlas---\n";

void poseAndDraw(engine::Engine& engine, const skeleton::SkeletonData& data, const skeleton::Atlas* atlas) {
    engine::RefPtr<skeleton::SkeletonNode> node = skeleton::SkeletonNode::createWithData(&data, atlas);
    engine::DrawList list;
    skeleton::SkeletonBounds bounds;
    node->setDefaultMix(0.5f);
    for (const std::string& name : node->animationNames()) {
        node->setAnimation(0, name, true);
        for (float dt : {0.0f, 0.1f, 0.7f, 3.0f}) {
            node->update(dt);
            list.clear();
            node->draw(list, engine::AffineTransform::identity());
            bounds.update(*node->skeleton());
            (void)bounds.containing({0, 0});
        }
    }
    if (engine.renderer().drawOffscreen(list, 128, 96))
        (void)engine.renderer().readOffscreen();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = FuzzEngine::get();
    const std::string_view input = FuzzEngine::text(data, size);
    const size_t mark = input.find(kAtlasMark);
    // Stays null without a mark; the skeleton is then read and drawn with no atlas.
    std::unique_ptr<skeleton::Atlas> atlas;
    if (mark != std::string_view::npos)
        atlas = skeleton::Atlas::parse(input.substr(mark + kAtlasMark.size()), "");
    // The atlas is parsed first because the reader takes it. Without a mark, substr(0, npos) is
    // the whole input.
    const std::unique_ptr<skeleton::SkeletonData> skeletonData =
        skeleton::SkeletonJsonReader(atlas.get()).readText(input.substr(0, mark));
    if (skeletonData)
        poseAndDraw(engine, *skeletonData, atlas.get());
    // Runs after poseAndDraw() has let go of its node, so that pooled objects do not pile up from
    // one input to the next.
    engine.releasePool().drain();
    return 0;
}
