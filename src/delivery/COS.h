#pragma once

#include "delivery/COSObject.h"
#include "delivery/DefaultQCloudCredentialProvider.h"
#include "engine/net/WebRequest.h"

#include <set>

namespace qx {

/// The requests to the object store, set up from COSUtil's settings. Each calls back once, in a later frame, with the
/// error text or null; an empty callback is skipped. Nothing is retried.
class COS {
public:
    using Text = std::optional<std::string>;
    using Objects = std::vector<COSObject>;
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    using PutCallback = std::function<void(const Text& error)>;
    using GetCallback = std::function<void(const Text& error, const std::optional<Bytes>& body)>;
    using ListCallback = std::function<void(const Text& error, const std::optional<Objects>& objects)>;

    /// Signed uploads to the acceleration host.
    static void PutObject(const std::string& path, const WebRequest::Body& handler, const PutCallback& callback);
    static void PutFile(const std::string& path, const std::string& filePath, const PutCallback& callback);

    /// An unsigned download through the CDN. `path` may hold escapes and a query.
    static void GetObject(const std::string& path, const GetCallback& callback);

    /// A signed listing of all pages from `marker` on, added to `list`. Folder markers are left out.
    static void ListObjects(const std::string& prefix, const ListCallback& callback, Objects list = {},
                            const std::string& marker = {});

    /// The value of the "Authorization" header. `path` and the values are the plain ones, not percent-encoded.
    static std::string Sign(const Pairs& header, const Pairs& param, const std::string& path,
                            const std::string& method);

private:
    /// What lasts from one page of a listing to the next.
    struct Listing {
        std::string prefix;
        ListCallback callback;
        Objects objects;
        std::set<std::string> markers; ///< Those asked for so far.
    };

    static void ListPage(const std::shared_ptr<Listing>& listing, const std::string& marker);

    /// Adds the page's objects and gives the next page's marker, if there is one. Throws for a page that is damaged.
    static Text ReadPage(Listing& listing, ByteView page);

    // The signature, in COSSignature.cpp.

    /// Made at the first signature, from the keys as they then are.
    static DefaultQCloudCredentialProvider& GetProvider();
    static std::string GenerateSource(const Pairs& header, const Pairs& param, const std::string& path,
                                      const std::string& method, const std::string& signTime, std::string& headerList,
                                      std::string& paramList);
    static std::string Calculate(const Pairs& header, bool isNeedEncode, std::string& headerList);
    static int Compare(const std::string& strA, const std::string& strB);

    static inline std::optional<DefaultQCloudCredentialProvider> _provider;
};

} // namespace qx
