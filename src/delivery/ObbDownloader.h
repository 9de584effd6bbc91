#pragma once

#include "engine/core/Error.h"
#include "engine/core/Object.h"
#include <functional>

namespace qx {

class ObbDownloader final : public Object {
public:
    static constexpr const char* MSG_READ_PERMISSION = "Ask for permission to read expansion file.";

    static void TryToResolvePermission(const std::string&, const std::function<void()>& callback) { callback(); }
    void Start(const std::function<void()>&) { throw Error("this build cannot download an expansion file"); }
};

} // namespace qx
