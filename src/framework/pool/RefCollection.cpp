/*
 * Lends records of one type and takes them back through a first-in, first-out queue: Release
 * appends, while Acquire takes the front and constructs only when the queue is empty. One mutex
 * guards the queue and the counters together. Add fills the queue ahead of need; Remove and
 * RemoveAll touch free records only.
 */
#include "framework/pool/RefCollection.h"

#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "framework/FrameworkException.h"

#include <algorithm>

namespace qx {

void RefCollection::RequireType(const std::type_info& type, CompositeFormatString<1> message) const {
    if (type != m_RefType)
        throw FrameworkException(message, FullName(type));
}

std::shared_ptr<IRef> RefCollection::Acquire(Factory construct) {
    QX_HOOK(RefCollection, Acquire, construct);
    {
        const std::lock_guard lock(m_Lock);
        ++m_UsingRefCount;
        ++m_AcquireRefCount;
        if (!m_RefQueue.empty()) {
            std::shared_ptr<IRef> head = std::move(m_RefQueue.front());
            m_RefQueue.pop_front();
            return head;
        }
        ++m_AddRefCount;
    }
    return std::static_pointer_cast<IRef>(construct());
}

void RefCollection::Release(const std::shared_ptr<IRef>& reference) {
    QX_HOOK(RefCollection, Release, reference);
    // Clear runs before the lock is taken, as an override may release further records to this
    // collection and the mutex is not recursive.
    Required(reference, "reference").Clear();
    const std::lock_guard lock(m_Lock);
    if (std::ranges::find(m_RefQueue, reference) != m_RefQueue.end())
        throw FrameworkException(FixedText("The reference has been released."));
    m_RefQueue.push_back(reference);
    --m_UsingRefCount;
    ++m_ReleaseRefCount;
}

void RefCollection::Add(Factory construct, int count) {
    QX_HOOK(RefCollection, Add, construct, count);
    const std::lock_guard lock(m_Lock);
    // Runs the constructor under the lock, unlike Acquire, so it must not call back into this
    // collection.
    for (; count > 0; --count, ++m_AddRefCount)
        m_RefQueue.push_back(std::static_pointer_cast<IRef>(construct()));
}

void RefCollection::Remove(int count) {
    QX_HOOK(RefCollection, Remove, count);
    const std::lock_guard lock(m_Lock);
    // Only records really dropped are counted: a count of 5 with 2 free adds 2.
    for (; count > 0 && !m_RefQueue.empty(); --count, ++m_RemoveRefCount)
        m_RefQueue.pop_front();
}

void RefCollection::RemoveAll() {
    QX_HOOK(RefCollection, RemoveAll);
    const std::lock_guard lock(m_Lock);
    m_RemoveRefCount += static_cast<int>(m_RefQueue.size());
    m_RefQueue.clear();
}

} // namespace qx
