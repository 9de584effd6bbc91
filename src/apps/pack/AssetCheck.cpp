/*
 * Checks the planned archives against each other and against the engine's own types, and gathers
 * the faults as text instead of stopping at the first. The Checker first indexes which archive
 * holds each path and which shader names exist, then goes through the archives one by one with the
 * set of archives that each can reach. For each JSON asset it walks the references, then runs the
 * checks of that kind of file. Object paths are only noted during the walk, and looked up once the
 * tree of names has been built. Parsed files and template trees are kept, so that many references
 * to one asset cost one parse.
 */
#include "apps/pack/AssetCheck.h"

#include "engine/assets/SceneData.h"
#include "engine/core/ByteText.h"
#include "engine/core/Json.h"
#include "engine/core/Mapper.h"
#include "engine/core/Type.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <set>

namespace qx {
namespace {

// An empty `where` stands for the top of the file, so "shader" there stays "shader", while
// "m_Size" in "components[0]" becomes "components[0].m_Size".
std::string Member(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

std::string Item(const std::string& where, std::size_t index) {
    return fmt::format("{}[{}]", where, index);
}

/// The names of an object and its children, as a template or scene gives them.
struct NameTree {
    std::string name;
    std::vector<NameTree> children;

    /// The object at a path below this one, as the player looks for it.
    const NameTree* Find(std::string_view path) const {
        // For "a/b" this looks for a child "a", then for "b" below it. Siblings may share a name:
        // when the first "a" has no "b", the loop goes on to the next "a". Without a slash,
        // `substr(0, npos)` is the whole path.
        const std::size_t slash = path.find('/');
        for (const NameTree& child : children)
            if (child.name == path.substr(0, slash))
                if (const NameTree* found =
                        slash == std::string_view::npos ? &child : child.Find(path.substr(slash + 1)))
                    return found;
        return nullptr;
    }
};

class Checker {
public:
    // Indexes all archives before any check, because a material or a reference may name something
    // in an archive that comes later in the map. The plans are held by reference and must outlive
    // the checker.
    explicit Checker(const ArchivePlans& plans) : m_Plans(plans) {
        for (const auto& [name, plan] : plans)
            for (const auto& [path, content] : plan.assets) {
                m_Holders[path] = name;
                if (path.ends_with(".shader"))
                    try {
                        m_Shaders.insert(ShaderSource::Parse(AsText(content)).name);
                    } catch (const FormatError&) {
                        // Told when the shader itself is checked.
                    }
            }
    }

    // The reach is set anew for each archive and starts with the archive itself, so that
    // references within it pass. The list of faults is moved out at the end, so a Checker serves
    // for one run.
    std::vector<std::string> Run() {
        for (const auto& [name, plan] : m_Plans) {
            m_Reach = {name};
            AddNeeds(name);
            for (const auto& [path, content] : plan.assets)
                CheckAsset(path, content);
        }
        return std::move(m_Faults);
    }

private:
    // Follows needs of needs. The result of `insert` also ends circles: if a needs b and b needs
    // a, the second visit to a inserts nothing. `at` would throw for an unknown archive, but
    // PlanArchives refuses such names beforehand.
    void AddNeeds(const std::string& archive) {
        for (const std::string& need : m_Plans.at(archive).needs)
            if (m_Reach.insert(need).second)
                AddNeeds(need);
    }

    template <class... Args>
    void Fault(const std::string& where, fmt::format_string<Args...> text, Args&&... args) {
        // `m_File` must already name the asset being checked. A fault of the file as a whole
        // passes an empty `where`, which leaves out the second "...: " part.
        m_Faults.push_back(fmt::format("assets/{}: {}{}", m_File, where.empty() ? "" : where + ": ",
                                       fmt::format(text, std::forward<Args>(args)...)));
    }

    // Null means either that no archive holds the path or that its content is not JSON. A failed
    // parse is kept too, as an empty optional, and is not tried again. The pointer stays good
    // while more files are parsed, since a std::map does not move its entries.
    const Value* Json(const std::string& path) {
        const auto holder = m_Holders.find(path);
        if (holder == m_Holders.end())
            return nullptr;
        const auto [parsed, isNew] = m_Parsed.try_emplace(path);
        if (isNew)
            parsed->second = Json::TryParse(AsText(m_Plans.at(holder->second).assets.at(path)));
        return parsed->second ? &*parsed->second : nullptr;
    }

    void CheckAsset(const std::string& path, const Bytes& content) {
        if (path.ends_with(".shader")) {
            m_File = path;
            try {
                ShaderSource::Parse(AsText(content));
            } catch (const FormatError& error) {
                // The message is passed as an argument, so that braces in it are not taken for
                // placeholders.
                Fault("", "{}", error.what());
            }
            return;
        }
        const bool isTemplate = path.ends_with(".template"), isScene = path.ends_with(".scene");
        if (!isTemplate && !isScene && !path.ends_with(".material") && !path.ends_with(".spriteatlas") &&
            !path.ends_with(".mesh") && !path.ends_with(".asset"))
            return;
        const std::optional<Value> data = Json::TryParse(AsText(content));
        if (!data)
            return; // The packer has refused it already.
        // The order matters from here on: CheckReferences uses `m_File` to find the referring
        // archive, and fills `m_Objects`, which must not keep entries of the previous file.
        m_File = path;
        m_Objects.clear();
        CheckReferences(*data, "");
        if (isTemplate) {
            const NameTree root = CheckObject(*data, "");
            // An empty target passes without a lookup here, since a template has one root that
            // paths start below. A scene has no such root, so there every target is looked up.
            for (const auto& [target, where] : m_Objects)
                if (!target.empty() && !root.Find(target))
                    Fault(where, "there is no object at '{}' below the template's root", target);
        } else if (isScene) {
            // A nameless node stands above the scene's objects, so that Find can treat the first
            // part of a path like any other.
            NameTree top;
            if (data->Find("objects") && (*data)["objects"].IsList())
                for (std::size_t i = 0; const Value& node : (*data)["objects"].AsList())
                    top.children.push_back(CheckObject(node, Item("objects", i++)));
            for (const auto& [target, where] : m_Objects)
                if (!top.Find(target))
                    Fault(where, "there is no object at '{}' from the top of the scene", target);
        } else if (path.ends_with(".spriteatlas")) {
            CheckAtlas(*data);
        } else if (path.ends_with(".material")) {
            const Value& shader = (*data)["shader"];
            // Shader names are looked up in the whole tree, whatever archive holds them, unlike
            // {"$asset": ...} references, which are bound to the reach.
            if (shader.IsText() && !m_Shaders.contains(shader.AsText()) && !Shader::IsBuiltIn(shader.AsText()))
                Fault("shader", "there is no shader '{}', built in or in the tree", shader.AsText());
        } else if (path.ends_with(".mesh")) {
            CheckMesh(*data);
        }
    }

    // A dictionary with a text under "$asset" or "$object" is a reference and ends the walk there:
    // its other members are not visited. If that member is not text, the dictionary is walked like
    // any other.
    void CheckReferences(const Value& value, const std::string& where) {
        if (value.IsList()) {
            for (std::size_t i = 0; const Value& item : value.AsList())
                CheckReferences(item, Item(where, i++));
        } else if (value.IsDict()) {
            if (const Value* reference = value.Find("$asset"); reference && reference->IsText())
                return CheckReference(reference->AsText(), where);
            // Only noted, because the names that the path must match are not known until
            // CheckObject has gone through the file. The cast drops the reference that
            // `emplace_back` returns.
            if (const Value* object = value.Find("$object"); object && object->IsText())
                return static_cast<void>(m_Objects.emplace_back(object->AsText(), where));
            for (const auto& [key, item] : value.AsDict())
                CheckReferences(item, Member(where, key));
        }
    }

    /// The asset must lie in the archive that refers to it or in one that it needs, and have the part after '#'.
    void CheckReference(const std::string& reference, const std::string& where) {
        // For "ui/a.spriteatlas#icon" the path is "ui/a.spriteatlas" and the part "icon"; without
        // '#', the path is the whole text. The tests below exclude each other, so that one
        // reference gives one fault at most, and the part is looked at only when the asset is
        // within reach.
        const std::size_t mark = reference.find('#');
        const std::string path = reference.substr(0, mark);
        const auto holder = m_Holders.find(path);
        if (holder == m_Holders.end())
            Fault(where, "no archive holds '{}': its file belongs at assets/{}", reference, path);
        else if (!m_Reach.contains(holder->second))
            Fault(where,
                  "'{}' lies in the archive '{}', which '{}' does not need: list it under \"needs\" in "
                  "archives.json",
                  reference, holder->second, m_Holders.at(m_File));
        else if (mark != std::string::npos)
            CheckPart(path, reference.substr(mark + 1), where);
    }

    /// A part is a sprite of an atlas or an object of a template, by its path below the root.
    void CheckPart(const std::string& path, const std::string& part, const std::string& where) {
        if (path.ends_with(".spriteatlas")) {
            // An atlas that is not JSON, or whose "sprites" is no dictionary, gives no fault about
            // the part.
            const Value* atlas = Json(path);
            if (atlas && (*atlas)["sprites"].IsDict() && !(*atlas)["sprites"].Find(part))
                Fault(where, "the atlas '{}' has no sprite '{}'", path, part);
        } else if (path.ends_with(".template")) {
            const Value* root = Json(path);
            if (root && root->IsDict() && !TemplateTree(path + "#" + part))
                Fault(where, "the template '{}' has no object at '{}' below its root", path, part);
        } else {
            Fault(where, "'{}' has no parts: after '#' comes a sprite of an atlas or an object of a template", path);
        }
    }

    /// The names of the objects that copies of a template, or of an object of it ("path#part"), have. None when the
    /// tree does not hold it as JSON, or when templates copy each other in a circle, which the player refuses.
    const NameTree* TemplateTree(const std::string& reference) {
        const std::size_t mark = reference.find('#');
        const std::string path = reference.substr(0, mark);
        // The empty entry goes in before Copy runs. A template that reaches itself through others
        // finds that entry, gets null, and the recursion ends. `known` stays valid although Copy
        // may add more trees to the map.
        if (const auto [known, isNew] = m_Trees.try_emplace(path); isNew)
            if (const Value* original = Json(path))
                known->second = Copy(*original, std::filesystem::path(path).stem());
        const std::optional<NameTree>& root = m_Trees.at(path);
        if (!root || mark == std::string::npos)
            return root ? &*root : nullptr;
        return root->Find(std::string_view(reference).substr(mark + 1));
    }

    // Reports the faults of an object and its children, and returns their names for the lookup of
    // "$object" paths. Members of a known name but the wrong JSON type are passed over.
    NameTree CheckObject(const Value& node, const std::string& where) {
        NameTree tree;
        if (!node.IsDict()) {
            Fault(where, "an object is a JSON object");
            return tree;
        }
        // Must come before the members are read, since it replaces the whole tree. The object's
        // own name then overrides the template's, and its own children join the copied ones: a
        // template with "Icon", used by an object that adds "Label", gives both.
        if (const Value* source = node.Find("template"))
            if (const Value* path = source->Find("$asset"); path && path->IsText())
                if (const NameTree* original = TemplateTree(path->AsText()))
                    tree = *original;
        for (const auto& [key, value] : node.AsDict()) {
            if (!SceneData::IsObjectMember(key))
                Fault(Member(where, key), "a scene object has no member '{}'", key);
            else if (key == "name" && value.IsText())
                tree.name = value.AsText();
            else if (key == "components" && value.IsList())
                for (std::size_t i = 0; const Value& component : value.AsList())
                    CheckComponent(component, Item(Member(where, key), i++));
            else if (key == "children" && value.IsList())
                for (std::size_t i = 0; const Value& child : value.AsList())
                    tree.children.push_back(CheckObject(child, Item(Member(where, key), i++)));
        }
        return tree;
    }

    /// The names of a template's objects, as its instances have them.
    NameTree Copy(const Value& node, const std::string& fileName) {
        // Works like CheckObject but reports nothing, since a template's faults are told when its
        // own file is checked. Names are settled in rising order of weight: the default, which is
        // the file's stem for the root and "SceneObject" for a child, then the copied template's
        // name, then the node's own.
        NameTree tree{fileName, {}};
        if (!node.IsDict())
            return tree;
        if (const Value* source = node.Find("template"))
            if (const Value* path = source->Find("$asset"); path && path->IsText())
                if (const NameTree* original = TemplateTree(path->AsText()))
                    tree = *original;
        if (const Value* name = node.Find("name"); name && name->IsText())
            tree.name = name->AsText();
        if (const Value* children = node.Find("children"); children && children->IsList())
            for (const Value& child : children->AsList())
                tree.children.push_back(Copy(child, "SceneObject"));
        return tree;
    }

    // A wrong class ends the check, since members can only be compared with a known component
    // type. With the right class, each unknown member gets a fault of its own; "class" itself is
    // skipped, as it picks the type.
    void CheckComponent(const Value& component, const std::string& where) {
        if (!component.IsDict())
            return Fault(where, "a component is a JSON object");
        const std::string name = component["class"].ToText();
        const Type* type = Type::Find(name);
        if (!type)
            return Fault(Member(where, "class"), "there is no class '{}'", name);
        if (!type->IsA(TypeOf<Component>()))
            return Fault(Member(where, "class"), "{} is not a component", name);
        for (const auto& [key, value] : component.AsDict())
            if (key != "class" && !type->FindStored(key))
                Fault(Member(where, key), "{} has no member '{}'", name, key);
    }

    void CheckAtlas(const Value& atlas) {
        const Value* texture = atlas["texture"].Find("$asset");
        const auto holder = texture && texture->IsText() ? m_Holders.find(texture->AsText()) : m_Holders.end();
        // Silent, because CheckReferences has already walked this file and told of a texture that
        // no archive holds.
        if (holder == m_Holders.end() || !atlas["sprites"].IsDict())
            return;
        std::pair<int, int> size;
        try {
            size = Picture::ReadSize(m_Plans.at(holder->second).assets.at(holder->first));
        } catch (const FormatError&) {
            return; // The texture is the player's to refuse.
        }
        for (const auto& [name, entry] : atlas["sprites"].AsDict()) {
            // A sprite is written either as a bare list or as a dictionary with a "rect", and the
            // fault names the place that applies: "sprites.icon" or "sprites.icon.rect".
            const std::string where = entry.IsList() ? "sprites." + name : "sprites." + name + ".rect";
            try {
                // Read inside the loop's own `try`, so that one unreadable rectangle becomes a
                // fault and the sprites after it are still checked.
                const auto rect = Mapper::Read<Rect>(entry.IsList() ? entry : entry["rect"]);
                if (!Sprite::Fits(rect, Vector2(size.first, size.second)))
                    Fault(where, "[{}, {}, {}, {}] is no rectangle of pixels inside the texture '{}', of {} x {}",
                          rect.x, rect.y, rect.width, rect.height, texture->AsText(), size.first, size.second);
            } catch (const Error& error) {
                Fault(where, "{}", error.what());
            }
        }
    }

    void CheckMesh(const Value& mesh) {
        if (!mesh["vertices"].IsList())
            return;
        const std::size_t count = mesh["vertices"].AsList().size();
        try {
            // Indices count from zero: with 4 vertices, 0 to 3 are good and 4 is a fault.
            // Triangles that cannot be read as a list of indices are reported by the handler
            // below.
            if (!Mesh::MakesTriangles(Mapper::Read<std::vector<std::uint32_t>>(mesh["triangles"]), count))
                Fault("triangles", "a mesh's triangles need three indices each, all below {}", count);
        } catch (const Error& error) {
            Fault("triangles", "{}", error.what());
        }
    }

    const ArchivePlans& m_Plans;
    std::map<std::string, std::string> m_Holders; ///< The archive of each short path.
    // By short path; an empty optional marks content that is not JSON.
    std::map<std::string, std::optional<Value>> m_Parsed;
    std::map<std::string, std::optional<NameTree>> m_Trees; ///< By template, once known; null while being made.
    std::set<std::string> m_Shaders;
    std::set<std::string> m_Reach; ///< The archive being checked and all that it needs.
    // The asset being checked, which Fault puts in front of each message.
    std::string m_File;
    std::vector<std::pair<std::string, std::string>> m_Objects; ///< Each {"$object": path}, and where it stands.
    std::vector<std::string> m_Faults;
};

} // namespace

// An empty list means that nothing was found; Pack throws when there is any entry. Archives and
// assets are visited in the order of their names, so the same tree gives the same list.
std::vector<std::string> FindAssetFaults(const ArchivePlans& plans) {
    return Checker(plans).Run();
}

} // namespace qx
