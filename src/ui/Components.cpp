/*
 * Enters component classes of the ui namespace in the registry it is given, each under a string
 * equal to its class name. It is one flat run of calls without conditions, and the function keeps
 * nothing itself. The strings are literals, so renaming a class leaves its key as it was, and
 * whatever looks a key up depends on that spelling.
 */
#include "ui/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "ui/animations/FadeZoomAnimation.h"
#include "ui/animations/MenuButtonPressAnimation.h"
#include "ui/animations/PunchAnimation.h"
#include "ui/animations/ShineEffect.h"
#include "ui/animations/Spinner.h"
#include "ui/animations/UIUVAnimation.h"
#include "ui/controls/LongPressDetector.h"
#include "ui/controls/SoundPlayers.h"
#include "ui/controls/ToggleDropdown.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/effects/BusyOverlay.h"
#include "ui/effects/Confetti.h"
#include "ui/effects/Fader.h"
#include "ui/effects/OSFManager.h"
#include "ui/effects/SaveFailedNotice.h"
#include "ui/effects/WorldLoadingOverlay.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"
#include "ui/popups/CoinsAwardedPopup.h"
#include "ui/popups/GenericPopup.h"
#include "ui/tweens/Tweens.h"
#include "ui/widgets/CountdownText.h"
#include "ui/widgets/CurrencyCounter.h"
#include "ui/widgets/ResizeToLocators.h"
#include "ui/widgets/SelectionHighlight.h"
#include "ui/widgets/SlicedProgressBar.h"
#include "ui/widgets/TextHighlight.h"
#include "ui/widgets/TextWidthLimit.h"

namespace ui {

void RegisterComponents(engine::ComponentRegistry& registry) {
    // The properties it takes are those that FadeZoomAnimation::Configure reads. Flight lies in
    // the same folder but is a plain struct that its callers pose, so it has no entry.
    registry.Add<FadeZoomAnimation>("FadeZoomAnimation");
    registry.Add<MenuButtonPressAnimation>("MenuButtonPressAnimation");
    registry.Add<PunchAnimation>("PunchAnimation");
    registry.Add<ShineEffect>("ShineEffect");
    registry.Add<Spinner>("Spinner");
    registry.Add<UIUVAnimation>("UIUVAnimation");

    registry.Add<LongPressDetector>("LongPressDetector");
    // This and the toggle's player both come from SoundPlayers.h; neither has a header of its own
    // name.
    registry.Add<MenuButtonSoundPlayer>("MenuButtonSoundPlayer");
    registry.Add<MenuToggleSoundPlayer>("MenuToggleSoundPlayer");
    registry.Add<ToggleDropdown>("ToggleDropdown");
    registry.Add<ToggleSwitch>("ToggleSwitch");

    registry.Add<BusyOverlay>("BusyOverlay");
    registry.Add<Fader>("Fader");
    registry.Add<OSFManager>("OSFManager");
    registry.Add<SaveFailedNotice>("SaveFailedNotice");
    registry.Add<WorldLoadingOverlay>("WorldLoadingOverlay");

    // Popups of other namespaces, such as tournament, are not entered here.
    registry.Add<CoinsAwardedPopup>("CoinsAwardedPopup");
    registry.Add<GenericPopup>("GenericPopup");
    registry.Add<PopupManager>("PopupManager");
    registry.Add<ScreenManager>("ScreenManager");

    // The four tweens share one header, Tweens.h.
    registry.Add<TweenAlpha>("TweenAlpha");
    registry.Add<TweenAnchoredPosition>("TweenAnchoredPosition");
    registry.Add<TweenPosition>("TweenPosition");
    registry.Add<TweenScale>("TweenScale");

    registry.Add<CountdownText>("CountdownText");
    registry.Add<CurrencyCounter>("CurrencyCounter");
    registry.Add<ResizeToLocators>("ResizeToLocators");
    registry.Add<SelectionHighlight>("SelectionHighlight");
    registry.Add<SlicedProgressBar>("SlicedProgressBar");
    registry.Add<TextHighlight>("TextHighlight");
    registry.Add<TextWidthLimit>("TextWidthLimit");
    // An effect by its header's folder, though it stands after the widgets.
    registry.Add<Confetti>("Confetti");
}

} // namespace ui
