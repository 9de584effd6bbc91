#pragma once

#include "engine/core/Application.h"
#include "support/PlayerTest.h"

#include <functional>
#include <mutex>
#include <source_location>

namespace qx::test {

/// Runs the whole game inside the test's process, headless and with a fixed step; the test steps the frames.
///
///     TEST_F(GreetingTest, Loads) {
///         Source("assets/text/a.txt", "hello");
///         Lua(R"(equal(ManagerFacade.ResManager:LoadAsset("text/a.txt").text, "hello"))");
///     }
///
/// The first Lua, Step or StepUntil starts the game. Scripts have `equal(actual, expected)`, which compares tables
/// deeply, `fails(text, fn, ...)`, which expects an error holding that text, and `TEMP`, the test's folder. An error
/// that escapes to the engine fails the test unless ExpectEscaped says otherwise.
class GameTest : public PlayerTest {
protected:
    GameTest();
    void TearDown() override;

    /// Packs unless content/ exists, loads the start scene and runs the first frame, and with it the main script.
    void Start();

    /// The orderly quit; otherwise it happens when the test ends.
    void Quit();

    /// Runs the script. If it fails so does the test, with the line of the test's own file.
    void Lua(std::string_view script, std::source_location where = std::source_location::current());

    /// The value of a Lua expression.
    Value Eval(std::string_view expression);

    /// Sets a global of the scripts.
    void Global(const std::string& name, const Value& value);

    void Step(int frames = 1);

    /// Steps until the condition holds. When patience runs out, the test fails and ends.
    void StepUntil(const std::function<bool()>& condition, std::string_view what = "the condition");
    void StepUntil(std::string_view luaExpression);
    void StepUntilLogged(std::string_view text);

    /// The console's lines so far, led by "[Error] " or "[Warning] " as on the screen.
    std::string Log();
    void ClearLog();

    void ExpectEscaped(int count) { m_ExpectedEscapes = count; }

    /// May be changed before the start.
    LaunchOptions options;

private:
    bool m_IsStarted = false, m_HasQuit = false;
    int m_ExpectedEscapes = 0;
    std::mutex m_LogLock;
    std::string m_Log;
};

} // namespace qx::test
