#pragma once

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "support/TempFolder.h"

#include <algorithm>

namespace qx::test {

/// Reads the simulated device's calls.log.
class DeviceCalls {
public:
    using Lines = std::vector<std::string>;

    explicit DeviceCalls(const TempFolder& folder) : m_Folder(folder) {}

    /// The calls into these SDKs since the last Take, written like `bugly.SetUserId["u1"]`.
    Lines Take(const Lines& sdks) {
        const Lines log = Log();
        Lines calls;
        for (; m_Taken < log.size(); ++m_Taken)
            if (const Value call = Json::Parse(log[m_Taken]); std::ranges::count(sdks, call["sdk"].AsText()))
                calls.push_back(call["sdk"].AsText() + "." + call["call"].AsText() + Json::Write(call["args"]));
        return calls;
    }

    /// The arguments of each call of that name in the whole log.
    Value::List ArgumentsOf(const std::string& name) const {
        Value::List arguments;
        for (const std::string& line : Log())
            if (const Value call = Json::Parse(line); call["call"] == Value(name))
                arguments.push_back(call["args"]);
        return arguments;
    }

    /// How many lines of the whole log hold this text.
    int Mentions(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(Log(), [&](auto& line) { return line.find(text) != line.npos; }));
    }

private:
    /// The finished lines.
    Lines Log() const {
        Lines lines = Split(m_Folder.Exists("device/calls.log") ? m_Folder.Read("device/calls.log") : "", '\n');
        lines.pop_back();
        return lines;
    }

    const TempFolder& m_Folder;
    std::size_t m_Taken = 0;
};

} // namespace qx::test
