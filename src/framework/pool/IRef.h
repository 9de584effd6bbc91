#pragma once

#include "engine/core/Object.h"

namespace qx {

/// A record that RefPool can hand out again.
class IRef : public Object {
public:
    /// Back to the state of a new record.
    virtual void Clear() = 0;
};

} // namespace qx
