#pragma once

#include "authoring/editor/LevelPlace.h"
#include "authoring/editor/PictureImport.h"
#include "authoring/editor/widgets/EditorNotification.h"
#include "authoring/generators/WeeklyPuzzleGenerator.h"
#include "engine/canvas/RawImage.h"
#include "engine/controls/Dropdown.h"
#include "meta/weekly/WeeklyPuzzleBoardVisual.h"
#include "ui/menus/Popup.h"

namespace authoring {

/// Builds the weekly puzzles: imports a week's picture, cuts it into days and orders them, each straight into the data
/// folder. It puts the level manager back and closes cancelled; the result "currentWorldChanged" says whether the
/// world that was current had its files changed.
class LevelEditorWeeklyPuzzlePopup : public ui::Popup {
private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view name) override;

    void OnWorldDropdownChanged(int index);
    void ShowChangedWeek();
    void LoadImage();
    /// Shows the picture once its conversion is done; until then, Escape gives it up.
    void FollowImport();
    void EndImport();
    void Generate();
    void Reorder(bool shuffle);
    void ShowFailure(std::string_view message, std::string_view detail);

    std::optional<WeeklyPuzzleGenerator> m_generator;
    engine::Ref<engine::Dropdown> m_worldDropdown;
    engine::Ref<engine::RawImage> m_image;
    engine::Ref<meta::WeeklyPuzzleBoardVisual> m_boardVisual;
    engine::Ref<EditorNotification> m_notification;
    /// Covers the popup while a picture is converted.
    engine::Ref<engine::SceneObject> m_importWorking;

    LevelPlace m_former;
    bool m_formerWorldChanged = false;
    const puzzle::WorldProperties* m_week = nullptr;
    /// The resource path of the week's large picture, whose file name the days take.
    std::string m_imagePath;
    /// 0 while none is asked for.
    int m_framesUntilGeneration = 0;
    std::unique_ptr<PictureImport::Import> m_import;
};

} // namespace authoring
