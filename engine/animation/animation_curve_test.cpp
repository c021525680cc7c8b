/*
 * Checks AnimationCurve through its public interface: the shape between keys, the wrap modes, the
 * order of keys and the JSON form. Expected values come from the closed form of the cubic or from
 * hand-worked points, so a change to the interpolation shows up as a number. The tests share no
 * state and build their own curves. Evaluated floats are compared with a tolerance where
 * arithmetic is involved, and exactly where a key's value should come back untouched.
 */
#include "engine/animation/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The cubic Hermite from 0 to 1 with zero slope at both ends, which is what EaseInOut must reduce
// to: s = 0.25 gives 0.0625 * 2.5 = 0.15625.
float Smoothstep(float s) { return s * s * (3 - 2 * s); }

TEST(AnimationCurveTest, EaseInOutIsFlatAtBothEndsAndSmoothBetween) {
  const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 2, 10);
  for (float t : {0.0f, 0.25f, 0.5f, 1.0f, 1.5f, 2.0f}) {
    // Dividing by the 2 second span gives the position within the segment: t = 0.5 becomes 0.25,
    // so 1.5625 is expected.
    EXPECT_NEAR(curve.Evaluate(t), 10 * Smoothstep(t / 2), 1e-5f) << t;
  }
  // Flat ends: a small step away from either end barely moves the value.
  EXPECT_LT(curve.Evaluate(0.01f), 0.001f);
  // With s = 0.995 the value falls short of 10 by about 10 * 3 * 0.005², or 0.00075, which is
  // inside the bound.
  EXPECT_GT(curve.Evaluate(1.99f), 9.999f);
}

TEST(AnimationCurveTest, TangentsShapeTheSegment) {
  // The slope is (6 - 2) / (3 - 1) = 2 per second, so 1.5 seconds after the first key the value is
  // 2 + 3 = 5.
  EXPECT_NEAR(AnimationCurve::Linear(1, 2, 3, 6).Evaluate(2.5f), 5, 1e-5f);
  // An overshooting tangent leaves the range between the keys, as tweens with a bounce need.
  const AnimationCurve back({Keyframe{0, 0, 0, 0}, Keyframe{1, 1, -3, 0}});
  float highest = 0;
  // The segment works out as 6s² - 5s³, which peaks at s = 0.8 with 1.28, so the samples pass well
  // over the bound.
  for (int i = 0; i <= 100; ++i) highest = std::max(highest, back.Evaluate(i / 100.0f));
  EXPECT_GT(highest, 1.05f);
  // An infinite tangent holds the value until the next key.
  const AnimationCurve stepped({Keyframe{0, 0, 0, INFINITY}, Keyframe{1, 1, 0, 0}});
  EXPECT_EQ(stepped.Evaluate(0.99f), 0);
  // The hold ends at the next key itself: time 1 already gives that key's value.
  EXPECT_EQ(stepped.Evaluate(1), 1);
}

TEST(AnimationCurveTest, WrapModesBeforeAndAfterTheKeys) {
  struct Case {
    WrapMode mode;
    float time;
    float expected;
  };
  // Linear from 0 at t=1 to 2 at t=3.
  const Case cases[] = {
      {WrapMode::ClampForever, 5, 2}, {WrapMode::ClampForever, -4, 0}, {WrapMode::Once, 3.5f, 2},
      {WrapMode::Loop, 3.5f, 0.5f},   {WrapMode::Loop, 0.5f, 1.5f},    {WrapMode::Loop, 7.0f, 0},
      {WrapMode::PingPong, 3.5f, 1.5f}, {WrapMode::PingPong, 5.5f, 0.5f}, {WrapMode::PingPong, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    // The keys span 2 seconds from t = 1. Loop at 3.5 is 2.5 past the first key, which folds to
    // 0.5; at 0.5 it is 0.5 before, which folds to 1.5. PingPong at 3.5 is reflected off the last
    // key to 2.5, giving 1.5.
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
    curve.SetPreWrapMode(c.mode);
    curve.SetPostWrapMode(c.mode);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << WrapModeName(c.mode) << " at " << c.time;
  }
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
  AnimationCurve curve({Keyframe{2, 20}, Keyframe{0, 0}, Keyframe{1, 5}, Keyframe{1, 10}});
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[1].value, 10);  // the later of two keys at one time
  // The new key lands between times 1 and 2, hence index 2. Adding at time 0 replaces a key, so
  // the length grows by one over both calls.
  EXPECT_EQ(curve.AddKey(Keyframe{1.5f, 15}), 2);
  EXPECT_EQ(curve.AddKey(Keyframe{0, -1}), 0);
  EXPECT_EQ(curve.length(), 4);
  EXPECT_EQ(curve.Evaluate(0), -1);
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
  EXPECT_EQ(AnimationCurve({Keyframe{4, 7}}).Evaluate(-10), 7);
}

TEST(AnimationCurveTest, ReadsAndWritesJson) {
  const auto parsed = AnimationCurve::FromJson(nlohmann::json::parse(R"({
    "keys": [[0, 0], {"time": 1, "value": 2, "inTangent": 1, "outTangent": "Infinity"}, [2, 4, 0, 0]],
    "postWrapMode": "Loop"})"));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->length(), 3);
  EXPECT_TRUE(std::isinf(parsed->keys()[1].outTangent));
  EXPECT_EQ(parsed->postWrapMode(), WrapMode::Loop);
  EXPECT_EQ(parsed->preWrapMode(), WrapMode::ClampForever);
  // Equality covers the keys and both wrap modes, so the infinite slope has to survive the round
  // trip too.
  EXPECT_EQ(AnimationCurve::FromJson(parsed->ToJson()), parsed);
  EXPECT_EQ(AnimationCurve::FromJson("easeInOut"), AnimationCurve::EaseInOut(0, 0, 1, 1));
}

TEST(AnimationCurveTest, RefusesMalformedJsonWithAReason) {
  const char* cases[] = {
      R"(42)",
      R"("bouncy")",
      R"({})",
      R"({"keys": [[0]]})",
      R"({"keys": [["a", 1]]})",
      R"({"keys": [{"value": 1}]})",
      R"({"keys": [[0, 1]], "postWrapMode": "Sometimes"})",
  };
  // The texts are all well-formed JSON, so parse succeeds and the refusal comes from FromJson.
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(text), &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace engine
