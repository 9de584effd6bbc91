/*
 * Keeps typed preferences in a sorted map in memory and stores them as a JSON list of rows, one
 * for each key. The first access through Store loads the file; Get reads the map, while the
 * setters and deletions go through Change, which marks it as changed. Save writes the whole map,
 * and only if that mark is set.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/ByteText.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Mapper.h"
#include "engine/core/Unicode.h"

#include <filesystem>
#include <map>

namespace qx {
namespace {

using Entry = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Entry>;

bool s_Changed = false;

std::string FilePath() {
    return Application::DataFolder() + "/preferences.json";
}

/// JSON holds only valid UTF-8; other bytes go as {"base64": ...}.
Value WriteText(const std::string& text) {
    return Unicode::IsValidUtf8(text) ? Value(text) : Value::Dict{{"base64", EncodeBase64(AsBytes(text))}};
}

std::string ReadText(const Value& value) {
    return value.IsDict() ? std::string(AsText(DecodeBase64(value["base64"].AsText()))) : value.AsText();
}

/// Floats go as text, which can also say NaN and Infinity.
Value WriteRow(const std::string& key, const Entry& entry) {
    // The name of the second member records the kind, so the int 1, the float 1 and the text "1"
    // come back as what they were.
    Value row = Value::Dict{{"key", WriteText(key)}};
    if (const int* number = std::get_if<int>(&entry))
        row.Set("int", *number);
    else if (const float* real = std::get_if<float>(&entry))
        row.Set("float", Value(*real).ToText());
    else
        row.Set("text", WriteText(std::get<std::string>(entry)));
    return row;
}

Entry ReadRow(const Value& row) {
    if (const Value* number = row.Find("int"))
        return Mapper::Read<int>(*number);
    if (const Value* real = row.Find("float"))
        return std::strtof(real->AsText().c_str(), nullptr);
    return ReadText(row["text"]);
}

Entries Load() {
    const std::string path = FilePath();
    Files::RemoveLeftovers(Application::DataFolder()); // Drops what saves that a kill cut short left.
    try {
        Entries entries;
        // Without a file the store starts empty. `rows` is declared in the loop header to keep the
        // parsed tree alive while its list is walked. If a key occurs twice, the later row wins.
        if (const auto content = Files::ReadIfExists(path))
            for (const Value rows = Json::Parse(AsText(*content)); const Value& row : rows.AsList())
                entries[ReadText(row["key"])] = ReadRow(row);
        return entries;
    } catch (const Error& error) {
        std::string aside = path + ".damaged";
        // Earlier damaged copies are never overwritten: the names tried are .damaged, .damaged2,
        // .damaged3 and so on.
        for (int copy = 2; std::filesystem::exists(aside); ++copy)
            aside = fmt::format("{}.damaged{}", path, copy);
        // Moves the file out of the way before the store can be used, so that a later Save cannot
        // replace it. If the rename throws, Store's static stays unset and the next access loads
        // again.
        std::filesystem::rename(path, aside);
        Console::Error("The preferences in '{}' are unreadable ({}). The file is kept as '{}'; the store starts empty.",
                       path, error.what(), aside);
        return {};
    }
}

Entries& Store() {
    static Entries entries = Load();
    return entries;
}

Entries& Change() {
    Entries& entries = Store();
    // Set even when the new value equals the old one or the key to delete does not exist.
    s_Changed = true;
    return entries;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto found = Store().find(key);
    // get_if gives null for another kind, so an int 5 asked for as a float yields the fallback.
    const T* value = found != Store().end() ? std::get_if<T>(&found->second) : nullptr;
    return value ? *value : fallback;
}

} // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    Change()[key] = value;
}

void Preferences::SetFloat(const std::string& key, float value) {
    Change()[key] = value;
}

void Preferences::SetString(const std::string& key, std::string value) {
    Change()[key] = std::move(value);
}

bool Preferences::HasKey(const std::string& key) {
    return Store().contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    Change().erase(key);
}

void Preferences::DeleteAll() {
    Change().clear();
}

void Preferences::Save() {
    if (!s_Changed)
        return;
    Value::List rows;
    for (const auto& [key, entry] : Store())
        rows.push_back(WriteRow(key, entry));
    Files::Write(FilePath(), AsBytes(Json::Write(std::move(rows))));
    // Cleared only once the write has returned; if it throws, the next Save tries again.
    s_Changed = false;
}

} // namespace qx
