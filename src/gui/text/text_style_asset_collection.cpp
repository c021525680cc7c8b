/*
 * Turns the style table's JSON into shared, immutable styles and finds them by type. Load passes
 * ReadStyle to the generic entry reader; ReadStyle takes the colour, then has ReadEffect build
 * each item of the effect list from the two field helpers. The helpers only return empty on bad
 * input, and their callers, which know the expected shape, fill in the error text.
 */
#include "src/gui/text/text_style_asset_collection.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/citylife/asset_collections/asset_collection_data.h"
#include "src/foundations/utilities/enum_by_name.h"

namespace isle {

namespace {

// A missing field, a non-string and text that doesn't parse as a colour all come back empty, so
// callers report them with one message.
std::optional<engine::Color> ColorField(const nlohmann::json& value, const char* field) {
  const auto it = value.find(field);
  if (it == value.end() || !it->is_string()) return std::nullopt;
  return engine::ParseHexColor(it->get_ref<const std::string&>());
}

// Two finite numbers, within a sane span of text units.
std::optional<engine::Vector2> SizeField(const nlohmann::json& value) {
  const auto it = value.find("size");
  // The length is tested before the elements because indexing a const json array past its end is
  // undefined. [1] and [1, 2, 3] both fail here.
  if (it == value.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    return std::nullopt;
  }
  const double x = (*it)[0].get<double>(), y = (*it)[1].get<double>();
  // The bound is inclusive: [100, -100] passes, [100.5, 0] does not.
  if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 100 || std::fabs(y) > 100) return std::nullopt;
  return engine::Vector2{static_cast<float>(x), static_cast<float>(y)};
}

std::shared_ptr<const LumoTextEffectBase> ReadEffect(const nlohmann::json& value, std::string& error) {
  // A value that isn't an object gets an empty type, matches no branch and ends at the last error.
  const std::string type = value.is_object() ? value.value("type", std::string()) : std::string();
  if (type == "Shadow" || type == "Outline") {
    const std::optional<engine::Color> color = ColorField(value, "color");
    const std::optional<engine::Vector2> size = SizeField(value);
    if (!color || !size) {
      error = "a " + type + " is {\"color\": \"#RRGGBB\", \"size\": [x, y]}";
      return nullptr;
    }
    if (type == "Shadow") return std::make_shared<const LumoTextEffectShadow>(*color, *size);
    return std::make_shared<const LumoTextEffectOutline>(*color, *size);
  }
  if (type == "Gradient") {
    const std::optional<engine::Color> top = ColorField(value, "top");
    const std::optional<engine::Color> bottom = ColorField(value, "bottom");
    const auto offset = value.find("fadeOffset");
    const bool offsetOk = offset == value.end() || (offset->is_number() && std::isfinite(offset->get<double>()));
    // The default holds only while the field is absent. A present value that isn't a string or a
    // known name empties it, so the effect is refused instead of quietly running top to bottom.
    std::optional<GradientDirection> direction = GradientDirection::TopToBottom;
    if (const auto it = value.find("direction"); it != value.end()) {
      direction = it->is_string() ? EnumByName<GradientDirection>(it->get_ref<const std::string&>()) : std::nullopt;
    }
    if (!top || !bottom || !offsetOk || !direction) {
      error = "a Gradient is {\"top\", \"bottom\", \"fadeOffset\"?, \"direction\"?}";
      return nullptr;
    }
    const float fade = offset == value.end() ? 0.0f : static_cast<float>(offset->get<double>());
    return std::make_shared<const LumoTextEffectGradient>(*top, *bottom, fade, *direction);
  }
  error = "an effect's \"type\" is Shadow, Outline or Gradient";
  return nullptr;
}

}  // namespace

std::optional<std::shared_ptr<const TextStyleSettings>> TextStyleAssetCollection::ReadStyle(
    const nlohmann::json& value, std::string& error) {
  const std::optional<engine::Color> color = value.is_object() ? ColorField(value, "color") : std::nullopt;
  if (!color) {
    error = "a text style is {\"color\": \"#RRGGBB\", \"effects\": [...]}";
    return std::nullopt;
  }
  std::vector<std::shared_ptr<const LumoTextEffectBase>> effects;
  // Without the field the style has a colour and no effects. An explicit null counts as present
  // but is no array, so it is refused.
  if (const auto list = value.find("effects"); list != value.end()) {
    if (!list->is_array()) {
      error = "\"effects\" is a list";
      return std::nullopt;
    }
    for (const nlohmann::json& item : *list) {
      std::shared_ptr<const LumoTextEffectBase> effect = ReadEffect(item, error);
      // One bad effect drops the whole style; error already holds ReadEffect's message.
      if (effect == nullptr) return std::nullopt;
      effects.push_back(std::move(effect));
    }
  }
  return std::make_shared<const TextStyleSettings>(*color, std::move(effects));
}

std::unique_ptr<TextStyleAssetCollection> TextStyleAssetCollection::Load(std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  // With no JSON to read, Load still returns a collection, just an empty one in which Find gives
  // null for each type.
  if (!json) return std::make_unique<TextStyleAssetCollection>(std::vector<SerializedDictionary>{});
  return std::make_unique<TextStyleAssetCollection>(
      asset_data::ReadEntries<TextStyleType, std::shared_ptr<const TextStyleSettings>>(*json, path, &ReadStyle));
}

std::shared_ptr<const TextStyleSettings> TextStyleAssetCollection::Find(TextStyleType type) const {
  for (const SerializedDictionary& entry : _assets) {
    if (entry.Key() == type) return entry.Value();
  }
  return nullptr;
}

}  // namespace isle
