/*
 * Builds a pet out of sprites and skeletons from per-pet placement tables, then changes its
 * expression and clothes. The two factories read a table row, add the nodes under the container
 * (or under the body or face) and return a struct of plain pointers to them. Cap and goggles hang
 * on the face, which hangs on the front skeleton, so they follow its animation and scale. The
 * later methods work through those pointers: the expression methods drive track 1 of each skeleton
 * present, and wear swaps the image of a sprite that forDressUp has already built.
 */
#include "levels/dressup/CharacterRig.h"

#include <optional>

#include "core/Layout.h"
#include "core/SkeletonLoader.h"
#include "engine/scene/Sprite.h"
#include "kit/SkeletonSprite.h"
#include "skeleton/SkeletonNode.h"

namespace {

using engine::Vec2;

constexpr const char* kFirstExpression = "Happy_Eb";
constexpr const char* kFaceBone = "Face";

// How a cap or goggles sits on the face, in the face's own points.
struct ItemPlace {
    Vec2 at;
    float scale;
    // 210 for every face attached to the bone; only pet 3 in the selection, whose face stays off
    // the bone, uses 0.
    float rotation;
};

// Design points unless said raw; a relative scale f is (f sx, f sy).
struct SelectionPlace {
    int containerZOrder;
    Vec2 containerAt;  // raw
    Vec2 bodyAt;
    float bodyScale;                 // relative
    std::optional<Vec2> backHairAt;  // raw, in the body
    Vec2 plainDressAt;
    bool dressOnBody;  // in the body's points at scale 1; else in the container at a relative scale
    Vec2 dressAt;
    float dressScale;
    Vec2 skeletonAt;
    float skeletonScale;  // relative
    bool faceOnBone;
    Vec2 faceAnchor;
    ItemPlace goggles;
    ItemPlace cap;
};

// Holds no scales for the pet and no bone flag, because forDressUp builds at full design scale and
// asks for the bone for every face.
struct DressUpPlace {
    Vec2 dressAt;
    Vec2 skeletonAt;
    std::optional<Vec2> backHairAt;  // raw
    Vec2 faceAnchor;
    ItemPlace goggles;
    ItemPlace cap;
    // Cap and goggles are placed in the face's points, so their flight targets need separate
    // design points; the dress reuses dressAt.
    Vec2 capTarget;
    Vec2 gogglesTarget;
};

// clang-format off
const std::array<SelectionPlace, 4> kSelection{{
    {1, {441, 7}, {381, 322}, 0.55f, Vec2{17, 207}, {373, 326}, true, {173, 200}, 1.0f, {327, 177}, 0.6f,
     true, {0.05f, 0.55f}, {{65, 86}, 1.1f, 210}, {{-71, 33}, 1.1f, 210}},
    {0, {0, 0}, {651, 375}, 0.5f, Vec2{5, 185}, {653, 374}, false, {685, 372}, 0.55f, {600, 253}, 0.55f,
     true, {0.18f, 0.6f}, {{91, 93}, 1.0f, 210}, {{-19, 62}, 1.0f, 210}},
    {1, {179, -79}, {209, 383}, 0.5f, std::nullopt, {202, 382}, false, {231, 376}, 0.5f, {164, 269}, 0.5f,
     false, {0.1f, 0.4f}, {{-33, 565}, 1.1f, 0}, {{65, 605}, 1.1f, 0}},
    {0, {-622, 49}, {833, 334}, 0.55f, std::nullopt, {830, 337}, false, {872, 317}, 0.6f, {786, 245}, 0.45f,
     true, {0.1f, 0.54f}, {{118, 112}, 1.1f, 210}, {{-52, 100}, 1.5f, 210}},
}};

const std::array<DressUpPlace, 4> kDressUp{{
    {{630, 351}, {555, 69}, Vec2{488, 344}, {0.5f, 0.5f}, {{179, 71}, 1.0f, 210}, {{39, 14}, 1.1f, 210},
     {562, 680}, {509, 527}},
    {{713, 304}, {562, 82}, Vec2{476, 328}, {0.18f, 0.6f}, {{94, 93}, 1.0f, 210}, {{-5, 68}, 1.0f, 210},
     {562, 680}, {509, 527}},
    {{724, 289}, {557, 84}, std::nullopt, {0.1f, 0.4f}, {{100, 41}, 1.0f, 210}, {{-20, 55}, 1.0f, 210},
     {630, 660}, {529, 525}},
    {{707, 283}, {570, 76}, std::nullopt, {0.1f, 0.54f}, {{109, 109}, 1.0f, 210}, {{-51, 94}, 1.0f, 210},
     {590, 630}, {545, 515}},
}};
// clang-format on

constexpr Vec2 kDressUpBodyAt{658, 312};
// In the body's own points and passed on without Layout, since the body's scale already applies to
// its children.
constexpr Vec2 kShadowAt{136, 25};

// Capitals and endings differ from pet to pet, so these names are listed instead of being put
// together by numbered.
const char* const kSkeletonNames[4]{"DressUp_Character_1", "DressUp_Character_2", "DressUp_character_3",
                                    "DressUp_character_4_1"};

// Pet 3 is drawn with two skeletons of the same files, one behind and one in front.
bool hasTwoSkeletons(int character) {
    return character == 3;
}

size_t indexOf(int character) {
    // Pets count from 1, so pet 3 is index 2. Pet 0 would turn into a huge size_t, which the .at
    // call opening each factory rejects by throwing; kSkeletonNames is a plain array without that
    // check, so the .at must stay first.
    return static_cast<size_t>(character - 1);
}

std::string numbered(const char* before, int character, const char* after) {
    return before + std::to_string(character) + after;
}

Vec2 relative(float factor) {
    return {factor * Layout::sx(), factor * Layout::sy()};
}

Vec2 designed(Vec2 point) {
    return Layout::point(point.x, point.y);
}

engine::Sprite* addSprite(engine::Node& parent, const std::string& file, Vec2 at, Vec2 scale,
                          int localZOrder = 0) {
    // Position and scale are used as given: callers apply designed or relative themselves where
    // the point or scale is not raw.
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setPosition(at);
    sprite->setScaleX(scale.x);
    sprite->setScaleY(scale.y);
    parent.addChild(sprite, localZOrder);
    return sprite;
}

skeleton::SkeletonNode* addSkeleton(engine::Node& container, int character, Vec2 at, Vec2 scale,
                                    int localZOrder) {
    const std::string name = kSkeletonNames[indexOf(character)];
    skeleton::SkeletonNode* node = SkeletonLoader::create(name + ".json", name + ".atlas", 1.0f);
    // Track 1 is the one queueExpression and showExpression use as well, so the first queued
    // expression follows this one.
    node->setAnimation(1, kFirstExpression, false);
    node->setPosition(at);
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
    container.addChild(node, localZOrder);
    return node;
}

// A face whose image cannot be read is an empty sprite, so that what hangs on it still has a place.
SkeletonSprite* addFace(skeleton::SkeletonNode* skeleton, int character, bool onBone, Vec2 anchor) {
    const std::string file = numbered("DressUp_character_", character, "_face.png");
    SkeletonSprite* face = SkeletonSprite::create(file.c_str(), skeleton);
    if (!face) {
        face = SkeletonSprite::create();
        skeleton->addChild(face);
    } else if (onBone) {
        face->AttachBone(kFaceBone, 0, 0);
    }
    face->setAnchorPoint(anchor);
    return face;
}

engine::Sprite* addItem(engine::Node& face, const std::string& file, const ItemPlace& place) {
    // One factor for both axes and no Layout scale, because the item inherits the scaling of the
    // skeleton above it.
    engine::Sprite* item = addSprite(face, file, place.at, {place.scale, place.scale});
    item->setRotation(place.rotation);
    return item;
}

}  // namespace

CharacterRig CharacterRig::forSelection(engine::Node& container, int character, const Outfit& outfit) {
    const SelectionPlace& place = kSelection.at(indexOf(character));
    const Vec2 skeletonScale = relative(place.skeletonScale);
    CharacterRig rig;
    rig.character = character;
    if (hasTwoSkeletons(character)) {
        // Z-order 1 puts it over the body and the container's dresses (0) and under the front
        // skeleton (2).
        rig.skeletonBack = addSkeleton(container, character, designed(place.skeletonAt), skeletonScale, 1);
        rig.faceBack = addFace(rig.skeletonBack, character, place.faceOnBone, place.faceAnchor);
    }
    rig.body = addSprite(container, numbered("DressUp_Charecter", character, "_body.png"),
                         designed(place.bodyAt), relative(place.bodyScale));
    // Only pets 1 and 2 have a point here. The hair is a child of the body at scale 1, so for pet
    // 1 it shows at the body's 0.55, and z-order -1 keeps it behind.
    if (place.backHairAt)
        rig.backHair = addSprite(*rig.body, numbered("Dressup_Backhair_", character, ".png"),
                                 *place.backHairAt, {1, 1}, -1);
    rig.defaultDress = addSprite(container, numbered("Dressup_Char", character, "_Dress.png"),
                                 designed(place.plainDressAt), {0.5f, 0.5f});
    if (const int dress = outfit[ItemKind::Dress]; dress > 0) {
        const std::string file = Outfit::wornImage(character, ItemKind::Dress, dress);
        // On the body, scale 1 is enough because the body's own scale carries over (pet 1: 0.55).
        // In the container the dress needs its own relative scale, such as 0.55 for pet 2.
        rig.dress = place.dressOnBody
                        ? addSprite(*rig.body, file, designed(place.dressAt), {1, 1})
                        : addSprite(container, file, designed(place.dressAt), relative(place.dressScale));
        // The plain dress is shrunk to nothing instead of being left out, so defaultDress is set
        // in every selection rig.
        rig.defaultDress->setScale(0);
    }
    rig.skeleton = addSkeleton(container, character, designed(place.skeletonAt), skeletonScale, 2);
    rig.face = addFace(rig.skeleton, character, place.faceOnBone, place.faceAnchor);
    // With no goggles chosen the field stays null, and likewise the cap below; code using a
    // selection rig must check both.
    if (const int goggles = outfit[ItemKind::Goggles]; goggles > 0)
        rig.goggles =
            addItem(*rig.face, Outfit::wornImage(character, ItemKind::Goggles, goggles), place.goggles);
    if (const int cap = outfit[ItemKind::Cap]; cap > 0)
        rig.cap = addItem(*rig.face, Outfit::wornImage(character, ItemKind::Cap, cap), place.cap);
    return rig;
}

CharacterRig CharacterRig::forDressUp(engine::Node& container, int character, const Outfit& outfit) {
    const DressUpPlace& place = kDressUp.at(indexOf(character));
    const Vec2 full = relative(1);
    CharacterRig rig;
    rig.character = character;
    if (hasTwoSkeletons(character)) {
        // Z-order 0 here, where the selection uses 1: it shares the level of body and dress, with
        // the front skeleton at 2.
        rig.skeletonBack = addSkeleton(container, character, designed(place.skeletonAt), full, 0);
        rig.faceBack = addFace(rig.skeletonBack, character, true, place.faceAnchor);
    }
    rig.skeleton = addSkeleton(container, character, designed(place.skeletonAt), full, 2);
    // Here the hair belongs to the container, not the body, so its raw point is in the container's
    // points.
    if (place.backHairAt)
        rig.backHair =
            addSprite(container, numbered("Dressup_Backhair_", character, ".png"), *place.backHairAt, {1, 1});
    rig.face = addFace(rig.skeleton, character, true, place.faceAnchor);
    // A kind not worn still gets a sprite, of the item that stands for it, to show once one is put on.
    const auto itemOrStandIn = [&](ItemKind kind, int standIn) {
        const int item = outfit[kind];
        return Outfit::wornImage(character, kind, item > 0 ? item : standIn);
    };
    rig.goggles = addItem(*rig.face, itemOrStandIn(ItemKind::Goggles, 1), place.goggles);
    rig.cap = addItem(*rig.face, itemOrStandIn(ItemKind::Cap, 2), place.cap);
    rig.body = addSprite(container, numbered("DressUp_Charecter", character, "_body.png"),
                         designed(kDressUpBodyAt), full);
    rig.shadow = addSprite(*rig.body, "shedow.png", kShadowAt, {1, 1}, -1);
    rig.shadow->setFlippedX(true);
    rig.dress = addSprite(container, itemOrStandIn(ItemKind::Dress, 1), designed(place.dressAt), full);
    // The order must match the numeric values of ItemKind, because targetPoint uses the kind as an
    // index.
    rig.targets = {designed(place.dressAt), designed(place.capTarget), designed(place.gogglesTarget)};
    // Comes last because worn must already find all three sprites; run earlier, it would call
    // setVisible through a null pointer.
    for (const ItemKind kind : kItemKinds)
        if (outfit[kind] < 1)
            rig.worn(kind)->setVisible(false);
    return rig;
}

const char* CharacterRig::expression(uint32_t randomNumber) {
    static const char* const kExpressions[4]{"Happy", "Happy_Eb", "Idle", "Idle_Eb"};
    // The mask fits a table of exactly four names: 7 & 3 = 3 gives "Idle_Eb".
    return kExpressions[randomNumber & 3];
}

void CharacterRig::queueExpression(const std::string& name) const {
    // skeletonBack is null for every pet but 3, hence the check; pet 3's two halves get the same
    // clip and so stay alike.
    for (skeleton::SkeletonNode* node : {skeletonBack, skeleton})
        if (node)
            node->addAnimation(1, name, false, 0);
}

void CharacterRig::showExpression(const std::string& name) const {
    // Clears track 0 on both skeletons before either starts the new clip; setAnimation then
    // replaces what track 1 was playing, where queueExpression would wait for it.
    for (skeleton::SkeletonNode* node : {skeletonBack, skeleton})
        if (node)
            node->clearTrack(0);
    for (skeleton::SkeletonNode* node : {skeletonBack, skeleton})
        if (node)
            node->setAnimation(1, name, false);
}

void CharacterRig::wear(ItemKind kind, int item) const {
    // Expects a rig from forDressUp, since a selection rig may have null here. The method can be
    // const because it changes the sprite, not the rig's pointers.
    engine::Sprite* sprite = worn(kind);
    // Item 0 has no image to ask for, so the old one stays loaded and the sprite is merely hidden.
    if (item > 0)
        sprite->setImage(Outfit::wornImage(character, kind, item));
    sprite->setVisible(item > 0);
}

engine::Sprite* CharacterRig::worn(ItemKind kind) const {
    switch (kind) {
        case ItemKind::Dress:
            return dress;
        case ItemKind::Cap:
            return cap;
        case ItemKind::Goggles:
            return goggles;
    }
    // Reached only by a value outside the three kinds.
    return nullptr;
}
