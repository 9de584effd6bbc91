/*
 * Holds the script bindings of the registered types to three rules: calls with junk arguments may
 * raise but must not crash, scripted methods of the game carry a hook unless listed, and classes
 * without a namespace are Lua globals. For the junk walk, `InstanceOf` makes the objects and
 * `MembersOf` turns the members picked by `OwnMembers` into Lua functions. The hook test first
 * gathers names from the hook sites and then looks the bound members up among them. `WITHOUT_HOOK`
 * is checked in both directions, so it has to change together with the bindings.
 */
#include "engine/core/Console.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/ClassTables.h"
#include "engine/script/HotFix.h"
#include "engine/script/LuaRef.h"
#include "support/GameTest.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <set>

namespace qx::test {
namespace {

/// A living instance, where one can be made without arguments.
LuaRef InstanceOf(const Type& type) {
    try {
        // A component lives on a scene object, so this case gets a fresh one to attach to. It must
        // come before the general engine object case, which a component would match as well.
        if (type.IsA(TypeOf<Component>()) && type.makeEngineObject)
            return LuaRef::From(&Make<SceneObject>().Attach(type));
        if (type.makeEngineObject)
            return LuaRef::From(&type.makeEngineObject());
        return type.makeShared ? LuaRef::From(type.makeShared()) : LuaRef();
    } catch (const Error&) {
        // A maker that raises is treated like a type that has none. The members are still walked
        // then, only without a living `self`.
        return {};
    }
}

/// The members in `list` of the type and of the interfaces it implements, which its bases do not show already.
template <class Member>
std::vector<const Member*> OwnMembers(const Type& type, std::vector<Member> Type::*list) {
    std::vector<const Member*> members;
    for (const Type* owner : type.Lineage())
        if (owner == &type || (owner->isInterface && !(type.Base() && type.Base()->Implements(*owner))))
            for (const Member& member : owner->*list)
                members.push_back(&member);
    return members;
}

/// The type's functions and accessors, each as a Lua function that takes `self` first unless it is static.
std::vector<std::pair<LuaRef, bool>> MembersOf(const Type& type) {
    // Makes one function per property that reads it and then writes it. The read runs under its
    // own pcall, so a getter that raises does not keep the setter from being tried; an error of
    // the setter goes to the caller. An instance property goes through the metatable's `__index`
    // and `__newindex` handlers, a static one through the class, where the first argument is
    // already the value because there is no `self`.
    static const LuaFunction accessors = LuaState::LoadText(R"(
        local metatable, name, class = ...
        local function call(event, self, ...)
            local handler = metatable[event]
            if class then return event == "__index" and class[name] or (function(value) class[name] = value end)(self) end
            return handler(self, name, ...)
        end
        return function(...) pcall(call, "__index", ...); return call("__newindex", ...) end)",
                                                            "=accessors");

    lua_State* L = LuaState::Main();
    const LuaStackGuard guard(L);
    std::vector<std::pair<LuaRef, bool>> members;
    for (const Type::Function* function : OwnMembers(type, &Type::functions)) {
        ClassTables::PushFunction(L, type, *function);
        members.emplace_back(LuaRef(L, -1), function->isStatic);
    }
    // The metatable has to stay on top of the stack for the whole loop, since each round takes a
    // new reference to index -1.
    ClassTables::PushMetatable(L, type);
    for (const Type::Property* property : OwnMembers(type, &Type::properties))
        members.emplace_back(
            accessors.Call<LuaRef>(LuaRef(L, -1), property->name, property->isStatic ? &type : nullptr),
            property->isStatic);
    return members;
}

/// Classes of the engine, the hot-fix station and the tests, whose members have no hooks.
bool IsEngineOrTest(const std::string& name) {
    // These names must match whole, while the prefixes below include their dot. `HotFix` is exempt
    // by its entry and `tests.Score` by its prefix, but a class named `EngineExtras` would still
    // be checked.
    static const std::set<std::string> ENGINE = {"Engine", "HotFix", "ByteArray", "qx.ChannelError",
                                                 "qx.ChannelResult"};
    return ENGINE.contains(name) || name.starts_with("Engine.") || name.starts_with("tests.");
}

/// The members of the game's classes that scripts reach without a hook.
const std::set<std::string> WITHOUT_HOOK = {
    // Plain accessors.
    "GPUAnimationInstance._assetPath",
    "ManagerFacade.DownloadManager",
    "ManagerFacade.HttpManager",
    "ManagerFacade.NetworkManager",
    "ManagerFacade.PoolManager",
    "ManagerFacade.PrefsManager",
    "ManagerFacade.ResManager",
    "ManagerFacade.SoundManager",
    "qx.CodeModule.FullName",
    "qx.ResLoader.IsLoading",
    "qx.ResLoader.Manifest",
    "qx.ResLoader.ResManager",
    "qx.ResManager.ResLoader",
    "qx.ResManagerEditor.PathCacheds",
    // Fields, which scripts see in another form.
    "qx.COSResyncUtil._doNotDownloadNames",
    "qx.DownloadHandlerFileRange._buffers",
    // The build's settings.
    "qx.COSUtil.Cdn",
    "qx.COSUtil.Host",
    "qx.COSUtil.HostAccelerate",
    // Singletons, which a template makes.
    "AtlasManager.Instance",
    "qx.AIHelpTools.instance",
    "qx.Appsflyer.instance",
    "qx.Bugly.instance",
    "qx.Facebook.instance",
    "qx.Firebase.instance",
    "qx.VEMOBI.instance",
};

} // namespace

using RegistryWalkTest = GameTest;

// Errors are swallowed at the pcall in the script, so what the test really watches is that the
// process gets to the end. Abstractly bound interfaces are skipped here; their members are reached
// through the classes that implement them.
TEST_F(RegistryWalkTest, NoCallOfAnyBoundMemberCrashes) {
    Start();
    // Junk that happens to be a good relative path lands here. None of it is an address.
    std::filesystem::current_path(folder.Path());
    // Each junk value x is paired with its neighbour y and passed 0 to 7 times, once as x alone
    // and once alternating: for x = "" and y = "junk", a count of 3 gives "", "junk", "". That is
    // 14 * 8 * 2 = 224 calls for a static member, and three times as many for others: without
    // `self`, on the destroyed object and on the living one. The explicit `n` and the bounds given
    // to `unpack` are needed because nil is among the values, and `#` cannot be relied on with
    // holes.
    const LuaFunction abuse = LuaState::LoadText(R"(
        local member, is_static, instance, destroyed = ...
        local gone = Engine.SceneObject.New("gone")
        Engine.DestroyNow(gone)
        local junk = {n = 14, nil, true, 0, -1, 2.5, 0 / 0, "", "junk", {}, {{}, 1}, function() end, gone, ByteArray.New(3), io.stdout}

        local function call_with_junk(...)
            for i = 1, junk.n do
                local x, y = junk[i], junk[i % junk.n + 1]
                for count = 0, 7 do
                    local same, mixed = {...}, {...}
                    local first = select("#", ...)
                    for k = 1, count do same[first + k], mixed[first + k] = x, k % 2 == 0 and y or x end
                    pcall(member, unpack(same, 1, first + count))
                    pcall(member, unpack(mixed, 1, first + count))
                end
            end
        end
        call_with_junk()
        if not is_static then
            call_with_junk(destroyed)
            call_with_junk(instance)
        end)",
                                                 "=abuse");

    int walked = 0;
    for (const Type* type : Type::All()) {
        if (!type->isScriptVisible || type->isInterface)
            continue;
        SCOPED_TRACE(type->Name());
        // A crash would take the scoped trace with it, so the name goes to stderr beforehand. The
        // last one printed is then the type at fault.
        std::fprintf(stderr, "walking %s\n", type->Name().c_str());
        const LuaRef instance = InstanceOf(*type);
        // The destroyed object is a second one, so that `instance` stays alive for its own round
        // of calls. The Lua reference outlives the object, which lets the members meet a `self`
        // whose engine object is gone.
        const LuaRef destroyed = type->makeEngineObject ? InstanceOf(*type) : LuaRef();
        if (auto* object = destroyed.As<EngineObject*>())
            object->DestroyNow();
        for (const auto& [member, isStatic] : MembersOf(*type)) {
            abuse.Call(member, isStatic, instance, destroyed);
            ++walked;
        }
        // Running frames after each type lets work that the calls left behind fail while that
        // type's name is still the last one printed.
        Step(2);
        ClearLog();
    }
    // Guards against a walk that passes because it found next to nothing to call.
    EXPECT_GT(walked, 150);
    Quit();
    // The count is taken after `Quit`, so errors raised while quitting are accepted too.
    ExpectEscaped(Console::EscapedCount()); // Errors are fine here: only a crash or a hang fails.
}

// Works in two phases. The first goes over the hook sites, compares what each declares with the
// function it sits in, and fills `hooked`; the second goes over the types and looks their members
// up there, so it depends on the first being complete.
TEST_F(RegistryWalkTest, EveryHookNamesItsMethodAndEveryBoundMethodHasOne) {
    std::set<std::pair<std::string, std::string>> hooked; // Class and method.
    // A patch names an overload by the place of its parameter list among the others, so no two may share one.
    std::map<std::pair<std::string, std::string>, std::set<std::vector<std::string>>> overloads;
    for (const HookSite* site : HookSite::All()) {
        const HookSite::Info& info = site->Describe();
        const std::string where = site->FunctionName() + "(" + site->Parameters() + ")";
        hooked.emplace(FullName(*info.owner), info.method);
        auto& lists = overloads[std::pair(FullName(*info.owner), std::string(info.method))];
        EXPECT_TRUE(lists.insert(site->ParameterTypes()).second)
            << where << " has the parameters of another hook of the same method";
        // Splitting an empty text still gives one piece, which is taken off again: two names give
        // 2, an empty list gives 1 - 1 = 0.
        const std::size_t listed = Split(info.parameters, ',').size() - (*info.parameters ? 0 : 1);
        const std::size_t declared = site->ParameterTypes().size();
        EXPECT_TRUE(site->FunctionName().ends_with(std::string("::") + info.method))
            << where << " hooks " << info.method;
        // The demangler returns a buffer from malloc, so it has to be released with free and not
        // with delete.
        const std::unique_ptr<char, decltype(&std::free)> owner(
            abi::__cxa_demangle(info.owner->name(), nullptr, nullptr, nullptr), std::free);
        // Template arguments are left out of the comparison. For `qx::Pool<int>::Spawn` the
        // enclosing name is `qx::Pool<int>`, of which `qx::Pool` is compared with as many
        // characters of the owner's name. Without a `<`, find gives npos and both names are
        // compared whole.
        const std::string enclosing = site->FunctionName().substr(0, site->FunctionName().rfind("::"));
        EXPECT_EQ(enclosing.substr(0, enclosing.find('<')),
                  std::string_view(owner.get()).substr(0, enclosing.find('<')))
            << where << " hooks a method of " << owner.get();
        // A hook may list one parameter more than the function declares, but not fewer: with two
        // declared, 2 and 3 pass.
        EXPECT_TRUE(listed == declared || listed == declared + 1) << where << " lists " << info.parameters;
    }

    // Constructors and metamethods go without, as do fields; a method that scripts see has a hook unless it is listed.
    std::vector<std::string> missing, listedButHooked;
    // Names that went through `check`. They are needed at the end to find entries of
    // `WITHOUT_HOOK` that match nothing any more.
    std::set<std::string> seen;
    for (const Type* type : Type::All()) {
        if (!type->isScriptVisible || type->isInterface || IsEngineOrTest(type->Name()))
            continue;
        // A hook on a base class counts for the derived type. Interfaces are not searched, so a
        // method bound through one needs its hook on the implementing class or a base of it.
        const auto isHooked = [&](const std::string& member) {
            for (const Type* owner = type; owner; owner = owner->Base())
                if (hooked.contains({owner->Name(), member}))
                    return true;
            return false;
        };
        // A hook on either half of the accessor is enough. For `name`, the methods tried are
        // `name`, `Name`, `GetName` and `SetName`.
        const auto isAccessorHooked = [&](const std::string& property) {
            const std::string upper = std::string(1, static_cast<char>(std::toupper(property[0]))) + property.substr(1);
            return isHooked(property) || isHooked(upper) || isHooked("Get" + upper) || isHooked("Set" + upper);
        };
        const auto check = [&](const std::string& member, bool isHookedNow) {
            const std::string name = type->Name() + "." + member;
            seen.insert(name);
            // Both mismatches are collected rather than reported at once, so a single run names
            // them together: an unlisted member without a hook goes to `missing`, a listed one
            // that has a hook to `listedButHooked`.
            if (WITHOUT_HOOK.contains(name) ? isHookedNow : !isHookedNow)
                (isHookedNow ? listedButHooked : missing).push_back(name);
        };
        for (const Type::Function* function : OwnMembers(*type, &Type::functions))
            if (function->name != "New" && !function->name.starts_with("__"))
                check(function->name, isHooked(function->name));
        for (const Type::Property* property : OwnMembers(*type, &Type::properties))
            if (!property->isField)
                check(property->name, isAccessorHooked(property->name));
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "these have no hook";
    EXPECT_THAT(listedButHooked, testing::IsEmpty()) << "these have a hook, so they go from WITHOUT_HOOK";
    // An entry fails here not only when its member is gone or renamed, but also when it names
    // something the walk skips, such as a field, a constructor or an engine class.
    for (const std::string& name : WITHOUT_HOOK)
        EXPECT_TRUE(seen.contains(name)) << name << " is listed, but scripts see no such member";
}

TEST_F(RegistryWalkTest, ClassesWithoutANamespaceAreGlobals) {
    // The classes that have no namespace are registered under their bare names.
    for (const char* name :
         {"ManagerFacade", "Log", "SimpleLuaFileUtils", "LuaManager", "SimpleLuaClient", "AtlasManager",
          "AnalyzeToLuaData", "AnalyzeToLuaDataDic", "AnalyzeToLuaStack", "AnalyzeToLuaMgr", "GPUAnimationInstance",
          "FormatPVEMapOrder", "Editor_createFloor", "LevelBlocks"})
        EXPECT_NE(Type::Find(name), nullptr) << name << " is not registered under its bare name";
    // And every one that scripts see is a global, with nothing of its name in qx.
    int globals = 0;
    for (const Type* type : Type::All()) {
        if (!type->isScriptVisible || !type->Namespace().empty() || IsEngineOrTest(type->Name()))
            continue;
        // `rawget` bypasses metatables, so a name that is merely looked up elsewhere on demand
        // does not count as a global, nor as an entry of `qx`.
        EXPECT_TRUE(Eval(fmt::format("rawget(_G, '{0}') ~= nil and rawget(qx, '{0}') == nil", type->Name())).AsBool())
            << type->Name();
        ++globals;
    }
    // Keeps the loop from passing without having checked anything much.
    EXPECT_GT(globals, 10);
    EXPECT_EQ(Eval("AtlasManager.Instance.sceneObject.name").AsText(), "AtlasManager");
}

} // namespace qx::test
