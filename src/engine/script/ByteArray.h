#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Object.h"

namespace qx {

/// A byte array that scripts and native code share. Its length never changes.
///
/// Native code needs this class only to change a script's array in place or to keep it: a plain `ByteView` parameter
/// takes a ByteArray or a Lua string, and a `Bytes` result becomes a new ByteArray.
class ByteArray final : public Object {
public:
    explicit ByteArray(Bytes bytes) : data(std::move(bytes)) {}

    Bytes data;
};

} // namespace qx
