// A banner's tint by its named style: the banner picture is drawn light and takes the style's colour.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {
class Image;
}

namespace isle {

enum class BannerGradientType : std::int32_t { None = -1, Default_Black = 0, CatchingCrooks_DarkBlue = 1 };

std::optional<BannerGradientType> ParseBannerGradientType(std::string_view name);

class BannerGradient : public engine::Component {
 public:
  // Scene data.
  void SetImage(engine::Image* image) { _image = image; }
  void SetStyles(std::map<BannerGradientType, engine::Color> styles) { _styles = std::move(styles); }

  // None, or a style that is not known, keeps the present look.
  void ApplyStyle(BannerGradientType type);
  BannerGradientType AppliedStyle() const { return _applied; }

 private:
  engine::Image* _image = nullptr;
  std::map<BannerGradientType, engine::Color> _styles;
  BannerGradientType _applied = BannerGradientType::None;
};

}  // namespace isle
