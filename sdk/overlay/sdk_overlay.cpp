/*
 * Builds the screens that SDKs draw over the game. CreateScreen makes the root canvas with its own
 * input components and a backdrop; callers then lay out rectangles under it with Placed or
 * Stretched and put a Picture, Label or PictureButton on them. Pictures and labels let touches
 * through, so only the backdrop and the buttons catch them.
 */
#include "sdk/overlay/sdk_overlay.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/overlay/system_screen.h"

namespace sdk::overlay {

using engine::RectTransform;
using engine::Vector2;

RectTransform* CreateScreen(const std::string& name, engine::Color backdrop) {
  RectTransform* root = RectTransform::Create(name);
  engine::GameObject* object = root->gameObject();
  engine::DontDestroyOnLoad(object);
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kSortingOrder);
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1280, 720});
  scaler->SetMatchWidthOrHeight(0.5f);
  // The pictures are drawn at twice their shown size, as the game's canvases assume.
  scaler->SetReferencePixelsPerUnit(1);
  object->AddComponent<engine::GraphicRaycaster>();
  object->AddComponent<engine::EventSystem>();
  // This module reads the device itself, since the game's view of the input is withheld while a
  // SystemScreen is enabled.
  object->AddComponent<engine::PointerInputModule>()->SetReadsDeviceInput(true);
  object->AddComponent<SystemScreen>();

  // Catches every touch, so nothing of the game underneath reacts while the SDK's screen is up.
  engine::Image* shade = Picture(Stretched("Backdrop", root), "ui/modal_background");
  // Picture may have chosen the sliced type and has turned touches off; both are set again here,
  // so these calls must follow it.
  shade->SetType(engine::Image::Type::Simple);
  shade->SetColor(backdrop);
  shade->SetRaycastTarget(true);
  return root;
}

void OnBack(RectTransform* screen, std::function<void()> back) {
  // A later call replaces the earlier action, and an empty function leaves the back key without
  // effect. On a rectangle without a SystemScreen nothing happens.
  if (auto* system = screen->GetComponent<SystemScreen>()) system->SetBack(std::move(back));
}

RectTransform* Placed(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 size, Vector2 offset) {
  RectTransform* rect = RectTransform::Create(name, parent);
  // With both anchors on one point the size delta is the full size. Anchored at the left edge, a
  // width of 200 and an offset of 120 span 20 to 220.
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  return rect;
}

RectTransform* Stretched(const std::string& name, RectTransform* parent, float inset) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0.5f});
  // The offsets are measured from opposite corners, hence the opposite signs: an inset of 10 in a
  // parent 300 wide leaves 280.
  rect->SetOffsetMin({inset, inset});
  rect->SetOffsetMax({-inset, -inset});
  return rect;
}

engine::Image* Picture(RectTransform* rect, std::string_view key) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteLibrary::Load(key));
  // A sprite with a border is sliced, so its corners keep their shape when the rectangle is
  // stretched.
  if (image->sprite().hasBorder()) image->SetType(engine::Image::Type::Sliced);
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* Label(RectTransform* rect, int fontSize, engine::Color color, bool bold) {
  auto* text = rect->gameObject()->AddComponent<engine::Text>();
  text->SetFontSize(fontSize);
  text->SetFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
  text->SetColor(color);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetResizeTextForBestFit(true);
  // Long text shrinks to fit, down to half the size asked for and never above it; the division is
  // whole, so 33 gives 16.
  text->SetResizeTextMinSize(fontSize / 2);
  text->SetResizeTextMaxSize(fontSize);
  text->SetRaycastTarget(false);
  return text;
}

engine::Button* PictureButton(RectTransform* rect, std::string_view key) {
  engine::Image* image = Picture(rect, key);
  // Picture turns touches off, and a button needs its graphic to receive them.
  image->SetRaycastTarget(true);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  return button;
}

}  // namespace sdk::overlay
