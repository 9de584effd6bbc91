#pragma once

#include "engine/core/Bytes.h"

#include <memory>
#include <mutex>
#include <vector>

struct zip;

namespace qx {

/// An open zip file. Opening reads its index and no more. Any thread; failures are Errors that name the file.
class ZipReader {
public:
    explicit ZipReader(std::string path);

    /// A zip file that is stored, not deflated, as an entry of another. It is read where it lies.
    ZipReader(const std::string& outerPath, const std::string& entry);

    const std::string& Path() const { return m_Path; }
    bool Contains(const std::string& name) const;

    /// The names of the entries, in the order of the index.
    std::vector<std::string> Names() const;

    /// The inflated entry, checked against its length and CRC.
    Bytes Read(const std::string& name) const;

private:
    std::string m_Path;
    mutable std::mutex m_Mutex;
    std::unique_ptr<ZipReader> m_Outer; ///< Not shared, so that readers of one outer file do not wait for each other.
    std::unique_ptr<zip, void (*)(zip*)> m_Zip;
};

} // namespace qx
