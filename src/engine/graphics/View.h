#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qx {

class DrawList;
class Renderer;
class RenderTexture;

/// What cameras and canvases share: each frame they draw the renderers they show, the lowest depth first.
class View : public Component {
public:
    ~View() override;

    /// Those that run, in the order they draw.
    static const std::vector<View*>& Running() { return *s_Running; }

    float Depth() const { return m_Depth; }
    void SetDepth(float depth);

    /// Draws now, running or not.
    virtual void Render() = 0;

    virtual bool Shows(const Renderer& renderer) const = 0;

    /// The direction in which it looks.
    Vector3 Forward() const;

protected:
    explicit View(float depth);

    /// Clears the depth and stencil buffers, and the picture too when a background is given; then draws.
    void Draw(RenderTexture& target, const Matrix& viewProjection, const Color* background);

    /// What Shows says has changed.
    void InvalidateLists();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Enlist();

    static inline Immortal<std::vector<View*>> s_Running;

    float m_Depth;
    std::vector<std::unique_ptr<DrawList>> m_Lists; ///< One for each render queue that ever held anything.
};

} // namespace qx
