/*
 * Prepares a particle system for drawing through the interface: Awake runs Init, which finds the
 * system, adjusts it and binds it to an engine graphic, and OnEnable then starts playback if
 * asked.
 */
#include "src/gui/hud/ui_particle_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/ui_particle_renderer.h"

namespace isle {

// May be called before the graphic exists; Init passes the stored sprite on.
void UIParticleRenderer::SetParticleSprite(engine::Sprite sprite) {
  _particleSprite = std::move(sprite);
  if (_graphic != nullptr) _graphic->SetParticleSprite(_particleSprite);
}

// Fails only without a particle system. Running it again reuses the graphic already found or
// added.
bool UIParticleRenderer::Init() {
  if (_particleSystem == nullptr) _particleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
  if (_particleSystem == nullptr) return false;
  engine::ParticleSystem::MainModule& main = _particleSystem->main;
  // Playback is left to OnEnable and its flag.
  main.playOnAwake = false;
  // Lowers the limit but never raises it: 20000 becomes 14000, 500 stays.
  main.maxParticles = std::min(main.maxParticles, MaxParticles);
  main.scalingMode = engine::ParticleSystemScalingMode::Hierarchy;
  if (_particleSystem->textureSheetAnimation.enabled) {
    _particleSystem->textureSheetAnimation.enabled = false;
    engine::Log::Warning("Texture Sheet Animation is not (yet) supported by the UIParticleRenderer.");
  }
  if (auto* own = _particleSystem->gameObject()->GetComponent<engine::ParticleSystemRenderer>()) {
    own->SetEnabled(false);
  }
  if (_graphic == nullptr) _graphic = gameObject()->GetComponent<engine::UIParticleRenderer>();
  if (_graphic == nullptr) _graphic = gameObject()->AddComponent<engine::UIParticleRenderer>();
  _graphic->SetParticleSystem(_particleSystem);
  _graphic->SetParticleSprite(_particleSprite);
  _graphic->SetRaycastTarget(false);
  return true;
}

void UIParticleRenderer::Awake() {
  if (!Init()) SetEnabled(false);
}

void UIParticleRenderer::OnEnable() {
  if (_playOnEnabled && _particleSystem != nullptr) _particleSystem->Play(true);
}

}  // namespace isle
