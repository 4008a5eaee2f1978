#include "kit/SceneCapture.h"

#include <string>

#include "core/demoClass.h"
#include "engine/Engine.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTarget.h"
#include "engine/services/ImageCache.h"

namespace {

constexpr float kShareDelay = 1.0f;

// The host must find the whole picture, and no frame waits for it to be written: until it is, the share
// is asked again the next frame. A picture that could not be saved is not shared: the file there is an
// older one, or none.
void shareOnceSaved(engine::Node& runner) {
    if (!engine::RenderTarget::isSaveFinished()) {
        runner.scheduleOnce([&runner] { shareOnceSaved(runner); }, 0, "shareOnceSaved");
        return;
    }
    const std::string error = engine::RenderTarget::lastSaveError();
    if (error.empty())
        demoClass::Open_Share_Sheet();
    else
        runner.engine().log().warning("The picture could not be saved, so it is not shared: %s",
                                      error.c_str());
}

}  // namespace

void SceneCapture::shareLayer(engine::Node& layer, engine::Node& runner,
                              const std::function<void(bool)>& showParts) {
    engine::Engine& game = layer.engine();
    game.images().removeUnusedImages();
    const engine::Size window = game.director().winSize();
    engine::RenderTarget* target =
        engine::RenderTarget::create(static_cast<int>(window.width), static_cast<int>(window.height));
    const float scaleX = layer.scaleX();
    const float scaleY = layer.scaleY();
    layer.setScale(1.0f);
    showParts(false);
    target->render(layer);
    layer.setScaleX(scaleX);
    layer.setScaleY(scaleY);
    showParts(true);
    target->saveToFileAsync("Image_Save.png");
    runner.runAction(
        engine::Sequence::create({engine::DelayTime::create(kShareDelay),
                                  engine::CallFunc::create([&runner] { shareOnceSaved(runner); })}));
}
