#include "delivery/COSUtil.h"

#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/core/Guid.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "engine/graphics/Texture.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void COSUtil::ListObjects(const std::string& prefix, const COS::ListCallback& callback) {
    QX_HOOK_STATIC(COSUtil, ListObjects, prefix, callback);
    COS::ListObjects(prefix, callback);
}

void COSUtil::PostBytes(const std::string& key, ByteView bytes, const COS::PutCallback& callback) {
    QX_HOOK_STATIC(COSUtil, PostBytes, key, bytes, callback);
    COS::PutObject(key, ToBytes(bytes), callback);
}

void COSUtil::PostString(const std::string& key, const std::string& str, const COS::PutCallback& callback) {
    QX_HOOK_STATIC(COSUtil, PostString, key, str, callback);
    PostBytes(key, AsBytes(str), callback);
}

void COSUtil::PostTexture(const std::string& key, Texture& texture, const COS::PutCallback& callback) {
    QX_HOOK_STATIC(COSUtil, PostTexture, key, texture, callback);
    PostBytes(key, texture.EncodePng(), callback);
}

void COSUtil::PostFile(const std::string& key, const std::string& path, const COS::PutCallback& callback) {
    QX_HOOK_STATIC(COSUtil, PostFile, key, path, callback);
    COS::PutFile(key, path, callback);
}

void COSUtil::GetBytes(const std::string& key, const ValueCallback& callback) {
    QX_HOOK_STATIC(COSUtil, GetBytes, key, callback);
    GetObject(key, ProcessBytes, callback);
}

void COSUtil::GetString(const std::string& key, const ValueCallback& callback) {
    QX_HOOK_STATIC(COSUtil, GetString, key, callback);
    GetObject(key, ProcessString, callback);
}

void COSUtil::GetTexture(const std::string& key, const ValueCallback& callback) {
    QX_HOOK_STATIC(COSUtil, GetTexture, key, callback);
    GetObject(key, ProcessTexture, callback);
}

void COSUtil::GetObject(const std::string& key, const std::function<Value(ByteView)>& process,
                        const ValueCallback& callback) {
    QX_HOOK_STATIC(COSUtil, GetObject, key, process, callback);
    COS::GetObject(key, [=](COS::Text error, const std::optional<Bytes>& body) {
        if (!callback)
            return;
        Value value;
        try {
            if (body)
                value = process(*body);
        } catch (const Error& failure) {
            error = fmt::format("cannot read '{}': {}", key, failure.what());
        }
        callback(error, value);
    });
}

Value COSUtil::ProcessBytes(ByteView bytes) {
    QX_HOOK_STATIC(COSUtil, ProcessBytes, bytes);
    return Value(std::make_shared<ByteArray>(ToBytes(bytes)));
}

Value COSUtil::ProcessString(ByteView bytes) {
    QX_HOOK_STATIC(COSUtil, ProcessString, bytes);
    return Unicode::DecodeUtf8(bytes);
}

Value COSUtil::ProcessTexture(ByteView bytes) {
    QX_HOOK_STATIC(COSUtil, ProcessTexture, bytes);
    return Handle<EngineObject>(&Make<Texture>(Picture::Decode(bytes)));
}

std::string COSUtil::NewGuid() {
    QX_HOOK_STATIC(COSUtil, NewGuid);
    return ReplaceAll(qx::NewGuid(), "-", "");
}

void COSUtil::Test() {
    QX_HOOK_STATIC(COSUtil, Test);
    ListObjects("client_optional", [](const COS::Text&, const std::optional<COS::Objects>& list) {
        if (!list)
            return;
        Console::Info(FixedText("list.count = {}"), list->size());
        PostString("a.json", "jsonjosnojs1234", [](const COS::Text& putError) {
            if (putError)
                return;
            GetString("a.json", [](const COS::Text& getError, const Value& text) {
                if (!getError)
                    Console::Info("{}", text.ToText());
            });
        });
    });
}

QX_CLASS(COSUtil, "qx.COSUtil") {
    BuildSetting::Bind<&COSUtil::Cdn>(c, "Cdn");
    BuildSetting::Bind<&COSUtil::Host>(c, "Host");
    BuildSetting::Bind<&COSUtil::HostAccelerate>(c, "HostAccelerate");
    c.Field<&COSUtil::Protocol>("Protocol");
    c.Field<&COSUtil::SecretId>("SecretId");
    c.Field<&COSUtil::SecretKey>("SecretKey");
    c.Field<&COSUtil::KeyDurationSecond>("KeyDurationSecond");
    c.Field<&COSUtil::Timeout>("Timeout");
    c.Static<&COSUtil::ListObjects>("ListObjects");
    c.Static<&COSUtil::PostBytes>("PostBytes");
    c.Static<&COSUtil::PostString>("PostString");
    c.Static<&COSUtil::PostTexture>("PostTexture");
    c.Static<&COSUtil::PostFile>("PostFile");
    c.Static<&COSUtil::GetBytes>("GetBytes");
    c.Static<&COSUtil::GetString>("GetString");
    c.Static<&COSUtil::GetTexture>("GetTexture");
    c.Static<&COSUtil::NewGuid>("NewGuid");
    c.Static<&COSUtil::Test>("Test");
}

} // namespace qx
