#include "content/worlds/Variety.h"

#include "content/core/Project.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

using namespace content;
using testing::HasSubstr;

namespace {

PictureLook Look(std::string set, std::string figure, std::string backdrop, std::string palette, std::string framing) {
    return {{std::move(set), std::move(figure)}, std::move(backdrop), std::move(palette), std::move(framing)};
}

} // namespace

TEST(Variety, FindsLevelsThatLookAlikeAtAGlance) {
    const PictureLook lion = Look("noto", "lion", "waterfall", "dusk", "close up");
    const PictureLook tiger = Look("noto", "tiger", "jungle", "day", "as it is");
    const std::pair<std::map<int, PictureLook>, const char*> cases[] = {
        // The same hero in the same backdrop, in another set and light but the same shot.
        {{{4, lion}, {9, tiger}, {14, Look("twemoji", "lion", "waterfall", "night", "close up")}},
         "Level005.json and Level015.json both show lion close up in the waterfall"},
        // In another shot but the same light.
        {{{0, lion}, {1, tiger}, {2, Look("noto", "lion", "waterfall", "dusk", "in a wide scene")}},
         "Level001.json and Level003.json both show lion in the waterfall with the palette dusk"},
        // A backdrop that comes back every third level, whatever it shows.
        {{{0, lion},
          {1, tiger},
          {3, Look("noto", "otter", "waterfall", "day", "as it is")},
          {5, Look("noto", "deer", "jungle", "day", "as it is")},
          {6, Look("noto", "heron", "waterfall", "night", "as it is")},
          {9, Look("noto", "frog", "waterfall", "rose", "as it is")}},
         "the waterfall comes back every 3 levels, from Level001.json to Level010.json"},
        // The same hero in another backdrop, and a single backdrop level after level, are fine.
        {{{0, lion}, {1, Look("noto", "lion", "savanna", "dusk", "close up")}}, ""},
        {{{0, lion},
          {1, Look("noto", "otter", "waterfall", "day", "as it is")},
          {2, Look("noto", "heron", "waterfall", "night", "as it is")},
          {3, Look("noto", "frog", "waterfall", "rose", "as it is")}},
         ""},
    };
    for (const auto& [looks, message] : cases)
        EXPECT_EQ(FindLookalikes(looks), message);
}

TEST(Variety, TheShippedRecipesDealLevelsThatAllLookDifferent) {
    const Project project(support::SourceFolder(), support::BuildFolder(), 1);
    const WorldDesigner designer(project);
    for (const WorldPlan& plan : PlanWorlds(project.source / "content/worlds", designer.composer()))
        EXPECT_NO_THROW(CheckVariety(plan, designer.composer(), designer.ReadAuthored(plan))) << plan.world.id;
}
