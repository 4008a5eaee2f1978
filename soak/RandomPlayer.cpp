#include "RandomPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ButtonFinder.h"
#include "PictureRenderer.h"
#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/InputDispatcher.h"
#include "runner/Session.h"
#include "runner/WindowSize.h"

namespace soak {

namespace {

// Every node builds its part of a frame this often, into nothing but pictures: under the sanitizers,
// building every frame's draw list would cost most of the soak's time.
constexpr uint64_t kFramesPerDrawList = 6;

uint64_t framesIn(double seconds) {
    return static_cast<uint64_t>(std::llround(seconds / runner::Session::kFrameSeconds));
}

}  // namespace

void RandomPlayer::play(double seconds) {
    const uint64_t end = m_frames + framesIn(seconds);
    while (m_frames < end)
        act();
}

// Weights out of 100, as a child plays: mostly taps on buttons, now and then something odd.
void RandomPlayer::act() {
    const uint32_t roll = below(100);
    if (roll < 45)
        tap(aButton());
    else if (roll < 60)
        tap(somewhere());
    else if (roll < 72)
        drag();
    else if (roll < 80)
        pressWithoutRelease();
    else if (roll < 86)
        secondFinger();
    else if (roll < 90)
        backKey();
    else if (roll < 92)
        backgroundAndBack();
    else if (roll < 94)
        takePicture();
    else
        wait(between(0.5f, 3));
    wait(between(0, 0.8f));
}

void RandomPlayer::wait(double seconds) {
    stepFrames(framesIn(seconds));
}

bool RandomPlayer::waitFor(double seconds, const std::function<bool()>& done) {
    for (uint64_t frame = framesIn(seconds); frame > 0 && !done(); --frame)
        stepFrames(1);
    return done();
}

void RandomPlayer::tap(engine::Vec2 windowPoint) {
    touchAndStep(engine::TouchPhase::Began, windowPoint);
    touchAndStep(engine::TouchPhase::Ended, windowPoint);
}

void RandomPlayer::backKey() {
    m_session.backKey();
    stepFrames(1);
}

void RandomPlayer::drag() {
    const engine::Vec2 from = below(2) ? aButton() : somewhere();
    const engine::Vec2 to = somewhere();
    const int moves = 1 + static_cast<int>(below(40));
    touchAndStep(engine::TouchPhase::Began, from);
    for (int move = 1; move <= moves; ++move)
        touchAndStep(engine::TouchPhase::Moved,
                     from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    // Now and then the host takes the touch back instead of a release.
    touchAndStep(below(5) ? engine::TouchPhase::Ended : engine::TouchPhase::Cancelled, to);
}

// A lost release: the next touch begins while this one never ended.
void RandomPlayer::pressWithoutRelease() {
    const engine::Vec2 point = aButton();
    touchAndStep(engine::TouchPhase::Began, point);
    if (below(2))
        touchAndStep(engine::TouchPhase::Moved, somewhere());
}

// A second finger comes and goes while the first is down on a button.
void RandomPlayer::secondFinger() {
    const engine::Vec2 first = aButton();
    touchAndStep(engine::TouchPhase::Began, first);
    const engine::Vec2 second = somewhere();
    touchAndStep(engine::TouchPhase::Began, second, 1);
    touchAndStep(engine::TouchPhase::Ended, second, 1);
    if (below(2))
        touchAndStep(engine::TouchPhase::Ended, first);
}

void RandomPlayer::backgroundAndBack() {
    m_session.enterBackground();
    wait(between(0, 2));
    m_session.enterForeground();
    stepFrames(1);
}

// Always the same name: the pictures are not looked at, only their making is.
void RandomPlayer::takePicture() {
    m_pictures.setTakingPicture(true);
    m_session.shot("soak");
    m_pictures.setTakingPicture(false);
}

void RandomPlayer::touchAndStep(engine::TouchPhase phase, engine::Vec2 windowPoint, int touchId) {
    m_session.engine().input().queueTouch(phase, windowPoint, touchId);
    stepFrames(1);
}

void RandomPlayer::stepFrames(uint64_t frames) {
    for (uint64_t frame = 0; frame < frames; ++frame) {
        m_session.stepFrame();
        if (++m_frames % kFramesPerDrawList == 0)
            m_session.engine().director().drawNow();
    }
}

engine::Vec2 RandomPlayer::somewhere() {
    return {between(0, runner::kWindowWidth), between(0, runner::kWindowHeight)};
}

engine::Vec2 RandomPlayer::aButton() {
    const std::vector<engine::Vec2> buttons = Buttons::of(m_session.engine().director().runningScene()).all();
    if (buttons.empty())
        return somewhere();
    // The first few are menu items and what is drawn on top: asked for more often.
    const size_t pick = below(2) ? below(std::min<uint32_t>(4, static_cast<uint32_t>(buttons.size())))
                                 : below(static_cast<uint32_t>(buttons.size()));
    return buttons[pick];
}

float RandomPlayer::between(float low, float high) {
    return low + (high - low) * static_cast<float>(m_random.next()) / 4294967296.0f;
}

}  // namespace soak
