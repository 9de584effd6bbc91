#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRoot.h"

namespace qx {

/// A rectangle of the interface, on a scene object of its own. Its own space starts at its top left corner, with y
/// down.
class UIObject : public Renderer {
public:
    /// A new one under the root.
    template <std::derived_from<UIObject> T>
    static T& Create(std::string name) {
        SceneObject& object = Make<SceneObject>(std::move(name));
        object.GetTransform().SetParent(&UIRoot::GetTransform(), false);
        return object.Attach<T>();
    }

    float Width() const { return m_Size.x; }
    float Height() const { return m_Size.y; }
    void SetSize(float width, float height) { Change(m_Size, {width, height}); }

    /// In its parent's space.
    void SetPosition(float x, float y) { GetTransform().SetLocalPosition({x, -y, 0}); }

    /// The bounds, in the other object's space, of a rectangle of this one's.
    Rect TransformRect(Rect rect, const UIObject& space) const;

    /// Destroys its scene object at once.
    void Dispose() { GetSceneObject().DestroyNow(); }

protected:
    UIObject() : Renderer("Engine/Sprite") {}

private:
    Vector2 m_Size;
};

/// Shows nothing itself: it keeps a place for content that code makes.
class UIPlaceholder final : public UIObject {
public:
    /// Puts the content at its own corner, and disposes of the content it had.
    void SetNativeObject(UIObject& content);

private:
    void Collect(std::vector<Piece>&) override {}

    Handle<UIObject> m_Content;
};

} // namespace qx
