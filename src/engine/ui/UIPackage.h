#pragma once

#include "engine/ui/UIImage.h"

#include <map>

namespace qx {

/// A unit of interface content: named images, built from a description and its textures (docs/content.md).
class UIPackage final : public Object {
public:
    /// Gives the asset of a file, named without its extension, or null. The asset stays the loader's.
    using Loader =
        std::function<EngineObject*(const std::string& name, const std::string& extension, const Type& type)>;

    /// Builds the package of that description and registers it under its own name. Null when there is no description;
    /// a damaged one throws.
    static std::shared_ptr<UIPackage> Add(const std::string& path, const Loader& loader);

    /// The package is empty afterwards.
    static void Remove(const std::string& name);
    static std::shared_ptr<UIPackage> Find(const std::string& name);

    const std::string& Name() const { return m_Name; }

    /// A new image under the root; throws when the package has none of that name.
    UIImage* CreateImage(const std::string& name) const;

private:
    std::string m_Name;
    std::map<std::string, UITexture> m_Images;
};

} // namespace qx
