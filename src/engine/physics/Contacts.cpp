#include "engine/physics/Contacts.h"

#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace qx {
namespace {

using Handler = void (Component::*)(Collider&);

void Tell(const Handle<Collider>& own, const Handle<Collider>& other, Handler handler) {
    if (!own)
        return;
    for (Component* component : own->GetSceneObject().Components())
        if (component->IsRunning() && other)
            Console::Guard([&] { (component->*handler)(*other); });
}

void TellBoth(const Contact& contact, Handler ofTriggers, Handler ofSolids) {
    Tell(contact.first, contact.second, contact.isTrigger ? ofTriggers : ofSolids);
    Tell(contact.second, contact.first, contact.isTrigger ? ofTriggers : ofSolids);
}

bool BothRun(const Contact& contact) {
    return contact.first && contact.second && contact.first->IsRunning() && contact.second->IsRunning();
}

} // namespace

void Contacts::Report(std::vector<Contact> touching) {
    std::sort(touching.begin(), touching.end());
    const std::vector<Contact> before = std::exchange(m_Lasting, {});
    m_Lasting.reserve(touching.size());

    auto old = before.begin();
    const auto endOld = [&old] { TellBoth(*old++, &Component::OnTriggerExit, &Component::OnCollisionExit); };
    for (const Contact& contact : touching) {
        while (old != before.end() && *old < contact)
            endOld();
        // A fast body's contact may be listed twice: as found and as foreseen.
        if (!BothRun(contact) || (!m_Lasting.empty() && !(m_Lasting.back() < contact)))
            continue;
        m_Lasting.push_back(contact);
        if (old != before.end() && !(contact < *old))
            ++old;
        else
            TellBoth(contact, &Component::OnTriggerEnter, &Component::OnCollisionEnter);
        if (BothRun(contact))
            TellBoth(contact, &Component::OnTriggerStay, &Component::OnCollisionStay);
    }
    while (old != before.end())
        endOld();
}

} // namespace qx
