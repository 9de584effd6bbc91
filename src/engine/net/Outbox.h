#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx {

/// The messages that a connection has yet to write, in order. Their room is used again, so that a connection that keeps
/// sending allocates nothing once warm.
class Outbox {
public:
    bool IsEmpty() const { return !m_HasFront; }
    bool HasMoreThanOne() const { return m_Count > 0; }

    void Push(std::string_view message);

    /// The first message. It stays where it is, whatever is pushed meanwhile, until Pop: a write may point into it.
    const std::string& Front() const { return m_Front; }
    void Pop();

private:
    /// Room kept for one message at most, in bytes: a rare large one is not held for the connection's life.
    static constexpr std::size_t MOST_KEPT = 64 << 10;

    std::string m_Front;
    bool m_HasFront = false;
    std::vector<std::string> m_Behind; ///< A ring: those after the front, `m_Count` from `m_First` on.
    std::size_t m_First = 0, m_Count = 0;
};

} // namespace qx
