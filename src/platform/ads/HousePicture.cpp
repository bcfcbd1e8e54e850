#include "platform/ads/HousePicture.h"

#include "engine/Runtime.h"
#include "engine/canvas/RawImage.h"
#include "engine/resources/Resources.h"

namespace platform {

using namespace engine;

namespace {

struct Gallery {
    std::vector<std::string> files = runtime().resources().List("HouseAds");
    std::size_t shown = 0;
};

} // namespace

void HousePicture::OnCreated() {
    Gallery& gallery = Shared<Gallery>();
    if (gallery.files.empty())
        return;
    std::filesystem::path file = gallery.files[gallery.shown++ % gallery.files.size()];
    object().Require<RawImage>().SetTexture(runtime().resources().LoadTexture(file.replace_extension().string()));
}

} // namespace platform
