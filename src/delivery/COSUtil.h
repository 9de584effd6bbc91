#pragma once

#include "delivery/BuildSetting.h"
#include "delivery/COS.h"

namespace qx {

class Texture;

/// The object store as scripts see it. Callbacks get the error text first, or null.
class COSUtil {
public:
    using ValueCallback = std::function<void(const COS::Text& error, const Value& value)>;

    // Read whenever a request is built.
    static inline BuildSetting Cdn{"cdnUrl"};
    static inline std::string Protocol = "https";
    static inline BuildSetting Host{"storageHost"};
    static inline BuildSetting HostAccelerate{"storageHostAccelerate"};
    static inline COS::Text SecretId;
    static inline int Timeout = -1; ///< Seconds; none unless above 0.

    // Read once, at the first signed request.
    static inline COS::Text SecretKey;
    static inline int KeyDurationSecond = 3600;

    static void ListObjects(const std::string& prefix, const COS::ListCallback& callback);

    static void PostBytes(const std::string& key, ByteView bytes, const COS::PutCallback& callback);
    static void PostString(const std::string& key, const std::string& str, const COS::PutCallback& callback);
    static void PostTexture(const std::string& key, Texture& texture, const COS::PutCallback& callback); ///< As PNG.
    static void PostFile(const std::string& key, const std::string& path, const COS::PutCallback& callback);

    static void GetBytes(const std::string& key, const ValueCallback& callback);
    static void GetString(const std::string& key, const ValueCallback& callback);
    static void GetTexture(const std::string& key, const ValueCallback& callback); ///< The caller owns the texture.

    /// 32 lower-case hexadecimal digits, for unique object names.
    static std::string NewGuid();

    /// Lists, uploads and downloads, and logs what it gets. It stops silently at the first failure.
    static void Test();

private:
    /// An Error of `process` becomes the callback's error.
    static void GetObject(const std::string& key, const std::function<Value(ByteView)>& process,
                          const ValueCallback& callback);
    static Value ProcessBytes(ByteView bytes);
    static Value ProcessString(ByteView bytes);
    static Value ProcessTexture(ByteView bytes);
};

} // namespace qx
