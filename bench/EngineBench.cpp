/*
 * Sets the engine's script bindings, hooks, scene objects and start-up against minimal equivalents
 * and reports the ratios. ByHand, PlainBand, Unhooked and the plain Lua vectors are the baselines;
 * Looping and CallOften repeat a statement or a function often enough for its cost to show. The
 * Lua comparisons run the same loop text on both sides, with only the set-up or the constructor
 * exchanged, so that the loop's own cost falls on both. Some steps depend on order: the unarmed
 * hook is timed before anything is patched, and empty frames before crowded ones.
 */
#include "Ratio.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace qx {

class Counter final : public Object {
public:
    static double Add(double a, double b) {
        QX_HOOK_STATIC(Counter, Add, a, b);
        return a + b;
    }

    double Grow(double amount) {
        QX_HOOK(Counter, Grow, amount);
        return total += amount;
    }

    // Kept out of line like Unhooked, whose body is the same but for the hook, so that the ratio
    // of the two shows the hook's cost.
    [[gnu::noinline]] static int Hooked(int value) {
        QX_HOOK_STATIC(Counter, Hooked, value);
        return value + 1;
    }

    double total = 0;
};

class Idler final : public Component {};

QX_CLASS(Counter, "bench.Counter") {
    c.New<>();
    c.Static<&Counter::Add>("Add");
    c.Method<&Counter::Grow>("Grow");
    c.Field<&Counter::total>("total");
}

QX_CLASS(Idler, "bench.Idler", Component) {}

namespace test {
namespace {

/// The same class bound by hand: the same checks of count, kinds and self, and nothing else.
struct ByHand {
    static constexpr std::uint64_t TAG = 0x1234567812345678;

    std::uint64_t tag = TAG;
    double total = 0;

    static ByHand& Self(lua_State* L) {
        auto* self = static_cast<ByHand*>(lua_touserdata(L, 1));
        // The order matters: lua_touserdata gives null for anything but userdata, and the size is
        // compared before the tag is read, so that a smaller block is not read past its end.
        // luaL_error does not return.
        if (!self || lua_objlen(L, 1) != sizeof(ByHand) || self->tag != TAG)
            luaL_error(L, "wrong self");
        return *self;
    }

    static double Number(lua_State* L, int index) {
        // Compares the type itself because lua_tonumber would also convert a string such as "3".
        if (lua_type(L, index) != LUA_TNUMBER)
            luaL_error(L, "wrong kind");
        return lua_tonumber(L, index);
    }

    static int Add(lua_State* L) {
        if (lua_gettop(L) != 2)
            luaL_error(L, "wrong count");
        lua_pushnumber(L, Number(L, 1) + Number(L, 2));
        return 1;
    }

    static int Grow(lua_State* L) {
        if (lua_gettop(L) != 2)
            luaL_error(L, "wrong count");
        // The new total is both stored and returned, as in Counter::Grow.
        lua_pushnumber(L, Self(L).total += Number(L, 2));
        return 1;
    }

    /// The upvalue maps a method's name to its function and the property's to a light userdata.
    static int Index(lua_State* L) {
        // Looks up a copy of the key, which the table's value then replaces on the stack. For
        // "Grow" that is the function, which is returned as it is. For "total" it is the light
        // userdata, so the number is pushed on top and returned instead. An unknown key gives nil
        // and raises an error.
        lua_pushvalue(L, 2);
        lua_rawget(L, lua_upvalueindex(1));
        if (lua_touserdata(L, -1))
            lua_pushnumber(L, Self(L).total);
        else if (lua_isnil(L, -1))
            luaL_error(L, "no such member");
        return 1;
    }

    static void Publish(lua_State* L) {
        lua_register(L, "hand_add", Add);
        // Lua owns this block and frees it; ByHand has no destructor to run, so the metatable
        // needs no __gc.
        new (lua_newuserdata(L, sizeof(ByHand))) ByHand;
        lua_newtable(L);
        // This second table holds the members; the one below it becomes the metatable.
        lua_newtable(L);
        lua_pushcfunction(L, Grow);
        lua_setfield(L, -2, "Grow");
        // Any pointer but null would do, as Index only asks whether there is one.
        lua_pushlightuserdata(L, L);
        lua_setfield(L, -2, "total");
        // Takes the members table off the stack as its upvalue, which leaves the metatable on top
        // for the __index field.
        lua_pushcclosure(L, Index, 1);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
        lua_setglobal(L, "hand_counter");
    }
};

/// What a game function such as Byte.Band would be, written against the bare Lua API.
int PlainBand(lua_State* L) {
    lua_pushinteger(L, luaL_checkinteger(L, 1) & luaL_checkinteger(L, 2));
    return 1;
}

[[gnu::noinline]] int Unhooked(int value) {
    return value + 1;
}

template <int (*FUNCTION)(int)>
void CallOften() {
    for (int i = 0; i < 20'000'000; ++i)
        benchmark::DoNotOptimize(FUNCTION(i));
}

std::function<void()> Looping(const std::string& setUp, const std::string& statement) {
    // The set-up runs once a call, outside the loop, so its locals spare the million iterations a
    // global lookup. The text is compiled here, before any timing.
    const LuaFunction loop = LuaState::LoadText(fmt::format("{}; for i = 1, 1e6 do {} end", setUp, statement), "=loop");
    return [loop] { loop.Call(); };
}

/// Vector3 arithmetic as a script would write it for itself: no look at the operands, each key by name.
constexpr std::string_view PLAIN_VECTORS = R"(
    local plain = {}
    plain.__index = plain
    local function new(x, y, z) return setmetatable({ x = x, y = y, z = z }, plain) end
    function plain.__add(a, b) return new(a.x + b.x, a.y + b.y, a.z + b.z) end
    function plain.__sub(a, b) return new(a.x - b.x, a.y - b.y, a.z - b.z) end
    function plain.__div(a, d) return new(a.x / d, a.y / d, a.z / d) end
    function plain.__mul(a, f)
        if type(a) == "number" then a, f = f, a end
        return new(a.x * f, a.y * f, a.z * f)
    end
    PlainVector3 = new
)";

} // namespace

using EngineBench = GameTest;

TEST_F(EngineBench, Bindings) {
    Lua("counter = bench.Counter.New()");
    ByHand::Publish(LuaState::Main());
    std::int64_t allocations = 0;
    for (const auto& [what, statement] :
         {std::pair{"static call", "f(i, 1)"}, {"method call", "o:Grow(1)"}, {"property read", "local x = o.total"}}) {
        const auto bound = Looping("local f, o = bench.Counter.Add, counter", statement);
        Report(fmt::format("bound {} / by hand", what),
               TimeRatio(bound, Looping("local f, o = hand_add, hand_counter", statement), 15), AtMost(1.15));
        // Counted after TimeRatio has run the loop, so first-time costs are already paid. Three
        // statements of a million iterations each make up the 3,000,000 calls.
        allocations += AllocationsIn(bound);
    }
    Report("allocations in 3,000,000 bound calls", static_cast<double>(allocations), AtMost(0));
}

TEST_F(EngineBench, GameFunctionCalls) {
    Start();
    lua_register(LuaState::Main(), "plain_band", PlainBand);
    Report("qx.Utility.Byte.Band(i, 3) from Lua / a plain lua_CFunction",
           TimeRatio(Looping("local band = qx.Utility.Byte.Band", "band(i, 3)"),
                     Looping("local band = plain_band", "band(i, 3)"), 15),
           AtMost(1.3));
}

TEST_F(EngineBench, VectorArithmetic) {
    Lua(PLAIN_VECTORS);
    // The sum of the results keeps the compiler from leaving the arithmetic out.
    const auto arithmetic = [](std::string_view vector) {
        // Uses all four operators, with the number on the left of the product. a + b - a is (4, 5,
        // 6), doubled (8, 10, 12), so each turn adds 8 / i: 2 when i is 4.
        const std::string source = fmt::format("local a, b, sum = {0}(1, 2, 3), {0}(4, 5, 6), 0; "
                                               "for i = 1, 1e7 do sum = sum + (2 * (a + b - a) / i).x end; return sum",
                                               vector);
        const LuaFunction loop = LuaState::LoadText(source, "=loop");
        return [loop] { loop.Call(); };
    };
    Report("Engine.Vector3 + - * / / the same written plainly, with no look at the operands",
           TimeRatio(arithmetic("Engine.Vector3.New"), arithmetic("PlainVector3"), 15), AtMost(1.05));
}

TEST_F(EngineBench, Hooks) {
    Start();
    // Must be measured before HotFix.Set below, because it is the base that the second ratio is
    // divided by.
    const double unarmed = TimeRatio(CallOften<Counter::Hooked>, CallOften<Unhooked>);
    Lua(R"(HotFix.Set("bench.Counter", "Add", 4, print))");
    Report("one-instruction method with an unarmed hook / without", unarmed, AtMost(1.5));
    Report("the same while another method is patched / while none is",
           TimeRatio(CallOften<Counter::Hooked>, CallOften<Unhooked>) / unarmed, AtMost(1.1));
}

TEST_F(EngineBench, SceneObjects) {
    // Hangs the objects under one root, so that a round can free the crowd by destroying the root
    // alone.
    const auto populate = [](int count) -> SceneObject& {
        auto& root = Make<SceneObject>();
        for (int i = 0; i < count; ++i)
            Make<SceneObject>().Attach<Idler>().GetTransform().SetParent(&root.GetTransform());
        return root;
    };
    // In turn, and each round's crowded frames over the empty ones just before them: the median of those ratios is
    // not moved by a round that the machine's load slowed. Frames run slower for a few milliseconds after a crowd is
    // freed, so the empty ones are timed once that has passed, lest the row favour the crowd.
    std::vector<double> ratios;
    for (int round = 0; round < 9; ++round) {
        const auto frames = [this] { Step(500); };
        double empty = 1e9, crowded = 1e9;
        for (int i = 0; i < 5; ++i)
            empty = std::min(empty, SecondsFor(frames));
        SceneObject& crowd = populate(100'000);
        // Keeps the first frame after the crowd's creation out of the timing.
        Step();
        for (int i = 0; i < 5; ++i)
            crowded = std::min(crowded, SecondsFor(frames));
        crowd.DestroyNow();
        Step(10'000);
        ratios.push_back(crowded / empty);
    }
    // Only the middle element needs to be in its place: index 4 of the nine ratios.
    std::ranges::nth_element(ratios, ratios.begin() + ratios.size() / 2);
    Report("frame with 100,000 idle scene objects / empty frame", ratios[ratios.size() / 2], AtMost(1.03));

    const auto cycle = [&](int count, int times) {
        // The counts are captured by value, since the parameters are gone by the time the returned
        // function runs.
        return [&, count, times] {
            for (int i = 0; i < times; ++i) {
                for (Transform* child : populate(count).GetTransform().Children())
                    child->GetSceneObject().Destroy();
                Step();
            }
        };
    };
    // Both sides create and destroy 100,000 children. If the cost of one did not depend on the
    // size of the crowd, the ratio would be about 1; a cost that grew with the square of the crowd
    // would bring it near 10.
    Report("creating and destroying 100,000 objects / 10 times 10,000",
           TimeRatio(cycle(100'000, 1), cycle(10'000, 10), 3), AtMost(2));
}

TEST_F(EngineBench, ColdStart) {
    constexpr int REACHED = 7;
    // The exit status shows that Main.lua really ran: a start that failed earlier would hardly end
    // with 7.
    Source("lua/Main.lua", fmt::format("Engine.Quit({})", REACHED));
    Pack();
    const auto start = [&] { EXPECT_EQ(Launch()->Wait().status, REACHED); };
    Report("headless start to Main.lua and out / luajit -e ''",
           TimeRatio(
               start,
               [] {
                   Process::Run({"luajit", "-e", ""});
               },
               25),
           AtMost(10));
}

} // namespace test
} // namespace qx
