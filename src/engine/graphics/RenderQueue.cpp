/*
 * Keeps the list of queues and the renderers in each. Adding or removing a renderer raises its
 * queue's revision, and each renderer remembers its own index so that it can be removed without a
 * search.
 */
#include "engine/graphics/RenderQueue.h"

#include "engine/core/Json.h"
#include "engine/core/RuntimeFiles.h"
#include "engine/graphics/Renderer.h"

#include <algorithm>

namespace qx {

std::deque<RenderQueue>& RenderQueue::All() {
    static Immortal<std::deque<RenderQueue>> queues;
    if (queues->empty()) {
        queues->emplace_back("");
        const Value layers = Json::Parse(*RuntimeFiles::Find("layers.json"));
        for (const Value& name : layers["sortingLayers"].AsList())
            queues->emplace_back(name.AsText());
    }
    return *queues;
}

RenderQueue& RenderQueue::Named(std::string_view name) {
    if (name.empty())
        name = "Default";
    const auto found = std::ranges::find(All(), name, &RenderQueue::m_Name);
    // Appending to a deque leaves the other queues where they are, so the pointers that renderers
    // hold stay good.
    return found != All().end() ? *found : All().emplace_back(std::string(name));
}

void RenderQueue::InvalidateAll() {
    for (RenderQueue& queue : All())
        queue.Invalidate();
}

void RenderQueue::Add(Renderer& renderer) {
    renderer.m_QueueIndex = m_Renderers.size();
    m_Renderers.push_back(&renderer);
    Invalidate();
}

void RenderQueue::Remove(const Renderer& renderer) {
    // The last renderer fills the gap: taking out index 1 of 4 moves the one at index 3 to 1. Both
    // lines need back(), so the pop comes after them.
    m_Renderers.back()->m_QueueIndex = renderer.m_QueueIndex;
    m_Renderers[renderer.m_QueueIndex] = m_Renderers.back();
    m_Renderers.pop_back();
    Invalidate();
}

} // namespace qx
