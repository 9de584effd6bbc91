/*
 * Checks the Lua base scripts: how routines wait and are resumed, how value types calculate, and
 * how misuse is reported. The routine tests start work in one script, let frames pass with Step
 * and compare the results in a second script, so got and first have to be Lua globals. Frame
 * numbers are relative to first, the frame in which the routine started.
 */
#include "support/GameTest.h"

namespace qx::test {

using BaseScriptTest = GameTest;

// The common way to await a callback: the frames leave a routine alone at a bare yield, and resume only its waits.
TEST_F(BaseScriptTest, ABareYieldHandsTheRoutineToWhoeverResumesIt) {
    // The routine runs up to its first yield at once, so the reply is due at first + 3. The reply
    // function removes itself from UpdateBeat before calling back, or a later frame would call
    // back again. WaitFrames(2) then ends at first + 5.
    Lua(R"(
        local function request(question, callback) -- Replies three frames later.
            local due = Engine.Time.frameCount + 3
            local function reply()
                if Engine.Time.frameCount < due then return end
                UpdateBeat:Remove(reply)
                callback(question .. "!")
            end
            UpdateBeat:Add(reply)
        end
        got = {}
        Routine.Start(function()
            local co = coroutine.running()
            request("hello", function(reply) assert(coroutine.resume(co, reply)) end)
            table.insert(got, {coroutine.yield(), Engine.Time.frameCount})
            Routine.WaitFrames(2)
            table.insert(got, {"waited", Engine.Time.frameCount})
            coroutine.yield()
            table.insert(got, {"resumed by nobody"})
        end)
        first = Engine.Time.frameCount
    )");
    // Eight steps go well past first + 5, so a wrong resume of the last yield would add a third
    // entry.
    Step(8);
    Lua(R"(equal(got, {{"hello!", first + 3}, {"waited", first + 5}}))");
}

// A late or doubled callback may resume a routine in the middle of a wait: that wait is over, and the frames do not
// resume the routine later in the middle of whatever it awaits by then.
TEST_F(BaseScriptTest, AWaitThatSomethingElseResumesIsOver) {
    // The stray resume ends the wait of 5 at first + 1, and its value is not returned. The old
    // wait would have ended at first + 5 and woken the second yield; at first + 8 that yield is
    // still open and takes the reply.
    Lua(R"(
        got = {}
        Routine.Start(function()
            local co = coroutine.running()
            UpdateBeat:Add(function() -- Resumes it once, at the next frame, with a stray "early".
                if not got.stray then got.stray = assert(coroutine.resume(co, "early")) end
            end)
            table.insert(got, {Routine.WaitFrames(5), Engine.Time.frameCount})
            got.answer = function(reply) assert(coroutine.resume(co, reply)) end
            table.insert(got, {coroutine.yield(), Engine.Time.frameCount})
        end)
        first = Engine.Time.frameCount
    )");
    Step(8);
    Lua(R"(
        equal(got, {{nil, first + 1}, stray = true, answer = got.answer})
        got.answer("reply")
        equal(got[2], {"reply", first + 8})
    )");
}

TEST_F(BaseScriptTest, ValueTypesAddSubtractAndScaleKeyByKey) {
    // The first result is (b - a) / 2, which is 7, 4, 1 and -2 halved. Vector2 and Vector3 use
    // just the leading numbers. A scalar works on the left too.
    Lua(R"lua(
        local halves, negated = {3.5, 2, 0.5, -1}, {-3, -6, -9, -12}
        local function first(list, count) return "(" .. table.concat(list, ", ", 1, count) .. ")" end
        for name, count in pairs({Vector2 = 2, Vector3 = 3, Vector4 = 4, Color = 4, Rect = 4}) do
            local class = Engine[name]
            local a, b = class.New(1, 2, 3, 4), class.New(8, 6, 4, 2)
            equal({name, tostring((a + b - a * 2) / 2), tostring(3 * -a), getmetatable(a - b) == class},
                  {name, first(halves, count), first(negated, count), true})
        end
    )lua");
}

TEST_F(BaseScriptTest, AMistakeOfTheCallerIsReportedAtTheCallersLine) {
    Lua(R"lua(
        for _, case in ipairs {
            {"UpdateBeat.Add(print)", "Beat:Add: call it with a colon, as in UpdateBeat:Add(fn)"},
            {"LateUpdateBeat.Remove(print)", "Beat:Remove: call it with a colon"},
            {"UpdateBeat:Add(1)", "UpdateBeat:Add: expected function, got number"},
            {"return Engine.Vector3.New() + 'x'", "Engine.Vector3: cannot add a Vector3 and a string"},
            {"return 1 - Engine.Vector2.New()", "Engine.Vector2: cannot subtract a number and a Vector2"},
            {"return Engine.Vector3.New() + Engine.Vector2.New()", "Engine.Vector3: cannot add a Vector3 and a Vector2"},
            {"return Engine.Color.New() * {}", "Engine.Color: cannot multiply a Color and a table"},
            {"return Engine.Vector3.New() / Engine.Vector3.New()", "Engine.Vector3: cannot divide a Vector3 and a Vector3"},
            {"return Engine.Vector3.New() * Engine.Vector3.New()", "Engine.Vector3: cannot multiply a Vector3 and a Vector3"},
            {"local v = Engine.Vector4.New('x')", "Engine.Vector4.New: expected number, got string"},
            {"Routine.WaitFrames(1)", "Routine.WaitFrames: call it inside Routine.Start"},
        } do
            local ok, message = pcall(assert(loadstring("\n" .. case[1], "=caller")))
            local expected = "caller:2: " .. case[2]
            equal({ok, message:sub(1, #expected)}, {false, expected})
        end
    )lua");
}

} // namespace qx::test
