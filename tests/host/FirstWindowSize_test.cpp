#include "runner/FirstWindowSize.h"

#include <gtest/gtest.h>

namespace runner {
namespace {

struct SizeCase {
    int width, height, usableWidth, usableHeight;
    FirstWindowSize size;
};

TEST(FirstWindowSize, IsTheSizeAskedForUnlessTheScreenIsSmallerThenItsShapeWithRoomToSpare) {
    const SizeCase cases[] = {
        {1280, 720, 1920, 1050, {1280, 720}},  {1280, 720, 1280, 720, {1280, 720}},  // just fits
        {1280, 720, 1024, 738, {922, 518}},   // a 4:3 screen: as wide as nine tenths of it
        {1280, 720, 1366, 700, {1120, 630}},  // a short one: as high as nine tenths of it
        {1920, 1080, 1920, 1040, {1664, 936}}, {1280, 720, 0, 0, {1280, 720}},  // no screen known
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(FirstWindowSize::within(c.width, c.height, c.usableWidth, c.usableHeight), c.size)
            << c.usableWidth << "x" << c.usableHeight;
}

}  // namespace
}  // namespace runner
