#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace qx {

/// The files of the repository's runtime/ folder, which are compiled into the programs.
class RuntimeFiles {
public:
    struct File {
        std::string_view name; ///< The path below runtime/.
        std::string_view content;
    };

    static std::span<const File> All();

    static std::optional<std::string_view> Find(std::string_view name) {
        for (const File& file : All())
            if (file.name == name)
                return file.content;
        return std::nullopt;
    }
};

} // namespace qx
