#pragma once

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <utility>

namespace qx::test {

/// Reads the simulated device's calls.log piece by piece.
class DeviceCalls {
public:
    using Lines = std::vector<std::string>;

    explicit DeviceCalls(const TempFolder& folder) : m_Folder(folder) {}

    /// The calls into these SDKs since the last Take, written like `bugly.SetUserId["u1"]`.
    Lines Take(const Lines& sdks) {
        const std::string log = m_Folder.Read("device/calls.log");
        Lines calls;
        for (const std::string& line : Split(log.substr(std::exchange(m_Taken, log.size())), '\n'))
            if (const Value call = line.empty() ? Value() : Json::Parse(line);
                std::ranges::count(sdks, call["sdk"].ToText()))
                calls.push_back(call["sdk"].AsText() + "." + call["call"].AsText() + Json::Write(call["args"]));
        return calls;
    }

    /// Whether the whole log holds this text.
    bool Mention(std::string_view text) const {
        return m_Folder.Read("device/calls.log").find(text) != std::string::npos;
    }

private:
    const TempFolder& m_Folder;
    std::size_t m_Taken = 0;
};

} // namespace qx::test
