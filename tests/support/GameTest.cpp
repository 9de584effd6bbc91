/*
 * Plays the game inside the test's own process. Whatever needs the running game calls Start first,
 * which does its work once: pack, start the player, run a frame, load the assertion functions.
 * Scripts and conditions then go through LuaState::LoadText, and frames through Step. Meanwhile a
 * console listener gathers the lines in a log behind a lock, until TearDown shuts the game down
 * and checks the count of escaped errors.
 */
#include "support/GameTest.h"

#include "apps/player/Player.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/script/LuaRef.h"

#include <algorithm>
#include <thread>

namespace qx::test {
namespace {

// The chunk's argument is the test's folder, kept as TEMP. `same` walks both tables, since the
// first loop alone would find {1} equal to {1, 2}, and rawget keeps metatables out of the lookup.
// Level 2 in `error` blames the caller's line.
constexpr std::string_view ASSERTIONS = R"lua(
TEMP = ...
local function show(value)
    if type(value) == "string" then return ("%q"):format(value) end
    if type(value) ~= "table" then return tostring(value) end
    local members = {}
    for key, member in pairs(value) do members[#members + 1] = tostring(key) .. " = " .. show(member) end
    return "{" .. table.concat(members, ", ") .. "}"
end
local function same(a, b)
    if rawequal(a, b) or type(a) ~= "table" or type(b) ~= "table" then return a == b end
    for key, member in pairs(a) do if not same(member, rawget(b, key)) then return false end end
    for key in pairs(b) do if rawget(a, key) == nil then return false end end
    return true
end
function equal(actual, expected)
    if not same(actual, expected) then error("expected " .. show(expected) .. ", got " .. show(actual), 2) end
end
function fails(text, fn, ...)
    local ok, message = pcall(fn, ...)
    if ok then error("expected the error " .. show(text) .. ", got none", 2) end
    if not tostring(message):find(text, 1, true) then error("expected the error " .. show(text) .. ", got " .. show(message), 2) end
end
)lua";

} // namespace

GameTest::GameTest()
    : options{.contentFolder = folder.Path("content"),
              .dataFolder = folder.Path("data"),
              .deviceFolder = folder.Path("device"),
              .headless = true,
              .fixedStep = true,
              .seed = 1} {
    std::signal(SIGPIPE, SIG_IGN);
    Console::Listen([this](Console::Level level, std::string_view line) {
        const std::lock_guard lock(m_LogLock);
        m_Log.append(Console::Prefix(level)).append(line) += '\n';
    });
}

void GameTest::TearDown() {
    // The shutdown comes first, so that what it logs and what escapes during it still count. The
    // listener holds `this` and must go before the object does.
    Quit();
    Console::Listen(nullptr);
    EXPECT_EQ(Console::EscapedCount(), m_ExpectedEscapes) << "errors escaped to the engine";
}

void GameTest::Start() {
    // The flag is set before the work, as the Step below calls Start again and would otherwise
    // recurse without end.
    if (std::exchange(m_IsStarted, true))
        return;
    if (Time::FrameCount() > 0)
        throw Error("a process can start the game only once: run the tests through ctest, or one at a time");
    if (!folder.Exists("content"))
        Pack();
    StartPlayer(options);
    Step();
    // This follows the first frame, so the main script cannot use `equal` or `fails` while it
    // loads.
    if (LuaState::Exists())
        LuaState::LoadText(ASSERTIONS, "=assertions").Call(folder.Path());
}

void GameTest::Quit() {
    if (m_IsStarted && !std::exchange(m_HasQuit, true))
        FrameLoop::Shutdown();
}

void GameTest::Lua(std::string_view script, std::source_location where) {
    Start();
    try {
        // Blank lines in front make the script's line numbers those of the test's file.
        const std::string source = std::string(where.line() - 1, '\n').append(script);
        // The "@" marks the name as a file's, so messages begin with file and line.
        LuaState::LoadText(source, std::string("@") + where.file_name()).Call();
    } catch (const Error& error) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << error.what();
    }
}

Value GameTest::Eval(std::string_view expression) {
    Start();
    return LuaState::LoadText(std::string("return ").append(expression), "=expression").Call<Value>();
}

void GameTest::Global(const std::string& name, const Value& value) {
    Start();
    LuaState::Find("_G").As<LuaTable>().Set(name, value);
}

void GameTest::Step(int frames) {
    Start();
    for (int i = 0; i < frames; ++i)
        FrameLoop::Step(1.0 / Time::FrameRate());
}

void GameTest::StepUntil(const std::function<bool()>& condition, std::string_view what) {
    Start();
    // The condition is tried before each step: one that already holds costs no frame.
    for (const auto deadline = std::chrono::steady_clock::now() + PATIENCE; !condition(); Step()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Error("waited in vain for {}", what);
        std::this_thread::sleep_for(std::chrono::microseconds(100)); // Leaves the processor to the peers.
    }
}

void GameTest::StepUntil(std::string_view luaExpression) {
    Start();
    // Compiled once, then called on each try. The brackets make `not not` cover the whole of an
    // expression such as `a or b`.
    const LuaFunction holds = LuaState::LoadText(fmt::format("return not not ({})", luaExpression), "=condition");
    StepUntil([&] { return holds.Call<bool>(); }, luaExpression);
}

void GameTest::StepUntilLogged(std::string_view text) {
    // A line logged earlier also ends the wait, unless ClearLog came between.
    StepUntil([&] { return Log().find(text) != std::string::npos; }, text);
}

std::string GameTest::Log() {
    const std::lock_guard lock(m_LogLock);
    return m_Log;
}

void GameTest::ClearLog() {
    const std::lock_guard lock(m_LogLock);
    m_Log.clear();
}

} // namespace qx::test
