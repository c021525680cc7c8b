/*
 * Checks frame timing at two levels. The SpriteAnimator tests feed time steps straight to an
 * animator and compare the frame shown and the completions raised after each step. The
 * AnimatedSpriteTest fixture puts components on game objects and steps an engine loop, so frames
 * reach a sprite renderer, an image or a particle renderer through the components' own updates.
 * Frames are told apart by a name made of a prefix and an index, so a shown name proves how far
 * playback got. The group test also replays a seeded random provider to predict the picks.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/ui_particle_renderer.h"
#include "engine/ui/image.h"
#include "src/builder/building_renderer/building_animation_definition.h"
#include "src/foundations/korv_linq/i_random_provider.h"
#include "src/foundations/korv_linq/system_random_provider.h"
#include "src/foundations/scheduling/action_invoker.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/foundations/sprite_animation/animated_sprite_definition.h"
#include "src/foundations/sprite_animation/animated_sprite_group.h"
#include "src/foundations/sprite_animation/sprite_animator.h"

namespace isle {
namespace {

// A strip of pixels to cut frames from: frame i is pixel i, named after its place.
std::shared_ptr<engine::Texture> Strip() {
  // The renderer is declared before the texture it creates because function statics are destroyed
  // in reverse order, so this handle to the texture is released first.
  static const std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1, 1);
  static const std::shared_ptr<engine::Texture> strip =
      renderer->CreateTexture(16, 1, std::vector<engine::Color32>(16, {255, 255, 255, 255}));
  return strip;
}

engine::Sprite Named(const std::string& name, int index = 0) {
  // The modulo keeps the one-pixel rectangle inside the 16-pixel strip: index 17 cuts pixel 1
  // again. Such frames share pixels and differ only by name.
  return engine::Sprite::Create(Strip(), engine::Rect{static_cast<float>(index % 16), 0, 1, 1}, {0.5f, 0.5f}, 100,
                                {}, name);
}

std::vector<engine::Sprite> Frames(const std::string& prefix, int count) {
  std::vector<engine::Sprite> frames;
  for (int i = 0; i < count; ++i) frames.push_back(Named(prefix + std::to_string(i), i));
  return frames;
}

// Holds one index per step. The events are one flat list in which a bar closes each step, so
// whatever stands before a bar was raised during that step.
struct Trace {
  std::vector<int> indices;
  std::vector<std::string> events;
};

// Steps an animator frame step by frame step (a step just past each due time), recording the frame
// shown after each step and the completions raised.
Trace StepThrough(SpriteAnimator& animator, int steps, float step) {
  Trace trace;
  animator.AnimationCompletedEvent.Add([&](bool partial) { trace.events.push_back(partial ? "partial" : "end"); });
  for (int i = 0; i < steps; ++i) {
    animator.Update(step);
    trace.indices.push_back(animator.SpriteIndex());
    trace.events.push_back("|");
  }
  return trace;
}

TEST(SpriteAnimatorTest, ALoopWaitsOnItsLastFrameAndCompletesOncePerCycle) {
  SpriteAnimator animator(Frames("f", 4), 12, AnimationMode::Loop, 1, false);
  // Steps of 1/12 s: frame 3 holds for 1/12 s plus the wait of 12 such steps.
  Trace trace = StepThrough(animator, 16, 1.0f / 12 + 1e-5f);
  // Three steps reach frame 3, and its due time becomes 4/12 + 1 = 16/12 s. Steps 4 to 15 fall
  // short of that, and the sixteenth wraps to 0.
  EXPECT_EQ(trace.indices, (std::vector<int>{1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}));
  EXPECT_EQ(std::count(trace.events.begin(), trace.events.end(), "end"), 1);
}

TEST(SpriteAnimatorTest, PingPongModesTurnAtTheirEnds) {
  // A new animator has no direction yet, so its first step stays on frame 0, turns forward and
  // raises a full completion. That is why the indices begin with 0 and the events with an end.
  SpriteAnimator endPong(Frames("f", 3), 10, AnimationMode::PingEndPong, 0, false);
  Trace a = StepThrough(endPong, 6, 0.1f + 1e-5f);
  EXPECT_EQ(a.indices, (std::vector<int>{0, 1, 2, 1, 0, 1}));
  EXPECT_EQ(a.events, (std::vector<std::string>{"end", "|", "|", "partial", "|", "|", "end", "|", "|"}));

  SpriteAnimator pongEnd(Frames("f", 3), 10, AnimationMode::PingPongEnd, 0, false);
  Trace b = StepThrough(pongEnd, 6, 0.1f + 1e-5f);
  EXPECT_EQ(b.indices, (std::vector<int>{0, 1, 2, 1, 0, 1}));
  // Unlike the run above, the turn at frame 2 raises nothing here; only the returns to frame 0
  // complete.
  EXPECT_EQ(b.events, (std::vector<std::string>{"end", "|", "|", "|", "|", "end", "|", "|"}));
}

TEST(SpriteAnimatorTest, SingleCompletesAtEveryStepOnItsLastFrame) {
  // With one frame the last index is 0, so each step is already at the end and completes again.
  // Stopping after the first completion is left to whoever listens.
  SpriteAnimator single(Frames("f", 1), 10, AnimationMode::Single, 0, false);
  Trace trace = StepThrough(single, 3, 0.1f + 1e-5f);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"end", "|", "end", "|", "end", "|"}));
  // A rate change in mid-animation keeps the place and the due time.
  SpriteAnimator looping(Frames("f", 4), 10, AnimationMode::Loop, 0, false);
  // At 10 frames a second, 0.25 s runs two steps, to frame 2 of 4. Scaled to 8 frames this is 2 /
  // 4 * 8 = 4, while the clock stays at 0.25.
  looping.Update(0.25f);
  SpriteAnimator faster(Frames("g", 8), 20, AnimationMode::Loop, 0, false);
  faster.TryCopyTiming(&looping);
  EXPECT_EQ(faster.SpriteIndex(), 4);
  EXPECT_FLOAT_EQ(faster.CurrentTime(), 0.25f);
  // An absurd rate catches up instead of stalling.
  SpriteAnimator absurd(Frames("f", 2), 1e12f, AnimationMode::Loop, 0, false);
  // A frame time of 1e-12 s would need about 1e15 steps to cover 1000 s. The update gives up after
  // its step limit and moves the due time up to the clock.
  absurd.Update(1000);
  EXPECT_GE(absurd.CurrentTime(), 1000);
}

class AnimatedSpriteTest : public ::testing::Test {
 protected:
  // The reset runs on both sides of a test, so scheduled actions neither leak in from an earlier
  // test nor remain for the next. The loop member already exists here and still exists in the
  // destructor body.
  AnimatedSpriteTest() { ActionInvoker::ResetForTests(); }
  ~AnimatedSpriteTest() override { ActionInvoker::ResetForTests(); }

  // Also points the fixture's renderer at the new object, so a second call in one test changes
  // what the later expectations read.
  AnimatedSprite* Make(std::vector<engine::Sprite> frames, AnimationMode mode = AnimationMode::Loop) {
    engine::GameObject* object = engine::GameObject::Create("Sprite");
    renderer = object->AddComponent<engine::SpriteRenderer>();
    AnimatedSprite* sprite = object->AddComponent<AnimatedSprite>();
    sprite->SetSpriteRenderer(renderer);
    sprite->SetAnimationMode(mode);
    sprite->ReplaceSprites(std::move(frames));
    return sprite;
  }

  void Run(double seconds, double step = 0.125) {
    // Adding a half rounds the step count to the nearest whole, so a quotient that lands just
    // under an integer does not lose a step.
    for (int i = 0; i < static_cast<int>(seconds / step + 0.5); ++i) loop.Step(step);
  }

  engine::Loop loop;
  engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(AnimatedSpriteTest, TwelveFramesASecondShowFrameSixAfterHalfASecond) {
  Make(Frames("coin", 8));
  Run(0.5);
  // No rate is set, so this pins the default: 0.5 s * 12 = 6 steps, one short of the last frame,
  // where a loop would wait.
  EXPECT_EQ(renderer->sprite().name(), "coin6");
}

TEST_F(AnimatedSpriteTest, ASingleAnimationPausesOnItsLastFrameAndMayHide) {
  AnimatedSprite* sprite = Make(Frames("pop", 3), AnimationMode::Single);
  sprite->SetHideWhenPaused(true);
  int completions = 0;
  sprite->AnimationCompletedEvent.Add([&](bool) { ++completions; });
  // The 0.05 s step is shorter than the frame time of 1/12 s. A longer one could run two frame
  // steps in one update, and a Single animator completes at each step on its last frame, which
  // would spoil the count of one.
  Run(1, 0.05);  // at most one frame step a frame
  EXPECT_FALSE(sprite->IsPlaying());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(renderer->sprite().name(), "pop2");
  EXPECT_FALSE(renderer->enabled());
  // Playing again must undo the hiding as well as go back to the first frame.
  sprite->PlayFromStart();
  EXPECT_TRUE(renderer->enabled());
  EXPECT_EQ(renderer->sprite().name(), "pop0");
}

TEST_F(AnimatedSpriteTest, ASyncedLoopStartsAtThePhaseOfItsIntervalAndRestartsOnIt) {
  engine::GameObject* object = engine::GameObject::Create("Flag");
  // Inactive during set-up, so that playback begins at the activation below, 0.25 s into the
  // interval, and not at time 0.
  object->SetActive(false);
  renderer = object->AddComponent<engine::SpriteRenderer>();
  AnimatedSprite* sprite = object->AddComponent<AnimatedSprite>();
  sprite->SetSpriteRenderer(renderer);
  sprite->SetAnimationMode(AnimationMode::SyncedLoop);
  sprite->SetSyncInterval(2);
  sprite->ReplaceSprites(Frames("flag", 4), 4);  // one second of frames
  Run(0.25);
  object->SetActive(true);
  // A quarter second into the interval: frame 1, then the steps already due by then.
  EXPECT_TRUE(sprite->IsPlaying());
  // 0.25 s * 4 frames a second gives frame 1. The first due time is also 0.25, so one more step
  // runs at once and leads to frame 2.
  EXPECT_EQ(sprite->Animator().SpriteIndex(), 2);
  EXPECT_FLOAT_EQ(sprite->Animator().CurrentTime(), 0.25f);
  Run(0.5);
  EXPECT_FALSE(sprite->IsPlaying());  // waits on its last frame for the next interval
  EXPECT_EQ(renderer->sprite().name(), "flag3");
  Run(1.375);  // 2.125: started again at 2
  EXPECT_TRUE(sprite->IsPlaying());
  // Only 0.125 s have passed since the restart, less than the frame time of 0.25 s, so the first
  // frame still shows.
  EXPECT_EQ(renderer->sprite().name(), "flag0");
  object->SetActive(false);
  EXPECT_FALSE(sprite->IsPlaying());
}

TEST_F(AnimatedSpriteTest, ASpriteWhoseRendererIsDestroyedStopsWithoutTouchingIt) {
  AnimatedSprite* sprite = Make(Frames("walk", 4));
  Run(0.25);
  engine::Destroy(renderer);
  // The capture opens before the loop runs on, because the warning is expected from the updates
  // that find the renderer missing.
  engine::testing::LogCapture log;
  Run(0.5);
  EXPECT_FALSE(sprite->IsPlaying());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is gone"));
  sprite->SetFPS(24);  // and does not touch it when rebuilt either
}

TEST_F(AnimatedSpriteTest, ImagesShowOnlyRealFramesAndParticlesTakeTheFrameAsTheirSprite) {
  engine::GameObject* object = engine::GameObject::Create("Icon");
  auto* image = object->AddComponent<engine::Image>();
  auto* onImage = object->AddComponent<AnimatedSpriteImage>();
  onImage->SetImage(image);
  auto frames = Frames("icon", 2);
  // An empty sprite as the third frame: when it comes up after 0.25 s, the image must be disabled
  // instead of showing it.
  frames.push_back(engine::Sprite());
  onImage->ReplaceSprites(frames, 8);
  Run(0.125);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(image->sprite().name(), "icon1");
  Run(0.125);
  EXPECT_FALSE(image->enabled());

  engine::GameObject* glitter = engine::GameObject::Create("Glitter");
  auto* particles = glitter->AddComponent<engine::UIParticleRenderer>();
  auto* onParticles = glitter->AddComponent<AnimatedSpriteUIParticle>();
  onParticles->SetUIParticleRenderer(particles);
  onParticles->Copy(BuildingAnimationDefinition(Frames("star", 4), 8, AnimationMode::Loop, 0, true));
  // Copy alone already shows the first frame, before Play is called.
  EXPECT_EQ(particles->ParticleSprite().name(), "star0");
  onParticles->Play();
  Run(0.25);
  EXPECT_EQ(particles->ParticleSprite().name(), "star2");
  onParticles->Pause();
  EXPECT_FALSE(particles->enabled());  // hides while paused
}

TEST_F(AnimatedSpriteTest, AGroupPlaysItsRandomDefinitionsTheDrawnNumberOfTimes) {
  AnimatedSprite* sprite = Make({});
  std::vector<std::shared_ptr<const AnimatedSpriteDefinitionAsset>> assets;
  for (int i = 0; i < 3; ++i) {
    AnimatedSpriteDefinition definition(Frames("idle" + std::to_string(i) + "_", 2), 8, AnimationMode::Loop, 0, false);
    // The upper bound is exclusive, as in the reference draws below: definition 0 plays 1 to 3
    // times, definition 2 plays 3 to 5 times.
    definition.SetRepeatTimes(1 + i, 4 + i);
    assets.push_back(std::make_shared<AnimatedSpriteDefinitionAsset>("idle" + std::to_string(i), definition));
  }
  SystemRandomProvider random(20240611);
  auto* group = sprite->gameObject()->AddComponent<AnimatedSpriteGroup>();
  group->SetAnimatedSprite(sprite);
  group->SetRandomProvider(&random);
  // This step must use up no random draw. Otherwise the group's picks would be shifted against the
  // reference provider, which starts from the same seed.
  loop.Step(0.01);  // started with nothing to pick from
  EXPECT_EQ(group->CurrentAnimationIndex(), -1);
  group->SetAnimationDefinitions(assets);

  // What the same seed gives: a definition, then its repeat count, pick after pick.
  SystemRandomProvider expected(20240611);
  IRandomProvider& reference = expected;
  std::vector<int> picks;
  std::vector<int> repeats;
  // The order of the two draws matters, since the bounds of the repeat count depend on the
  // definition just picked.
  for (int i = 0; i < 6; ++i) {
    picks.push_back(reference.Range(0, 3));
    repeats.push_back(reference.Range(1 + picks.back(), 4 + picks.back()));
  }
  // After each completion: the definition that plays then.
  std::vector<int> seen;
  sprite->AnimationCompletedEvent.Add([&](bool) { seen.push_back(group->CurrentAnimationIndex()); });
  std::vector<int> wanted;
  // A pick with 3 repeats is still current after its first two completions, and the third brings
  // the next pick. The sixth pick therefore serves only as the final entry, and its repeat count
  // goes unused.
  for (std::size_t j = 0; j + 1 < picks.size(); ++j) {
    for (int c = 1; c < repeats[j]; ++c) wanted.push_back(picks[j]);
    wanted.push_back(picks[j + 1]);
  }
  EXPECT_EQ(group->CurrentAnimationIndex(), picks[0]);
  EXPECT_EQ(group->RepeatCount(), repeats[0]);
  // Two frames at 8 a second make a cycle of 0.25 s with one completion, so this covers at least
  // as many completions as are wanted. Extra ones are cut off below.
  Run(0.125 * 2 * static_cast<double>(wanted.size()) + 0.01, 0.125);
  ASSERT_GE(seen.size(), wanted.size());
  seen.resize(wanted.size());
  EXPECT_EQ(seen, wanted);
}

TEST(AnimatedSpriteDefinitionTest, ReadsFromDataAndReportsItsDuration) {
  auto definition = AnimatedSpriteDefinition::FromJson(
      nlohmann::json::parse(R"({"sprites": ["a", "b", "c"], "fps": 6, "mode": "PingPongEnd", "repeatTimesMin": 2,
                                "repeatTimesMax": 5})"),
      [](std::string_view key) { return Named(std::string(key)); });
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->Sprites().size(), 3u);
  EXPECT_EQ(definition->GetAnimationMode(), AnimationMode::PingPongEnd);
  // Six frame times of 1/6 s.
  EXPECT_FLOAT_EQ(definition->GetAnimationDuration(), 1);  // there and back
  EXPECT_EQ(definition->RepeatTimesMax(), 5);
  std::string error;
  // An unknown mode name yields no definition and a message, not a fallback mode.
  EXPECT_FALSE(AnimatedSpriteDefinition::FromJson(nlohmann::json::parse(R"({"sprites": ["a"], "mode": "Twice"})"), {},
                                                  &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace isle
