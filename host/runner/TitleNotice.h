#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace runner {

// A few words added to the window's title for a few seconds ("Pyjama Party - Picture saved"), then the
// plain title again. Reads no clock: the window's loop passes the time in. Owns nothing.
class TitleNotice {
public:
    static constexpr uint64_t kShownMilliseconds = 3000;

    TitleNotice(SDL_Window* window, std::string title) : m_window(window), m_title(std::move(title)) {}
    // A later notice replaces one still shown, and is shown as long.
    void show(const std::string& words, uint64_t nowMilliseconds);
    void update(uint64_t nowMilliseconds);

private:
    SDL_Window* m_window;
    std::string m_title;
    uint64_t m_until = 0;  // 0: the plain title is shown
};

}  // namespace runner
