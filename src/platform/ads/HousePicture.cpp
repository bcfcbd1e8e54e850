/*
 * Deals out the files listed under HouseAds in turn, with one shared counter for all pictures, and
 * puts each on its object's raw image, reduced first if the template asks for a thumbnail.
 */
#include "platform/ads/HousePicture.h"

#include "engine/Runtime.h"
#include "engine/canvas/RawImage.h"
#include "engine/io/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Properties.h"

namespace platform {

using namespace engine;

namespace {

struct Gallery {
    std::vector<std::string> files = runtime().resources().List("HouseAds");
    std::size_t shown = 0;
};

std::shared_ptr<Texture> Thumbnail(const std::shared_ptr<Texture>& picture) {
    constexpr int WIDTH = 256;
    // Multiplying before the integer division keeps the proportions: 1024 by 512 becomes 256 by
    // 128.
    const Vec2i size(WIDTH, WIDTH * picture->height() / picture->width());
    return std::make_shared<Texture>(size, [picture, size] { return Resample(*picture->pixels(), size); });
}

} // namespace

void HousePicture::Configure(Properties& properties) {
    properties.Read("thumbnail", m_thumbnail);
}

void HousePicture::OnCreated() {
    Gallery& gallery = Shared<Gallery>();
    if (gallery.files.empty())
        return;
    // The remainder starts the list over: three files are shown as 0, 1, 2, 0.
    std::filesystem::path file = gallery.files[gallery.shown++ % gallery.files.size()];
    const auto picture = runtime().resources().LoadTexture(file.replace_extension().string());
    object().Require<RawImage>().SetTexture(m_thumbnail ? Thumbnail(picture) : picture);
}

} // namespace platform
