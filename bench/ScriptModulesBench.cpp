#include "Ratio.h"
#include "engine/script/LuaRef.h"
#include "support/GameTest.h"

namespace qx::test {
namespace {

/// One typical push from the server: 633 bytes on the wire.
constexpr std::string_view PUSH = R"lua(
assert(pb.loadfile(SCHEMA))
push = {uid = 123456789, nick = "commander", online = true, blob = ("\1\2\3"):rep(10), items = {}, troops = {},
        stats = {gold = 1000, wood = 250, iron = 75}}
for i = 1, 10 do push.items[i] = {id = i, count = i * 1000, name = "item" .. i} end
for i = 1, 20 do push.troops[i] = {kind = i % 4, x = -i, y = i * 2, path = {1, 2, 3, 4, 5, 6}, hp = 0.5 * i} end
bytes = pb.encode("game.Push", push)
text = require("cjson").encode(push)
assert(#bytes == 633)
)lua";

std::function<void()> Looping(const std::string& statement) {
    const LuaFunction loop = LuaState::LoadText(
        fmt::format("local cjson, push, bytes, text = require 'cjson', push, bytes, text for _ = 1, 20000 do {} end",
                    statement),
        "=loop");
    return [loop] { loop.Call(); };
}

} // namespace

using ScriptModulesBench = GameTest;

TEST_F(ScriptModulesBench, Pb) {
    Global("SCHEMA", QX_PUSH_SCHEMA);
    Lua(PUSH);
    Report("pb.encode of a push / cjson.encode of its table",
           TimeRatio(Looping("pb.encode('game.Push', push)"), Looping("cjson.encode(push)")), AtMost(0.25));
    Report("pb.decode of a push / cjson.decode of its JSON",
           TimeRatio(Looping("pb.decode('game.Push', bytes)"), Looping("cjson.decode(text)")), AtMost(0.85));
}

} // namespace qx::test
