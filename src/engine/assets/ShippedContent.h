#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/EngineObject.h"

#include <optional>

namespace qx {

class ZipReader;

/// The read-only content of the installed package. Paths are full ones, below Location().
class ShippedContent {
public:
    static const std::string& Location();

    /// Lays a zip file's entries over the content, in place of any mounted before. One that cannot be opened is
    /// reported and changes nothing. Zip files inside it must be stored, not deflated.
    static void Mount(const std::string& zipPath);

    /// Blocks until the file is read; nothing when it is missing or unreadable. Any thread.
    static std::optional<Bytes> Read(const std::string& path);

    /// Opens a zip file here or anywhere else on disk; throws when it cannot. Any thread.
    static std::shared_ptr<ZipReader> OpenZip(const std::string& path);

    /// The built-in resource at a path such as "link/AnimatorLink": the object template of that name in the content's
    /// qx_resources folder. It stays loaded. Null when there is none.
    static EngineObject* LoadResource(const std::string& name);
};

} // namespace qx
