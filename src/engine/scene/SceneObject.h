#pragma once

#include "engine/scene/Transform.h"

#include <span>

namespace qx {

/// A named node of the scene that carries components. Make one with `Make<SceneObject>("name")`.
class SceneObject final : public EngineObject {
public:
    static constexpr int LAYER_COUNT = 32;

    enum class Search { ActiveOnly, IncludeInactive };

    explicit SceneObject(std::string name = "SceneObject");

    /// The first active object of that name, depth first; or at that path of names from one. Null when there is none.
    static SceneObject* Find(std::string_view nameOrPath);

    /// The objects without a parent, templates aside.
    static std::vector<SceneObject*> Roots();

    /// The first T on an active object of the scene, or null.
    template <class T>
    static T* FindComponent() {
        for (const SceneObject* root : Roots())
            if (T* found = root->GetComponentInChildren<T>())
                return found;
        return nullptr;
    }

    /// Hands a text to the handlers of that name on the named object; logs an error when there is none.
    static void SendMessage(std::string_view objectName, std::string_view handler, const std::string& text);

    Transform& GetTransform() const { return *m_Transform; }

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }

    /// Only a root's mark counts.
    void SurviveSceneLoads() { m_SurvivesSceneLoads = true; }
    bool SurvivesSceneLoads() const { return m_SurvivesSceneLoads; }

    /// A dormant object and its descendants are outside the scene: they never run and are never found. Templates stay
    /// so; objects under construction are woken once their members are filled in.
    void SetDormant(bool dormant);

    /// Wakes several trees so that each one's OnCreate already finds the others.
    static void WakeTogether(const std::vector<Handle<SceneObject>>& roots);

    /// On an active object the component's OnCreate and OnEnable have run when this returns.
    template <std::derived_from<Component> T>
    T& Attach() {
        RequireAlive();
        return static_cast<T&>(Adopt(Make<T>()));
    }
    Component& Attach(const Type& type);

    /// A copy, so handlers may change the list while the caller walks it. The transform is not in it.
    std::vector<Component*> Components() const { return m_Components; }
    /// The list itself, for a look that calls nothing: it is valid until a component is attached or detached.
    std::span<Component* const> ComponentsInPlace() const { return m_Components; }

    /// The first component of that class, or null. T may be an interface.
    template <class T>
    T* GetComponent() const {
        for (Component* component : m_Components)
            if (T* found = dynamic_cast<T*>(component))
                return found;
        return dynamic_cast<T*>(static_cast<Component*>(m_Transform));
    }
    Component* GetComponent(const Type& type) const;

    /// On this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        for (const SceneObject* object : Subtree(search))
            for (Component* component : object->m_Components)
                if (T* match = dynamic_cast<T*>(component))
                    found.push_back(match);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<T*> found = GetComponentsInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    /// This object and its descendants, depth first. ActiveOnly leaves out what is switched off, from here down.
    std::vector<SceneObject*> Subtree(Search search = Search::IncludeInactive) const;

    /// A copy of this object and its descendants with their components' stored members, under `parent` with the same
    /// local values. References into the original tree lead into the copy.
    SceneObject& Instantiate(Transform* parent = nullptr) const;

    /// The same, left dormant for the caller to adjust.
    SceneObject& CopyDormant(Transform* parent) const;

    EngineObject* As(const Type& type) override;
    EngineObject* FindPart(std::string_view path) override;

private:
    friend class Component;
    friend class Transform;

    void OnRelease() override;
    void RequireAlive() const;
    Component& Adopt(Component& component);
    void Detach(Component& component);
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);

    static inline Immortal<TransformList> s_Roots;

    Transform* m_Transform;
    std::vector<Component*> m_Components;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Dormant = false;
    bool m_SurvivesSceneLoads = false;
};

} // namespace qx
