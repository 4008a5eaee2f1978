#include "HeapTrend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

namespace soak {
namespace {

// 360 looks over an hour of play at an average of 18 MB that swings by 6 MB with the scene, and leakMb more
// by the end, as a steady leak adds it.
bool soundAfterAnHourLeaking(double leakMb, std::string& said) {
    HeapTrend trend("in play", 30);
    for (int look = 1; look <= 360; ++look) {
        const double seconds = look * 10.0;
        const double scene = 6 * std::sin(look * 2.3);
        trend.add(seconds, 18 + scene + leakMb * seconds / 3600);
    }
    std::ostringstream out;
    const bool sound = trend.report(out, 0, 3600, 10);
    said = out.str();
    return sound;
}

TEST(HeapTrend, ALeakOfAFewMegabytesFailsWhereTheScenesSwingsPass) {
    struct Case {
        double leakMb;
        bool sound;
    };
    for (const Case& c : std::vector<Case>{{0, true}, {1, true}, {4, false}, {8, false}}) {
        std::string said;
        EXPECT_EQ(soundAfterAnHourLeaking(c.leakMb, said), c.sound) << c.leakMb << " MB: " << said;
        EXPECT_EQ(said.find("HEAP GREW") != std::string::npos, !c.sound) << said;
    }
}

// The picture writer's buffer, made once: a jump in the warm-up is no growth, and too few looks after it
// are nothing to judge by.
TEST(HeapTrend, LooksInTheWarmUpAreLeftOutAndTooFewSayNothing) {
    HeapTrend trend("at the rounds' ends", 2);
    for (const auto& [seconds, heapMb] : std::vector<std::pair<double, double>>{
             {600, 0.3}, {1200, 3.3}, {1800, 3.3}, {2400, 3.3}, {3000, 3.4}, {3600, 3.3}})
        trend.add(seconds, heapMb);
    std::ostringstream out;
    EXPECT_FALSE(trend.report(out, 0, 3600, 10)) << out.str();
    EXPECT_TRUE(trend.report(out, 600, 3600, 10)) << out.str();
    std::ostringstream few;
    EXPECT_TRUE(trend.report(few, 2400, 3600, 10));
    EXPECT_EQ(few.str(), "live heap at the rounds' ends: too few looks to compare the halves\n");
}

}  // namespace
}  // namespace soak
