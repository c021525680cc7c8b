/*
 * Builds the damaged-data screen from the stored report: a camera, a canvas, and a window with a
 * title ribbon and a panel for the message and the reason. Sizes, pictures and colours come from
 * the language selection style. The texts are settled first, since a translation can fail, and the
 * objects are then created from parent to child. Small helpers place the rectangles and add one
 * picture or text to each.
 */
#include "src/core/damaged_data/views/damaged_data_scene_builder.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/damaged_data/damaged_data_report.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/services/language_select/language_select_style.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

using engine::RectTransform;
using engine::Vector2;
using Style = LanguageSelectStyle;

// Half of the visible height in world units, so the camera shows 10 units from bottom to top.
constexpr float kCameraHalfHeight = 5;
// The reason is for whoever repairs the files: smaller, under the message.
constexpr float kReasonShare = 0.3f;

// Both anchors sit on the same point, so the size is fixed and does not follow the parent; the
// offset runs from that point to the centre of the rectangle.
RectTransform* Placed(const char* name, RectTransform* parent, Vector2 anchor, Vector2 size, Vector2 offset) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  return rect;
}

// Stretches with the parent between two anchors. The insets are left, right, top, bottom in x, y,
// z, w; right and top are negated because the maximum corner moves inwards by negative offsets.
RectTransform* Between(const char* name, RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax,
                       engine::Vector4 insets) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetOffsetMin({insets.x, insets.w});
  rect->SetOffsetMax({-insets.y, -insets.z});
  return rect;
}

void Picture(RectTransform* rect, const std::string& key) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteLibrary::Load(key));
  // Slicing depends on the sprite, so the sprite has to be set before its border is checked.
  if (image->sprite().hasBorder()) image->SetType(engine::Image::Type::Sliced);
  image->SetRaycastTarget(false);
}

// Plain engine texts: the game's own text components depend on the translations, which may be what
// is damaged.
engine::Text* Label(RectTransform* rect, const Style::TextStyle& style, int fontSize, std::string content) {
  auto* text = rect->gameObject()->AddComponent<engine::Text>();
  text->SetFontSize(fontSize);
  text->SetFontStyle(style.bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
  text->SetColor(style.color);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetResizeTextForBestFit(true);
  // Best fit may shrink a long text to half its size but not below 8: size 40 goes down to 20,
  // size 12 to 8.
  text->SetResizeTextMinSize(std::max(8, fontSize / 2));
  text->SetResizeTextMaxSize(fontSize);
  text->SetRaycastTarget(false);
  text->SetText(std::move(content));
  // A fully transparent outline colour means no outline, so no component is added for it.
  if (style.outline.a > 0) {
    auto* outline = rect->gameObject()->AddComponent<engine::Outline>();
    outline->SetEffectColor(style.outline);
    outline->SetEffectDistance(style.outlineDistance);
  }
  return text;
}

}  // namespace

void BuildDamagedDataScene(engine::Scene& scene) {
  const Style style = Style::Load();
  // Opened without a report, the scene falls back to the default one: damaged game data with an
  // empty reason.
  const DamagedDataReport report = DamagedDataReport::Current().value_or(DamagedDataReport{});
  std::string title(DamagedDataReport::EnglishTitle);
  std::string message(DamagedDataReport::EnglishMessage);
  // When the texts are what is damaged, no translation is tried and the English set above is
  // shown.
  if (report.part != DamagedDataReport::Part::Texts) {
    try {
      title = Localization::Translate(Localization::Key("damaged_data.title"));
      message = Localization::Translate(Localization::Key("damaged_data.message"));
    } catch (const std::exception&) {
      // The texts failed too: English stays.
    }
  }

  engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(kCameraHalfHeight);
  camera->SetBackgroundColor(style.backdrop);

  engine::GameObject* canvasObject = scene.CreateGameObject("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  LumoCanvasScaler::AddScreenSizeScaler(*canvasObject, style.referenceResolution, style.matchWidthOrHeight,
                                        style.referencePixelsPerUnit);
  auto* root = canvasObject->GetComponent<RectTransform>();

  RectTransform* window = Placed("Window", root, {0.5f, 0.5f}, style.window.size, style.window.offset);
  Picture(window, style.window.picture);
  // Anchored to the middle of the window's top edge, so the ribbon keeps its place there if the
  // window's size changes.
  RectTransform* ribbon = Placed("Header", window, {0.5f, 1}, style.header.size, style.header.offset);
  Picture(ribbon, style.header.picture);
  // The style gives two paddings for the title: x serves left and right, y serves top and bottom.
  const engine::Vector4 headerPadding{style.headerTextPadding.x, style.headerTextPadding.x, style.headerTextPadding.y,
                                      style.headerTextPadding.y};
  Label(Between("Title", ribbon, {0, 0}, {1, 1}, headerPadding), style.headerText, style.headerText.fontSize,
        std::move(title));

  // No footer here: the panel reaches down as far as it stays from the sides.
  const engine::Vector4 insets{style.listInsets.x, style.listInsets.y, style.listInsets.z, style.listInsets.x};
  RectTransform* panel = Between("Panel", window, {0, 0}, {1, 1}, insets);
  Picture(panel, style.listPicture);
  const engine::Vector4 padding = style.listPadding;
  // The left padding is used on both sides; top and bottom keep their own values.
  const engine::Vector4 inner{padding.x, padding.x, padding.z, padding.w};
  // The message takes the upper 70 percent of the panel and the reason the lower 30, meeting at
  // kReasonShare.
  Label(Between("Message", panel, {0, kReasonShare}, {1, 1}, inner), style.instructionText,
        style.instructionText.fontSize, std::move(message));
  // Two thirds of the message size in whole numbers, at least 12: size 30 gives 20, size 15 gives
  // 12 instead of 10.
  Label(Between("Reason", panel, {0, 0}, {1, kReasonShare}, inner), style.instructionText,
        std::max(12, style.instructionText.fontSize * 2 / 3), report.reason);
}

}  // namespace isle
