/*
 * Turns the JSON text of the surface colour asset into a map from SurfaceType to colour and
 * answers lookups in it. Load reads the asset and hands its text to Parse, which keeps the entries
 * it understands and passes over the others. Unreadable input therefore ends in a smaller or empty
 * table, and GetColor covers the gaps with a fallback colour.
 */
#include "src/grid/view/overlays/surface_type_colors.h"

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/color.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

SurfaceTypeColors SurfaceTypeColors::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) {
    engine::Log::ErrorFormat("The surface colours '{0}' could not be read.", AssetPath);
    return {};
  }
  return Parse(*text);
}

SurfaceTypeColors SurfaceTypeColors::Parse(std::string_view text) {
  // The false turns parse exceptions off: malformed text gives a discarded value, which is not an
  // object and so ends in the error branch below.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  std::map<SurfaceType, engine::Color> colors;
  const auto list = root.is_object() ? root.find("colors") : root.end();
  if (!root.is_object() || list == root.end() || !list->is_array()) {
    engine::Log::ErrorFormat("The surface colours '{0}' hold no list of colours.", AssetPath);
    return {};
  }
  for (const nlohmann::json& entry : *list) {
    const auto type = entry.is_object() ? entry.find("SurfaceType") : entry.end();
    const auto color = entry.is_object() ? entry.find("Color") : entry.end();
    std::optional<SurfaceType> surfaceType;
    std::optional<engine::Color> value;
    if (entry.is_object() && type != entry.end() && type->is_string()) {
      const std::string name = type->get<std::string>();
      for (const auto& known : EnumNames<SurfaceType>::kValues) {
        // The match is exact, case included; a name without a row leaves surfaceType empty and the
        // entry is refused below.
        if (known.name == name) surfaceType = known.value;
      }
    }
    if (entry.is_object() && color != entry.end() && color->is_string()) value = engine::ParseHexColor(color->get<std::string>());
    if (!surfaceType || !value) {
      engine::Log::ErrorFormat("A surface colour in '{0}' is not a kind and a colour such as \"#7CF25E\": {1}",
                               AssetPath, entry.dump());
      continue;
    }
    // A kind listed twice keeps its last colour.
    colors[*surfaceType] = *value;
  }
  return SurfaceTypeColors(std::move(colors));
}

engine::Color SurfaceTypeColors::GetColor(SurfaceType surfaceType) const {
  // A plain find adds nothing to the table, so a missing kind is logged again at each call.
  const auto found = _lookup.find(surfaceType);
  if (found != _lookup.end()) return found->second;
  engine::Log::ErrorFormat("Missing color for {0}", std::string(NameOf(surfaceType)));
  return engine::Color::Magenta();
}

}  // namespace isle
