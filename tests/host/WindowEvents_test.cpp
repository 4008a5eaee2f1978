#include "runner/WindowEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "RecordingTarget.h"

namespace runner {
namespace {

// The window's events as the game hears them; SDL's dummy video driver gives a window without a display.
class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_window = SDL_CreateWindow("test", 0, 0, 1024, 768, 0);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        m_events = std::make_unique<WindowEvents>(m_target, m_window);
    }
    // The window at a new size, its picture kept at 16:9 or filling it.
    void reshape(int width, int height, float aspect) {
        SDL_SetWindowSize(m_window, width, height);
        m_events = std::make_unique<WindowEvents>(m_target, m_window, aspect);
    }
    void TearDown() override {
        m_events.reset();
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool button(Uint32 type, Uint8 which, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = which;
        event.button.x = x;
        event.button.y = y;
        return m_events->handle(event);
    }
    bool motion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        return m_events->handle(event);
    }
    // x and y: shares of the window's width and height, as SDL gives a finger's place.
    void finger(Uint32 type, SDL_FingerID fingerId, float x, float y, SDL_TouchID device = 7) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = fingerId;
        event.tfinger.x = x;
        event.tfinger.y = y;
        m_events->handle(event);
    }
    // The copy of the first finger SDL makes as the mouse.
    void touchMouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.which = SDL_TOUCH_MOUSEID;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = SDL_TOUCH_MOUSEID;
            event.motion.x = x;
            event.motion.y = y;
        }
        m_events->handle(event);
    }
    bool keyUp(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYUP;
        event.key.keysym.sym = key;
        return m_events->handle(event);
    }
    bool window(Uint8 kind) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        return m_events->handle(event);
    }

    testing::RecordingTarget m_target;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<WindowEvents> m_events;
};

// Only the span from left press to left release gets through. The motions at 5,5 and 70,80 fall
// outside it, the right button is ignored, and the second release at 90,90 has no press before it.
TEST_F(WindowEventsTest, TheLeftButtonIsTheFingerAndHoveringTouchesNothing) {
    motion(5, 5);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    motion(30, 40);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 60);
    motion(70, 80);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 90, 90);
    EXPECT_EQ(m_target.calls(), (std::vector<std::string>{"0 down 10 20", "0 move 30 40", "0 up 50 60"}));
}

// Each finger keeps its own touch id from down to up, through the picture as the mouse, and SDL's mouse copy of the first
// finger is not a second touch; a lifted finger's id is free for the next one.
TEST_F(WindowEventsTest, EveryFingerIsATouchOfItsOwn) {
    finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f);
    touchMouse(SDL_MOUSEBUTTONDOWN, 200, 300);
    finger(SDL_FINGERDOWN, 502, 0.75f, 0.5f);
    finger(SDL_FINGERMOTION, 501, 0.5f, 0.25f);
    touchMouse(SDL_MOUSEMOTION, 400, 150);
    finger(SDL_FINGERUP, 502, 0.75f, 1.0f);
    finger(SDL_FINGERDOWN, 503, 0.0f, 0.0f);
    finger(SDL_FINGERUP, 501, 0.5f, 0.25f);
    touchMouse(SDL_MOUSEBUTTONUP, 400, 150);
    finger(SDL_FINGERUP, 503, 0.0f, 0.0f);
    finger(SDL_FINGERMOTION, 504, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 505, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    EXPECT_EQ(m_target.calls(), (std::vector<std::string>{"0 down 256 384", "0 down 768 384 #1", "0 move 512 192",
                                                          "0 up 768 768 #1", "0 down 0 0 #1", "0 up 512 192",
                                                          "0 up 0 0 #1"}));
}

TEST_F(WindowEventsTest, AFingerDownWhileTheMouseIsHeldTakesAnotherId) {
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f);
    EXPECT_EQ(m_target.calls(), (std::vector<std::string>{"0 down 10 20", "0 down 512 384 #1"}));
}

// Back is reported on key release, once per key; the letter between the two shows that other keys
// are passed over.
TEST_F(WindowEventsTest, EscapeAndBackspaceAreTheBackKey) {
    keyUp(SDLK_ESCAPE);
    keyUp(SDLK_a);
    keyUp(SDLK_BACKSPACE);
    EXPECT_EQ(m_target.calls(), (std::vector<std::string>{"0 back", "0 back"}));
}

// Two reasons to leave overlap here, and so do two to return, yet each pair makes a single call.
TEST_F(WindowEventsTest, MinimisingOrLosingFocusIsOneTripToTheBackground) {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(m_target.calls(), (std::vector<std::string>{"0 background", "0 foreground"}));
}

// A browser hides its page's canvas with the tab, without minimising or always taking the focus.
TEST_F(WindowEventsTest, HidingIsATripToTheBackgroundUntilShown) {
    window(SDL_WINDOWEVENT_HIDDEN);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_SHOWN);
    EXPECT_EQ(m_target.calls(), (std::vector<std::string>{"0 background", "0 foreground"}));
}

// Points reach the game in the 1024x768 space of scripts, through the picture as the renderer draws it.
TEST_F(WindowEventsTest, PointsAreTakenThroughThePicture) {
    reshape(2048, 1536, 0);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 400);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2048, 1536);
    // 16:9 in a 1280x800 window: bands of 40 above and below a 1280x720 picture.
    reshape(1280, 800, 16.0f / 9);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 40);
    motion(1280, 400);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 320, 580);
    EXPECT_EQ(m_target.calls(), (std::vector<std::string>{"0 down 100 200", "0 up 1024 768", "0 down 512 0",
                                                          "0 move 1024 384", "0 up 256 576"}));
}

// A press on a border touches nothing; a finger that leaves the picture stays at its edge.
TEST_F(WindowEventsTest, BordersTouchNothingAndAFingerLeavingThePictureStaysAtItsEdge) {
    reshape(1280, 800, 16.0f / 9);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 20);
    motion(640, 30);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 640, 30);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 400);
    motion(640, 790);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, -50, 5);
    EXPECT_EQ(m_target.calls(), (std::vector<std::string>{"0 down 512 384", "0 move 512 768", "0 up 0 0"}));
}

TEST_F(WindowEventsTest, AResizedWindowTakesPointsThroughItsNewPictureAndClosingQuits) {
    reshape(1280, 720, 16.0f / 9);
    SDL_SetWindowSize(m_window, 1920, 1080);
    EXPECT_TRUE(window(SDL_WINDOWEVENT_SIZE_CHANGED));
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 960, 540);
    EXPECT_EQ(m_target.calls(), (std::vector<std::string>{"0 down 512 384"}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(m_events->handle(quit));
}

}  // namespace
}  // namespace runner
