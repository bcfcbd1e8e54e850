#include "engine/io/Archive.h"
#include "engine/io/ImageCodec.h"
#include "foundation/online/AssetBundleManager.h"
#include "fuzz/Targets.h"

#include <optional>
#include <stdexcept>

namespace fuzz {

using namespace engine;

namespace {

bool ReadPicture(std::string_view data) {
    // A few bytes make a sound picture of the largest size, whose decoding would take all the fuzzer's time.
    constexpr double MAX_PIXELS = 1e6;
    try {
        const Vec2i size = ReadImageSize(data);
        if (std::max(size.x, size.y) <= MAX_IMAGE_SIDE && static_cast<double>(size.x) * size.y > MAX_PIXELS)
            return false;
        Require(DecodeImage(data).size() == size, "a picture has the size that its header gives");
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::optional<Archive> OpenVerified(std::string_view data) {
    try {
        const Archive bundle = Archive::FromBytes(Bytes(data));
        bundle.Verify();
        return bundle;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// The checksums keep nearly every changed picture from the decoders, so an input also counts as a bare picture.
class BundleTarget : public Target {
public:
    std::vector<Bytes> Samples() override {
        Bitmap picture(8, 8);
        for (int i = 0; i < picture.width; ++i)
            picture.at(i, i) = {200, static_cast<std::uint8_t>(30 * i), 50, 255};
        const Bytes webp = EncodeWebp(picture, 80);
        return {Archive::Write({{"Level001.json", R"({"id": "pets1-0"})"}, {"Image001.bytes", webp}}), webp,
                EncodeWebpLossless(picture), EncodePng(picture)};
    }

    /// Bundles are larger, but what they cost is in their headers and their pictures, and a picture may be this large.
    std::size_t maxLength() const override { return foundation::AssetBundleManager::MAX_PICTURE_SIZE; }

    bool Feed(std::string_view input) override {
        const std::optional<Archive> bundle = OpenVerified(input);
        if (!bundle)
            return ReadPicture(input);
        for (const std::string& name : bundle->names()) {
            Require(bundle->Contains(name), "a bundle holds what it lists");
            ReadPicture(bundle->Read(name));
        }
        return true;
    }
};

} // namespace

std::unique_ptr<Target> MakeBundleTarget() {
    return std::make_unique<BundleTarget>();
}

} // namespace fuzz
