/*
 * Reads the style's JSON on top of the built-in values. Load fetches the text and hands it to
 * Parse, which starts from a default LanguageSelectStyle and has a Reader look up one path after
 * another. The Reader writes to a target only once the value has passed its type and range checks,
 * so a bad entry costs no more than its own field. Absent entries are passed over silently, bad
 * ones are logged with their path.
 */
#include "src/services/language_select/language_select_style.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace isle {

namespace {

using nlohmann::json;

// Sizes and places stay within a few screens; anything else is a typing error.
constexpr double kLargest = 10000;

using Path = std::vector<const char*>;

// Keeps a reference to the parsed root, which therefore has to outlive it. Targets come in holding
// the built-in value and keep it unless a good one is found.
class Reader {
 public:
  explicit Reader(const json& root) : _root(root) {}

  // Both bounds are allowed values: matchWidthOrHeight takes 0 and 1, while 1.01 is logged and
  // leaves 0.5.
  void Number(const Path& path, float& target, double low = -kLargest, double high = kLargest) {
    const json* value = Find(path);
    if (value == nullptr) return;
    if (!value->is_number() || !InRange(value->get<double>(), low, high)) return Bad(path, "a number in range");
    target = value->get<float>();
  }

  void Integer(const Path& path, int& target, int low, int high) {
    const json* value = Find(path);
    if (value == nullptr) return;
    // The number has to be written as an integer: 30 is taken, 30.0 is refused. Comparing as long
    // long before narrowing to int keeps 4294967326 from wrapping round to 30 and passing.
    if (!value->is_number_integer() || value->get<long long>() < low || value->get<long long>() > high) {
      return Bad(path, "a whole number in range");
    }
    target = value->get<int>();
  }

  void Flag(const Path& path, bool& target) {
    const json* value = Find(path);
    if (value == nullptr) return;
    if (!value->is_boolean()) return Bad(path, "true or false");
    target = value->get<bool>();
  }

  void Text(const Path& path, std::string& target) {
    const json* value = Find(path);
    if (value == nullptr) return;
    if (!value->is_string()) return Bad(path, "a text");
    target = value->get<std::string>();
  }

  void Colour(const Path& path, engine::Color& target) {
    const json* value = Find(path);
    if (value == nullptr) return;
    // A value that is not a string and a string that cannot be parsed both end as nullopt and
    // share one message.
    const std::optional<engine::Color> color =
        value->is_string() ? engine::ParseHexColor(value->get<std::string>()) : std::nullopt;
    if (!color) return Bad(path, "a colour such as \"#3B2F45\"");
    target = *color;
  }

  // Replaces both numbers or neither. Only the lower bound can be chosen; the upper one is
  // kLargest.
  void Pair(const Path& path, engine::Vector2& target, double low = -kLargest) {
    float values[2] = {target.x, target.y};
    if (Numbers(path, values, 2, low)) target = {values[0], values[1]};
  }

  // The array's order is that of x, y, z, w, which the style's insets and paddings use as left,
  // right, top, bottom. Negative numbers are refused.
  void Four(const Path& path, engine::Vector4& target) {
    float values[4] = {target.x, target.y, target.z, target.w};
    if (Numbers(path, values, 4, 0)) target = {values[0], values[1], values[2], values[3]};
  }

  // A size may not be negative, but an offset may, as the window's built-in -24 is.
  void Place(const char* section, LanguageSelectStyle::Box& box) {
    Text({section, "picture"}, box.picture);
    Pair({section, "size"}, box.size, 0);
    Pair({section, "offset"}, box.offset);
  }

  void Style(const Path& path, LanguageSelectStyle::TextStyle& style) {
    // Extends a copy, so that each key starts again from the caller's path: {"header", "text"}
    // becomes {"header", "text", "bold"}, then {"header", "text", "color"}.
    auto at = [&](const char* key) {
      Path full = path;
      full.push_back(key);
      return full;
    };
    Integer(at("fontSize"), style.fontSize, 8, 200);
    Flag(at("bold"), style.bold);
    Colour(at("color"), style.color);
    Colour(at("outline"), style.outline);
    Pair(at("outlineDistance"), style.outlineDistance);
  }

 private:
  // Checks the whole array before writing any of it: [10, "x"] fails at its second element and
  // leaves values untouched, and an array of the wrong length fails before an element is read.
  bool Numbers(const Path& path, float* values, size_t count, double low) {
    const json* value = Find(path);
    if (value == nullptr) return false;
    bool ok = value->is_array() && value->size() == count;
    for (size_t i = 0; ok && i < count; ++i) ok = (*value)[i].is_number() && InRange((*value)[i].get<double>(), low, kLargest);
    if (!ok) {
      Bad(path, count == 2 ? "two numbers in range" : "four numbers in range");
      return false;
    }
    for (size_t i = 0; i < count; ++i) values[i] = (*value)[i].get<float>();
    return true;
  }

  static bool InRange(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }

  // Gives null when a key is missing or when a value on the way is not an object, so with
  // "window": 5 the window's size counts as absent and nothing is logged. A JSON null at the
  // path's end is a found value and is reported as bad. The pointer leads into _root's tree and is
  // valid as long as that is.
  const json* Find(const Path& path) const {
    const json* at = &_root;
    for (const char* key : path) {
      if (!at->is_object()) return nullptr;
      auto next = at->find(key);
      if (next == at->end()) return nullptr;
      at = &*next;
    }
    return at;
  }

  static void Bad(const Path& path, const char* expected) {
    std::string name;
    // Joins the keys with dots, so {"list", "scrollbar", "width"} is logged as
    // list.scrollbar.width.
    for (const char* key : path) name += (name.empty() ? "" : ".") + std::string(key);
    engine::Log::ErrorFormat("{0}: {1} should be {2}; the built-in value is used.", LanguageSelectStyle::AssetPath, name,
                             expected);
  }

  const json& _root;
};

}  // namespace

LanguageSelectStyle LanguageSelectStyle::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) return {};
  return Parse(*text);
}

LanguageSelectStyle LanguageSelectStyle::Parse(std::string_view text) {
  LanguageSelectStyle style;
  // The last argument turns parse exceptions off; malformed text gives a discarded value instead,
  // which is tested next.
  const json root = json::parse(text, nullptr, false);
  // An array or a bare number is valid JSON but has no keys to look up, so it is turned down as a
  // whole.
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::ErrorFormat("{0} is not a JSON object; the built-in look is used.", AssetPath);
    return style;
  }
  Reader r(root);
  r.Pair({"canvas", "referenceResolution"}, style.referenceResolution, 1);
  r.Number({"canvas", "matchWidthOrHeight"}, style.matchWidthOrHeight, 0, 1);
  r.Number({"canvas", "referencePixelsPerUnit"}, style.referencePixelsPerUnit, 0.01, 1000);
  r.Colour({"backdrop"}, style.backdrop);

  r.Place("window", style.window);
  r.Place("header", style.header);
  r.Style({"header", "text"}, style.headerText);
  r.Pair({"header", "textPadding"}, style.headerTextPadding, 0);
  r.Place("instruction", style.instruction);
  r.Style({"instruction", "text"}, style.instructionText);

  r.Text({"list", "picture"}, style.listPicture);
  r.Four({"list", "insets"}, style.listInsets);
  r.Four({"list", "padding"}, style.listPadding);
  r.Number({"list", "spacing"}, style.listSpacing, 0);
  r.Text({"list", "scrollbar", "track"}, style.scrollbarTrack);
  r.Colour({"list", "scrollbar", "trackColor"}, style.scrollbarTrackColor);
  r.Text({"list", "scrollbar", "handle"}, style.scrollbarHandle);
  r.Number({"list", "scrollbar", "width"}, style.scrollbarWidth, 0);
  r.Number({"list", "scrollbar", "inset"}, style.scrollbarInset, 0);

  r.Text({"button", "picture"}, style.buttonPicture);
  r.Number({"button", "height"}, style.buttonHeight, 1);
  r.Four({"button", "padding"}, style.buttonPadding);
  r.Style({"button", "text"}, style.buttonText);
  r.Text({"button", "checkmark", "picture"}, style.checkmarkPicture);
  r.Number({"button", "checkmark", "size"}, style.checkmarkSize, 0);
  r.Colour({"button", "pressedColor"}, style.buttonPressed);
  r.Colour({"button", "highlightedColor"}, style.buttonHighlighted);

  r.Number({"footer", "height"}, style.footerHeight, 1);
  // No lower bound is given, so the row may have a negative place; the footer's other numbers stop
  // at 0 or 1.
  r.Number({"footer", "bottom"}, style.footerBottom);
  r.Number({"footer", "inset"}, style.footerInset, 0);
  r.Number({"footer", "spacing"}, style.footerSpacing, 0);
  r.Style({"footer", "currentLanguage", "text"}, style.currentLanguageText);
  r.Text({"footer", "continue", "picture"}, style.continuePicture);
  r.Number({"footer", "continue", "width"}, style.continueWidth, 1);
  r.Style({"footer", "continue", "text"}, style.continueText);
  r.Pair({"footer", "continue", "textPadding"}, style.continueTextPadding, 0);
  return style;
}

}  // namespace isle
