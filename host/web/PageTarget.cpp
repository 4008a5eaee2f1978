#include "web/PageTarget.h"

#include "web/PageScript.h"

void PageTarget::setUpright(bool upright) {
    m_upright = upright;
    update();
}

void PageTarget::touch(engine::TouchPhase phase, engine::Vec2 windowPoint, int touchId) {
    m_game.touch(phase, windowPoint, touchId);
    pp_page_touched(static_cast<int>(phase), touchId);
}

void PageTarget::enterBackground() {
    m_away = true;
    update();
}

void PageTarget::enterForeground() {
    m_away = false;
    update();
}

void PageTarget::update() {
    const bool background = m_away || m_upright;
    if (background == m_inBackground)
        return;
    m_inBackground = background;
    if (background)
        m_game.enterBackground();
    else
        m_game.enterForeground();
}
