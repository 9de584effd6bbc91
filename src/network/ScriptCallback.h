#pragma once

#include "engine/core/Console.h"
#include "engine/script/LuaRef.h"

namespace qx {

/// Calls a script's callback when it is set. Its error is written to the console and goes no further.
template <class... Args>
void CallAndLog(const LuaFunction& callback, const Args&... args) {
    try {
        if (callback)
            callback.Call(args...);
    } catch (const std::exception& error) {
        Console::Exception(error);
    }
}

} // namespace qx
