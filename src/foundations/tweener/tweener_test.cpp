/*
 * Drives real tweeners through an engine loop with fixed steps and compares the properties they
 * write with values worked out by hand. The fixture builds tweeners with tracks that move a target
 * along x, and Run advances the clock by quarter seconds. The first tests cover the timeline
 * itself: direction, looping, offsets, synced restarts, destroyed targets, handlers and calls out
 * of turn. The later ones cover the tracks: captured starts, toggles, a table with one check for
 * each listed kind, and the edge tweener that sets track starts from screen margins.
 */
#include "src/foundations/tweener/tweener.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/time.h"
#include "engine/render/mesh_material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/foundations/scheduling/action_invoker.h"
#include "src/foundations/tweener/edge_tweener.h"
#include "src/foundations/tweener/material_tweener_tracks.h"
#include "src/foundations/tweener/particle_system_tweener_tracks.h"
#include "src/foundations/tweener/renderer_tweener_tracks.h"
#include "src/foundations/tweener/toggle_tweener_tracks.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/safe_area/safe_area_manager.h"
#include "src/gui/safe_area/safe_area_rect.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// The eased value the tests expect from a track whose curve was not set. At 0.25 it is 0.0625 *
// 2.5 = 0.15625, at 0.5 exactly 0.5, and at 0.75 it is 0.84375, so a quarter point tells this
// curve from a linear one while the middle does not.
float Smoothstep(float s) { return s * s * (3 - 2 * s); }

class TweenerTest : public ::testing::Test {
 protected:
  // The invoker is reached through static calls, so a restart booked by one test could outlive it.
  // Clearing on both sides keeps a test independent of what ran before it and leaves nothing for
  // the next.
  TweenerTest() { ActionInvoker::ResetForTests(); }
  ~TweenerTest() override { ActionInvoker::ResetForTests(); }

  // A tweener whose one track moves `target` along x from `from` to `to`.
  Tweener* Make(engine::GameObject* target, float from, float to, float duration, float delay = 0) {
    // The object's name matters: the test of calls out of turn expects it inside the warning text.
    engine::GameObject* object = engine::GameObject::Create("Tweener");
    Tweener* tweener = object->AddComponent<Tweener>();
    Add(tweener, target, from, to, duration, delay);
    return tweener;
  }

  // The track sits on the tweener's object and not on the target. Destroying the target therefore
  // leaves the track itself alive, which is the case the test of destroyed targets needs.
  TransformLocalPositionXTweenerTrack* Add(Tweener* tweener, engine::GameObject* target, float from, float to,
                                          float duration, float delay = 0) {
    auto* track = tweener->gameObject()->AddComponent<TransformLocalPositionXTweenerTrack>();
    track->SetComponent(target->transform());
    track->SetFrom(from);
    track->SetTo(to);
    track->SetDuration(duration);
    track->SetDelay(delay);
    // Added last, with delay and duration already set, because an awake tweener sorts by delay and
    // measures its length at this moment.
    tweener->AddTrack(track);
    return track;
  }

  static float X(engine::GameObject* object) { return object->transform()->localPosition().x; }

  void Run(double seconds, double step = 0.25) {
    // Adding 0.5 before the cast rounds to the nearest count: 0.75 s at 0.25 gives 3 steps. A
    // quarter is exact in binary, so the summed times meet the end of a track exactly instead of
    // falling just short.
    for (int i = 0; i < static_cast<int>(seconds / step + 0.5); ++i) loop.Step(step);
  }

  // Declared before target because members are initialised in this order, so the loop exists when
  // the first object is created.
  engine::Loop loop;
  engine::GameObject* target = engine::GameObject::Create("Target");
};

TEST_F(TweenerTest, ATweenPassesItsCurveAndEndsAtItsEnd) {
  Tweener* tweener = Make(target, 0, 1, 2);
  int finished = 0;
  tweener->FinishedPlaying.Add([&](Tweener& t) {
    ++finished;
    // The handler sees the finished state already settled: Update clears the playing flag and
    // resets to the end before it fires.
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsAtEnd());
  });
  EXPECT_FALSE(tweener->CanPlay());  // neither at the start nor at the end before the first reset
  tweener->Play();
  // Holds before a frame has run, since Play samples the timeline at 0 itself.
  EXPECT_EQ(X(target), 0);
  Run(0.5);
  EXPECT_NEAR(X(target), Smoothstep(0.25f), 1e-5f);
  Run(0.5);
  EXPECT_NEAR(X(target), 0.5f, 1e-5f);
  EXPECT_TRUE(tweener->IsPlaying());
  Run(1);
  EXPECT_FLOAT_EQ(X(target), 1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(tweener->CanPlayReverse());
  // Another second of frames proves that a finished tweener stays idle and doesn't fire again.
  Run(1);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenerTest, ReversePlayRunsFromTheEndAndUnreachedTracksSitAtTheirStart) {
  Tweener* tweener = Make(target, 0, 1, 2);
  engine::GameObject* late = engine::GameObject::Create("Late");
  // Ends together with the first track, so the timeline is 2 s long and both start a reverse play
  // at their ends.
  Add(tweener, late, 10, 20, 1, 1);  // 1 s to 2 s
  int finished = 0;
  tweener->FinishedPlaying.Add([&](Tweener&) { ++finished; });
  tweener->PlayReverse();
  EXPECT_FLOAT_EQ(X(target), 1);
  EXPECT_FLOAT_EQ(X(late), 20);
  Run(0.5);  // timeline at 1.5
  // The clock has counted 0.5 s, so the timeline stands at 2 - 0.5 = 1.5. The first track is at
  // 1.5 / 2 = 0.75 and the late one at (1.5 - 1) / 1 = 0.5.
  EXPECT_NEAR(X(target), Smoothstep(0.75f), 1e-5f);
  EXPECT_NEAR(X(late), 10 + 10 * Smoothstep(0.5f), 1e-4f);
  Run(0.75);  // timeline at 0.75: the late track's delay is not reached
  EXPECT_FLOAT_EQ(X(late), 10);
  Run(0.75);
  // An exact comparison: the finish resets to the start, and the value there is not the result of
  // summed steps.
  EXPECT_EQ(X(target), 0);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(tweener->IsAtStart());
  EXPECT_TRUE(tweener->IsPlaybackReversed());
}

TEST_F(TweenerTest, ALoopingTweenerStartsOverAFrameAfterItsEndAndNeverFinishes) {
  Tweener* tweener = Make(target, 0, 1, 1);
  tweener->SetLoop(true);
  bool finished = false;
  tweener->FinishedPlaying.Add([&](Tweener&) { finished = true; });
  tweener->Play();
  Run(1);
  // The clock has reached the length, yet the end value is kept for this frame; the restart
  // belongs to the next Update.
  EXPECT_FLOAT_EQ(X(target), 1);
  Run(0.25);  // start again, plus this frame's step
  // That Update sets the clock to 0 and then adds its own 0.25, so the value is a quarter of the
  // way and not 0.
  EXPECT_NEAR(X(target), Smoothstep(0.25f), 1e-5f);
  Run(5);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(tweener->IsPlaying());
}

TEST_F(TweenerTest, OffsetsWrapWhenLoopingAndAreClampedOtherwise) {
  struct Case {
    bool loop;
    float offset;
    float time;
  };
  // With a length of 3, looping 7 leaves the remainder 1 and -4 leaves -1, as fmod keeps the sign.
  // Without looping, 7 is cut to 3 and -2 to 0.
  for (const Case& c : {Case{true, 7, 1}, Case{false, 7, 3}, Case{false, -2, 0}, Case{true, -4, -1}}) {
    Tweener* tweener = Make(target, 0, 1, 3);
    tweener->SetLoop(c.loop);
    tweener->PlayWithOffset(c.offset);
    EXPECT_FLOAT_EQ(tweener->Time(), c.time) << c.loop << " " << c.offset;
    // Stopped because every case drives the same target; a tweener left running would still write
    // to it when the loop steps below.
    tweener->StopIfPlaying();
  }
  bool finished = false;
  Tweener* late = Make(target, 0, 1, 3);
  late->FinishedPlaying.Add([&](Tweener&) { finished = true; });
  late->PlayWithOffset(7);
  loop.Step(0.01);
  EXPECT_TRUE(finished);  // it starts at its end and finishes in its first frame
}

TEST_F(TweenerTest, TweenersOnOneRhythmStayInStepAfterOneIsPaused) {
  const auto synced = [&](const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Inactive while it is built, so OnEnable runs only once the synced loop, its interval and the
    // track are all in place. Enabled earlier, it would find no synced loop and return.
    object->SetActive(false);
    Tweener* tweener = object->AddComponent<Tweener>();
    Add(tweener, engine::GameObject::Create(std::string(name) + "Target"), 0, 1, 1.5f);
    tweener->SetPlayOnStart(true);
    tweener->SetSyncedLoop(true, 2);
    return tweener;
  };
  Tweener* a = synced("A");
  Tweener* b = synced("B");
  Run(0.5);
  // The clock reads 0.5, so the phase is 0.5 of 2 and each books its restart 1.5 s ahead, at 2 s.
  a->gameObject()->SetActive(true);  // 0.5 into the interval: both start at that phase
  b->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(a->Time(), 0.5f);
  Run(0.5);
  // The pause holds back a's clock but not the booked restart: a stays at 1 while b goes on to
  // 1.5.
  a->TogglePause();
  Run(0.5);
  a->TogglePause();
  EXPECT_NE(a->Time(), b->Time());
  // The clock goes from 1.5 to 2.25 and crosses the restart at 2, which sets both back to the same
  // start whatever their times were.
  Run(0.75);  // past 2 s: both started again on the interval
  EXPECT_FLOAT_EQ(a->Time(), b->Time());
  EXPECT_TRUE(a->IsPlaying());

  b->gameObject()->SetActive(false);  // cancels its restart and resets it
  EXPECT_TRUE(b->IsAtStart());
  // Long enough to cross the next restart at 4 s, so a call that was not cancelled would set b
  // playing again.
  Run(2);
  EXPECT_FALSE(b->IsPlaying());
}

TEST_F(TweenerTest, ATweenerWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
  Tweener* tweener = Make(target, 0, 1, 2);
  engine::GameObject* other = engine::GameObject::Create("Other");
  // A second track whose target survives, to show that the loss of one target stops the whole
  // tweener and not just its own track.
  Add(tweener, other, 0, 5, 2);
  tweener->Play();
  Run(0.5);
  engine::Destroy(target);
  // Opened before the frames in which the stop happens, so the warning is captured.
  LogCapture log;
  Run(0.5);  // gone at the end of this frame
  Run(0.5);  // would write freed memory if it went on
  EXPECT_FALSE(tweener->IsPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is gone"));
  // If Reset went ahead it would move this object to 5. An unchanged x shows that TracksAlive is
  // asked before the first track is touched.
  const float x = X(other);
  tweener->Reset(true);  // refused the same way
  EXPECT_EQ(X(other), x);
  // Play raises the playing flag before it checks the tracks, and the failed check lowers it
  // again, so the caller finds the tweener stopped.
  tweener->Play();
  EXPECT_FALSE(tweener->IsPlaying());
}

TEST_F(TweenerTest, AFinishedHandlerThatPlaysAgainStartsAfterTheFirstPlayHasEnded) {
  Tweener* tweener = Make(target, 0, 1, 1);
  std::vector<std::string> seen;
  tweener->FinishedPlaying.Add([&](Tweener& t) {
    seen.push_back(std::string(t.IsPlaybackReversed() ? "reverse" : "forward") + (t.IsAtEnd() ? " at end" : "") +
                   (t.IsAtStart() ? " at start" : ""));
    // Only the forward finish plays again; without this condition the handler would restart the
    // tweener at every finish.
    if (!t.IsPlaybackReversed()) t.PlayReverse();
  });
  tweener->Play();
  Run(1);
  EXPECT_TRUE(tweener->IsPlaying());
  EXPECT_TRUE(tweener->IsPlaybackReversed());
  // The handler's PlayReverse cleared this flag. It stays cleared because Update touches nothing
  // after firing.
  EXPECT_FALSE(tweener->IsAtEnd());  // the new play is not marked as the old one's end
  EXPECT_FLOAT_EQ(X(target), 1);
  Run(0.5);
  EXPECT_NEAR(X(target), 0.5f, 1e-5f);
  Run(0.5);
  EXPECT_EQ(X(target), 0);
  // Two entries in this order prove one finish for each direction, each seen with its own end
  // marked.
  EXPECT_EQ(seen, (std::vector<std::string>{"forward at end", "reverse at start"}));
}

TEST_F(TweenerTest, PlayingResettingAndStoppingOutOfTurnWarnAndChangeNothing) {
  Tweener* tweener = Make(target, 0, 1, 2);
  LogCapture log;
  tweener->Stop();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tweener isn't playing."));
  tweener->Play();
  Run(1);
  tweener->Play();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tweener 'Tweener' is already playing."));
  // The refused second Play leaves the clock at 1 instead of starting over at 0.
  EXPECT_FLOAT_EQ(tweener->Time(), 1);
  tweener->Reset(false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't reset while playing."));
  EXPECT_NEAR(X(target), 0.5f, 1e-5f);
  // Works in the middle of a play, where Play and Reset are both refused, because it stops first
  // and resets afterwards.
  tweener->PlayFromStart();
  EXPECT_EQ(tweener->Time(), 0);
  EXPECT_EQ(X(target), 0);

  Tweener* empty = engine::GameObject::Create("Empty")->AddComponent<Tweener>();
  bool finished = false;
  empty->FinishedPlaying.Add([&](Tweener&) { finished = true; });
  // Without tracks the length is 0 and no track can be missing, so the play starts normally and
  // its first Update is already at the end.
  empty->Play();
  EXPECT_EQ(empty->AnimationTime(), 0);
  loop.Step(0.01);
  EXPECT_TRUE(finished);
}

TEST_F(TweenerTest, ADynamicStartIsCapturedWhenTheTrackFirstRuns) {
  Tweener* tweener = Make(target, 0, 10, 1);
  // Drives the same x as the first track but starts when that one ends. The given start of 0 is a
  // decoy that the capture has to replace.
  auto* second = Add(tweener, target, 0, 20, 1, 1);
  second->SetDynamicFrom(true);
  // A position from before the play; capturing too early would pick up this -3.
  target->transform()->SetLocalPosition({-3, 0, 0});
  tweener->Play();
  Run(1);
  // At 1 s the smaller delay is sampled first and writes 10, then the second track captures its
  // start in the same sample.
  EXPECT_FLOAT_EQ(second->From(), 10);  // where the first track left it, not -3
  Run(0.5);
  // Halfway from 10 to 20. The first track still writes its end, 10, in each frame, but the second
  // is sampled after it and overrides that.
  EXPECT_NEAR(X(target), 15, 1e-4f);
}

TEST_F(TweenerTest, TogglesSwitchOnOnlyAtTheEndAndOffAsSoonAsTheCurveMoves) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  Tweener* tweener = holder->AddComponent<Tweener>();
  engine::GameObject* badge = engine::GameObject::Create("Badge");
  engine::GameObject* marker = engine::GameObject::Create("Marker");
  badge->SetActive(false);
  auto* on = holder->AddComponent<SceneObjectToggleTweenerTrack>();
  // The component is a renderer, yet the checks look at its game object: that is what the track
  // switches.
  on->SetComponent(badge->AddComponent<engine::SpriteRenderer>());
  on->SetFrom(false);
  on->SetTo(true);
  on->SetDuration(1);
  auto* off = holder->AddComponent<SceneObjectToggleTweenerTrack>();
  off->SetComponent(marker->AddComponent<engine::SpriteRenderer>());
  off->SetFrom(true);
  off->SetTo(false);
  off->SetDuration(1);
  tweener->SetTracks({on, off});
  tweener->Play();
  // The curve is still at 0, so the object keeps its start state, on.
  EXPECT_TRUE(marker->activeSelf());
  Run(0.25);
  EXPECT_FALSE(marker->activeSelf());
  // Now at 0.75 of the curve, which is still not enough to switch on; only the last quarter,
  // reaching 1, does that.
  Run(0.5);
  EXPECT_FALSE(badge->activeSelf());
  Run(0.25);
  EXPECT_TRUE(badge->activeSelf());
}

TEST_F(TweenerTest, EveryKindDrivesItsProperty) {
  // make attaches one track to a fresh tweener and check reads the property halfway through.
  // Keeping both beside the name lets a new kind be added as a single entry.
  struct Case {
    const char* kind;
    std::function<void(Tweener&)> make;
    std::function<void()> check;
  };
  engine::GameObject* ui = engine::GameObject::Create("UI");
  auto* rect = ui->AddComponent<engine::RectTransform>();
  auto* group = ui->AddComponent<engine::CanvasGroup>();
  auto* image = ui->AddComponent<engine::Image>();
  auto* element = ui->AddComponent<engine::LayoutElement>();
  engine::GameObject* goal = engine::GameObject::Create("Goal");
  auto* goalRect = goal->AddComponent<engine::RectTransform>();
  // The goal of the rectangle case. Starting from 0, the halfway point is (50, 25), different on
  // each axis, so swapped axes would show.
  goal->transform()->SetPosition({100, 50, 0});
  auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
  auto* mover = engine::GameObject::Create("Mover")->transform();

  // Generic in the end type, as kinds take floats, colours, vectors, bools or a rectangle. The
  // linear curve makes the value at half time the plain middle of both ends.
  const auto track = [](Tweener& tweener, auto* t, auto* component, auto from, auto to) {
    t->SetComponent(component);
    t->SetFrom(from);
    t->SetTo(to);
    t->SetDuration(1);
    t->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
    tweener.AddTrack(t);
  };
  auto* mesh = engine::GameObject::Create("Mesh")->AddComponent<engine::MeshRenderer>();
  // The mesh alpha case reads its result back from this material, so the renderer needs one before
  // the tracks run.
  mesh->SetSharedMaterial(std::make_shared<engine::MeshMaterial>());
  auto* meshAlpha = mesh->gameObject()->AddComponent<MeshRendererAlpha>();
  meshAlpha->SetMeshRenderer(mesh);
  auto* trail = engine::GameObject::Create("Trail")->AddComponent<engine::TrailRenderer>();
  auto* animated = sprite->gameObject()->AddComponent<AnimatedSprite>();
  auto* system = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
  // The system must not start by itself, or the check that it is still off halfway would fail
  // without the track's doing.
  system->main.playOnAwake = false;
  // The entries capture the objects above by reference and share some of them, such as sprite,
  // mesh and mover. The lambdas run in the loop below, while those objects are still in scope.
  const Case cases[] = {
      {"material colour", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<MaterialColorTweenerTrack>(), sprite, engine::Color::White(), engine::Color::Black()); },
       [&] { EXPECT_NEAR(sprite->materialColor().r, 0.5f, 1e-5f); }},
      {"material offset", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<MaterialOffsetTweenerTrack>(), mesh, engine::Vector2{0, 0}, engine::Vector2{1, 0}); },
       [&] { EXPECT_NEAR(mesh->mainTextureOffset().x, 0.5f, 1e-5f); }},
      {"mesh alpha", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<MeshRendererAlphaTweenerTrack>(), meshAlpha, 1.0f, 0.0f); },
       [&] { EXPECT_NEAR(mesh->sharedMaterial()->GetFloat(MeshRendererAlpha::AlphaProperty()), 0.5f, 1e-5f); }},
      {"frame rate", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<AnimatedSpriteFrameRateTweenerTrack>(), animated, 12.0f, 24.0f); },
       [&] { EXPECT_NEAR(animated->FPS(), 18, 1e-4f); }},
      {"emission", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<ParticleSystemEmmisionRateOverTimeTweenerTrack>(), system, 0.0f, 2.0f); },
       [&] { EXPECT_NEAR(system->emission.rateOverTimeMultiplier, 1, 1e-5f); }},
      {"particles on", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<ParticleSystemToggleTweenerTrack>(), system, false, true); },
       [&] { EXPECT_FALSE(system->isPlaying()); }},  // on only when the curve reaches 1
      {"trail clear", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<TrailRendererClearTweenerTrack>(), trail, false, true); },
       [&] { EXPECT_GT(trail->positionCount(), 0); }},  // cleared only at the end
      {"scale", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<TransformScaleTweenerTrack>(), mover, engine::Vector3{1, 1, 1}, engine::Vector3{3, 3, 1}); },
       [&] { EXPECT_NEAR(mover->localScale().x, 2, 1e-5f); }},
      {"rotation z", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<TransformRotationZTweenerTrack>(), mover, 0.0f, 60.0f); },
       [&] { EXPECT_NEAR(mover->localEulerAngles().z, 30, 1e-3f); }},
      {"world y", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<TransformPositionYTweenerTrack>(), mover, 0.0f, -8.0f); },
       [&] { EXPECT_NEAR(mover->position().y, -4, 1e-5f); }},
      {"renderer alpha", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<SpriteRendererAlphaTweenerTrack>(), sprite, 1.0f, 0.0f); },
       [&] { EXPECT_NEAR(sprite->color().a, 0.5f, 1e-5f); }},
      {"group alpha", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<CanvasGroupAlphaTweenerTrack>(), group, 0.0f, 1.0f); },
       [&] { EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f); }},
      {"image colour", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<ImageColorTweenerTrack>(), image, engine::Color::Black(), engine::Color::White()); },
       [&] { EXPECT_NEAR(image->color().g, 0.5f, 1e-5f); }},
      {"image fill", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<ImageFillTweenerTrack>(), image, 0.0f, 1.0f); },
       [&] { EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-5f); }},
      {"preferred width", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<LayoutElementPreferredWidthTweenerTrack>(), element, 100.0f, 200.0f); },
       [&] { EXPECT_NEAR(element->preferredWidth(), 150, 1e-4f); }},
      {"anchored x", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<AnchoredPositionXTweenerTrack>(), rect, -300.0f, 0.0f); },
       [&] { EXPECT_NEAR(rect->anchoredPosition().x, -150, 1e-4f); }},
      {"height", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<RectTransformHeightTweenerTrack>(), rect, 40.0f, 80.0f); },
       [&] { EXPECT_NEAR(rect->sizeDelta().y, 60, 1e-4f); }},
      {"to a rectangle", [&](Tweener& t) { track(t, t.gameObject()->AddComponent<RectTransformPositionTweenerTrack>(), rect, engine::Vector3{0, 0, 0}, RectRef(goalRect)); },
       [&] {
         EXPECT_NEAR(rect->transform()->position().x, 50, 1e-3f);
         EXPECT_NEAR(rect->transform()->position().y, 25, 1e-3f);
       }},
  };
  for (const Case& c : cases) {
    Tweener* tweener = engine::GameObject::Create(c.kind)->AddComponent<Tweener>();
    c.make(*tweener);
    tweener->Play();
    // One step of half the duration, so every check sees the middle: 12 to 24 gives 18 and -300 to
    // 0 gives -150. The bool kinds are expected not to have switched yet.
    loop.Step(0.5);
    c.check();
    // Ends this case before the next begins, so a shared object has one driver at a time.
    tweener->StopIfPlaying();
  }
}

TEST_F(TweenerTest, AnEdgeTweenerStartsItsTracksBeyondTheSafeAreaMargins) {
  engine::GameObject* object = engine::GameObject::Create("Panel");
  // Kept inactive until the margins, tracks and distances are set, so that enabling finds
  // everything it needs to work out the starts.
  object->SetActive(false);
  auto* rect = object->AddComponent<engine::RectTransform>();
  auto* x = object->AddComponent<AnchoredPositionXTweenerTrack>();
  auto* y = object->AddComponent<AnchoredPositionYTweenerTrack>();
  x->SetComponent(rect);
  y->SetComponent(rect);
  x->SetTo(0);
  auto* safeArea = object->AddComponent<SafeAreaRect>();
  safeArea->SetAdjustedSafeAreaMargins({10, 44, 20, 30});
  auto* edge = object->AddComponent<EdgeTweener>();
  edge->SetSafeArea(safeArea);
  edge->SetHorizontal(EdgeTweener::HorizontalType::Right, 200, x);
  edge->SetVertical(EdgeTweener::VerticalType::Top, 100, y);
  object->SetActive(true);
  // The distance of 200 plus the margin of 44 on that side, so the panel starts further out by the
  // width of the margin.
  EXPECT_FLOAT_EQ(x->From(), 244);
  EXPECT_FLOAT_EQ(y->From(), 70);
  // Only the start is derived from the margins; the resting place set on the track stays.
  EXPECT_FLOAT_EQ(x->To(), 0);
  safeArea->SetAdjustedSafeAreaMargins({0, 0, 0, 0});
  // New margins alone are not enough for the track; the event makes the enabled edge tweener
  // compute its start again, now 200 + 0.
  SafeAreaManager::FireSafeAreaChanged();
  EXPECT_FLOAT_EQ(x->From(), 200);
  object->SetActive(false);
  safeArea->SetAdjustedSafeAreaMargins({0, 50, 0, 0});
  SafeAreaManager::FireSafeAreaChanged();
  // A listener still active would have moved the start to 200 + 50 = 250.
  EXPECT_FLOAT_EQ(x->From(), 200);  // not listening while disabled
}

}  // namespace
}  // namespace isle
