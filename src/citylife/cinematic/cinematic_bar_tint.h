// A cinematic bar's tint by its banner style: the bar picture is drawn light and takes the style's colour.
#pragma once

#include <map>
#include <utility>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "src/gui/gradients/frame_gradient_type.h"

namespace engine {
class Image;
}

namespace isle {

class CinematicBarTint : public engine::Component {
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
