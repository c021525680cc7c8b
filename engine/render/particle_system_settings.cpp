/*
 * Copies JSON settings into a ParticleSystem, and through a second entry point into its renderer,
 * checking names, types and ranges on the way. A Reader wraps one JSON object; its methods return
 * true for an absent field and leave the target as it was, so settings lie over whatever the
 * target already holds. The callers chain those methods with ||, which stops at the first refusal
 * and leaves its reason in the shared error string. Fields read before that point stay changed.
 */
#include "engine/render/particle_system_settings.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"

namespace engine {

namespace {

// Typed access to one JSON object, with error messages that begin with its name. It keeps a
// reference to the JSON and a plain pointer to the error string, so both must outlive it; here
// Readers are locals of the call that received them.
class Reader {
 public:
  Reader(const nlohmann::json& json, std::string where, std::string* error)
      : _json(json), _where(std::move(where)), _error(error) {}

  // Must run before the fields are read: the getters treat a missing field as fine, so a misspelt
  // name would otherwise look like an absent one.
  bool Object(std::initializer_list<const char*> allowed) {
    if (!_json.is_object()) return Fail("is not an object");
    for (const auto& [key, value] : _json.items()) {
      bool known = false;
      for (const char* name : allowed) known = known || key == name;
      if (!known) return Fail("has no setting \"" + key + "\"");
    }
    return true;
  }

  // The pointer leads into the JSON itself and lasts as long as it does. Null means absent; a
  // field set to JSON null is found and then refused by the typed getters.
  const nlohmann::json* Find(const char* field) const {
    const auto it = _json.find(field);
    return it == _json.end() ? nullptr : &*it;
  }

  bool Number(const char* field, float& out) {
    const nlohmann::json* value = Find(field);
    if (value == nullptr) return true;
    if (!value->is_number() || !std::isfinite(value->get<double>())) return Fail(std::string(field) + " is not a number");
    out = value->get<float>();
    return true;
  }

  // Both bounds are allowed values. A number written as 3.0 is refused, since the JSON library
  // stores it as floating point.
  bool Int(const char* field, int& out, int min, int max) {
    const nlohmann::json* value = Find(field);
    if (value == nullptr) return true;
    // The range is tested in 64 bits before narrowing to int; 4294967297 would otherwise wrap to 1
    // and pass.
    if (!value->is_number_integer() || value->get<std::int64_t>() < min || value->get<std::int64_t>() > max) {
      return Fail(std::string(field) + " is not a whole number from " + std::to_string(min) + " to " +
                  std::to_string(max));
    }
    out = value->get<int>();
    return true;
  }

  bool Bool(const char* field, bool& out) {
    const nlohmann::json* value = Find(field);
    if (value == nullptr) return true;
    if (!value->is_boolean()) return Fail(std::string(field) + " is not true or false");
    out = value->get<bool>();
    return true;
  }

  // Takes two or three numbers. A missing z becomes 0 instead of keeping the old one, so [4, 2]
  // over (1, 1, 5) gives (4, 2, 0). The target is written after all parts have been read, so a bad
  // part leaves it whole.
  bool Vector(const char* field, Vector3& out) {
    const nlohmann::json* value = Find(field);
    if (value == nullptr) return true;
    if (!value->is_array() || value->size() < 2 || value->size() > 3) return Fail(std::string(field) + " is [x, y, z]");
    float parts[3] = {0, 0, 0};
    for (std::size_t i = 0; i < value->size(); ++i) {
      if (!(*value)[i].is_number()) return Fail(std::string(field) + " is [x, y, z]");
      parts[i] = (*value)[i].get<float>();
    }
    out = {parts[0], parts[1], parts[2]};
    return true;
  }

  // The value is parsed into a local first, so a refused curve leaves the target as it was. The
  // parser's own reason is appended after the field name.
  bool Curve(const char* field, MinMaxCurve& out) {
    const nlohmann::json* value = Find(field);
    if (value == nullptr) return true;
    std::string reason;
    auto curve = MinMaxCurve::FromJson(*value, &reason);
    if (!curve) return Fail(std::string(field) + ": " + reason);
    out = std::move(*curve);
    return true;
  }

  bool Colors(const char* field, MinMaxGradient& out) {
    const nlohmann::json* value = Find(field);
    if (value == nullptr) return true;
    std::string reason;
    auto gradient = MinMaxGradient::FromJson(*value, &reason);
    if (!gradient) return Fail(std::string(field) + ": " + reason);
    out = std::move(*gradient);
    return true;
  }

  // Matches the exact spelling, case included: "cone" is not "Cone". A value that is no string
  // falls through to the same message as an unknown name.
  template <class E>
  bool Choice(const char* field, E& out, std::initializer_list<std::pair<const char*, E>> choices) {
    const nlohmann::json* value = Find(field);
    if (value == nullptr) return true;
    if (value->is_string()) {
      for (const auto& [name, choice] : choices) {
        if (*value == name) {
          out = choice;
          return true;
        }
      }
    }
    return Fail(std::string(field) + " is not one of its choices");
  }

  // Returns false so that a caller can report and leave in one statement. With the name "main" and
  // a bad duration the text reads "main duration is not a number".
  bool Fail(const std::string& message) {
    if (_error != nullptr) *_error = _where + " " + message;
    return false;
  }

 private:
  const nlohmann::json& _json;
  std::string _where;
  // May be null, when the caller wants no reason.
  std::string* _error;
};

}  // namespace

bool ApplyParticleSystemSettings(ParticleSystem& system, const nlohmann::json& json, const SpriteResolver& sprites,
                                 std::string* error) {
  Reader root(json, "particle system", error);
  // The name "renderer" is accepted so that one document can describe both parts, but its content
  // is not read here; ApplyParticleRendererSettings takes that inner object.
  if (!root.Object({"main", "emission", "shape", "sizeOverLifetime", "colorOverLifetime", "rotationOverLifetime",
                    "textureSheetAnimation", "renderer"})) {
    return false;
  }
  if (const nlohmann::json* main = root.Find("main")) {
    Reader r(*main, "main", error);
    auto& m = system.main;
    if (!r.Object({"duration", "loop", "startDelay", "startLifetime", "startSpeed", "startSize", "startRotation",
                   "startColor", "gravityModifier", "simulationSpace", "simulationSpeed", "useUnscaledTime",
                   "playOnAwake", "maxParticles"}) ||
        !r.Number("duration", m.duration) || !r.Bool("loop", m.loop) || !r.Curve("startDelay", m.startDelay) ||
        !r.Curve("startLifetime", m.startLifetime) || !r.Curve("startSpeed", m.startSpeed) ||
        !r.Curve("startSize", m.startSize) || !r.Curve("startRotation", m.startRotation) ||
        !r.Colors("startColor", m.startColor) || !r.Curve("gravityModifier", m.gravityModifier) ||
        !r.Choice("simulationSpace", m.simulationSpace,
                  {{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}}) ||
        !r.Number("simulationSpeed", m.simulationSpeed) || !r.Bool("useUnscaledTime", m.useUnscaledTime) ||
        !r.Bool("playOnAwake", m.playOnAwake) || !r.Int("maxParticles", m.maxParticles, 0, ParticleSystem::kParticleLimit)) {
      return false;
    }
    // Number accepts negative values, so this bound is tested after the field has been written.
    if (m.duration < 0) return r.Fail("duration is below 0");
  }
  if (const nlohmann::json* emission = root.Find("emission")) {
    Reader r(*emission, "emission", error);
    auto& e = system.emission;
    if (!r.Object({"enabled", "rateOverTime", "rateOverTimeMultiplier", "bursts"}) || !r.Bool("enabled", e.enabled) ||
        !r.Curve("rateOverTime", e.rateOverTime) || !r.Number("rateOverTimeMultiplier", e.rateOverTimeMultiplier)) {
      return false;
    }
    if (const nlohmann::json* bursts = r.Find("bursts")) {
      if (!bursts->is_array()) return r.Fail("bursts is not a list");
      // A given list replaces the old bursts instead of adding to them: [] removes them all, while
      // leaving the field out keeps them.
      e.bursts.clear();
      for (const nlohmann::json& entry : *bursts) {
        Reader b(entry, "burst", error);
        // A fresh burst per entry, so omitted fields fall back to the struct's defaults and not to
        // the previous entry's values.
        ParticleBurst burst;
        if (!b.Object({"time", "count", "cycles", "interval", "probability"}) || !b.Number("time", burst.time) ||
            !b.Curve("count", burst.count) || !b.Int("cycles", burst.cycleCount, 0, 1000000) ||
            !b.Number("interval", burst.repeatInterval) || !b.Number("probability", burst.probability)) {
          return false;
        }
        e.bursts.push_back(std::move(burst));
      }
    }
  }
  if (const nlohmann::json* shape = root.Find("shape")) {
    Reader r(*shape, "shape", error);
    auto& s = system.shape;
    if (!r.Object({"enabled", "type", "angle", "radius", "radiusThickness", "arc", "scale", "position", "rotation"}) ||
        !r.Bool("enabled", s.enabled) ||
        !r.Choice("type", s.shapeType,
                  {{"Cone", ParticleSystemShapeType::Cone}, {"Box", ParticleSystemShapeType::Box},
                   {"Circle", ParticleSystemShapeType::Circle}}) ||
        !r.Number("angle", s.angle) || !r.Number("radius", s.radius) || !r.Number("radiusThickness", s.radiusThickness) ||
        !r.Number("arc", s.arc) || !r.Vector("scale", s.scale) || !r.Vector("position", s.position) ||
        !r.Number("rotation", s.rotation)) {
      return false;
    }
  }
  // The value is the field itself, not an object with settings, so it is read through root. Naming
  // the module switches it on, and that happens before the value is checked.
  if (root.Find("sizeOverLifetime") != nullptr) {
    system.sizeOverLifetime.enabled = true;
    if (!root.Curve("sizeOverLifetime", system.sizeOverLifetime.size)) return false;
  }
  if (root.Find("rotationOverLifetime") != nullptr) {
    system.rotationOverLifetime.enabled = true;
    if (!root.Curve("rotationOverLifetime", system.rotationOverLifetime.angularVelocity)) return false;
  }
  if (root.Find("colorOverLifetime") != nullptr) {
    system.colorOverLifetime.enabled = true;
    if (!root.Colors("colorOverLifetime", system.colorOverLifetime.color)) return false;
  }
  if (const nlohmann::json* sheet = root.Find("textureSheetAnimation")) {
    Reader r(*sheet, "textureSheetAnimation", error);
    auto& t = system.textureSheetAnimation;
    // Naming the module is what enables it; "enabled" is not among its settings and would be
    // refused.
    t.enabled = true;
    if (!r.Object({"mode", "tilesX", "tilesY", "sprites", "frameOverTime", "startFrame", "cycles"}) ||
        !r.Choice("mode", t.mode,
                  {{"Grid", ParticleSystemAnimationMode::Grid}, {"Sprites", ParticleSystemAnimationMode::Sprites}}) ||
        !r.Int("tilesX", t.numTilesX, 1, 64) || !r.Int("tilesY", t.numTilesY, 1, 64) ||
        !r.Curve("frameOverTime", t.frameOverTime) || !r.Curve("startFrame", t.startFrame) ||
        !r.Int("cycles", t.cycleCount, 1, 1000)) {
      return false;
    }
    if (const nlohmann::json* keys = r.Find("sprites")) {
      if (!keys->is_array()) return r.Fail("sprites is not a list of picture keys");
      t.sprites.clear();
      for (const nlohmann::json& key : *keys) {
        if (!key.is_string()) return r.Fail("sprites is not a list of picture keys");
        // Without a resolver each key still adds an empty Sprite, so the list keeps its length and
        // frame numbers keep their places.
        t.sprites.push_back(sprites ? sprites(key.get<std::string>()) : Sprite());
      }
    }
  }
  return true;
}

bool ApplyParticleRendererSettings(ParticleSystemRenderer& renderer, const nlohmann::json& json,
                                   const SpriteResolver& sprites, std::string* error) {
  Reader r(json, "renderer", error);
  if (!r.Object({"sprite", "blend", "sortingLayer", "sortingOrder"})) return false;
  // Locals start from the renderer's current values, so an omitted field sets the same value
  // again. Both are checked before either is applied.
  BlendMode blend = renderer.blendMode();
  int order = renderer.sortingOrder();
  if (!r.Choice("blend", blend, {{"Alpha", BlendMode::Alpha}, {"Additive", BlendMode::Additive}}) ||
      !r.Int("sortingOrder", order, -32768, 32767)) {
    return false;
  }
  renderer.SetBlendMode(blend);
  renderer.SetSortingOrder(order);
  // Layer and sprite are checked after blend and order have been applied, so a refusal here leaves
  // those two changed.
  if (const nlohmann::json* layer = r.Find("sortingLayer")) {
    if (!layer->is_string()) return r.Fail("sortingLayer is not a name");
    renderer.SetSortingLayerName(layer->get<std::string>());
  }
  if (const nlohmann::json* sprite = r.Find("sprite")) {
    if (!sprite->is_string()) return r.Fail("sprite is not a picture key");
    renderer.SetSprite(sprites ? sprites(sprite->get<std::string>()) : Sprite());
  }
  return true;
}

}  // namespace engine
