#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Value.h"

namespace qx {

class Archive;

/// One file on its way to becoming an asset.
struct AssetFile {
    std::string path;
    Bytes content;
    Handle<Archive> archive; ///< Null for a built-in resource.
    std::string name;        ///< The asset's name: the file's without its ending, unless the import gives another.

    /// The content as JSON, with every {"$asset": "short/path"} replaced by that asset, taken from any open archive,
    /// and "short/path#part" by a part of it. One that cannot be had is reported and becomes null.
    Value ReadJson() const;
};

/// Teaches the engine a file ending. Define one as a constant beside the asset's class:
///
///     const AssetImporter IMPORTER(".png", [](AssetFile& file) -> EngineObject& { ... });
class AssetImporter {
public:
    /// Makes the asset, or throws and leaves nothing behind.
    using Import = EngineObject& (*)(AssetFile& file);

    AssetImporter(std::string_view ending, Import import);

    /// The asset, named after the file without its ending unless it names itself. An unknown ending gives a text
    /// asset.
    static EngineObject& Run(AssetFile file);
};

} // namespace qx
