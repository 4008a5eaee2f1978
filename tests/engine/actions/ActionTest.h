#pragma once

#include "engine/actions/JournalAction.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

// Comes first among the bases, so that the journal outlives the engine's teardown, which stops actions.
struct JournalOwner {
    Journal m_journal;
};

// One node on the running scene, so that its actions step. Actions run from the constructor or the
// test body start in frame 0; their first step is frame 1.
class ActionTest : public JournalOwner, public TestEngine {
protected:
    ActionTest() {
        Scene* scene = Scene::create();
        director().runWithScene(scene);
        m_node = Node::create();
        scene->addChild(m_node);
    }

    [[nodiscard]] size_t running() const { return m_node->numberOfRunningActions(); }
    // Steps to the frame before lastFrame, where the node must still run something, then to lastFrame,
    // after which it must run nothing.
    void expectLastFrame(int lastFrame) {
        stepFrames(lastFrame - 1 - static_cast<int>(director().frameCount()));
        EXPECT_GT(running(), 0u) << "ended before frame " << lastFrame;
        stepFrames(1);
        EXPECT_EQ(running(), 0u) << "still running after frame " << lastFrame;
    }

    Node* m_node = nullptr;  // held by the scene
};

}  // namespace engine::testing
