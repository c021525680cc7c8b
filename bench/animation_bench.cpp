// One frame of the town's moving parts: 2,000 active tweens (two tracks each, on their own
// objects), 20 particle systems holding 5,000 live particles between them, and their drawing into
// the frame's list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"

namespace {

// Simulated time per step is fixed, so a slow machine advances the tweens and particles exactly as
// far per iteration as a fast one.
constexpr double kFrame = 1.0 / 60;

// Each tween gets its own object, and its two tracks drive different parts of that object's
// transform (scale and local y), so they never write over each other. Looping keeps all of them at
// work however many iterations the benchmark runs; without it they would finish within about a
// second of simulated time.
void MakeTweens(int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Tween " + std::to_string(i));
    auto* tweener = object->AddComponent<isle::Tweener>();
    tweener->SetLoop(true);
    auto* scale = object->AddComponent<isle::TransformScaleTweenerTrack>();
    scale->SetComponent(object->transform());
    scale->SetFromAndToScale({1, 1, 1}, {1.1f, 1.1f, 1});
    // Spreads the durations so the tweens drift out of step: 0.4 s for i = 0, 0.499 s for i = 99,
    // then 0.4 s again for i = 100.
    scale->SetDuration(0.4f + 0.001f * static_cast<float>(i % 100));
    auto* move = object->AddComponent<isle::TransformLocalPositionYTweenerTrack>();
    move->SetComponent(object->transform());
    move->SetFrom(0);
    move->SetTo(12);
    // Delay and duration add up to 0.9 s, longer than any scale track, whose longest is 0.499 s.
    move->SetDelay(0.1f);
    move->SetDuration(0.8f);
    tweener->SetTracks({scale, move});
    tweener->Play();
  }
}

// Systems of 250 particles that stay alive: each is filled once and keeps its count.
std::vector<engine::ParticleSystem*> MakeParticles(int systems, int perSystem, const engine::Sprite& sprite) {
  std::vector<engine::ParticleSystem*> made;
  for (int i = 0; i < systems; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Effect " + std::to_string(i));
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = false;
    // In seconds: about 60 million frames of a sixtieth, so no particle expires while the
    // benchmark runs.
    system->main.startLifetime = 1e6f;
    system->main.startSpeed = engine::MinMaxCurve::Between(5, 20);
    system->main.startSize = engine::MinMaxCurve::Between(4, 12);
    system->main.gravityModifier = 0.1f;
    // Has to be at least the number emitted below, or the burst would not fit.
    system->main.maxParticles = perSystem;
    // With no continuous emission, the single Emit call is the only source of particles.
    system->emission.rateOverTime = 0;
    system->sizeOverLifetime.enabled = true;
    system->sizeOverLifetime.size = engine::MinMaxCurve::FromCurve(engine::AnimationCurve::EaseInOut(0, 1, 1, 0.5f));
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color = engine::Gradient({}, {{1, 0}, {0.5f, 1}});
    system->rotationOverLifetime.enabled = true;
    system->rotationOverLifetime.angularVelocity = 45;
    system->Play();
    // Comes after the settings above, since start speed, size and lifetime are what new particles
    // are created with.
    system->Emit(perSystem);
    object->AddComponent<engine::ParticleSystemRenderer>()->SetSprite(sprite);
    made.push_back(system);
  }
  return made;
}

// The 16 colours are the 4 x 4 texture's pixels; the two numbers must change together.
engine::Sprite WhiteSprite(engine::OffscreenRenderer& renderer) {
  return engine::Sprite::Create(renderer.CreateTexture(4, 4, std::vector<engine::Color32>(16, {255, 255, 255, 255})));
}

// A frame and what every active renderer hands the draw list for it.
void StepAndSubmit(engine::Loop& loop, engine::DrawList& list, engine::OffscreenRenderer& renderer) {
  loop.Step(kFrame);
  // The list is reused between frames. Without clearing, each iteration would add to the last
  // one's entries and the list would keep growing.
  list.Clear();
  for (engine::RendererComponent* component : engine::RendererComponent::ActiveRenderers()) {
    component->Submit(list, renderer);
  }
  benchmark::DoNotOptimize(list.size());
}

void BM_TweensAndParticlesFrame(benchmark::State& state) {
  engine::Loop loop;
  MakeTweens(2000);
  auto renderer = engine::OffscreenRenderer::Create(16, 16);
  const std::vector<engine::ParticleSystem*> systems = MakeParticles(20, 250, WhiteSprite(*renderer));
  engine::DrawList list;
  // One frame runs untimed, so work done only on the first step stays out of the measurement.
  loop.Step(kFrame);
  for (auto _ : state) StepAndSubmit(loop, list, *renderer);
  // A check on the load: 20 systems of 250 should report 5,000. A lower figure means particles
  // were lost and the timing covers less work than intended.
  int live = 0;
  for (const engine::ParticleSystem* system : systems) live += system->particleCount();
  state.counters["live_particles"] = live;
}
BENCHMARK(BM_TweensAndParticlesFrame)->Unit(benchmark::kMicrosecond);

// The two halves on their own.
void BM_TweensFrame(benchmark::State& state) {
  // No renderer or draw list is needed, as the tweened objects carry no renderer component; the
  // step is all that is timed.
  engine::Loop loop;
  MakeTweens(2000);
  loop.Step(kFrame);
  for (auto _ : state) loop.Step(kFrame);
}
BENCHMARK(BM_TweensFrame)->Unit(benchmark::kMicrosecond);

void BM_ParticlesFrame(benchmark::State& state) {
  engine::Loop loop;
  auto renderer = engine::OffscreenRenderer::Create(16, 16);
  MakeParticles(20, 250, WhiteSprite(*renderer));
  engine::DrawList list;
  loop.Step(kFrame);
  // Times submission as well as simulation, unlike the tween half, which only steps the loop.
  for (auto _ : state) StepAndSubmit(loop, list, *renderer);
}
BENCHMARK(BM_ParticlesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
