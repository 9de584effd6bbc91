/*
 * Builds object trees from parsed JSON in two passes. TreeBuilder first creates the objects depth
 * first, sets their own members and attaches components, while the components' members wait in a
 * list. Finish then resolves object paths, reads those members and hands the roots to the caller.
 * Until that succeeds the builder owns the roots, so an error on the way destroys them. Templates
 * and scenes share this path and differ in how object paths are read.
 */
#include "engine/assets/SceneData.h"

#include "engine/assets/AssetImporter.h"
#include "engine/core/Mapper.h"

#include <algorithm>
#include <map>
#include <utility>

namespace qx {
namespace {

class TreeBuilder;

/// Sets a member on an object that its "name" and "template" have made.
using MemberSetter = void (*)(TreeBuilder&, SceneObject&, const Value&);

/// A scene object's members, each with its setter; "name" and "template" have none.
const std::map<std::string, MemberSetter, std::less<>>& ObjectMembers();

/// Makes every object and component first and fills in the members afterwards, so that references may point forward.
class TreeBuilder {
public:
    explicit TreeBuilder(bool isTemplate) : m_IsTemplate(isTemplate) {}

    // After a successful Finish m_Roots is empty and nothing happens here; after an error this
    // destroys what was built so far.
    ~TreeBuilder() {
        for (const Handle<SceneObject>& root : m_Roots)
            root->DestroyNow();
    }

    // Create stands outside the try because the message needs the object's name. Children come
    // back here through Apply, so a tree is built by recursion.
    void AddObject(const Value& node, Transform* parent = nullptr) {
        SceneObject& object = Create(node, parent);
        try {
            for (const auto& [key, value] : node.AsDict())
                Apply(object, key, value);
        } catch (const Error& error) {
            throw FormatError("object '{}': {}", object.Name(), error.what());
        }
    }

    /// On a template's copy, an entry for a class that the template has changes that component.
    void AddComponent(SceneObject& object, Value members) {
        const Type& type = SceneData::TakeClass(members);
        // With one Light in the template, the first entry for Light finds it and takes it off
        // m_FromTemplates; a second entry no longer finds it there and attaches a new Light.
        Component* component = object.GetComponent(type);
        if (!component || std::erase(m_FromTemplates, component) == 0)
            component = &object.Attach(type);
        m_Members.emplace_back(component, std::move(members));
    }

    std::vector<Handle<SceneObject>> Finish() {
        for (auto& [component, members] : m_Members) {
            try {
                // Comes before the read, because the members still hold paths where the component
                // wants objects.
                ResolveObjectReferences(members);
                Mapper::ReadMembers(members, *component, Mapper::UnknownMembers::Refuse);
            } catch (const Error& error) {
                throw FormatError("object '{}': {}", component->Name(), error.what());
            }
        }
        // Leaves m_Roots empty, so that the destructor does not destroy what the caller now owns.
        return std::exchange(m_Roots, {});
    }

private:
    SceneObject& Create(const Value& node, Transform* parent) {
        const Value* source = node.Find("template");
        const auto original = source ? Mapper::Read<Handle<SceneObject>>(*source) : nullptr;
        // A reference that ReadJson could not fill is null here and throws; a node without
        // "template" leaves source null and gets a plain object.
        if (source && !original)
            throw FormatError("the template of {} is missing",
                              node.Find("name") ? "'" + node["name"].ToText() + "'" : std::string("an object"));
        std::string name = Mapper::ReadOr<std::string>(node["name"], original ? original->Name() : "SceneObject");

        SceneObject& object = original ? original->CopyDormant(nullptr) : Make<SceneObject>();
        object.SetName(std::move(name));
        object.SetDormant(true);
        // A new object counts as a root at first, so that the destructor reaches it if a later
        // step throws. Once it has a parent, that tree holds it and the entry goes; otherwise
        // FindObject would take it for a root.
        m_Roots.emplace_back(object);
        if (parent) {
            object.GetTransform().SetParent(parent, false);
            object.SetDormant(false); // Its root still is.
            m_Roots.pop_back();
        }
        if (original)
            for (Component* component : object.Components())
                m_FromTemplates.push_back(component);
        return object;
    }

    void Apply(SceneObject& object, const std::string& key, const Value& value) {
        const auto member = ObjectMembers().find(key);
        if (member == ObjectMembers().end())
            throw FormatError("a scene object has no member '{}'", key);
        // "name" and "template" have a null setter because Create has used them already.
        if (member->second)
            member->second(*this, object, value);
    }

    // In a scene, "Car/Body" matches the root "Car" and asks it for the part "Body"; in a template
    // the prefix is empty and the root gets the whole path. When roots share a name, the first
    // that has the path wins.
    EngineObject& FindObject(const std::string& path) const {
        for (const Handle<SceneObject>& root : m_Roots) {
            const std::string prefix = m_IsTemplate ? "" : root->Name() + "/";
            if (path == (m_IsTemplate ? "" : root->Name()))
                return *root;
            if (EngineObject* found = path.starts_with(prefix) ? root->FindPart(path.substr(prefix.size())) : nullptr)
                return *found;
        }
        throw FormatError("there is no object at '{}'", path);
    }

    void ResolveObjectReferences(Value& data) const {
        data.VisitAll([this](Value& value) {
            if (const Value* path = value.Find("$object"))
                value = Handle<EngineObject>(FindObject(path->AsText()));
        });
    }

    bool m_IsTemplate;
    std::vector<Handle<SceneObject>> m_Roots;
    std::vector<Component*> m_FromTemplates;
    // Filled by AddComponent and read in Finish, when all the objects exist.
    std::vector<std::pair<Component*, Value>> m_Members;
};

// The transparent std::less<> lets IsObjectMember search by string_view without making a string.
const std::map<std::string, MemberSetter, std::less<>>& ObjectMembers() {
    static const std::map<std::string, MemberSetter, std::less<>> members{
        {"name", nullptr},
        {"template", nullptr},
        {"active", [](TreeBuilder&, SceneObject& object, const Value& value) { object.SetActive(value.AsBool()); }},
        {"layer",
         [](TreeBuilder&, SceneObject& object, const Value& value) { object.SetLayer(Mapper::Read<int>(value)); }},
        {"tag", [](TreeBuilder&, SceneObject& object, const Value& value) { object.SetTag(value.AsText()); }},
        {"position", [](TreeBuilder&, SceneObject& object,
                        const Value& value) { object.GetTransform().SetLocalPosition(Mapper::Read<Vector3>(value)); }},
        {"rotation",
         [](TreeBuilder&, SceneObject& object, const Value& value) {
             object.GetTransform().SetLocalEulerAngles(Mapper::Read<Vector3>(value));
         }},
        {"scale", [](TreeBuilder&, SceneObject& object,
                     const Value& value) { object.GetTransform().SetLocalScale(Mapper::ReadOr(value, Vector3(1))); }},
        {"components",
         [](TreeBuilder& builder, SceneObject& object, const Value& value) {
             for (const Value& component : value.AsList())
                 builder.AddComponent(object, component);
         }},
        {"children",
         [](TreeBuilder& builder, SceneObject& object, const Value& value) {
             for (const Value& child : value.AsList())
                 builder.AddObject(child, &object.GetTransform());
         }},
    };
    return members;
}

/// A template's instances take its "name", else the file's.
const AssetImporter IMPORTER(".template", [](AssetFile& file) -> EngineObject& {
    const Value node = file.ReadJson();
    SceneObject& root = SceneData::BuildTemplate(node);
    // AssetImporter::Run names the asset by file.name after this returns. For "a.template" without
    // "name" or "template", the root is built as "SceneObject" and ends up as "a".
    if (node.Find("name"))
        file.name = root.Name();
    return root;
});

} // namespace

SceneObject& SceneData::BuildTemplate(const Value& node) {
    TreeBuilder builder(true);
    builder.AddObject(node);
    // One object is added without a parent, so there is exactly one root.
    return *builder.Finish().front();
}

std::vector<Handle<SceneObject>> SceneData::BuildScene(const Value& scene) {
    if (!scene["objects"].IsList())
        throw FormatError("a scene needs a list \"objects\"");
    // One builder takes all the objects, so that a path in one tree can lead into another.
    TreeBuilder builder(false);
    for (const Value& node : scene["objects"].AsList())
        builder.AddObject(node);
    return builder.Finish();
}

bool SceneData::IsObjectMember(std::string_view key) {
    return ObjectMembers().contains(key);
}

const Type& SceneData::TakeClass(Value& data) {
    const std::string name = std::as_const(data)["class"].ToText();
    const Type* type = Type::Find(name);
    if (!type)
        throw FormatError("there is no class '{}'", name);
    // "class" has to go because ReadMembers is told to refuse members that the object does not
    // know.
    std::erase_if(data.AsDict(), [](const auto& member) { return member.first == "class"; });
    return *type;
}

} // namespace qx
