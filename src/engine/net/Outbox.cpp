/*
 * Queues messages as a front string and a ring behind it, swapping strings on Pop so that their
 * room is reused.
 */
#include "engine/net/Outbox.h"

#include <algorithm>
#include <utility>

namespace qx {
namespace {

void Trim(std::string& room, std::size_t most) {
    if (room.capacity() > most)
        std::string().swap(room);
}

} // namespace

void Outbox::Push(std::string_view message) {
    if (!std::exchange(m_HasFront, true))
        return static_cast<void>(m_Front.assign(message));
    if (m_Count == m_Behind.size()) {
        // The oldest must be at index 0 before the ring grows, or the new slots would split the
        // order: with 8 full and m_First at 3, slot 3 moves to 0 and the next message goes to 8.
        std::rotate(m_Behind.begin(), m_Behind.begin() + static_cast<std::ptrdiff_t>(m_First), m_Behind.end());
        m_First = 0;
        m_Behind.resize(std::max<std::size_t>(8, m_Behind.size() * 2));
    }
    m_Behind[(m_First + m_Count++) % m_Behind.size()].assign(message);
}

void Outbox::Pop() {
    if (m_Count == 0) {
        m_HasFront = false;
        return Trim(m_Front, MOST_KEPT);
    }
    std::string& next = m_Behind[m_First];
    m_Front.swap(next);
    // This slot now holds the room of the message just popped.
    Trim(next, MOST_KEPT);
    m_First = (m_First + 1) % m_Behind.size();
    --m_Count;
}

} // namespace qx
