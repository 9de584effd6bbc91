/*
 * Joins the manager lifecycle to the typed preference access, so that FrameworkFactory can keep
 * the object through one base while callers use it through the other.
 */
#pragma once

#include "framework/FrameworkManager.h"
#include "framework/IPrefsManager.h"

namespace qx {

/// Keeps nothing itself: every instance works on the engine's one store.
class PrefsManager final : public FrameworkManager, public IPrefsManager {
public:
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    void Save() override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    // Not an override, so it cannot be called through IPrefsManager.
    void RemoveKey(const std::string& key);
    void DeleteAll() override;
    // The default arguments are declared only in the interface. A call through PrefsManager itself
    // must pass defaultValue, here and in the other getters that take one.
    bool GetBool(const std::string& key, std::optional<bool> defaultValue) override;
    void SetBool(const std::string& key, bool value) override;
    int GetInt(const std::string& key, std::optional<int> defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, std::optional<float> defaultValue) override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::optional<std::string>& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    // Hides the interface's template overload of the same name, as SetJsonObject does below; call
    // those through IPrefsManager.
    std::shared_ptr<Object> GetJsonObject(const Type& type, const std::string& key) override;
    void SetJsonObject(const std::string& key, const Value& value) override;
    std::optional<Bytes> GetBytes(const std::string& key, std::optional<ByteView> defaultValue) override;
    void SetBytes(const std::string& key, ByteView value) override;
};

} // namespace qx
