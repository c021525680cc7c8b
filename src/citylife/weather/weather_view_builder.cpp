/*
 * Turns the weather JSON into a tree of objects: a root with the view, a child for each state and
 * below it a child for each part with its particle system. Bad numbers are replaced or clamped on
 * the way, and an unreadable file still yields a view, just one without states. Emitter sizes in
 * the data are fractions, so FitWeatherToArea has to run after the build to scale them to an
 * island. The caller still has to initialise the returned view with a manager.
 */
#include "src/citylife/weather/weather_view_builder.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/particle_system_settings.h"
#include "engine/render/sprite_library.h"
#include "src/citylife/weather/weather_manager_view.h"
#include "src/foundations/tweener/tweener.h"

namespace isle {

namespace {

constexpr const char* kFile = "ui/weather.json";

// A part's emitter in fractions of the island, kept so the view can be fitted to any island.
class WeatherAreaShape : public engine::Component {
 public:
  engine::Vector3 unitScale{1, 1, 1};
  // Together with unitScale this keeps the values from the data, because fitting overwrites the
  // ones in the particle system.
  engine::Vector3 unitPosition;
};

// The resolver is created on the first call and then shared, so the returned reference stays valid
// after the call.
const engine::SpriteResolver& Pictures() {
  static const engine::SpriteResolver resolve = [](std::string_view key) { return engine::SpriteLibrary::Load(key); };
  return resolve;
}

WeatherStateComponentView* BuildPart(engine::Transform& state, const nlohmann::json& part) {
  const std::string name = part.value("name", std::string("Part"));
  engine::GameObject* object = engine::GameObject::Create(name, &state);
  auto* system = object->AddComponent<engine::ParticleSystem>();
  nlohmann::json settings = part;
  // The name is for the object and the log, so it is taken out of the copy before the rest is
  // applied as particle settings.
  settings.erase("name");
  const nlohmann::json renderer = settings.value("renderer", nlohmann::json::object());
  std::string reason;
  // The check stops at the first failure: if the system's settings are refused, no renderer
  // component is added, and reason tells about that failure.
  if (!engine::ApplyParticleSystemSettings(*system, settings, Pictures(), &reason) ||
      !engine::ApplyParticleRendererSettings(*object->AddComponent<engine::ParticleSystemRenderer>(), renderer,
                                             Pictures(), &reason)) {
    engine::Log::ErrorFormat("Weather part '{0}': {1}", name, reason);
  }
  auto* shape = object->AddComponent<WeatherAreaShape>();
  // Read only after the settings have been applied; before that the shape would not hold the
  // data's fractions.
  shape->unitScale = system->shape.scale;
  shape->unitPosition = system->shape.position;
  // The particles come and go with their own lifetimes, so the fade itself takes no time.
  auto* view = object->AddComponent<WeatherStateComponentView>();
  view->Setup(object->AddComponent<Tweener>(), nullptr, system);
  return view;
}

std::optional<nlohmann::json> LoadStates() {
  const std::optional<std::string> text = engine::Resources::LoadText(kFile);
  if (!text) {
    engine::Log::ErrorFormat("{0} cannot be read; no weather is shown.", kFile);
    return std::nullopt;
  }
  // With exceptions turned off, broken text gives a discarded value, which is not an object and so
  // ends in the malformed branch.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object() || !json.contains("states") || !json["states"].is_array()) {
    engine::Log::ErrorFormat("{0} is malformed; no weather is shown.", kFile);
    return std::nullopt;
  }
  return json["states"];
}

// A missing key and a value of another type, such as the text "60", both give the fallback.
float Number(const nlohmann::json& json, const char* key, float fallback) {
  const auto it = json.find(key);
  return it != json.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace

WeatherManagerView* BuildWeatherView(engine::Transform& parent) {
  engine::GameObject* root = engine::GameObject::Create("Weather", &parent);
  auto* view = root->AddComponent<WeatherManagerView>();
  std::vector<WeatherStateView*> states;
  if (const std::optional<nlohmann::json> entries = LoadStates()) {
    for (const nlohmann::json& entry : *entries) {
      // A skipped entry takes no index, so the indexes the manager saves count only the states
      // that were built.
      if (!entry.is_object()) continue;
      // Durations are at least 1 second and never crossed: a minimum of 0.2 becomes 1, and 90 with
      // a maximum of 30 becomes 90 to 90. Without a maximum the duration is fixed at the minimum,
      // and a negative weight becomes 0.
      const float minDuration = std::max(1.0f, Number(entry, "minDuration", 60));
      const float maxDuration = std::max(minDuration, Number(entry, "maxDuration", minDuration));
      const float weight = std::max(0.0f, Number(entry, "weight", 1));
      engine::GameObject* object = engine::GameObject::Create(entry.value("name", std::string("State")), root->transform());
      std::vector<WeatherStateComponentView*> parts;
      if (const auto list = entry.find("parts"); list != entry.end() && list->is_array()) {
        for (const nlohmann::json& part : *list) {
          if (part.is_object()) parts.push_back(BuildPart(*object->transform(), part));
        }
      }
      auto* state = object->AddComponent<WeatherStateView>();
      state->Setup(std::move(parts), minDuration, maxDuration, weight);
      states.push_back(state);
    }
  }
  // The list may be empty; the view then never picks a state.
  view->SetStates(std::move(states));
  return view;
}

void FitWeatherToArea(WeatherManagerView& view, engine::Vector2 centre, engine::Vector2 size) {
  view.transform()->SetPosition({centre.x, centre.y, 0});
  // A rotated emitter turns its length to either side, so it spans the island's longer side.
  const float span = std::max(size.x, size.y);
  for (WeatherAreaShape* shape : view.gameObject()->GetComponentsInChildren<WeatherAreaShape>(true)) {
    engine::ParticleSystem* system = shape->gameObject()->GetComponent<engine::ParticleSystem>();
    if (system == nullptr) continue;
    // Calculated from the stored fractions, so fitting again does not multiply an earlier result.
    // For an island of 1400 by 800 the span is 1400: a unit scale of 1.2 becomes 1680 on x or y,
    // while a unit position of 0.5 becomes 700 on x and 400 on y.
    system->shape.scale = {shape->unitScale.x * span, shape->unitScale.y * span, shape->unitScale.z};
    system->shape.position = {shape->unitPosition.x * size.x, shape->unitPosition.y * size.y, 0};
  }
}

}  // namespace isle
