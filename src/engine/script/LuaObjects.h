#pragma once

#include "engine/core/Type.h"
#include "engine/script/LuaState.h"

namespace qx {

/// The userdata that stands for a native object. An object has one at a time, so == and table keys work.
struct LuaBox {
    /// Tells our boxes from other userdata of the same size. Written most significant byte first, it spells "qx_objec".
    static constexpr std::uint64_t TAG = 0x71785F6F626A6563;

    std::uint64_t tag = TAG;
    const Type* type;
    std::shared_ptr<Object> owned; ///< A plain object.
    EngineObject::Id id;           ///< An engine object.

    /// Null when the value at that index is anything else.
    static LuaBox* At(lua_State* L, int index) {
        auto* box = static_cast<LuaBox*>(lua_touserdata(L, index));
        return box && lua_objlen(L, index) == sizeof(LuaBox) && box->tag == TAG ? box : nullptr;
    }

    /// Null once the object is destroyed.
    Object* Get() const { return owned ? owned.get() : EngineObject::FromId(id); }
};

class LuaObjects {
public:
    static void Open(lua_State* L);

    /// Nil for null or a destroyed object. A plain object that no shared_ptr owns cannot be kept alive: scripts get
    /// only its address.
    static void Push(lua_State* L, const Object* object);

    /// The __gc of every box. It only sets the object aside, since a collection can begin at any allocation, where
    /// running a game object's destructor would not be safe.
    static int Finalize(lua_State* L);

    /// Lets go of the objects set aside.
    static void ReleaseCollected();
};

} // namespace qx
