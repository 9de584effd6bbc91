#pragma once

#include "engine/core/Object.h"

namespace qx {

/// Marks a request: a record that travels to the chat server as one JSON object, with "type" as its first member.
struct Web_CT_Msg : Object {};

} // namespace qx
