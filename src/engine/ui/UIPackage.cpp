/*
 * Turns a JSON description and the textures it names into packages of named images, kept in one
 * registry from which scripts find them and create images. Add asks the loader for the description
 * first and then for each texture, and registers the package only after every image has been read,
 * so a failed build leaves the registry as it was. Find shares ownership with its caller, which is
 * why Remove empties a package as well as dropping it.
 */
#include "engine/ui/UIPackage.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Json.h"
#include "engine/script/Registry.h"

#include <filesystem>

namespace qx {
namespace {

std::map<std::string, std::shared_ptr<UIPackage>> s_Packages;

UITexture ReadImage(const Value& data, Texture& texture) {
    UITexture image = UITexture::Whole(texture);
    const Vector2 whole = image.size;
    const Rect rect = Mapper::ReadOr(data["rect"], Rect{0, 0, whole.x, whole.y});
    // Written as a negated "all is well", so that a NaN, which fails every comparison, is refused
    // too.
    if (!(rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.x + rect.width <= whole.x &&
          rect.y + rect.height <= whole.y))
        throw FormatError("an image does not lie inside the texture '{}'", texture.Name());
    // The rect counts down from the top edge, uv up from the bottom. In a texture 100 high, y 10
    // and height 20 give v = 1 - 30 / 100 = 0.7.
    image.uvRect = {rect.x / whole.x, 1 - (rect.y + rect.height) / whole.y, rect.width / whole.x,
                    rect.height / whole.y};
    image.isRotated = Mapper::ReadOr(data["rotated"], false);
    // A rotated image lies on its side in the texture: a rect of 30 by 50 shows as 50 by 30.
    image.size = image.isRotated ? Vector2(rect.height, rect.width) : Vector2(rect.width, rect.height);
    Mapper::Read(data["grid"], image.grid);
    return image;
}

} // namespace

std::shared_ptr<UIPackage> UIPackage::Add(const std::string& path, const Loader& loader) {
    const auto* text = dynamic_cast<TextAsset*>(loader(path, ".bytes", TypeOf<TextAsset>()));
    if (!text)
        return nullptr;
    auto package = std::make_shared<UIPackage>();
    try {
        const Value description = Json::Parse(text->Text());
        package->m_Name = Mapper::ReadOr<std::string>(description["name"], std::filesystem::path(path).filename());
        for (const auto& [file, images] : description["textures"].AsDict()) {
            // Texture files are named relative to the description's folder: "ui/main" and "atlas"
            // give "ui/atlas".
            const std::string name = std::filesystem::path(path).parent_path() / file;
            auto* texture = dynamic_cast<Texture*>(loader(name, ".png", TypeOf<Texture>()));
            if (!texture)
                throw FormatError("its texture '{}' does not load", name);
            for (const auto& [imageName, image] : images.AsDict())
                package->m_Images[imageName] = ReadImage(image, *texture);
        }
    } catch (const FormatError& error) {
        throw FormatError("cannot build the UI package '{}': {}", path, error.what());
    }
    // Replaces a package of the same name; whoever still holds the old one keeps it with its
    // images.
    return s_Packages[package->m_Name] = package;
}

void UIPackage::Remove(const std::string& name) {
    // An unknown name gives an empty node, and nothing happens.
    if (const auto entry = s_Packages.extract(name))
        entry.mapped()->m_Images.clear();
}

std::shared_ptr<UIPackage> UIPackage::Find(const std::string& name) {
    const auto entry = s_Packages.find(name);
    return entry != s_Packages.end() ? entry->second : nullptr;
}

UIImage* UIPackage::CreateImage(const std::string& name) const {
    const auto entry = m_Images.find(name);
    if (entry == m_Images.end())
        throw ArgumentError("the UI package '{}' has no image '{}', or has been removed", m_Name, name);
    auto& image = UIObject::Create<UIImage>(name);
    image.SetTexture(entry->second);
    return &image;
}

QX_CLASS(UIPackage, "Engine.UIPackage") {
    c.Static<&UIPackage::Find>("Find");
    c.Property<&UIPackage::Name>("name");
    c.Method<&UIPackage::CreateImage>("CreateImage");
}

} // namespace qx
