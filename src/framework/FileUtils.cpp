/*
 * Implements the file, path, gzip and text helpers that scripts reach through the registry at the
 * end. Most public methods wrap their work in OrNeutral, which turns an exception into a log entry
 * and a neutral result, so the helpers above them are free to throw. Path methods work on the text
 * alone through NameStart, DotPosition and FolderPart; only GetParent may ask for the current
 * folder. The gzip methods run through Pipe, which joins byte buffers to the stream codecs of
 * GZip. No state is kept between calls.
 */
#include "framework/FileUtils.h"

#include "engine/assets/WebDownload.h"
#include "engine/core/ByteText.h"
#include "engine/core/Console.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "engine/script/TextEncoding.h"

#include <re2/re2.h>

#include <filesystem>
#include <sstream>

namespace qx {
namespace {

namespace fs = std::filesystem;
using Text = FileUtils::Text;

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    // The system reads a path only up to a null character, so "a\0b" would be tested as "a". With
    // the error code, a failed query means false instead of an exception.
    return path.find('\0') == std::string::npos && fs::is_directory(path, ignored);
}

// Shared by GetFiles and GetDirectories. A missing folder gives an empty list and no error; the
// order is that of the directory iterator, which is unspecified.
std::vector<std::string> List(const std::string& folder, const Text& searchPattern,
                              std::optional<FileUtils::SearchOption> option, bool wantsFolders) {
    std::vector<std::string> found;
    if (!IsFolder(folder))
        return found;
    const bool recursive = option == FileUtils::SearchOption::AllDirectories;
    // An enum can hold any integer, so a number from a script is checked here. No option at all
    // means the top folder only.
    if (option && !recursive && option != FileUtils::SearchOption::TopDirectoryOnly)
        throw ArgumentError("the search option is {}, not 0 or 1", static_cast<int>(*option));

    // Only * and ? are special.
    const std::string literal = RE2::QuoteMeta(searchPattern.value_or("*"));
    // Quoting has turned * into \* and ? into \?, which are now replaced: "*.txt" becomes
    // \C*\.txt. \C takes any byte, so * also spans names that are not valid UTF-8, while ? takes
    // one whole character, a line break included.
    const RE2 pattern(ReplaceAll(ReplaceAll(literal, "\\*", "\\C*"), "\\?", "(?s:.)"), RE2::Quiet);
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::end(entry); ++entry) {
        // Needed for each entry, because advancing the iterator switches recursion on again.
        if (!recursive)
            entry.disable_recursion_pending();
        // A write's temporary copy is no file of the script's, whether it is still being written or was cut short.
        const std::string name = entry->path().filename();
        // The pattern must cover the whole name, not just a part of it.
        if (entry->is_directory() == wantsFolders && RE2::FullMatch(name, pattern) &&
            (wantsFolders || !Files::IsTemporaryName(name)))
            found.push_back(entry->path());
    }
    return found;
}

/// Where the last segment begins.
std::size_t NameStart(const std::string& path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, the start of the path. "a/b.txt"
    // gives 2.
    return Files::Checked(path).rfind('/') + 1;
}

/// Where the last segment's last dot is; the end of the path when it has none.
std::size_t DotPosition(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    // A dot in a folder's name does not count: in "a.b/c" the dot at 1 lies before the name at 4,
    // so the result is the length, 5.
    return dot != std::string::npos && dot >= NameStart(path) ? dot : Files::Checked(path).size();
}

// Tells three cases apart for its callers: an empty path throws, the root has no folder and gives
// null, and a bare file name gives an empty text.
Text FolderPart(const std::string& path) {
    if (path.empty())
        throw ArgumentError("cannot find the folder of a path: the path is empty");
    if (path == "/")
        return std::nullopt;
    const std::size_t start = NameStart(path);
    // Drops the slash unless it is the root itself: "a/b" gives "a", but "/a" gives "/".
    return path.substr(0, start > 1 ? start - 1 : start);
}

/// Reads the bytes where they lie, without a copy: a layer of a world map is more than a megabyte.
class ByteReader final : public std::streambuf {
public:
    // The bytes must outlive the reader, which keeps only pointers to them.
    explicit ByteReader(ByteView bytes) {
        // The get area is only read.
        char* begin = const_cast<char*>(AsText(bytes).data());
        // The whole input is the get area. Since underflow is not overridden, the stream ends when
        // the area is used up.
        setg(begin, begin, begin + bytes.size());
    }
};

// Runs a codec from memory to memory. The complete output is held before anything is returned, so
// an exception from the codec leaves no partial result.
Bytes Pipe(void (*codec)(std::istream&, std::ostream&), ByteView input) {
    ByteReader reader(input);
    std::istream in(&reader);
    std::ostringstream out;
    codec(in, out);
    return ToBytes(out.view());
}

Text Unzipped(ByteView gzip) {
    return Unicode::DecodeUtf8(Pipe(FileUtils::GZip::Decompress, gzip));
}

} // namespace

void FileUtils::LogException(const std::exception& error) {
    QX_HOOK_STATIC(FileUtils, LogException, error);
    Console::Exception(error);
}

template <class Operation>
auto FileUtils::OrNeutral(Operation operation) -> decltype(operation()) {
    try {
        return operation();
    } catch (const std::exception& error) {
        LogException(error);
        // The braces build the neutral value from the operation's return type: false, 0, null or
        // an empty list. A lambda must therefore return the full optional type, or a failure would
        // look like an empty text or empty bytes.
        return {};
    }
}

TextEncoding& FileUtils::UTF8() {
    QX_HOOK_STATIC(FileUtils, UTF8);
    return TextEncoding::Utf8();
}

int FileUtils::GetFileLength(const std::string& path) {
    QX_HOOK_STATIC(FileUtils, GetFileLength, path);
    // The cast drops the high bits: 5 GiB comes out as 1073741824, and 3 GiB as -1073741824.
    return OrNeutral([&] { return Files::Exists(path) ? static_cast<int>(fs::file_size(path)) : 0; });
}

bool FileUtils::DeleteFile(const std::string& path) {
    QX_HOOK_STATIC(FileUtils, DeleteFile, path);
    // The existence test comes first because fs::remove answers false when there was nothing to
    // remove.
    return OrNeutral([&] { return !Files::Exists(path) || fs::remove(path); });
}

bool FileUtils::DeleteDirectory(const std::string& path, bool recursive) {
    QX_HOOK_STATIC(FileUtils, DeleteDirectory, path, recursive);
    // remove_all counts the folder itself, so success is more than 0. Without recursion a folder
    // that is not empty makes fs::remove throw, which ends as a logged false.
    return OrNeutral([&] { return !IsFolder(path) || (recursive ? fs::remove_all(path) > 0 : fs::remove(path)); });
}

bool FileUtils::ExistsFile(const std::string& path) {
    QX_HOOK_STATIC(FileUtils, ExistsFile, path);
    return Files::Exists(path);
}

bool FileUtils::ExistsDirectory(const std::string& path) {
    QX_HOOK_STATIC(FileUtils, ExistsDirectory, path);
    return IsFolder(path);
}

std::vector<std::string> FileUtils::GetDirectories(const std::string& path, const Text& searchPattern,
                                                   std::optional<SearchOption> searchOption) {
    QX_HOOK_STATIC(FileUtils, GetDirectories, path, searchPattern, searchOption);
    return OrNeutral([&] { return List(path, searchPattern, searchOption, true); });
}

std::vector<std::string> FileUtils::GetFiles(const std::string& path, const Text& searchPattern,
                                             std::optional<SearchOption> searchOption) {
    QX_HOOK_STATIC(FileUtils, GetFiles, path, searchPattern, searchOption);
    return OrNeutral([&] { return List(path, searchPattern, searchOption, false); });
}

bool FileUtils::CopyFile(const std::string& sourceFileName, const std::string& destFileName, bool overwirte) {
    QX_HOOK_STATIC(FileUtils, CopyFile, sourceFileName, destFileName, overwirte);
    return OrNeutral([&] {
        if (!overwirte && Files::Exists(destFileName))
            throw Error("cannot copy '{}' to '{}': that file exists", sourceFileName, destFileName);
        // The source is read completely before the destination is touched, so a failed read leaves
        // the destination as it was.
        Files::Write(destFileName, Files::Read(sourceFileName), Files::Flush::No);
        return true;
    });
}

bool FileUtils::MoveFile(const std::string& sourceFileName, const std::string& destFileName) {
    QX_HOOK_STATIC(FileUtils, MoveFile, sourceFileName, destFileName);
    return OrNeutral([&] {
        if (!Files::Exists(sourceFileName))
            throw Error("cannot move '{}': there is no such file", sourceFileName);
        // rename does not create missing folders.
        Files::CreateParentFolder(destFileName);
        std::error_code error;
        fs::rename(sourceFileName, destFileName, error);
        // rename cannot cross file systems, so there the file is copied. The source goes only
        // after the write has returned; if the write throws, it is still there.
        if (error == std::errc::cross_device_link) {
            Files::Write(destFileName, Files::Read(sourceFileName));
            fs::remove(sourceFileName);
        } else if (error) {
            throw Error("cannot move '{}' to '{}': {}", sourceFileName, destFileName, error.message());
        }
        return true;
    });
}

bool FileUtils::MoveDirectory(const std::string& sourceDirName, const std::string& destDirName) {
    QX_HOOK_STATIC(FileUtils, MoveDirectory, sourceDirName, destDirName);
    return OrNeutral([&] {
        // Checked beforehand because a POSIX rename would silently replace an empty folder. A file
        // in the destination's place is refused too.
        if (!IsFolder(sourceDirName) || fs::exists(Files::Checked(destDirName)))
            throw Error("cannot move '{}' to '{}': the first must be a folder and the second must not exist",
                        sourceDirName, destDirName);
        // There is no copying fallback as in MoveFile: a destination on another file system, or
        // one whose parent is missing, throws and gives false.
        fs::rename(sourceDirName, destDirName);
        return true;
    });
}

Text FileUtils::ReadAllText(const std::string& path) {
    QX_HOOK_STATIC(FileUtils, ReadAllText, path);
    return OrNeutral([&] { return Text(Unicode::DecodeMarked(Files::Read(path))); });
}

std::optional<Bytes> FileUtils::ReadAllBytes(const std::string& path) {
    QX_HOOK_STATIC(FileUtils, ReadAllBytes, path);
    // A missing file becomes empty bytes inside an optional, so null is left to mean that reading
    // failed.
    return OrNeutral([&] { return std::optional(Files::ReadIfExists(path).value_or(Bytes())); });
}

bool FileUtils::WriteAllText(const std::string& path, std::string_view contents) {
    QX_HOOK_STATIC(FileUtils, WriteAllText, path, contents);
    // The comma drops whatever Write gives and answers true; only an exception leads to false.
    return OrNeutral([&] { return Files::Write(path, AsBytes(contents), Files::Flush::No), true; });
}

bool FileUtils::WriteAllBytes(const std::string& path, std::optional<ByteView> bytes) {
    QX_HOOK_STATIC(FileUtils, WriteAllBytes, path, bytes);
    return OrNeutral([&] { return Files::Write(path, Required(bytes, "bytes"), Files::Flush::No), true; });
}

bool FileUtils::AppendText(const std::string& path, std::string_view contents) {
    QX_HOOK_STATIC(FileUtils, AppendText, path, contents);
    return OrNeutral([&] { return Files::Append(path, AsBytes(contents)), true; });
}

Text FileUtils::GetParent(const Text& path) {
    QX_HOOK_STATIC(FileUtils, GetParent, path);
    return OrNeutral([&] {
        const Text folder = FolderPart(Required(path, "path"));
        // A bare name such as "a.txt" lies in the current folder. For "/" the folder is null,
        // which does not equal "" and is passed on as null.
        return folder == "" ? fs::current_path().string() : folder;
    });
}

Text FileUtils::GetExtension(const Text& path) {
    QX_HOOK_STATIC(FileUtils, GetExtension, path);
    return OrNeutral([&]() -> Text {
        if (!path)
            return std::nullopt;
        const std::string extension = path->substr(DotPosition(*path));
        // The dot belongs to the extension, so "a.txt" gives ".txt"; a lone dot at the end, as in
        // "a.", counts as none.
        return extension == "." ? "" : extension;
    });
}

Text FileUtils::ChangeExtension(const Text& path, const Text& extension) {
    QX_HOOK_STATIC(FileUtils, ChangeExtension, path, extension);
    return OrNeutral([&]() -> Text {
        if (!path || path->empty())
            return path;
        const std::string stem = path->substr(0, DotPosition(*path));
        // A null extension removes the old one, while an empty one leaves the dot: "a.txt" becomes
        // "a" or "a.". Both "md" and ".md" give "a.md".
        return extension ? stem + (extension->starts_with('.') ? "" : ".") + *extension : stem;
    });
}

Text FileUtils::GetDirectoryName(const Text& path) {
    QX_HOOK_STATIC(FileUtils, GetDirectoryName, path);
    // Unlike GetParent this leaves the folder of a bare name empty, and a null path gives null
    // without a log entry.
    return OrNeutral([&] { return path ? FolderPart(*path) : Text(); });
}

Text FileUtils::GetFileName(const Text& path) {
    QX_HOOK_STATIC(FileUtils, GetFileName, path);
    return OrNeutral([&] { return path ? path->substr(NameStart(*path)) : Text(); });
}

Text FileUtils::GetFileNameWithoutExtension(const Text& path) {
    QX_HOOK_STATIC(FileUtils, GetFileNameWithoutExtension, path);
    // The end is cut before the start, so that the dot's position still fits the full path:
    // "a.b/c.txt" becomes "a.b/c" and then "c".
    return OrNeutral([&] { return path ? path->substr(0, DotPosition(*path)).substr(NameStart(*path)) : Text(); });
}

bool FileUtils::HasExtension(const Text& path) {
    QX_HOOK_STATIC(FileUtils, HasExtension, path);
    // At least one character must follow the dot. Without a dot the position is the length, and
    // the comparison fails.
    return OrNeutral([&] { return path && DotPosition(*path) + 1 < path->size(); });
}

std::optional<Bytes> FileUtils::GzipToBytes(std::optional<ByteView> bytes) {
    QX_HOOK_STATIC(FileUtils, GzipToBytes, bytes);
    return OrNeutral([&] { return std::optional(Pipe(GZip::Decompress, Required(bytes, "bytes"))); });
}

std::optional<Bytes> FileUtils::BytesToGzip(std::optional<ByteView> bytes) {
    QX_HOOK_STATIC(FileUtils, BytesToGzip, bytes);
    return OrNeutral([&] { return std::optional(Pipe(GZip::Compress, Required(bytes, "bytes"))); });
}

Text FileUtils::GzipToString(std::optional<ByteView> bytes) {
    QX_HOOK_STATIC(FileUtils, GzipToString, bytes);
    return OrNeutral([&] { return Unzipped(Required(bytes, "bytes")); });
}

std::optional<Bytes> FileUtils::StringToGzip(TextView str) {
    QX_HOOK_STATIC(FileUtils, StringToGzip, str);
    return OrNeutral([&] { return std::optional(Pipe(GZip::Compress, AsBytes(Required(str, "str")))); });
}

Text FileUtils::ReadGzipText(const std::string& path) {
    QX_HOOK_STATIC(FileUtils, ReadGzipText, path);
    // A missing file gives null without a log entry, unlike in ReadAllText.
    return OrNeutral([&] { return Files::Exists(path) ? Unzipped(Files::Read(path)) : Text(); });
}

Text FileUtils::ReadGzipTextFromWWW(const WebDownload* www) {
    QX_HOOK_STATIC(FileUtils, ReadGzipTextFromWWW, www);
    return OrNeutral([&] { return Unzipped(Required(www, "www").bytes); });
}

bool FileUtils::WriteGzipText(const std::string& path, TextView txt) {
    QX_HOOK_STATIC(FileUtils, WriteGzipText, path, txt);
    return OrNeutral([&] {
        // Compression is finished before Write is called, so a failure in it leaves an existing
        // file alone.
        Files::Write(path, Pipe(GZip::Compress, AsBytes(Required(txt, "txt"))), Files::Flush::No);
        return true;
    });
}

std::string FileUtils::MD5(TextView content) {
    QX_HOOK_STATIC(FileUtils, MD5, content);
    // Not wrapped in OrNeutral: what is thrown here, as in the Base64 pair below, reaches the
    // caller.
    return ToUpper(EncodeHex(Digest::Of(Digest::Kind::Md5, AsBytes(Required(content, "content")))));
}

std::string FileUtils::ToBase64(TextView src) {
    QX_HOOK_STATIC(FileUtils, ToBase64, src);
    return EncodeBase64(AsBytes(Required(src, "src")));
}

std::string FileUtils::FromBase64(TextView src) {
    QX_HOOK_STATIC(FileUtils, FromBase64, src);
    return Unicode::DecodeUtf8(DecodeBase64(Required(src, "src")));
}

// Scripts see the names in quotes, so changing one breaks its callers even though the C++ still
// builds. LogException and the GZip class are not offered to them, and UTF8 is read as a property,
// not called.
QX_CLASS(FileUtils, "qx.FileUtils") {
    c.Static<&FileUtils::GetFileLength>("GetFileLength");
    c.Static<&FileUtils::DeleteFile>("DeleteFile");
    c.Static<&FileUtils::DeleteDirectory>("DeleteDirectory");
    c.Static<&FileUtils::ExistsFile>("ExistsFile");
    c.Static<&FileUtils::ExistsDirectory>("ExistsDirectory");
    c.Static<&FileUtils::GetDirectories>("GetDirectories");
    c.Static<&FileUtils::GetFiles>("GetFiles");
    c.Static<&FileUtils::CopyFile>("CopyFile");
    c.Static<&FileUtils::MoveFile>("MoveFile");
    c.Static<&FileUtils::MoveDirectory>("MoveDirectory");
    c.Static<&FileUtils::GetParent>("GetParent");
    c.Static<&FileUtils::ReadAllText>("ReadAllText");
    c.Static<&FileUtils::WriteAllText>("WriteAllText");
    c.Static<&FileUtils::ReadAllBytes>("ReadAllBytes");
    c.Static<&FileUtils::WriteAllBytes>("WriteAllBytes");
    c.Static<&FileUtils::AppendText>("AppendText");
    c.Static<&FileUtils::GetExtension>("GetExtension");
    c.Static<&FileUtils::ChangeExtension>("ChangeExtension");
    c.Static<&FileUtils::GetDirectoryName>("GetDirectoryName");
    c.Static<&FileUtils::GetFileName>("GetFileName");
    c.Static<&FileUtils::GetFileNameWithoutExtension>("GetFileNameWithoutExtension");
    c.Static<&FileUtils::HasExtension>("HasExtension");
    c.Static<&FileUtils::GzipToBytes>("GzipToBytes");
    c.Static<&FileUtils::BytesToGzip>("BytesToGzip");
    c.Static<&FileUtils::GzipToString>("GzipToString");
    c.Static<&FileUtils::StringToGzip>("StringToGzip");
    c.Static<&FileUtils::ReadGzipText>("ReadGzipText");
    c.Static<&FileUtils::ReadGzipTextFromWWW>("ReadGzipTextFromWWW");
    c.Static<&FileUtils::WriteGzipText>("WriteGzipText");
    c.Static<&FileUtils::MD5>("MD5");
    c.Static<&FileUtils::ToBase64>("ToBase64");
    c.Static<&FileUtils::FromBase64>("FromBase64");
    c.Property<&FileUtils::UTF8>("UTF8");
}

} // namespace qx
