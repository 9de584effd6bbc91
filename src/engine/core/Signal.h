#pragma once

#include "engine/core/Console.h"

#include <functional>
#include <memory>
#include <vector>

namespace qx {

/// A main-thread event. A listener may connect and disconnect others or itself; one that throws is reported and does
/// not stop the rest.
template <class... Args>
class Signal {
public:
    using Id = int; ///< Never 0.

    Id Connect(std::function<void(Args...)> listener) {
        Change().push_back(std::make_shared<Entry>(Entry{++m_LastId, std::move(listener)}));
        return m_LastId;
    }

    void Disconnect(Id id) {
        std::erase_if(Change(), [id](const std::shared_ptr<Entry>& entry) {
            entry->connected = entry->id != id;
            return !entry->connected;
        });
    }

    void Emit(Args... args) const {
        if (const auto entries = m_Entries)
            for (const auto& entry : *entries)
                if (entry->connected)
                    Console::Guard([&] { entry->listener(args...); });
    }

private:
    struct Entry {
        Id id;
        std::function<void(Args...)> listener;
        bool connected = true;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    /// A fresh copy of the list, so that a running Emit keeps the one it started with.
    Entries& Change() {
        m_Entries = std::make_shared<Entries>(m_Entries ? *m_Entries : Entries());
        return *m_Entries;
    }

    std::shared_ptr<Entries> m_Entries;
    Id m_LastId = 0;
};

} // namespace qx
