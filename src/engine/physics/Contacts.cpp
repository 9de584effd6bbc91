/*
 * Turns the list of touching pairs into enter, stay and exit calls on the components of both
 * objects. Report sorts the list and walks it beside the sorted pairs of the previous report, kept
 * in m_Lasting. Handlers may disable or destroy colliders, so handles and running states are
 * tested again between calls.
 */
#include "engine/physics/Contacts.h"

#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace qx {
namespace {

using ContactKind = Component::ContactKind;

/// One kind of contact and its handler.
struct Call {
    ContactKind kind;
    void (Component::*handler)(Collider&);
};

constexpr Call TRIGGER_ENTER{ContactKind::TriggerEnter, &Component::OnTriggerEnter},
    TRIGGER_STAY{ContactKind::TriggerStay, &Component::OnTriggerStay},
    TRIGGER_EXIT{ContactKind::TriggerExit, &Component::OnTriggerExit},
    COLLISION_ENTER{ContactKind::CollisionEnter, &Component::OnCollisionEnter},
    COLLISION_STAY{ContactKind::CollisionStay, &Component::OnCollisionStay},
    COLLISION_EXIT{ContactKind::CollisionExit, &Component::OnCollisionExit};

bool Handles(const Component* component, ContactKind kind) {
    return component->IsRunning() && component->Handles(kind);
}

// Calls the handlers on one side of a contact. The other collider is tested before each call, as
// an earlier handler may have destroyed it.
void Tell(const Handle<Collider>& own, const Handle<Collider>& other, const Call& call) {
    // Most colliders of a crowd have no handler: for them the list is not copied.
    if (!own || std::ranges::none_of(own->GetSceneObject().ComponentsInPlace(),
                                     [&call](const Component* component) { return Handles(component, call.kind); }))
        return;
    for (Component* component : own->GetSceneObject().Components())
        if (Handles(component, call.kind) && other)
            Console::Guard([&] { (component->*call.handler)(*other); });
}

void TellBoth(const Contact& contact, const Call& ofTriggers, const Call& ofSolids) {
    Tell(contact.first, contact.second, contact.isTrigger ? ofTriggers : ofSolids);
    Tell(contact.second, contact.first, contact.isTrigger ? ofTriggers : ofSolids);
}

bool BothRun(const Contact& contact) {
    return contact.first && contact.second && contact.first->IsRunning() && contact.second->IsRunning();
}

} // namespace

void Contacts::Report(std::vector<Contact>& touching) {
    std::sort(touching.begin(), touching.end());
    // Swapping keeps the memory of both vectors for the next report.
    std::swap(m_Before, m_Lasting);
    m_Lasting.clear();
    const std::vector<Contact>& before = m_Before;

    auto old = before.begin();
    // An exit is told to whichever side still exists, even if the other is gone from the handle's
    // view or disabled; Tell sorts that out.
    const auto endOld = [&old] { TellBoth(*old++, TRIGGER_EXIT, COLLISION_EXIT); };
    for (const Contact& contact : touching) {
        // Old pairs that sort before this one no longer touch. With A and C before and B and C
        // now, A exits, B enters and C only stays.
        while (old != before.end() && *old < contact)
            endOld();
        // A fast body's contact may be listed twice: as found and as foreseen.
        if (!BothRun(contact) || (!m_Lasting.empty() && !(m_Lasting.back() < contact)))
            continue;
        // A pair skipped above because a side does not run is not recorded, and the old iterator
        // stays on it, so it is ended later in this walk.
        m_Lasting.push_back(contact);
        // Neither pair sorts before the other, so it is the same one as before and does not enter
        // again.
        if (old != before.end() && !(contact < *old))
            ++old;
        else
            TellBoth(contact, TRIGGER_ENTER, COLLISION_ENTER);
        // Tested again, since an enter handler may have stopped either side. A new pair gets its
        // enter and its first stay in the same report.
        if (BothRun(contact))
            TellBoth(contact, TRIGGER_STAY, COLLISION_STAY);
    }
    // Old pairs that sort after the last one touching have ended too.
    while (old != before.end())
        endOld();
}

} // namespace qx
