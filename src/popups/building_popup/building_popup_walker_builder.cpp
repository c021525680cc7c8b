/*
 * Builds the citizens strip as a small tree: a root rectangle, a plate that takes the clicks, and
 * the walker's figure on the plate. The figure's image and the button are handed to the view,
 * which answers clicks. Two tweens scale the same figure out and in, and the swapping component
 * holds the pair. The content component on the root receives the root, the view and the swapping,
 * and is what the caller gets back.
 */
#include "src/popups/building_popup/building_popup_walker_builder.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/walkers/walker_image.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/popups/building_popup/building_popup_conversion_builder.h"
#include "src/popups/building_popup/building_popup_walker_content.h"
#include "src/popups/popup_views/popup_layout.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;

}  // namespace

BuildingPopupWalkerContent* BuildWalkerContent(RectTransform* parent, float x, float y, float width, float height) {
  const LayoutNumbers layout = LayoutNumbers::Load(BuildingPopupConversionsLayoutPath);
  const Vector2 buttonSize = layout.Size("walkers", "buttonSize", {96, 84});
  // The walkers' pictures leave room around the figure for its turning; the figure fills about a
  // fifth of the picture's width.
  const float pictureSize = layout.Number("walkers", "pictureSize", 220);
  // Used as the wait before the figure shrinks. At 2.5 seconds, the shrink ends at 2.7 and the
  // growth takes 0.2 more, so one citizen's turn lasts about 2.9 seconds.
  const float shown = layout.Number("walkers", "shownSeconds", 2.5f);
  RectTransform* root = RectTransform::Create("Walkers", parent);
  root->SetAnchors({0, 1}, {0, 1});
  root->SetPivot({0, 1});
  root->SetSizeDelta({width, height});
  // Callers measure y downwards while the anchored position grows upwards, hence the sign: y = 400
  // becomes -400 from the parent's top edge.
  root->SetAnchoredPosition({x, -y});
  // Under the picture on whichever side it stands.
  root->gameObject()->AddComponent<CultureMirroredRect>();

  // The citizen on a round plate in the strip's middle; the plate is the button.
  RectTransform* buttonRect = Placed("Walker", root, {0.5f, 0.5f}, buttonSize, {0, 0});
  LumoButtonLook look;
  look.style = ButtonStyleType::RectangleSmall_White;
  // The same style for both states keeps the plate's look unchanged while the button can't be
  // pressed.
  look.uninteractableStyle = ButtonStyleType::RectangleSmall_White;
  LumoButton* button = BuildLumoButton(*buttonRect, look, std::nullopt);
  // A picture size of 220 gives a 220 by 198 rectangle, far larger than a 96 by 84 plate, yet the
  // figure itself is only about 44 wide and fits on it.
  RectTransform* figure = Placed("Figure", buttonRect, {0.5f, 0.5f}, {pictureSize, pictureSize * 0.9f}, {0, 16});
  engine::Image* picture = Picture(figure, "walkers/walkerCitizenBlue_se");
  picture->SetPreserveAspect(true);
  // The picture's empty margins reach well past the plate; as a raycast target they would catch
  // clicks meant for whatever lies around it.
  picture->SetRaycastTarget(false);
  auto* image = figure->gameObject()->AddComponent<WalkerImage>();
  image->Setup(picture, 45);
  auto* view = buttonRect->gameObject()->AddComponent<BuildingPopupWalkerView>();
  view->SetParts({image, button});
  // The view is captured as a raw pointer, so this handler must not be called after the plate's
  // object is destroyed.
  button->onClick.Add([view] { view->OnClicked(); });

  // Shrinks away after a while, the next citizen grows in its place.
  Tweener* away = popup_layout::ScaleTween(engine::GameObject::Create("Swap Out", root->transform()), figure->transform(),
                                           1, 0, shown, 0.2f);
  // No delay here, since the waiting belongs to the shrinking tween. Each tween has its own object
  // under the root.
  Tweener* back = popup_layout::ScaleTween(engine::GameObject::Create("Swap In", root->transform()), figure->transform(),
                                           0, 1, 0, 0.2f);
  auto* swapping = root->gameObject()->AddComponent<SwappingContent>();
  swapping->Configure(away, back);

  auto* content = root->gameObject()->AddComponent<BuildingPopupWalkerContent>();
  content->SetParts({root->gameObject(), view, swapping});
  // Hiding the root hides the plate, figure and tween objects with it, as all of them are its
  // descendants.
  root->gameObject()->SetActive(false);
  return content;
}

}  // namespace isle::popup_builders
