/*
 * Assembles a ready ProgressBar on an existing rectangle. The track's own object carries the
 * background picture and the bar component, and a child rectangle carries the fill, which is
 * revealed from the left. The bar is added last and is given both images as its parts.
 */
#include "src/gui/progress_bars/progress_bar_builder.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/progress_bars/progress_bar.h"

namespace isle {

ProgressBar* BuildGreenProgressBar(engine::RectTransform& track) {
  auto* background = track.gameObject()->AddComponent<engine::Image>();
  background->SetSprite(engine::SpriteLibrary::Load("ui/progress_bars/Building_Green_background"));
  background->SetType(engine::Image::Type::Sliced);
  background->SetRaycastTarget(false);
  engine::RectTransform* fillRect = engine::RectTransform::Create("Fill", &track);
  fillRect->SetAnchors({0, 0}, {1, 1});
  fillRect->SetPivot({0.5f, 0.5f});
  // Insets the fill by 3 units on each side, so the background shows as a rim around it.
  fillRect->SetOffsetMin({3, 3});
  fillRect->SetOffsetMax({-3, -3});
  auto* fill = fillRect->gameObject()->AddComponent<engine::Image>();
  fill->SetSprite(engine::SpriteLibrary::Load("ui/progress_bars/Building_Green_fill"));
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
  fill->SetRaycastTarget(false);
  auto* bar = track.gameObject()->AddComponent<ProgressBar>();
  BaseProgressBar::Parts parts;
  parts.backgroundImage = background;
  // One image is both mask and picture. The transforms stay null, as the default MaskFill type
  // works through the fill amount.
  parts.fillMask = fill;
  parts.fillImage = fill;
  bar->SetParts(parts);
  return bar;
}

}  // namespace isle
