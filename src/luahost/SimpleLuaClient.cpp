/*
 * Brings up scripting in a fixed order: file loader, Lua state, libraries, classes, runtime
 * scripts, then the main script. The steps before the main script run inside
 * Application::Essential, while an error raised by the running main script is caught and reported.
 * HasStarted tells the two outcomes apart.
 */
#include "luahost/SimpleLuaClient.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/scene/BeatDriver.h"
#include "engine/script/HotFix.h"
#include "engine/script/Modules.h"
#include "engine/script/Registry.h"
#include "luahost/SimpleLuaFileUtils.h"

namespace qx {
namespace {

std::string PrintedText(lua_State* L, int index) {
    // Lua counts numbers as strings here, so they are printed as text too.
    if (lua_isstring(L, index))
        return LuaCodec<std::string>::Get(L, index);
    if (lua_isboolean(L, index))
        return lua_toboolean(L, index) ? "true" : "false";
    // Nil has no address and so prints as "nil"; a table prints as "table:0x" and its address in
    // hex.
    const auto address = reinterpret_cast<std::uintptr_t>(lua_topointer(L, index));
    return address == 0 ? "nil" : fmt::format("{}:0x{:X}", luaL_typename(L, index), address);
}

int Print(lua_State* L) {
    std::string line;
    for (int i = 1; i <= lua_gettop(L); ++i)
        line.append(i > 1 ? "    " : "").append(PrintedText(L, i));
    LuaState::DebugLog(line);
    return 0;
}

} // namespace

void SimpleLuaClient::OnCreate() {
    // The order matters: the loader is in place before anything asks for a script, and the
    // libraries and classes are bound before the runtime scripts that may use them.
    Application::Essential([&] {
        InitLoader();
        LuaState::Create();
        // The libraries, the class tables and the runtime scripts are all kept.
        const LuaCollectorPause pause(LuaState::Main());
        OpenLibs();
        LuaState::BindClasses();
        BeatDriver::StartScripts(GetSceneObject());
    });
    try {
        StartMain();
        // Reached only when the main script returned without an error.
        m_HasStarted = true;
    } catch (const std::exception& error) {
        Console::Escaped(error.what());
        // What it set up before the error goes on, and so does the game: say so, or a headless run looks hung.
        if (!Application::IsQuitting())
            Console::Warning("Main.lua stopped at that error. The game runs on without the rest of it, until "
                             "Engine.Quit, --frames, a signal or the window's closing.");
    }
}

void SimpleLuaClient::InitLoader() {
    QX_HOOK(SimpleLuaClient, InitLoader);
    LuaFileLoader::Install(std::make_unique<SimpleLuaFileUtils>());
}

void SimpleLuaClient::OpenLibs() {
    QX_HOOK(SimpleLuaClient, OpenLibs);
    // The first argument is the name the module is opened under. Of the two JSON modules, the safe
    // one returns nil and a message where the other raises an error.
    LuaState::OpenModule("pb", OpenPbModule);
    LuaState::OpenModule("struct", OpenStructModule);
    LuaState::OpenModule("lpeg", luaopen_lpeg);
    LuaState::OpenModule("cjson", luaopen_cjson);
    LuaState::OpenModule("cjson.safe", luaopen_cjson_safe);

    lua_State* L = LuaState::Main();
    // Takes the place of the global print, so that its output goes to LuaState::DebugLog as one
    // line.
    PushNamedFunction(L, "print", Guarded<Print>);
    RawSetField(L, LUA_GLOBALSINDEX, "print");
}

void SimpleLuaClient::StartMain() {
    QX_HOOK(SimpleLuaClient, StartMain);
    // Only the loading is inside Essential. The call comes after it, so an error while running
    // reaches the catch in OnCreate.
    Application::Essential([] { return LuaState::LoadFile("Main.lua"); }).Call(); // It may fail once it runs.
}

QX_CLASS(SimpleLuaClient, "SimpleLuaClient", Component) {}

} // namespace qx
