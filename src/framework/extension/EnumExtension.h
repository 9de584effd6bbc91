#pragma once

#include "engine/core/Type.h"

namespace qx {

/// For enumerations of the class registry.
class EnumExtension {
public:
    /// `val` is a member's name, several names with commas between them, combined as flags, or a decimal number,
    /// which no member need have. Anything else is an ArgumentError.
    template <class T>
    static T ToEnum(std::string_view val, bool ignoreCase) {
        return static_cast<T>(Parse(TypeOf<T>(), val, ignoreCase));
    }

    template <class T>
    static T ToEnum(int val, bool /*ignoreCase*/) {
        return static_cast<T>(val);
    }

private:
    static std::int64_t Parse(const Type& type, std::string_view text, bool ignoreCase);
};

} // namespace qx
