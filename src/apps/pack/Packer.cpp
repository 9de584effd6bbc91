#include "apps/pack/Packer.h"

#include "apps/pack/AssetCheck.h"

#include "engine/assets/Archive.h"
#include "engine/assets/StagedExpansion.h"
#include "engine/assets/ZipWriter.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/ByteText.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/LittleEndian.h"
#include "engine/core/Mapper.h"
#include "engine/core/RuntimeFiles.h"

#include <fmt/ranges.h>
#include <lua.hpp>
#include <lz4.h>

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

namespace qx {
namespace {

namespace fs = std::filesystem;

/// Files by their path below some root, in the order of the paths.
using Tree = std::map<std::string, Bytes>;

const std::string BUNDLES = "qx_bundles/";
const std::string OPTIONAL_BUNDLES = "qx_optional/";
const std::string SETTINGS = "qx_settings.json";

bool LiesIn(const fs::path& path, const fs::path& folder) {
    const auto asFolder = [](const fs::path& any) -> std::string {
        return fs::weakly_canonical(fs::absolute(any)) / "";
    };
    return asFolder(path).starts_with(asFolder(folder));
}

bool IsLinkLoop(const fs::path& path) {
    std::error_code failure;
    return fs::status(path, failure).type() == fs::file_type::none &&
           failure == std::errc::too_many_symbolic_link_levels;
}

/// A link may lead anywhere within the tree, but not out of it, nor to a folder that holds it, nor to nothing.
void CheckLink(const fs::path& link, const fs::path& root) {
    const fs::path written = (link.parent_path() / fs::read_symlink(link)).lexically_normal();
    if (IsLinkLoop(link))
        throw Error("{} is a link to {}, which leads round a loop of links: mend or remove the link", link.string(),
                    written.string());
    const fs::path target = fs::weakly_canonical(link);
    if (!fs::exists(target))
        throw Error("{} is a link to {}, which is not there: mend or remove the link", link.string(), written.string());
    if (!LiesIn(target, root))
        throw Error("{} is a link to {}, which lies outside the source tree: copy what it names into the tree",
                    link.string(), target.string());
    if (fs::is_directory(target) && LiesIn(link.parent_path(), target))
        throw Error("{} is a link to {}, a folder that holds it: the tree would have no end", link.string(),
                    target.string());
}

Tree ReadTree(const fs::path& root) {
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink)) {
        if (entry.is_symlink())
            CheckLink(entry.path(), root);
        if (entry.is_regular_file())
            tree[entry.path().lexically_relative(root)] = Files::Read(entry.path());
    }
    return tree;
}

/// Moves the files below `folder` out of the tree.
Tree TakeFolder(Tree& tree, const std::string& folder) {
    Tree taken;
    for (auto file = tree.lower_bound(folder); file != tree.end() && file->first.starts_with(folder);
         file = tree.erase(file))
        taken[file->first.substr(folder.size())] = std::move(file->second);
    return taken;
}

Value ParseJson(const std::string& path, ByteView content) {
    try {
        return Json::Parse(AsText(content));
    } catch (const FormatError& error) {
        throw FormatError("{}: {}", path, error.what());
    }
}

/// Moves a file that holds a JSON object out of the tree; an empty object when it is not there.
Value TakeJsonObject(Tree& tree, const std::string& path) {
    const auto file = tree.extract(path);
    Value object = file ? ParseJson(path, file.mapped()) : Value::Dict();
    if (!object.IsDict())
        throw FormatError("{}: expected a JSON object", path);
    return object;
}

Bytes Zip(const Tree& files, const std::string& prefix = {}, int level = 6) {
    std::vector<ZipEntry> entries;
    for (const auto& [path, content] : files)
        entries.push_back({prefix + path, content});
    return WriteZip(entries, level);
}

// Scripts

void CheckSyntax(const std::string& path, ByteView source) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> L(luaL_newstate(), lua_close);
    // A 64-bit literal such as 5LL makes the parser load the FFI library on demand, and LuaJIT keeps that library's
    // finalizer table alive only through package.loaded. In a state without it, a collection during a long parse
    // frees the table and lua_close reads it. The player's state has its libraries open before any chunk.
    luaL_openlibs(L.get());
    if (luaL_loadbuffer(L.get(), AsText(source).data(), source.size(), "=") != 0)
        throw FormatError("lua/{}{}", path, lua_tostring(L.get(), -1));
}

/// The decoded and the stored length, then an LZ4 block when that is shorter than the source, else the source.
Bytes WrapChunk(ByteView source) {
    const int length = static_cast<int>(source.size());
    std::string block(LZ4_compressBound(length), '\0');
    block.resize(LZ4_compress_default(AsText(source).data(), block.data(), length, static_cast<int>(block.size())));
    const ByteView stored = !block.empty() && block.size() < source.size() ? AsBytes(block) : source;

    Bytes chunk;
    AppendLittleEndian32(chunk, static_cast<std::uint32_t>(source.size()));
    AppendLittleEndian32(chunk, static_cast<std::uint32_t>(stored.size()));
    chunk.insert(chunk.end(), stored.begin(), stored.end());
    return chunk;
}

/// Both sets hold the source text, which suits every processor.
void PackScripts(Tree scripts, Tree& output) {
    if (!scripts.contains("Main.lua"))
        throw Error("lua/Main.lua is missing: the game starts with it");
    for (const std::string name : {"Base.lua", "HotFix.lua"})
        scripts.try_emplace("Runtime/" + name, ToBytes(*RuntimeFiles::Find("lua/" + name)));

    for (const auto& [path, source] : scripts) {
        if (!path.ends_with(".lua")) {
            output["lua/" + path] = source;
            continue;
        }
        CheckSyntax(path, source);
        const std::string widePath = path.substr(0, path.size() - 4) + "64.lua";
        if (scripts.contains(widePath))
            throw Error("lua/{} has the name of the 64-bit chunk of lua/{}: rename one of them", widePath, path);
        output[BUNDLES + "lua/" + path] = output[BUNDLES + "lua/" + widePath] = WrapChunk(source);
    }
}

// Sound

/// Each X.bank becomes X.bytes, and takes in the WAV files that it names.
void BuildBanks(Tree& assets) {
    Tree banks;
    std::set<std::string> consumed;
    for (const auto& [path, content] : assets) {
        if (!path.ends_with(".bank"))
            continue;
        const auto readSample = [&, folder = fs::path(path).parent_path()](const std::string& name) {
            const std::string sample = (folder / name).lexically_normal();
            if (!assets.contains(sample))
                throw FormatError("there is no sample assets/{}", sample);
            return assets.at(*consumed.insert(sample).first);
        };
        try {
            banks[fs::path(path).replace_extension(".bytes")] =
                SoundBank::Build(Json::Parse(AsText(content)), readSample);
        } catch (const FormatError& error) {
            throw FormatError("assets/{}: {}", path, error.what());
        }
        consumed.insert(path);
    }
    std::erase_if(assets, [&](const auto& file) { return consumed.contains(file.first); });
    assets.merge(banks);
    if (!banks.empty())
        throw Error("assets/{} is there already, so its .bank file cannot be built", banks.begin()->first);
}

// Shaders

/// The troop shaders are loaded as assets. A tree that has troops gets the built-in ones, unless it has its own.
void AddTroopShaders(Tree& tree) {
    const auto namesTroops = [](const Tree::value_type& file) {
        return (file.first.ends_with(".lua") || file.first.ends_with(".template")) &&
               AsText(file.second).find("GPUAnimationPackage") != std::string_view::npos;
    };
    if (std::ranges::any_of(tree, namesTroops))
        for (const RuntimeFiles::File& file : RuntimeFiles::All())
            if (file.name.starts_with("assets/shader/"))
                tree.try_emplace(std::string(file.name), ToBytes(file.content));
}

// Archives

ArchivePlans PlanArchives(Tree assets, const Value& rules) {
    BuildBanks(assets);
    ArchivePlans plans;
    for (auto& [path, content] : assets) {
        for (const char* ending : {".template", ".scene", ".material", ".spriteatlas", ".sprite", ".mesh", ".asset"})
            if (path.ends_with(ending))
                ParseJson("assets/" + path, content);
        const std::size_t slash = path.find('/');
        plans[slash == std::string::npos ? "root" : path.substr(0, slash)].assets[path] = std::move(content);
    }

    const auto require = [&plans](const std::string& name) -> ArchivePlan& {
        if (!plans.contains(name))
            throw FormatError("there is no archive '{0}', since assets/{0}/ holds nothing", name);
        return plans.at(name);
    };
    try {
        for (const auto& [name, rule] : rules.AsDict())
            for (ArchivePlan& plan = require(name); const auto& [key, value] : rule.AsDict()) {
                if (key == "optional")
                    plan.isOptional = value.AsBool();
                else if (key == "needs")
                    std::ranges::for_each(plan.needs = Mapper::Read<std::vector<std::string>>(value), require);
                else
                    throw FormatError("'{}' has a member '{}', which is neither \"needs\" nor \"optional\"", name, key);
            }
    } catch (const FormatError& error) {
        throw FormatError("archives.json: {}", error.what());
    }
    return plans;
}

/// Everything `name` needs, directly or not, each after what it needs itself.
void CollectNeeds(const ArchivePlans& plans, const std::string& name, std::set<std::string>& seen,
                  Value::List& indices) {
    for (const std::string& need : plans.at(name).needs)
        if (seen.insert(need).second) {
            CollectNeeds(plans, need, seen, indices);
            indices.emplace_back(std::distance(plans.begin(), plans.find(need)));
        }
}

void PackArchives(const ArchivePlans& plans, const std::string& platform, Tree& output) {
    const std::string manifestName = platform + "_ext";
    if (plans.contains(manifestName))
        throw Error("assets/{}/ has the name of the manifest's archive: rename it", manifestName);

    std::map<std::string, std::size_t> folderIndices;
    Value::List folders, assets, bundles;
    for (const auto& [name, plan] : plans) {
        for (const auto& [shortPath, content] : plan.assets) {
            const fs::path path = Archive::CONTENT_ROOT + shortPath;
            const auto [folder, isNew] = folderIndices.emplace(path.parent_path(), folders.size());
            if (isNew)
                folders.emplace_back(folder->first);
            assets.emplace_back(
                Value::Dict{{"Name", path.filename().string()}, {"Dir", folder->second}, {"Bundle", bundles.size()}});
        }

        std::set<std::string> seen{name};
        Value::List needs;
        CollectNeeds(plans, name, seen, needs);
        const Bytes& archive = output[(plan.isOptional ? OPTIONAL_BUNDLES : BUNDLES) + name + ".asb"] =
            Zip(plan.assets, Archive::CONTENT_ROOT);
        bundles.emplace_back(Value::Dict{{"Id", bundles.size()},
                                         {"Name", name + ".asb"},
                                         {"Deps", needs},
                                         {"Length", archive.size()},
                                         {"Type", plan.isOptional ? 1 : 0},
                                         {"Hash", EncodeHex(Digest::Of(Digest::Kind::Md5, archive))}});
    }

    const Value manifest =
        Value::Dict{{"class", "qx.ResManifest"}, {"Dirs", folders}, {"Assets", assets}, {"Bundles", bundles}};
    output[BUNDLES + manifestName + ".asb"] = Zip({{"ResManifest.asset", ToBytes(Json::Write(manifest))}});
}

// The expansion file

/// Moves all but the configuration into one zip. Its entries are stored, so that archives can be read where they lie.
Bytes TakeExpansion(Tree& files, const std::string& platform) {
    if (platform != "android")
        throw Error("only android has expansion files, not {}", platform);
    Tree content = std::exchange(files, {});
    files.insert(content.extract("qx_config.json"));
    // The game takes this resource as the sign that the file is mounted.
    content.try_emplace("qx_resources/link/AnimatorLink.template", ToBytes("{}"));
    Bytes zip = Zip(content, "", 0);
    if (!std::in_range<std::int32_t>(zip.size()))
        throw Error("the expansion file would have {} bytes: it must stay below 2 GiB", zip.size());
    return zip;
}

// The whole

/// What an earlier run may have left in the output, and the game would read.
const std::string OWN_NAMES[] = {BUNDLES, OPTIONAL_BUNDLES, "qx_assets", "qx_resources", "qx_config.json"};

/// Every argument, before anything is written.
void CheckArguments(const PackOptions& options) {
    for (const std::string& output : {options.output, options.expansion})
        if (IsLinkLoop(output))
            throw Error("cannot pack into '{}': it is a link that leads round a loop of links", output);
    for (const std::string& output : {options.output, options.expansion})
        if (!output.empty() && LiesIn(output, options.source))
            throw Error("cannot pack into '{}', which lies in the source tree '{}'", output, options.source);
    for (const std::string& name : OWN_NAMES)
        if (LiesIn(options.source, fs::path(options.output) / name))
            throw Error("cannot pack into '{}': that would replace the source tree '{}'", options.output,
                        options.source);
    if (fs::exists(options.output) && !fs::is_directory(options.output))
        throw Error("cannot pack into '{}': it is a file, and OUT is the folder to write", options.output);
    if (!options.expansion.empty() && fs::is_directory(options.expansion))
        throw Error("--expansion '{}' is a folder: give the path of the file to write", options.expansion);
}

bool IsOwnName(const fs::path& name) {
    return std::ranges::any_of(OWN_NAMES, [&](const std::string& own) { return fs::path(own) / "" == name / ""; });
}

/// The folder that `output` names, past any links on the way: the pack goes into a link's target, and the link stays.
/// A link's target is read from the folder where the link really lies, which the system reaches through the links
/// before it.
fs::path WithoutLinks(const fs::path& output) {
    // Not normalised by its text, since the ".." after a link leads to the parent of the link's target.
    fs::path root = fs::absolute(output);
    if (root.filename().empty()) // It ended with a slash.
        root = root.parent_path();
    // The arguments' check has refused a loop. A link to what is not there yet stays unresolved by the first step.
    for (root = fs::weakly_canonical(root); fs::is_symlink(root); root = fs::weakly_canonical(root))
        root = root.parent_path() / fs::read_symlink(root);
    return root;
}

/// The hidden file `.OUT<ending>` beside the folder `root`, where qx-pack keeps what is its own.
fs::path Beside(const fs::path& root, const std::string& ending) {
    return root.parent_path() / ("." + root.filename().string() + ending);
}

/// Held while a pack runs, so that a second pack into the same folder ends before it writes or removes anything of
/// the first's. It is the file `.OUT.lock` beside the folder, which the pack removes when it ends; the system lets go
/// of a killed pack's.
class OutputLock {
public:
    OutputLock(const fs::path& root, const std::string& output) : m_Path(Beside(root, ".lock")) {
        std::optional<Files::Hold> hold = Files::HoldAlone(m_Path);
        if (!hold)
            throw Error("cannot pack into '{}': another qx-pack is writing it; pack again once it has ended", output);
        m_Hold = std::move(*hold);
    }
    ~OutputLock() { m_Hold.RemoveAt(m_Path); }

private:
    std::string m_Path;
    Files::Hold m_Hold;
};

/// Writes the new pack beside `root`, and puts it in its place only when it is whole. What an earlier pack wrote
/// goes; anything else in `root` stays, since it may be a tree that was never packed into.
void WriteTree(const Tree& files, const fs::path& root) {
    const fs::path staging = Beside(root, ".packing");
    fs::remove_all(staging);
    try {
        fs::create_directories(staging);
        for (const auto& [path, content] : files)
            Files::Write(staging / path, content, Files::Flush::No);
        if (!fs::exists(root))
            return fs::rename(staging, root);

        const bool wasPacked =
            (fs::exists(root / BUNDLES) || fs::exists(root / SETTINGS)) && !fs::exists(root / "lua/Main.lua");
        for (const auto& entry : fs::directory_iterator(root))
            if (!wasPacked || !IsOwnName(entry.path().filename()))
                fs::copy(entry.path(), staging / entry.path().filename(),
                         fs::copy_options::recursive | fs::copy_options::skip_existing);
        if (renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, root.c_str(), RENAME_EXCHANGE) != 0)
            throw Error("cannot put the new pack in the place of '{}': {}", root.string(), std::strerror(errno));
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        throw;
    }
    fs::remove_all(staging); // Now the earlier pack.
}

/// The hash of the expansion file that the settings in `output` stand for; empty for none.
std::string ExpansionNamed(const fs::path& output) {
    const std::optional<Bytes> settings = Files::ReadIfExists(output / SETTINGS);
    try {
        return settings ? Json::Parse(AsText(*settings))["obbSha256"].ToText() : "";
    } catch (const FormatError&) {
        return ""; // Not ours: there is no pack to finish.
    }
}

/// Finishes what packs that ended early left beside the expansion file that the last pack into `root` wrote, and
/// beside `expansion` (none when empty), before this pack writes anything; then notes `expansion` as the last one.
/// The note lies beside `root`, not in it, since it holds a path of this machine, which the content must not ship.
/// Without it, a pack without --expansion would never learn where an earlier one had left a file.
void FinishEarlierPacks(const fs::path& root, const std::string& expansion) {
    const fs::path note = Beside(root, ".expansion");
    const std::optional<Bytes> noted = Files::ReadIfExists(note);
    std::set<std::string> places;
    if (noted)
        places.emplace(AsText(*noted));
    if (!expansion.empty())
        places.insert(expansion);
    const std::string named = ExpansionNamed(root);
    for (const std::string& place : places)
        StagedExpansion::Finish(place, named);
    if (!expansion.empty() && (!noted || AsText(*noted) != expansion))
        Files::Write(note, ToBytes(expansion));
}

} // namespace

void Pack(const PackOptions& options) {
    CheckArguments(options);
    const fs::path root = WithoutLinks(options.output);
    const OutputLock lock(root, options.output);
    Tree files = ReadTree(options.source);
    AddTroopShaders(files);
    Tree scripts = TakeFolder(files, "lua/");
    const ArchivePlans plans = PlanArchives(TakeFolder(files, "assets/"), TakeJsonObject(files, "archives.json"));
    if (const std::vector<std::string> faults = FindAssetFaults(plans); !faults.empty())
        throw FormatError("the tree has {} fault{}, which the player would meet:\n{}", faults.size(),
                          faults.size() == 1 ? "" : "s", fmt::to_string(fmt::join(faults, "\n")));
    Value settings = TakeJsonObject(files, SETTINGS);

    // What is left is copied as it is.
    if (auto config = files.extract("res_config.json"))
        files[BUNDLES + config.key()] = std::move(config.mapped());
    PackScripts(std::move(scripts), files);
    PackArchives(plans, options.platform, files);

    const bool useObb = !options.expansion.empty();
    const Bytes expansion = useObb ? TakeExpansion(files, options.platform) : Bytes();
    const std::string sha256 = useObb ? EncodeHex(Digest::Of(Digest::Kind::Sha256, expansion)) : "";
    settings.Set("useObb", useObb);
    settings.Set("obbSha256", sha256);
    files[SETTINGS] = ToBytes(Json::Write(settings));
    // Both are written whole before either takes the place of what an earlier pack wrote. The settings that name the
    // new expansion file come first: should this process end before the file follows them, the next start or pack
    // finds it, named after its hash, and puts it in place.
    const std::string place = useObb ? fs::absolute(options.expansion).string() : "";
    FinishEarlierPacks(root, place);
    std::optional<StagedExpansion> staged;
    if (useObb)
        staged.emplace(place, sha256, expansion);
    try {
        WriteTree(files, root);
    } catch (...) {
        if (staged)
            staged->Discard();
        throw;
    }
    if (staged)
        staged->PutInPlace();
}

} // namespace qx
