/*
 * Turns the JSON text of the popup look into a PopupStyle. Load fetches the text and hands it to
 * Parse, which starts from a style holding the built-in values and walks the document section by
 * section. A Reader stands for one object in the document: it checks a value's type and range
 * before writing it to its target, so a rejected value leaves the target as it was. Sections nest
 * through At, which extends the path that error messages print. WindowStyle is the lookup used
 * afterwards, with a fallback of its own.
 */
#include "src/popups/popup_views/popup_style.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/color.h"

namespace isle {

namespace {

using nlohmann::json;

// Sizes and places stay within a few screens; anything else is a typing error.
constexpr double kLargest = 10000;

// Reads values at a node of the document; a missing value keeps the target, a bad one is logged.
class Reader {
 public:
  // Holds a reference to the node, not a copy, so the parsed document must outlive the reader.
  Reader(const json& node, std::string path) : _node(node), _path(std::move(path)) {}

  // Gives nothing both for a missing key and for a value that is not an object, but only the
  // second is logged.
  std::optional<Reader> At(const char* key) const {
    const json* value = Find(key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_object()) {
      Bad(key, "an object");
      return std::nullopt;
    }
    return Reader(*value, Name(key));
  }

  void Number(const char* key, float& target, double low = -kLargest, double high = kLargest) const {
    const json* value = Find(key);
    if (value == nullptr) return;
    // The range is checked on the double, before narrowing to float; both bounds are allowed.
    if (!value->is_number() || !InRange(value->get<double>(), low, high)) return Bad(key, "a number in range");
    target = value->get<float>();
  }

  void Integer(const char* key, int& target, int low, int high) const {
    const json* value = Find(key);
    if (value == nullptr) return;
    // A number written with a fraction, such as 30.0, is not an integer to the JSON library and is
    // refused.
    if (!value->is_number_integer() || value->get<long long>() < low || value->get<long long>() > high) {
      return Bad(key, "a whole number in range");
    }
    target = value->get<int>();
  }

  void Flag(const char* key, bool& target) const {
    const json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_boolean()) return Bad(key, "true or false");
    target = value->get<bool>();
  }

  void Text(const char* key, std::string& target) const {
    const json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_string()) return Bad(key, "a text");
    target = value->get<std::string>();
  }

  void Colour(const char* key, engine::Color& target) const {
    const json* value = Find(key);
    if (value == nullptr) return;
    // Text that is no colour and a value that is not text both end as an empty optional, so one
    // check below covers them.
    const std::optional<engine::Color> color = value->is_string() ? engine::ParseHexColor(value->get<std::string>()) : std::nullopt;
    if (!color) return Bad(key, "a colour such as \"#3B2F45\"");
    target = *color;
  }

  void Pair(const char* key, engine::Vector2& target, double low = -kLargest) const {
    // The array is only a buffer. The target is assigned once both numbers have passed, so [900,
    // "tall"] changes neither of them.
    float values[2] = {target.x, target.y};
    if (Numbers(key, values, 2, low)) target = {values[0], values[1]};
  }

  void Four(const char* key, engine::Vector4& target) const {
    float values[4] = {target.x, target.y, target.z, target.w};
    // The low bound is 0, so negative insets are refused.
    if (Numbers(key, values, 4, 0)) target = {values[0], values[1], values[2], values[3]};
  }

  // Fields are read one by one into the existing look: a bad fontSize is logged and skipped while
  // the colours beside it still apply.
  void Look(const char* key, PopupTextLook& look) const {
    const std::optional<Reader> at = At(key);
    if (!at) return;
    at->Integer("fontSize", look.fontSize, 8, 200);
    at->Flag("bold", look.bold);
    at->Colour("color", look.color);
    at->Colour("outline", look.outline);
    at->Pair("outlineDistance", look.outlineDistance);
  }

  const json& node() const { return _node; }
  // Joins the path with dots: "fontSize" under "genericPopup.bodyText" gives
  // "genericPopup.bodyText.fontSize". At the root the path is empty, so no leading dot appears.
  std::string Name(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }

  void Bad(const std::string& key, const char* expected) const {
    engine::Log::ErrorFormat("{0}: {1} should be {2}; the built-in value is used.", PopupStyle::AssetPath, Name(key),
                             expected);
  }

 private:
  bool Numbers(const char* key, float* values, std::size_t count, double low) const {
    const json* value = Find(key);
    if (value == nullptr) return false;
    // The length must match exactly, and the loop stops at the first bad element. Nothing is
    // copied into values until all have passed.
    bool ok = value->is_array() && value->size() == count;
    for (std::size_t i = 0; ok && i < count; ++i) {
      ok = (*value)[i].is_number() && InRange((*value)[i].get<double>(), low, kLargest);
    }
    if (!ok) {
      Bad(key, count == 2 ? "two numbers in range" : "four numbers in range");
      return false;
    }
    for (std::size_t i = 0; i < count; ++i) values[i] = (*value)[i].get<float>();
    return true;
  }

  static bool InRange(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
  }

  // A key whose value is null counts as present, so it fails the type check and is logged instead
  // of being taken as missing.
  const json* Find(const char* key) const {
    auto found = _node.find(key);
    return found == _node.end() ? nullptr : &*found;
  }

  const json& _node;
  std::string _path;
};

// Here the keys are data, so an unknown name is logged. Elsewhere only expected keys are looked
// up, and an unexpected one goes unnoticed.
void ReadWindowStyles(const Reader& styles, PopupStyle& style) {
  for (const auto& [name, value] : styles.node().items()) {
    const std::optional<PopupWindowStyleType> type = ParsePopupWindowStyleType(name);
    if (!type) {
      styles.Bad(name, "the name of a window style");
      continue;
    }
    if (!value.is_object()) {
      styles.Bad(name, "an object");
      continue;
    }
    // Fresh for each entry, so what a style leaves out comes from the built-in settings and not
    // from the style read before it.
    PopupWindowStyleSettings settings;
    const Reader at(value, styles.Name(name));
    at.Text("body", settings.bodySprite);
    at.Text("header", settings.headerSprite);
    at.Look("title", settings.titleTextStyleSettings);
    at.Look("subtitle", settings.subtitleTextStyleSettings);
    at.Pair("closeButtonOffset", settings.closeButtonOffset);
    style.windowStyles[*type] = settings;
  }
}

}  // namespace

const PopupWindowStyleSettings& PopupStyle::WindowStyle(PopupWindowStyleType type) const {
  // Static because a reference is returned: the fallback has to live on after the call. A
  // reference to a found entry lasts only as long as this style keeps that entry.
  static const PopupWindowStyleSettings kBuiltIn;
  auto found = windowStyles.find(type);
  if (found != windowStyles.end()) return found->second;
  engine::Log::WarningFormat("{0}: no window style {1}; the built-in one is used.", AssetPath, ToString(type));
  return kBuiltIn;
}

PopupStyle PopupStyle::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  // Without the text the result is the built-in style, whose windowStyles map is empty, so
  // WindowStyle then falls back for whichever type it is asked.
  if (!text) return {};
  return Parse(*text);
}

PopupStyle PopupStyle::Parse(std::string_view text) {
  PopupStyle style;
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // check catches.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::ErrorFormat("{0} is not a JSON object; the built-in look is used.", AssetPath);
    return style;
  }
  const Reader r(root, "");
  if (auto canvas = r.At("canvas")) {
    // The lower bound of 1 applies to both numbers and keeps a zero or negative resolution out.
    canvas->Pair("referenceResolution", style.referenceResolution, 1);
    canvas->Number("matchWidthOrHeight", style.matchWidthOrHeight, 0, 1);
  }
  if (auto shade = r.At("modalBackground")) {
    shade->Text("picture", style.modalBackgroundPicture);
    shade->Colour("color", style.modalBackgroundColor);
    shade->Number("fadeSeconds", style.modalBackgroundFadeSeconds, 0, 5);
  }
  if (auto open = r.At("openAnimation")) {
    open->Number("seconds", style.openSeconds, 0, 5);
    open->Number("fromScale", style.openFromScale, 0, 2);
  }
  if (auto styles = r.At("windowStyles")) ReadWindowStyles(*styles, style);
  if (auto g = r.At("genericPopup")) {
    Generic& generic = style.generic;
    g->Pair("size", generic.size, 1);
    g->Pair("headerSize", generic.headerSize, 0);
    // No bounds are given, so the default range of -10000 to 10000 applies and a negative offset
    // is accepted.
    g->Number("headerOffset", generic.headerOffset);
    g->Pair("headerTextPadding", generic.headerTextPadding, 0);
    g->Number("subtitleHeight", generic.subtitleHeight, 0);
    g->Four("contentInsets", generic.contentInsets);
    g->Number("iconSize", generic.iconSize, 0);
    g->Number("smallIconSize", generic.smallIconSize, 0);
    g->Number("textSpacing", generic.textSpacing, 0);
    g->Look("bodyText", generic.bodyText);
    g->Look("body2Text", generic.body2Text);
    g->Pair("buttonSize", generic.buttonSize, 1);
    g->Number("buttonSpacing", generic.buttonSpacing, 0);
    g->Number("buttonBottom", generic.buttonBottom);
    g->Pair("buttonTextPadding", generic.buttonTextPadding, 0);
    g->Look("buttonText", generic.buttonText);
    g->Look("upperText", generic.upperText);
    g->Number("buttonIconSize", generic.buttonIconSize, 0);
    g->Text("closeButtonPicture", generic.closeButtonPicture);
    g->Number("closeButtonSize", generic.closeButtonSize, 0);
    g->Text("iconBackgroundPicture", generic.iconBackgroundPicture);
    g->Number("screenMargin", generic.screenMargin, 0);
  }
  if (auto s = r.At("spinnerPopup")) {
    s->Pair("size", style.spinner.size, 1);
    s->Text("picture", style.spinner.picture);
    s->Number("pictureSize", style.spinner.pictureSize, 0);
    // The range takes in negative speeds as well as positive ones.
    s->Number("turnSpeed", style.spinner.turnSpeed, -3600, 3600);
    s->Look("text", style.spinner.text);
  }
  if (auto a = r.At("aboutUsPopup")) {
    a->Pair("size", style.aboutUs.size, 1);
    a->Look("bodyText", style.aboutUs.bodyText);
    a->Look("linkText", style.aboutUs.linkText);
    a->Text("websiteAddress", style.aboutUs.websiteAddress);
    a->Text("privacyPolicyAddress", style.aboutUs.privacyPolicyAddress);
    a->Text("termsOfServiceAddress", style.aboutUs.termsOfServiceAddress);
  }
  return style;
}

}  // namespace isle
