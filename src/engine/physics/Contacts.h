#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>

namespace qx {

/// Two colliders that touch.
struct Contact {
    std::pair<std::uint64_t, std::uint64_t> serials; ///< When each joined the simulation; the earlier one is first.
    bool isTrigger;
    Handle<Collider> first, second;

    bool operator<(const Contact& other) const {
        return std::pair(serials, isTrigger) < std::pair(other.serials, other.isTrigger);
    }
};

/// Turns each step's contacts into the components' enter, stay and exit calls, in the order of the serials.
///
/// A contact stays in every step that has it, the first included. A handler that switches a collider off keeps that
/// one's later contacts from beginning; the end of a contact with a destroyed collider is not reported.
class Contacts {
public:
    void Report(std::vector<Contact> touching);

private:
    std::vector<Contact> m_Lasting; ///< Sorted.
};

} // namespace qx
