/*
 * Finds, creates, updates and shuts down the managers, all held in one process-wide list. A lookup
 * by interface derives a class name, resolves it to a type, then returns the listed instance of
 * that type or creates one. Insertion keeps the list sorted, so an update walks it forwards and a
 * shutdown walks snapshots of it backwards. The two file-level variables let both passes cope with
 * managers that re-enter the registry from their own calls.
 */
#include "framework/FrameworkFactory.h"

#include "engine/core/FixedText.h"
#include "engine/core/RaisedFlag.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace qx {
namespace {

/// Counts the shutdowns, so that a pass notices when a script has emptied the list under it.
int s_Epoch = 0;
bool s_IsShuttingDown = false;

} // namespace

// Drops the first letter of the short name: qx.IPrefsManager gives "qx.PrefsManager", or
// "qx.PrefsManagerEditor" for the editor. The class must be registered under exactly that name, or
// the lookup throws.
const Type& FrameworkFactory::FindImplementation(const Type& interface, bool isEditor) {
    if (!interface.isInterface)
        throw FrameworkException(FixedText("You must get manager by interface, but '{0}' is not."), interface.Name());
    if (!interface.Name().starts_with("qx"))
        throw FrameworkException(FixedText("You must get a framework manager, but '{0}' is not."), interface.Name());
    const std::string name =
        Compose(isEditor ? "{0}.{1}Editor" : "{0}.{1}", interface.Namespace(), interface.ShortName().substr(1));
    const Type* implementation = Type::Find(name);
    if (!implementation)
        throw FrameworkException(FixedText("Can not find framework manager type '{0}'."), name);
    return *implementation;
}

std::shared_ptr<FrameworkManager> FrameworkFactory::GetManager(const Type& managerType) {
    QX_HOOK_STATIC(FrameworkFactory, GetManager, managerType);
    // Types are compared by address, so only the exact class matches, not one derived from it.
    for (const auto& manager : *FrameworkManagers)
        if (&manager->GetType() == &managerType)
            return manager;
    return CreateManager(managerType);
}

std::shared_ptr<FrameworkManager> FrameworkFactory::CreateManager(const Type& managerType) {
    QX_HOOK_STATIC(FrameworkFactory, CreateManager, managerType);
    // Null both for a type that has no makeShared and for an object that is not a
    // FrameworkManager.
    const auto manager =
        managerType.makeShared ? std::dynamic_pointer_cast<FrameworkManager>(managerType.makeShared()) : nullptr;
    if (!manager)
        throw FrameworkException(FixedText("Can not create manager '{0}'."), managerType.Name());
    // The new manager goes before the first one of lower priority. With 5, 0, 0 in the list, a 3
    // lands after the 5 and another 0 lands at the end. Priority is compared only here, so a later
    // change does not move a manager.
    const auto isLower = [&](const auto& other) { return other->Priority() < manager->Priority(); };
    FrameworkManagers->insert(std::ranges::find_if(*FrameworkManagers, isLower), manager);
    return manager;
}

void FrameworkFactory::Update(float elapseSeconds, float realElapseSeconds) {
    QX_HOOK_STATIC(FrameworkFactory, Update, elapseSeconds, realElapseSeconds);
    const int epoch = s_Epoch;
    for (auto next = FrameworkManagers->begin(); epoch == s_Epoch && next != FrameworkManagers->end();) {
        // The iterator moves on before the call, and the loop tests the epoch before touching it
        // again, because a shutdown inside OnUpdate clears the list and invalidates it. The copied
        // pointer keeps the manager alive until its call returns.
        const auto manager = *next++;
        manager->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

void FrameworkFactory::Shutdown() {
    QX_HOOK_STATIC(FrameworkFactory, Shutdown);
    if (s_IsShuttingDown)
        return; // Called again by a script that a manager's shutdown has run.
    const RaisedFlag shuttingDown(s_IsShuttingDown);
    // A shutdown may create a manager: those go down too, in reverse order after the rest.
    std::set<const FrameworkManager*> done;
    // Each round takes the managers not yet in done. If A creates B while shutting down, the next
    // round holds only B, and the round after that is empty and ends the loop.
    for (;;) {
        std::vector<std::shared_ptr<FrameworkManager>> managers;
        std::ranges::copy_if(*FrameworkManagers, std::back_inserter(managers),
                             [&](const auto& manager) { return !done.contains(manager.get()); });
        if (managers.empty())
            break;
        for (auto manager = managers.rbegin(); manager != managers.rend(); ++manager) {
            done.insert(manager->get());
            (*manager)->Shutdown();
        }
    }
    // Cleared only now, so that lookups during the rounds still find the existing managers. It
    // also keeps the addresses in done from being reused.
    FrameworkManagers->clear();
    ++s_Epoch;
}

QX_CLASS(FrameworkFactory, "qx.FrameworkFactory") {
    c.Static<&FrameworkFactory::Update>("Update");
    c.Static<&FrameworkFactory::Shutdown>("Shutdown");
    c.ReadOnlyField<&FrameworkFactory::Version>("Version");
}

} // namespace qx
