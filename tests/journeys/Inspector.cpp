/*
 * Checks the layout of what a running game shows: labels, control sizes, places on the canvas and
 * overlaps. Environment variables set the window, the banner and a folder for pictures. Dress puts
 * these into a setup before the game starts; Inspect and Glance then wait, take a picture and
 * report what they find through one shared set of flaws. Inspect also notes the current screen and
 * popup, from which Missed works out what is left.
 */
#include "journeys/Inspector.h"

#include "drive/Sight.h"
#include "engine/canvas/Canvas.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TextInput.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "foundation/config/Config.h"
#include "journeys/Overlaps.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace tour {

using namespace engine;
using support::GameSetup;
using support::TestGame;

namespace {

constexpr float SMALLEST_FOR_A_FINGER = 100;
constexpr float SMALLEST_FOR_A_MOUSE = 50;
constexpr float TOLERANCE = 0.5f;

// An unset variable reads as empty, since a string must not be built from a null pointer.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "800x600" gives 800 and 600; any single character may stand between the numbers. Empty text
// gives no size.
std::optional<Vec2i> ParseSize(const std::string& text) {
    Vec2i size;
    char cross = 0;
    return std::istringstream(text) >> size.x >> cross >> size.y ? std::optional(size) : std::nullopt;
}

bool Holds(const Rect& outer, const Rect& inner) {
    const Rect bounds = outer.Expanded(TOLERANCE);
    return bounds.Contains(inner.min) && bounds.Contains(inner.max);
}

// An empty text input is normal, so its label may be empty; any other may not.
std::string FlawOfLabel(const Text& label) {
    if (label.overflows())
        return fmt::format("overflows with \"{}\"", label.text());
    return label.text().empty() && !label.object().GetComponentInParent<TextInput>() ? "is empty" : "";
}

std::string FlawOfSize(TestGame& game, const SceneObject& control) {
    const Vec2 size = control.worldRect().Expanded(control.touchMargin()).size();
    const float smallest = game.options().game.editor ? SMALLEST_FOR_A_MOUSE : SMALLEST_FOR_A_FINGER;
    // The tolerance favours the control: for a finger, 99.5 still passes and 99.4 does not.
    return std::min(size.x, size.y) + TOLERANCE < smallest ? fmt::format("is only {:.0f} x {:.0f}", size.x, size.y)
                                                           : "";
}

/// `banner` is null when there is none.
std::string FlawOfPlace(const SceneObject& object, const SceneObject* banner) {
    const Canvas& canvas = runtime().canvas();
    const Rect whole{Vec2(0), canvas.size()};
    // Inside a scroll view only the visible part counts, and an object scrolled out of sight has
    // no rectangle and so no flaw.
    const auto rect = object.GetComponentInParent<ScrollView>() ? canvas.VisibleRect(object) : object.worldRect();
    // Something that covers the whole canvas, such as a backdrop, may reach beyond it and under
    // the banner.
    if (!rect || Holds(*rect, whole))
        return "";
    if (!Holds(whole, *rect))
        return "is off the canvas";
    // Full-screen ads and the billing sheet cover the banner.
    const bool inMenu =
        object.GetComponentInParent<ui::ScreenManager>() || object.GetComponentInParent<ui::PopupManager>();
    // The banner is shrunk a little, so that merely touching its edge is no overlap.
    return banner && inMenu && rect->Overlaps(banner->worldRect().Expanded(-TOLERANCE)) ? "is under the banner" : "";
}

std::vector<std::string> FindFlaws(TestGame& game) {
    // The rectangles read below are only current once the layout has been updated.
    game.runtime().scene().UpdateLayout();
    const SceneObject* banner = game.Find("AdBanner");
    std::vector<std::string> flaws;
    for (const SceneObject* object : drive::ShownObjects(game.runtime().scene().root())) {
        const Text* label = drive::ShownLabel(*object);
        const bool control = object->touchable() && object->GetComponent<Control>();
        if (!label && !control)
            continue;
        // One object can bring up to three flaws; a check that does not apply gives an empty
        // string.
        for (const std::string& flaw : {label ? FlawOfLabel(*label) : "", control ? FlawOfSize(game, *object) : "",
                                        FlawOfPlace(*object, banner)}) {
            if (!flaw.empty())
                flaws.push_back(fmt::format("{} {}", object->path(), flaw));
        }
    }
    return flaws;
}

} // namespace

// The banner is on unless its variable is exactly "0". Without a readable window size the game
// keeps its own.
Inspector::Inspector(std::string language)
    : m_language(std::move(language)), m_pictureFolder(Environment("LUMBRIX_TOUR_PICTURES")),
      m_window(ParseSize(Environment("LUMBRIX_TOUR_WINDOW"))), m_banner(Environment("LUMBRIX_TOUR_BANNER") != "0") {
    if (!m_pictureFolder.empty())
        std::filesystem::create_directories(m_pictureFolder / m_language);
}

GameSetup Inspector::Dress(GameSetup setup) const {
    setup.language = m_language;
    // No player reaches the highest level the configuration accepts.
    setup.config["ads.banners.minimumLevel"] = m_banner ? 0 : static_cast<int>(foundation::Config::AMOUNT_CEILING);
    // The size is copied into the function, so the setup does not depend on this inspector. It
    // takes the place of any `prepare` the caller has set.
    if (m_window)
        setup.prepare = [size = *m_window](Runtime& runtime) { runtime.canvas().SetPixelSize(size); };
    return setup;
}

void Inspector::Inspect(TestGame& game, std::string_view name, double seconds) {
    // Comes first because it also does the waiting, with or without a picture folder.
    TakePicture(game, name, seconds);
    m_seen.insert({game.state().screen, game.state().popup});
    Report(name, FindFlaws(game));
    Report(name, FindOverlaps(game.runtime().scene().root(), Moment::AT_REST));
}

// Skips the checks of size and place, which only suit things at rest, and does not count the
// screen as inspected.
void Inspector::Glance(TestGame& game, std::string_view name, double seconds) {
    TakePicture(game, name, seconds);
    game.runtime().scene().UpdateLayout();
    Report(name, FindOverlaps(game.runtime().scene().root(), Moment::UNDER_WAY));
}

void Inspector::TakePicture(TestGame& game, std::string_view name, double seconds) const {
    game.Wait(seconds);
    if (!m_pictureFolder.empty())
        game.Shot(m_pictureFolder / m_language / fmt::format("{}.png", name));
}

void Inspector::Report(std::string_view name, const std::vector<std::string>& flaws) {
    for (const std::string& flaw : flaws) {
        // The name of the step is not part of the key, so a flaw met again at a later step stays
        // silent.
        if (m_flaws.insert(flaw).second)
            ADD_FAILURE() << name << ": " << flaw;
    }
}

std::vector<std::string> Inspector::Missed() const {
    std::vector<std::string> names = ui::ScreenManager::instance().registry().names();
    std::ranges::copy(ui::PopupManager::instance().registry().names(), std::back_inserter(names));
    std::erase_if(names, [this](const std::string& name) { return m_seen.contains(name); });
    return names;
}

} // namespace tour
