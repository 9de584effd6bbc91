#pragma once

#include "support/Process.h"
#include "support/TempFolder.h"

#include <memory>

namespace qx::test {

/// nginx on a free port of 127.0.0.1, serving files with ranges.
class Nginx {
public:
    /// `directives` go into its server block: "limit_rate 1m;", locations, further headers; `httpDirectives` into the
    /// block around it, such as maps.
    explicit Nginx(const std::string& directives = {}, const std::string& httpDirectives = {});

    /// Puts a file at Url() + "/" + path.
    void Serve(const std::string& path, std::string_view content) const { m_Folder.Write("www/" + path, content); }

    /// Where that file lies.
    std::string PathOf(const std::string& path) const { return m_Folder.Path("www/" + path); }

    /// Without a slash at the end.
    const std::string& Url() const { return m_Url; }

    /// A line for each request, written just after its reply: "GET /a.bin bytes=0- 206", with "-" for no range.
    std::string Requests() const;

private:
    TempFolder m_Folder;
    std::string m_Url;
    std::unique_ptr<Process> m_Process;
};

} // namespace qx::test
