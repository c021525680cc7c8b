/*
 * Plays small clips and controllers, written as JSON in the tests, through the real frame loop and
 * checks which state the animator is in, what it wrote to objects and which events it fired. A
 * test in the fixture first adds its clips, then makes an animator, because clip names are
 * resolved while the controller loads; after that each Step of the loop moves time on by the given
 * seconds. The last tests leave the loop out and check what the loaders refuse, how sprite keys
 * are ordered and that the library's own data loads.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Records each event with the number of the frame it arrived in, so one comparison checks the
// order, the argument and the timing: "Sfx(Pling)@2" is Sfx with the string Pling in frame 2.
class Journal : public Component, public IAnimationEventReceiver {
 public:
  std::vector<std::string> calls;
  void OnAnimationEvent(const AnimationEvent& e) override {
    calls.push_back(e.functionName + "(" + e.stringParameter + ")@" + std::to_string(Time::frameCount()));
  }
};

// Clips and a controller written the way data/animations holds them.
class AnimatorTest : public ::testing::Test {
 protected:
  // ASSERT_TRUE returns from this helper only, not from the test that called it; a clip that
  // failed to load then shows up again in Make as a missing one.
  void AddClip(const char* json) {
    std::string error;
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(json), {}, &error);
    ASSERT_TRUE(clip) << error;
    // Copied before the move below, which may leave the clip's own name empty.
    const std::string name = clip->name;
    clips[name] = std::make_shared<const AnimationClip>(std::move(*clip));
  }

  // Returns null when the controller does not load, as ASSERT macros cannot be used in a function
  // that returns a value. Tests therefore check the result with ASSERT_NE before using it.
  Animator* Make(const char* controllerJson) {
    std::string error;
    auto controller = AnimatorController::FromJson(
        nlohmann::json::parse(controllerJson),
        [this](std::string_view name) -> std::shared_ptr<const AnimationClip> {
          // The map is keyed by std::string without a transparent comparator, so the view has to
          // become a string for the lookup.
          auto it = clips.find(std::string(name));
          return it == clips.end() ? nullptr : it->second;
        },
        &error);
    EXPECT_TRUE(controller) << error;
    if (!controller) return nullptr;
    object = GameObject::Create("Animated");
    Animator* animator = object->AddComponent<Animator>();
    animator->SetController(std::make_shared<const AnimatorController>(std::move(*controller)));
    return animator;
  }

  bool In(Animator* animator, std::string_view state) { return animator->GetCurrentAnimatorStateInfo().IsName(state); }

  // Declared first, so it exists before the other members and is destroyed after them.
  Loop loop;
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  // The object from the latest Make call. A test that calls Make again loses the earlier pointer
  // here.
  GameObject* object = nullptr;
};

TEST_F(AnimatorTest, ATriggerMovesToItsStateAndIsConsumed) {
  AddClip(R"({"name": "idle", "wrapMode": "Loop", "length": 1})");
  AddClip(R"({"name": "takeOff", "length": 2})");
  Animator* animator = Make(R"({"name": "Vehicle",
    "parameters": [{"name": "TakeOff", "type": "Trigger"}],
    "states": [{"name": "Idle", "clip": "idle"}, {"name": "TakeOff", "clip": "takeOff"}],
    "transitions": [{"from": "Any", "to": "TakeOff", "conditions": [{"parameter": "TakeOff", "mode": "If"}]}]})");
  ASSERT_NE(animator, nullptr);
  // No defaultState is given, so the animator starts in the first state, Idle.
  loop.Step(0.1);
  EXPECT_TRUE(In(animator, "Idle"));

  animator->SetTrigger("TakeOff");
  EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("TakeOff")));
  loop.Step(0.1);
  EXPECT_TRUE(In(animator, "TakeOff"));
  EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("TakeOff")));
  // The frame that takes the transition does not also advance the new state, so it stands at
  // exactly its start.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0, 1e-6f);

  // Set again while already there: no transition to itself takes it, so it waits; reset clears it.
  animator->SetTrigger("TakeOff");
  loop.Step(0.1);
  EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("TakeOff")));
  // One step of 0.1 s in a clip of 2 s is 0.05. Had the trigger restarted the state, this would be
  // 0 again.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.05f, 1e-5f);
  animator->ResetTrigger("TakeOff");
  EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("TakeOff")));
}

TEST_F(AnimatorTest, AnExitTimeTransitionFiresAtItsNormalisedTime) {
  AddClip(R"({"name": "open", "length": 2})");
  Animator* animator = Make(R"({"name": "Popup",
    "states": [{"name": "Open", "clip": "open"}, {"name": "Shown"}],
    "transitions": [{"from": "Open", "to": "Shown", "hasExitTime": true, "exitTime": 0.75}]})");
  ASSERT_NE(animator, nullptr);
  // Five steps make 1.25 s, and 1.25 / 2 = 0.625 is still short of 0.75. Steps of 0.25 add up
  // exactly in binary, so the sixth lands on 0.75 itself and shows that reaching the exit time is
  // enough.
  for (int i = 0; i < 5; ++i) loop.Step(0.25);
  EXPECT_TRUE(In(animator, "Open"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.625f);
  loop.Step(0.25);  // 1.5 s of 2: three quarters
  EXPECT_TRUE(In(animator, "Shown"));
}

TEST_F(AnimatorTest, InALoopingStateAnExitTimeBelowOneComesRoundEveryLoop) {
  AddClip(R"({"name": "wiggle", "wrapMode": "Loop", "length": 1})");
  Animator* animator = Make(R"({"name": "Chest",
    "parameters": [{"name": "Open", "type": "Bool"}],
    "states": [{"name": "Wiggle", "clip": "wiggle"}, {"name": "Opened"}],
    "transitions": [{"from": "Wiggle", "to": "Opened", "hasExitTime": true, "exitTime": 0.5,
                     "conditions": [{"parameter": "Open", "mode": "If"}]}]})");
  ASSERT_NE(animator, nullptr);
  for (int i = 0; i < 7; ++i) loop.Step(0.1);
  animator->SetBool("Open", true);  // at 0.7: this loop's half-way point has passed
  // The Bool is true throughout these steps, yet the state must hold: the exit point at 0.5 was
  // passed before the Bool was set, and the next one is at 1.5.
  for (int i = 0; i < 7; ++i) loop.Step(0.1);
  EXPECT_TRUE(In(animator, "Wiggle"));  // 1.4
  loop.Step(0.1);                        // 1.5
  EXPECT_TRUE(In(animator, "Opened"));
}

TEST_F(AnimatorTest, ConditionsCompareParametersByMode) {
  AddClip(R"({"name": "still", "wrapMode": "Loop", "length": 1})");
  struct Case {
    const char* type;
    const char* mode;
    float threshold;
    std::function<void(Animator&)> set;
    bool moves;
  };
  // P starts at 0 or false. The rows include the boundary: Greater with 3 against 3 must not move,
  // so the comparison is strict.
  const Case cases[] = {
      {"Int", "Equals", 3, [](Animator& a) { a.SetInteger("P", 3); }, true},
      {"Int", "Equals", 3, [](Animator& a) { a.SetInteger("P", 4); }, false},
      {"Int", "NotEqual", 3, [](Animator& a) { a.SetInteger("P", 4); }, true},
      {"Int", "Greater", 3, [](Animator& a) { a.SetInteger("P", 3); }, false},
      {"Int", "Less", 3, [](Animator& a) { a.SetInteger("P", 2); }, true},
      {"Float", "Greater", 0.5f, [](Animator& a) { a.SetFloat("P", 0.6f); }, true},
      {"Float", "Less", 0.5f, [](Animator& a) { a.SetFloat("P", 0.6f); }, false},
      {"Bool", "If", 0, [](Animator& a) { a.SetBool("P", true); }, true},
      {"Bool", "IfNot", 0, [](Animator& a) { a.SetBool("P", true); }, false},
  };
  for (const Case& c : cases) {
    const std::string json = std::string(R"({"name": "C", "parameters": [{"name": "P", "type": ")") + c.type +
                             R"(", "default": )" + (std::string(c.type) == "Bool" ? "false" : "0") +
                             R"(}], "states": [{"name": "A", "clip": "still"}, {"name": "B"}],
      "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "P", "mode": ")" + c.mode +
                             R"(", "threshold": )" + std::to_string(c.threshold) + "}]}]}";
    Animator* animator = Make(json.c_str());
    ASSERT_NE(animator, nullptr) << c.type << " " << c.mode;
    loop.Step(0.1);
    // IfNot holds for the default false, so only check that case after the change.
    c.set(*animator);
    // The first step may already have moved to B, since the default 0 satisfies Less and NotEqual
    // too. Going back to A lets the next step judge the new value alone.
    animator->Play("A");
    loop.Step(0.1);
    EXPECT_EQ(In(animator, "B"), c.moves) << c.type << " " << c.mode;
  }
}

TEST_F(AnimatorTest, ClipsDriveTheObjectAndItsChildrenAndFireEvents) {
  // The scale rises in a straight line from 1 to 2. The alpha climbs to 1 at 0.5 and falls back to
  // 0. The "Infinity" tangent makes the active track a step: it stays 1 until the key at 0.8 and
  // is 0 from there on.
  AddClip(R"({"name": "pulse", "wrapMode": "Loop", "length": 1,
    "tracks": [
      {"component": "Transform", "property": "localScale.x", "curve": {"keys": [[0, 1, 0, 1], [1, 2, 1, 0]]}},
      {"path": "Glow", "component": "SpriteRenderer", "property": "color.a", "curve": {"keys": [[0, 0, 0, 2], [0.5, 1, 2, -2], [1, 0, -2, 0]]}},
      {"path": "Glow", "component": "GameObject", "property": "active", "curve": {"keys": [[0, 1, 0, "Infinity"], [0.8, 0, 0, 0]]}}],
    "events": [{"time": 0, "function": "Start"}, {"time": 0.5, "function": "Sfx", "string": "Pling"}]})");
  Animator* animator = Make(R"({"name": "Pulse", "states": [{"name": "Pulse", "clip": "pulse"}]})");
  ASSERT_NE(animator, nullptr);
  // Added after the controller was set but before the first step; the tracks with the path "Glow"
  // must still find it.
  GameObject* glow = GameObject::Create("Glow", object->transform());
  auto* renderer = glow->AddComponent<SpriteRenderer>();
  auto* journal = object->AddComponent<Journal>();

  loop.Step(0.25);
  EXPECT_NEAR(object->transform()->localScale().x, 1.25f, 1e-5f);
  EXPECT_NEAR(renderer->color().a, 0.5f, 1e-5f);
  loop.Step(0.25);
  EXPECT_NEAR(renderer->color().a, 1, 1e-5f);
  // Time is now 0.85, past the key at 0.8 that switches Glow off.
  loop.Step(0.35);
  EXPECT_FALSE(glow->activeSelf());
  loop.Step(0.4);  // 1.25: the next loop
  EXPECT_TRUE(glow->activeSelf());
  // Frame 1 covers time 0, so Start fires there. Frame 2 lands on 0.5 and fires Sfx. Frame 3 runs
  // from 0.5 to 0.85, where there is no event, and must not repeat Sfx. Frame 4 wraps past 1 and
  // fires Start once more.
  EXPECT_EQ(journal->calls, (std::vector<std::string>{"Start()@1", "Sfx(Pling)@2", "Start()@4"}));
}

TEST_F(AnimatorTest, AChildDestroyedMidPlayIsLeftAloneAndTheRestPlaysOn) {
  AddClip(R"({"name": "grow", "wrapMode": "Loop", "length": 1, "tracks": [
      {"component": "Transform", "property": "localScale.y", "curve": "linear"},
      {"path": "Flag", "component": "Transform", "property": "localPosition.x", "curve": "linear"}]})");
  Animator* animator = Make(R"({"name": "Grow", "states": [{"name": "Grow", "clip": "grow"}]})");
  ASSERT_NE(animator, nullptr);
  GameObject* flag = GameObject::Create("Flag", object->transform());
  loop.Step(0.25);
  EXPECT_NEAR(flag->transform()->localPosition().x, 0.25f, 1e-5f);
  Destroy(flag);
  loop.Step(0.25);  // gone at the end of this frame
  loop.Step(0.25);  // would write freed memory if it were still bound
  // Three steps of 0.25 s give 0.75, so the track on the object itself kept playing after its
  // sibling lost its target.
  EXPECT_NEAR(object->transform()->localScale().y, 0.75f, 1e-5f);
}

TEST_F(AnimatorTest, SpeedsAndTheUnscaledModeSetHowFastTimePasses) {
  AddClip(R"({"name": "clock", "wrapMode": "Loop", "length": 10})");
  Animator* animator = Make(R"({"name": "Clock",
    "parameters": [{"name": "Rate", "type": "Float", "default": 2}],
    "states": [{"name": "Tick", "clip": "clock", "speed": 0.5, "speedParameter": "Rate"}]})");
  ASSERT_NE(animator, nullptr);
  animator->SetSpeed(3);
  loop.Step(1);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-5f);  // 1 x 3 x 0.5 x 2 s

  // With the scale at 0 the normal mode stands still and keeps 0.3. The unscaled mode then gains
  // another 0.3 in one step, still multiplied by the three speeds.
  Time::SetTimeScale(0);
  loop.Step(1);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-5f);
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  loop.Step(1);
  // The scale is set through Time itself and not through this animator, so it is put back as soon
  // as the step that needed it is done.
  Time::SetTimeScale(1);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.6f, 1e-5f);

  // Popups hold their animation on its first frame with speed 0 until they have opened.
  animator->SetSpeed(0);
  // Starts half-way through the clip; at speed 0 a whole second must leave it at 0.5.
  animator->Play("Tick", 0.5f);
  loop.Step(1);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, UnknownNamesAndTypesAreLoggedAndIgnored) {
  Animator* animator = Make(R"({"name": "Small", "parameters": [{"name": "On", "type": "Bool"}],
    "states": [{"name": "Only"}]})");
  ASSERT_NE(animator, nullptr);
  // Created after Make, so it covers just the three calls below, each of which must leave its own
  // warning.
  testing::LogCapture log;
  animator->SetTrigger("Missing");
  animator->SetInteger("On", 1);
  animator->Play("Nowhere");
  EXPECT_FALSE(animator->GetBool("On"));
  EXPECT_TRUE(In(animator, "Only"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "does not exist"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "another type"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'Nowhere'"));
}

TEST(AnimatorControllerTest, RefusesMalformedControllersWithAReason) {
  // Each text has one fault and is otherwise acceptable, so the refusal can be pinned to it. The
  // transition to the unknown "B" has an exit time for that reason: without one it would also be
  // refused for having nothing to wait for.
  const char* cases[] = {
      R"({"name": "X", "states": []})",
      R"({"name": "X", "states": [{"name": "A", "clip": "missing"}]})",
      R"({"name": "X", "states": [{"name": "A"}, {"name": "A"}]})",
      R"({"name": "X", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]})",
      R"({"name": "X", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
      R"({"name": "X", "parameters": [{"name": "F", "type": "Float"}], "states": [{"name": "A"}],
          "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "F", "mode": "If"}]}]})",
      R"({"name": "X", "parameters": [{"name": "F", "type": "Colour"}], "states": [{"name": "A"}]})",
      R"({"name": "X", "states": [{"name": "A"}], "defaultState": "B"})",
  };
  for (const char* text : cases) {
    std::string error;
    // No clip loader is passed, so the case with the clip "missing" also covers loading without
    // one.
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(text), {}, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(AnimationClipTest, RefusesUnknownPropertiesAndBadKeys) {
  const char* cases[] = {
      R"({"tracks": []})",
      R"({"name": "c", "tracks": [{"component": "Transform", "property": "colour"}]})",
      R"({"name": "c", "tracks": [{"component": "Transform", "property": "localScale.x"}]})",
      R"({"name": "c", "tracks": [{"component": "Transform", "property": "localScale.x", "curve": {"keys": [[-1, 0]]}}]})",
      R"({"name": "c", "tracks": [{"component": "SpriteRenderer", "property": "sprite", "sprites": [[0]]}]})",
      R"({"name": "c", "events": [{"time": -1, "function": "F"}]})",
      R"({"name": "c", "wrapMode": "Twice"})",
  };
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(AnimationClip::FromJson(nlohmann::json::parse(text), {}, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(AnimationClipTest, SpriteTracksSwapAtTheirKeys) {
  std::vector<std::string> asked;
  const SpriteResolver resolve = [&](std::string_view key) {
    asked.emplace_back(key);
    return Sprite();
  };
  // The keys are out of order on purpose. The resolver is asked in the order of the JSON, b then
  // a, while the loaded track is sorted by time. No length is given, so it comes from the last
  // key, 0.5.
  auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({"name": "flip", "tracks": [
      {"component": "SpriteRenderer", "property": "sprite", "sprites": [[0.5, "b"], [0, "a"]]}]})"),
                                      resolve);
  ASSERT_TRUE(clip);
  EXPECT_EQ(asked, (std::vector<std::string>{"b", "a"}));
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_FLOAT_EQ(clip->spriteTracks[0].keys[0].time, 0);
}

TEST(AnimationLibraryTest, EveryShippedClipAndControllerLoads) {
  AnimationLibrary library;
  // Comparing with an empty map instead of testing for emptiness makes a failure print the entries
  // that LoadAll returned.
  EXPECT_EQ(library.LoadAll(), (std::map<std::string, std::string>{}));
  testing::LogCapture log;
  // A name that climbs out of the folder with "../" must give null, just as an unknown name does.
  EXPECT_EQ(library.GetClip("../Properties/raxo.objects"), nullptr);
  EXPECT_EQ(library.GetController("nothing_here"), nullptr);
  EXPECT_TRUE(log.Any(LogLevel::Error));
}

}  // namespace
}  // namespace engine
