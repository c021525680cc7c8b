// The template of a spawned particle effect, read from a data file (data/particles/*.json):
//   {"kind": "SpawnedParticles" | "SpawnedCurrencyParticles", "interface"?: false,
//    "systems": [{"name", "position"?: [x, y], ...particle system settings with "renderer"}]}
// Instantiating it builds a fresh effect: a root with the effect component and one child per
// system, drawn in the world or, with "interface", as part of the interface.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class Transform;
}

namespace isle {

class SpawnedParticles;

class SpawnedParticlesTemplate {
 public:
  // None, with the reason in error, for a file that is missing or malformed (every system's
  // settings are tried once here).
  static std::optional<SpawnedParticlesTemplate> Load(std::string_view path, std::string* error = nullptr);
  static std::optional<SpawnedParticlesTemplate> FromJson(std::string name, nlohmann::json json,
                                                          std::string* error = nullptr);

  const std::string& name() const { return _name; }
  bool IsCurrencyParticles() const { return _currency; }

  // A new effect under parent (the active scene's root when null); pictures from the sprite library.
  SpawnedParticles* Instantiate(engine::Transform* parent) const;

 private:
  std::string _name;
  bool _currency = false;
  bool _interface = false;
  nlohmann::json _systems;
};

}  // namespace isle
