/*
 * Keeps a shader together with the values set for its properties, and loads such pairs from
 * .material files. Importer and scripts both set values by name through SetAny, which picks the
 * kind of value from the shader's declaration. Values end up in Set, which decides whether draw
 * lists have to be made anew. Reading a number falls back to the shader's initial value.
 */
#include "engine/graphics/Material.h"

#include "engine/assets/AssetImporter.h"
#include "engine/script/Registry.h"

#include <map>

namespace qx {
namespace {

void SetAny(Material& material, std::string_view name, const Value& value) {
    const PropertyId id(name);
    if (!material.HasProperty(id))
        throw ArgumentError("the material's shader has no property '{}'", name);
    // The declared width picks the kind: 0 is a texture, 1 a single number, anything else a
    // vector. HasProperty has already made sure that the shader and the property exist.
    const int width = material.GetShader()->Source().Find(id)->width;
    if (width == 0)
        return material.SetTexture(id, Mapper::Read<Handle<Texture>>(value).Get());
    if (width == 1)
        return material.SetFloat(id, Mapper::Read<float>(value));
    // A value with an "r" is read as a colour, any other as a vector.
    if (!value.Find("r"))
        return material.SetVector(id, Mapper::ReadOr(value, material.GetVector(id)));
    const auto color = Mapper::Read<Color>(value);
    material.SetVector(id, {color.r, color.g, color.b, color.a});
}

EngineObject& ImportMaterial(AssetFile& file) {
    const Value data = file.ReadJson();
    const Value& named = data["shader"];
    Shader* shader = named.IsText() ? Shader::Find(named.AsText()) : Mapper::Read<Handle<Shader>>(named).Get();
    if (!shader)
        throw FormatError("there is no shader '{}'", named.ToText());

    Material& material = Make<Material>(shader);
    try {
        if (const Value* properties = data.Find("properties"))
            for (const auto& [name, value] : properties->AsDict())
                SetAny(material, name, value);
    } catch (const Error&) {
        // The material already exists by now, so a bad property would otherwise leave a
        // half-filled one behind.
        material.DestroyNow();
        throw;
    }
    return material;
}

const AssetImporter IMPORTER(".material", ImportMaterial);

} // namespace

Material::Material(Shader* shader) : m_Shader(shader) {
    SetName(shader ? shader->Name() : "");
}

Material& Material::BuiltIn(std::string_view shaderName) {
    static std::map<std::string, Handle<Material>, std::less<>> materials;
    auto entry = materials.find(shaderName);
    if (entry == materials.end())
        entry = materials.emplace(shaderName, nullptr).first;
    // Made again when the shared material or its shader has been destroyed, so the reference
    // returned may differ from an earlier one.
    if (!entry->second || !entry->second->m_Shader)
        entry->second = Make<Material>(Shader::Find(shaderName));
    return *entry->second;
}

Material& Material::Clone() const {
    Material& copy = Make<Material>(nullptr);
    copy.SetName(Name());
    // The handle is copied rather than passed to the constructor as a pointer, so a lost shader
    // stays recognisable as lost in the copy.
    copy.m_Shader = m_Shader;
    copy.m_Values = m_Values;
    copy.m_IsInstancing = m_IsInstancing;
    return copy;
}

void Material::SetInstancing(bool isInstancing) {
    m_IsInstancing = isInstancing;
    Changed();
}

void Material::Set(const PropertyBlock::Entry& entry) {
    m_Values.Set(entry);
    // Uniforms are read at every draw; only per-instance values are copied into the draw lists.
    if (HasProperty(entry.id) && m_Shader->Source().Find(entry.id)->instanceOffset >= 0)
        Changed();
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
    const PropertyId id = texture.ScaleAndOffset();
    const Vector4 old = GetVector(id);
    // Scale and offset share one vector, scale in x and y, offset in z and w. Setting scale (2, 2)
    // on (1, 1, 0.5, 0) gives (2, 2, 0.5, 0).
    SetVector(id, {scale, old.z, old.w});
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
    const PropertyId id = texture.ScaleAndOffset();
    SetVector(id, {Vector2(GetVector(id)), offset});
}

Vector4 Material::GetVector(PropertyId id) const {
    if (const PropertyBlock::Entry* entry = m_Values.Find(id))
        return entry->numbers;
    return HasProperty(id) ? m_Shader->Source().Find(id)->initial : Vector4();
}

Texture* Material::GetTexture(PropertyId id) const {
    const PropertyBlock::Entry* entry = m_Values.Find(id);
    // Unlike GetVector, this does not fall back to the shader: a texture that was never set here
    // is null.
    return entry ? entry->texture.Get() : nullptr;
}

QX_CLASS(Material, "Engine.Material", GraphicsAsset) {
    c.Static("New", [](Shader& shader) { return &Make<Material>(&shader); });
    c.Property<&Material::GetShader>("shader");
    c.Property<&Material::IsInstancing, &Material::SetInstancing>("instancing");
    c.Method<&SetAny>("Set");
    // SetFloat stores its number in x, so that is where it is read back.
    c.Method("GetFloat", [](Material& self, std::string_view name) { return self.GetVector(PropertyId(name)).x; });
    c.Method("GetVector", [](Material& self, std::string_view name) { return self.GetVector(PropertyId(name)); });
    c.Method("GetTexture", [](Material& self, std::string_view name) { return self.GetTexture(PropertyId(name)); });
}

} // namespace qx
