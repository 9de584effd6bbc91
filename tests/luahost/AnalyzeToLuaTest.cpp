/*
 * Checks that call-stack records are filed by frame, using a Lua call chain that ends in a native
 * callback.
 */
#include "engine/script/LuaRef.h"
#include "luahost/AnalyzeToLuaMgr.h"
#include "support/GameTest.h"

namespace qx::test {

using AnalyzeToLuaTest = GameTest;

TEST_F(AnalyzeToLuaTest, RecordsGatherInTheSlotOfTheirFrame) {
    Source("lua/Deep.lua",
           "local function inner() record() end\nlocal function outer() inner() end\nfunction dive() outer() end");
    Start();
    lua_State* L = LuaState::Main();
    PushNativeCallback(L, [](lua_State* caller) { return AnalyzeToLuaMgr::AddData({"here", caller}), 0; });
    lua_setglobal(L, "record");
    Lua("require 'Deep'");
    const LuaFunction dive = LuaState::FindFunction("dive");

    dive.Call();
    EXPECT_EQ(AnalyzeToLuaMgr::GetCurFrameData(), nullptr);
    AnalyzeToLuaMgr::Init();
    dive.Call();
    Step(999);
    // Slots repeat after 1000 frames: step 999 lands in an empty one, and the next returns to the
    // slot of the first record, which then holds two.
    EXPECT_EQ(AnalyzeToLuaMgr::GetCurFrameDataCount(), 0);
    Step();
    dive.Call();
    const auto bucket = AnalyzeToLuaMgr::GetFrameDataDataByFrame(1);
    ASSERT_EQ(bucket->Data.size(), 2);
    // The innermost caller comes first.
    EXPECT_THAT(bucket->Data[0].StackPath, ElementsAre("here", "[Deep.lua:1]:", "[Deep.lua:2]:", "[Deep.lua:3]:", ""));
    AnalyzeToLuaMgr::Clear();
    // Clear also ends recording, so this call leaves no trace.
    dive.Call();
    EXPECT_TRUE(AnalyzeToLuaMgr::GetFrameDataDataByFrame(1)->Data.empty());
    EXPECT_EQ(AnalyzeToLuaData::InterceptFileName("x/Lua/Game/A.lua"), "Lua/Game/A.lua");
}

} // namespace qx::test
