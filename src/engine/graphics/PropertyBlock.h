#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Texture.h"

namespace qx {

/// The name of a shader's property, as a number that is quick to compare.
class PropertyId {
public:
    explicit PropertyId(std::string_view name);

    static PropertyId MainTexture(); ///< "_MainTex".

    const std::string& Name() const;

    /// The property that holds this texture's scale (x, y) and offset (z, w): the name with "_ST" added.
    PropertyId ScaleAndOffset() const { return PropertyId(Name() + "_ST"); }

    bool operator==(const PropertyId&) const = default;

private:
    std::size_t m_Index;
};

/// Values for a shader's properties.
class PropertyBlock {
public:
    struct Entry {
        PropertyId id;
        Vector4 numbers; ///< A float is x.
        Handle<Texture> texture;

        bool operator==(const Entry& other) const {
            return id == other.id && numbers == other.numbers && texture.GetId() == other.texture.GetId();
        }
    };

    /// Keeps its memory, as does assigning a block that fits.
    void Clear() { m_Entries.clear(); }
    void Reserve(std::size_t count) { m_Entries.reserve(count); }

    void SetFloat(PropertyId id, float value) { Set({id, {value, 0, 0, 0}}); }
    void SetVector(PropertyId id, Vector4 value) { Set({id, value}); }
    void SetColor(PropertyId id, Color color) { Set({id, {color.r, color.g, color.b, color.a}}); }
    void SetTexture(PropertyId id, Texture* texture) { Set({id, {}, texture}); }
    void Set(const Entry& entry);

    const Entry* Find(PropertyId id) const {
        for (const Entry& entry : m_Entries)
            if (entry.id == id)
                return &entry;
        return nullptr;
    }

    const std::vector<Entry>& Entries() const { return m_Entries; }

    bool operator==(const PropertyBlock&) const = default;

private:
    std::vector<Entry> m_Entries;
};

} // namespace qx
