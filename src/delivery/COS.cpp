/*
 * Uploads, downloads and lists stored objects over HTTP. A call describes its request in a lambda
 * and passes it to Send, which starts it or reports why it could not be built, so both kinds of
 * failure reach the caller through the callback. Uploads and listings carry a signature from Sign,
 * made over the plain path and values while the URL holds the encoded ones. A listing alternates
 * between ListPage and ReadPage, which share one Listing until a page names no successor or an
 * error ends it.
 */
#include "delivery/COS.h"

#include "delivery/COSUtil.h"
#include "delivery/NewWebRequest.h"
#include "delivery/URLEncodeUtils.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/core/MainThread.h"
#include "engine/core/Strings.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

#include <pugixml.hpp>

namespace qx {
namespace {

using Method = WebRequest::Method;

/// Sends what `build` makes. A request that cannot be built fails as any other does: in a later frame, with an error.
void Send(const std::function<std::shared_ptr<WebRequest>()>& build,
          const std::function<void(const COS::Text& error, const Bytes& body)>& onDone) {
    try {
        build()->Send([onDone](WebRequest& reply) { onDone(reply.ErrorText(), reply.Data()); });
    } catch (const Error& error) {
        // The text is copied because `error` is gone by the time the posted function runs.
        MainThread::Post([onDone, text = std::string(error.what())] { onDone(text, {}); });
    }
}

} // namespace

void COS::PutObject(const std::string& path, const WebRequest::Body& handler, const PutCallback& callback) {
    QX_HOOK_STATIC(COS, PutObject, path, handler, callback);
    // Capturing by reference is enough, as Send runs `build` before it returns; what the reply
    // needs is captured by value below.
    const auto build = [&] {
        // Host and path are joined with nothing between them, so "a/b.txt" has to become
        // "/a/b.txt". The signature is made over this same form.
        const std::string fullPath = path.starts_with('/') ? path : "/" + path;
        const std::string url = fmt::format("{0}://{1}{2}", COSUtil::Protocol, COSUtil::HostAccelerate.Require(),
                                            URLEncodeUtils::EncodePathOfURL(fullPath));
        Console::Info(FixedText("[cos] put object: {}"), url);
        auto request = NewWebRequest(Method::Put, url, COSUtil::Timeout, handler);
        request->SetRequestHeader("Authorization", Sign({}, {}, fullPath, "PUT"));
        return request;
    };
    Send(build, [callback](const Text& error, const Bytes&) { CallIfSet(callback, error); });
}

void COS::PutFile(const std::string& path, const std::string& filePath, const PutCallback& callback) {
    QX_HOOK_STATIC(COS, PutFile, path, filePath, callback);
    PutObject(path, WebRequest::FileBody{filePath}, callback);
}

void COS::GetObject(const std::string& path, const GetCallback& callback) {
    QX_HOOK_STATIC(COS, GetObject, path, callback);
    const auto build = [&] {
        const std::string url = fmt::format("{0}/{1}", COSUtil::Cdn.Require(), URLEncodeUtils::EncodeIllegal(path));
        Console::Info(FixedText("[cos] get object: {}"), url);
        return NewWebRequest(Method::Get, url, COSUtil::Timeout);
    };
    // A failed request hands over no body, even if the server sent one with its error. A
    // successful but empty reply gives an empty body, not null.
    Send(build, [callback](const Text& error, const Bytes& body) {
        CallIfSet(callback, error, error ? std::nullopt : std::optional(body));
    });
}

void COS::ListObjects(const std::string& prefix, const ListCallback& callback, Objects list,
                      const std::string& marker) {
    QX_HOOK_STATIC(COS, ListObjects, prefix, callback, list, marker);
    // The starting marker counts as asked for, so a page that leads back to it is noticed too.
    ListPage(std::make_shared<Listing>(Listing{prefix, callback, std::move(list), {marker}}), marker);
}

void COS::ListPage(const std::shared_ptr<Listing>& listing, const std::string& marker) {
    QX_HOOK_STATIC(COS, ListPage, listing, marker);
    const auto build = [&] {
        const std::string url = fmt::format("{}://{}/?prefix={}&marker={}", COSUtil::Protocol, COSUtil::Host.Require(),
                                            URLEncodeUtils::Encode(listing->prefix), URLEncodeUtils::Encode(marker));
        auto request = NewWebRequest(Method::Get, url, COSUtil::Timeout);
        request->SetRequestHeader("Authorization",
                                  Sign({}, {{"prefix", listing->prefix}, {"marker", marker}}, "/", "GET"));
        return request;
    };
    // `error` is taken by value because a damaged page sets it below. The objects gathered so far
    // are then dropped: the callback gets the whole listing or none of it.
    Send(build, [listing](Text error, const Bytes& page) {
        try {
            if (const Text next = error ? Text() : ReadPage(*listing, page))
                return ListPage(listing, *next);
        } catch (const FormatError& damage) {
            error = fmt::format("cannot list '{}': {}", listing->prefix, damage.what());
        }
        CallIfSet(listing->callback, error, error ? std::nullopt : std::optional(std::move(listing->objects)));
    });
}

COS::Text COS::ReadPage(Listing& listing, ByteView page) {
    QX_HOOK_STATIC(COS, ReadPage, listing, page);
    pugi::xml_document document;
    // By default pugixml drops text made only of white space. With parse_ws_pcdata_single a key
    // such as " " is kept and does not look like a missing one.
    const auto parsed =
        document.load_buffer(page.data(), page.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed)
        throw FormatError("the reply is not XML: {}", parsed.description());
    const pugi::xml_node root = document.child("ListBucketResult");
    if (!root)
        throw FormatError("the reply is <{}>, not <ListBucketResult>", document.document_element().name());

    std::string key;
    for (const pugi::xml_node entry : root.children("Contents")) {
        key = entry.child_value("Key");
        if (key.empty())
            throw FormatError("an entry has no key");
        // A folder marker is not listed but stays in `key`: a page that ends with "a/1" and "a/2/"
        // and names no next marker goes on from "a/2/".
        if (!key.ends_with('/'))
            listing.objects.push_back({key, entry.child_value("ETag")});
    }
    // A reply without this element counts as the last page.
    if (ToLower(Trim(root.child_value("IsTruncated"))) != "true")
        return std::nullopt;

    std::string next = root.child_value("NextMarker");
    if (next.empty())
        next = key;
    if (next.empty())
        throw FormatError("a truncated page has neither a marker nor a key to go on from");
    // Without this check a server that repeats a marker would keep the listing going for ever. If
    // "k1" has been asked for and a page names "k1" again, the insertion fails and the listing
    // ends with an error.
    if (!listing.markers.insert(next).second)
        throw FormatError("the marker '{}' repeats", next);
    return next;
}

QX_CLASS(COS, "qx.COS") {}

QX_CLASS(COSObject, "qx.COSObject") {
    c.Stored<&COSObject::key>("key");
    c.Stored<&COSObject::eTag>("eTag");
    c.Stored<&COSObject::priority>("priority");
}

} // namespace qx
