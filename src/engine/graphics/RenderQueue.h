#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace qx {

class Renderer;

/// The running renderers of one sorting layer. Its revision tells the draw lists when to be made anew, so a layer in
/// which nothing changes costs no work for each renderer.
class RenderQueue {
public:
    /// Back to front: the sprite masks, the layers of runtime/layers.json, then others in the order of their first use.
    static std::deque<RenderQueue>& All();
    static RenderQueue& Masks() { return All().front(); }
    static RenderQueue& Named(std::string_view name);

    static void InvalidateAll();

    explicit RenderQueue(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    const std::vector<Renderer*>& Renderers() const { return m_Renderers; } ///< In no order.
    std::uint64_t Revision() const { return m_Revision; }

    void Add(Renderer& renderer);
    void Remove(const Renderer& renderer);
    void Invalidate() { ++m_Revision; }

private:
    std::string m_Name;
    std::vector<Renderer*> m_Renderers;
    std::uint64_t m_Revision = 1;
};

} // namespace qx
