/*
 * Builds the plings' object trees in code and attaches a manager to an overlay link. Both builders
 * make a root of the same size, and the world version adds its own canvas; they then share one
 * content builder. That adds the state machine, the pop-up animation, the visible parts and the
 * component through which callers fill them in. The tree is handed back switched off, and whoever
 * asked for it places and shows it.
 */
#include "src/gui/hud/pling_templates.h"

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/pling.h"
#include "src/gui/overlays/overlay_manager.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"

namespace isle {

namespace {

using engine::RectTransform;

// Over every icon of the island.
constexpr int kPlingSortingOrder = 32000;
constexpr float kWidth = 160;
constexpr float kHeight = 44;
// Hiding plays the same track back, so this is the length of both pop-up and shrink.
constexpr float kPopSeconds = 0.15f;

// Anchors and pivot sit in the middle, so x is the distance between the root's centre and the
// part's. The currency icon at -50, 40 wide, spans -70 to -30, and the amount at 10, 80 wide,
// starts right there and ends at 50.
RectTransform* Part(const char* name, RectTransform* parent, float x, float width) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({x, 0});
  rect->SetSizeDelta({width, kHeight});
  return rect;
}

LumoText* Text(RectTransform* rect, engine::TextAnchor alignment) {
  LumoTextLook look;
  look.style = TextStyleType::Outline_WhiteOnBlack;
  look.fontSize = FontSize::Size30;
  look.alignment = alignment;
  look.bold = true;
  LumoText* text = BuildLumoText(*rect, look);
  // Keeps the pling from catching pointer input meant for what lies beneath it.
  text->SetRaycastTarget(false);
  return text;
}

engine::Image* Icon(RectTransform* rect) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// Rises from the top of its link's object.
class OverlayLinkPlingManager : public PlingManager {
 public:
  void SetLink(OverlayLink* link) { _link = link; }

 protected:
  engine::Vector3 PlingPosition() const override {
    if (_link == nullptr) return PlingManager::PlingPosition();
    const engine::Bounds bounds = _link->WorldBounds();
    // Extents are half the size, so adding them to the centre gives the top edge: a centre at y 10
    // with an extent of 3 starts plings at 13.
    return {bounds.center.x, bounds.center.y + bounds.extents.y, bounds.center.z};
  }

 private:
  OverlayLink* _link = nullptr;
};

}  // namespace

namespace {

// Declared ahead because both builders below call it before its definition.
Pling* BuildPlingContent(PlingType type, RectTransform* root);

}  // namespace

Pling* BuildPling(PlingType type, engine::Transform* parent) {
  RectTransform* root = RectTransform::Create("Pling", parent);
  root->SetSizeDelta({kWidth, kHeight});
  auto* canvas = root->gameObject()->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::WorldSpace);
  canvas->SetSortingLayerName("Overlay");
  canvas->SetSortingOrder(kPlingSortingOrder);
  return BuildPlingContent(type, root);
}

Pling* BuildInterfacePling(PlingType type, engine::Transform* parent) {
  RectTransform* root = RectTransform::Create("Pling", parent);
  root->SetSizeDelta({kWidth, kHeight});
  return BuildPlingContent(type, root);
}

namespace {

// Pops up from small; played back, it shrinks the pling away after its rise.
void AddShowAnimation(Pling& pling, RectTransform* root) {
  auto* tweener = root->gameObject()->AddComponent<Tweener>();
  auto* scale = root->gameObject()->AddComponent<TransformScaleTweenerTrack>();
  scale->SetComponent(root->transform());
  scale->SetFromAndToScale({0.3f, 0.3f, 1}, {1, 1, 1});
  scale->SetDuration(kPopSeconds);
  scale->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  tweener->AddTrack(scale);
  pling.SetShowAnimation(tweener);
}

// A case must hand its content to SetPlingComponent: the typed ShowPling finds it by dynamic cast
// and skips the callback when it is missing or of another type.
Pling* BuildPlingContent(PlingType type, RectTransform* root) {
  auto* pling = root->gameObject()->AddComponent<Pling>();
  AddShowAnimation(*pling, root);
  switch (type) {
    case PlingType::Currency: {
      RectTransform* iconRect = Part("Icon", root, -50, 40);
      engine::Image* icon = Icon(iconRect);
      RectTransform* amountRect = Part("Amount", root, 10, 80);
      LumoText* amount = Text(amountRect, engine::TextAnchor::MiddleLeft);
      auto* iconView = iconRect->gameObject()->AddComponent<CurrencyIconView>();
      iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
      auto* amountView = amountRect->gameObject()->AddComponent<CurrencyAmountView>();
      amountView->Configure(amount, NumberFormatting::PlusX, CurrencyAmountView::ZeroHandling::Number);
      auto* currencyView = root->gameObject()->AddComponent<CurrencyView>();
      currencyView->SetCurrencyComponents({iconView, amountView});
      // The part a multiplier added, and the multiplier, under the amount.
      RectTransform* extraRect = Part("Extra", root, 10, 80);
      // Part leaves y at 0, so the second row is moved afterwards: 44 * 0.8 puts it 35.2 units
      // lower, a little less than a full row.
      extraRect->SetAnchoredPosition({10, -kHeight * 0.8f});
      // The extra amount is zero whenever the multiplier is one, so it uses Hide where the main
      // amount uses Number.
      auto* extra = extraRect->gameObject()->AddComponent<CurrencyAmountView>();
      extra->Configure(Text(extraRect, engine::TextAnchor::MiddleLeft), NumberFormatting::PlusX,
                       CurrencyAmountView::ZeroHandling::Hide);
      RectTransform* multiplierRect = Part("Multiplier", root, -50, 60);
      multiplierRect->SetAnchoredPosition({-50, -kHeight * 0.8f});
      LumoText* multiplier = Text(multiplierRect, engine::TextAnchor::MiddleRight);
      auto* content = root->gameObject()->AddComponent<CurrencyPling>();
      content->Configure(currencyView, extra, multiplier);
      pling->SetPlingComponent(content);
      break;
    }
    case PlingType::BuildingProperty: {
      engine::Image* icon = Icon(Part("Icon", root, -40, 40));
      LumoText* text = Text(Part("Change", root, 20, 80), engine::TextAnchor::MiddleLeft);
      auto* content = root->gameObject()->AddComponent<BuildingPropertyPling>();
      content->Configure(icon, text);
      pling->SetPlingComponent(content);
      break;
    }
    case PlingType::Text: {
      auto* content = root->gameObject()->AddComponent<TextPling>();
      content->SetText(Text(Part("Text", root, 0, kWidth), engine::TextAnchor::MiddleCenter));
      pling->SetPlingComponent(content);
      break;
    }
  }
  // Switched off last, with the parts in place; a template must return a hidden pling, which the
  // manager positions before it shows.
  root->gameObject()->SetActive(false);
  return pling;
}

}  // namespace

// The caller still has to call Initialize with an overlay manager; until then CanSpawnPlings is
// false and the manager starts nothing. The manager keeps a plain pointer to the link, and both
// components live on the same object.
PlingManager* AddOverlayLinkPlingManager(OverlayLink& link) {
  auto* manager = link.gameObject()->AddComponent<OverlayLinkPlingManager>();
  manager->SetLink(&link);
  manager->SetPlingTemplate(&BuildPling);
  return manager;
}

}  // namespace isle
