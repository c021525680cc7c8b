/*
 * Fills a layout from JSON text by starting with the struct's built-in values and overwriting one
 * field per valid key. Load fetches the text and hands it to Parse, which sends each key through
 * the Read overload that fits the field's type. Keys are independent, so a bad value costs only
 * its own field, while text that is not a JSON object leaves the whole default layout in place.
 */
#include "src/popups/shop_popup/shop_popup_layout.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace isle {

namespace {

using nlohmann::json;

// The limit is on the magnitude, so a negative offset such as -72 passes and 10000 itself is still
// accepted. An absent key returns without a warning.
void Read(const json& root, const char* key, float& target) {
  auto it = root.find(key);
  if (it == root.end()) return;
  if (!it->is_number() || !std::isfinite(it->get<double>()) || std::abs(it->get<double>()) > 10000) {
    engine::Log::Warning(std::string("The shop layout's \"") + key + "\" is not a number of the layout; kept the default.");
    return;
  }
  target = it->get<float>();
}

// Both elements are checked before the target is written, so a pair is replaced whole or not at
// all.
void Read(const json& root, const char* key, engine::Vector2& target) {
  auto it = root.find(key);
  if (it == root.end()) return;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
      std::abs((*it)[0].get<double>()) > 10000 || std::abs((*it)[1].get<double>()) > 10000) {
    engine::Log::Warning(std::string("The shop layout's \"") + key + "\" is not a pair of numbers; kept the default.");
    return;
  }
  target = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

ShopPopupLayout ShopPopupLayout::Parse(std::string_view text) {
  ShopPopupLayout layout;
  // The false argument turns parse exceptions off: broken text gives a discarded value, which is
  // not an object and so fails the next check.
  const json root = json::parse(text, nullptr, false);
  if (!root.is_object()) {
    engine::Log::Warning("The shop layout is not a JSON object; the built-in layout is used.");
    return layout;
  }
  Read(root, "windowSize", layout.windowSize);
  Read(root, "windowOffsetY", layout.windowOffsetY);
  Read(root, "tabSize", layout.tabSize);
  Read(root, "tabSpacing", layout.tabSpacing);
  Read(root, "tabRowY", layout.tabRowY);
  Read(root, "contentInsetX", layout.contentInsetX);
  Read(root, "contentTop", layout.contentTop);
  Read(root, "contentBottom", layout.contentBottom);
  Read(root, "cardSpacing", layout.cardSpacing);
  Read(root, "currencyCardSize", layout.currencyCardSize);
  Read(root, "buildingPackCardSize", layout.buildingPackCardSize);
  Read(root, "filterSize", layout.filterSize);
  Read(root, "tabsSlideDistance", layout.tabsSlideDistance);
  Read(root, "tabsSlideSeconds", layout.tabsSlideSeconds);
  Read(root, "tabSaleBadgeSize", layout.tabSaleBadgeSize);
  Read(root, "tabTimerSize", layout.tabTimerSize);
  Read(root, "saleRibbonSize", layout.saleRibbonSize);
  Read(root, "keyBarWidth", layout.keyBarWidth);
  return layout;
}

ShopPopupLayout ShopPopupLayout::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) {
    engine::Log::Warning("The shop layout file is missing; the built-in layout is used.");
    return {};
  }
  return Parse(*text);
}

}  // namespace isle
