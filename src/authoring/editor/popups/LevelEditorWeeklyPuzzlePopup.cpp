/*
 * Manages a weekly puzzle: replaces its picture, generates its days and reorders their pieces.
 * Choosing a week makes its first day the level manager's current level, and the other actions
 * work on that week. The slow jobs hang on OnUpdate: an import is polled there until it can be
 * finished, and generation waits there for a few frames. Successful changes go through
 * ShowChangedWeek, which reloads the display and remembers whether the week open before the popup
 * was touched, for the opener to learn on closing.
 */
#include "authoring/editor/popups/LevelEditorWeeklyPuzzlePopup.h"

#include "authoring/editor/Captions.h"
#include "authoring/editor/DataFolder.h"
#include "authoring/editor/PictureImport.h"
#include "engine/Runtime.h"
#include "foundation/strings/StringManager.h"
#include "puzzle/level/Level.h"
#include "puzzle/records/WeeklyBoard.h"
#include "puzzle/worlds/LevelManager.h"

namespace authoring {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

using NotificationType = EditorNotification::Type;

/// Counting that of the click, so that the notice has been drawn before the long work starts.
constexpr int FRAMES_BEFORE_GENERATION = 3;
constexpr float WAITING_NOTICE_DELAY = 0.5f;
constexpr float FAILURE_NOTICE_DELAY = 1.5f;

// Prefers the file in the source folder, so that a thumbnail just imported is the one shown. If
// the file is missing or cannot be examined, the resource is used.
std::shared_ptr<Texture> LoadThumbnail(const WorldProperties& world) {
    const WeeklyPuzzleProperties& weekly = world.weeklyPuzzle.value();
    const auto file = DataFolder::instance().GetSourceFolder(world) / (weekly.GetThumbnailName() + ".bytes");
    std::error_code ignored;
    return exists(file, ignored) ? Level::LoadImageFromDisk(file) : Level::LoadImageFromResources(weekly.thumbnail);
}

/// The editor's own file first, as the game reads it.
std::shared_ptr<Texture> LoadPicture(const std::string& path) {
    // Resource paths carry no extension, the files on disk do.
    const auto file = DataFolder::instance().root / (path + ".bytes");
    std::error_code ignored;
    return exists(file, ignored) ? Level::LoadImageFromDisk(file) : Level::LoadImageFromResources(path);
}

// The index counts within the level manager's current week, which OnWorldDropdownChanged has set.
// The record is copied, so the result does not depend on the manager's pointer.
std::optional<LevelProperties> ReadDay(int index) {
    const LevelProperties* level = LevelManager::instance().LoadLevel(index);
    return level ? std::optional(*level) : std::nullopt;
}

} // namespace

void LevelEditorWeeklyPuzzlePopup::OnInit() {
    m_generator.emplace(DataFolder::instance().root, runtime().random());
    Bind(m_worldDropdown, "WorldDropdown");
    Bind(m_image, "Image");
    Bind(m_boardVisual, "BoardVisual");
    Bind(m_notification, "WeeklyPuzzleNotification");
    Bind(m_importWorking, "ImportWorking");
    Listen(m_worldDropdown->OnValueChanged, [this](int index) { OnWorldDropdownChanged(index); });
}

void LevelEditorWeeklyPuzzlePopup::OnShow(const ui::Params&) {
    m_former = LevelPlace::Current();
    m_formerWorldChanged = false;
    m_worldDropdown->SetOptions(Captions::OfWorlds(GameMode::WEEKLY));
    // Opened from another mode, the popup starts at the first week. Setting the value sends no
    // notice, hence the direct call below.
    m_worldDropdown->SetValueWithoutNotify(m_former.weekly() && m_former.world ? m_former.world->index : 0);
    OnWorldDropdownChanged(m_worldDropdown->value());
}

void LevelEditorWeeklyPuzzlePopup::OnWorldDropdownChanged(int index) {
    const LevelPlace firstDay = LevelPlace::First(GameMode::WEEKLY, index);
    m_week = firstDay.world;
    // The catalogue has no week at this index. m_week stays null, and the buttons other than close
    // do nothing.
    if (!m_week)
        return;
    firstDay.Load();
    m_imagePath = fmt::format("{}/{}", m_week->sourcePath, WeeklyBoard::PICTURE_NAME);
    m_boardVisual->Load(m_week, true, true);
    m_image->SetTexture(LoadThumbnail(*m_week));
}

void LevelEditorWeeklyPuzzlePopup::ShowChangedWeek() {
    // Compared before the reload assigns m_week anew. Once true it stays true until the next
    // showing, even if other weeks are changed afterwards.
    m_formerWorldChanged |= m_week == m_former.world;
    OnWorldDropdownChanged(m_week->index);
}

void LevelEditorWeeklyPuzzlePopup::OnHide() {
    // Zero means that no generation is waiting, so one requested just before hiding does not start
    // later.
    m_framesUntilGeneration = 0;
    // Destroying the import stops its converter and joins its thread, without writing files.
    m_import.reset();
    m_importWorking->SetActive(false);
}

void LevelEditorWeeklyPuzzlePopup::OnUpdate() {
    // While an import runs, the countdown rests and Escape cancels the import instead of closing
    // the popup.
    if (m_import)
        return FollowImport();
    // Set to 3 by the click, it goes 2, 1, 0 over three updates and generates on the last.
    if (m_framesUntilGeneration > 0 && --m_framesUntilGeneration == 0)
        Generate();
    MapEscape(Stroke::PRESS, "ButtonClose");
}

void LevelEditorWeeklyPuzzlePopup::OnButtonClicked(std::string_view name) {
    if (name == "ButtonClose") {
        // Puts the level manager back before closing, as browsing the weeks has moved it.
        m_former.Load();
        return Close(true, {{"currentWorldChanged", m_formerWorldChanged}});
    }
    if (!m_week)
        return;
    if (name == "ButtonLoadImage") {
        LoadImage();
    } else if (name == "ButtonGenerate") {
        m_notification->Show(Localize("editor-please-wait"), NotificationType::INFO, {}, WAITING_NOTICE_DELAY);
        // Another click while waiting starts the count again, so only one generation follows.
        m_framesUntilGeneration = FRAMES_BEFORE_GENERATION;
    } else if (name == "ButtonOrderRandom" || name == "ButtonOrderAscending") {
        Reorder(name == "ButtonOrderRandom");
    }
}

void LevelEditorWeeklyPuzzlePopup::LoadImage() {
    try {
        // A cancelled dialog gives nothing, and the week stays as it is.
        if (const auto source = PictureImport::SelectImage()) {
            m_import = PictureImport::StartWeeklyImport(*source, *m_week);
            m_importWorking->SetActive(m_import != nullptr);
            // No import means that the chosen file already is the week's large picture, so it only
            // needs to be shown.
            if (!m_import)
                EndImport();
        }
    } catch (const PictureImport::Error& error) {
        ShowFailure(Localize("editor-import-failed"), error.what());
    }
}

void LevelEditorWeeklyPuzzlePopup::FollowImport() {
    if (TakeKey(Key::ESCAPE, Stroke::PRESS)) {
        m_import.reset();
        m_importWorking->SetActive(false);
        return;
    }
    // Finish would block until the work ends, so the frame loop must not call it earlier.
    if (!m_import->done())
        return;
    // Taken out of the member first, so that the popup is out of import mode even when Finish
    // throws. Otherwise the next update would call done on a used-up future.
    const std::unique_ptr<PictureImport::Import> import = std::move(m_import);
    m_importWorking->SetActive(false);
    try {
        import->Finish();
        EndImport();
    } catch (const PictureImport::Error& error) {
        ShowFailure(Localize("editor-import-failed"), error.what());
    }
}

void LevelEditorWeeklyPuzzlePopup::EndImport() {
    // Must come first, since the reload puts the thumbnail in the image and would replace the
    // large picture set below.
    ShowChangedWeek();
    // The thumbnail is too coarse to judge the new picture by.
    m_imagePath = PictureImport::GetWeeklyImagePath(*m_week);
    m_image->SetTexture(LoadPicture(m_imagePath));
}

void LevelEditorWeeklyPuzzlePopup::Generate() {
    // The generator takes the bare picture name: a path "a/b/Name" gives "Name". A false result is
    // either a failed write or no week found, which writeFailed tells apart.
    if (m_generator->Generate(*m_week, std::filesystem::path(m_imagePath).stem().string()))
        ShowChangedWeek();
    else if (m_generator->writeFailed())
        ShowFailure(Localize("editor-generation-failed"), Localize("editor-error-unwritable"));
    else
        m_notification->Show(Localize("editor-generation-failed"), NotificationType::WARNING,
                             Localize("editor-error-no-week"), FAILURE_NOTICE_DELAY);
}

void LevelEditorWeeklyPuzzlePopup::Reorder(bool shuffle) {
    // Both orders read the days through ReadDay, so a failure that is not a write is put down to a
    // day.
    if (shuffle ? m_generator->RandomizePieceOrder(*m_week, ReadDay) : m_generator->SortPieceOrder(*m_week, ReadDay))
        ShowChangedWeek();
    else
        ShowFailure(Localize("editor-saving-failed"),
                    Localize(m_generator->writeFailed() ? "editor-error-unwritable" : "editor-error-day"));
}

void LevelEditorWeeklyPuzzlePopup::ShowFailure(std::string_view message, std::string_view detail) {
    m_notification->Show(message, NotificationType::ERROR, detail);
}

} // namespace authoring
