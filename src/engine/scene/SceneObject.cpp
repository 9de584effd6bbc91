/*
 * Keeps the tree of scene objects: how they are found, when they run, which components they carry,
 * and how whole subtrees are copied and destroyed. The parent and child links live in each
 * object's Transform, so every walk goes from object to transform to child object. A change of
 * activity first updates the state of the subtree and only then lets the affected components react
 * through Synchronize. Copies are built dormant and woken once they are complete.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Console.h"
#include "engine/script/Registry.h"

#include <unordered_map>

namespace qx {

// A new object has no parent, so its transform starts in the list of roots; SetParent moves it
// from there.
SceneObject::SceneObject(std::string name) : m_Transform(new Transform) {
    SetName(std::move(name));
    m_Transform->m_SceneObject = this;
    s_Roots->Add(*m_Transform);
}

// The children and components are walked as copies, since their destruction may edit the real
// lists. The transform goes last: its release unlinks this object from its parent, and its
// CanBeDestroyed agrees only while the object is dying.
void SceneObject::OnRelease() {
    for (const Transform* child : m_Transform->Children())
        child->GetSceneObject().DestroyNow();
    for (Component* component : Components())
        component->DestroyNow();
    m_ActiveInHierarchy = false;
    m_Transform->DestroyNow();
}

std::vector<SceneObject*> SceneObject::Roots() {
    std::vector<SceneObject*> roots;
    for (const Transform* root : s_Roots->Items())
        if (!root->GetSceneObject().m_Dormant)
            roots.push_back(&root->GetSceneObject());
    return roots;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) const {
    std::vector<SceneObject*> found, pending{const_cast<SceneObject*>(this)};
    while (!pending.empty()) {
        SceneObject* object = pending.back();
        pending.pop_back();
        // Only the object's own flag is tested, so inactive ancestors of the starting object do
        // not matter. Skipping an object also skips its descendants, because they are never
        // pushed.
        if (search == Search::ActiveOnly && !object->m_ActiveSelf)
            continue;
        found.push_back(object);
        const auto& children = object->m_Transform->m_Children.Items();
        // Pushed in reverse so that the first child is popped first. For A with children B and C,
        // where B has a child D, the result is A, B, D, C.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back(&(*child)->GetSceneObject());
    }
    return found;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    for (const SceneObject* root : Roots())
        for (SceneObject* object : root->Subtree(Search::ActiveOnly)) {
            if (object->Name() == nameOrPath)
                return object;
            // For "Body/Head", an object named "Body" is asked for its descendant "Head".
            // Transform::Find ignores activity, hence the check of the result; if it fails, the
            // search goes on with the next object.
            if (object->Name() == nameOrPath.substr(0, slash))
                if (const Transform* found = object->m_Transform->Find(nameOrPath.substr(slash + 1));
                    found && found->GetSceneObject().m_ActiveInHierarchy)
                    return &found->GetSceneObject();
        }
    return nullptr;
}

// Every component of the receiver that has such a handler gets the text, not just the first.
// IsAlive is asked for each one because an earlier handler may have destroyed it.
void SceneObject::SendMessage(std::string_view objectName, std::string_view handler, const std::string& text) {
    bool delivered = false;
    if (const SceneObject* receiver = Find(objectName))
        for (Component* component : receiver->Components())
            if (const Type::Message* message = component->GetType().FindMessage(handler);
                message && component->IsAlive()) {
                Console::Guard([&] { message->deliver(*component, text); });
                delivered = true;
            }
    if (!delivered)
        Console::Error("The message '{}' is dropped: no active scene object '{}' handles it.", handler, objectName);
}

void SceneObject::SetActive(bool active) {
    m_ActiveSelf = active;
    RefreshActivity();
}

void SceneObject::SetDormant(bool dormant) {
    m_Dormant = dormant;
    RefreshActivity();
}

void SceneObject::WakeTogether(const std::vector<Handle<SceneObject>>& roots) {
    std::vector<Component*> changed;
    for (const Handle<SceneObject>& root : roots)
        if (root) {
            // All trees are marked awake and their changes collected before the first Synchronize.
            // Waking them one by one would run handlers while later trees are still dormant and
            // cannot be found. Null handles are skipped.
            root->m_Dormant = false;
            root->CollectActivityChanges(changed);
        }
    for (Component* component : changed)
        component->Synchronize();
}

void SceneObject::RefreshActivity() {
    // The whole subtree learns its state before any handler runs, since handlers may change the tree.
    std::vector<Component*> changed;
    CollectActivityChanges(changed);
    for (Component* component : changed)
        component->Synchronize();
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& changed) {
    const Transform* parent = m_Transform->Parent();
    const bool active =
        m_ActiveSelf && !m_Dormant && IsAlive() && (!parent || parent->GetSceneObject().m_ActiveInHierarchy);
    // An unchanged state ends the walk, since descendants depend on this object only through this
    // flag. Switching on a child of an inactive parent therefore collects nothing. The flag is
    // written before the recursion because the children read it.
    if (std::exchange(m_ActiveInHierarchy, active) == active)
        return;
    changed.insert(changed.end(), m_Components.begin(), m_Components.end());
    for (const Transform* child : m_Transform->m_Children.Items())
        child->GetSceneObject().CollectActivityChanges(changed);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT)
        throw ArgumentError("cannot put '{}' on layer {}: layers run from 0 to {}", Name(), layer, LAYER_COUNT - 1);
    // The new layer is stored before the components are told, and setting the same layer again
    // tells nobody.
    if (std::exchange(m_Layer, layer) != layer)
        for (Component* component : m_Components)
            component->OnPlacementChanged();
}

void SceneObject::RequireAlive() const {
    if (IsDying())
        throw Error("cannot attach a component to '{}': it is destroyed", Name());
}

Component& SceneObject::Attach(const Type& type) {
    RequireAlive();
    if (!type.IsA(TypeOf<Component>()) || !type.makeEngineObject)
        throw ArgumentError("{} is not a component that can be attached", type.Name());
    return Adopt(static_cast<Component&>(type.makeEngineObject()));
}

Component& SceneObject::Adopt(Component& component) {
    // The component is linked both ways before Synchronize, so handlers that run there can reach
    // their object and find the component on it.
    component.m_SceneObject = this;
    m_Components.push_back(&component);
    component.Synchronize();
    return component;
}

void SceneObject::Detach(Component& component) {
    std::erase(m_Components, &component);
}

Component* SceneObject::GetComponent(const Type& type) const {
    for (Component* component : m_Components)
        if (const Type& its = component->GetType(); its.IsA(type) || its.Implements(type))
            return component;
    // The transform is not in m_Components, so it is the last resort. Asking for the Component
    // class gives the first attached component, or the transform when there is none.
    return TypeOf<Transform>().IsA(type) ? m_Transform : nullptr;
}

EngineObject* SceneObject::As(const Type& type) {
    return TypeOf<SceneObject>().IsA(type) ? static_cast<EngineObject*>(this) : GetComponent(type);
}

EngineObject* SceneObject::FindPart(std::string_view path) {
    const Transform* found = m_Transform->Find(path);
    return found ? &found->GetSceneObject() : nullptr;
}

SceneObject& SceneObject::Instantiate(Transform* parent) const {
    SceneObject& copy = CopyDormant(parent);
    copy.SetDormant(false);
    return copy;
}

SceneObject& SceneObject::CopyDormant(Transform* parent) const {
    std::unordered_map<const Object*, EngineObject*> copies;
    std::vector<std::pair<const Component*, Component*>> components;
    SceneObject& root = Make<SceneObject>();
    // Dormant before anything is attached, so that no handler runs on a half-filled copy.
    root.SetDormant(true);
    try {
        // The list is complete before the first copy is placed, so a copy put under a part of the
        // original is not copied again. Parents come before their children, so copies.at below
        // finds the parent's copy.
        for (const SceneObject* original : Subtree()) {
            SceneObject& copy = original == this ? root : Make<SceneObject>();
            const Transform& from = *original->m_Transform;
            copies.insert({{original, &copy}, {&from, copy.m_Transform}});
            copy.SetName(original->Name());
            copy.m_Tag = original->m_Tag;
            copy.m_Layer = original->m_Layer;
            copy.m_ActiveSelf = original->m_ActiveSelf;
            copy.m_Transform->m_LocalPosition = from.m_LocalPosition;
            copy.m_Transform->m_LocalRotation = from.m_LocalRotation;
            copy.m_Transform->m_LocalScale = from.m_LocalScale;
            // The fields are written directly, without the setters, and SetParent returns early
            // for a root without a new parent. The matrix must therefore be marked stale here.
            copy.m_Transform->m_IsStale = true;
            // Must come before the components are attached: under the dormant root the copy
            // becomes inactive, and its components stay asleep.
            copy.m_Transform->SetParent(original == this ? parent : static_cast<Transform*>(copies.at(from.Parent())),
                                        false);
            for (const Component* component : original->m_Components) {
                components.emplace_back(component, &copy.Attach(component->GetType()));
                copies.emplace(component, components.back().second);
            }
        }
        // Members are filled in only after every object and component has its copy, so a reference
        // may lead to any part of the tree, even a later one. References to things outside the
        // tree, and null ones, stay as they are.
        for (const auto& [original, copy] : components) {
            Value members = Mapper::WriteMembers(*original);
            members.VisitAll([&copies](Value& value) {
                if (const auto inside = copies.find(value.GetObject()); inside != copies.end())
                    value = Handle<EngineObject>(inside->second);
            });
            Mapper::ReadMembers(members, *copy);
        }
    } catch (const std::exception&) {
        // SetParent, for one, throws when the parent is dying or the hierarchy would get too deep.
        // Destroying the root takes the copies already placed under it along.
        root.DestroyNow();
        throw;
    }
    return root;
}

QX_CLASS(SceneObject, "Engine.SceneObject", EngineObject) {
    c.New<>();
    c.New<std::string>();
    c.Static<&SceneObject::Find>("Find");
    c.Property<&SceneObject::GetTransform>("transform");
    c.Property<&SceneObject::IsActiveSelf, &SceneObject::SetActive>("active");
    c.Property<&SceneObject::IsActiveInHierarchy>("activeInHierarchy");
    c.Property<&SceneObject::Layer, &SceneObject::SetLayer>("layer");
    c.Property<&SceneObject::Tag, &SceneObject::SetTag>("tag");
    c.Method<&SceneObject::SetActive>("SetActive");
    c.Method<&SceneObject::SurviveSceneLoads>("SurviveSceneLoads");
    c.Method("Attach", [](SceneObject& self, const Type& type) { return &self.Attach(type); });
    c.Method("Component", [](SceneObject& self, const Type& type) { return self.GetComponent(type); });
    // The parent is optional so that scripts may leave it out, which makes the copy a root.
    c.Method("Instantiate", [](SceneObject& self, std::optional<Transform*> parent) {
        return &self.Instantiate(parent.value_or(nullptr));
    });
}

} // namespace qx
