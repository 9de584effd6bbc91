#pragma once

#include "engine/core/Bytes.h"

#include <iosfwd>
#include <optional>

namespace qx {

class TextEncoding;
class WebDownload;

/// Files, folders, path texts and small codecs for scripts and game code. Any thread.
///
/// Apart from MD5, the Base64 pair and GZip, nothing here throws: a failure is written to the console and answered with
/// false, 0, null or an empty list. Text is UTF-8 without a byte-order mark.
class FileUtils {
public:
    using Text = std::optional<std::string>;
    using TextView = std::optional<std::string_view>;

    enum class SearchOption { TopDirectoryOnly, AllDirectories };

    class GZip {
    public:
        /// One member at deflate level 6, stamped with the time of writing.
        static void Compress(std::istream& inStream, std::ostream& outStream);
        static void Decompress(std::istream& inStream, std::ostream& outStream);

        /// Clears the time stamp, so that equal input gives equal bytes.
        static void SetNoTime(Bytes& bytes);
    };

    static TextEncoding& UTF8();

    /// The low 32 bits; 0 when there is no file.
    static int GetFileLength(const std::string& path);

    /// Both answer true also when nothing was there.
    static bool DeleteFile(const std::string& path);
    static bool DeleteDirectory(const std::string& path, bool recursive);

    static bool ExistsFile(const std::string& path);
    static bool ExistsDirectory(const std::string& path);

    /// In a pattern * stands for any run of characters and ? for one.
    static std::vector<std::string> GetDirectories(const std::string& path, const Text& searchPattern = {},
                                                   std::optional<SearchOption> searchOption = {});
    static std::vector<std::string> GetFiles(const std::string& path, const Text& searchPattern = {},
                                             std::optional<SearchOption> searchOption = {});

    static bool CopyFile(const std::string& sourceFileName, const std::string& destFileName, bool overwirte);
    static bool MoveFile(const std::string& sourceFileName, const std::string& destFileName);
    static bool MoveDirectory(const std::string& sourceDirName, const std::string& destDirName);

    /// A missing file is a failure.
    static Text ReadAllText(const std::string& path);
    /// A missing file gives no bytes.
    static std::optional<Bytes> ReadAllBytes(const std::string& path);

    /// The writers make the folder and replace the file in one step; AppendText does neither.
    static bool WriteAllText(const std::string& path, std::string_view contents);
    static bool WriteAllBytes(const std::string& path, std::optional<ByteView> bytes);
    static bool AppendText(const std::string& path, std::string_view contents);

    // Path texts; a null path gives null.
    static Text GetParent(const Text& path);
    static Text GetExtension(const Text& path);
    static Text ChangeExtension(const Text& path, const Text& extension);
    static Text GetDirectoryName(const Text& path);
    static Text GetFileName(const Text& path);
    static Text GetFileNameWithoutExtension(const Text& path);
    static bool HasExtension(const Text& path);

    static std::optional<Bytes> GzipToBytes(std::optional<ByteView> bytes);
    static std::optional<Bytes> BytesToGzip(std::optional<ByteView> bytes);
    static Text GzipToString(std::optional<ByteView> bytes);
    static std::optional<Bytes> StringToGzip(TextView str);
    static Text ReadGzipText(const std::string& path);
    static Text ReadGzipTextFromWWW(const WebDownload* www);
    static bool WriteGzipText(const std::string& path, TextView txt);

    /// 32 upper-case digits.
    static std::string MD5(TextView content);
    static std::string ToBase64(TextView src);
    static std::string FromBase64(TextView src);

private:
    static void LogException(const std::exception& error);

    /// What `operation` gives, or after a logged failure the neutral value of its type.
    template <class Operation>
    static auto OrNeutral(Operation operation) -> decltype(operation());
};

} // namespace qx
