/*
 * Keeps Lua values alive for native code through registry slots. An Anchor owns one slot, which
 * copies of a LuaRef share until the last of them goes. As an Anchor is an Object too, a Value can
 * carry it, and HeldBy finds it there again. NativeCallback works the other way round and lets
 * scripts call a std::function.
 */
#include "engine/script/LuaRef.h"

#include "engine/core/MainThread.h"
#include "engine/script/Registry.h"

#include <memory_resource>

namespace qx {

class LuaRef::Anchor final : public Object {
public:
    explicit Anchor(lua_State* L) : kind(lua_type(L, -1)), reference(luaL_ref(L, LUA_REGISTRYINDEX)) {}

    ~Anchor() override {
        // Captures the slot number and not `this`, since a posted release runs after the anchor is
        // gone.
        const auto release = [slot = reference] { luaL_unref(LuaState::Main(), LUA_REGISTRYINDEX, slot); };
        if (MainThread::IsCurrent())
            release();
        else
            MainThread::Post(release);
    }

    // Must stay declared before `reference`: members are initialized in this order, and luaL_ref
    // pops the value that lua_type reads.
    const int kind;
    const int reference;
};

namespace {

/// Anchors come and go with every callback a script hands over, so their blocks are kept for the next ones. The last
/// holder may drop one on any thread. Never destroyed: a reference may outlive the statics.
std::pmr::memory_resource& AnchorBlocks() {
    static auto* const blocks = new std::pmr::synchronized_pool_resource();
    return *blocks;
}

struct NativeCallback final : Object {
    std::function<int(lua_State*)> call;
};

int CallNativeCallback(lua_State* L) {
    // Upvalue 1 is the name that PushNamedFunction adds, so the box comes second.
    return LuaCodec<NativeCallback>::Get(L, lua_upvalueindex(2)).call(L);
}

} // namespace

LuaRef::LuaRef(lua_State* L, int index) {
    // Nil takes no slot; an empty anchor stands for it.
    if (IsNil(L, index))
        return;
    lua_pushvalue(L, index);
    m_Anchor = std::allocate_shared<Anchor>(std::pmr::polymorphic_allocator<Anchor>(&AnchorBlocks()), L);
}

int LuaRef::Kind() const {
    return m_Anchor ? m_Anchor->kind : LUA_TNIL;
}

void LuaRef::Push(lua_State* L) const {
    if (m_Anchor)
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_Anchor->reference);
    else
        lua_pushnil(L);
}

Value LuaRef::ToValue() const {
    return std::shared_ptr<Object>(m_Anchor);
}

LuaRef LuaRef::HeldBy(const Value& value) {
    LuaRef reference;
    if (auto* anchor = dynamic_cast<Anchor*>(value.GetObject()))
        reference.m_Anchor = std::static_pointer_cast<Anchor>(anchor->shared_from_this());
    return reference;
}

LuaTable LuaTable::New() {
    lua_State* L = LuaState::Main();
    const LuaStackGuard guard(L);
    lua_newtable(L);
    return {L, -1};
}

int LuaTable::Length() const {
    lua_State* L = LuaState::Main();
    const LuaStackGuard guard(L);
    PushTable(L);
    return static_cast<int>(lua_objlen(L, -1));
}

void LuaTable::PushTable(lua_State* L) const {
    Push(L);
    TableCodec::Require(L, -1);
}

void PushNativeCallback(lua_State* L, std::function<int(lua_State*)> callback) {
    const auto holder = std::make_shared<NativeCallback>();
    holder->call = std::move(callback);
    // Push finds the shared owner through weak_from_this, so the box keeps the callback alive
    // after `holder` goes, for as long as the closure holds the box.
    LuaObjects::Push(L, holder.get());
    PushNamedFunction(L, "native callback", Guarded<CallNativeCallback>, 1);
}

QX_CLASS(LuaRef::Anchor, "Engine.ScriptValue") {}
QX_CLASS(NativeCallback, "Engine.NativeCallback") {}

} // namespace qx
