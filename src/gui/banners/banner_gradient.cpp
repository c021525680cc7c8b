/*
 * Maps style names to BannerGradientType and tints the banner's image with the colour stored for a
 * type.
 */
#include "src/gui/banners/banner_gradient.h"

#include "engine/ui/image.h"

namespace isle {

std::optional<BannerGradientType> ParseBannerGradientType(std::string_view name) {
  if (name == "None") return BannerGradientType::None;
  if (name == "Default_Black") return BannerGradientType::Default_Black;
  if (name == "CatchingCrooks_DarkBlue") return BannerGradientType::CatchingCrooks_DarkBlue;
  return std::nullopt;
}

void BannerGradient::ApplyStyle(BannerGradientType type) {
  if (type == BannerGradientType::None) return;
  const auto style = _styles.find(type);
  // Leaving before _applied is set keeps AppliedStyle at the last style that had a colour.
  if (style == _styles.end()) return;
  _applied = type;
  if (_image != nullptr) _image->SetColor(style->second);
}

}  // namespace isle
