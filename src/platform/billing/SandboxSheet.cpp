/*
 * Fills a sheet with a product's title, icon and price and turns the player's choice into a yes or
 * no. The buy button ends it with true; the cancel button and the escape key end it with false.
 */
#include "platform/billing/SandboxSheet.h"

#include "engine/Runtime.h"
#include "engine/canvas/Image.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/text/Text.h"

namespace platform {

using namespace engine;

SandboxSheet& SandboxSheet::Open(std::string_view title, std::string_view icon, std::string_view price) {
    // Fetched first, so that a failure here leaves no empty sheet on the screen.
    const Sprite& sprite = runtime().resources().GetSprite(icon);
    auto& sheet = Instantiate<SandboxSheet>("Prefabs/Platform/SandboxSheet", runtime().scene().root());
    sheet.object().Get<Text>("ProductTitle").SetText(title);
    sheet.object().Get<Image>("ProductIcon").SetSprite(&sprite);
    sheet.object().Get<Text>("ProductPrice").SetText(price);
    return sheet;
}

void SandboxSheet::OnCreated() {
    OnButton("ButtonSandboxBuy", [this] { End(true); });
    OnButton("ButtonSandboxCancel", [this] { End(false); });
}

void SandboxSheet::Update(const FrameTime&) {
    if (TakeEscape())
        End(false);
}

} // namespace platform
