/*
 * Gives each native object a Lua userdata box and lets go of it once Lua collects the box. Push
 * looks the address up in a weak table and reuses a live box, or else builds and records one.
 * Finalize moves a box's shared pointer to a list that ReleaseCollected empties. Open must run
 * before the first Push.
 */
#include "engine/script/LuaObjects.h"

#include "engine/script/ByteArray.h"
#include "engine/script/ClassTables.h"

#include <utility>

namespace qx {
namespace {

int s_BoxesRef = LUA_NOREF; ///< A weak table from an object's address to its box.
Immortal<std::vector<std::shared_ptr<Object>>> s_Collected;

} // namespace

void LuaObjects::Open(lua_State* L) {
    lua_newtable(L);
    lua_newtable(L);
    // Weak values, so that this table does not itself keep the boxes alive.
    lua_pushliteral(L, "v");
    RawSetField(L, -2, "__mode");
    lua_setmetatable(L, -2);
    s_BoxesRef = luaL_ref(L, LUA_REGISTRYINDEX);
}

void LuaObjects::Push(lua_State* L, const Object* constObject) {
    auto* object = const_cast<Object*>(constObject);
    if (!object)
        return lua_pushnil(L);

    lua_rawgeti(L, LUA_REGISTRYINDEX, s_BoxesRef);
    lua_pushlightuserdata(L, object);
    lua_rawget(L, -2);
    // A new object can get the address of a destroyed one; the old box then no longer yields this
    // object and is replaced below.
    if (const auto* box = static_cast<LuaBox*>(lua_touserdata(L, -1)); box && box->Get() == object)
        return lua_remove(L, -2);
    lua_pop(L, 2);

    LuaBox box{.type = &object->GetType(), .owned = object->weak_from_this().lock()};
    if (!box.owned) {
        const auto* engineObject = dynamic_cast<EngineObject*>(object);
        if (!engineObject)
            return lua_pushlightuserdata(L, object);
        if (!engineObject->IsAlive())
            return lua_pushnil(L);
        box.id = engineObject->GetId();
    }

    const Type& type = *box.type;
    // The box is constructed before it gets its metatable, so __gc cannot meet raw memory.
    new (lua_newuserdata(L, sizeof(LuaBox))) LuaBox(std::move(box));
    ClassTables::PushMetatable(L, type);
    lua_setmetatable(L, -2);
    lua_rawgeti(L, LUA_REGISTRYINDEX, s_BoxesRef);
    lua_pushlightuserdata(L, object);
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 1);

    // The collector sees only the box; tell it what the box holds, or large arrays would pile up.
    if (&type == TYPE_SLOT<ByteArray>)
        if (const auto kilobytes = static_cast<int>(static_cast<ByteArray*>(object)->data.size() / 1024))
            lua_gc(L, LUA_GCSTEP, kilobytes);
}

int LuaObjects::Finalize(lua_State* L) {
    if (LuaBox* box = LuaBox::At(L, 1); box && box->owned) {
        if (box->type == TYPE_SLOT<ByteArray>) // Harmless to free at once, and it may be large.
            box->owned.reset();
        else
            s_Collected->push_back(std::move(box->owned));
    }
    return 0;
}

void LuaObjects::ReleaseCollected() {
    // The list is swapped out first: a destructor may set off a collection, and Finalize then
    // appends to the fresh list, not to the one being cleared.
    std::exchange(*s_Collected, {}).clear();
}

} // namespace qx
