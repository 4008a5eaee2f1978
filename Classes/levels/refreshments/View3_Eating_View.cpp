#include "levels/refreshments/View3_Eating_View.h"

#include <array>

#include "core/Globals.h"
#include "core/Layout.h"
#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "kit/ParticleSetup.h"
#include "levels/refreshments/EatingCharacter.h"
#include "levels/refreshments/FoodKind.h"
#include "skeleton/SkeletonNode.h"

namespace {

constexpr int kParticleZOrder = 500;
constexpr int kHintZOrder = 100;
constexpr int kBubbleZOrder = 1;
// Counts only among the children of a bubble, not against the layer's orders above.
constexpr int kBubblePictureZOrder = 5;
constexpr int kGlassZOrder = 10;

// A plate or glass at a design point. Plates have z order 0 and lie under the food because they
// are added before it; glasses at 10 stand in front of food on the table, whose orders go up to 6.
struct Tableware {
    const char* file;
    engine::Vec2 point;
    int zOrder;
};

// clang-format off
const std::array<Tableware, 11> kTableware{{
    {"view_3_ plate_1.png", {683, 339}, 0}, {"view_3_ plate_1.png", {511, 344}, 0},
    {"view_3_ plate_1_small.png", {537, 309}, 0}, {"view_3_ cup-cake_plate.png", {745, 303}, 0},
    {"view_3_ glass_1_small.png", {342, 305}, kGlassZOrder}, {"view_3_ glass_1.png", {386, 342}, kGlassZOrder},
    {"view_3_ glass_1_small.png", {571, 345}, kGlassZOrder}, {"view_3_ glass_1.png", {679, 314}, kGlassZOrder},
    {"view_3_ glass_1.png", {742, 355}, kGlassZOrder},
    {"view_3_ cake_plate.png", {336, 343}, 0}, {"view_3_ chocolet_plate.png", {273, 306}, 0},
}};
// clang-format on

engine::Vec2 meanScale() {
    // The same factor both ways keeps the pictures' proportions when the screen is stretched
    // unevenly.
    return {Layout::sbar(), Layout::sbar()};
}

}  // namespace

engine::Scene* View3_Eating_View::scene() {
    return sceneHolding<View3_Eating_View>();
}

View3_Eating_View* View3_Eating_View::create() {
    return engine::createAutoreleased<View3_Eating_View>();
}

bool View3_Eating_View::init() {
    if (!initLevel(Settingeating))
        return false;
    ParticleSetup* bursts = ParticleSetup::create();
    addChild(bursts, kParticleZOrder);
    particleSetup.point(View3_Particle, bursts);
    engine::Sprite* hintHand = addHintHand();
    background = addBackground("view_3_ ipad_background.png");
    addChairs();
    const Characters characters = addCharacters();
    addTableware();
    const FoodServing::Foods foods = addFoods();
    const Bubbles bubbles = addBubbles();

    const LevelServices level = services();
    m_requests = std::make_unique<FoodRequests>(level, bubbles.first, bubbles.second, hintHand);
    m_expressions = std::make_unique<EatingExpressions>(level, characters.first, characters.second);
    m_feedback = std::make_unique<EatingFeedback>(level, *bursts, *m_requests);
    m_serving = std::make_unique<FoodServing>(level, foods, *m_requests, *m_expressions, *m_feedback);
    startTimers();
    if (isIphone5)
        narrowForWideScreen(background, 1.5f);
    listenToKeys();
    listenToTouches();
    return true;
}

// --- building ---

engine::Sprite* View3_Eating_View::addHintHand() {
    const engine::Size window = engine().director().winSize();
    return addSprite("OldHand.png", {window.width / 2, window.height / 2}, {0, 0}, kHintZOrder);
}

void View3_Eating_View::addChairs() {
    const engine::Vec2 scale = meanScale();
    addSprite("view_3_ chair.png", Layout::point({142, 221}), scale);
    addSprite("view_3_ chair_1.png", Layout::point({327, 308}), scale);
    addSprite("view_3_ chair.png", Layout::point({846, 230}), scale)->setFlippedX(true);
    addSprite("view_3_ chair_1.png", Layout::point({668, 301}), scale);
    addSprite("view_3_ chair_1.png", Layout::point({498, 302}), scale);
}

// Pet 2 goes first, so that it sits behind pet 1.
View3_Eating_View::Characters View3_Eating_View::addCharacters() {
    Characters characters;
    EatingExpressions::Pets& pets = characters.first;
    // The slot is the character number - 1 whatever the order of adding, so pet 2 lands in slot 1
    // although it is made first.
    pets[1] = addCharacter(2);
    pets[0] = addCharacter(1);
    pets[2] = addCharacter(3);
    pets[3] = addCharacter(4);
    characters.second = addCharacter(EatingCharacter::kGirl);
    return characters;
}

// The animations it starts with are replaced at once by the first mood.
skeleton::SkeletonNode* View3_Eating_View::addCharacter(int number) {
    const EatingCharacter& character = EatingCharacter::numbered(number);
    skeleton::SkeletonNode* node = addSkeleton(character.skeletonName, "idle", false,
                                               Layout::point(character.position), character.nodeScale());
    if (number == EatingCharacter::kGirl) {
        node->addAnimation(1, "idle_Eb", false, 0);
        node->addAnimation(1, "Happy", false, 0);
        return node;
    }
    node->addAnimation(1, "Idle_Eb", false, 0);
    node->addAnimation(1, "idle", true, 0);
    engine::Sprite* dress = engine::Sprite::create(character.dressFile);
    dress->setPosition(character.dressPoint);
    node->addChild(dress);
    return node;
}

void View3_Eating_View::addTableware() {
    addPlacedSprite("view_3_ table.png", {506, 169});
    for (const Tableware& piece : kTableware)
        addPlacedSprite(piece.file, piece.point, piece.zOrder);
}

// The candies go last, above the rest of the food.
FoodServing::Foods View3_Eating_View::addFoods() {
    FoodServing::Foods foods{};
    for (const int kind :
         {FoodKind::kChocolate, FoodKind::kSandwich, FoodKind::kCupcake, FoodKind::kCake, FoodKind::kCandy}) {
        const FoodKind& food = FoodKind::numbered(kind);
        FoodServing::Items& items = foods.at(static_cast<size_t>(kind - 1));
        for (size_t slot = 0; slot < items.size(); ++slot)
            items[slot] =
                addSprite(food.image, Layout::point(food.homes.at(slot)), meanScale(), food.tableZOrder);
    }
    return foods;
}

// Closed until a request opens one. Each bubble's first wish is drawn and let go: no bubble asks before the
// first request, so nothing is served before it; the draws stay so the random choices keep their order.
View3_Eating_View::Bubbles View3_Eating_View::addBubbles() {
    Bubbles bubbles;
    for (size_t slot = 0; slot < bubbles.first.size(); ++slot) {
        const EatingCharacter& character = EatingCharacter::numbered(static_cast<int>(slot) + 1);
        engine::Sprite* bubble =
            addSprite("view_3_ popup.png", Layout::point(character.bubblePoint), {0, 0}, kBubbleZOrder);
        engine::Sprite* picture = engine::Sprite::create("view3_popup3.png");
        const engine::Size size = bubble->contentSize();
        picture->setPosition(size.width / 2, size.height / 2 + 20 * Layout::sy());
        bubble->addChild(picture, kBubblePictureZOrder);
        bubbles.first[slot] = bubble;
        bubbles.second[slot] = picture;
        (void)nextRandom();
    }
    return bubbles;
}

void View3_Eating_View::startTimers() {
    m_requests->openNextAfter(4.0f);
    m_expressions->start();
    scheduleKeyPadTouch();
    scheduleOnce([this] { m_feedback->first_vocal(); }, 1.0f, "first_vocal");
}

// --- touches ---

bool View3_Eating_View::touchBegan(engine::Vec2 point) {
    m_serving->touchBegan(point);
    // The touch is claimed even when no food was hit, so its end arrives too and the one second
    // input lock follows every touch.
    return true;
}

void View3_Eating_View::touchMoved(engine::Vec2 point) {
    m_serving->touchMoved(point);
}

void View3_Eating_View::touchEnded(engine::Vec2 /*point*/) {
    // The point of release does not matter: serving happens during the moves, and what is still
    // held here goes home.
    m_serving->touchEnded();
}
