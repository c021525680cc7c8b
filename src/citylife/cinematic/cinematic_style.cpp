/*
 * Reads the cinematic JSON over a CinematicStyle that already holds its defaults, with one Reader
 * for each of the two sections. Each read takes the field itself as its target, so an absent key
 * leaves the default in place. When the file is missing or its text is not a JSON object, Load
 * logs a warning and returns the defaults whole.
 */
#include "src/citylife/cinematic/cinematic_style.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/color.h"
#include "src/foundations/utilities/enum_by_name.h"
#include "src/gui/layout/style_reader.h"

namespace isle {

namespace {

using nlohmann::json;

// The cinematic file's sections also name banner gradients by kind.
class Reader : public StyleReader {
 public:
  Reader(const json& section, const std::string& name) : StyleReader(section, "[CinematicStyle] " + name + ".") {}

  // Entries are merged into the target map: kinds the file does not name keep their colour, so
  // Default_Black stays available to the builder. An entry with an unknown kind or a colour that
  // cannot be parsed is reported and skipped, and the rest are still read.
  void Gradients(const char* key, std::map<BannerGradientType, engine::Color>& target) {
    const json* v = Find(key);
    if (v == nullptr) return;
    if (!v->is_object()) return Bad(key);
    for (const auto& [name, value] : v->items()) {
      const std::optional<BannerGradientType> type = EnumByName<BannerGradientType>(name);
      const std::optional<engine::Color> color = value.is_string() ? engine::ParseHexColor(value.get<std::string>()) : std::nullopt;
      if (!type || !color) {
        Bad(key);
        continue;
      }
      target[*type] = *color;
    }
  }
};

}  // namespace

CinematicStyle CinematicStyle::Load() {
  CinematicStyle style;
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) {
    engine::Log::Warning("[CinematicStyle] " + std::string(AssetPath) + " is missing; the defaults are used.");
    return style;
  }
  // With exceptions switched off, a syntax error gives a discarded value instead of a throw, and
  // the next check catches it.
  const json root = json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::Warning("[CinematicStyle] " + std::string(AssetPath) + " is not a JSON object; the defaults are used.");
    return style;
  }
  // root is const, and operator[] on a const json needs the key to exist, so contains is asked
  // first. An absent section reads from this empty object, which leaves its defaults untouched.
  static const json empty = json::object();
  const json& bars = root.contains("bars") ? root["bars"] : empty;
  Reader b(bars, "bars");
  b.Integer("sortingOrder", style.bars.sortingOrder, -32768, 32767);
  b.Number("height", style.bars.height, 0, 1000);
  b.Number("slideSeconds", style.bars.slideSeconds, 0, 10);
  b.Text("topPicture", style.bars.topPicture);
  b.Text("bottomPicture", style.bars.bottomPicture);
  b.Gradients("bannerGradients", style.bars.bannerGradients);
  b.Colour("textColor", style.bars.textColor);
  b.Integer("titleFontSize", style.bars.titleFontSize, 4, 200);
  b.Integer("bottomFontSize", style.bars.bottomFontSize, 4, 200);
  b.Text("modalBackgroundPicture", style.bars.modalBackgroundPicture);
  b.Colour("modalBackgroundColor", style.bars.modalBackgroundColor);

  const json& transition = root.contains("transition") ? root["transition"] : empty;
  Reader t(transition, "transition");
  t.Integer("sortingOrder", style.transition.sortingOrder, -32768, 32767);
  t.Number("cameraDepth", style.transition.cameraDepth, -1000, 1000);
  t.Text("coverPicture", style.transition.coverPicture);
  t.Number("coverSize", style.transition.coverSize, 1, 5000);
  t.Integer("loadingFontSize", style.transition.loadingFontSize, 4, 200);
  t.Colour("loadingTextColor", style.transition.loadingTextColor);
  t.Pair("loadingTextOffset", style.transition.loadingTextOffset);
  t.Text("eventPlanes", style.transition.eventPlanes);
  t.Text("islandVisitingPlanes", style.transition.islandVisitingPlanes);
  t.Pair("planeSize", style.transition.planeSize);
  t.Number("flightSeconds", style.transition.flightSeconds, 0.01f, 30);
  return style;
}

}  // namespace isle
