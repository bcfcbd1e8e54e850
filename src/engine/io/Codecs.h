#pragma once

#include "engine/io/Bytes.h"

#include <string_view>

// Compression, ciphers and text encodings of bytes. Bad input throws std::runtime_error.
namespace engine {

Bytes Gzip(std::string_view data);
/// Fails rather than produce more than `limit` bytes.
Bytes Gunzip(std::string_view data, std::size_t limit);
/// At most the first `size` bytes that the data unpacks to, fewer if it ends sooner. Whatever lies beyond them, damage
/// included, is not read.
Bytes GunzipStart(std::string_view data, std::size_t size);

std::string EncodeBase64(std::string_view data);
/// White space is skipped.
Bytes DecodeBase64(std::string_view text);

/// In lower case.
std::string EncodeHex(std::string_view data);
Bytes DecodeHex(std::string_view text);

/// AES-128 in ECB mode with PKCS7 padding, under a key of 16 bytes.
Bytes EncryptAes128Ecb(std::string_view data, std::string_view key);
Bytes DecryptAes128Ecb(std::string_view data, std::string_view key);

/// The 32 bytes of the digest.
Bytes Sha256(std::string_view data);

} // namespace engine
