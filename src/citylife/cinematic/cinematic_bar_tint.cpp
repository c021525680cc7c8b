/*
 * Looks the style up in its map and colours the image; without an image the style is still
 * recorded as applied.
 */
#include "src/citylife/cinematic/cinematic_bar_tint.h"

#include "engine/ui/image.h"

namespace isle {

void CinematicBarTint::ApplyStyle(BannerGradientType type) {
  if (type == BannerGradientType::None) return;
  const auto style = _styles.find(type);
  if (style == _styles.end()) return;
  _applied = type;
  if (_image != nullptr) _image->SetColor(style->second);
}

}  // namespace isle
