/*
 * Turns a JSON description into a checked template and builds effect objects from it. Load reads
 * the text, takes the template's name from the path and hands both to FromJson, which tries every
 * system on scratch objects and keeps the systems' raw JSON. Instantiate applies those settings
 * again, this time to real components and with pictures from the sprite library. Both passes strip
 * an entry through Settings first, so the engine's functions see the same fields each time.
 */
#include "src/services/particles/spawned_particles_template.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/particle_system_settings.h"
#include "engine/render/sprite_library.h"
#include "engine/render/ui_particle_renderer.h"
#include "engine/ui/rect_transform.h"
#include "src/services/particles/spawned_particles.h"

namespace isle {

namespace {

// Returning nullopt_t lets a check write its message and leave in a single return statement. The
// message is dropped when the caller passed no error string.
std::nullopt_t Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return std::nullopt;
}

// The resolver is built on the first call and shared by later ones, so the returned reference
// stays valid after the call.
const engine::SpriteResolver& LibraryPictures() {
  static const engine::SpriteResolver resolve = [](std::string_view key) { return engine::SpriteLibrary::Load(key); };
  return resolve;
}

// A system's settings without the fields of the template itself.
nlohmann::json Settings(const nlohmann::json& system) {
  // Erases from a copy, because the caller still reads the name and position from the entry
  // itself. Erasing a key that is absent does nothing, so a system without a position needs no
  // special case.
  nlohmann::json settings = system;
  settings.erase("name");
  settings.erase("position");
  return settings;
}

}  // namespace

std::optional<SpawnedParticlesTemplate> SpawnedParticlesTemplate::Load(std::string_view path, std::string* error) {
  const std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) return Fail(error, "no file " + std::string(path));
  // With exceptions switched off, bad text yields a discarded value instead of a throw, and the
  // next check turns that into an ordinary error.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) return Fail(error, std::string(path) + " is not JSON");
  std::string name(path);
  // The folders go before the extension, so a dot in a folder name cannot be taken for the start
  // of the extension: "data/particles/coins.json" becomes "coins.json" and then "coins". Only the
  // last dot counts, so "coins.big.json" gives "coins.big".
  if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return FromJson(std::move(name), std::move(json), error);
}

std::optional<SpawnedParticlesTemplate> SpawnedParticlesTemplate::FromJson(std::string name, nlohmann::json json,
                                                                           std::string* error) {
  if (!json.is_object()) return Fail(error, "a particle template is an object");
  SpawnedParticlesTemplate result;
  result._name = std::move(name);
  // A file without a kind makes the plain effect; an unknown kind is refused below rather than
  // treated as plain.
  const std::string kind = json.value("kind", std::string("SpawnedParticles"));
  if (kind != "SpawnedParticles" && kind != "SpawnedCurrencyParticles") {
    return Fail(error, "\"kind\" is SpawnedParticles or SpawnedCurrencyParticles");
  }
  result._currency = kind == "SpawnedCurrencyParticles";
  if (const auto it = json.find("interface"); it != json.end()) {
    if (!it->is_boolean()) return Fail(error, "\"interface\" is true or false");
    result._interface = it->get<bool>();
  }
  const auto systems = json.find("systems");
  if (systems == json.end() || !systems->is_array()) return Fail(error, "a particle template needs \"systems\"");
  // Each system's settings are tried on a scratch system now, so that a broken file is refused when
  // it loads, not when it plays.
  for (const nlohmann::json& system : *systems) {
    if (!system.is_object() || !system.contains("name") || !system["name"].is_string()) {
      return Fail(error, "every system has a \"name\"");
    }
    // The position may be left out, but one that is present must be exactly two numbers, because
    // Instantiate reads both elements without checking them again.
    const auto position = system.find("position");
    if (position != system.end() && (!position->is_array() || position->size() != 2 || !(*position)[0].is_number() ||
                                     !(*position)[1].is_number())) {
      return Fail(error, "\"position\" is [x, y]");
    }
    std::string reason;
    // The probes are new for each system, so settings left by one entry cannot affect the check of
    // the next. The sprite library is not passed in here, unlike in Instantiate.
    engine::ParticleSystem probe;
    engine::ParticleSystemRenderer probeRenderer;
    const nlohmann::json settings = Settings(system);
    // The renderer is tried only once the system's own settings were accepted, so the reason
    // reported belongs to the first step that failed.
    if (!engine::ApplyParticleSystemSettings(probe, settings, {}, &reason) ||
        (settings.contains("renderer") &&
         !engine::ApplyParticleRendererSettings(probeRenderer, settings["renderer"], {}, &reason))) {
      return Fail(error, system["name"].get<std::string>() + ": " + reason);
    }
  }
  // Copied only after every entry has passed, which is what allows Instantiate to read names and
  // positions without checks.
  result._systems = *systems;
  return result;
}

SpawnedParticles* SpawnedParticlesTemplate::Instantiate(engine::Transform* parent) const {
  // Built inactive, so nothing wakes before it is complete.
  engine::GameObject* root = engine::GameObject::Create(_name, parent);
  root->SetActive(false);
  if (_interface) root->AddComponent<engine::RectTransform>();
  SpawnedParticles* effect =
      _currency ? root->AddComponent<SpawnedCurrencyParticles>() : root->AddComponent<SpawnedParticles>();
  std::vector<engine::ParticleSystem*> systems;
  for (const nlohmann::json& entry : _systems) {
    engine::GameObject* child = engine::GameObject::Create(entry["name"].get<std::string>(), root->transform());
    if (_interface) child->AddComponent<engine::RectTransform>();
    if (const auto position = entry.find("position"); position != entry.end()) {
      child->transform()->SetLocalPosition({(*position)[0].get<float>(), (*position)[1].get<float>(), 0});
    }
    auto* system = child->AddComponent<engine::ParticleSystem>();
    // Turned off before the root is activated at the end, leaving the start to the effect's Play.
    system->main.playOnAwake = false;
    const nlohmann::json settings = Settings(entry);
    std::string reason;
    // A failure here is logged and the build goes on, so the caller still gets an effect that
    // includes this system.
    if (!engine::ApplyParticleSystemSettings(*system, settings, LibraryPictures(), &reason)) {
      engine::Log::Error("Particle template '" + _name + "': " + reason);
    }
    // A missing renderer becomes an empty object, so both branches below can use it without asking
    // whether it was there.
    const nlohmann::json renderer = settings.value("renderer", nlohmann::json::object());
    if (_interface) {
      auto* ui = child->AddComponent<engine::UIParticleRenderer>();
      // In the interface only the sprite is taken from the renderer settings; the other renderer
      // fields apply to effects drawn in the world.
      if (const auto sprite = renderer.find("sprite"); sprite != renderer.end() && sprite->is_string()) {
        ui->SetParticleSprite(engine::SpriteLibrary::Load(sprite->get<std::string>()));
      }
    } else {
      auto* world = child->AddComponent<engine::ParticleSystemRenderer>();
      if (!engine::ApplyParticleRendererSettings(*world, renderer, LibraryPictures(), &reason)) {
        engine::Log::Error("Particle template '" + _name + "': " + reason);
      }
    }
    systems.push_back(system);
  }
  effect->SetParticleSystems(std::move(systems));
  root->SetActive(true);
  return effect;
}

}  // namespace isle
