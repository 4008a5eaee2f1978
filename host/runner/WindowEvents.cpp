#include "runner/WindowEvents.h"

#include <SDL.h>

#include <algorithm>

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
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                press(engine::TouchPhase::Began, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (m_pressed)
                press(engine::TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_pressed)
                press(engine::TouchPhase::Ended, event.button.x, event.button.y);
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
    const engine::PictureArea& area = m_picture;
    const bool onPicture = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
    if (phase == engine::TouchPhase::Began && !onPicture)
        return;
    m_pressed = phase != engine::TouchPhase::Ended;
    m_target.touch(phase, scriptPoint(x, y));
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
