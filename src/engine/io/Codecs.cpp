/*
 * Converts bytes to and from gzip, Base64, hexadecimal and AES-128 in ECB mode, and computes
 * SHA-256 digests, with zlib and OpenSSL doing most of the work. Output buffers are sized before a
 * library writes into them and cut afterwards where the result may be shorter. MakeStream and
 * RunAes hold the set-up that the public functions share. Input that cannot be decoded throws
 * std::runtime_error.
 */
#include "engine/io/Codecs.h"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

// Adding 16 makes zlib use a gzip header and trailer instead of its own.
constexpr int GZIP_WINDOW_BITS = 16 + MAX_WBITS;
constexpr std::size_t AES_BLOCK = 16;

const unsigned char* In(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

unsigned char* Out(Bytes& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

/// The libraries count in int, and Base64 grows its input by a third.
int Length(std::string_view data) {
    if (data.size() > INT_MAX / 2)
        throw std::runtime_error("the data is too large");
    return static_cast<int>(data.size());
}

z_stream MakeStream(std::string_view input) {
    // The stream only points at the input, which must outlive it. The fields left out are zero,
    // which selects zlib's default allocator.
    return {.next_in = In(input), .avail_in = static_cast<uInt>(Length(input))};
}

Bytes RunAes(std::string_view data, std::string_view key, bool encrypt) {
    // OpenSSL takes a bare pointer and reads 16 bytes from it, so a shorter key would be read past
    // its end.
    if (key.size() != AES_BLOCK)
        throw std::runtime_error("the key must have 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes become 32, and 16 also
    // become 32.
    Bytes result(data.size() + AES_BLOCK, '\0');
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, In(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(result), &body, In(data), Length(data)) ||
        !EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail))
        throw std::runtime_error(encrypt ? "cannot encipher the data" : "the data is damaged or has another key");
    // The final call writes behind the body. Enciphering 16 bytes gives a body of 16 and a tail of
    // 16; deciphering those 32 gives 16 and 0.
    result.resize(body + tail);
    return result;
}

} // namespace

Bytes Gzip(std::string_view data) {
    z_stream stream = MakeStream(data);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // The bound depends on the settings made by deflateInit2, so it can only be asked for after
    // that call.
    Bytes result(deflateBound(&stream, data.size()), '\0');
    stream.next_out = Out(result);
    stream.avail_out = result.size();
    // With room for the worst case this cannot fail.
    deflate(&stream, Z_FINISH);
    result.resize(stream.total_out);
    deflateEnd(&stream);
    return result;
}

Bytes Gunzip(std::string_view data, std::size_t limit) {
    constexpr std::size_t CHUNK = 16384;
    z_stream stream = MakeStream(data);
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK)
        throw std::bad_alloc();
    // Runs inflateEnd on every way out, including the throws below.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> release(&stream, inflateEnd);

    Bytes result;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        result.resize(stream.total_out + CHUNK);
        // Set again in each round, because the resize may have moved the buffer. After 16384 bytes
        // the buffer grows to 32768 and writing goes on at 16384.
        stream.next_out = Out(result) + stream.total_out;
        stream.avail_out = CHUNK;
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends too early makes inflate report Z_BUF_ERROR once it can get no further,
        // so it ends here and does not loop forever.
        if (status != Z_OK && status != Z_STREAM_END)
            throw std::runtime_error("bad gzip data");
        // Tested after each chunk, so the buffer never grows more than one chunk beyond the limit.
        // Exactly `limit` bytes are accepted.
        if (stream.total_out > limit)
            throw std::runtime_error("the gzip data unpacks to more than " + std::to_string(limit) + " bytes");
    }
    result.resize(stream.total_out);
    return result;
}

Bytes GunzipStart(std::string_view data, std::size_t size) {
    z_stream stream = MakeStream(data);
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, int (*)(z_stream*)> release(&stream, inflateEnd);

    Bytes result(size, '\0');
    stream.next_out = Out(result);
    stream.avail_out = static_cast<unsigned>(size);
    // A full buffer or the end of the input stops it with Z_OK or Z_BUF_ERROR, before any later damage is met.
    if (const int status = inflate(&stream, Z_NO_FLUSH);
        status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
        throw std::runtime_error("bad gzip data");
    // Shorter than `size` when the data ends first; that is not an error here.
    result.resize(stream.total_out);
    return result;
}

std::string EncodeBase64(std::string_view data) {
    // The extra byte is for the terminating zero that EVP_EncodeBlock writes, and the resize drops
    // it: 4 bytes need 8 characters, so 9 are reserved.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(data), Length(data)));
    return text;
}

Bytes DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Counts everything from the first '=' on. Without one, find gives npos, which min turns into
    // the size, and the padding is 0.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());

    Bytes data(digits.size(), '\0');
    // The library counts padding as zero bytes: "QQ==" gives a size of 3, and taking off the
    // padding of 2 leaves the single byte "A".
    const int size = EVP_DecodeBlock(Out(data), In(digits), Length(digits));
    // EVP_DecodeBlock drops some trailing characters by itself, so the size must account for every
    // digit: 8 digits have to give 6 bytes.
    if (size < 0 || static_cast<std::size_t>(size) * 4 != digits.size() * 3 || padding > 2 ||
        (padding > 0 && digits.back() != '='))
        throw std::runtime_error("bad Base64 text");
    data.resize(size - padding);
    return data;
}

std::string EncodeHex(std::string_view data) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // Unsigned, since a negative char would index outside the digits.
    for (const unsigned char byte : data)
        text += {DIGITS[byte >> 4], DIGITS[byte & 15]};
    return text;
}

Bytes DecodeHex(std::string_view text) {
    Bytes data;
    for (; !text.empty(); text.remove_prefix(2)) {
        unsigned char byte = 0;
        // Parsing has to reach the end of the pair, which refuses "4g"; an odd length fails at its
        // last, single digit. Both letter cases are accepted.
        if (text.size() < 2 || std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2)
            throw std::runtime_error("bad hexadecimal text");
        data += static_cast<char>(byte);
    }
    return data;
}

Bytes EncryptAes128Ecb(std::string_view data, std::string_view key) {
    return RunAes(data, key, true);
}

Bytes DecryptAes128Ecb(std::string_view data, std::string_view key) {
    return RunAes(data, key, false);
}

Bytes Sha256(std::string_view data) {
    // The digest is 32 raw bytes, not hexadecimal text.
    Bytes digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(data), data.size(), Out(digest));
    return digest;
}

} // namespace engine
