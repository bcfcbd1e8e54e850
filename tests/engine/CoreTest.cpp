/*
 * Checks the engine's events, random draws, smoothing and rounding, and JSON reading and writing.
 * Each test builds its own objects and shares no state with the others. Most cases sit at an edge:
 * listeners that change while they are called, empty ranges, halves, NaN, very deep nesting and
 * repeated keys.
 */
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "support/LogWatch.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

using namespace engine;

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
    Event<> event;
    std::string heard;
    Subscription first, second, third, late;
    // The captured string is too long to be held inside the string object, so reading it after
    // first.End() would touch freed memory if ending a subscription destroyed the running
    // callback. The first raise gives "ac", as second has ended and late is not yet called; the
    // next gives "cd".
    first = event.Subscribe([&, name = std::string(100, 'a')] {
        first.End();
        second.End();
        late = event.Subscribe([&] { heard += 'd'; });
        heard += name.front();
    });
    second = event.Subscribe([&] { heard += 'b'; });
    third = event.Subscribe([&] { heard += 'c'; });

    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, "accd");
}

TEST(Event, OutlivesAListenerThatThrowsOrDestroysIt) {
    support::ExpectWarning("out of order");
    auto event = std::make_unique<Event<int>>();
    int heard = 0;
    const auto thrower = event->Subscribe([](int) { throw std::runtime_error("out of order"); });
    // Destroys the event in the middle of its own Raise, yet last must still hear 7, and the
    // subscriptions then outlive the event.
    const auto destroyer = event->Subscribe([&](int) { event.reset(); });
    const auto last = event->Subscribe([&](int value) { heard = value; });

    event->Raise(7);
    EXPECT_EQ(heard, 7);
}

TEST(Random, ACopyResumesTheSameDrawsWithinTheBounds) {
    Random random(-5);
    random.Value();
    // Copied after one draw, so the copy must carry the current state and not just the seed.
    Random saved = random;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int draw = random.Range(-2, 3);
        EXPECT_EQ(draw, saved.Range(-2, 3));
        seen.insert(draw);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_NE(Random(1).Bits(), Random(2).Bits());
}

TEST(Math, SmoothingNeverOvershootsAndComesToRest) {
    for (const float step : {1.0f / 240, 1.0f / 60, 0.3f}) {
        float value = 0;
        float velocity = 0;
        for (float time = 0; time < 2; time += step) {
            const float next = SmoothDamp(value, 10, velocity, 0.1f, step);
            ASSERT_GE(next, value);
            ASSERT_LE(next, 10);
            value = next;
        }
        // Exact equality: the value must land on the target within two seconds, not merely
        // approach it.
        EXPECT_EQ(value, 10);
    }
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

TEST(Json, BottomlessNestingIsRefused) {
    // The brackets balance, so depth is the only ground for refusal.
    EXPECT_ANY_THROW(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Json, ARepeatedKeyCountsOnlyWhereItLastOccurs) {
    const Json small = ParseJson(R"({"a": 1, "b": {"c": 2, "c": [3]}, "a": {"d": 4}, "e": null, "e": 5})");
    EXPECT_EQ(WriteJson(small), R"({"b":{"c":[3]},"a":{"d":4},"e":5})");

    // Past the few keys that a walk finds quickly.
    std::string text = "{";
    for (int i = 0; i < 1000; ++i)
        text += fmt::format(R"("k{}": {}, )", i % 700, i);
    const Json large = ParseJson(text + R"("last": true})");
    ASSERT_EQ(large.size(), 701u);
    // Keys k0 to k299 are written again at i = 700 to 999, so their first places drop out and k300
    // leads.
    EXPECT_EQ(large.begin().key(), "k300");
    EXPECT_EQ(large["k0"], 700);
    EXPECT_EQ(large["k699"], 699);
    EXPECT_EQ(large.back(), true);
}

TEST(Json, MalformedTextThrowsTheParsersOwnError) {
    // The last text is well formed, but its number is too large for a double.
    for (const char* text : {"", "{", R"({"a" 1})", "[1,]", "1 2", "1e999"})
        EXPECT_THROW(ParseJson(text), Json::exception) << text;
}
