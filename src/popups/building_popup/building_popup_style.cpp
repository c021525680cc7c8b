/*
 * Turns the popup's JSON text into a style by overwriting built-in values one key at a time. Parse
 * starts from a default style and passes its fields by reference to the readers, which return
 * without touching them when a key is absent or refused. One bad value therefore costs only
 * itself, and the keys after it are still read. Rarity later looks a look up in the resulting map.
 */
#include "src/popups/building_popup/building_popup_style.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

namespace {

using json = nlohmann::json;

void Refuse(const char* key) {
  engine::Log::ErrorFormat("{0}: {1} is not valid; the built-in one is used.", BuildingPopupStyle::AssetPath, key);
}

// Zero and 10000 are both accepted. The range is checked as a double before narrowing, so a huge
// number never reaches the float.
void ReadNumber(const json& root, const char* key, float& value) {
  auto found = root.find(key);
  if (found == root.end()) return;
  if (!found->is_number() || found->get<double>() < 0 || found->get<double>() > 10000) return Refuse(key);
  value = found->get<float>();
}

// Unlike a single number, neither half may be zero: [1200, 0] is refused whole and 1200 is not
// kept. The size check comes before the indexing, so a short array is never read past its end.
void ReadPair(const json& root, const char* key, engine::Vector2& value) {
  auto found = root.find(key);
  if (found == root.end()) return;
  const bool valid = found->is_array() && found->size() == 2 && (*found)[0].is_number() && (*found)[1].is_number() &&
                     (*found)[0].get<double>() > 0 && (*found)[1].get<double>() > 0 &&
                     (*found)[0].get<double>() <= 10000 && (*found)[1].get<double>() <= 10000;
  if (!valid) return Refuse(key);
  value = {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

std::optional<BuildingRarity> RarityNamed(std::string_view name) {
  for (const auto& entry : EnumNames<BuildingRarity>::kValues) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

void ReadRarities(const json& root, std::map<BuildingRarity, BuildingRarityStyle>& rarities) {
  auto found = root.find("rarities");
  if (found == root.end()) return;
  if (!found->is_object()) return Refuse("rarities");
  for (const auto& [name, entry] : found->items()) {
    const std::optional<BuildingRarity> rarity = RarityNamed(name);
    if (!rarity || !entry.is_object()) {
      Refuse("rarities");
      continue;
    }
    // Works on a copy of the current look, so an entry that gives only "windowStyle" keeps its
    // name. A rarity not yet in the map starts with an empty name and the white window.
    BuildingRarityStyle style = rarities[*rarity];
    if (auto key = entry.find("nameKey"); key != entry.end() && key->is_string()) style.nameKey = key->get<std::string>();
    if (auto window = entry.find("windowStyle"); window != entry.end() && window->is_string()) {
      if (auto type = ParsePopupWindowStyleType(window->get<std::string>())) {
        style.windowStyle = *type;
      } else {
        Refuse("windowStyle");
      }
    }
    rarities[*rarity] = style;
  }
}

}  // namespace

const BuildingRarityStyle& BuildingPopupStyle::Rarity(BuildingRarity rarity) const {
  auto found = rarities.find(rarity);
  if (found != rarities.end()) return found->second;
  // Static because a reference is returned; a local would be gone by the time the caller reads it.
  static const BuildingRarityStyle common{"rarity_common", PopupWindowStyleType::Square_White};
  return common;
}

BuildingPopupStyle BuildingPopupStyle::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) return {};
  return Parse(*text);
}

BuildingPopupStyle BuildingPopupStyle::Parse(std::string_view text) {
  BuildingPopupStyle style;
  // With exceptions turned off, broken text yields a discarded value instead of a throw, which the
  // next check catches.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::ErrorFormat("{0} is not a JSON object; the built-in layout is used.", AssetPath);
    return style;
  }
  ReadPair(root, "windowSize", style.windowSize);
  ReadPair(root, "imageSize", style.imageSize);
  ReadNumber(root, "lineHeight", style.lineHeight);
  ReadNumber(root, "lineSpacing", style.lineSpacing);
  ReadPair(root, "priceButtonSize", style.priceButtonSize);
  ReadRarities(root, style.rarities);
  return style;
}

}  // namespace isle
