#pragma once

#include "authoring/editor/LevelEditor.h"
#include "authoring/editor/widgets/EditorNotification.h"
#include "ui/menus/MenuScreen.h"

#include <array>

namespace engine {
class Button;
class Slider;
class Toggle;
} // namespace engine

namespace authoring {

/// The level editor's screen: drives the editor from buttons and keys, and steps through the levels.
/// With the parameter "edit" it opens the level manager's current level rather than the game's first.
class LevelEditorScreen : public ui::MenuScreen {
public:
    using Mode = LevelEditor::Mode;
    using NotificationType = EditorNotification::Type;

    void SetMode(Mode mode);
    void LoadNextLevel();
    void LoadPrevLevel();
    void Refresh();
    void ShowNotification(std::string_view message, NotificationType type, std::string_view detail = {});
    /// Shows the world's source folder in the file browser.
    void OpenFolder();

private:
    struct ModeTab {
        engine::Ref<engine::Button> button;
        /// Shown in the button's place while the mode is not available.
        engine::Ref<engine::SceneObject> disabledButton;
        engine::Ref<engine::SceneObject> controls;
    };

    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnHide() override;
    void OnButtonClicked(std::string_view name) override;
    void Update(const engine::FrameTime& time) override;
    void ShowAvailability();
    void HandleKeys();
    void Close();

    /// Loads a level into the editor, perhaps after a download, and then calls `onOpened`.
    void Open(const LevelPlace& place, std::function<void()> onOpened = {});
    void StepTo(const LevelPlace& place);
    void SetFirstMode();
    void ShowPopup(std::string_view name, std::function<void(bool canceled, const ui::Params&)> onClosed);
    void SelectLevel();
    void EditWeeks();

    void OnQualityChanged(float sliderValue);
    void LoadImage(bool choose);
    /// Shows the picture once its conversion is done; until then, Escape gives it up.
    void FollowImport();
    void EndImport();
    void GeneratePieces();
    void ConfirmAndSave();
    void Save();

    engine::Ref<LevelEditor> m_levelEditor;
    std::array<ModeTab, 4> m_tabs;
    engine::Ref<engine::Text> m_levelName;
    engine::Ref<engine::Slider> m_qualitySlider;
    engine::Ref<engine::Text> m_qualityText;
    engine::Ref<engine::Text> m_imageSizeText;
    engine::Ref<engine::SceneObject> m_imageFromBundle;
    engine::Ref<engine::SceneObject> m_buttonImageReload;
    engine::Ref<engine::Toggle> m_togglePiecesAllowSingleTilePieces;
    engine::Ref<engine::Text> m_pieceCounterText;
    engine::Ref<engine::SceneObject> m_uncoveredWarning;
    engine::Ref<EditorNotification> m_notification;
    /// Covers the editor while a picture is converted.
    engine::Ref<engine::SceneObject> m_importWorking;

    /// Ahead of the editor's place while a world downloads.
    LevelPlace m_requestedPlace;
    std::optional<std::filesystem::path> m_lastLoadedImagePath;
};

} // namespace authoring
