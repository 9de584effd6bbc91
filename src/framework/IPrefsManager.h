#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Json.h"
#include "engine/core/Mapper.h"

namespace qx {

/// Typed access to the preferences store. For bytes and objects an empty key, or an empty stored text, is no value.
class IPrefsManager {
public:
    virtual ~IPrefsManager() = default;

    virtual void Save() = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    virtual bool GetBool(const std::string& key, std::optional<bool> defaultValue = {}) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual int GetInt(const std::string& key, std::optional<int> defaultValue = {}) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, std::optional<float> defaultValue = {}) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::optional<std::string>& defaultValue = {}) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    /// A new instance of `type`, filled from the stored JSON; null when there is no value.
    virtual std::shared_ptr<Object> GetJsonObject(const Type& type, const std::string& key) = 0;

    template <class T>
    std::shared_ptr<T> GetJsonObject(const std::string& key, std::shared_ptr<T> defaultValue = nullptr) {
        const std::shared_ptr<Object> object = GetJsonObject(TypeOf<T>(), key);
        return object ? std::static_pointer_cast<T>(object) : defaultValue;
    }

    virtual void SetJsonObject(const std::string& key, const Value& value) = 0;

    template <std::derived_from<Object> T>
    void SetJsonObject(const std::string& key, const T& value) {
        SetJsonObject(key, Mapper::Write(value));
    }

    virtual std::optional<Bytes> GetBytes(const std::string& key, std::optional<ByteView> defaultValue = {}) = 0;
    virtual void SetBytes(const std::string& key, ByteView value) = 0;
};

} // namespace qx
