/*
 * Keeps each pb state as a Lua userdata that holds a StateBox, with the tables for hooks and
 * defaults as the userdata's environment. Open has to come first: it makes the metatable, the
 * registry slot and the first current state, which the other functions use without a check.
 * s_Current and the value in slot s_CurrentRef stand for the same object, and Install changes
 * both. Schemas are shared with whoever walks them, so SchemaToChange copies one that has another
 * holder.
 */
#include "engine/script/modules/PbState.h"

#include "engine/core/Error.h"
#include "engine/script/LuaCodec.h"
#include "engine/script/LuaState.h"
#include "engine/script/modules/PbError.h"
#include "engine/script/modules/PbIntegers.h"

#include <functional>
#include <new>

namespace qx {
namespace {

// Built by placement new in memory that Lua owns, so its destructor is called by hand. A null
// schema marks a box that was emptied.
struct StateBox {
    std::shared_ptr<PbSchema> schema;
    PbOptions options;
};

/// A state's names live in a table of the registry, as long as a schema of the state does.
struct LuaNames final : PbNames {
    explicit LuaNames(lua_State* L) : L(L) {
        lua_newtable(L);
        tableRef = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    // A copy would release the same registry reference a second time.
    LuaNames(const LuaNames&) = delete;
    ~LuaNames() override { luaL_unref(L, LUA_REGISTRYINDEX, tableRef); }

    // Numbers names from 1 in the order they first come: "id", "name", "id" gives 1, 2, 1. The
    // size is read before the insertion, so the first name gets 0 + 1. The Lua table holds each
    // name at its number.
    int Intern(std::string_view name) override {
        const auto [entry, isNew] = indices.try_emplace(std::string(name), static_cast<int>(indices.size()) + 1);
        if (isNew) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, tableRef);
            lua_pushlstring(L, name.data(), name.size());
            lua_rawseti(L, -2, entry->second);
            lua_pop(L, 1);
        }
        return entry->second;
    }

    // The caller may be another coroutine than L, since all coroutines of a Lua state share one
    // registry.
    void Push(lua_State* caller) const override { lua_rawgeti(caller, LUA_REGISTRYINDEX, tableRef); }

    lua_State* L;
    int tableRef;
    std::unordered_map<std::string, int> indices;
};

// Does not own the box: the userdata in registry slot s_CurrentRef does, and that slot keeps it
// from being collected.
StateBox* s_Current = nullptr;
int s_CurrentRef = LUA_NOREF;
int s_MetatableRef = LUA_NOREF;

StateBox* ToState(lua_State* L, int index);

/// A script may call __gc itself: the current state stays as it is, and another one is emptied only once.
int CollectState(lua_State* L) {
    StateBox* box = ToState(L, 1);
    if (box && box != s_Current && box->schema) {
        box->schema.reset();
        box->~StateBox();
    }
    return 0;
}

/// (state) -> the state that was current: makes it the current one.
int SetDefault(lua_State* L) {
    if (!ToState(L, 1))
        ThrowPbMismatch(L, 1, "pb.State");
    // Pushed before Install overwrites the slot, or the result would be the new state.
    PbState::PushCurrent(L);
    PbState::Install(L, 1);
    return 1;
}

StateBox* PushNewState(lua_State* L) {
    auto* box =
        new (lua_newuserdata(L, sizeof(StateBox))) StateBox{std::make_shared<PbSchema>(std::make_shared<LuaNames>(L))};
    // The metatable goes on only once the box is built, so that __gc never meets raw memory.
    lua_rawgeti(L, LUA_REGISTRYINDEX, s_MetatableRef);
    lua_setmetatable(L, -2);
    lua_createtable(L, DEFAULTS, 0);
    for (int table = DECODE_HOOKS; table <= DEFAULTS; ++table) {
        lua_newtable(L);
        lua_rawseti(L, -2, table);
    }
    lua_setfenv(L, -2);
    return box;
}

// Knows a state by the identity of its metatable, and gives null for a value with another one or
// none.
StateBox* ToState(lua_State* L, int index) {
    if (!lua_getmetatable(L, index))
        return nullptr;
    lua_rawgeti(L, LUA_REGISTRYINDEX, s_MetatableRef);
    const bool isState = lua_rawequal(L, -1, -2);
    // With both metatables popped, a negative index means the same value as on entry.
    lua_pop(L, 2);
    return isState ? static_cast<StateBox*>(lua_touserdata(L, index)) : nullptr;
}

} // namespace

bool PbOptions::Set(std::string_view name) {
    using Setter = std::function<void(PbOptions&)>;
    // Names of one group write the same member, so the last one set wins: int64_as_string after
    // int64_as_hexstring leaves Text.
    static const std::pair<std::string_view, Setter> SETTERS[] = {
        {"enum_as_name", [](PbOptions& o) { o.enumAsValue = false; }},
        {"enum_as_value", [](PbOptions& o) { o.enumAsValue = true; }},
        {"int64_as_number", [](PbOptions& o) { o.integers = PbIntegers::Form::Number; }},
        {"int64_as_string", [](PbOptions& o) { o.integers = PbIntegers::Form::Text; }},
        {"int64_as_hexstring", [](PbOptions& o) { o.integers = PbIntegers::Form::HexText; }},
        {"auto_default_values", [](PbOptions& o) { o.defaults = Defaults::Auto; }},
        {"no_default_values", [](PbOptions& o) { o.defaults = Defaults::None; }},
        {"use_default_values", [](PbOptions& o) { o.defaults = Defaults::Copy; }},
        {"use_default_metatable", [](PbOptions& o) { o.defaults = Defaults::Metatable; }},
        {"enable_hooks", [](PbOptions& o) { o.decodeHooks = true; }},
        {"disable_hooks", [](PbOptions& o) { o.decodeHooks = false; }},
        {"enable_enchooks", [](PbOptions& o) { o.encodeHooks = true; }},
        {"disable_enchooks", [](PbOptions& o) { o.encodeHooks = false; }},
        {"encode_default_values", [](PbOptions& o) { o.encodeDefaults = true; }},
        {"no_encode_default_values", [](PbOptions& o) { o.encodeDefaults = false; }},
        {"decode_default_array", [](PbOptions& o) { o.defaultArrays = true; }},
        {"no_decode_default_array", [](PbOptions& o) { o.defaultArrays = false; }},
        {"decode_default_message", [](PbOptions& o) { o.defaultMessages = true; }},
        {"no_decode_default_message", [](PbOptions& o) { o.defaultMessages = false; }},
        {"encode_order", [](PbOptions& o) { o.encodeOrder = true; }},
        {"no_encode_order", [](PbOptions& o) { o.encodeOrder = false; }},
    };
    for (const auto& [known, set] : SETTERS)
        if (known == name)
            return set(*this), true;
    return false;
}

void PbState::Open(lua_State* L) {
    PbIntegers::form = PbIntegers::Form::Number;

    lua_createtable(L, 0, 3);
    lua_pushcfunction(L, CollectState);
    lua_setfield(L, -2, "__gc");
    lua_pushcfunction(L, PbGuarded<SetDefault>);
    lua_setfield(L, -2, "setdefault");
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    // Has to precede PushNewState, which fetches the metatable by this reference.
    s_MetatableRef = luaL_ref(L, LUA_REGISTRYINDEX);

    s_Current = PushNewState(L);
    s_CurrentRef = luaL_ref(L, LUA_REGISTRYINDEX);
}

// The reference is into the current box, so after an Install it still shows the options of the
// state before.
const PbOptions& PbState::Options() {
    return s_Current->options;
}

bool PbState::SetOption(std::string_view name) {
    if (!s_Current->options.Set(name))
        return false;
    PbIntegers::form = s_Current->options.integers;
    return true;
}

std::shared_ptr<const PbSchema> PbState::Schema() {
    return s_Current->schema;
}

// A count of 1 means that the box alone holds the schema, which is then changed in place. While a
// decoder holds it too, the count is 2: the box gets a copy to change, and the decoder goes on
// with the old one.
PbSchema& PbState::SchemaToChange() {
    if (s_Current->schema.use_count() > 1)
        s_Current->schema = std::make_shared<PbSchema>(*s_Current->schema);
    return *s_Current->schema;
}

void PbState::PushTables(lua_State* L) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, s_CurrentRef);
    lua_getfenv(L, -1);
    lua_remove(L, -2);
}

void PbState::PushCurrent(lua_State* L) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, s_CurrentRef);
}

void PbState::Install(lua_State* L, int index) {
    // Either way one value is pushed, which the lua_rawseti at the end takes off again.
    StateBox* box = lua_isnil(L, index) ? PushNewState(L) : (lua_pushvalue(L, index), ToState(L, -1));
    if (!box)
        ThrowPbMismatch(L, index, "pb.State");
    // This brings the options back to their defaults too, while the hook tables stay, as they
    // belong to the userdata.
    if (!box->schema) // One whose __gc a script called.
        new (box) StateBox{std::make_shared<PbSchema>(std::make_shared<LuaNames>(L))};
    // Set before the slot lets go of the old state, whose __gc then finds that it is no longer
    // current and empties it.
    s_Current = box;
    PbIntegers::form = box->options.integers;
    lua_rawseti(L, LUA_REGISTRYINDEX, s_CurrentRef);
}

} // namespace qx
