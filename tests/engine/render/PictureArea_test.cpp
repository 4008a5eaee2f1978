#include "engine/render/PictureArea.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct AreaCase {
    int width, height;
    float aspect;
    PictureArea area;
};

TEST(PictureArea, IsTheLargestCentredAreaOfThePicturesShape) {
    constexpr float wide = 16.0f / 9;
    const AreaCase cases[] = {
        {1280, 720, wide, {0, 0, 1280, 720}},      // the picture's own shape: no border
        {1280, 800, wide, {0, 40, 1280, 720}},     // taller: above and below
        {1024, 768, wide, {0, 96, 1024, 576}},     // a 4:3 screen
        {2560, 1080, wide, {320, 0, 1920, 1080}},  // wider: beside
        {1281, 720, wide, {0, 0, 1280, 720}},      // an odd pixel left over goes to the far side
        {1000, 563, wide, {0, 0, 1000, 562}},      // rounded to whole pixels
        {1, 1, wide, {0, 0, 1, 1}},                // never empty, never past the output
        {800, 600, 0, {0, 0, 800, 600}},           // no shape asked for: the whole output
        {0, 720, wide, {0, 0, 0, 720}},
        {-5, 720, wide, {0, 0, 0, 720}},
    };
    for (const AreaCase& c : cases)
        EXPECT_EQ(PictureArea::within(c.width, c.height, c.aspect), c.area) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace engine
