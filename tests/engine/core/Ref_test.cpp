/*
 * Checks reference counting through its visible effects: counts, the size of the release pool and
 * flags that clear on destruction. An autoreleased object starts with one reference that belongs
 * to the pool, and stepping a frame drains the pool. What survives the step is therefore what a
 * RefPtr or a parent node holds.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/AliveFlag.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/Node.h"

namespace engine::testing {
namespace {

// Clears its flag when it goes, so a test sees exactly when the last reference went.
class Tracked : public Ref {
public:
    bool init(AliveFlag alive, bool succeed = true) {
        m_alive = std::move(alive);
        *m_alive = true;
        // The flag is already set when a false result is returned, so a cleared flag afterwards
        // proves the destructor ran.
        return succeed;
    }
    ~Tracked() override {
        *m_alive = false;
        if (!companion)
            return;
        // The extra reference is the one the pool will release. Without it, the pool would give
        // back a reference that nobody took.
        companion->retain();
        companion->autorelease();
    }

    RefPtr<Tracked> companion;  // handed to the pool when this one goes

private:
    AliveFlag m_alive;
};

using RefTest = TestEngine;

TEST_F(RefTest, AutoreleasedObjectLivesUntilTheEndOfTheFrame) {
    const AliveFlag alive = aliveFlag();
    Tracked* object = createAutoreleased<Tracked>(alive);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->referenceCount(), 1u);
    EXPECT_EQ(m_engine.releasePool().size(), 1u);
    stepFrames(1);
    EXPECT_FALSE(*alive);
}

TEST_F(RefTest, RefPtrKeepsAnObjectPastTheDrain) {
    const AliveFlag alive = aliveFlag();
    RefPtr<Tracked> held = createAutoreleased<Tracked>(alive);
    // One reference is the pool's and one is held's; the frame takes the pool's away.
    EXPECT_EQ(held->referenceCount(), 2u);
    stepFrames(1);
    ASSERT_TRUE(*alive);
    EXPECT_EQ(held->referenceCount(), 1u);
    RefPtr<Tracked> copy = held;
    held.reset();
    EXPECT_TRUE(*alive);
    copy = RefPtr<Tracked>();
    EXPECT_FALSE(*alive);
}

TEST_F(RefTest, FailedInitGivesNullAndFreesTheObject) {
    const AliveFlag alive = aliveFlag();
    EXPECT_EQ(createAutoreleased<Tracked>(alive, false), nullptr);
    EXPECT_FALSE(*alive);
    EXPECT_EQ(m_engine.releasePool().size(), 0u);
}

TEST_F(RefTest, ObjectsLetGoWhileDrainingAreDrainedToo) {
    const AliveFlag first = aliveFlag();
    const AliveFlag second = aliveFlag();
    Tracked* outer = createAutoreleased<Tracked>(first);
    Tracked* inner = createAutoreleased<Tracked>(second);
    // inner now has two references, the pool's and outer's. As outer is destroyed it adds a third
    // through a new pool entry, so inner can go only if the drain also handles entries added while
    // it runs.
    outer->companion = inner;
    m_engine.releasePool().drain();
    EXPECT_FALSE(*first);
    EXPECT_FALSE(*second);
    EXPECT_EQ(m_engine.releasePool().size(), 0u);
}

TEST_F(RefTest, ParentHoldsItsChildrenUntilRemoved) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    stepFrames(1);
    // The pool's reference went with the frame, so the one left is the parent's. The watcher makes
    // it two and the removal brings it back to one.
    ASSERT_EQ(child->referenceCount(), 1u);
    RefPtr<Node> watcher = child;
    parent->removeChild(child);
    EXPECT_EQ(watcher->referenceCount(), 1u);
    EXPECT_EQ(watcher->parent(), nullptr);
}

TEST_F(RefTest, ChildOutlivingItsParentForgetsIt) {
    RefPtr<Node> child = Node::create();
    {
        RefPtr<Node> parent = Node::create();
        parent->addChild(child.get());
        stepFrames(1);
    }
    // The parent was destroyed at the end of the block, so a back pointer left in place would
    // dangle here.
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->referenceCount(), 1u);
}

}  // namespace
}  // namespace engine::testing
