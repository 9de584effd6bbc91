#include "apps/pack/AssetCheck.h"

#include "engine/core/ByteText.h"
#include "engine/core/Json.h"
#include "engine/core/RuntimeFiles.h"
#include "engine/core/Strings.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

namespace qx {
namespace {

const std::set<std::string> OBJECT_MEMBERS{"name",     "active", "layer",    "tag",        "position",
                                           "rotation", "scale",  "template", "components", "children"};

std::string Member(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

std::string Item(const std::string& where, std::size_t index) {
    return fmt::format("{}[{}]", where, index);
}

/// The names of a shader's "@shader" lines.
void AddShaderNames(std::string_view source, std::set<std::string>& names) {
    constexpr std::string_view DIRECTIVE = "@shader ";
    for (const std::string& line : Split(source, '\n'))
        if (line.starts_with(DIRECTIVE))
            names.insert(std::string(Trim(std::string_view(line).substr(DIRECTIVE.size()))));
}

/// A PNG file's width and height, from its header.
std::optional<std::pair<long, long>> PngSize(const Bytes& png) {
    constexpr std::size_t HEADER = 24;
    if (png.size() < HEADER || AsText(png).substr(12, 4) != "IHDR")
        return std::nullopt;
    const auto read = [&png](std::size_t at) {
        long value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(png[i]);
        return value;
    };
    return std::pair(read(16), read(20));
}

/// The names of an object and its children, as a template or scene gives them.
struct NameTree {
    std::string name;
    std::vector<NameTree> children;

    bool Has(std::string_view path) const {
        const std::size_t slash = path.find('/');
        for (const NameTree& child : children)
            if (child.name == path.substr(0, slash) &&
                (slash == std::string_view::npos || child.Has(path.substr(slash + 1))))
                return true;
        return false;
    }
};

class Checker {
public:
    explicit Checker(const ArchivePlans& plans) : m_Plans(plans) {
        for (const auto& [name, plan] : plans)
            for (const auto& [path, content] : plan.assets) {
                m_Holders[path] = name;
                if (path.ends_with(".shader"))
                    AddShaderNames(AsText(content), m_Shaders);
            }
        for (const RuntimeFiles::File& file : RuntimeFiles::All())
            if (file.name.ends_with(".shader"))
                AddShaderNames(file.content, m_Shaders);
    }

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
    void AddNeeds(const std::string& archive) {
        for (const std::string& need : m_Plans.at(archive).needs)
            if (m_Reach.insert(need).second)
                AddNeeds(need);
    }

    template <class... Args>
    void Fault(const std::string& where, fmt::format_string<Args...> text, Args&&... args) {
        m_Faults.push_back(fmt::format("assets/{}: {}{}", m_File, where.empty() ? "" : where + ": ",
                                       fmt::format(text, std::forward<Args>(args)...)));
    }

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
        const bool isTemplate = path.ends_with(".template"), isScene = path.ends_with(".scene");
        if (!isTemplate && !isScene && !path.ends_with(".material") && !path.ends_with(".spriteatlas") &&
            !path.ends_with(".mesh") && !path.ends_with(".asset"))
            return;
        const std::optional<Value> data = Json::TryParse(AsText(content));
        if (!data)
            return; // The packer has refused it already.
        m_File = path;
        m_Objects.clear();
        CheckReferences(*data, "");
        if (isTemplate) {
            const NameTree root = CheckObject(*data, "");
            for (const auto& [target, where] : m_Objects)
                if (!target.empty() && !root.Has(target))
                    Fault(where, "there is no object at '{}' below the template's root", target);
        } else if (isScene) {
            NameTree top;
            if (data->Find("objects") && (*data)["objects"].IsList())
                for (std::size_t i = 0; const Value& node : (*data)["objects"].AsList())
                    top.children.push_back(CheckObject(node, Item("objects", i++)));
            for (const auto& [target, where] : m_Objects)
                if (!top.Has(target))
                    Fault(where, "there is no object at '{}' from the top of the scene", target);
        } else if (path.ends_with(".spriteatlas")) {
            CheckAtlas(*data);
        } else if (path.ends_with(".material")) {
            const Value& shader = (*data)["shader"];
            if (shader.IsText() && !m_Shaders.contains(shader.AsText()))
                Fault("shader", "there is no shader '{}', built in or in the tree", shader.AsText());
        } else if (path.ends_with(".mesh")) {
            CheckMesh(*data);
        }
    }

    void CheckReferences(const Value& value, const std::string& where) {
        if (value.IsList()) {
            for (std::size_t i = 0; const Value& item : value.AsList())
                CheckReferences(item, Item(where, i++));
        } else if (value.IsDict()) {
            if (const Value* reference = value.Find("$asset"); reference && reference->IsText())
                return CheckReference(reference->AsText(), where);
            if (const Value* object = value.Find("$object"); object && object->IsText())
                return static_cast<void>(m_Objects.emplace_back(object->AsText(), where));
            for (const auto& [key, item] : value.AsDict())
                CheckReferences(item, Member(where, key));
        }
    }

    /// The asset must lie in the archive that refers to it or in one that it needs.
    void CheckReference(const std::string& reference, const std::string& where) {
        const std::string path = reference.substr(0, reference.find('#'));
        const auto holder = m_Holders.find(path);
        if (holder == m_Holders.end())
            Fault(where, "no archive holds '{}': its file belongs at assets/{}", reference, path);
        else if (!m_Reach.contains(holder->second))
            Fault(where,
                  "'{}' lies in the archive '{}', which '{}' does not need: list it under \"needs\" in "
                  "archives.json",
                  reference, holder->second, m_Holders.at(m_File));
    }

    NameTree CheckObject(const Value& node, const std::string& where) {
        NameTree tree;
        if (!node.IsDict()) {
            Fault(where, "an object is a JSON object");
            return tree;
        }
        if (const Value* source = node.Find("template"))
            if (const Value* path = source->Find("$asset"); path && path->IsText())
                if (const Value* original = Json(path->AsText()); original && original != &node)
                    tree = Copy(*original, std::filesystem::path(path->AsText()).stem());
        for (const auto& [key, value] : node.AsDict()) {
            if (!OBJECT_MEMBERS.contains(key))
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

    /// The names of a template's objects, as its instances have them. Templates that copy each other in a circle are
    /// the player's to refuse.
    NameTree Copy(const Value& node, const std::string& fileName) {
        NameTree tree{fileName, {}};
        if (++m_Depth < MAX_DEPTH && node.IsDict()) {
            if (const Value* source = node.Find("template"))
                if (const Value* path = source->Find("$asset"); path && path->IsText())
                    if (const Value* original = Json(path->AsText()))
                        tree = Copy(*original, std::filesystem::path(path->AsText()).stem());
            if (const Value* name = node.Find("name"); name && name->IsText())
                tree.name = name->AsText();
            if (const Value* children = node.Find("children"); children && children->IsList())
                for (const Value& child : children->AsList())
                    tree.children.push_back(Copy(child, "SceneObject"));
        }
        --m_Depth;
        return tree;
    }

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
        const auto size =
            holder != m_Holders.end() ? PngSize(m_Plans.at(holder->second).assets.at(holder->first)) : std::nullopt;
        if (!size || !atlas["sprites"].IsDict())
            return;
        for (const auto& [name, entry] : atlas["sprites"].AsDict()) {
            const bool isBare = entry.IsList();
            const Value& rect = isBare ? entry : entry["rect"];
            if (!rect.IsList() || rect.AsList().size() != 4 || !std::ranges::all_of(rect.AsList(), &Value::IsNumber))
                continue;
            const auto& r = rect.AsList();
            const double x = r[0].AsNumber(), y = r[1].AsNumber(), width = r[2].AsNumber(), height = r[3].AsNumber();
            if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > size->first || y + height > size->second)
                Fault(isBare ? "sprites." + name : "sprites." + name + ".rect",
                      "[{}, {}, {}, {}] lies outside the texture '{}', of {} x {} pixels", x, y, width, height,
                      texture->AsText(), size->first, size->second);
        }
    }

    void CheckMesh(const Value& mesh) {
        if (!mesh["vertices"].IsList() || !mesh["triangles"].IsList())
            return;
        const std::size_t count = mesh["vertices"].AsList().size();
        for (std::size_t i = 0; const Value& index : mesh["triangles"].AsList()) {
            if (index.IsNumber() && (index.AsNumber() < 0 || index.AsNumber() >= static_cast<double>(count)))
                Fault(Item("triangles", i), "{} is no vertex: the mesh has {}", index.AsNumber(), count);
            ++i;
        }
    }

    static constexpr int MAX_DEPTH = 64;

    const ArchivePlans& m_Plans;
    std::map<std::string, std::string> m_Holders; ///< The archive of each short path.
    std::map<std::string, std::optional<Value>> m_Parsed;
    std::set<std::string> m_Shaders;
    std::set<std::string> m_Reach; ///< The archive being checked and all that it needs.
    std::string m_File;
    std::vector<std::pair<std::string, std::string>> m_Objects; ///< Each {"$object": path}, and where it stands.
    int m_Depth = 0;
    std::vector<std::string> m_Faults;
};

} // namespace

std::vector<std::string> FindAssetFaults(const ArchivePlans& plans) {
    return Checker(plans).Run();
}

} // namespace qx
