/*
 * Feeds SDL events to a game that runs with a display driver and checks what reaches Input, the
 * Lua callbacks and Application. Each event is pushed onto SDL's queue and followed by a step, so
 * its effect can be checked as soon as Send returns.
 */
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "support/GameTest.h"

#include <SDL2/SDL.h>

namespace qx::test {
namespace {

/// A run that is not headless, on the driver that SDL takes where there is no display.
class DisplayTest : public GameTest {
protected:
    DisplayTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        options.headless = false;
        options.width = options.height = 100;
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        Step();
    }

    void SendToWindow(SDL_WindowEventID what) {
        Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
    }
};

TEST_F(DisplayTest, SaysThatItDrawsOffScreenAndForwardsTheWindowsEvents) {
    Step();
    EXPECT_THAT(Log(), HasSubstr("[Warning] There is no display, so the game draws off screen: --headless"));
    Lua(R"(seen = {}
           for _, name in ipairs {"Pause", "Focus", "KeyDown_Escape"} do
               _G["OnApplication" .. name] = function(value) table.insert(seen, name .. " " .. tostring(value)) end
           end)");

    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 30}});
    EXPECT_TRUE(Input::IsHeld(Input::MOUSE));
    // SDL counts y from the top and Input from the bottom: 100 - 30 = 70.
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 70));

    // No button-up event is ever sent, so the mouse can only be let go through these window
    // events. Maximizing ends the pause that minimizing began.
    for (const auto what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED})
        SendToWindow(what);
    EXPECT_FALSE(Input::IsHeld(Input::MOUSE));
    Lua(R"(equal(seen, {"KeyDown_Escape nil", "Focus false", "Pause true", "Pause false"}))");

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::IsQuitting());
}

} // namespace
} // namespace qx::test
