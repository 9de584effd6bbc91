/*
 * Implements typed preferences on top of the engine's Preferences store, which holds integers,
 * floats and text. Booleans are stored as integers, objects as JSON text and bytes as plain text.
 * Setters pass their key through Written, which rejects an empty one, while the object and byte
 * getters go through StoredText, which turns an empty key into an empty text. Changes are saved by
 * Save, which Shutdown also calls.
 */
#include "framework/PrefsManager.h"

#include "engine/core/Preferences.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

// The store is not asked for an empty key, so the callers handle an empty key and an empty stored
// text in one test.
std::string StoredText(const std::string& key) {
    return key.empty() ? "" : Preferences::GetString(key);
}

/// The key that a value is written under. Nil reads as the empty text, under which no script would look for it.
const std::string& Written(const std::string& key) {
    if (key.empty())
        throw ArgumentError("the key must not be nil or empty");
    return key;
}

} // namespace

// Nothing to do each frame, but the base class declares it pure virtual.
void PrefsManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    QX_HOOK(PrefsManager, OnUpdate, elapseSeconds, realElapseSeconds);
}

void PrefsManager::Shutdown() {
    QX_HOOK(PrefsManager, Shutdown);
    // Saves what was set since the last explicit Save, as the registry goes down.
    Save();
}

void PrefsManager::Save() {
    QX_HOOK(PrefsManager, Save);
    Preferences::Save();
}

bool PrefsManager::HasKey(const std::string& key) {
    QX_HOOK(PrefsManager, HasKey, key);
    return Preferences::HasKey(key);
}

void PrefsManager::DeleteKey(const std::string& key) {
    QX_HOOK(PrefsManager, DeleteKey, key);
    Preferences::DeleteKey(key);
}

// Does the same as DeleteKey, but is not part of IPrefsManager.
void PrefsManager::RemoveKey(const std::string& key) {
    QX_HOOK(PrefsManager, RemoveKey, key);
    Preferences::DeleteKey(key);
}

void PrefsManager::DeleteAll() {
    QX_HOOK(PrefsManager, DeleteAll);
    Preferences::DeleteAll();
}

bool PrefsManager::GetBool(const std::string& key, std::optional<bool> defaultValue) {
    QX_HOOK(PrefsManager, GetBool, key, defaultValue);
    // Any number but 0 reads as true. A missing default counts as false, which is passed on as 0.
    return Preferences::GetInt(key, defaultValue.value_or(false)) != 0;
}

void PrefsManager::SetBool(const std::string& key, bool value) {
    QX_HOOK(PrefsManager, SetBool, key, value);
    // Shares the integer form with SetInt: after SetBool(key, true), GetInt(key) gives 1.
    Preferences::SetInt(Written(key), value ? 1 : 0);
}

int PrefsManager::GetInt(const std::string& key, std::optional<int> defaultValue) {
    QX_HOOK(PrefsManager, GetInt, key, defaultValue);
    return Preferences::GetInt(key, defaultValue.value_or(0));
}

void PrefsManager::SetInt(const std::string& key, int value) {
    QX_HOOK(PrefsManager, SetInt, key, value);
    Preferences::SetInt(Written(key), value);
}

float PrefsManager::GetFloat(const std::string& key, std::optional<float> defaultValue) {
    QX_HOOK(PrefsManager, GetFloat, key, defaultValue);
    return Preferences::GetFloat(key, defaultValue.value_or(0));
}

void PrefsManager::SetFloat(const std::string& key, float value) {
    QX_HOOK(PrefsManager, SetFloat, key, value);
    Preferences::SetFloat(Written(key), value);
}

std::string PrefsManager::GetString(const std::string& key, const std::optional<std::string>& defaultValue) {
    QX_HOOK(PrefsManager, GetString, key, defaultValue);
    // A caller that gives no default cannot tell a missing key from a stored empty text; HasKey
    // can.
    return Preferences::GetString(key, defaultValue.value_or(""));
}

void PrefsManager::SetString(const std::string& key, const std::string& value) {
    QX_HOOK(PrefsManager, SetString, key, value);
    Preferences::SetString(Written(key), value);
}

std::shared_ptr<Object> PrefsManager::GetJsonObject(const Type& type, const std::string& key) {
    QX_HOOK(PrefsManager, GetJsonObject, type, key);
    const std::string text = StoredText(key);
    // Tested before the type, so a type that cannot be created raises an error only when there is
    // text to read.
    if (text.empty())
        return nullptr;
    if (!type.makeShared)
        throw ArgumentError("cannot read '{}' as a {}: that is not a plain record", key, type.Name());
    std::shared_ptr<Object> object = type.makeShared();
    // Fills the members of an instance that already exists, which is why the type must offer
    // makeShared.
    Mapper::ReadMembers(Json::Parse(text), *object);
    return object;
}

void PrefsManager::SetJsonObject(const std::string& key, const Value& value) {
    QX_HOOK(PrefsManager, SetJsonObject, key, value);
    // A null value is stored as an empty text, which GetJsonObject reads back as null. The key is
    // written, not deleted.
    Preferences::SetString(Written(key), value.IsNull() ? "" : Json::Write(value));
}

std::optional<Bytes> PrefsManager::GetBytes(const std::string& key, std::optional<ByteView> defaultValue) {
    QX_HOOK(PrefsManager, GetBytes, key, defaultValue);
    // An empty stored text counts as no value, so after SetBytes with an empty view this returns
    // the default, not an empty array.
    if (const std::string text = StoredText(key); !text.empty())
        return ToBytes(text);
    // The default is only a view of the caller's memory, so its bytes are copied into the result.
    return defaultValue ? std::optional(ToBytes(*defaultValue)) : std::nullopt;
}

void PrefsManager::SetBytes(const std::string& key, ByteView value) {
    QX_HOOK(PrefsManager, SetBytes, key, value);
    Preferences::SetString(Written(key), std::string(AsText(value)));
}

// What scripts see of the preferences; only the manager itself takes RemoveKey.
QX_CLASS(IPrefsManager, "qx.IPrefsManager") {
    using Self = IPrefsManager;
    using Key = const std::string&;
    // FrameworkFactory looks managers up only by types that are marked as interfaces.
    c.Interface();
    c.Method<&Self::Save>("Save");
    c.Method<&Self::HasKey>("HasKey");
    c.Method<&Self::DeleteKey>("DeleteKey");
    c.Method<&Self::DeleteAll>("DeleteAll");
    c.Method<&Self::GetBool>("GetBool");
    c.Method<&Self::SetBool>("SetBool");
    c.Method<&Self::GetInt>("GetInt");
    c.Method<&Self::SetInt>("SetInt");
    c.Method<&Self::GetFloat>("GetFloat");
    c.Method<&Self::SetFloat>("SetFloat");
    c.Method<&Self::GetString>("GetString");
    c.Method<&Self::SetString>("SetString");
    // The default is handled here because the virtual method takes none. It is returned as the
    // script passed it, without a check against the type; with neither object nor default the
    // result is empty.
    c.Method("GetJsonObject", [](Self& self, const Type& type, Key key, std::optional<LuaRef> defaultValue) {
        const std::shared_ptr<Object> object = self.GetJsonObject(type, key);
        return object ? LuaRef::From(object) : defaultValue;
    });
    // Pick deduces nothing from a name that a template shares, so a cast picks the method.
    c.Method<static_cast<void (Self::*)(Key, const Value&)>(&Self::SetJsonObject)>("SetJsonObject");
    c.Method<&Self::GetBytes>("GetBytes");
    c.Method<&Self::SetBytes>("SetBytes");
}

// The registered name must stay what FrameworkFactory derives from qx.IPrefsManager, or the lookup
// by interface fails.
QX_CLASS(PrefsManager, "qx.PrefsManager", FrameworkManager) {
    c.Implements<IPrefsManager>();
    c.New<>();
    c.Method<&PrefsManager::RemoveKey>("RemoveKey");
}

} // namespace qx
