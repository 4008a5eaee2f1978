/*
 * Checks that launching the app puts the splash on screen first, and that the splash then gives
 * way to the main screen by itself.
 */
#include "menus/SplashScreen.h"

#include "MenuTest.h"
#include "core/AppDelegate.h"

namespace {

using SplashScreenTest = MenuTest;

TEST_F(SplashScreenTest, LaunchOpensOnTheSplash) {
    AppDelegate::initialise().applicationDidFinishLaunching();
    EXPECT_EQ(fieldOfAll<std::string>("scene", "name"), std::vector<std::string>{"SplashScreen"});
}

TEST_F(SplashScreenTest, HandsOverToTheMainScreenAfterOneSecondWithoutFade) {
    show(SplashScreen::createScene());
    // One second at 60 frames a second makes the replacement fall in frame 60.
    EXPECT_EQ(framesUntil("replace", 100), 60);
    EXPECT_EQ(lastReplacement(), "Main_Screen");
    EXPECT_EQ(fieldOfAll<std::string>("replace", "transition"), std::vector<std::string>{"none"});
    EXPECT_TRUE(logged("New Mainscreen Is started"));
    EXPECT_NE(running<engine::Layer>(), nullptr);
    EXPECT_EQ(running<engine::Layer>()->typeName(), "Main_Screen");
}

}  // namespace
