/*
 * Shows one balloon above a walker and turns a tap on it into a collect. The template builds the
 * scene objects and hands them to the view; Initialize comes after that, or there is no icon to
 * put the picture on. From then on the view listens for the balloon's expiry, which locks it
 * against taps and makes it forget the balloon. The view does not own the balloon, so a new
 * balloon, an expiry and the view's own end all go through Unsubscribe.
 */
#include "src/citylife/walker_balloons/walker_balloon_view.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/grid_tile_view_templates.h"
#include "src/citylife/walker_balloons/walker_balloon.h"

namespace isle {

std::string WalkerBalloonView::PictureKey(const WalkerBalloon& walkerBalloon) {
  switch (walkerBalloon.Type()) {
    case WalkerBalloonType::Community:
    case WalkerBalloonType::Residential:
    case WalkerBalloonType::Unemployed:
    case WalkerBalloonType::Upgrade:
    case WalkerBalloonType::Advisor:
      return "walkers/ExclamationMark";
    case WalkerBalloonType::Cash: return "currencies/Cash_default";
    case WalkerBalloonType::XP: return "currencies/XP_default";
    case WalkerBalloonType::SilverKey: return "currencies/SilverKey_default";
    default: break;
  }
  engine::Log::ErrorFormat("No sprite available for {0} '{1}'.", "WalkerBalloon",
                           static_cast<int>(walkerBalloon.Type()));
  // An empty key makes Initialize leave the icon's sprite as it is.
  return {};
}

void WalkerBalloonView::Initialize(WalkerBalloon& walkerBalloon) {
  // Must come before the new balloon is stored: it needs the old pointer to remove the old
  // handler, whose later call would lock this view for the new balloon.
  Unsubscribe();
  _walkerBalloon = &walkerBalloon;
  _interactable = !walkerBalloon.IsExpired();
  _expiredHandle = walkerBalloon.ExpiredEvent.Add([this](WalkerBalloon&) { OnExpired(); });
  walkerBalloon.SetEarnSource(transform());
  const std::string key = PictureKey(walkerBalloon);
  if (_icon != nullptr && !key.empty()) _icon->SetSprite(engine::SpriteLibrary::Load(key));
  // The balloon counts a second showing as none, so a rebuilt view does not restart its timer.
  walkerBalloon.Shown();
}

void WalkerBalloonView::OnIconClicked() {
  // Collecting can expire the balloon, which runs OnExpired and clears the pointer within this
  // call. Nothing may use the pointer afterwards, and a second tap finds null and does nothing.
  if (_walkerBalloon != nullptr && _interactable) _walkerBalloon->Collect();
}

void WalkerBalloonView::OnPointerClick(engine::PointerEventData& /*eventData*/) { OnIconClicked(); }

void WalkerBalloonView::OnExpired() {
  _interactable = false;
  if (_button != nullptr) _button->SetEnabled(false);
  // An expired balloon may be freed before this icon goes at the end of the frame.
  Unsubscribe();
}

void WalkerBalloonView::Unsubscribe() {
  // Makes a repeated call harmless, as when OnDestroy follows an expiry.
  if (_walkerBalloon == nullptr) return;
  _walkerBalloon->ExpiredEvent.Remove(_expiredHandle);
  _expiredHandle = 0;
  _walkerBalloon = nullptr;
}

void WalkerBalloonView::OnDestroy() { Unsubscribe(); }

WalkerBalloonView* WalkerBalloonViewTemplate::Instantiate(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("WalkerBalloon", parent);
  auto* view = root->AddComponent<WalkerBalloonView>();
  auto* backdrop = root->AddComponent<engine::SpriteRenderer>();
  backdrop->SetSprite(engine::SpriteLibrary::Load("walkers/balloon"));
  backdrop->SetSortingLayerName(GridTileViewTemplates::SortingLayer);
  backdrop->SetSortingOrder(SortingOrder);
  // The picture sits in the middle of the round part of the balloon.
  engine::GameObject* iconObject = engine::GameObject::Create("Icon", root->transform());
  iconObject->transform()->SetLocalPosition({0, 30, 0});
  iconObject->transform()->SetLocalScale({0.55f, 0.55f, 1});
  auto* icon = iconObject->AddComponent<engine::SpriteRenderer>();
  icon->SetSortingLayerName(GridTileViewTemplates::SortingLayer);
  // One above the backdrop, 16777217 over 16777216, so the picture is drawn in front of it.
  icon->SetSortingOrder(SortingOrder + 1);
  auto* button = root->AddComponent<engine::BoxCollider2D>();
  button->SetSize({48, 56});
  // Centred on the icon's height of 30: with a size of 48 by 56 the tap area spans -24 to 24
  // across and 2 to 58 upwards.
  button->SetOffset({0, 30});
  view->SetSceneObjects(icon, button);
  return view;
}

}  // namespace isle
