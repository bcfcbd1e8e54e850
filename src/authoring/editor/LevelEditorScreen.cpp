/*
 * Connects the buttons, keys and popups of the level editor to the `LevelEditor` it binds as
 * "Workspace". Opening a place loads its level, perhaps later, and the callback then fills the
 * editor, picks a mode that is available and refreshes the texts. Each frame either follows a
 * running picture import or handles keys and updates the tabs, not both. `OnShow` changes settings
 * shared with the rest of the program, and `OnHide` sets them back.
 */
#include "authoring/editor/LevelEditorScreen.h"

#include "authoring/editor/Captions.h"
#include "authoring/editor/DataFolder.h"
#include "authoring/editor/PictureImport.h"
#include "engine/Runtime.h"
#include "engine/controls/Button.h"
#include "engine/controls/Slider.h"
#include "engine/controls/Toggle.h"
#include "engine/input/Input.h"
#include "foundation/online/AssetBundleManager.h"
#include "foundation/strings/StringManager.h"
#include "platform/shell/Shell.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/effects/Fader.h"
#include "ui/menus/IfConfirmed.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"

namespace authoring {

using namespace engine;
using namespace foundation;
using namespace puzzle;
using namespace ui;

namespace {

/// As they stand in the names of the buttons and panels, by mode.
constexpr std::array<std::string_view, 4> MODE_NAMES{"Image", "Board", "Pieces", "Preview"};
// The slider counts in steps of 5 percent, so the default quality of 45 stands at 9.
constexpr float QUALITY_PER_SLIDER_STEP = 5;
/// In units, which are pixels in a full-HD window.
constexpr float DRAG_THRESHOLD = 3;
constexpr float DEFAULT_SLIDER_VALUE = LevelEditor::DEFAULT_IMAGE_IMPORT_QUALITY / QUALITY_PER_SLIDER_STEP;

} // namespace

void LevelEditorScreen::OnInit() {
    Bind(m_levelEditor, "Workspace");
    m_levelEditor->Init();
    // The position in `m_tabs` and `MODE_NAMES` is cast to a `Mode` here and below, so both must
    // keep the order of the enum.
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        Bind(m_tabs[i].button, fmt::format("Button{}", MODE_NAMES[i]));
        Bind(m_tabs[i].disabledButton, fmt::format("Button{}Disabled", MODE_NAMES[i]));
        Bind(m_tabs[i].controls, fmt::format("{}ModeControls", MODE_NAMES[i]));
        Listen(m_tabs[i].button->OnClick, [this, mode = static_cast<Mode>(i)] {
            // The tab still shows in the frame in which an edit has locked its mode.
            if (m_levelEditor->IsAvailable(mode))
                SetMode(mode);
        });
    }
    Bind(m_levelName, "LevelName");
    Bind(m_qualitySlider, "QualitySlider");
    Bind(m_qualityText, "QualityText");
    Bind(m_imageSizeText, "ImageSizeText");
    Bind(m_imageFromBundle, "ImageFromBundle");
    Bind(m_buttonImageReload, "ButtonImageReload");
    Bind(m_togglePiecesAllowSingleTilePieces, "TogglePiecesAllowSingleTilePieces");
    Bind(m_pieceCounterText, "PieceCounterText");
    Bind(m_uncoveredWarning, "UncoveredWarning");
    Bind(m_notification, "Notification");
    Bind(m_importWorking, "ImportWorking");
    // Connected before the value is set, so that a change raised by `SetValue` reaches the editor
    // and the quality text.
    Listen(m_qualitySlider->OnValueChanged, [this](float value) { OnQualityChanged(value); });
    m_qualitySlider->SetValue(DEFAULT_SLIDER_VALUE);
}

// Tracking, drag threshold and source root outlive this screen; whatever is changed here needs its
// counterpart in `OnHide`.
void LevelEditorScreen::OnShow(const Params& params) {
    services::AnalyticsManager::instance().SetTracking(false);
    // Cells and handles are small here, and a press that wanders a little means to move them.
    runtime().input().router().SetDragThreshold(DRAG_THRESHOLD);
    LevelManager::instance().SetSourceRoot(DataFolder::instance().root);
    // The worlds may have been built again since they were downloaded.
    AssetBundleManager::instance().ClearCache();
    m_togglePiecesAllowSingleTilePieces->SetIsOn(m_levelEditor->generatorParams().allowSingleTilePieces);
    Fader::instance().Hide();

    // A level opened for editing starts in the preview if it can be played, otherwise in the first
    // mode it allows.
    if (params.Get<bool>("edit") && LevelManager::instance().hasLevel())
        Open(LevelPlace::Current(), [this] { m_levelEditor->canPreview() ? SetMode(Mode::PREVIEW) : SetFirstMode(); });
    else
        Open(LevelPlace::First(GameMode::BASIC), [this] { SetFirstMode(); });
}

void LevelEditorScreen::OnHide() {
    services::AnalyticsManager::instance().SetTracking(true);
    runtime().input().router().SetDragThreshold(PointerRouter::DEFAULT_DRAG_THRESHOLD);
    LevelManager::instance().SetSourceRoot({});
}

void LevelEditorScreen::OnButtonClicked(std::string_view name) {
    // Handled before the test for a world, so the screen can be left even when no level could be
    // opened.
    if (name == "ButtonClose")
        return Close();
    // All the rest works on a level, and there is none when the catalogue could not be read.
    if (!m_levelEditor->place().world)
        return;

    if (name == "ButtonPrevLevel")
        LoadPrevLevel();
    else if (name == "ButtonNextLevel")
        LoadNextLevel();
    else if (name == "ButtonLevelSelection")
        SelectLevel();
    else if (name == "ButtonWeeklyPuzzle")
        EditWeeks();
    else if (name == "ButtonImageLoad" || name == "ButtonImageReload")
        LoadImage(name == "ButtonImageLoad");
    else if (name == "ButtonImageReset")
        m_levelEditor->ResetImage();
    else if (name == "ButtonBoardReset")
        m_levelEditor->ResetBoard();
    else if (name == "ButtonPiecesGenerate")
        GeneratePieces();
    else if (name == "ButtonPiecesSettings")
        PopupManager::instance().Show("levelEditorPiecesGeneratorSettings",
                                      {{"generatorParams", &m_levelEditor->generatorParams()}});
    else if (name == "ButtonPiecesResetRotations")
        m_levelEditor->ResetRotations();
    else if (name == "ButtonPreviewSolve")
        m_levelEditor->SolveLevel();
    else if (name == "ButtonPreviewReset")
        m_levelEditor->ResetLevel();
    else if (name == "ButtonPreviewOpenFolder")
        OpenFolder();
    else if (name == "ButtonPreviewSave")
        ConfirmAndSave();
}

// During an import the keys are not handled, so no other level can be stepped to with them and
// Escape is left to `FollowImport`.
void LevelEditorScreen::Update(const FrameTime&) {
    if (!initialized())
        return;
    if (m_levelEditor->loadingImage())
        return FollowImport();
    HandleKeys();
    ShowAvailability();
}

// Runs each frame because painting the board or moving the picture can lock or unlock a mode at
// any moment.
void LevelEditorScreen::ShowAvailability() {
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        const bool available = m_levelEditor->IsAvailable(static_cast<Mode>(i));
        m_tabs[i].button->object().SetActive(available);
        m_tabs[i].disabledButton->SetActive(!available);
    }
    m_uncoveredWarning->SetActive(m_levelEditor->uncoveredCells() > 0);
}

void LevelEditorScreen::HandleKeys() {
    if (MapEscape(Stroke::PRESS, "ButtonClose"))
        return;
    // Keys 1 to 4 choose the modes in tab order. Availability is tested first, so the key of a
    // locked mode is not taken.
    for (int i = 0; i < std::ssize(m_tabs); ++i) {
        const auto mode = static_cast<Mode>(i);
        if (m_levelEditor->IsAvailable(mode) && TakeKey(DigitKey(i + 1), Stroke::PRESS))
            return SetMode(mode);
    }
    if (!MapKey(Key::PAGE_UP, Stroke::PRESS, "ButtonNextLevel"))
        MapKey(Key::PAGE_DOWN, Stroke::PRESS, "ButtonPrevLevel");
}

void LevelEditorScreen::Close() {
    // With no screen to go back to, the editor was the first one, and closing it ends the program.
    if (!ScreenManager::instance().Back())
        runtime().Quit();
}

void LevelEditorScreen::SetMode(Mode mode) {
    m_levelEditor->SetMode(mode);
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        const bool current = static_cast<Mode>(i) == mode;
        // The current tab's button is disabled, so a click cannot load the same mode again.
        m_tabs[i].button->SetInteractable(!current);
        m_tabs[i].controls->SetActive(current);
    }
}

void LevelEditorScreen::SetFirstMode() {
    // Weekly levels allow neither picture nor board editing, so they begin at the pieces.
    SetMode(m_levelEditor->canEditImage() ? Mode::IMAGE : Mode::PIECES);
}

void LevelEditorScreen::Refresh() {
    m_levelName->SetText(Captions::OfLevel(m_levelEditor->place()));
    const auto& level = m_levelEditor->level();
    m_pieceCounterText->SetText(level ? Localize("editor-piece-count", level->pieces.size()) : "");
    // A size of 0 stands for a picture from the bundle: the note about the bundle then replaces
    // the size.
    const std::size_t imageSize = m_levelEditor->imageSize();
    m_imageSizeText->SetText(Captions::OfImageSize(imageSize));
    m_imageSizeText->object().SetActive(imageSize > 0);
    m_imageFromBundle->SetActive(imageSize == 0);
    m_buttonImageReload->SetActive(m_lastLoadedImagePath.has_value());
}

void LevelEditorScreen::ShowNotification(std::string_view message, NotificationType type, std::string_view detail) {
    m_notification->Show(message, type, detail);
}

void LevelEditorScreen::Open(const LevelPlace& place, std::function<void()> onOpened) {
    // Set before the level arrives, so that quick steps add up: two steps forward from index 3 ask
    // for index 5, even if index 4 is still loading.
    m_requestedPlace = place;
    place.Load(Guarded([this, place, onOpened = std::move(onOpened)](const LevelProperties* level) {
        if (level) {
            m_levelEditor->Load(place, *level);
        } else {
            m_levelEditor->LoadBlank(place);
            ShowNotification(Localize("editor-loading-failed"), NotificationType::WARNING,
                             Localize("editor-error-level"));
        }
        // The mode carries over from the former level and may be locked in this one, as IMAGE is
        // when stepping to a weekly level. This comes before `onOpened`, which may choose another
        // mode.
        if (!m_levelEditor->IsAvailable(m_levelEditor->mode()))
            SetFirstMode();
        Refresh();
        if (onOpened)
            onOpened();
    }));
}

void LevelEditorScreen::LoadNextLevel() {
    const LevelPlace next = m_requestedPlace.Next();
    // Index 0 after a step forward means that a new world has begun.
    if (next.index == 0)
        ShowNotification(Localize("editor-next-world", next.world->index + 1), NotificationType::INFO);
    StepTo(next);
}

void LevelEditorScreen::LoadPrevLevel() {
    const LevelPlace previous = m_requestedPlace.Previous();
    // Here the place being left is tested: from index 0 there is nothing earlier in the same
    // world.
    if (m_requestedPlace.index == 0)
        ShowNotification(Localize("editor-previous-world", previous.world->index + 1), NotificationType::INFO);
    StepTo(previous);
}

void LevelEditorScreen::StepTo(const LevelPlace& place) {
    // The remembered file belongs to the level being left; kept, it would let the reload button
    // put that picture into the next one.
    m_lastLoadedImagePath.reset();
    m_qualitySlider->SetValue(DEFAULT_SLIDER_VALUE);
    Open(place, [this] { SetFirstMode(); });
}

// Stops the picture from reacting while the popup shows, and turns it on again before `onClosed`
// runs.
void LevelEditorScreen::ShowPopup(std::string_view name, Popup::ClosedCallback onClosed) {
    // The popup loads levels of its own, which ends a download of ours.
    m_requestedPlace = m_levelEditor->place();
    // The order matters: `onClosed` may start an import, which turns the picture off, and enabling
    // it afterwards would undo that.
    const auto resume = [this, onClosed = std::move(onClosed)](bool canceled, const Params& result) {
        m_levelEditor->SetInteractable(true);
        onClosed(canceled, result);
    };
    // If the popup is not shown, the picture stays interactable, since no closing would turn it on
    // again.
    m_levelEditor->SetInteractable(!PopupManager::instance().Show(name, Guarded(resume)));
}

void LevelEditorScreen::SelectLevel() {
    ShowPopup("levelEditorLevelSelection", [this](bool canceled, const Params& result) {
        if (canceled)
            return;
        // Decided after loading, when the place and level are known. A weekly level goes to its
        // pieces; another place without a level needs a picture first, so the file choice opens at
        // once.
        Open(result.Get<LevelPlace>("place"), [this] {
            if (m_levelEditor->place().weekly())
                SetMode(Mode::PIECES);
            else if (!m_levelEditor->level())
                OnClick("ButtonImageLoad");
        });
    });
}

void LevelEditorScreen::EditWeeks() {
    // Whether it was canceled is ignored: the result alone tells if the week being edited has
    // changed. If so, the same place is loaded again.
    ShowPopup("levelEditorWeeklyPuzzle", [this](bool, const Params& result) {
        // Saving a day of the former cut would tear a hole in the new week.
        if (result.Get<bool>("currentWorldChanged"))
            Open(m_levelEditor->place());
    });
}

void LevelEditorScreen::OnQualityChanged(float sliderValue) {
    m_levelEditor->SetImageImportQuality(RoundToInt(sliderValue * QUALITY_PER_SLIDER_STEP));
    // Read back from the editor, so the text shows the rounded and clamped value that an import
    // will use.
    m_qualityText->SetText(std::to_string(m_levelEditor->imageImportQuality()));
}

// With `choose` a file is asked for; without it the last one is imported again, for instance at
// another quality.
void LevelEditorScreen::LoadImage(bool choose) {
    try {
        if (choose)
            m_lastLoadedImagePath = PictureImport::SelectImage();
        if (m_lastLoadedImagePath)
            m_levelEditor->StartLoadingImage(*m_lastLoadedImagePath);
    } catch (const PictureImport::Error& error) {
        ShowNotification(Localize("editor-import-failed"), NotificationType::ERROR, error.what());
    }
    // False when the import failed to start, had no file or needed no waiting; the cover is then
    // not shown, and the refresh below is enough.
    if (m_levelEditor->loadingImage()) {
        m_importWorking->SetActive(true);
        m_levelEditor->SetInteractable(false);
    }
    Refresh();
}

void LevelEditorScreen::FollowImport() {
    // Escape is taken before the result is asked for, so it gives up the import even in the frame
    // in which the conversion is done.
    if (TakeKey(Key::ESCAPE, Stroke::PRESS)) {
        m_levelEditor->CancelLoadingImage();
        return EndImport();
    }
    try {
        // False means that the conversion is still running, and the next frame asks again. After
        // an error the code goes on to `EndImport`, so the cover does not stay up.
        if (!m_levelEditor->FinishLoadingImage())
            return;
    } catch (const PictureImport::Error& error) {
        ShowNotification(Localize("editor-import-failed"), NotificationType::ERROR, error.what());
    }
    EndImport();
}

void LevelEditorScreen::EndImport() {
    m_importWorking->SetActive(false);
    m_levelEditor->SetInteractable(true);
    Refresh();
}

void LevelEditorScreen::GeneratePieces() {
    // The toggle is copied just before cutting, into the same parameters that the settings popup
    // edits through a pointer.
    m_levelEditor->generatorParams().allowSingleTilePieces = m_togglePiecesAllowSingleTilePieces->isOn();
    if (m_levelEditor->GeneratePieces())
        Refresh();
    else
        PopupManager::instance().Show("levelEditorGenerationFailed");
}

void LevelEditorScreen::ConfirmAndSave() {
    std::error_code ignored;
    // A level without a file has nothing to overwrite and is saved without asking.
    if (!exists(m_levelEditor->path(), ignored))
        return Save();
    PopupManager::instance().Show("levelEditorOverwrite", IfConfirmed(Guarded([this] { Save(); })));
}

void LevelEditorScreen::Save() {
    if (m_levelEditor->Save())
        ShowNotification(Localize("editor-saved"), NotificationType::SUCCESS);
    else
        ShowNotification(Localize("editor-saving-failed"), NotificationType::ERROR,
                         Localize("editor-error-unwritable"));
    // The file may exist only now, and the star in the level's name depends on it.
    Refresh();
}

// Callers must make sure that the place has a world; the button handler does so.
void LevelEditorScreen::OpenFolder() {
    const std::filesystem::path folder = DataFolder::instance().GetSourceFolder(*m_levelEditor->place().world);
    std::error_code error;
    // A world without saved files may have no folder yet. One that already exists is not an error.
    create_directories(folder, error);
    if (error)
        ShowNotification(Localize("editor-opening-failed"), NotificationType::ERROR,
                         Localize("editor-error-unwritable"));
    else
        Shared<platform::Shell>().OpenFile(folder);
}

} // namespace authoring
