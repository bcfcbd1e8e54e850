#include "engine/io/ImageCodec.h"

#include <fmt/format.h>
#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <stdexcept>

namespace engine {

namespace {

static_assert(sizeof(Color32) == 4);

const std::uint8_t* AsBytes(const void* data) {
    return static_cast<const std::uint8_t*>(data);
}

int Stride(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Color32));
}

Bitmap MakeBoundedBitmap(Vec2i size) {
    if (size.x < 1 || size.y < 1 || size.x > MAX_IMAGE_SIDE || size.y > MAX_IMAGE_SIDE)
        throw std::runtime_error(fmt::format("a picture of {} x {} pixels is not supported", size.x, size.y));
    return {size.x, size.y};
}

struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    explicit PngImage(std::string_view data) : PngImage() {
        Check(png_image_begin_read_from_memory(this, data.data(), data.size()));
    }
    ~PngImage() { png_image_free(this); }
    PngImage(const PngImage&) = delete;

    void Check(int succeeded) const {
        if (!succeeded)
            throw std::runtime_error(fmt::format("bad PNG picture: {}", message));
    }
};

struct WebpPicture : WebPPicture {
    /// Holds the pixels as ARGB if `argb`, else as YUV, which a lossy picture is encoded from.
    WebpPicture(const Bitmap& bitmap, bool argb) : WebPPicture{} {
        if (!WebPPictureInit(this) || bitmap.empty())
            throw std::runtime_error("the picture is empty");
        use_argb = argb;
        width = bitmap.width;
        height = bitmap.height;
        if (!WebPPictureImportRGBA(this, AsBytes(bitmap.pixels.data()), Stride(bitmap)))
            throw std::runtime_error("the picture is too large");
    }
    ~WebpPicture() { WebPPictureFree(this); }
    WebpPicture(const WebpPicture&) = delete;
};

Bitmap DecodePng(std::string_view data) {
    PngImage image(data);
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap = MakeBoundedBitmap({image.width, image.height});
    image.Check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr));
    return bitmap;
}

Bitmap DecodeWebp(std::string_view data) {
    Bitmap bitmap = MakeBoundedBitmap(ReadImageSize(data));
    if (!WebPDecodeRGBAInto(AsBytes(data.data()), data.size(), reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()),
                            bitmap.pixels.size() * sizeof(Color32), Stride(bitmap)))
        throw std::runtime_error("bad WebP picture");
    return bitmap;
}

Bytes WriteWebp(const Bitmap& bitmap, float quality, bool lossless) {
    WebPConfig config;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, std::clamp(quality, 0.0f, 100.0f)))
        throw std::runtime_error("the WebP library does not match its header");
    config.lossless = lossless;
    config.exact = lossless;
    config.method = 2;

    Bytes encoded;
    WebpPicture picture(bitmap, lossless);
    picture.custom_ptr = &encoded;
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* source) {
        static_cast<Bytes*>(source->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    if (!WebPEncode(&config, &picture))
        throw std::runtime_error(fmt::format("cannot encode the picture (error {})", int{picture.error_code}));
    return encoded;
}

} // namespace

bool IsPng(std::string_view data) {
    return data.starts_with("\x89PNG");
}

Bitmap DecodeImage(std::string_view data) {
    return IsPng(data) ? DecodePng(data) : DecodeWebp(data);
}

Vec2i ReadImageSize(std::string_view data) {
    if (IsPng(data)) {
        const PngImage image(data);
        return {image.width, image.height};
    }
    Vec2i size;
    if (!WebPGetInfo(AsBytes(data.data()), data.size(), &size.x, &size.y))
        throw std::runtime_error("the data is neither a WebP nor a PNG picture");
    return size;
}

Bytes EncodePng(const Bitmap& bitmap) {
    PngImage image;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes encoded(size, '\0');
    image.Check(png_image_write_to_memory(&image, encoded.data(), &size, 0, bitmap.pixels.data(), 0, nullptr));
    encoded.resize(size);
    encoded.shrink_to_fit();
    return encoded;
}

Bytes EncodeWebp(const Bitmap& bitmap, float quality) {
    return WriteWebp(bitmap, quality, false);
}

Bytes EncodeWebpLossless(const Bitmap& bitmap) {
    constexpr float EFFORT = 25;
    return WriteWebp(bitmap, EFFORT, true);
}

Bitmap Resample(const Bitmap& bitmap, Vec2i size) {
    if (size == bitmap.size())
        return bitmap;
    Bitmap result = MakeBoundedBitmap(size);
    WebpPicture picture(bitmap, true);
    if (!WebPPictureRescale(&picture, size.x, size.y))
        throw std::runtime_error("cannot resample the picture");
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const std::uint32_t argb = picture.argb[y * picture.argb_stride + x];
            const auto channel = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
            result.at(x, y) = {channel(16), channel(8), channel(0), channel(24)};
        }
    }
    return result;
}

} // namespace engine
