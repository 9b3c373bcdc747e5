/*
 * Packs and unpacks whole gzip streams through one shared loop. Compress and Decompress each start
 * a zlib stream and hand it to Pump with the matching step and end functions; Pump gathers the
 * output in 16 KiB pieces and ends the stream.
 */
#include "platform/gzip.h"

#include <array>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace wf::Gzip {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16; // zlib's way of asking for gzip framing
constexpr int kDefaultMemoryLevel = 8;

// Feeds all of `input` through a started stream and ends the stream.
std::string Pump(z_stream& stream, int (*step)(z_streamp, int), int (*end)(z_streamp), std::string_view input,
                 std::size_t maxSize) {
    // Ends the stream on every way out, the throws included.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> guard(&stream, end);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, 16 * 1024> chunk;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        const int status = step(&stream, Z_FINISH);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each piece, so the output passes the limit by at most one piece before the
        // throw.
        if (output.size() > maxSize)
            throw FileError("The gzip stream is too large.");
        if (status == Z_STREAM_END)
            return output;
        // A full chunk means that more output may wait: 40000 bytes come as 16384, 16384 and 7232.
        // Room left over without the stream's end means that the input stopped early or is
        // damaged.
        const bool wantsMoreRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
        if (!wantsMoreRoom)
            throw FileError(std::string("Bad gzip stream: ") + (stream.msg ? stream.msg : "cut off"));
    }
}

} // namespace

bool IsCompressed(std::string_view bytes) {
    return bytes.starts_with("\x1F\x8B");
}

std::string Compress(std::string_view plain) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY))
        throw FileError("Cannot start a gzip stream.");
    return Pump(stream, deflate, deflateEnd, plain, std::string::npos);
}

std::string Decompress(std::string_view compressed, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow))
        throw FileError("Cannot start a gzip stream.");
    return Pump(stream, inflate, inflateEnd, compressed, maxSize);
}

} // namespace wf::Gzip
