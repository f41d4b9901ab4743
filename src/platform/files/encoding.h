#pragma once

#include <string>
#include <string_view>

namespace homeroom::gzip {

std::string Compress(std::string_view bytes);

/// Throws `FormatException` unless this is one whole stream, with the right checksum, of at most `maxSize` bytes.
std::string Decompress(std::string_view stream, size_t maxSize);

}  // namespace homeroom::gzip

namespace homeroom::base64 {

/// The standard alphabet, padded, without line breaks.
std::string Encode(std::string_view bytes);

/// Throws `FormatException`.
std::string Decode(std::string_view text);

}  // namespace homeroom::base64
