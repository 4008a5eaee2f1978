#pragma once

#include <memory>
#include <utility>

#include "core/ScopedGlobal.h"
#include "levels/common/LevelLayer.h"
#include "levels/refreshments/EatingExpressions.h"
#include "levels/refreshments/EatingFeedback.h"
#include "levels/refreshments/FoodRequests.h"
#include "levels/refreshments/FoodServing.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine
namespace skeleton {
class SkeletonNode;
}
class ParticleSetup;

// Level 3, the refreshments: the four pets and the girl sit at the party table, a thought bubble shows
// what one of them wants, and the child drags that food to its mouth; each eats each of the five foods
// once, so 25 servings complete the level. The layer builds the scene and owns every node and the parts
// that play it: the requests, the serving by touch, the faces and the spoken feedback with the end. Each
// part gets the level's services; the feedback also gets the burst layer, which View3_Particle points at
// while the level lives.
class View3_Eating_View : public LevelLayer {
public:
    // A new scene holding one View3_Eating_View.
    static engine::Scene* scene();
    // Null when the layer cannot be built.
    static View3_Eating_View* create();
    bool init() override;

    [[nodiscard]] FoodRequests& requests() const { return *m_requests; }
    [[nodiscard]] FoodServing& serving() const { return *m_serving; }
    [[nodiscard]] EatingExpressions& expressions() const { return *m_expressions; }
    [[nodiscard]] EatingFeedback& feedback() const { return *m_feedback; }

private:
    using Characters = std::pair<EatingExpressions::Pets, skeleton::SkeletonNode*>;
    using Bubbles = std::pair<FoodRequests::Sprites, FoodRequests::Sprites>;  // bubbles, their pictures

    engine::Sprite* addHintHand();
    void addChairs();
    Characters addCharacters();
    skeleton::SkeletonNode* addCharacter(int number);
    void addTableware();
    FoodServing::Foods addFoods();
    Bubbles addBubbles();
    void startTimers();

    bool touchBegan(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;

    engine::Sprite* background = nullptr;
    ScopedGlobal<ParticleSetup> particleSetup;  // a child, kept in View3_Particle

    std::unique_ptr<FoodRequests> m_requests;
    std::unique_ptr<EatingExpressions> m_expressions;
    std::unique_ptr<EatingFeedback> m_feedback;
    std::unique_ptr<FoodServing> m_serving;
};
