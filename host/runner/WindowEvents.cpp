#include "runner/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "runner/ScriptTarget.h"
#include "runner/WindowSize.h"

namespace runner {

WindowEvents::WindowEvents(ScriptTarget& target, SDL_Window* window, float aspect)
    : m_target(target), m_window(window), m_aspect(aspect), m_fullScreen(window) {
    updatePictureArea();
}

bool WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        // SDL also makes the first finger a mouse: that copy is left out, the finger itself comes in.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                press(engine::TouchPhase::Began, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (m_pressed && event.motion.which != SDL_TOUCH_MOUSEID)
                press(engine::TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_pressed && event.button.which != SDL_TOUCH_MOUSEID)
                press(engine::TouchPhase::Ended, event.button.x, event.button.y);
            break;
        case SDL_FINGERDOWN:
            finger(engine::TouchPhase::Began, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            finger(engine::TouchPhase::Moved, event.tfinger);
            break;
        case SDL_FINGERUP:
            finger(engine::TouchPhase::Ended, event.tfinger);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE)
                m_target.backKey();
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                toggleFullScreen();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window.event);
            break;
        default:
            break;
    }
    return true;
}

void WindowEvents::press(engine::TouchPhase phase, int x, int y) {
    if (phase == engine::TouchPhase::Began && !onPicture(x, y))
        return;
    m_pressed = phase != engine::TouchPhase::Ended;
    m_target.touch(phase, scriptPoint(x, y), 0);
}

bool WindowEvents::onPicture(int x, int y) const {
    const engine::PictureArea& area = m_picture;
    return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

engine::Vec2 WindowEvents::scriptPoint(int x, int y) const {
    const auto along = [](int point, int start, int length, int scriptLength) {
        if (length <= 0)
            return 0.0f;
        const int inside = std::clamp(point - start, 0, length);
        return static_cast<float>(inside) * static_cast<float>(scriptLength) / static_cast<float>(length);
    };
    return {along(x, m_picture.x, m_picture.width, kWindowWidth),
            along(y, m_picture.y, m_picture.height, kWindowHeight)};
}

// A finger's place comes as a share of the window's width and height, and goes through the picture as the
// mouse does.
void WindowEvents::finger(engine::TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    // The mouse made into fingers, where SDL is asked to, is the mouse already.
    if (finger.touchId == SDL_MOUSE_TOUCHID)
        return;
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    const int x = static_cast<int>(finger.x * static_cast<float>(w));
    const int y = static_cast<int>(finger.y * static_cast<float>(h));
    auto known = m_fingers.find(finger.fingerId);
    if (phase == engine::TouchPhase::Began && known == m_fingers.end() && onPicture(x, y))
        known = m_fingers.emplace(finger.fingerId, freeTouchId()).first;
    // A finger put down before the window had it, or on a border.
    if (known == m_fingers.end())
        return;
    const int touchId = known->second;
    if (phase == engine::TouchPhase::Ended)
        m_fingers.erase(known);
    m_target.touch(phase, scriptPoint(x, y), touchId);
}

// The smallest touch id no finger and no held mouse button has, so a lone finger is 0 like the mouse.
int WindowEvents::freeTouchId() const {
    std::set<int> taken;
    for (const auto& [fingerId, touchId] : m_fingers)
        taken.insert(touchId);
    if (m_pressed)
        taken.insert(0);
    int id = 0;
    while (taken.contains(id))
        ++id;
    return id;
}

void WindowEvents::handleWindowEvent(uint8_t kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updatePictureArea();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setBackground(false);
            break;
        default:
            break;
    }
}

void WindowEvents::setBackground(bool background) {
    // Minimising can bring both a focus loss and a minimised event. The first changes the state
    // and the second stops here, so the target hears of each change once.
    if (background == m_inBackground)
        return;
    m_inBackground = background;
    if (background)
        m_target.enterBackground();
    else
        m_target.enterForeground();
}

void WindowEvents::updatePictureArea() {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    m_picture = engine::PictureArea::within(w, h, m_aspect);
}

}  // namespace runner
