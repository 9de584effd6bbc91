/*
 * Holds the table of fuzz targets, each with a name, a reader that feeds one input to the program,
 * and a function that makes seeds. The caller picks a target from Targets(), then runs
 * StartGame(), and only then asks for seeds or feeds inputs, as several of both need the running
 * player and its Lua state. Readers let errors pass to the caller, so an input that is refused
 * ends there. They share one process, and each therefore tidies up or replaces what the previous
 * input left behind.
 */
#include "Targets.h"

#include "apps/pack/Packer.h"
#include "apps/player/Player.h"
#include "billing/sdk/ChannelPlayer.h"
#include "billing/sdk/MaskSecrets.h"
#include "chat/ChatMessageHandler_Client.h"
#include "chat/library/net/Web_PacketManager_Client.h"
#include "chat/library/net/Web_PacketManager_Server.h"
#include "delivery/COS.h"
#include "delivery/COSResyncUtil.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetImporter.h"
#include "engine/assets/ZipWriter.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Files.h"
#include "engine/device/store/ChannelPurchase.h"
#include "engine/device/store/ChannelSkuDetails.h"
#include "engine/net/SocketIoPacket.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "framework/FileUtils.h"
#include "luahost/SimpleLuaFileUtils.h"
#include "resources/ResManifest.h"

#include <filesystem>

namespace qx::fuzz {
namespace {

using Seeds = Target::Seeds;
using namespace std::string_literals;

constexpr double FRAME = 0.02;

// Entry points for CallScript(). Decode goes on adding options, and later names turn earlier ones
// back, as enum_as_name does enum_as_value. LoadSchema works in a fresh pb state and puts the old
// one back at its end, so that the schema under test does not replace the one Decode uses. Slice
// and Unpack take the first line as the format and the rest as data; Slice stops after 64 rounds
// at the latest.
constexpr std::string_view MAIN_SCRIPT = R"lua(
local OPTIONS = {"enum_as_value", "int64_as_string", "int64_as_hexstring", "use_default_values", "no_default_values",
                 "use_default_metatable", "decode_default_array", "decode_default_message", "encode_default_values",
                 "encode_order", "enum_as_name", "int64_as_number", "auto_default_values", "no_decode_default_array",
                 "no_decode_default_message", "no_encode_default_values", "no_encode_order"}
function Decode(input)
    for _, option in ipairs(OPTIONS) do
        pb.option(option)
        pb.encode("Every", pb.decode("Every", input))
    end
    pb.unpack("Every", input)
end
function LoadSchema(input)
    local state = pb.state(nil)
    pb.load(input)
    for name, _, kind in pb.types() do
        for _ in pb.fields(name) do end
        if kind ~= "enum" then
            pcall(pb.defaults, name)
            local ok, decoded = pcall(pb.decode, name, "\8\1\18\2\8\1\82\0\90\0")
            if ok then pcall(pb.encode, name, decoded) end
        end
    end
    pb.state(state)
end
function Slice(input)
    local format, data = input:match("([^\n]*)\n?(.*)")
    local s = require("pb.slice").new(data)
    for _ = 1, 64 do
        local values = {pcall(s.unpack, s, format, 3, -2, 1)}
        if not values[1] then break end
        pcall(require("pb.buffer").pack, format, unpack(values, 2, table.maxn(values)))
        if #s == 0 or not pcall(s.enter, s) then s:leave() end
    end
end
function Unpack(input)
    local format, data = input:match("([^\n]*)\n?(.*)")
    pcall(struct.size, format)
    struct.pack(format, struct.unpack(format, data))
end
)lua";

// Seeds

std::string Content(const std::string& path) {
    // The string takes its copy while the bytes that were read still exist.
    return std::string(AsText(Files::Read(path)));
}

/// The small files below a folder that have this ending.
Seeds Contents(const std::string& folder, std::string_view ending) {
    // The ending includes its dot. It is tested before the size, and files of 12,000 bytes or more
    // are left out.
    Seeds seeds;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ending && entry.file_size() < 12'000)
            seeds.push_back(Content(entry.path()));
    return seeds;
}

Seeds ChatFrames() {
    const Value say = Value::Dict{{"type", "say"}, {"chat_info", "hi"}, {"msg_id", 1}, {"time", "2"}, {"token", "t"}};
    Seeds seeds{Json::Write(Value::Dict{{"type", "multi"}, {"msgs", Value::List{say}}}),
                R"({"type":"login","group_info2client":{"9":{"latest_msgid":1,"usr_list":[5]}}})"};
    // Goes through all registered types, so a new Web_TC_ class that can be made gets a seed
    // without a change here. Each starts from the members of a fresh object and gets one chat
    // message in its list.
    for (const Type* type : Type::All())
        if (type->ShortName().starts_with("Web_TC_") && type->makeShared) {
            Value frame = Mapper::WriteMembers(*type->makeShared());
            frame.Set("msg_list", Value::List{say});
            seeds.push_back(Json::Write(frame));
        }
    return seeds;
}

Seeds StoreReplies() {
    // One entry for each kind of reply that ReadStoreReply() decodes. The last nests JSON in a
    // string within JSON in a string, so the seed also reaches the inner parsing.
    const Value::Dict replies{
        {"m_error", Mapper::WriteMembers(ChannelError(7, "bad"))},
        {"m_Purchases", Value::List{Mapper::WriteMembers(ChannelPurchase())}},
        {"m_SkuDetailsList", Value::List{Mapper::WriteMembers(ChannelSkuDetails("gems", SkuType::InApp))}},
        {"m_ObjectJSON", R"({"m_PlayerId":"1","m_Title":"{\"token\":\"t\"}"})"}};
    Seeds seeds;
    for (const auto& reply : replies)
        seeds.push_back(Json::Write(Value::Dict{reply, {"m_ResponseCode", 0}, {"m_PurchaseToken", "t"}}));
    return seeds;
}

Seeds Banks() {
    // The event "event:/a" and its parameter "p" are the ones ReadBank() asks for, so the names
    // must stay the same in both places.
    const Value events = Json::Parse(
        R"([{"path":"event:/a","sample":"","loop":true,"fadeOut":1,"parameters":{"p":{"min":0,"max":8,"default":4}}}])");
    const auto sample = [](const std::string&) {
        // The first 100 bytes of one sound serve for whatever sample is asked for, which keeps the
        // seed small.
        return ToBytes(Content(QX_SAMPLES "/parkour/assets/music/clash.wav").substr(0, 100));
    };
    return {std::string(AsText(SoundBank::Build(events, sample)))};
}

Seeds Zips() {
    const ZipEntry entries[] = {{"a", AsBytes("one one one one one one")}, {"b.asset", AsBytes("{}")}};
    return {std::string(AsText(WriteZip(entries, 0))), std::string(AsText(WriteZip(entries)))};
}

/// Those of the samples, and one for each class of component with all of its members.
Seeds Templates() {
    Seeds seeds = Contents(QX_SAMPLES "/parkour", ".template");
    SceneObject& holder = Make<SceneObject>();
    holder.SetDormant(true);
    for (const Type* type : Type::All())
        if (type->IsA(TypeOf<Component>()) && type->makeEngineObject && !type->stored.empty()) {
            Value component = Mapper::WriteMembers(holder.Attach(*type));
            // References to engine objects are replaced by an empty value, as a seed must not
            // point at objects of this run. Other values stay as they are.
            component.VisitAll([](Value& value) { value = value.GetObject() ? Value() : Value(value); });
            component.Set("class", type->Name());
            seeds.push_back(Json::Write(Value::Dict{{"components", Value::List{component}}}));
        }
    return seeds;
}

// Readers

/// Destroys the object, however the scope is left.
template <class T>
auto Scoped(T* object) {
    // The deleter works through the handle and ignores its pointer, so an object that the input
    // has already destroyed is not destroyed again. A shared_ptr made from a null pointer with a
    // deleter still calls it, so the frame is finished in that case too.
    return std::shared_ptr<T>(object, [handle = Handle<T>(object)](T*) {
        if (handle)
            handle->DestroyNow();
        EngineObject::FinishFrame();
    });
}

// Callers that cast the result share its deleter, so the object lives as long as any of the
// pointers.
auto Import(const char* path, std::string_view input) {
    return Scoped(&AssetImporter::Run({path, ToBytes(input)}));
}

void ReadArchive(std::string_view input) {
    Files::Write("input.asb", AsBytes(input), Files::Flush::No);
    // The archive is destroyed on leaving this block, before the next input overwrites the file.
    if (const auto archive = Scoped(Archive::Open("input.asb")))
        for (const char* name : {"a", "b"})
            archive->LoadAsset(name);
}

void ReadManifest(std::string_view input) {
    if (const auto manifest = std::dynamic_pointer_cast<ResManifest>(Import("a.asset", input))) {
        manifest->Init();
        // "ui/a.png" is the asset in this target's seed. Dependencies are asked for only if it was
        // found, so the bundle is looked up by a path that the manifest itself gave.
        if (const auto path = manifest->GetRealAssetPath("ui/a.png"))
            manifest->GetAllDependencies(manifest->GetBundleInfo(*path)->Name);
    }
}

void ReadTemplate(std::string_view input) {
    const auto original = std::static_pointer_cast<SceneObject>(Import("a.template", input));
    // Declared after the original and so destroyed before it; both are alive during the frame.
    const auto copy = Scoped(&original->Instantiate());
    FrameLoop::Step(FRAME);
}

void ReadScene(std::string_view input) {
    // The imported asset lasts only to the end of this statement. The two frames after it run the
    // loaded scene without it.
    Scenes::Load(static_cast<SceneAsset&>(*Import("a.scene", input)));
    FrameLoop::Step(FRAME);
    FrameLoop::Step(FRAME);
}

template <class Table>
void ReadChatFrame(std::string_view input) {
    Table table;
    // The handlers must be registered before a message is parsed. Table and handler are new for
    // each input, so neither carries anything over.
    table.RegisterAllParseHandler();
    ChatMessageHandler_Client handler;
    if (const auto record = table.HandleMsg(input))
        record->HandleMsg(handler);
}

void ReadCdnListing(std::string_view input) {
    // A gzip stream starts with the byte 1F. Anything else is packed here first, so that changes
    // to the plain text reach the listing's parser instead of failing at decompression.
    const bool isPacked = input.starts_with('\x1f');
    COSResyncUtil::ReadListing("folder", isPacked ? ToBytes(input) : *FileUtils::BytesToGzip(AsBytes(input)), "m");
}

void ReadBucketListing(std::string_view input) {
    COS::Listing listing;
    COS::ReadPage(listing, AsBytes(input));
}

// One input is tried as each kind of reply. An error in one of them ends the function, so the
// later ones see only what the earlier ones accept.
void ReadStoreReply(std::string_view input) {
    MaskSecrets(std::string(input));
    ChannelResult::Decode<ChannelPurchasesResult>(input)->Purchases();
    ChannelResult::Decode<ChannelSkuDetailsResult>(input)->FullMessageOr("");
    ChannelResult::Decode<ChannelConsumeResult>(input);
    ChannelResult::Decode<ChannelPlayerResult>(input)->GetPlayer();
}

void ReadBank(std::string_view input) {
    // Removes the bank of the previous input. Doing this at the start also covers an input that
    // threw halfway through.
    Audio::UnloadBank("bank");
    Audio::LoadBank("bank", AsBytes(input), true);
    const EventInstance instance = Audio::GetEvent(Audio::LookUpId("event:/a")).CreateInstance();
    instance.SetParameter("p", 1);
    instance.Start();
    instance.Stop(true);
}

void CallScript(const char* function, std::string_view input) {
    LuaState::FindFunction(function).Call(input);
}

// Seeds are functions and not ready lists, because the table exists before the game has started,
// while many seeds need its files or its Lua state.
const Target TARGETS[] = {
    {"chunk", [](auto input) { SimpleLuaFileUtils::Unwrap(AsBytes(input)); },
     [] { return Contents("content/qx_bundles", ".lua"); }},
    {"archive", ReadArchive, Zips},
    {"manifest", ReadManifest,
     [] {
         // The asset is the one ReadManifest() looks up. Its bundle depends on the second one,
         // which gives the search for dependencies a step to take.
         return Seeds{R"({"class":"qx.ResManifest","Dirs":["content/ui"],"Assets":[{"Name":"a.png","Dir":0,"Bundle":0}],
             "Bundles":[{"Id":0,"Name":"ui.asb","Deps":[1],"Length":9,"Type":0,"Hash":"0"},{"Name":"b.asb"}]})"};
     }},
    {"template", ReadTemplate, Templates},
    {"scene", ReadScene,
     [] {
         Seeds seeds = Contents(QX_SAMPLES, ".scene");
         // Puts each template behind a camera object, so every class of component that has a
         // template seed is also tried within a scene.
         for (const std::string& object : Templates())
             seeds.push_back(R"({"objects":[{"position":[0,0,-9],"components":[{"class":"Engine.Camera"}]},)" + object +
                             "]}");
         return seeds;
     }},
    {"socketio", [](auto input) { SocketIoPacket::Parse(input); },
     [] {
         return Seeds{"0", R"(2["a\"b",1])", "3/game,12[]", R"(51-/,7[3,{"_placeholder":true,"num":0}])"};
     }},
    {"chat",
     [](auto input) {
         ReadChatFrame<Web_PacketManager_Server>(input);
         ReadChatFrame<Web_PacketManager_Client>(input);
     },
     ChatFrames},
    {"cdn", ReadCdnListing,
     [] {
         const std::string listing = R"({"a.asb":{"m":"\"00ff\""},"b/../c":{"m":1},"d":2})";
         // The plain and the packed form take the two branches of ReadCdnListing().
         return Seeds{listing, std::string(AsText(*FileUtils::BytesToGzip(AsBytes(listing))))};
     }},
    {"bucket", ReadBucketListing,
     [] {
         return Seeds{"<?xml version='1.0'?><ListBucketResult><IsTruncated>true</IsTruncated><NextMarker>a</NextMarker>"
                      "<Contents><Key>a/b</Key><ETag>&quot;0&#34;</ETag></Contents></ListBucketResult>"};
     }},
    {"store", ReadStoreReply, StoreReplies},
    {"bank", ReadBank, Banks},
    {"pb-decode", [](auto input) { CallScript("Decode", input); },
     [] {
         // Encoded by the game's own Lua, which knows "Every" only once StartGame() has loaded the
         // schema.
         return Seeds{LuaState::LoadText(R"(return pb.encode("Every", {
             i32 = -1, i64 = -2^60, u64 = 2^63, path = {1, -300}, tiles = {7}, single = 0.5, doubles = {1}, text = "é",
             kind = "B", children = {{data = "a"}}, named = {a = {}}, kinds = {"A"}, flags = {[true] = "b"}, next = {},
             row = {{on = true}}}))",
                                         "=seed")
                          .Call<std::string>()};
     }},
    {"pb-load", [](auto input) { CallScript("LoadSchema", input); }, [] { return Seeds{Content(QX_SCHEMA)}; }},
    {"pb-slice", [](auto input) { CallScript("Slice", input); },
     [] {
         // A format line, then the data, as Slice splits them. The literal is broken before "abc"
         // because those letters would be read as more digits of the hexadecimal escape.
         return Seeds{"vs@c*+\n\x08\x96\x01\x12\x03"
                      "abc",
                      "bfFijuxyIJUXY\n" + std::string(60, '\x81'), "dq\n\x0a\x04\x0a\x02hi" + std::string(12, '\0')};
     }},
    {"struct", [](auto input) { CallScript("Unpack", input); },
     [] {
         // The suffix on the second literal keeps its zero byte; as a plain C string it would end
         // there.
         return Seeds{"<!4 bBhHi3I8xfd\n" + std::string(48, '\xfe'), ">sBc0c2lLT\nab\0\1"s + std::string(32, 'a'),
                      "<i16>I9 !8 i32 b I1\n" + std::string(16, '\xff') + std::string(60, '\0')};
     }},
};

} // namespace

// The table has static storage, so the span and pointers into it stay valid for the whole run.
std::span<const Target> Targets() {
    return TARGETS;
}

void StartGame() {
    // The script must be in place before the source folder is packed, and both packs must be done
    // before the player starts. The seeds of "chunk" are read from the packed content as well.
    Files::Write("source/lua/Main.lua", AsBytes(MAIN_SCRIPT));
    Pack({"source", "content"});
    Pack({QX_SAMPLES "/parkour", "parkour"});
    // A fixed step and a fixed seed make a run repeatable, so that an input behaves the same when
    // it is tried again.
    StartPlayer({.contentFolder = "content",
                 .dataFolder = "data",
                 .deviceFolder = "device",
                 .headless = true,
                 .fixedStep = true,
                 .width = 32,
                 .height = 32,
                 .seed = 1});
    FrameLoop::Step(FRAME);
    LuaState::FindFunction("pb.loadfile").Call(std::string(QX_SCHEMA));
    for (const auto& entry : std::filesystem::directory_iterator("parkour/qx_bundles"))
        if (entry.path().extension() == ".asb")
            Archive::Open(entry.path());
}

} // namespace qx::fuzz
