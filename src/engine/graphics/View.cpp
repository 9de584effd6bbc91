/*
 * Keeps the list of running views sorted by depth and draws the render queues through a view.
 * Enabling a view enters it in that list, disabling takes it out, and a new depth moves it. Draw
 * clears the target, then goes through the queues in order, with a separate draw list for each.
 */
#include "engine/graphics/View.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Transform.h"
#include "engine/script/Registry.h"

#include "engine/graphics/GlCalls.h"
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace qx {

View::View(float depth) : m_Depth(depth) {}

View::~View() = default;

void View::SetDepth(float depth) {
    m_Depth = depth;
    // The count tells whether the view was running: one that was not must stay out of the list.
    if (std::erase(*s_Running, this) > 0)
        Enlist();
}

// Goes in front of the first view that is strictly deeper, so equal depths draw in the order they
// were enlisted: a second 2 enters 1, 2, 5 just before the 5.
void View::Enlist() {
    const auto later = std::ranges::find_if(*s_Running, [this](const View* view) { return view->m_Depth > m_Depth; });
    s_Running->insert(later, this);
}

void View::OnEnable() {
    Enlist();
    Graphics::JoinFrames();
}

void View::OnDisable() {
    std::erase(*s_Running, this);
}

Vector3 View::Forward() const {
    return GetTransform().Rotation() * Vector3(0, 0, 1);
}

void View::InvalidateLists() {
    for (const auto& list : m_Lists)
        if (list)
            list->Invalidate();
}

void View::Draw(RenderTexture& target, const Matrix& viewProjection, const Color* background) {
    target.Activate();
    if (background)
        glClearColor(background->r, background->g, background->b, background->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));

    m_Lists.resize(RenderQueue::All().size());
    for (auto list = m_Lists.begin(); const RenderQueue& queue : RenderQueue::All()) {
        if (!queue.Renderers().empty()) {
            if (!*list)
                *list = std::make_unique<DrawList>();
            (*list)->Draw(queue, *this, viewProjection);
        }
        // Moves on past an empty queue too, since a list belongs to the queue with the same index.
        ++list;
    }
}

QX_CLASS(View, "Engine.View", Component) {
    c.StoredProperty<&View::Depth, &View::SetDepth>("depth");
    c.Method<&View::Render>("Render");
}

} // namespace qx
