/*
 * Checks that a CallFunc calls its function once, in the frame where its turn comes, and that its
 * clones call the same function.
 */
#include "engine/actions/CallFunc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/actions/ActionTest.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace engine::testing {
namespace {

using CallFuncTest = ActionTest;

TEST_F(CallFuncTest, FiresOnceOnItsFrame) {
    struct Case {
        const char* name;
        float delay;
        uint64_t frame;
    };
    // Alone it fires on its first step; after a delay of 0.5 s, 30 frames after that.
    for (const Case& c : {Case{"alone", -1, 1}, Case{"after a delay", 0.5f, 31}}) {
        SCOPED_TRACE(c.name);
        // Both cases run on one engine, and the second begins at frame 60, so frames are counted
        // from the start of the case.
        const uint64_t startFrame = director().frameCount();
        std::vector<uint64_t> firedIn;
        Action* call = CallFunc::create([&] { firedIn.push_back(director().frameCount() - startFrame); });
        // A negative delay stands for no sequence at all, so the call is run directly.
        m_node->runAction(c.delay < 0 ? call : Sequence::create({DelayTime::create(c.delay), call}));
        stepFrames(60);
        EXPECT_EQ(firedIn, std::vector<uint64_t>{c.frame});
    }
}

TEST_F(CallFuncTest, ACopyCallsTheSameFunction) {
    int calls = 0;
    // The original is never run itself, so the reference keeps it for both clones.
    const RefPtr<CallFunc> original = CallFunc::create([&calls] { ++calls; });
    m_node->runAction(original->clone());
    m_node->runAction(original->clone());

    stepFrames(1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine::testing
