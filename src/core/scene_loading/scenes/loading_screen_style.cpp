/*
 * Turns the text of a JSON asset into the colours and timings of the two loading screens. Load
 * fetches the text and hands it to Parse, which starts from the built-in style and lets a Reader
 * overwrite one field at a time. Each field is checked on its own, so a bad value is logged and
 * skipped while its neighbours still apply.
 */
#include "src/core/scene_loading/scenes/loading_screen_style.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace isle {

namespace {

using nlohmann::json;

class Reader {
 public:
  explicit Reader(const json& root) : _root(root) {}

  void ReadColor(const char* section, const char* key, engine::Color& target) {
    const json* value = Find(section, key);
    if (value == nullptr) return;
    // get<std::string>() throws on a value of another type, so the type is tested first; a number
    // such as 7 becomes nullopt and is reported like an unparsable colour.
    std::optional<engine::Color> color =
        value->is_string() ? engine::ParseHexColor(value->get<std::string>()) : std::nullopt;
    if (!color) return Bad(section, key, "a colour such as \"#1D3557\"");
    target = *color;
  }

  void ReadSeconds(const char* section, const char* key, float& target) {
    const json* value = Find(section, key);
    if (value == nullptr) return;
    if (!value->is_number()) return Bad(section, key, "a number of seconds");
    const double seconds = value->get<double>();
    // Checked before target is written: 0 and 60 pass, -1 leaves the default in place.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 60) return Bad(section, key, "seconds from 0 to 60");
    target = static_cast<float>(seconds);
  }

 private:
  // Null means there is no such key, which callers accept silently. A key holding JSON null is
  // still found, so they report it as a wrong type.
  const json* Find(const char* section, const char* key) const {
    if (!_root.is_object()) return nullptr;
    auto group = _root.find(section);
    if (group == _root.end() || !group->is_object()) return nullptr;
    auto value = group->find(key);
    return value == group->end() ? nullptr : &*value;
  }

  static void Bad(const char* section, const char* key, const char* expected) {
    engine::Log::ErrorFormat("{0}: {1}.{2} should be {3}; the built-in value is used.", LoadingScreenStyle::AssetPath,
                             section, key, expected);
  }

  // Not a copy: the parsed document must outlive the reader.
  const json& _root;
};

}  // namespace

LoadingScreenStyle LoadingScreenStyle::Parse(std::string_view text) {
  LoadingScreenStyle style;
  // With false as the last argument a syntax error gives a discarded value instead of an
  // exception. "[1, 2]" does parse, hence the object test as well.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::ErrorFormat("{0} is not a JSON object; the built-in look is used.", AssetPath);
    return style;
  }
  Reader reader(root);
  reader.ReadColor("loading", "backdrop", style.loading.backdrop);
  reader.ReadColor("loading", "overlay", style.loading.overlay);
  reader.ReadColor("loading", "barTrack", style.loading.barTrack);
  reader.ReadColor("loading", "barFill", style.loading.barFill);
  reader.ReadSeconds("loading", "fadeSeconds", style.loading.fadeSeconds);
  reader.ReadColor("splash", "backdrop", style.splash.backdrop);
  reader.ReadColor("splash", "emblem", style.splash.emblem);
  reader.ReadColor("splash", "emblemShore", style.splash.emblemShore);
  reader.ReadColor("splash", "barTrack", style.splash.barTrack);
  reader.ReadColor("splash", "barFill", style.splash.barFill);
  reader.ReadSeconds("splash", "introSeconds", style.splash.introSeconds);
  reader.ReadSeconds("splash", "outroSeconds", style.splash.outroSeconds);
  return style;
}

LoadingScreenStyle LoadingScreenStyle::Load() {
  std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) return {};
  return Parse(*text);
}

}  // namespace isle
