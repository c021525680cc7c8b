/*
 * Builds the object tree a building picture needs inside a given box and hands back its image
 * component, still empty. The tree runs from the box through an inner rect with a layout group to
 * the picture's rect, its root and the building root for the parts. For a card, decorations are
 * added around that tree as the cues ask and gathered in one list, which the image takes over. A
 * decoration that is to follow the building shown has to be in that list before SetTemplateFields
 * is called. The plain picture uses the same tree without decorations.
 */
#include "src/builder/building_renderer/building_image_templates.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_components.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_layout.h"

namespace isle {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Decoration;
using popup_layout::Placed;
using popup_layout::Stretched;

// An image its component fills in.
engine::Image* EmptyImage(RectTransform* rect) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetPreserveAspect(true);
  return image;
}

// The component goes on rect's object, while the image may sit there or on another one. The image
// ignores raycasts, so a tap on a decoration is not held up by it.
template <class T>
T* ImageComponent(RectTransform* rect, engine::Image* image) {
  auto* component = rect->gameObject()->AddComponent<T>();
  component->SetImage(image);
  image->SetRaycastTarget(false);
  return component;
}

// Text and component share one object, so switching that object off takes the text with it.
template <class T>
T* TextComponent(RectTransform* rect, TextStyleType style, FontSize size) {
  LumoText* text = popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
  text->SetRaycastTarget(false);
  auto* component = rect->gameObject()->AddComponent<T>();
  component->SetText(text);
  return component;
}

// The picture is fitted into the box its layout gives it.
RectTransform* FittedImageRect(RectTransform* box) {
  // The layout group gets a rect of its own because it would otherwise arrange box's other
  // children too: the frame and the corner marks hang directly in box and must keep their places.
  RectTransform* fitBox = Stretched("Building Image Box", box);
  auto* fit = fitBox->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  fit->SetChildAlignment(engine::TextAnchor::LowerCenter);
  fit->SetChildControlWidth(true);
  fit->SetChildControlHeight(true);
  fit->SetChildForceExpandWidth(true);
  fit->SetChildForceExpandHeight(true);
  return RectTransform::Create("Building Image", fitBox);
}

}  // namespace

// The box must carry its real size in sizeDelta, so it should not stretch with its parent: the
// floor, the rays, the shadow and the picture's width limit are worked out from it once, here.
BuildingImage* BuildingImageTemplates::BuildCardImage(RectTransform* box, const BuildingImageCardCues& cues) {
  std::vector<BuildingImageComponent*> components;
  const Vector2 boxSize = box->sizeDelta();

  // The floor, sidewalk and shadow stand on the fitted building's bottom edge, under its parts.
  RectTransform* imageRect = FittedImageRect(box);
  // One by one is only a starting size; laying out the picture resizes root to the fitted
  // building. The layers below are created from back to front, so a new one belongs at its place
  // in that order.
  RectTransform* root = Placed("Root", imageRect, {0.5f, 0.5f}, {1, 1});

  // A landmark shines: its rays stand behind everything else of the picture.
  if (cues.landmarkRays) {
    // The rays are a square a little larger than the box's shorter side: a box of 200 by 100 gives
    // 115.
    const float side = std::min(boxSize.x, boxSize.y) * 1.15f;
    RectTransform* raysRect = Placed("Rays", root, {0.5f, 0.5f}, {side, side});
    auto* rays = raysRect->gameObject()->AddComponent<BuildingImageRays>();
    Decoration(raysRect, "ui/building_image/rays");
    components.push_back(rays);
  }

  // The floor's own pivot (its footprint's lowest corner) stands on the building's bottom edge.
  RectTransform* floorRect = Placed("Floor", root, {0.5f, 0}, {boxSize.x * 0.95f, boxSize.x * 0.95f * 0.53f});
  engine::Image* floor = Decoration(floorRect, "preview/Land_floor");
  // The sprite's pivot is in pixels and the rect's is a fraction, hence the division: a pivot at
  // 30 of 120 pixels becomes 0.25. A sprite without a size would divide by zero, so the rect then
  // keeps its pivot.
  if (const engine::Rect rect = floor->sprite().rect(); rect.width > 0 && rect.height > 0) {
    floorRect->SetPivot({floor->sprite().pivot().x / rect.width, floor->sprite().pivot().y / rect.height});
  }
  components.push_back(ImageComponent<BuildingImageSurfaceFloor>(floorRect, floor));
  RectTransform* stoepsRect = Placed("Stoeps", root, {0.5f, 0}, {0, 0});
  components.push_back(stoepsRect->gameObject()->AddComponent<BuildingImageStoeps>());
  RectTransform* shadowRect = Placed("Shadow", root, {0.5f, 0}, {boxSize.x, boxSize.y * 0.2f});
  components.push_back(
      ImageComponent<BuildingImageShadow>(shadowRect, Decoration(shadowRect, "ui/building_image/shadow")));
  RectTransform* buildingRoot = Stretched("Building", root);

  // Either the view or the image is enough. The frame hangs in box, not in root, so it keeps the
  // card's size however small the building is fitted.
  if (cues.frameView != nullptr || cues.frameImage != nullptr) {
    RectTransform* frameRect = Stretched("Frame Style", box);
    auto* frame = frameRect->gameObject()->AddComponent<BuildingImageFrame>();
    frame->SetFrameView(cues.frameView);
    frame->SetFrameImage(cues.frameImage);
    components.push_back(frame);
  }
  const auto corner = [&cues](RectTransform* rect) {
    if (cues.followsReadingDirection) rect->gameObject()->AddComponent<CultureMirroredRect>();
    return rect;
  };
  if (cues.landmarkBoostIcon) {
    RectTransform* boost = corner(Placed("Boost Icon", box, {0, 0}, {40, 40}, {22, 22}));
    components.push_back(ImageComponent<BuildingImageBoostIcon>(boost, Decoration(boost, "properties/BoostPercentage")));
  }
  // Next to the landmark's mark this one moves from 22 to 66: the 40 units of a mark and a gap of
  // 4.
  if (cues.boostedIcon) {
    // The component stays on; only its icon follows the building's boost.
    RectTransform* boosted =
        corner(Placed("Boosted", box, {0, 0}, {40, 40}, {cues.landmarkBoostIcon ? 66.0f : 22.0f, 22}));
    RectTransform* iconRect = Stretched("Icon", boosted);
    auto* component = boosted->gameObject()->AddComponent<BuildingImageBoostedIcon>();
    component->SetImage(Decoration(iconRect, "properties/BoostedPercentage"));
    components.push_back(component);
  }
  if (cues.typeIcon) {
    RectTransform* type = corner(Placed("Type Icon", box, {1, 0}, {32, 32}, {cues.sizeText ? -78.0f : -20.0f, 18}));
    components.push_back(ImageComponent<BuildingImageBuildingTypeIcon>(type, EmptyImage(type)));
  }
  if (cues.sizeText) {
    RectTransform* badge = corner(Placed("Size", box, {1, 0}, {54, 30}, {-30, 18}));
    popup_layout::Picture(Stretched("Badge", badge), "ui/badges/text")->SetRaycastTarget(false);
    components.push_back(TextComponent<BuildingImageSizeText>(Stretched("Text", badge, {4, 4, 2, 2}),
                                                              TextStyleType::Default_White, FontSize::Size20));
  }
  if (cues.rarityText) {
    // Only the rarer kinds name their rarity; a common building's card stays plain.
    for (const BuildingRarity rarity : {BuildingRarity::Rare, BuildingRarity::Legendary}) {
      // In the upper right corner, clear of a card's badges on the left.
      RectTransform* ribbon = corner(Placed("Rarity", box, {1, 1}, {118, 30}, {-62, -16}));
      popup_layout::Picture(Stretched("Badge", ribbon), "ui/badges/text")->SetRaycastTarget(false);
      // Both ribbons stand in the same corner. Each is switched on for its own rarity alone, so at
      // most one shows.
      auto* shown = ribbon->gameObject()->AddComponent<BuildingImageBuildingRarityComponent>();
      shown->SetRarity(rarity);
      components.push_back(shown);
      components.push_back(TextComponent<BuildingImageRarityText>(Stretched("Text", ribbon, {6, 6, 2, 2}),
                                                                  TextStyleType::Default_White, FontSize::Size20));
    }
  }

  // The fields come before Deinitialize, so that emptying the picture reaches the decorations as
  // well. The true lets a sprite smaller than the box grow to its width.
  auto* image = imageRect->gameObject()->AddComponent<BuildingImage>();
  image->SetTemplateFields(boxSize.x, true, root, buildingRoot, std::move(components));
  // Empty until its card is bound.
  image->Deinitialize();
  return image;
}

BuildingImage* BuildingImageTemplates::BuildPlainImage(RectTransform* box) {
  RectTransform* imageRect = FittedImageRect(box);
  RectTransform* root = Placed("Root", imageRect, {0.5f, 0.5f}, {1, 1});
  auto* image = imageRect->gameObject()->AddComponent<BuildingImage>();
  image->SetTemplateFields(box->sizeDelta().x, true, root, Stretched("Building", root));
  image->Deinitialize();
  return image;
}

}  // namespace isle
