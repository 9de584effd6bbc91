/*
 * Builds the Lua tables through which scripts reach a registered type, and caches two per type in
 * the Lua registry: a class table for static members and a metatable for instances. Functions are
 * stored as closures, properties as light userdata pointing into the type. An access that plain
 * table lookup cannot settle lands in GetMember or SetMember, which consult the member table in
 * their upvalues, then the type's indexer. The stored pointers own nothing, so a type must outlive
 * the Lua state at a fixed address.
 */
#include "engine/script/ClassTables.h"

#include "engine/script/Binding.h"

#include <fmt/format.h>

namespace qx {
namespace {

// The upvalues of the accessors below, after the class's name.
constexpr int MEMBERS = lua_upvalueindex(2); ///< From name to function, or to Property as a light userdata.
// The Type whose indexer takes keys that name no member, or null where such keys are an error.
constexpr int OWNER = lua_upvalueindex(3);

constexpr const char* CLASS_TABLES = "qx.classes"; ///< From type to class table and back.
constexpr const char* METATABLES = "qx.metatables";

// Gives null for whatever is not userdata, which is how the accessors tell a Property from a
// function or nil. T itself is not checked.
template <class T>
const T* PointerAt(lua_State* L, int index) {
    return static_cast<const T*>(lua_touserdata(L, index));
}

void PushPointer(lua_State* L, const void* pointer) {
    lua_pushlightuserdata(L, const_cast<void*>(pointer));
}

void PushRegistryTable(lua_State* L, const char* name) {
    luaL_findtable(L, LUA_REGISTRYINDEX, name, 0);
}

// A score of 0 means no fit, and only a higher score replaces the best: with scores 0, 2, 2 the
// second overload runs, so the earlier one wins a tie.
int CallOverloaded(lua_State* L) {
    const Type::Overload* best = nullptr;
    int bestScore = 0;
    for (const Type::Overload& overload : PointerAt<Type::Function>(L, lua_upvalueindex(2))->overloads)
        if (const int score = overload.fit(L); score > bestScore) {
            best = &overload;
            bestScore = score;
        }
    if (best)
        return best->thunk(L);

    std::vector<std::string> kinds;
    for (int i = 1; i <= lua_gettop(L); ++i)
        kinds.push_back(DescribeLuaValue(L, i));
    std::vector<std::string> overloads;
    for (const Type::Overload& overload : PointerAt<Type::Function>(L, lua_upvalueindex(2))->overloads)
        overloads.push_back(overload.parameters());
    throw ArgumentError("no overload takes {}; they take {}", ParameterList(kinds),
                        fmt::to_string(fmt::join(overloads, " or ")));
}

int CallIndexer(lua_State* L, Type::Thunk Type::*indexer) {
    const Type* type = PointerAt<Type>(L, OWNER);
    // A string key is refused even if it reads as a number, so a misspelt member name is reported
    // and never reaches the indexer.
    if (!type || !(type->*indexer) || lua_type(L, 2) == LUA_TSTRING)
        throw Error("there is no such member");
    return (type->*indexer)(L);
}

int GetIndexed(lua_State* L) {
    return CallIndexer(L, &Type::getIndexed);
}

/// (self, key). A property read, the most frequent of all, ends in a jump to the getter, which guards itself.
int GetMember(lua_State* L) {
    lua_pushvalue(L, 2);
    lua_rawget(L, MEMBERS);
    if (const auto* property = PointerAt<Type::Property>(L, -1))
        return property->get(L);
    return lua_isnil(L, -1) ? GuardedMember<GetIndexed>(L) : 1;
}

/// (self, key, value)
int SetMember(lua_State* L) {
    lua_settop(L, 3);
    lua_pushvalue(L, 2); // Stays at index 4, for the error message.
    try {
        lua_pushvalue(L, 2);
        lua_rawget(L, MEMBERS);
        if (lua_isnil(L, -1))
            return CallIndexer(L, &Type::setIndexed);
        // A function gives null here, so assigning over a method fails just as for a property
        // without a setter.
        const auto* property = PointerAt<Type::Property>(L, -1);
        if (!property || !property->set)
            throw Error("it is read-only");
        // Moves the value to where the setter reads it: (object, key, 5) becomes (object, 5, 5),
        // and for a static property (table, key, 5) becomes (5, key, 5).
        lua_pushvalue(L, 3);
        lua_replace(L, property->isStatic ? 1 : 2);
        return property->set(L);
    } catch (const std::exception& error) {
        PushCallError(L, error, lua_tostring(L, 4));
    }
    // Raised outside the catch block because lua_error does not return and may jump past C++
    // destructors; by now the exception is released.
    return lua_error(L);
}

int ToString(lua_State* L) {
    const LuaBox* box = LuaBox::At(L, 1);
    return PushResults(L, box && box->Get() ? LuaCodec<Value>::Get(L, 1).ToText() : "null");
}

int IntToEnum(lua_State* L) {
    return PushResults(L, LuaCodec<int>::Get(L, 1));
}

/// Sets __index or __newindex of the metatable.
void SetAccessor(lua_State* L, int metatable, const char* event, lua_CFunction accessor, int members, const Type& type,
                 const Type* indexed) {
    lua_pushvalue(L, members);
    PushPointer(L, indexed);
    PushNamedFunction(L, type.Name(), accessor, 2);
    RawSetField(L, metatable, event);
}

/// Pushes a metatable whose accessors serve the members; it hides itself from scripts.
int PushAccessors(lua_State* L, int members, const Type& type, const Type* indexed) {
    lua_newtable(L);
    const int metatable = lua_gettop(L);
    SetAccessor(L, metatable, "__index", GetMember, members, type, indexed);
    SetAccessor(L, metatable, "__newindex", SetMember, members, type, indexed);
    PushResults(L, type.Name());
    RawSetField(L, metatable, "__metatable");
    return metatable;
}

/// Says whether there were any.
bool AddProperties(lua_State* L, int members, const Type& type, bool isStatic) {
    bool any = false;
    // A later entry replaces an earlier one of the same name, so the order of Lineage decides
    // which property wins.
    for (const Type* owner : type.Lineage())
        for (const Type::Property& property : owner->properties)
            if (property.isStatic == isStatic) {
                PushPointer(L, &property);
                RawSetField(L, members, property.name);
                any = true;
            }
    return any;
}

/// Whole from the start, so that pairs, next and rawget see every member, and what a script sets stays.
void BuildClassTable(lua_State* L, const Type& type) {
    std::vector<const Type::Function*> functions;
    // Inherited static functions are copied in, except New, which would construct the base under
    // the derived class's name.
    for (const Type* owner : type.Lineage())
        for (const Type::Function& function : owner->functions)
            if (function.isStatic && (owner == &type || function.name != "New"))
                functions.push_back(&function);
    lua_createtable(L, 0, static_cast<int>(functions.size() + type.enumerators.size()));
    const int table = lua_gettop(L);
    for (const Type::Function* function : functions) {
        ClassTables::PushFunction(L, type, *function);
        RawSetField(L, table, function->name);
    }
    for (const Type::Enumerator& enumerator : type.enumerators) {
        lua_pushnumber(L, static_cast<double>(enumerator.value));
        RawSetField(L, table, enumerator.name);
    }

    lua_newtable(L);
    const int members = lua_gettop(L);
    AddProperties(L, members, type, true);
    // IntToEnum goes among the accessor's members, not into the table, so pairs over an
    // enumeration does not meet it.
    if (type.isEnum) {
        PushNamedFunction(L, type.Name() + ".IntToEnum", Guarded<IntToEnum>);
        RawSetField(L, members, "IntToEnum");
    }
    // Without an owner, a name that is no static property throws. Lua consults __newindex only for
    // absent keys, so scripts can replace an existing function but not add one.
    const int metatable = PushAccessors(L, members, type, nullptr);
    PushResults(L, type.Name());
    lua_pushcclosure(
        L, [](lua_State* caller) { return lua_pushvalue(caller, lua_upvalueindex(1)), 1; }, 1);
    RawSetField(L, metatable, "__tostring");
    lua_setmetatable(L, table);

    // The way back from table to type, which TypeAt reads; PushCached stores the other direction.
    PushRegistryTable(L, CLASS_TABLES);
    lua_pushvalue(L, table);
    PushPointer(L, &type);
    lua_rawset(L, -3);
    lua_settop(L, table);
}

void BuildMetatable(lua_State* L, const Type& type) {
    lua_newtable(L);
    const int members = lua_gettop(L);
    const int metatable = PushAccessors(L, members, type, &type);
    PushNamedFunction(L, type.Name(), Guarded<ToString>);
    RawSetField(L, metatable, "__tostring");
    if (!type.IsA(TypeOf<EngineObject>())) {
        lua_pushcfunction(L, LuaObjects::Finalize);
        RawSetField(L, metatable, "__gc");
    }

    for (const Type* owner : type.Lineage())
        for (const Type::Function& function : owner->functions)
            if (!function.isStatic) {
                ClassTables::PushFunction(L, type, function);
                // Lua looks for metamethods in the metatable itself. Coming after the defaults, a
                // class's own __tostring, such as ByteArray's, replaces the one set above.
                RawSetField(L, function.name.starts_with("__") ? metatable : members, function.name);
            }

    // With nothing but methods, Lua can find them without a native call; only a miss reaches the accessor.
    if (!AddProperties(L, members, type, false) && !type.getIndexed) {
        // The member table gets accessors of its own, without an owner, so that a name it lacks
        // raises an error instead of reading as nil.
        PushAccessors(L, members, type, nullptr);
        lua_setmetatable(L, members);
        lua_pushvalue(L, members);
        RawSetField(L, metatable, "__index");
    }
    lua_remove(L, members);
}

// On a miss, build must leave exactly one new value on the stack, because the cache table is then
// addressed by its distance from the top.
void PushCached(lua_State* L, const char* cache, const Type& type, void (*build)(lua_State*, const Type&)) {
    PushRegistryTable(L, cache);
    PushPointer(L, &type);
    lua_rawget(L, -2);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        build(L, type);
        PushPointer(L, &type);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

} // namespace

void ClassTables::Publish(lua_State* L, const Type& type) {
    const LuaStackGuard guard(L);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    // Types come sorted by name, so a class is in place before those nested in it.
    if (!type.Namespace().empty())
        luaL_findtable(L, -1, std::string(type.Namespace()).c_str(), 0);
    PushClassTable(L, type);
    // Set raw, since the enclosing table may itself be a class table: Color32 goes into that of
    // Engine, whose __newindex would reject a new name.
    RawSetField(L, -2, type.ShortName());
}

void ClassTables::PushClassTable(lua_State* L, const Type& type) {
    PushCached(L, CLASS_TABLES, type, BuildClassTable);
}

void ClassTables::PushMetatable(lua_State* L, const Type& type) {
    PushCached(L, METATABLES, type, BuildMetatable);
}

void ClassTables::PushFunction(lua_State* L, const Type& type, const Type::Function& function) {
    const std::string name = type.Name() + (function.isStatic ? "." : ":") + function.name;
    if (function.overloads.size() == 1)
        return PushNamedFunction(L, name, function.overloads[0].guarded);
    PushPointer(L, &function);
    PushNamedFunction(L, name, Guarded<CallOverloaded>, 1);
}

const Type* ClassTables::TypeAt(lua_State* L, int index) {
    if (!lua_istable(L, index))
        return nullptr;
    // Made absolute before anything is pushed, or -1 would come to mean the cache table.
    index = AbsoluteIndex(L, index);
    const LuaStackGuard guard(L);
    PushRegistryTable(L, CLASS_TABLES);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    return PointerAt<Type>(L, -1);
}

std::string ParameterList(const std::vector<std::string>& kinds) {
    return fmt::format("({})", fmt::join(kinds, ", "));
}

// The plural follows the upper bound: 1 and 1 give "1 argument", 2 and 3 give "2 to 3 arguments".
void ThrowArgumentCount(int given, int least, int most, const std::string& parameters) {
    throw ArgumentError("expected {} argument{} {} (a method counts its object), got {}",
                        least == most ? std::to_string(most) : fmt::format("{} to {}", least, most),
                        most == 1 ? "" : "s", parameters, given);
}

} // namespace qx
