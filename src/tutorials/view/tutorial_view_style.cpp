#include "src/tutorials/view/tutorial_view_style.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace isle {

namespace {

using nlohmann::json;

class Reader {
 public:
  explicit Reader(const json& root) : _root(root) {}

  void Number(const char* key, float& target, float low, float high) {
    if (const json* v = Find(key)) {
      if (v->is_number() && std::isfinite(v->get<double>()) && v->get<double>() >= low && v->get<double>() <= high) {
        target = v->get<float>();
      } else {
        Bad(key);
      }
    }
  }
  void Integer(const char* key, int& target, int low, int high) {
    if (const json* v = Find(key)) {
      if (v->is_number_integer() && v->get<long long>() >= low && v->get<long long>() <= high) {
        target = v->get<int>();
      } else {
        Bad(key);
      }
    }
  }
  void Text(const char* key, std::string& target) {
    if (const json* v = Find(key)) {
      if (v->is_string()) {
        target = v->get<std::string>();
      } else {
        Bad(key);
      }
    }
  }
  void Colour(const char* key, engine::Color& target) {
    if (const json* v = Find(key)) {
      std::optional<engine::Color> color = v->is_string() ? engine::ParseHexColor(v->get<std::string>()) : std::nullopt;
      if (color) {
        target = *color;
      } else {
        Bad(key);
      }
    }
  }
  // Two or four numbers.
  template <class V, std::size_t N>
  void Numbers(const char* key, V& target) {
    const json* v = Find(key);
    if (v == nullptr) return;
    float values[N];
    if (!v->is_array() || v->size() != N) return Bad(key);
    for (std::size_t i = 0; i < N; ++i) {
      if (!(*v)[i].is_number() || std::fabs((*v)[i].get<double>()) > 10000) return Bad(key);
      values[i] = (*v)[i].get<float>();
    }
    if constexpr (N == 2) {
      target = {values[0], values[1]};
    } else {
      target = {values[0], values[1], values[2], values[3]};
    }
  }

 private:
  const json* Find(const char* key) const {
    const auto found = _root.find(key);
    return found == _root.end() ? nullptr : &*found;
  }
  static void Bad(const char* key) {
    engine::Log::Warning(std::string("[TutorialViewStyle] ") + key + " is malformed; the default is kept.");
  }

  const json& _root;
};

}  // namespace

TutorialViewStyle TutorialViewStyle::Load() {
  TutorialViewStyle style;
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  const json root = text ? json::parse(*text, nullptr, false) : json();
  if (!text || root.is_discarded() || !root.is_object()) {
    engine::Log::Warning("[TutorialViewStyle] " + std::string(AssetPath) + " is missing or not a JSON object; the defaults are used.");
    return style;
  }
  Reader r(root);
  r.Integer("sortingOrder", style.sortingOrder, -32768, 32767);
  r.Text("dimPicture", style.dimPicture);
  r.Colour("dimColor", style.dimColor);
  r.Colour("spotColor", style.spotColor);
  r.Text("balloonPicture", style.balloonPicture);
  r.Numbers<engine::Vector2, 2>("balloonSize", style.balloonSize);
  r.Numbers<engine::Vector4, 4>("balloonTextInsets", style.balloonTextInsets);
  r.Numbers<engine::Vector2, 2>("buttonSize", style.buttonSize);
  r.Number("buttonBottom", style.buttonBottom, 0, 1000);
  r.Number("topBalloonMargin", style.topBalloonMargin, -1000, 1000);
  r.Number("topBalloonShift", style.topBalloonShift, -1000, 1000);
  r.Number("bottomBalloonMargin", style.bottomBalloonMargin, -1000, 1000);
  r.Numbers<engine::Vector2, 2>("characterSize", style.characterSize);
  r.Number("characterMargin", style.characterMargin, -1000, 1000);
  r.Text("handPicture", style.handPicture);
  r.Numbers<engine::Vector2, 2>("handSize", style.handSize);
  r.Numbers<engine::Vector2, 2>("handTip", style.handTip);
  r.Numbers<engine::Vector2, 2>("quitButtonSize", style.quitButtonSize);
  r.Number("quitButtonMargin", style.quitButtonMargin, 0, 1000);
  r.Text("quitIcon", style.quitIcon);
  return style;
}

}  // namespace isle
