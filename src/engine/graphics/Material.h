#pragma once

#include "engine/graphics/Shader.h"

namespace qx {

/// A shader with values for its properties.
class Material final : public GraphicsAsset {
public:
    /// Without a shader it draws nothing.
    explicit Material(Shader* shader);

    /// The one shared material of a built-in shader.
    static Material& BuiltIn(std::string_view shaderName);

    Material& Clone() const;

    Handle<Shader> GetShader() const { return m_Shader; }
    bool HasProperty(PropertyId id) const { return m_Shader && m_Shader->Source().Find(id); }

    /// Whether renderers of one mesh share a draw call, when the shader has per-instance properties.
    bool IsInstancing() const { return m_IsInstancing; }
    void SetInstancing(bool isInstancing);

    void SetFloat(PropertyId id, float value) { Set({id, {value, 0, 0, 0}}); }
    void SetVector(PropertyId id, Vector4 value) { Set({id, value}); }
    void SetTexture(PropertyId id, Texture* texture) { Set({id, {}, texture}); }
    void SetTextureScale(PropertyId texture, Vector2 scale);
    void SetTextureOffset(PropertyId texture, Vector2 offset);

    /// The value set here, else the shader's own, else zero.
    Vector4 GetVector(PropertyId id) const;
    Texture* GetTexture(PropertyId id) const;

    const PropertyBlock& Values() const { return m_Values; }

private:
    void Set(const PropertyBlock::Entry& entry);

    Handle<Shader> m_Shader;
    PropertyBlock m_Values;
    bool m_IsInstancing = true;
};

} // namespace qx
