#include "engine/core/EngineObject.h"

#include "engine/core/Console.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Error.h"
#include "engine/core/Type.h"

#include <utility>

namespace qx {
namespace {

Immortal<std::vector<std::uint32_t>> s_FreeSlots;
Immortal<std::vector<EngineObject::Id>> s_Doomed;
Immortal<std::vector<std::unique_ptr<EngineObject>>> s_Destroyed;

} // namespace

EngineObject::EngineObject() {
    if (s_FreeSlots->empty()) {
        s_FreeSlots->push_back(static_cast<std::uint32_t>(s_Slots->size()));
        s_Slots->push_back({nullptr, 1});
    }
    Slot& slot = (*s_Slots)[s_FreeSlots->back()];
    slot.object = this;
    m_Id = {s_FreeSlots->back(), slot.generation};
    s_FreeSlots->pop_back();
}

EngineObject::~EngineObject() {
    if (IsAlive()) // A derived constructor threw.
        FreeSlot();
}

void EngineObject::FreeSlot() {
    Slot& slot = (*s_Slots)[m_Id.index];
    slot.object = nullptr;
    if (++slot.generation != 0) // A slot that has used up its generations is retired.
        s_FreeSlots->push_back(m_Id.index);
}

void EngineObject::RequireDestroyable() const {
    if (!CanBeDestroyed())
        throw Error("cannot destroy the {} of '{}' by itself: destroy its owner", GetType().Name(), Name());
}

void EngineObject::Destroy() {
    RequireDestroyable();
    s_Doomed->push_back(m_Id);
}

void EngineObject::DestroyAfter(float seconds) {
    RequireDestroyable();
    DelayedCalls::After(seconds, [id = m_Id] { s_Doomed->push_back(id); });
}

void EngineObject::DestroyNow() {
    if (m_Dying)
        return;
    RequireDestroyable();
    m_Dying = true;
    Console::Guard([this] { OnRelease(); });
    FreeSlot();
    s_Destroyed->emplace_back(this);
}

EngineObject* EngineObject::As(const Type& type) {
    return GetType().IsA(type) ? this : nullptr;
}

int EngineObject::AliveCount() {
    return static_cast<int>(s_Slots->size() - s_FreeSlots->size());
}

void EngineObject::FinishFrame() {
    while (!s_Doomed->empty() || !s_Destroyed->empty()) {
        for (const Id id : std::exchange(*s_Doomed, {}))
            if (EngineObject* object = FromId(id))
                object->DestroyNow();
        std::exchange(*s_Destroyed, {}).clear();
    }
}

void EngineObject::DestroyAll() {
    for (std::size_t index = 0; index < s_Slots->size(); ++index)
        if (EngineObject* object = (*s_Slots)[index].object; object && object->CanBeDestroyed())
            object->DestroyNow();
    FinishFrame();
}

void ThrowNullHandle() {
    throw Error("an engine object that is needed here was never set or has been destroyed");
}

} // namespace qx
