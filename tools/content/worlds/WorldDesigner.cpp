#include "content/worlds/WorldDesigner.h"

#include "authoring/generators/WeeklyPuzzleGenerator.h"
#include "content/core/Files.h"
#include "content/core/Fingerprint.h"
#include "content/pictures/Blocking.h"
#include "content/pictures/Theme.h"
#include "content/worlds/BoardGeometry.h"
#include "content/worlds/Fairness.h"
#include "content/worlds/LevelCutter.h"
#include "content/worlds/Variety.h"
#include "engine/io/ImageCodec.h"
#include "puzzle/records/WeeklyBoard.h"

#include <fmt/format.h>

namespace content {

using namespace authoring;
using namespace engine;
using namespace puzzle;

namespace {

constexpr Vec2i PICTURE_SIZE(768);
constexpr Vec2i WEEKLY_PICTURE_SIZE(1280);
constexpr Vec2i THUMBNAIL_SIZE(512);
/// A week's days are cut into pieces of a smaller share of the picture than a level's.
constexpr float WEEKLY_DRESSING = 1.8f;
/// The pictures tried for a level or a week before its theme is taken to be too plain.
constexpr int MAX_PICTURES = 60;
constexpr int MAX_PARTITIONS = 1000;
/// A hero lost in its background this many times is shown in the scene's next light.
constexpr int TRIES_IN_ONE_LIGHT = 3;
/// A hero lost in its background in that many lights is set off with a bold outline.
constexpr int LIGHTS_BEFORE_BOLD_RIM = 2;
/// The near-copies and pictures of common drawings refused for a level before the world is refused: each costs a
/// drawing, and a level that needs more has a recipe too poor to give it another picture.
constexpr int MAX_REFUSALS = 48;
/// The composer counts the weeks of a seasonal theme from the start of a year, at 53 to the year.
constexpr int SEASON_EPOCH = 2026;

/// Each level has draws of its own, so that a change to one leaves the others as they are.
Random MakeRandom(const std::string& worldID, int levelIndex) {
    const std::uint64_t hash = Fingerprint().Add(fmt::format("{}/{}", worldID, levelIndex)).value();
    return Random(static_cast<std::int32_t>(hash ^ (hash >> 32)));
}

/// Gives up some quality where a busy picture would outgrow what the editor recommends.
Bytes EncodePicture(const Bitmap& picture) {
    constexpr std::size_t MAX_BYTES = 65'000;
    const Bytes fine = EncodeWebp(picture, 85);
    return fine.size() <= MAX_BYTES ? fine : EncodeWebp(picture, 70);
}

/// Cuts are judged on the picture as drawn; this judges them again on what the player sees, after compression has
/// smoothed it, and with the level as its file gives it.
bool ShowsEveryPiece(std::span<const LevelProperties> levels, const Bytes& picture) {
    const Bitmap shown = DecodeImage(picture);
    return std::ranges::none_of(levels, [&](const LevelProperties& level) {
        return FindBlankPiece(LevelProperties::Deserialize(level.Serialize()), shown).has_value();
    });
}

void AddLevel(WorldFiles& files, const LevelProperties& level, int index) {
    files[LevelProperties::GetFileName(index)] = WriteJson(level.Serialize());
}

std::optional<WeeklyPuzzleGenerator::Week> FindWeek(const std::string& worldID, Random& random) {
    for (int partition = 0; partition < MAX_PARTITIONS; ++partition) {
        if (auto week = WeeklyPuzzleGenerator::TryWeek(worldID, std::string(WeeklyBoard::PICTURE_NAME), random))
            return week;
    }
    return std::nullopt;
}

} // namespace

WorldDesigner::WorldDesigner(const Project& project)
    : m_folder(project.source / "content"), m_composer(m_folder), m_shapes(m_folder / "boards.json") {}

std::filesystem::path WorldDesigner::GetAuthoredFolder(const WorldPlan& plan) const {
    return m_folder / "levels" / plan.world.sourcePath;
}

WorldFiles WorldDesigner::Design(const WorldPlan& plan) const {
    WorldFiles files;
    if (plan.world.weeklyPuzzle) {
        DesignWeek(plan, files);
    } else {
        std::vector<BoardProperties> usedShapes;
        PictureJudge judge(m_composer.MainSubjects(plan.theme, plan.world.levelCount));
        for (int index = 0; index < plan.world.levelCount; ++index)
            DesignLevel(plan, index, usedShapes, judge, files);
    }
    for (auto& [name, bytes] : ReadAuthored(plan))
        files[name] = std::move(bytes);
    return files;
}

WorldFiles WorldDesigner::ReadAuthored(const WorldPlan& plan) const {
    WorldFiles files;
    const std::filesystem::path authored = GetAuthoredFolder(plan);
    for (const std::filesystem::path& file : ListFiles(authored)) {
        if (file.extension() == ".json" || file.extension() == ".bytes")
            files[file.lexically_relative(authored).string()] = ReadFile(file);
    }
    return files;
}

void WorldDesigner::DesignLevel(const WorldPlan& plan, int index, std::vector<BoardProperties>& usedShapes,
                                PictureJudge& judge, WorldFiles& files) const {
    const WorldProperties& world = plan.world;
    const Challenge challenge = plan.opening ? GetOpeningChallenge(index, world.levelCount)
                                             : GetChallenge(world.difficulty, index, world.levelCount);
    Random random = MakeRandom(world.id, index);
    const PictureLook look = m_composer.Looks(plan.theme, index + 1).back();
    const MainSubject& hero = look.subject;
    std::string refused;
    int lost = 0;
    int refusals = 0;
    // Where the near-copies refused for this level showed their hero, for the next try to keep clear of: a scene like
    // another of its world is known only once painted.
    std::vector<SeenHero> refusedPlaces;
    for (int attempt = 0; attempt < MAX_PICTURES; ++attempt) {
        LevelProperties level;
        level.id = fmt::format("{}-{}", world.id, index);
        level.board = m_shapes.Pick(challenge.cellCount(), usedShapes, random);
        usedShapes.push_back(level.board);
        level.image = FramePicture(level.board);
        level.image.path = GetGeneratedPictureName(index);
        PictureContents contents;
        const PictureRequest request{.levelIndex = index,
                                     .seed = random.Bits(),
                                     .size = PICTURE_SIZE,
                                     .safeArea = FindSafeArea(level.board, level.image),
                                     .heroSeen = judge.PlacesOf(hero, look.backdrop, refusedPlaces),
                                     .spent = judge.Spent(index),
                                     .lightShift = lost / TRIES_IN_ONE_LIGHT,
                                     .boldRim = lost >= LIGHTS_BEFORE_BOLD_RIM * TRIES_IN_ONE_LIGHT};
        const Bitmap composed = m_composer.Compose(plan.theme, request, &contents);
        // A hero lost in its background is drawn again in another layout, after a few tries in the scene's next
        // light, and after a few lights with a bold outline; a near-copy or a common drawing costs a drawing of the
        // recipe.
        if (const auto refusal = judge.Refuse(index, composed, contents)) {
            refused = refusal->reason;
            lost += static_cast<int>(refusal->kind == Refusal::LOST);
            refusals += static_cast<int>(refusal->kind != Refusal::LOST);
            if (refusal->kind == Refusal::NEAR_COPY)
                refusedPlaces.push_back({Likeness(composed, contents).heroBox, SAME_PLACE_IN_SCENE});
            if (refusals >= MAX_REFUSALS)
                break;
            continue;
        }
        if (!CutLevel(level, challenge, composed, random))
            continue;
        Bytes picture = EncodePicture(composed);
        if (!ShowsEveryPiece({&level, 1}, picture))
            continue;
        judge.Take(index, composed, contents);
        AddLevel(files, level, index);
        files[GetPictureFileName(level.image.path)] = std::move(picture);
        return;
    }
    if (!refused.empty())
        throw std::runtime_error(fmt::format("{}: no picture tried was fit to keep; the last, because {}: give the "
                                             "recipe more subjects, backdrops or picture sets",
                                             LevelProperties::GetFileName(index), refused));
    throw std::runtime_error(fmt::format("{}: its pictures are too plain to cut into {} fair pieces",
                                         LevelProperties::GetFileName(index), challenge.pieceCount));
}

void WorldDesigner::DesignWeek(const WorldPlan& plan, WorldFiles& files) const {
    const WeeklyPuzzleProperties& weekly = *plan.world.weeklyPuzzle;
    const int season = WEEKS_PER_YEAR * std::abs(weekly.year - SEASON_EPOCH) + weekly.week - 1;
    Random random = MakeRandom(plan.world.id, 0);
    const PictureJudge judge;
    std::string refused;
    int lost = 0;
    for (int attempt = 0; attempt < MAX_PICTURES; ++attempt) {
        auto week = FindWeek(plan.world.id, random);
        PictureContents contents;
        const Bitmap picture = m_composer.Compose(plan.theme,
                                                  {.levelIndex = season,
                                                   .seed = random.Bits(),
                                                   .size = WEEKLY_PICTURE_SIZE,
                                                   .lightShift = lost / TRIES_IN_ONE_LIGHT,
                                                   .boldRim = lost >= LIGHTS_BEFORE_BOLD_RIM * TRIES_IN_ONE_LIGHT,
                                                   .dressing = WEEKLY_DRESSING},
                                                  &contents);
        if (const auto refusal = judge.Refuse(0, picture, contents)) {
            refused = refusal->reason;
            ++lost;
            continue;
        }
        // The generator's own pieces take no account of the picture, so each day is cut again.
        const auto cutAgain = [&](LevelProperties& day) {
            return CutLevel(day, GetWeeklyChallenge(static_cast<int>(day.board.GetCells().size())), picture, random);
        };
        if (!week || !std::ranges::all_of(*week, cutAgain))
            continue;
        Bytes encoded = EncodePicture(picture);
        if (!ShowsEveryPiece(*week, encoded))
            continue;
        WeeklyPuzzleGenerator::SortBySize(*week);
        for (int day = 0; day < std::ssize(*week); ++day)
            AddLevel(files, (*week)[day], day);
        files[GetPictureFileName(week->front().image.path)] = std::move(encoded);
        files[GetPictureFileName(weekly.GetThumbnailName())] = EncodePicture(Resample(picture, THUMBNAIL_SIZE));
        return;
    }
    if (!refused.empty())
        throw std::runtime_error("no picture tried was fit to keep; the last, because " + refused);
    throw std::runtime_error("its pictures are too plain to cut into fair pieces");
}

} // namespace content
