#pragma once

#include "engine/core/Application.h"
#include "engine/core/Bytes.h"
#include "engine/core/Signal.h"
#include "engine/core/Type.h"
#include "engine/core/Workers.h"

#include <map>
#include <set>

namespace qx {

class ZipReader;

/// An open asset archive. It owns the assets loaded from it: destroying it destroys them. What is missing gives null;
/// what is damaged gives null and a console line that names it.
class Archive final : public EngineObject {
public:
    /// What the packer puts before an asset's short path to make its full path.
    static constexpr const char* CONTENT_ROOT = "content/";

    /// Reading that goes on off the main thread.
    template <class Result>
    struct Reading {
        Job<Result> job;

        /// With a fixed step the frame waits, so that runs repeat exactly.
        bool IsDone() const {
            if (Application::Options().fixedStep)
                job.Wait();
            return job.IsDone();
        }
    };

    /// Dropping one of these unfinished closes the file.
    struct OpenRequest : Reading<std::shared_ptr<ZipReader>> {
        Archive* Finish();
    };

    struct AssetRequest : Reading<std::optional<Bytes>> {
        Handle<Archive> archive;
        std::string name;

        /// Null also when the archive has been unloaded meanwhile.
        EngineObject* Finish();
    };

    static Archive* Open(const std::string& path);
    static OpenRequest OpenAsync(const std::string& path);

    /// The open archive that holds the asset of that full path, or null.
    static Archive* FindHolder(const std::string& name);

    /// Assets go with their archives; this asks the engine's services to let go of what they merely keep in stock.
    static inline Signal<> s_UnloadUnused;

    explicit Archive(std::shared_ptr<ZipReader> zip);

    /// `name` is a full path; a data asset's may lack its ending.
    bool Contains(const std::string& name) const;

    /// The same object each time while it lives. With a type: the asset seen as that class.
    EngineObject* LoadAsset(const std::string& name, const Type* type = nullptr);
    AssetRequest LoadAssetAsync(const std::string& name);

private:
    void OnRelease() override;

    /// Imports what `read` gives, unless the asset is loaded already.
    EngineObject* Import(const std::string& name, const std::function<std::optional<Bytes>()>& read);

    std::shared_ptr<ZipReader> m_Zip;
    std::map<std::string, Handle<EngineObject>> m_Assets;
    std::set<std::string> m_Importing;
};

} // namespace qx
