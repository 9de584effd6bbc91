#pragma once

#include <functional>

namespace qx {

/// Calls a copy of the callback, which may therefore replace or clear itself.
template <class Signature, class... Args>
void CallIfSet(std::function<Signature> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace qx
