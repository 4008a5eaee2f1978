#pragma once

#include "runner/ScriptTarget.h"

// The game as the page's events reach it: everything goes on to the game, but the game stays in the
// background while the tab is away or while the device is held upright (the page then shows its picture
// asking to turn the device), and comes back only when neither holds. Each touch is also told to the
// page's test hook. Owns nothing.
class PageTarget : public runner::ScriptTarget {
public:
    explicit PageTarget(runner::ScriptTarget& game) : m_game(game) {}

    // The device held upright (true) or sideways.
    void setUpright(bool upright);

    void stepFrame() override { m_game.stepFrame(); }
    void touch(engine::TouchPhase phase, engine::Vec2 windowPoint, int touchId) override;
    void backKey() override { m_game.backKey(); }
    void enterBackground() override;
    void enterForeground() override;
    void shot(const std::string& name) override { m_game.shot(name); }
    void dump() override { m_game.dump(); }

private:
    void update();

    runner::ScriptTarget& m_game;
    bool m_away = false;
    bool m_upright = false;
    bool m_inBackground = false;
};
