/*
 * Finds a script file by name and unpacks it for the Lua loader. ReadFile chooses the folder and
 * the file name for the process's word size, then Unwrap checks the header and decompresses. An
 * error from Unwrap, which knows only bytes, is thrown again with the file's path in front. A file
 * that isn't found gives an empty result.
 */
#include "luahost/SimpleLuaFileUtils.h"

#include "engine/core/LittleEndian.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FileUtils.h"
#include "resources/ResConst.h"
#include "resources/ResUtility.h"

#include <lz4.h>

namespace qx {
namespace {

// Two 32-bit little-endian lengths: the decoded one, then the stored one.
constexpr std::size_t HEADER_SIZE = 8;

/// One byte of an LZ4 block stands for at most this many.
constexpr std::int64_t LARGEST_RATIO = 255;

constexpr std::string_view TABLES_FOLDER = "lua/Tables/";

std::int32_t ReadLength(ByteView bytes) {
    return static_cast<std::int32_t>(ReadLittleEndian32(bytes));
}

/// The file that a damaged chunk came from: the patch folder's copy, which is read first, names its whole path.
std::string Source(const std::string& fileName, const std::string& path) {
    const std::string patched = ResUtility::GetPersistentDataBundlePath(path);
    // Main.lua is read from the bundled files alone, so a patched copy is never named for it.
    const bool isPatched = fileName != "Main.lua" && !ResConst::IsLoadStreamingOnly && FileUtils::ExistsFile(patched);
    return isPatched ? patched : "qx_bundles/" + path;
}

} // namespace

std::optional<Bytes> SimpleLuaFileUtils::ReadFile(const std::string& fileName) {
    QX_HOOK(SimpleLuaFileUtils, ReadFile, fileName);
    // The extension is optional in the name: "Game/Bag" and "Game/Bag.lua" both give
    // "lua/Game/Bag64.lua" in a 64-bit process and "lua/Game/Bag.lua" otherwise.
    const std::string path = "lua/" + fileName.substr(0, fileName.size() - (fileName.ends_with(".lua") ? 4 : 0)) +
                             (is64BitProcess ? "64.lua" : ".lua");
    std::optional<Bytes> file;
    if (fileName == "Main.lua") {
        file = ResUtility::ReadStreamingAssetsBundleFile(path);
    } else {
        // Tables may have a folder of their own, which is searched by the path below
        // "lua/Tables/". A table missing there falls through to the general search.
        if (fileName.starts_with("Tables") && !ResUtility::PersistentDataTablePath.value_or("").empty())
            file = ResUtility::ReadPersistentTableFile(path.substr(TABLES_FOLDER.size()));
        if (!file)
            file = ResUtility::ReadPersistentDataOrStreamingAssetsBundleFile(path);
    }
    try {
        // With OpenLZ4 off, the bytes are passed on as they are, header or not.
        return file && OpenLZ4 ? Unwrap(*file) : file;
    } catch (const Error& error) {
        throw FormatError("{}: {}", Source(fileName, path), error.what());
    }
}

Bytes SimpleLuaFileUtils::Unwrap(ByteView file) {
    if (file.size() < HEADER_SIZE)
        throw ArgumentError("inputBuffer size is invalid: the file is shorter than its {}-byte header ({}); pack the "
                            "chunk again",
                            HEADER_SIZE, file.size());
    // Read as signed, so a length of 2^31 or more turns negative and is refused below.
    const std::int32_t decodedLength = ReadLength(file), storedLength = ReadLength(file.subspan(4));
    const ByteView rest = file.subspan(HEADER_SIZE);
    // Checked before memory is set aside for the result: 10 stored bytes can claim at most 2550
    // decoded ones. The ratio is a 64-bit constant, so the product cannot overflow. Bytes beyond
    // the stored length are allowed and ignored.
    if (decodedLength < 0 || storedLength < 0 || storedLength > std::ssize(rest) ||
        decodedLength > storedLength * LARGEST_RATIO)
        throw ArgumentError("inputBuffer size is invalid or has been corrupted: the header gives {} bytes, stored in "
                            "{}, and {} follow it; pack the chunk again",
                            decodedLength, storedLength, rest.size());
    // A block that did not shrink is stored plain, so 100 stored for 100 decoded is copied as it
    // is. Two zero lengths give an empty chunk.
    if (storedLength >= decodedLength)
        return ToBytes(rest.first(storedLength));

    Bytes chunk(decodedLength);
    // LZ4 returns the number of bytes written, or a negative number for a malformed block. A
    // shorter result than the header promised counts as damage too.
    if (LZ4_decompress_safe(AsText(rest).data(), reinterpret_cast<char*>(chunk.data()), storedLength, decodedLength) !=
        decodedLength)
        throw FormatError("its LZ4 block is damaged");
    return chunk;
}

QX_CLASS(SimpleLuaFileUtils, "SimpleLuaFileUtils") {}

} // namespace qx
