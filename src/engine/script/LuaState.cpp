/*
 * Creates the script state and carries calls and errors between C++ and Lua. Create installs the
 * traceback handler and runs a Lua chunk that routes loadfile, dofile and require through
 * LoadChunk. Call and CallPassingErrors share ProtectedCall, which limits nesting; the first
 * throws text with a traceback, the second a RaisedValue that keeps the script's own error value.
 * Create must come first: Main throws without a state, while FindFunction and ScriptPlace return
 * empty results.
 */
#include "engine/script/LuaState.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/core/Time.h"
#include "engine/script/ClassTables.h"
#include "engine/script/LuaFileLoader.h"
#include "engine/script/LuaRef.h"

#include <fmt/chrono.h>

#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace qx {
namespace {

/// LuaJIT does not count native calls, so without this limit a script could overflow the native stack.
constexpr int MAX_CALL_DEPTH = 190;

// Receives LoadChunk and the seed. loadfile turns a failure into nil and a message, while dofile
// lets it rise. The first stock loader stays, so package.preload still works. The module name
// "UI.Login.lua" loses its ending and becomes "UI/Login"; the parentheses around the gsub calls
// drop their second result, the count.
constexpr std::string_view CHUNK_READERS = R"lua(
local load_chunk, seed = ...
function loadfile(name)
    local ok, chunk, missing = pcall(load_chunk, name)
    if ok and chunk then return chunk end
    return nil, ok and missing or chunk
end
function dofile(name) return assert(load_chunk(name))() end
package.loaders = { package.loaders[1], function(module)
    local chunk, missing = load_chunk((module:gsub("%.lua$", ""):gsub("%.", "/")))
    return chunk or "\n\t" .. missing
end }
if seed then math.randomseed(seed) end
)lua";

int s_CallDepth = 0;
int s_TracebackRef = LUA_NOREF;

int AddTraceback(lua_State* L) {
    // Strings and numbers pass as they are; another value is replaced by its __tostring text, if
    // it gives one.
    if (!lua_isstring(L, 1) && !(luaL_callmeta(L, 1, "__tostring") && lua_isstring(L, -1)))
        lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1)); // As the interpreter says.
    const char* message = lua_tostring(L, -1);
    // An error that has crossed a nested Call already carries the inner traceback, which is kept
    // as the only one.
    if (!std::strstr(message, "\nstack traceback:"))
        luaL_traceback(L, L, message, 1);
    return 1;
}

/// Empty when the loader has no such file.
LuaFunction TryLoadFile(const std::string& name) {
    const std::string fileName = name.ends_with(".lua") ? name : name + ".lua";
    std::optional<Bytes> chunk;
    try {
        chunk = LuaFileLoader::Instance().ReadFile(name);
    } catch (const std::exception& error) {
        throw ScriptError("cannot read the chunk '{}': {}", fileName, error.what());
    }
    // The "@" tells Lua that the chunk name is a file name; ScriptPlace strips it again.
    return chunk ? LuaState::LoadText(AsText(*chunk), "@" + fileName) : LuaFunction();
}

int LoadChunk(lua_State* L) {
    const std::string name = LuaCodec<std::string>::Get(L, 1);
    const LuaFunction chunk = TryLoadFile(name);
    // Returns the chunk and nil, or nil and the message. Read and syntax errors are thrown
    // instead.
    return PushResults(L, std::tuple(chunk, chunk ? std::nullopt : std::optional(LuaFileLoader::MissingFile(name))));
}

lua_State* NewState() {
#ifdef __SANITIZE_ADDRESS__
    // The leak checker cannot see the pointers that LuaJIT's own heap holds.
    return lua_newstate(
        [](void*, void* block, std::size_t, std::size_t size) -> void* {
            if (size == 0)
                return std::free(block), nullptr;
            const __lsan::ScopedDisabler neverClosed; // The state's own blocks are no leaks.
            return std::realloc(block, size);
        },
        nullptr);
#else
    return luaL_newstate();
#endif
}

} // namespace

void LuaState::Create() {
    if (s_State)
        throw Error("the script state exists already: a process has only one");
    // Set at once, because LoadText and Call below reach the state through Main.
    lua_State* L = s_State = NewState();
    if (!L)
        throw Error("cannot create the script state: out of memory");
    luaL_openlibs(L);
    lua_pushcfunction(L, AddTraceback);
    s_TracebackRef = luaL_ref(L, LUA_REGISTRYINDEX);
    LuaObjects::Open(L);

    const LuaStackGuard guard(L);
    PushNamedFunction(L, "load", Guarded<LoadChunk>);
    // LoadText restores the stack, so -1 is still the function pushed above.
    LoadText(CHUNK_READERS, "=chunk readers").Call(LuaRef(L, -1), Application::Options().seed);
}

lua_State* LuaState::Main() {
    if (!s_State)
        throw Error("there is no script state yet");
    return s_State;
}

void LuaState::OpenModule(const char* name, lua_CFunction open) {
    lua_State* L = Main();
    const LuaStackGuard guard(L);
    // This registry table is package.loaded, where `require` looks first.
    RawGetField(L, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushcfunction(L, open);
    lua_pushstring(L, name);
    Call(L, 1, 1);
    RawSetField(L, -2, name);
}

void LuaState::BindClasses() {
    for (const Type* type : Type::All())
        if (type->isScriptVisible && !type->isInterface)
            ClassTables::Publish(Main(), *type);
}

LuaFunction LuaState::LoadFile(const std::string& name) {
    if (LuaFunction chunk = TryLoadFile(name))
        return chunk;
    throw ScriptError(LuaFileLoader::MissingFile(name));
}

LuaFunction LuaState::LoadText(std::string_view source, const std::string& chunkName) {
    lua_State* L = Main();
    const LuaStackGuard guard(L);
    if (luaL_loadbuffer(L, source.data(), source.size(), chunkName.c_str()) != 0)
        throw ScriptError(lua_tostring(L, -1));
    return {L, -1};
}

// "UI.Login.Open" reads _G.UI, then Login in that, then Open. The pcall turns an error from an
// __index metamethod into nil. An empty name has no steps and gives _G itself.
LuaRef LuaState::Find(std::string_view dottedName) {
    // In Lua, since the scripts' tables may inherit their members.
    static const LuaFunction walk = LoadText(R"lua(
        local value = _G
        for key in (...):gmatch("[^.]+") do
            if type(value) ~= "table" then return nil end
            local found, member = pcall(function() return value[key] end)
            if not found then return nil end
            value = member
        end
        return value)lua",
                                             "=find");
    return walk.Call<LuaRef>(dottedName);
}

LuaFunction LuaState::FindFunction(std::string_view dottedName, bool logMiss) {
    if (!Exists())
        return {};
    // Only a real function counts; a table with a __call metamethod is a miss.
    if (const LuaRef found = Find(dottedName); found.Kind() == LUA_TFUNCTION)
        return found.As<LuaFunction>();
    if (logMiss)
        DebugLog(fmt::format(FixedText("Lua function {} not exists"), dottedName));
    return {};
}

namespace {

/// Calls with a traceback added to the error, or without a handler; gives the status of lua_pcall.
int ProtectedCall(lua_State* L, int argumentCount, int resultCount, bool addsTraceback) {
    if (s_CallDepth == MAX_CALL_DEPTH)
        throw ScriptError("scripts and native code call each other more than {} deep", MAX_CALL_DEPTH);
    // The handler goes beneath the function. With the function at 5 and two arguments at 6 and 7,
    // the top is 7 and the handler takes 7 - 2 = 5, moving the function to 6. Zero tells lua_pcall
    // to use none.
    const int handler = addsTraceback ? lua_gettop(L) - argumentCount : 0;
    if (addsTraceback) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, s_TracebackRef);
        lua_insert(L, handler);
    }
    ++s_CallDepth;
    const int status = lua_pcall(L, argumentCount, resultCount, handler);
    // A script's error comes back as a status, so the depth is restored on failure too.
    --s_CallDepth;
    if (addsTraceback)
        lua_remove(L, handler);
    return status;
}

/// The text of an error value, leaving a number as it is.
std::string ErrorText(lua_State* L) {
    if (lua_type(L, -1) == LUA_TSTRING)
        return lua_tostring(L, -1);
    // lua_tostring would convert the number on the stack to a string, and RaisedValue is about to
    // keep that very value.
    if (lua_type(L, -1) == LUA_TNUMBER)
        return Value(lua_tonumber(L, -1)).ToText();
    return fmt::format("a script raised a {} as its error", luaL_typename(L, -1));
}

} // namespace

void LuaState::Call(lua_State* L, int argumentCount, int resultCount) {
    if (ProtectedCall(L, argumentCount, resultCount, true) != 0) {
        // Copied before the pop, after which Lua may free the string.
        const std::string message = lua_isstring(L, -1) ? lua_tostring(L, -1) : "a script failed";
        lua_pop(L, 1);
        throw ScriptError(message);
    }
}

void LuaState::CallPassingErrors(lua_State* L, int argumentCount, int resultCount) {
    if (ProtectedCall(L, argumentCount, resultCount, false) != 0)
        throw RaisedValue(L);
}

// The base is initialized first, so ErrorText reads the value before luaL_ref pops it.
RaisedValue::RaisedValue(lua_State* L)
    : ScriptError(ErrorText(L)), m_Ref(new int(luaL_ref(L, LUA_REGISTRYINDEX)), [L](const int* ref) {
          luaL_unref(L, LUA_REGISTRYINDEX, *ref);
          delete ref;
      }) {}

void RaisedValue::Push(lua_State* L) const {
    lua_rawgeti(L, LUA_REGISTRYINDEX, *m_Ref);
}

void LuaState::DebugLog(std::string_view line) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Milliseconds are padded to three digits: 42 ms into a second at frame 318 prints as
    // "09:05:07.042-318: ".
    Console::Info("{:%H:%M:%S}.{:03}-{}: {}", fmt::localtime(system_clock::to_time_t(now)),
                  duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000, Time::FrameCount(), line);
}

std::string LuaState::ScriptPlace() {
    lua_State* L = s_State;
    lua_Debug call{};
    // Walks outwards from the innermost call. Native functions have no current line, so the first
    // script function found gives the place.
    for (int level = 0; L && lua_getstack(L, level, &call) && lua_getinfo(L, "Sln", &call); ++level) {
        if (call.currentline > 0)
            return fmt::format("{}:{}", call.source[0] == '@' ? call.source + 1 : call.short_src, call.currentline);
        // A routine runs on a thread of its own, which coroutine.resume was handed first.
        if (level == 0 && call.name && std::strcmp(call.name, "resume") == 0 && lua_getlocal(L, &call, 1)) {
            lua_State* thread = lua_tothread(L, -1);
            // The pointer stays valid after the pop, since resume's own argument still holds the
            // thread.
            lua_pop(L, 1);
            if (thread && thread != L) {
                L = thread;
                // The loop's increment makes this 0, so the walk starts anew at the routine's
                // innermost call and can follow a nested resume.
                level = -1;
            }
        }
    }
    return {};
}

// Reads upvalue 1 of the running closure, so it works only inside a function pushed by
// PushNamedFunction. For the name "Gate" and the member "width" it gives "UI/Login.lua:12:
// Gate.width: " and the error.
void PushCallError(lua_State* L, const std::exception& error, const char* member) {
    luaL_where(L, 1);
    lua_pushfstring(L, "%s%s%s: %s", lua_tostring(L, lua_upvalueindex(1)), member ? "." : "", member ? member : "",
                    error.what());
    lua_concat(L, 2);
}

void PushNamedFunction(lua_State* L, std::string_view name, lua_CFunction function, int upvalues) {
    lua_pushlstring(L, name.data(), name.size());
    // Moves the name below the given upvalues to make it the first. With one upvalue the index is
    // -2, and with none it is -1, which moves nothing.
    lua_insert(L, -1 - upvalues);
    lua_pushcclosure(L, function, upvalues + 1);
}

} // namespace qx
