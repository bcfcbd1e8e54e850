/*
 * Builds the bundles, icons, weekly covers and catalogues from the plans that the recipes give. A
 * world becomes a task made of a fingerprint of its inputs and a function that builds it, and
 * RunStage gets these tasks before those of the catalogues. To build a world, the designer makes
 * its files in memory, these are read back and checked, and only then is anything written. Contact
 * sheets follow the same path of designing and checking but end in a picture, while the report on
 * main subjects works from the plans without designing levels.
 */
#include "content/worlds/Worlds.h"

#include "content/core/Jobs.h"
#include "content/core/Stage.h"
#include "content/worlds/ContactSheet.h"
#include "content/worlds/LevelCheck.h"
#include "content/worlds/Variety.h"
#include "content/worlds/WeeklyCover.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"

#include <fmt/format.h>

using namespace engine;
using namespace foundation;
using namespace puzzle;
namespace fs = std::filesystem;

namespace content {

namespace {

constexpr std::string_view SITE_FOLDER = "site/lumbrix/live";
constexpr std::string_view ICON_FOLDER = "resources/Textures/WorldIcons";
constexpr Vec2i ICON_SIZE(208);
constexpr Rect ICON_SAFE_AREA{Vec2(0.05f), Vec2(0.95f)};
/// The deep blue of days to come, and the violet of the next one to play.
constexpr Color32 COVER_LATER{28, 64, 150};
constexpr Color32 COVER_NEXT{138, 75, 232};

std::vector<WorldPlan> ReadPlans(const Project& project, const WorldDesigner& designer) {
    return PlanWorlds(project.source / "content/worlds", designer.composer());
}

// Looks among the world's own files in memory and not on disk, so a level cannot pass by naming a
// picture that its bundle would lack.
void CheckPicture(const WorldFiles& files, const std::string& name) {
    const auto file = files.find(GetPictureFileName(name));
    if (file == files.end())
        throw std::runtime_error(fmt::format("there is no picture \"{}\"", name));
    ReadImageSize(file->second);
}

/// Reads the levels as the game will, whoever made them. The designer has already seen every piece of the levels it
/// made shown by their pictures, so only those with a hand-authored file or picture are looked at again for that.
std::vector<LevelProperties> ReadCheckedLevels(const WorldProperties& world, const WorldFiles& files,
                                               const WorldFiles& authored) {
    std::vector<LevelProperties> levels;
    // A missing level file makes at() throw a message that does not say which level it was; the
    // catch below puts the level's file name before it.
    for (int index = 0; index < world.levelCount; ++index) {
        const std::string name = LevelProperties::GetFileName(index);
        try {
            LevelProperties& level = levels.emplace_back(LevelProperties::Deserialize(ParseJson(files.at(name))));
            // The index comes from the loop and not from the file. The search for hand-authored
            // levels below turns it back into a file name.
            level.index = index;
            CheckLevel(level);
            CheckPicture(files, level.image.path);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    }
    // CheckWeek compares nothing until the loop is done, since it takes the levels of the week
    // together.
    if (world.weeklyPuzzle) {
        CheckWeek(levels);
        CheckPicture(files, world.weeklyPuzzle->GetThumbnailName());
    }
    std::vector<LevelProperties> unseen;
    for (const LevelProperties& level : levels)
        if (authored.contains(LevelProperties::GetFileName(level.index)) ||
            authored.contains(GetPictureFileName(level.image.path)))
            unseen.push_back(level);
    CheckDetail(unseen, files);
    return levels;
}

// The checks come before the first write, so a world that fails one of them writes nothing. The
// paths returned are those of the files written, in that order.
Paths BuildWorld(const Project& project, const WorldDesigner& designer, const WorldPlan& plan) {
    const WorldProperties& world = plan.world;
    const WorldFiles authored = designer.ReadAuthored(plan);
    CheckVariety(plan, designer.composer(), authored);
    WorldFiles files = designer.Design(plan);
    // The levels returned are not needed here; the call is made for its checks.
    ReadCheckedLevels(world, files, authored);

    Paths written;
    const auto write = [&](const fs::path& file, std::string_view bytes) {
        WriteFile(written.emplace_back(file), bytes);
    };
    if (const auto& weekly = world.weeklyPuzzle) {
        // Takes the thumbnail out of the files, so that the bundle written at the end does not
        // hold it. This must stay after ReadCheckedLevels, which looks for the thumbnail among the
        // files and has thereby made sure that there is one to take.
        const auto thumbnail = files.extract(GetPictureFileName(weekly->GetThumbnailName()));
        write(project.output / "resources" / GetPictureFileName(weekly->thumbnail), thumbnail.mapped());
        const Bitmap picture = DecodeImage(thumbnail.mapped());
        // The same picture is drawn twice, once in each tint, and GetCover gives the name that
        // belongs to the tint.
        for (const auto& [next, tint] : {std::pair(false, COVER_LATER), {true, COVER_NEXT}})
            write(project.output / "resources" / GetPictureFileName(weekly->GetCover(next)),
                  EncodeWebp(DrawWeeklyCover(picture, tint), 80));
    } else {
        const Bitmap icon = designer.composer().Compose(plan.theme, {.size = ICON_SIZE, .safeArea = ICON_SAFE_AREA});
        write(project.output / ICON_FOLDER / (world.icon + ".webp"), EncodeWebpLossless(icon));
    }
    // Only the place of the bundle depends on whether the world is packed. Icons, thumbnails and
    // covers go to the resources even when the bundle is a download.
    const fs::path folder = world.embedded ? "resources/AssetBundles" : fs::path(SITE_FOLDER) / "bundles/android";
    write(project.output / folder / world.bundle, Archive::Write(files));
    return written;
}

/// The code and data that all worlds are made with.
Fingerprint GetSharedInputs(const Project& project) {
    // MakeWorldTask adds to a copy of this fingerprint, so a change in any of these folders or in
    // the boards changes the fingerprint of every world.
    Fingerprint inputs = CodeFingerprint(project, "worlds");
    for (const char* folder :
         {"tools/content/pictures", "src/authoring/generators", "src/puzzle/grid", "src/puzzle/records"})
        inputs.AddFolder(project.source / folder);
    return inputs.AddFile(project.source / "content/boards.json");
}

Task MakeWorldTask(const Project& project, const WorldDesigner& designer, const WorldPlan& plan, Fingerprint inputs) {
    // The terms of unlocking depend on other worlds and change nothing in this one's files.
    WorldProperties world = plan.world;
    // One more level in an early world can move the thresholds of the worlds after it. Without
    // these zeros, each of those would get a new fingerprint although its files stay the same.
    world.starThreshold = world.price = 0;
    inputs.Add(WriteJson(world.Serialize())).Add(designer.composer().Fingerprint(plan.theme));
    // Hand-authored files are inputs like the recipe, so editing one changes the fingerprint of
    // its world.
    inputs.AddFolder(designer.GetAuthoredFolder(plan));
    // The function holds references, so the project, the designer and the plan must outlive the
    // task. It builds from the real plan and not from the copy with its terms set to zero.
    return {world.id, inputs, [&] { return BuildWorld(project, designer, plan); }};
}

// The text is made at once and not when the task runs, so the fingerprint covers exactly what
// would be written. The function keeps its own copies of the path and the text, as it is called
// after this one has returned.
Task MakeJsonTask(std::string name, const fs::path& file, const Json& content) {
    const std::string text = WriteJson(content, 2);
    const auto write = [file, text] {
        WriteFile(file, text);
        return Paths{file};
    };
    return {std::move(name), Fingerprint().Add(text), write};
}

// Here the worlds keep their terms of unlocking, so a changed price or threshold gives a catalogue
// a new fingerprint even where no world has one. A mode without worlds still gets a catalogue,
// with an empty list.
std::vector<Task> MakeIndexTasks(const Project& project, const std::vector<WorldPlan>& plans) {
    std::vector<Task> tasks;
    for (const GameMode mode : GAME_MODES) {
        Json worlds = Json::array();
        for (const WorldPlan& plan : plans) {
            if (plan.mode == mode)
                worlds.push_back(plan.world.Serialize());
        }
        const std::string name = GetFolderName(mode);
        tasks.push_back(
            MakeJsonTask(name, project.output / "resources/Levels" / name / "Levels.json", {{"worlds", worlds}}));
    }
    tasks.push_back(MakeJsonTask("versions", project.output / SITE_FOLDER / "versions.json",
                                 ReadJsonInput(project.source / "content/versions.json")));
    return tasks;
}

} // namespace

std::size_t BuildWorlds(const Project& project) {
    const WorldDesigner designer(project);
    const auto plans = ReadPlans(project, designer);

    // The longest jobs start first, so that no thread is left working alone at the end. A week's one picture has
    // nearly three times the pixels of a level's, and may take many tries that nothing foretells: the weeks start
    // before the worlds of the map, whose cost their count of levels tells better.
    constexpr int WEEK_COST = 30;
    // Only pointers are sorted. The plans keep the order of the map, which the catalogues are
    // written in, and must stay in place while the tasks refer to them.
    std::vector<const WorldPlan*> bySize;
    for (const WorldPlan& plan : plans)
        bySize.push_back(&plan);
    // A week ranks like a world of 30 levels: before one of 25, after one of 40. Equal costs keep
    // the order of the plans.
    std::ranges::stable_sort(bySize, std::greater(), [](const WorldPlan* plan) {
        return plan->world.weeklyPuzzle ? WEEK_COST : plan->world.levelCount;
    });
    const Fingerprint shared = GetSharedInputs(project);
    std::vector<Task> tasks;
    for (const WorldPlan* plan : bySize)
        tasks.push_back(MakeWorldTask(project, designer, *plan, shared));

    // This count alone is returned; that of the catalogues is not part of the result.
    const std::size_t built = RunStage(project, "worlds", tasks);
    RunStage(project, "catalogs", MakeIndexTasks(project, plans));
    return built;
}

void PrintCommonestSubjects(const Project& project) {
    const WorldDesigner designer(project);
    for (const WorldPlan& plan : ReadPlans(project, designer)) {
        if (plan.world.weeklyPuzzle)
            continue;
        const CommonestSubject commonest = FindCommonestSubject(plan, designer.composer(), designer.ReadAuthored(plan));
        // Then how often each drawing is the subject, whatever its set, the commonest first.
        std::map<std::string, int> figures;
        for (const MainSubject& subject : designer.composer().MainSubjects(plan.theme, plan.world.levelCount))
            ++figures[subject.figure];
        std::vector<std::pair<std::string, int>> byCount(figures.begin(), figures.end());
        // The map gives the figures by name, and the stable sort keeps that order among equal
        // counts, so the same plans print the same line.
        std::ranges::stable_sort(byCount, std::greater(), &std::pair<std::string, int>::second);
        std::string counts;
        for (const auto& [figure, count] : byCount)
            counts += fmt::format(" {} {},", figure, count);
        counts.pop_back();
        // The lower bound of 1 avoids a division by zero when no pictures were counted. 5 of 25
        // prints as 20%.
        fmt::print("{:<24} {:>3.0f}%  {};{}\n", plan.world.id, 100.0 * commonest.pictures / std::max(commonest.of, 1),
                   commonest.Describe(), counts);
        // A failure is printed below its world and the loop goes on, so one run shows the failing
        // worlds together, where a build would throw.
        try {
            CheckVariety(plan, designer.composer(), designer.ReadAuthored(plan));
        } catch (const std::exception& error) {
            fmt::print("{:<24} fails: {}\n", "", error.what());
        }
    }
}

void WriteContactSheets(const Project& project, const std::vector<std::string>& worldIDs) {
    const WorldDesigner designer(project);
    const auto plans = ReadPlans(project, designer);
    // The jobs share the plans and the designer, which they only read, and write to a file named
    // after their own id.
    RunJobs("sheets", worldIDs.size(), project.threads, [&](std::size_t index) {
        const std::string& id = worldIDs[index];
        const auto plan = std::ranges::find(plans, id, [](const WorldPlan& each) { return each.world.id; });
        if (plan == plans.end())
            throw std::runtime_error(fmt::format("there is no world \"{}\"", id));
        // The levels are designed afresh and not taken from a built bundle. They must pass the
        // checks of ReadCheckedLevels, but CheckVariety is not called, so a world that repeats its
        // subjects too often can still be looked at.
        const WorldFiles files = designer.Design(*plan);
        WriteFile(
            project.output / "sheets" / (id + ".png"),
            EncodePng(DrawContactSheet(ReadCheckedLevels(plan->world, files, designer.ReadAuthored(*plan)), files)));
    });
}

} // namespace content
