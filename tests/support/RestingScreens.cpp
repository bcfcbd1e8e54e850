#include "support/RestingScreens.h"

#include "app/Options.h"
#include "engine/core/Version.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "foundation/UpdateAction.h"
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
/// The local hour at which the game's configuration starts a tournament.
constexpr int TOURNAMENT_START_HOUR = 13;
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

/// A player who has been shown the tournament, whose lesson would otherwise come before anything else on the map.
GameSetup PastTheTournamentLesson(const std::string& time, int stars, std::function<void(Profile&)> more = {}) {
    return Map(time, stars, [=](Profile& profile) {
        profile.tournament().tutorialShown = true;
        if (more)
            more(profile);
    });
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

/// An advertisement may come between the levels, and after the last one of a world.
void CloseAnyAdvertisement(Way& way) {
    way.game().Wait(3);
    if (way.game().CanTap("ButtonAdClose"))
        way.Tap("ButtonAdClose");
    way.game().Wait(2);
}

/// Plays the last level of a world and takes the world's gift as it is.
void FinishWorld(Way& way) {
    WaitForPlay(way.game());
    FinishLevel(way);
    CloseAnyAdvertisement(way);
    way.Tap("GiftPanel/ButtonCoinMultiplyCancel");
}

/// One level before the end of the first world, as a new player is after four levels.
GameSetup FirstWorldAlmostDone(const std::string& time) {
    return Map(time, 4, [](Profile& profile) {
        SetProgress(profile, "gettingStarted", Status::UNLOCKED, 4);
        SetProgress(profile, "pets1", Status::LOCKED);
    });
}

/// A player whose copy of the game has been told by the server to update.
GameSetup UpdateAsked(const std::string& time, UpdateAction action) {
    return Map(time, 6, [=](Profile& profile) {
        profile.versionUpdate().result = action;
        profile.versionUpdate().version = APPLICATION_VERSION;
        profile.versionUpdate().checkTime = DateTime::Parse(time).value();
    });
}

/// Plays the tournament's level and comes back to the map, where the tournament asks for a name first.
void ToTournamentNickname(Way& way) {
    OnMap(way);
    way.Tap("TutorialOverlay/ButtonTournament");
    way.Tap("Popups/ButtonPlay");
    WaitForPlay(way.game());
    FinishLevel(way);
    TestGame& game = way.game();
    CloseAnyAdvertisement(way);
    if (game.state().screen == "game") {
        WaitForPlay(game);
        way.Tap("ButtonBack");
    }
    OnMap(way);
    if (game.state().popup.empty())
        way.Tap("ButtonTournament");
    game.WaitUntil([&] { return !game.state().popup.empty(); }, "a popup");
}

/// Buys the first pack of coins in the store on show, on the sandbox's sheet.
void BuyCoins(Way& way) {
    way.Tap("RowCoins1/ButtonBuy");
    way.Tap("ButtonSandboxBuy");
    way.game().WaitForPopup("purchaseFeedback");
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

std::filesystem::path RestingScreen::WriteSettings(const std::filesystem::path& folder) const {
    if (!offline)
        return {};
    // Nothing listens on the first port.
    constexpr std::string_view NOWHERE = "http://127.0.0.1:1";
    const std::filesystem::path file = folder / "offline.json";
    WriteFile(file, WriteJson({{"timeServer", NOWHERE}, {"contentServer", NOWHERE}}));
    return file;
}

void RestingScreen::Spoil(const std::filesystem::path& profileFolder) const {
    if (damagedProfile)
        WriteFile(profileFolder / "profile.dat", "not a profile");
}

GameSetup RestingScreen::SetupIn(const std::filesystem::path& folder) const {
    GameSetup result = setup;
    if (damagedProfile) {
        result.prepare = [spoiled = *this](Runtime&) { spoiled.Spoil(Shared<app::Options>().profileFolder); };
    }
    if (editor)
        result.editorFolder = folder / "content/levels";
    result.settingsFile = WriteSettings(folder);
    return result;
}

std::vector<RestingScreen> RestingScreens(const std::string& time) {
    const auto popup = [](std::string_view name) {
        return [name = std::string(name)](Way& way) { way.game().WaitForPopup(name); };
    };
    // Goes one way and then another.
    const auto then = [](std::function<void(Way&)> first, std::function<void(Way&)> next) {
        return [=](Way& way) {
            first(way);
            next(way);
        };
    };
    const auto onMapThen = [=](std::function<void(Way&)> next) { return then(OnMap, next); };
    const auto inLevelThen = [=](std::function<void(Way&)> next) { return then(InLevel, next); };
    const auto opening = [](std::string button, std::string name) {
        return [=](Way& way) {
            way.Tap(button);
            way.game().WaitForPopup(name);
        };
    };
    const auto inStore = onMapThen(opening("ButtonBuyCoins", "store"));
    const auto inSettings = onMapThen(opening("ButtonSettings", "settings"));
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
    const auto inEditor = [](std::function<void(Way&)> next) {
        return [=](Way& way) {
            way.game().WaitForScreen("levelEditor");
            next(way);
        };
    };
    const GameSetup editor = {.time = time};
    std::vector<RestingScreen> screens{
        // What the game says first when it could not read the saved profile.
        {.name = "profileDamaged", .setup = {.time = time}, .reach = popup("profileDamaged"), .damagedProfile = true},

        // The map.
        {"mapFirstVisit", FirstWorldAlmostDone(time),
         [](Way& way) {
             OnMap(way);
             way.Tap("gettingStarted");
             FinishWorld(way);
             way.game().WaitUntil([&] { return way.game().CanTap("TutorialOverlay/pets1"); }, "the hand");
         }},
        {"map", Map(time, 6), OnMap},
        {"mapWeeklyOpen", Weekly(time, false), OnMap},
        {"mapWeeklyDone", Weekly(time, true), OnMap},
        {"mapTournament", Map(time, 32), OnMap},
        // A sale comes at more stars than the tournament, so never without it.
        {"mapSale", Map(time, 45), OnMap},
        {"mapSaleAndTournament", PastTheTournamentLesson(time, 45), OnMap},
        {"mapHandHint", Map(time, 9),
         [=](Way& way) {
             InLevel(way);
             FinishLevel(way);
             way.game().WaitUntil([&] { return way.game().CanTap("TutorialOverlay/ButtonDailyPuzzle"); }, "the hand");
         }},

        // Popups over the map.
        {"storeOverMap", Weekly(time, false), inStore},
        {"storeWeekDone", Weekly(time, true), inStore},
        {"settingsOverMap", Weekly(time, false), inSettings},
        {"languageOverMap", Weekly(time, false), then(inSettings, opening("ButtonLanguage", "languageSelection"))},
        {"purchaseOverMap", Map(time, 6), then(inStore, BuyCoins)},
        {"quitOverMap", Map(time, 6), onMapThen([](Way& way) {
             way.Key("Escape");
             way.game().WaitForPopup("quitConfirmation");
         })},
        {"worldLocked", Map(time, 6), onMapThen(opening("landmarks1", "worldLocked"))},
        {"worldUnlocked", Map(time, 14), inLevelThen([](Way& way) {
             FinishLevel(way);
             way.game().WaitForPopup("worldUnlocked");
         })},
        {"rateUs", Map(time, 29, [](Profile& profile) { SetProgress(profile, "pets1", Status::UNLOCKED, 24); }),
         [](Way& way) {
             InLevel(way);
             FinishWorld(way);
             way.game().WaitForPopup("rateUs");
         }},
        {"saleOffer", PastTheTournamentLesson(time, 45),
         onMapThen(opening("WorldPackSale", "worldPackSaleConfirmation"))},
        {"saleBought", PastTheTournamentLesson(time, 45), onMapThen([=](Way& way) {
             opening("WorldPackSale", "worldPackSaleConfirmation")(way);
             opening("ButtonPurchase", "worldPackSaleFeedback")(way);
         })},
        {"vipPitch", PastTheTournamentLesson(time, 50), onMapThen(popup("vipPitch"))},
        {"fullAccessPitch", PastTheTournamentLesson(time, 50), onMapThen([=](Way& way) {
             way.game().WaitForPopup("vipPitch");
             opening("ButtonCancel", "fullAccessPitch")(way);
         })},
        {"vipCoins", Map(time, 6, [](Profile& profile) { profile.subscription().subscribed = true; }),
         onMapThen(popup("coinsAwarded"))},
        {"mandatoryUpdate", UpdateAsked(time, UpdateAction::MANDATORY_UPDATE), onMapThen(popup("mandatoryUpdate"))},
        {"suggestedUpdate", UpdateAsked(time, UpdateAction::SUGGESTED_UPDATE), onMapThen(popup("suggestedUpdate"))},
        {"tournamentPending", Map(time, 32), then(tournamentPopup, popup("tournamentPending"))},
        {"tournamentPopup", Map(time, 32), then(tournamentPopup, popup("tournamentStarted"))},
        {"tournamentPopupWeekDone", Weekly(time, true, false, 32), then(tournamentPopup, popup("tournamentStarted"))},
        {"tournamentNickname", Map(time, 32), then(ToTournamentNickname, popup("tournamentNickname"))},
        {"standings", Map(time, 32),
         [](Way& way) {
             ToTournamentNickname(way);
             if (way.game().state().popup == "tournamentNickname")
                 way.Tap("ButtonConfirm");
             way.game().WaitForPopup("tournamentList");
         }},
        {"tournamentClaim",
         PastTheTournamentLesson(time, 32,
                                 [](Profile& profile) {
                                     profile.tournament().claimed = false;
                                     profile.tournament().coinReward = 50;
                                     profile.tournament().finalRank = 20;
                                 }),
         onMapThen(popup("tournamentClaim"))},

        {.name = "tournamentOffline",
         .setup = Map(time, 32),
         .reach = then(tournamentPopup, popup("tournamentOffline")),
         .offline = true},
        // The first world that is not packed with the game, which the map shows first as the last one played.
        {.name = "worldLoadError",
         .setup = Map(time, 6,
                      [](Profile& profile) {
                          profile.progress()[GameMode::PREMIUM].GetOrAdd("jungle") = {Status::UNLOCKED, 0};
                          profile.player().lastPlayed = {GameMode::PREMIUM, "jungle"};
                      }),
         .reach = onMapThen(opening("jungle", "worldLoadError")),
         .offline = true},

        // A level and what comes over it.
        {"level", Map(time, 6), InLevel},
        {"levelHint", Map(time, 6), inLevelThen([](Way& way) { way.Tap("ButtonHint"); })},
        {"storeOverLevel", Map(time, 6), inLevelThen(opening("ButtonBuyCoins", "store"))},
        {"settingsOverLevel", Map(time, 6), inLevelThen(opening("ButtonSettings", "settings"))},
        {"languageOverLevel", Map(time, 6),
         inLevelThen(then(opening("ButtonSettings", "settings"), opening("ButtonLanguage", "languageSelection")))},
        {"purchaseOverLevel", Map(time, 6), inLevelThen(then(opening("ButtonBuyCoins", "store"), BuyCoins))},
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

        // The daily and the weekly puzzles.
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

        // The editor and its popups.
        {"editor", editor, inEditor([](Way& way) {
             way.Tap("ButtonImage");
             way.Drag("ImageEditor", {250, 0});
             way.Tap("ButtonBoard");
         }),
         true},
        {"editorLevels", editor, inEditor(opening("ButtonLevelSelection", "levelEditorLevelSelection")), true},
        {"editorNewWorld", editor,
         inEditor(then(opening("ButtonLevelSelection", "levelEditorLevelSelection"),
                       opening("ButtonNewWorld", "levelEditorNewWorld"))),
         true},
        {"editorGenerator", editor, inEditor([=](Way& way) {
             way.Tap("ButtonPieces");
             opening("ButtonPiecesSettings", "levelEditorPiecesGeneratorSettings")(way);
         }),
         true},
        // Pieces of a single cell, and too few of them to cover the board.
        {"editorGenerationFailed", editor, inEditor([=](Way& way) {
             way.Tap("ButtonPieces");
             opening("ButtonPiecesSettings", "levelEditorPiecesGeneratorSettings")(way);
             for (const auto handle :
                  {"PieceCountSlider/LowHandle", "PieceCountSlider/HighHandle", "PieceSizeSlider/HighHandle"})
                 way.Drag(handle, {-500, 0});
             way.Tap("ButtonConfirm");
             opening("ButtonPiecesGenerate", "levelEditorGenerationFailed")(way);
         }),
         true},
        {"editorWeek", editor, inEditor(opening("ButtonWeeklyPuzzle", "levelEditorWeeklyPuzzle")), true},
        {"editorOverwrite", editor, inEditor([=](Way& way) {
             way.Tap("ButtonPreview");
             way.Tap("ButtonPreviewSave");
             way.Tap("ButtonPieces");
             way.Tap("ButtonPiecesGenerate");
             way.Tap("ButtonPreview");
             opening("ButtonPreviewSave", "levelEditorOverwrite")(way);
         }),
         true},
    };
    // A player who first meets the tournament on a day is told when it starts, and plays it from then on.
    const bool started = std::stoi(time.substr(11, 2)) >= TOURNAMENT_START_HOUR;
    std::erase_if(screens, [&](const RestingScreen& screen) {
        if (!started)
            return screen.name.starts_with("tournamentPopup") || screen.name == "tournamentNickname" ||
                   screen.name == "standings";
        return screen.name == "tournamentPending";
    });
    return screens;
}

} // namespace support
