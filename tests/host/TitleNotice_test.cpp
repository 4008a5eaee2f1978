#include "runner/TitleNotice.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace runner {
namespace {

// SDL's dummy video driver gives a window without a display; the loop's time is passed in.
TEST(TitleNotice, ShowsItsWordsForAFewSecondsALaterOneAsLong) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("Pyjama Party", 0, 0, 64, 36, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    TitleNotice notice(window, "Pyjama Party");
    const auto title = [&] { return std::string(SDL_GetWindowTitle(window)); };

    notice.update(500);
    EXPECT_EQ(title(), "Pyjama Party");
    notice.show("Picture saved", 1000);
    EXPECT_EQ(title(), "Pyjama Party - Picture saved");
    notice.update(1000 + TitleNotice::kShownMilliseconds - 1);
    EXPECT_EQ(title(), "Pyjama Party - Picture saved");
    notice.show("Picture saved", 2000);
    notice.update(1000 + TitleNotice::kShownMilliseconds);
    EXPECT_EQ(title(), "Pyjama Party - Picture saved");
    notice.update(2000 + TitleNotice::kShownMilliseconds);
    EXPECT_EQ(title(), "Pyjama Party");

    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace runner
