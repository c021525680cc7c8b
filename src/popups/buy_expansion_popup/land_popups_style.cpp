/*
 * Fills a LandPopupsStyle from JSON text by starting with the struct's built-in numbers and
 * overwriting just those the text supplies in a valid form. Load fetches the text and hands it to
 * Parse, which goes section by section through Section, ReadNumber and ReadPair. The readers check
 * a value before they write it, so one bad entry leaves its neighbours in force. Absent keys and
 * sections pass silently, while a present but unusable number is logged.
 */
#include "src/popups/buy_expansion_popup/land_popups_style.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace isle {

namespace {

using json = nlohmann::json;

// The upper limit of 10000 is inclusive. Zero passes for a plain number such as a spacing, but not
// for the half of a pair, since a window or button with no width could not be used.
bool InRange(const json& value, bool positive) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  return number <= 10000 && (positive ? number > 0 : number >= 0);
}

void ReadNumber(const json& section, const char* key, float& value) {
  auto found = section.find(key);
  if (found == section.end()) return;
  if (!InRange(*found, false)) {
    engine::Log::ErrorFormat("{0}: {1} is not a size; the built-in one is used.", LandPopupsStyle::AssetPath, key);
    return;
  }
  value = found->get<float>();
}

// A pair is taken whole or not at all: [800] and [-1, 520] both leave the two built-in numbers
// untouched.
void ReadPair(const json& section, const char* key, engine::Vector2& value) {
  auto found = section.find(key);
  if (found == section.end()) return;
  if (!found->is_array() || found->size() != 2 || !InRange((*found)[0], true) || !InRange((*found)[1], true)) {
    engine::Log::ErrorFormat("{0}: {1} is not a size; the built-in one is used.", LandPopupsStyle::AssetPath, key);
    return;
  }
  value = {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

// The result points into root, so root must outlive it.
const json* Section(const json& root, const char* key) {
  auto found = root.find(key);
  return found != root.end() && found->is_object() ? &*found : nullptr;
}

}  // namespace

LandPopupsStyle LandPopupsStyle::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) return {};
  return Parse(*text);
}

LandPopupsStyle LandPopupsStyle::Parse(std::string_view text) {
  LandPopupsStyle style;
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // check catches.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::ErrorFormat("{0} is not a JSON object; the built-in layout is used.", AssetPath);
    return style;
  }
  if (const json* s = Section(root, "buyExpansion")) {
    ReadPair(*s, "windowSize", style.buyExpansion.windowSize);
    ReadPair(*s, "buttonSize", style.buyExpansion.buttonSize);
    ReadNumber(*s, "buttonSpacing", style.buyExpansion.buttonSpacing);
    ReadNumber(*s, "iconSize", style.buyExpansion.iconSize);
  }
  if (const json* s = Section(root, "chestPreview")) {
    ReadPair(*s, "windowSize", style.chestPreview.windowSize);
    ReadNumber(*s, "listTop", style.chestPreview.listTop);
    ReadNumber(*s, "listHeight", style.chestPreview.listHeight);
  }
  if (const json* s = Section(root, "island")) {
    ReadPair(*s, "windowSize", style.island.windowSize);
    ReadNumber(*s, "iconSize", style.island.iconSize);
    ReadPair(*s, "buttonSize", style.island.buttonSize);
    ReadNumber(*s, "surfaceRowHeight", style.island.surfaceRowHeight);
  }
  if (const json* s = Section(root, "characterMessage")) {
    ReadPair(*s, "characterSize", style.characterMessage.characterSize);
    ReadPair(*s, "balloonSize", style.characterMessage.balloonSize);
  }
  return style;
}

}  // namespace isle
