#include "engine/script/LuaRef.h"
#include "support/GameTest.h"

#include <thread>

namespace qx::test {

using LuaRefTest = GameTest;

TEST_F(LuaRefTest, TheLastHolderFreesTheValueOnAnyThreadThreaded) {
    constexpr int COUNT = 400, THREADS = 4;
    Lua(R"(
        held = setmetatable({}, {__mode = "v"})
        for i = 1, 400 do held[i] = {} end
    )");
    lua_State* L = LuaState::Main();
    lua_getglobal(L, "held");
    const LuaTable held(L, -1);
    lua_pop(L, 1);
    std::vector<LuaRef> dropped, kept;
    for (int i = 1; i <= COUNT; ++i)
        (i % 2 ? dropped : kept).push_back(held.Get(i));
    // A copy on the main thread keeps every value alive while the other threads drop theirs.
    const std::vector<LuaRef> copies = kept;

    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([mine = std::vector(dropped.begin() + t * COUNT / 2 / THREADS,
                                                 dropped.begin() + (t + 1) * COUNT / 2 / THREADS),
                              theirs = kept]() mutable {
            mine.clear();
            theirs.clear();
        });
    dropped.clear();
    kept.clear();
    // Meanwhile the main thread makes and drops references of its own.
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(held.Get(2).Kind(), LUA_TTABLE);
    for (std::thread& thread : threads)
        thread.join();

    Step();
    Lua(R"(
        collectgarbage()
        for i = 1, 400 do assert((held[i] ~= nil) == (i % 2 == 0), i) end
    )");
}

} // namespace qx::test
