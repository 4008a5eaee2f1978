#include "runner/TitleNotice.h"

#include <SDL.h>

namespace runner {

void TitleNotice::show(const std::string& words, uint64_t nowMilliseconds) {
    SDL_SetWindowTitle(m_window, (m_title + " - " + words).c_str());
    m_until = nowMilliseconds + kShownMilliseconds;
}

void TitleNotice::update(uint64_t nowMilliseconds) {
    if (m_until == 0 || nowMilliseconds < m_until)
        return;
    SDL_SetWindowTitle(m_window, m_title.c_str());
    m_until = 0;
}

}  // namespace runner
