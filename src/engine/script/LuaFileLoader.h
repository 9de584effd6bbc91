#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Error.h"
#include "engine/core/Sole.h"

#include <memory>
#include <optional>

namespace qx {

/// What the script state reads every chunk through.
class LuaFileLoader {
public:
    virtual ~LuaFileLoader() = default;

    /// Replaces any earlier loader.
    static void Install(std::unique_ptr<LuaFileLoader> loader) { s_Instance.Set(std::move(loader)); }

    static LuaFileLoader& Instance() {
        if (LuaFileLoader* loader = s_Instance.Find())
            return *loader;
        throw Error("cannot load a script chunk: no chunk loader is installed");
    }

    /// `fileName` is relative to the scripts' root, with or without ".lua". Nothing when there is no such chunk.
    virtual std::optional<Bytes> ReadFile(const std::string& fileName) = 0;

    static std::string MissingFile(const std::string& fileName) {
        return fmt::format("no chunk '{}' in the content's lua folder", fileName);
    }

private:
    static inline Sole<LuaFileLoader> s_Instance;
};

} // namespace qx
