#include "authoring/editor/widgets/ImageEditor.h"

#include "authoring/editor/DataFolder.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "foundation/online/AssetBundleManager.h"
#include "puzzle/level/Level.h"

namespace authoring {

using namespace engine;
using namespace puzzle;
namespace fs = std::filesystem;

namespace {

constexpr std::pair<std::string_view, Vec2> CORNERS[] = {{"HandleTopLeft", {-1, 1}},
                                                         {"HandleTopRight", {1, 1}},
                                                         {"HandleBottomLeft", {-1, -1}},
                                                         {"HandleBottomRight", {1, -1}}};
/// Of several that are held, the first counts.
constexpr std::pair<Key, Vec2> ARROW_KEYS[] = {
    {Key::LEFT, {-1, 0}}, {Key::RIGHT, {1, 0}}, {Key::UP, {0, 1}}, {Key::DOWN, {0, -1}}};

} // namespace

void ImageEditor::Init() {
    Bind(m_image);
    Bind(m_canvasGroup);
    Bind(m_body);
    Bind(m_frame, "ImageFrame");
    m_body->onDrag = [this](Vec2 position) { Move(position - object().worldPosition()); };
    for (const auto& corner : CORNERS) {
        auto& handle = object().Get<ImageEditorHandle>(corner.first);
        handle.onDrag = [this, signs = corner.second](Vec2 position) { OnCornerDragged(signs, position); };
    }
    SetInteractable(false);
}

void ImageEditor::SetInteractable(bool interactable) {
    m_body->SetInteractable(interactable);
    m_frame->SetActive(interactable);
}

void ImageEditor::Load(const std::string& sourceFolder, const ImageProperties& image) {
    Load(image.path.empty() ? "" : fmt::format("{}/{}", sourceFolder, image.path));
    Place(image.offset, image.size);
}

void ImageEditor::Load(const std::string& path) {
    m_path = fs::path(path).filename();
    m_size = 0;
    m_image->SetTexture(path.empty() ? nullptr : ReadPicture(path));
    OnModified();
}

std::shared_ptr<Texture> ImageEditor::ReadPicture(const std::string& path) {
    const fs::path& root = DataFolder::instance().root;
    for (const fs::path& folder : {root, root / "Levels"}) {
        const fs::path file = folder / (path + ".bytes");
        if (std::error_code ignored; fs::exists(file, ignored))
            return Level::LoadImageFromDisk(file, &m_size);
    }
    return foundation::AssetBundleManager::instance().LoadImage(m_path);
}

void ImageEditor::ResetPositionAndSize() {
    Place({0, 0}, texture() ? Vec2(texture()->size()) : ImageProperties().size);
}

void ImageEditor::Move(Vec2 delta) {
    object().SetWorldPosition(object().worldPosition() + delta);
    OnModified();
}

void ImageEditor::Update(const FrameTime& time) {
    if (!m_body || !interactable())
        return;
    for (const auto& [key, direction] : ARROW_KEYS) {
        if (runtime().input().KeyHeld(key))
            return Move(direction * MOVE_STEP * time.unscaledDelta);
    }
}

void ImageEditor::OnScroll(const PointerEvent& event) {
    const Vec2 size = object().size();
    const float spare = std::max(std::min(size.x, size.y) - MIN_SIZE, 0.0f);
    Place(object().anchoredPosition(), size + std::max(SCROLL_SIZE_STEP * event.scroll.y, -spare));
}

void ImageEditor::OnCornerDragged(Vec2 corner, Vec2 worldPosition) {
    const Vec2 opposite = -corner * object().size() / 2.0f;
    const Vec2 reach = glm::abs(object().ToLocal(worldPosition) - opposite);
    const float side = std::max({reach.x, reach.y, MIN_SIZE});
    Place(object().anchoredPosition() + opposite + corner * side / 2.0f, Vec2(side));
}

void ImageEditor::Place(Vec2 offset, Vec2 size) {
    object().SetAnchoredPosition(offset);
    object().SetSize(size);
    OnModified();
}

void ImageEditor::OnModified() {
    m_dirty = true;
    events().OnImageModified.Raise(object().anchoredPosition(), object().size());
}

} // namespace authoring
