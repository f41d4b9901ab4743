/*
 * Packs bytes as gzip with zlib and as base64 with Qt, and back. Both zlib directions allocate
 * their output first, fill it in a single call and cut it to what was produced. No state outlives
 * a call.
 */
#include "platform/files/encoding.h"

#include <QByteArray>
#define ZLIB_CONST
#include <zlib.h>

#include "platform/base/errors.h"

namespace homeroom::gzip {
namespace {

// The added 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

void Connect(z_stream& stream, std::string_view input, std::string& output) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
}

}  // namespace

std::string Compress(std::string_view bytes) {
    z_stream deflater{};
    // The cloud copy of a savegame is compressed within a frame, where time counts for more than size.
    deflateInit2(&deflater, Z_BEST_SPEED, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY);
    // Asked after the init, since the bound depends on its settings; with that much room one
    // `Z_FINISH` call can end the stream.
    std::string stream(deflateBound(&deflater, bytes.size()), '\0');
    Connect(deflater, bytes, stream);
    const int status = deflate(&deflater, Z_FINISH);
    deflateEnd(&deflater);
    if (status != Z_STREAM_END) throw Exception("Compression failed.");
    stream.resize(deflater.total_out);
    return stream;
}

std::string Decompress(std::string_view stream, size_t maxSize) {
    std::string bytes(maxSize, '\0');
    z_stream inflater{};
    inflateInit2(&inflater, GzipWindowBits);
    Connect(inflater, stream, bytes);
    const int status = inflate(&inflater, Z_FINISH);
    inflateEnd(&inflater);
    // Output beyond `maxSize` never reaches `Z_STREAM_END`; bytes after the stream's end, even a
    // second gzip member, are refused too.
    if (status != Z_STREAM_END || inflater.avail_in != 0) {
        throw FormatException("The gzip stream is damaged, incomplete or longer than allowed.");
    }
    bytes.resize(inflater.total_out);
    return bytes;
}

}  // namespace homeroom::gzip

namespace homeroom::base64 {
namespace {

// Copies nothing, so the result must not outlive the viewed bytes.
QByteArray ViewOf(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
}

}  // namespace

std::string Encode(std::string_view bytes) {
    return ViewOf(bytes).toBase64().toStdString();
}

std::string Decode(std::string_view text) {
    // Without the abort option Qt would skip characters outside the alphabet and decode the rest.
    const auto result = QByteArray::fromBase64Encoding(ViewOf(text), QByteArray::AbortOnBase64DecodingErrors);
    if (!result) throw FormatException("The text is not base64.");
    return result.decoded.toStdString();
}

}  // namespace homeroom::base64
