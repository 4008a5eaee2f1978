#pragma once

#include <array>

#include "engine/core/Vec2.h"
#include "kit/GameLayer.h"

namespace engine {
class Sprite;
}

// Four level boards that pop in one after another, a dressed pet and a home button. A board stores its
// level in Selected_Level and opens that level's first scene; home and the back key return to the main
// screen.
class Level_Selection : public GameLayer {
public:
    static constexpr int kBoardCount = 4;

    static engine::Scene* scene();
    static Level_Selection* create();
    bool init() override;
    void onKeyReleased(engine::Key key) override;

    // Timer callbacks.
    void LevelShow();
    void OpenPhase();
    void ShowMOre();

    [[nodiscard]] engine::Sprite* board(int index) const { return m_boards.at(index); }
    [[nodiscard]] engine::Sprite* homeButton() const { return m_homeButton; }

private:
    void buildPet();
    void buildBoards();
    void buildHomeButton();
    void showBoard(int index);
    bool touchBegan(engine::Vec2 point) override;
    void goHome();
    void chooseBoard(int index);

    engine::Sprite* m_background = nullptr;  // children of the layer, all of them
    std::array<engine::Sprite*, kBoardCount> m_boards{};
    std::array<engine::Vec2, kBoardCount> m_boardPositions{};
    engine::Sprite* m_homeButton = nullptr;
};
