/*
 * Checks the conversions between values and their written forms: vectors, colours, rotations and
 * times in JSON, Base32 texts, and easing curves. The tests share no state, and each calls the
 * functions directly with small inputs. Besides the plain results they pin down which bad inputs
 * throw and which give the fallback, since callers see that difference.
 */
#include "engine/core/Random.h"
#include "foundation/config/JSONUtils.h"
#include "foundation/utils/Base32.h"
#include "foundation/utils/Easing.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

using namespace engine;
using namespace foundation;
using namespace foundation::JSONUtils;

namespace {

TEST(JSONUtils, WritesNumbersShortAndRounded) {
    EXPECT_EQ(EncodeVector2({0.123456f, -2}), "0.1235,-2");
    EXPECT_EQ(EncodeVector3({0.00035f, 0.00045f, -0.00035f}), "0.0004,0.0004,-0.0004") << "halves to even, as held";
    // What rounds to zero at four decimals also loses its sign, and large numbers get an exponent.
    EXPECT_EQ(EncodeVector3({-0.00001f, 0.0001f, 25e6f}), "0,0.0001,2.5E+07");
    EXPECT_EQ(EncodeColor({0.1f, 0.2f, 0.3f, 0.4f}), "0.1,0.2,0.3,0.4");
    EXPECT_EQ(EncodeRect(DecodeRect("1, 2 ,3,4")), "1,2,3,4");
    EXPECT_EQ(EncodeColor32({1, 2, 3, 255}), "1,2,3,255");
}

TEST(JSONUtils, AWrongCountGivesTheFallbackButAWrongNumberThrows) {
    // None of these has exactly two parts, so the fallback is returned.
    for (const Json& node : {Json(), Json(""), Json("1.5,2,3"), Json(7)})
        EXPECT_EQ(DecodeVector2(node, Vec2(9)), Vec2(9)) << node;
    // Here the count is right, as "1," has an empty second part, but a part is no finite number,
    // and the fallback is not used.
    for (const char* text : {"a,2", "1,", "nan,1"})
        EXPECT_THROW(DecodeVector2(text), std::invalid_argument) << text;
    EXPECT_THROW(DecodeVector2Int("1.5,2"), std::invalid_argument);
    EXPECT_EQ(DecodeVector3Int("-1, 2,3"), Vec3i(-1, 2, 3));
    // A colour of three parts gets an alpha of 1.
    EXPECT_EQ(DecodeColor("1,0,0"), Color(1, 0, 0, 1));
}

TEST(JSONUtils, ByteColoursAndTimesNeverThrow) {
    EXPECT_EQ(DecodeColor32("#FF000080"), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(DecodeColor32("10,20,30"), (Color32{10, 20, 30, 255}));
    // 300 and -1 do not fit a byte; they are refused, not clamped.
    for (const char* text : {"#zz", "300,0,0", "-1,0,0", "1,2"})
        EXPECT_EQ(DecodeColor32(text, WHITE), WHITE) << text;

    // The second argument's day starts at 86400 seconds; the 0.4 milliseconds beyond it are lost.
    EXPECT_EQ(DecodeTimestamp(86400.0004), DateTime(1970, 1, 2));
    EXPECT_EQ(DecodeTimestamp("soon"), DateTime::UnixEpoch());
    // 1e12 seconds is more than 31,000 years, which gives the fallback instead of an overflow.
    EXPECT_EQ(DecodeTimestamp(1e12, DateTime(2000, 1, 1)), DateTime(2000, 1, 1));
    EXPECT_EQ(EncodeTimestamp(DateTime(1970, 1, 1, 0, 1).AddSeconds(0.5)), 60.5);
    EXPECT_EQ(DecodeTimeSpan(1e300, TimeSpan::FromDays(1)).days(), 1);
}

TEST(JSONUtils, RotationsTurnAboutZThenXThenY) {
    // The x axis turns about z to (0,1,0), then about x to (0,0,1), then about y back to (1,0,0).
    const Vec3 turned = DecodeQuaternion("90,90,90") * Vec3(1, 0, 0);
    EXPECT_NEAR(glm::distance(turned, Vec3(1, 0, 0)), 0, 1e-5);
    // Angles are written from 0 upwards, so -20 comes back as 340.
    EXPECT_EQ(EncodeQuaternion(DecodeQuaternion("10,-20,30")), "10,340,30");
    // With x at 90 degrees, y and z turn about the same line, so the angles written may differ
    // from those read. The rotations are compared instead, by the absolute dot product, since a
    // quaternion and its negative are the same rotation.
    const glm::quat atPole = DecodeQuaternion("90,40,10");
    EXPECT_NEAR(std::abs(glm::dot(DecodeQuaternion(EncodeQuaternion(atPole)), atPole)), 1, 1e-5);
}

TEST(JSONUtils, PlainValuesHoldWholeNumbersAsIntegers) {
    // 3.0 becomes the integer 3, but 4000000000 is too large for an int and is held as a
    // floating-point number.
    EXPECT_EQ(ToObject(ParseJson(R"({"b": [3.0, 3.5, "a"], "a": 4000000000})")).dump(),
              R"({"b":[3,3.5,"a"],"a":4000000000.0})");
    EXPECT_FALSE(ToDictionary({}));
}

TEST(Base32, EncodesBytesAndNumbers) {
    // The byte ff gives the bits 11111 and 111, the latter filled up to 11100: digits 31 and 28,
    // written z and w, then padded to eight characters.
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"\xff", "zw======"}, {"abc", "c5h66==="}, {"hello", "d1jprv3f"}}) {
        EXPECT_EQ(Base32::FromBytes(bytes), text);
        EXPECT_EQ(Base32::ToBytes(text), bytes);
    }
    EXPECT_EQ(Base32::ToBase10("zzzzzzzz"), (1ull << 40) - 1);
    // Leading zeros go, L is read as 1 and o as 0.
    EXPECT_EQ(Base32::Normalized("00Lo"), "10");
    EXPECT_EQ(Base32::FromBase10(0), "0");
    EXPECT_THROW(Base32::ToBase10("u1"), std::invalid_argument);

    // The first digit must not be 0, which Normalized would strip. If digits are drawn evenly, 200
    // draws would miss such a fault only about once in 570 runs.
    Random random;
    for (int i = 0; i < 200; ++i)
        ASSERT_THAT(Base32::Random(2, false, random), testing::MatchesRegex("[^0ilou][^ilou]"));
}

TEST(Easing, EveryCurveHasItsPublishedShape) {
    // The values at 30% and 70% of the time, in the order of the enumeration.
    constexpr std::pair<float, float> EXPECTED[] = {
        {0.0900, 0.4900},  {0.5100, 0.9100}, {0.1800, 0.8200}, {0.0270, 0.3430},  {0.6570, 0.9730},
        {0.1080, 0.8920},  {0.1090, 0.5460}, {0.4540, 0.8910}, {0.2061, 0.7939},  {0.0078, 0.1250},
        {0.8750, 0.9922},  {0.0312, 0.9688}, {0.0461, 0.2859}, {0.7141, 0.9539},  {0.1000, 0.9000},
        {-0.0039, 0.1250}, {0.8750, 1.0039}, {0.0239, 0.9761}, {-0.0802, 0.0929}, {0.9071, 1.0802},
        {-0.0788, 1.0788}, {0.0694, 0.3194}, {0.6806, 0.9306}, {0.0450, 0.9550},  {0.3000, 0.7000}};
    for (int number = 0; const auto& [early, late] : EXPECTED) {
        SCOPED_TRACE(number);
        // The number is captured once per curve and then counted up, so the rows must stay in the
        // order of the enumeration's values.
        const auto at = [type = static_cast<EasingType>(number++)](float time) {
            // Running from 10 to 11 shows that the start value is added. The duration is 2, so
            // times 0.6 and 1.4 are the 30% and 70% of the table.
            return Easing::Apply(10.0f, 11.0f, time, 2, type) - 10;
        };
        EXPECT_NEAR(at(0.6f), early, 1e-4);
        EXPECT_NEAR(at(1.4f), late, 1e-4);
        EXPECT_EQ(at(-1), 0);
        EXPECT_EQ(at(2), 1);
    }
    // A duration of zero gives the end value at once.
    EXPECT_EQ(Easing::Apply(0.0f, 1.0f, 0, 0, EasingType::LINEAR), 1);
}

TEST(Easing, OnlyNumbersOvershootAndAnglesTakeTheShortWay) {
    // The last argument scales the usual overshoot of 1.70158. Doubled to 3.403, the curve at half
    // time is 1 - 4.403/8 + 3.403/4, about 1.3.
    EXPECT_NEAR(Easing::Apply(0.0f, 1.0f, 0.5f, 1, EasingType::OUT_BACK, 2), 1.3, 0.01);
    // At 0.58 the curve itself stands near 1.1, but a colour stops at its end value.
    EXPECT_EQ(Easing::Apply(Color(BLACK), Color(WHITE), 0.58f, 1, EasingType::OUT_BACK), Color(WHITE));
    // The way from 350 to 10 is 20 degrees forward, and the result is not wrapped: half way is
    // 360, not 0.
    EXPECT_EQ(Easing::ApplyAngle(350, 10, 0.5f, 1, EasingType::LINEAR), 360);
    EXPECT_EQ(Easing::ApplyAngle(10, 350, 1, 1, EasingType::LINEAR), -10);
}

} // namespace
