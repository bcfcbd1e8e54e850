#include "support/RestingScreens.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "puzzle/board/Board.h"
#include "puzzle/level/Level.h"
#include "puzzle/panels/GiftPanel.h"
#include "puzzle/pieces/Piece.h"
#include "support/MapGame.h"
#include "support/Playing.h"

#include <chrono>

namespace support {

using namespace engine;
using namespace foundation;
using Status = ProfileProgress::Status;

namespace {

constexpr int MANY_COINS = 50'000;
/// As long as a hand takes to come up and to the next thing to tap.
constexpr double GLANCE = 0.8;

/// The ISO week of a local time such as "2027-01-09T09:00:00", as the weekly puzzle names it, and its day from 1.
std::pair<std::string, int> WeekOf(std::string_view time) {
    using namespace std::chrono;
    const auto number = [&](std::size_t at, std::size_t length) {
        return std::stoi(std::string(time.substr(at, length)));
    };
    const sys_days day = year_month_day(year(number(0, 4)), month(number(5, 2)), std::chrono::day(number(8, 2)));
    const auto weekday = static_cast<int>(std::chrono::weekday(day).iso_encoding());
    const year_month_day thursday(day + days(4 - weekday));
    const sys_days firstOfYear = year_month_day(thursday.year(), January, std::chrono::day(1));
    const auto week = (sys_days(thursday) - firstOfYear).count() / 7 + 1;
    return {fmt::format("{}-W{:02}", static_cast<int>(thursday.year()), week), weekday};
}

/// After the first world and at the second, with that many stars, and only with the configuration that the game
/// ships with, which the game's window has too.
GameSetup Map(const std::string& time, int stars, std::function<void(Profile&)> more = {}) {
    return {.profile =
                [=](Profile& profile) {
                    SetProgress(profile, "gettingStarted", Status::COMPLETED, 5);
                    SetProgress(profile, "pets1", Status::UNLOCKED, 1);
                    profile.player().SetStars(stars);
                    profile.player().SetCoins(MANY_COINS);
                    profile.player().hintsUsed = 1;
                    if (more)
                        more(profile);
                },
            .time = time};
}

/// A player who may play the weekly puzzle, and has played all days of this week but today, or all.
GameSetup Weekly(const std::string& time, bool todayToo, bool album = false, int stars = 25) {
    return Map(time, stars, [=](Profile& profile) {
        const auto [week, day] = WeekOf(time);
        auto& weeks = profile.progress()[GameMode::WEEKLY];
        if (album)
            weeks.GetOrAdd("2026-W50") = weeks.GetOrAdd("2026-W51") = {Status::COMPLETED, 7};
        weeks.GetOrAdd(week) = {Status::UNLOCKED, todayToo ? day : day - 1};
        profile.weeklyPuzzle().promptShown = DateTime::Parse(time).value();
    });
}

void OnMap(Way& way) {
    way.game().WaitForScreen("worldSelection");
    way.game().Wait(1);
}

void InLevel(Way& way) {
    OnMap(way);
    way.Tap("pets1");
    WaitForPlay(way.game());
}

/// Solves the level on show and leaves it, declining the coins of a video.
void FinishLevel(Way& way) {
    way.Solve();
    TestGame& game = way.game();
    game.WaitUntil([&] { return game.CanTap("ButtonCoinMultiplyCancel") || game.CanTap("ButtonNext"); }, "the panel");
    if (game.CanTap("ButtonCoinMultiplyCancel"))
        way.Tap("ButtonCoinMultiplyCancel");
    way.Tap("ButtonNext");
}

} // namespace

Way::Way(TestGame& game) : m_game(game), m_lastGesture(game.clock().realTime()) {}

void Way::Note(Gesture gesture) {
    const double now = m_game.clock().realTime();
    gesture.after = now - std::exchange(m_lastGesture, now);
    m_gestures.push_back(std::move(gesture));
}

void Way::Tap(std::string_view name) {
    m_game.WaitUntil([&] { return m_game.CanTap(name); }, name);
    m_game.Wait(GLANCE);
    m_game.Tap(name);
    Note({.kind = Gesture::Kind::TAP, .from = m_game.runtime().input().pointerPosition()});
}

void Way::Drag(std::string_view name, Vec2 by) {
    m_game.Wait(GLANCE);
    const Vec2 from = m_game.Get(name).worldRect().center();
    m_game.Drag(from, from + by);
    Note({.kind = Gesture::Kind::DRAG, .from = from, .to = from + by});
}

void Way::Key(std::string_view name) {
    m_game.Wait(GLANCE);
    m_game.Key(name);
    Note({.kind = Gesture::Kind::KEY, .key = std::string(name)});
}

void Way::Solve() {
    m_game.Wait(2);
    auto& level = *m_game.runtime().scene().FindFirst<puzzle::Level>();
    for (const auto& piece : level.pieces()) {
        if (piece->fake() || piece->isInCorrectPose())
            continue;
        const Vec2 from = piece->object().worldPosition();
        m_game.Press(from);
        // The piece has jumped up from the pointer, so only now is the way known.
        const Vec2 to =
            from + level.board().GetCellPosition(piece->properties().board) - piece->object().worldPosition();
        constexpr int STEPS = 12;
        for (int step = 1; step <= STEPS; ++step)
            m_game.MoveTo(glm::mix(from, to, static_cast<float>(step) / STEPS));
        m_game.Wait(0.3);
        m_game.Release();
        Note({.kind = Gesture::Kind::DRAG, .from = from, .to = to});
        m_game.Wait(1);
    }
}

std::vector<RestingScreen> RestingScreens(const std::string& time) {
    const auto inStore = [](Way& way) {
        OnMap(way);
        way.Tap("ButtonBuyCoins");
        way.game().WaitForPopup("store");
    };
    const auto inSettings = [](Way& way) {
        OnMap(way);
        way.Tap("ButtonSettings");
        way.game().WaitForPopup("settings");
    };
    const auto tournamentPopup = [](Way& way) {
        OnMap(way);
        way.Tap(way.game().CanTap("TutorialOverlay/ButtonTournament") ? "TutorialOverlay/ButtonTournament"
                                                                      : "ButtonTournament");
        way.game().WaitUntil([&] { return !way.game().state().popup.empty(); }, "a popup");
    };
    const auto win = [](Way& way) {
        InLevel(way);
        way.Solve();
        way.game().WaitUntil([&] { return way.game().CanTap("ButtonNext"); }, "the panel's button");
    };
    return {
        {"map", Map(time, 6), OnMap},
        {"mapWeeklyOpen", Weekly(time, false), OnMap},
        {"mapWeeklyDone", Weekly(time, true), OnMap},
        {"mapTournament", Map(time, 32), OnMap},
        {"mapSale", Map(time, 45), OnMap},
        {"mapHandHint", Map(time, 9),
         [=](Way& way) {
             InLevel(way);
             FinishLevel(way);
             way.game().WaitUntil([&] { return way.game().CanTap("TutorialOverlay/ButtonDailyPuzzle"); }, "the hand");
         }},
        {"storeOverMap", Weekly(time, false), inStore},
        {"storeWeekDone", Weekly(time, true), inStore},
        {"settingsOverMap", Weekly(time, false), inSettings},
        {"tournamentPopup", Map(time, 32), tournamentPopup},
        {"tournamentPopupWeekDone", Weekly(time, true, false, 32), tournamentPopup},
        {"standings", Map(time, 32),
         [](Way& way) {
             OnMap(way);
             way.Tap("TutorialOverlay/ButtonTournament");
             way.Tap("Popups/ButtonPlay");
             WaitForPlay(way.game());
             FinishLevel(way);
             TestGame& game = way.game();
             game.Wait(3);
             // An advertisement may come between the levels.
             if (game.CanTap("ButtonAdClose"))
                 way.Tap("ButtonAdClose");
             game.Wait(2);
             if (game.state().screen == "game") {
                 WaitForPlay(game);
                 way.Tap("ButtonBack");
             }
             OnMap(way);
             if (game.state().popup.empty())
                 way.Tap("ButtonTournament");
             game.WaitUntil([&] { return !game.state().popup.empty(); }, "a popup");
             if (game.state().popup == "tournamentNickname")
                 way.Tap("ButtonConfirm");
             way.game().WaitForPopup("tournamentList");
         }},
        {"level", Map(time, 6), InLevel},
        {"levelHint", Map(time, 6),
         [](Way& way) {
             InLevel(way);
             way.Tap("ButtonHint");
         }},
        {"storeOverLevel", Map(time, 6),
         [](Way& way) {
             InLevel(way);
             way.Tap("ButtonBuyCoins");
             way.game().WaitForPopup("store");
         }},
        {"settingsOverLevel", Map(time, 6),
         [](Way& way) {
             InLevel(way);
             way.Tap("ButtonSettings");
             way.game().WaitForPopup("settings");
         }},
        {"winPanel", Map(time, 6), win},
        {"giftPanel",
         Map(time, 6, [](Profile& profile) { SetProgress(profile, "gettingStarted", Status::UNLOCKED, 4); }),
         [](Way& way) {
             OnMap(way);
             way.Tap("gettingStarted");
             WaitForPlay(way.game());
             FinishLevel(way);
             TestGame& game = way.game();
             game.WaitUntil(
                 [&] {
                     const auto* panel = game.runtime().scene().FindFirst<puzzle::GiftPanel>();
                     return panel && panel->state() == puzzle::GiftPanel::State::WAITING_FOR_INPUT &&
                            game.CanTap("GiftPanel/ButtonCoinMultiplyCancel");
                 },
                 "the open gift");
             // A key that the game has no use for, so that a window that goes the same way waits as long for the
             // box to open before it is measured.
             way.Key("0");
         }},
        {"daily", Map(time, 12),
         [](Way& way) {
             OnMap(way);
             way.Tap("ButtonDailyPuzzle");
             WaitForPlay(way.game());
         }},
        {"weekly", Weekly(time, false),
         [](Way& way) {
             OnMap(way);
             way.Tap("ButtonWeeklyPuzzle");
             way.game().WaitForScreen("weeklyPuzzle");
         }},
        {"album", Weekly(time, true, true),
         [](Way& way) {
             OnMap(way);
             way.Tap("ButtonWeeklyPuzzle");
             way.Tap("ButtonAlbum");
             way.game().WaitForScreen("weeklyPuzzleAlbum");
         }},
        {"editor",
         {.time = time},
         [](Way& way) {
             way.game().WaitForScreen("levelEditor");
             way.Tap("ButtonImage");
             way.Drag("ImageEditor", {250, 0});
             way.Tap("ButtonBoard");
         },
         true},
    };
}

} // namespace support
