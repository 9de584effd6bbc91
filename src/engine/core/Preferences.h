#pragma once

#include <string>

namespace qx {

/// The key/value store, kept in the data folder as preferences.json. It is read on first use and saved at every orderly
/// quit. A key that holds another kind than the one asked for gives the fallback. Keys and texts may hold any bytes.
/// Main thread only.
class Preferences {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes the file when anything has changed: all of it or, whenever the process dies, none of it.
    static void Save();
};

} // namespace qx
