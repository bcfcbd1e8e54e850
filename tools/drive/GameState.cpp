/*
 * Asks each manager that already exists for its part of the snapshot, so it can run at any point
 * of the game's start; a manager not found leaves the struct's defaults in place. Nothing is kept
 * between calls.
 */
#include "drive/GameState.h"

#include "foundation/profile/Profile.h"
#include "puzzle/worlds/LevelManager.h"
#include "ui/menus/InputBlocker.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"

namespace drive {

GameState ReadGameState() {
    GameState state;
    if (const auto* screens = ui::ScreenManager::FindInstance())
        state.screen = screens->currentScreenName();
    if (const auto* popups = ui::PopupManager::FindInstance())
        state.popup = popups->currentPopupName();
    // Asking for the instance would make a profile before the loader does.
    if (auto* profile = engine::FindShared<foundation::Profile>()) {
        state.stars = profile->player().stars();
        state.coins = profile->player().coins();
    }
    if (const auto* levels = puzzle::LevelManager::FindInstance()) {
        // The mode is filled even while no world is chosen. A level of 0 can therefore mean the
        // first level or none.
        state.mode = foundation::ModeName(levels->mode());
        state.world = levels->world() ? levels->world()->id : "";
        state.level = levels->level() ? levels->level()->index : 0;
    }
    state.busy = ui::InputBlocker::IsAnyBlocking();
    return state;
}

} // namespace drive
