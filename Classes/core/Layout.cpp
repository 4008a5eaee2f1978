#include "core/Layout.h"

#include "engine/scene/Director.h"

namespace {
// Every director's window: the design size, to which the screen is stretched.
engine::Size window() {
    return engine::Director::designSize;
}
}  // namespace

float Layout::sx(engine::Size w) {
    // The design turns with the window: 2048 x 1536 gives 2048 / 1024 = 2, and an upright 768 x
    // 1024 gives 768 / 768 = 1.
    return w.width / (w.width < w.height ? 768.0f : 1024.0f);
}

float Layout::sy(engine::Size w) {
    return w.height / (w.width > w.height ? 768.0f : 1024.0f);
}

float Layout::sbar(engine::Size w) {
    return (sx(w) + sy(w)) / 2;
}

float Layout::sx() {
    return sx(window());
}

float Layout::sy() {
    return sy(window());
}

float Layout::sbar() {
    return sbar(window());
}

engine::Vec2 Layout::point(float x, float y) {
    return {x * sx(), y * sy()};
}

engine::Vec2 Layout::point(engine::Vec2 designPoint) {
    return point(designPoint.x, designPoint.y);
}
