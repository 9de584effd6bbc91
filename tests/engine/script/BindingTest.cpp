/*
 * Registers a few small C++ classes under tests.* names and checks how they look and behave from
 * Lua: identity, overloads, conversions, error texts and callbacks. The HotFix tests then put Lua
 * functions before, after or in place of C++ bodies. They work through the QX_HOOK line at the
 * head of a method, which native callers pass as well. Dog's static trace shows whether body or
 * script ran first, and its count of destroyed dogs shows when an object really dies.
 */
#include "engine/core/Json.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "support/GameTest.h"

#include <map>
#include <thread>

namespace qx {

enum class Mood { Calm = 1, Wild = 2 };

struct Point {
    int x = 0;
    std::string label;
};

class Animal : public Object {
public:
    virtual int Feed(int amount) { return fed += amount; }

    int fed = 0;
};

class Dog final : public Animal {
public:
    // The count runs on through the whole process, so a test that expects 0 has to come before any
    // other that loses a dog.
    ~Dog() override { ++s_Destroyed; }

    int Feed(int amount) override {
        // Stands ahead of the body so that a script can run before it or replace it. The base
        // class is named too, because a fix may call Animal's version in place of this one.
        QX_HOOK_OVERRIDE(Dog, Animal, Feed, amount);
        // Ten times the amount tells this body from the inherited one: with fed at 1, Feed(2)
        // gives 1 + 20 = 21, where Animal alone would give 3.
        return Animal::Feed(amount * 10);
    }

    static std::string Bark(int times) {
        QX_HOOK_STATIC(Dog, Bark, times);
        s_Trace += "body ";
        return std::string(times, 'w');
    }

    static std::string Bark(const std::string& at) {
        QX_HOOK_STATIC(Dog, Bark, at);
        return "woof " + at;
    }

    std::function<int(int)> onCall;
    static inline std::string s_Trace;
    static inline int s_Destroyed = 0;
};

QX_ENUM(Mood, "tests.Mood") {
    e.Publish();
    e.Add("Calm", Mood::Calm);
    e.Add("Wild", Mood::Wild);
}

QX_CLASS(Point, "tests.Point") {
    c.Stored<&Point::x>("x");
    c.Stored<&Point::label>("label");
}

QX_CLASS(Animal, "tests.Animal") {
    c.Method<&Animal::Feed>("Feed");
    // Stored fields are what Json::Write puts out: a new Dog becomes {"fed":0}, with the inherited
    // field but without onCall and trace, which are registered as plain fields.
    c.StoredField<&Animal::fed>("fed");
}

QX_CLASS(Dog, "tests.Dog", Animal) {
    c.New<>();
    // Both functions are called Bark, so the bare address would be ambiguous; Pick chooses one by
    // its parameters.
    c.Static<Pick<int>(&Dog::Bark)>("Bark");
    c.Static<Pick<const std::string&>(&Dog::Bark)>("Bark");
    c.Field<&Dog::onCall>("onCall");
    c.Field<&Dog::s_Trace>("trace");
    // Calls a copy, because the callback may set onCall to nil while it runs and would otherwise
    // destroy the function being executed.
    c.Method("Call", [](Dog& self, int value) { return std::function(self.onCall)(value); });
    c.Method("AsAnimal", [](Dog& self) -> Animal& { return self; });
    c.Static("Kind", [](int) { return "int"; });
    c.Static("Kind", [](double) { return "double"; });
    c.Static("Kind", [](std::int64_t) { return "long"; });
    c.Static("Kind", [](ByteView) { return "bytes"; });
    c.Static("Kind", [](std::string_view) { return "text"; });
    c.Static("Wide", [](std::int64_t a, std::uint64_t b) { return std::pair(a, b); });
    c.Static("Copy", [](std::vector<Point> points, std::map<std::string, Vector3> places) {
        return std::tuple(points, places);
    });
    c.Static("Json", [](const Value& value) { return Json::Write(value); });
}

namespace test {

using BindingTest = GameTest;
using HotFixTest = GameTest;

TEST_F(BindingTest, ObjectsShowTheirRunTimeClassAndKeepTheirIdentity) {
    Lua(R"(
        local dog = tests.Dog.New()
        assert(rawequal(dog:AsAnimal(), dog))
        dog.fed = 1
        equal({dog:Feed(2), dog.fed, tostring(dog)}, {21, 21, "tests.Dog"})
        equal({tests.Mood, tests.Mood.IntToEnum(2)}, {{Calm = 1, Wild = 2}, 2})
        dog = nil
        collectgarbage()
    )");
    EXPECT_EQ(Dog::s_Destroyed, 0) << "a destructor must not run inside a collection";
    Step();
    EXPECT_EQ(Dog::s_Destroyed, 1);
}

TEST_F(BindingTest, OverloadsGoByCountThenKind) {
    // 2^40 is a whole number but too large for int, so it goes to the double overload; only a
    // boxed 1LL reaches the 64-bit one. nil counts as text here.
    Lua(R"(
        local Kind = tests.Dog.Kind
        equal({Kind(1), Kind(1.5), Kind(2^40), Kind(1LL), Kind("a"), Kind(ByteArray.New("a")), Kind(nil)},
              {"int", "double", "double", "long", "text", "bytes", "text"})
        fails([[tests.Dog.Kind: no overload takes (boolean, number 1)]], Kind, true, 1)
        -- A text that reads as a number is taken as one, as Lua's own functions take it; among overloads it is a text.
        local dog = tests.Dog.New()
        equal({Kind("1"), #ByteArray.New("12"), dog:Feed(" 0x2 "), tests.Dog.Wide("-3", "1e3")}, {"text", 2, 20, -3, 1000})
        fails("tests.Dog:Feed: argument 2: expected int32, got string", dog.Feed, dog, "two")
    )");
}

TEST_F(BindingTest, ValuesCrossTheBorder) {
    // -9007199254740993 is -(2^53 + 1), which a double can't hold, and the other is the largest
    // uint64, so both must cross without passing through a Lua number. The missing z of home reads
    // as 0, which gives 0 * 2 - 1 = -1.
    Lua(R"(
        local a, b = tests.Dog.Wide(-9007199254740993LL, 18446744073709551615ULL)
        equal({tostring(a), tostring(b)}, {"-9007199254740993LL", "18446744073709551615ULL"})
        fails("argument 2: expected uint64", tests.Dog.Wide, 1, -1)

        local points, places = tests.Dog.Copy({{x = 1, label = "a"}}, {home = {x = 1, y = 2}})
        equal(points, {{x = 1, label = "a"}})
        assert(places.home * 2 - Engine.Vector3.New(1, 1, 1) == Engine.Vector3.New(1, 3, -1))
        fails("tests.Point.x: expected a whole number, got a text", tests.Dog.Copy, {{x = "1"}}, {})

        equal(tests.Dog.Json({b = {1, 2.5, "é"}, a = true, c = tests.Dog.New()}), '{"a":true,"b":[1,2.5,"é"],"c":{"fed":0}}')
        local circle = {}
        circle.self = circle
        fails("holds itself", tests.Dog.Json, circle)

        local bytes = ByteArray.New(3)
        bytes[0], bytes[2] = 65, 255
        equal({#bytes, bytes[2], tostring(bytes)}, {3, 255, "A\0\255"})
        fails("outside an array of 3 bytes", function() return bytes[3] end)
        fails("expected uint8", function() bytes[0] = 256 end)
    )");
}

TEST_F(BindingTest, MistakesNameTheClassAndTheMember) {
    // With dog.Feed the object is passed by hand and counts as argument 1, so the amount is
    // argument 2 in the messages.
    Lua(R"(
        local dog = tests.Dog.New()
        fails("tests.Dog:Feed: argument 1: expected tests.Animal, got ByteArray", dog.Feed, ByteArray.New(1), 1)
        fails("tests.Dog:Feed: expected 2 arguments", dog.Feed, 1)
        fails("argument 2: expected int32, got number NaN", dog.Feed, dog, 0 / 0)
        fails("tests.Dog.tail: there is no such member", function() return dog.tail end)
        fails("tests.Dog.Wag: there is no such member", function() return tests.Dog.Wag end)
        fails("qx.PrefsManager.Nope: there is no such member", function() return ManagerFacade.PrefsManager.Nope end)
        fails("tests.Dog.fed: ", function() dog.fed = "many" end)
        fails("qx.FrameworkFactory.Version: it is read-only", function() qx.FrameworkFactory.Version = "2" end)
    )");
}

TEST_F(BindingTest, AClassTableIsWholeFromTheStartAndKeepsWhatIsSet) {
    // The rawset comes before any other use of the table here, and filling in the remaining
    // members must not overwrite it. The listing holds static functions only; trace is reached by
    // name but is not among the keys. The message is matched against this file's name, so renaming
    // the file breaks the test.
    Lua(R"(
        rawset(tests.Dog, "Json", "mine")
        local names = {}
        for name in pairs(tests.Dog) do names[#names + 1] = name end
        table.sort(names)
        equal(names, {"Bark", "Copy", "Json", "Kind", "New", "Wide"})
        equal({rawget(tests.Dog, "Bark") ~= nil, tests.Dog.Kind(1), tests.Dog.Json}, {true, "int", "mine"})

        equal({tostring(tests.Dog), getmetatable(tests.Animal)}, {"tests.Dog", "tests.Animal"})
        local _, message = pcall(function() return tests.Animal.Nope end)
        assert(message:find("^[^\n]*BindingTest.cpp:%d+: tests.Animal.Nope: there is no such member"), message)
        tests.Dog.trace = "set"
        equal(tests.Dog.trace, "set")
    )");
}

TEST_F(BindingTest, CallbacksMayFailReplaceThemselvesAndRecurse) {
    // The first callback drops the last reference to itself and forces a collection while it is
    // still running, inside a coroutine. The last one calls itself through C++ without end, which
    // must become an error before the stack runs out.
    Lua(R"(
        local dog = tests.Dog.New()
        local function once(n) dog.onCall = nil; collectgarbage(); return n + 1 end
        dog.onCall = once
        equal(dog.onCall, once)
        equal(coroutine.wrap(function() return dog:Call(1) end)(), 2)
        dog.onCall = function() error("bad dog") end
        fails("bad dog\nstack traceback:", dog.Call, dog, 1)
        dog.onCall = function(n) return dog:Call(n) + 1 end
        fails("call each other more than", dog.Call, dog, 1)
    )");
}

TEST_F(HotFixTest, TheFlagSaysWhenTheScriptRuns) {
    // Flag 0 runs the body alone, 1 the script after it, 2 the script before it, and both keep the
    // body's result; 4 runs only the script. With 8 and 16 Animal's Feed replaces Dog's, so fed
    // ends at 1 and not 10. The script sees 1 if it runs after that (8) and 0 if before (16), and
    // its result is returned.
    Lua(R"(
        local Dog = tests.Dog
        for flag, expected in pairs {[0] = {"ww", "body "}, {"ww", "body script "}, {"ww", "script body "}, [4] = {"patched 2", "script "}} do
            Dog.trace = ""
            HotFix.Set("tests.Dog", "Bark", flag, function(times) Dog.trace = Dog.trace .. "script "; return "patched " .. times end)
            equal({Dog.Bark(2), Dog.trace}, expected)
        end
        for flag, seen in pairs {[8] = 1, [16] = 0} do
            local dog = Dog.New()
            HotFix.Set("tests.Dog", "Feed", flag, function(self, amount) return self.fed end)
            equal({dog:Feed(1), dog.fed}, {seen, 1})
        end
        for _, flag in ipairs {-1, 3, 5, 32} do
            fails("HotFix.Set: the flag " .. flag .. " is none of 0", HotFix.Set, "tests.Dog", "Bark", flag, print)
        end
    )");
}

TEST_F(HotFixTest, NativeCallersArePatchedOnTheMainThreadOnlyThreaded) {
    // Overloads are numbered by their parameters, not by the order of their bodies: the text overload comes first.
    Lua(R"(HotFix.Set("tests.Dog", "Bark#1", 4, function(at) return tests.Dog.Bark(at):upper() end))");
    EXPECT_EQ(Dog::Bark("cat"), "WOOF CAT");
    EXPECT_EQ(Dog::Bark(1), "w");
    // Away from the main thread the call must pass the script by, and the plain body answers.
    std::thread([] { EXPECT_EQ(Dog::Bark("cat"), "woof cat"); }).join();
    // Without a number the name covers both overloads: flag 0 also clears the fix set as Bark#1,
    // so Bark("x") is plain again.
    Lua(R"(
        fails("no class 'tests.Cat' with a method 'Bark'", HotFix.Set, "tests.Cat", "Bark", 4, print)
        fails([[it has #1(const std::string& at) #2(int times)]], HotFix.Set, "tests.Dog", "Bark#3", 4, print)
        HotFix.Set("tests.Dog", "Bark", 4, function() return {} end)
        fails("hot fix for tests.Dog.Bark", tests.Dog.Bark, 1)
        HotFix.Set("tests.Dog", "Bark", 0)
        equal(tests.Dog.Bark("x"), "woof x")
    )");
}

TEST_F(HotFixTest, ARoutineHonoursOnlyReplacement) {
    Source("assets/a.txt", "a");
    // With flag 4 the script gets the arguments and nothing is loaded, so the callback `error` is
    // not called. With flag 2 the script is `error` itself; that the asset still arrives shows
    // that it was not run.
    Lua(R"(
        local res = ManagerFacade.ResManager
        HotFix.Set("qx.ResLoader", "DoLoadMainAssetAsync", 4, function(_, path, _, callback) replaced = path end)
        res:LoadAssetAsync("a.txt", error)
        equal(replaced, "content/a.txt")
        HotFix.Set("qx.ResLoader", "DoLoadMainAssetAsync", 2, error)
        res:LoadAssetAsync("a.txt", function(asset) loaded = asset end)
    )");
    StepUntil("loaded");
}

} // namespace test
} // namespace qx
