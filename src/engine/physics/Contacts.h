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
        if (serials.first != other.serials.first)
            return serials.first < other.serials.first;
        if (serials.second != other.serials.second)
            return serials.second < other.serials.second;
        return isTrigger < other.isTrigger;
    }
};

/// Turns each step's contacts into the components' enter, stay and exit calls, in the order of the serials.
///
/// A contact stays in every step that has it, the first included. A handler that switches a collider off keeps that
/// one's later contacts from beginning; the end of a contact with a destroyed collider is not reported.
class Contacts {
public:
    /// Sorts `touching`, which the caller may fill anew for the next step.
    void Report(std::vector<Contact>& touching);

private:
    std::vector<Contact> m_Lasting; ///< Sorted.
    std::vector<Contact> m_Before;  ///< Those of the step before, kept for its capacity.
};

} // namespace qx
