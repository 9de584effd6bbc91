/*
 * Compresses and expands gzip data from one stream to another in chunks of 4096 bytes, so memory
 * use does not grow with the data. Both directions set up the zlib state inside a Pump and then
 * alternate Refill and Step until zlib reports the end; the Pump's destructor frees that state,
 * also after an exception.
 */
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "framework/FileUtils.h"

#include <zlib.h>

#include <algorithm>
#include <ctime>
#include <istream>
#include <ostream>

namespace qx {
namespace {

constexpr int LEVEL = 6;
// Adding 16 to the window bits asks zlib for a gzip wrapper instead of its own.
constexpr int GZIP_WINDOW = MAX_WBITS + 16;
constexpr int UNKNOWN_SYSTEM = 255;
constexpr std::size_t CHUNK_SIZE = 4096;

/// A zlib stream between two standard streams.
class Pump {
public:
    Pump(std::istream& in, std::ostream& out, int (*end)(z_stream*)) : m_In(in), m_Out(out), m_End(end) {}
    // zlib's state points back to its z_stream, so a copy would not work.
    Pump(const Pump&) = delete;
    ~Pump() { m_End(&stream); }

    /// Reads the next chunk once the last is used up; false at the end of the input.
    bool Refill() {
        // Unread input must stay, since next_in points into this buffer.
        if (stream.avail_in == 0) {
            m_In.read(reinterpret_cast<char*>(m_Input), CHUNK_SIZE);
            stream.next_in = m_Input;
            stream.avail_in = static_cast<uInt>(m_In.gcount());
        }
        return stream.avail_in > 0;
    }

    int Step(int (*codec)(z_stream*, int), int flush) {
        Bytef output[CHUNK_SIZE];
        stream.next_out = output;
        stream.avail_out = CHUNK_SIZE;
        const int status = codec(&stream, flush);
        if (m_In.bad() || !m_Out.write(reinterpret_cast<char*>(output), stream.next_out - output))
            throw Error("a stream failed in the middle of gzip data");
        // With no input left zlib cannot go on and returns Z_BUF_ERROR without a message, hence
        // the fallback text.
        if (status != Z_OK && status != Z_STREAM_END)
            throw FormatError("not valid gzip data: {}", stream.msg ? stream.msg : "it is cut short");
        return status;
    }

    z_stream stream{};

private:
    std::istream& m_In;
    std::ostream& m_Out;
    int (*m_End)(z_stream*);
    Bytef m_Input[CHUNK_SIZE];
};

uLong LocalSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp is local clock time: at UTC+2 it is 7200 seconds ahead of the UTC value.
    return static_cast<uLong>(now + local.tm_gmtoff);
}

} // namespace

void FileUtils::GZip::Compress(std::istream& inStream, std::ostream& outStream) {
    QX_HOOK_STATIC(GZip, Compress, inStream, outStream);
    Pump pump(inStream, outStream, deflateEnd);
    // zlib keeps a pointer to the header, which must live until it is written.
    gz_header header{.time = LocalSeconds(), .os = UNKNOWN_SYSTEM};
    deflateInit2(&pump.stream, LEVEL, Z_DEFLATED, GZIP_WINDOW, 8, Z_DEFAULT_STRATEGY);
    deflateSetHeader(&pump.stream, &header);
    while (pump.Step(deflate, pump.Refill() ? Z_NO_FLUSH : Z_FINISH) != Z_STREAM_END) {
    }
}

void FileUtils::GZip::Decompress(std::istream& inStream, std::ostream& outStream) {
    QX_HOOK_STATIC(GZip, Decompress, inStream, outStream);
    constexpr Bytef MAGIC = 0x1F;
    Pump pump(inStream, outStream, inflateEnd);
    inflateInit2(&pump.stream, GZIP_WINDOW);
    do { // One member after another.
        inflateReset(&pump.stream);
        do
            pump.Refill();
        while (pump.Step(inflate, Z_NO_FLUSH) != Z_STREAM_END);
    } while (pump.Refill() && *pump.stream.next_in == MAGIC);
}

void FileUtils::GZip::SetNoTime(Bytes& bytes) {
    QX_HOOK_STATIC(GZip, SetNoTime, bytes);
    if (bytes.size() < 8)
        Console::Error(FixedText("gzip type error."));
    else
        std::fill_n(bytes.begin() + 4, 4, 0);
}

} // namespace qx
