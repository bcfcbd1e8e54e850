/*
 * Checks the rules that make up a tournament's bots: the function behind the numbers, the list of
 * names, and the field generated from a seed of start time and player. The fixture is also a
 * Stage, which gives the tests a runtime with a random generator of its own to compare against.
 */
#include "engine/text/Locale.h"
#include "support/stages/Stage.h"
#include "tournament/rules/BotField.h"
#include "tournament/rules/IncompleteBetaFunction.h"

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <set>

using namespace engine;
using namespace tournament;

namespace {

const DateTime START(2027, 1, 4, 10);

class Bots : public testing::Test, public support::Stage {
protected:
    std::vector<TournamentBot> Field(int count = 49, int league = 0, DateTime start = START,
                                     std::string_view player = "me") {
        return GenerateBots({FieldSeed(start, player), count, 48, league}, LoadBotNames());
    }
};

} // namespace

TEST(IncompleteBeta, GivesTheKnownValuesAndRefusesOtherArguments) {
    using IncompleteBetaFunction::Calculate;
    // These values pin the approximation itself. The exact results here are 0.5248 and, in the
    // next line, 0.5, both further off than the tolerance, so a more exact routine would fail.
    EXPECT_NEAR(Calculate(2, 3, 0.4), 0.5247999961, 1e-9);
    EXPECT_NEAR(Calculate(1, 1, 0.5), 0.4999941095, 1e-9);
    EXPECT_NEAR(Calculate(0.5, 5, 0.1), 0.6829097612, 1e-9);
    // The ends of the range are accepted and give exactly 0 and 1; anything beyond them throws.
    EXPECT_EQ(Calculate(2, 3, 0), 0);
    EXPECT_EQ(Calculate(2, 3, 1), 1);
    EXPECT_THROW(Calculate(2, 3, -0.1), std::out_of_range);
    EXPECT_THROW(Calculate(2, 3, 1.1), std::out_of_range);
}

TEST_F(Bots, TheNamesAreDistinctInDictionaryOrderAndFitARow) {
    std::set<std::string> distinct;
    std::string previous;
    for (const std::string& name : LoadBotNames()) {
        // Counted in UTF-16 units and not in bytes, so that an accented letter does not count
        // double.
        const int length = icu::UnicodeString::fromUTF8(name).length();
        EXPECT_TRUE(length >= 3 && length <= 15 && name.find(' ') == std::string::npos) << name;
        // In lower case, names that differ only in their capitals fall together and make the count
        // below fail.
        distinct.insert(Locale("en").ToLower(name));
        // The shuffle starts from this order, so that a field comes out the same everywhere.
        EXPECT_LT(Locale("en").Compare(std::exchange(previous, name), name), 0) << name;
    }
    EXPECT_EQ(distinct.size(), 795u);
}

TEST_F(Bots, TheStartAndThePlayerFixTheFieldWithoutTouchingTheGamesGenerator) {
    const auto field = Field();
    // Drawing a value changes the generator between the two fields. That they are still equal
    // shows that generating does not depend on it, and the comparison with `before` shows that it
    // does not advance it.
    runtime().random().Value();
    const Random before = runtime().random();
    EXPECT_EQ(Field(), field);
    EXPECT_EQ(runtime().random(), before);

    EXPECT_NE(Field(49, 0, START.AddDays(4)), field);
    EXPECT_NE(Field(49, 0, START, "you"), field);
    EXPECT_NE(Field(49, 4), field);
    // Leagues 4 and 6 share a field, although 0 and 4 differ.
    EXPECT_EQ(Field(49, 6), Field(49, 4));
}

TEST_F(Bots, TheirNumberIsClampedToTheNames) {
    EXPECT_EQ(Field(-3).size(), 0u);
    EXPECT_EQ(Field(100'000).size(), 795u);
}

TEST_F(Bots, SixScoreAtOnceAndAllRiseToTheirFinalScore) {
    const DateTime end = START.AddHours(48);
    int earlyStars = 0;
    int best = 0;
    for (const TournamentBot& bot : Field()) {
        // Adds up stars and not bots, taken at the very moment of the start.
        earlyStars += bot.GetScore(START, end, START);
        int score = 0;
        // From an hour before the start to the end, every half hour. exchange hands over the
        // previous score while storing the new one, so each is compared with its successor. The
        // last step falls exactly on the end, which is why `score` must then equal the final
        // score.
        for (DateTime time = START.AddHours(-1); time <= end; time = time.AddMinutes(30))
            ASSERT_LE(std::exchange(score, bot.GetScore(START, end, time)), bot.GetScore(START, end, time));
        EXPECT_EQ(score, bot.finalScore);
        best = std::max(best, score);
    }
    EXPECT_EQ(earlyStars, 6);
    EXPECT_TRUE(best >= 25 && best <= 35) << best;
}
