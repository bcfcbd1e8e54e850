/*
 * Registers the level editor's screen, popups and widgets under the names that templates use for
 * them. Application calls this for every run, with or without the editor, before the first scene
 * loads. A new editor component has to be added here before a template can name it.
 */
#include "authoring/Components.h"

#include "authoring/editor/LevelEditorScreen.h"
#include "authoring/editor/popups/DebugPopup.h"
#include "authoring/editor/popups/LevelEditorLevelSelectionPopup.h"
#include "authoring/editor/popups/LevelEditorNewWorldPopup.h"
#include "authoring/editor/popups/LevelEditorPiecesGeneratorSettingsPopup.h"
#include "authoring/editor/popups/LevelEditorWeeklyPuzzlePopup.h"
#include "authoring/editor/widgets/BoardEditor.h"
#include "authoring/editor/widgets/ImageEditor.h"
#include "engine/templates/ComponentRegistry.h"

namespace authoring {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<LevelEditor>("LevelEditor");
    registry.Add<LevelEditorScreen>("LevelEditorScreen");
    registry.Add<BoardEditor>("BoardEditor");
    // Has no header of its own among the includes above; like EditorNotification and
    // ImageEditorHandle, it comes in with another class's header.
    registry.Add<BoardEditorCell>("BoardEditorCell");
    registry.Add<EditorNotification>("EditorNotification");
    registry.Add<ImageEditor>("ImageEditor");
    registry.Add<ImageEditorHandle>("ImageEditorHandle");
    registry.Add<DebugPopup>("DebugPopup");
    registry.Add<LevelEditorLevelSelectionPopup>("LevelEditorLevelSelectionPopup");
    registry.Add<LevelEditorNewWorldPopup>("LevelEditorNewWorldPopup");
    registry.Add<LevelEditorPiecesGeneratorSettingsPopup>("LevelEditorPiecesGeneratorSettingsPopup");
    registry.Add<LevelEditorWeeklyPuzzlePopup>("LevelEditorWeeklyPuzzlePopup");
}

} // namespace authoring
