// The animation data the game reads from its data folder, which downloaded content may bring too:
// clips, controllers, curves and gradients, and particle settings. The first byte picks the kind, the
// rest is the JSON. Whatever parses is played: sampled at its ends and beyond, or simulated a little.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/gradient.h"
#include "engine/animation/min_max_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/particle_system_settings.h"

namespace {

engine::Sprite NoSprite(std::string_view) { return {}; }

// The loop the particle systems live in; each input's system is destroyed at the end of its frame.
struct Particles {
  engine::Loop loop;
};

void Sample(const engine::AnimationCurve& curve) {
  for (float time : {-1.0f, 0.0f, 0.5f, 1.0f, 1e6f}) (void)curve.Evaluate(time);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Particles* particles = new Particles();
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return 0;
  std::string error;
  switch (data[0] % 6) {
    case 0:
      if (auto clip = engine::AnimationClip::FromJson(json, NoSprite, &error)) {
        for (float time : {-1.0f, 0.0f, 1.0f, 1e9f}) (void)clip->LocalTime(time);
      } else if (error.empty()) {
        std::abort();  // a refusal always says why
      }
      break;
    case 1: {
      auto clip = std::make_shared<const engine::AnimationClip>();
      auto controller = engine::AnimatorController::FromJson(
          json, [&clip](std::string_view) { return clip; }, &error);
      if (!controller && error.empty()) std::abort();
      break;
    }
    case 2:
      if (auto curve = engine::AnimationCurve::FromJson(json, &error)) Sample(*curve);
      break;
    case 3:
      if (auto gradient = engine::Gradient::FromJson(json, &error)) {
        for (float time : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) (void)gradient->Evaluate(time);
      }
      break;
    case 4:
      if (auto curve = engine::MinMaxCurve::FromJson(json, &error)) {
        for (float time : {0.0f, 0.5f, 1.0f}) (void)curve->Evaluate(time, 0.5f);
      }
      (void)engine::MinMaxGradient::FromJson(json, &error);
      break;
    default: {
      engine::GameObject* object = engine::GameObject::Create("System");
      auto* system = object->AddComponent<engine::ParticleSystem>();
      auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
      if (engine::ApplyParticleSystemSettings(*system, json, NoSprite, &error)) {
        system->Simulate(0.5f);
        if (system->particleCount() > engine::ParticleSystem::kParticleLimit) std::abort();
      }
      if (json.is_object() && json.contains("renderer")) {
        (void)engine::ApplyParticleRendererSettings(*renderer, json["renderer"], NoSprite, &error);
      }
      engine::Destroy(object);
      particles->loop.Step(1.0 / 60);
      break;
    }
  }
  return 0;
}
