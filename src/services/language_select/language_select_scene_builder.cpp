/*
 * Builds the language-selection screen in code: a camera, an event system, and a canvas holding a
 * window with header, instruction, language list and footer. Small helpers place rectangles and
 * attach pictures, labels and layout sizes, with most measures taken from a style loaded at the
 * start. The list begins without buttons: the view receives a function that builds one on request
 * and the container to put it in. View, loader and bootstrapper are created last and joined
 * through their fields, which have to be filled before the bootstrapper's Start reads them.
 */
#include "src/services/language_select/language_select_scene_builder.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/language_select/language_select_bootstrapper.h"
#include "src/services/language_select/language_select_scene.h"
#include "src/services/language_select/language_select_scene_button.h"
#include "src/services/language_select/language_select_scene_loader.h"
#include "src/services/language_select/language_select_scene_view.h"
#include "src/services/language_select/language_select_style.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

using engine::RectTransform;
using engine::Vector2;
using Style = LanguageSelectStyle;

// The camera only clears the screen behind the canvas; it sees 10 units from bottom to top.
constexpr float kCameraHalfHeight = 5;

RectTransform* Child(const char* name, RectTransform* parent) { return RectTransform::Create(name, parent); }

// A rectangle of the given size whose pivot sits at the anchor, moved by the offset.
RectTransform* Placed(const char* name, RectTransform* parent, Vector2 anchor, Vector2 size, Vector2 offset = {}) {
  RectTransform* rect = Child(name, parent);
  // With both anchors on one point, the rectangle does not stretch with its parent, and the size
  // delta is its actual size.
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  return rect;
}

// Filling the parent but for the insets (left, right, top, bottom).
RectTransform* Stretched(const char* name, RectTransform* parent, engine::Vector4 insets = {}) {
  RectTransform* rect = Child(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0.5f});
  // Offsets are measured from the anchors, so the far corner takes negative values: insets {10,
  // 20, 30, 40} give a minimum of {10, 40} and a maximum of {-20, -30}.
  rect->SetOffsetMin({insets.x, insets.w});
  rect->SetOffsetMax({-insets.y, -insets.z});
  return rect;
}

engine::Image* Picture(RectTransform* rect, const std::string& key) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteLibrary::Load(key));
  // Slicing keeps the corners of a bordered picture at their size when the rectangle is larger
  // than the sprite.
  if (image->sprite().hasBorder()) image->SetType(engine::Image::Type::Sliced);
  return image;
}

LumoText* Label(RectTransform* rect, const Style::TextStyle& style, engine::TextAnchor alignment) {
  auto* text = rect->gameObject()->AddComponent<LumoText>();
  text->SetFontSize(style.fontSize);
  text->SetFontStyle(style.bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
  text->SetColor(style.color);
  text->SetDesignedAlignment(alignment);
  // Long translations shrink rather than spill out of their box.
  text->SetResizeTextForBestFit(true);
  // The text may shrink to half its designed size but not below 8: a size of 40 can go down to 20,
  // while 12 stops at 8 instead of 6.
  text->SetResizeTextMinSize(std::max(8, style.fontSize / 2));
  text->SetResizeTextMaxSize(style.fontSize);
  // Labels do not catch the pointer, so a hit on a button's text goes to the picture behind it.
  text->SetRaycastTarget(false);
  // A fully transparent outline colour means no outline, and the component is not added at all.
  if (style.outline.a > 0) {
    auto* outline = rect->gameObject()->AddComponent<engine::Outline>();
    outline->SetEffectColor(style.outline);
    outline->SetEffectDistance(style.outlineDistance);
  }
  return text;
}

engine::ColorBlock ButtonColors(const Style& style) {
  engine::ColorBlock colors;
  colors.highlightedColor = style.buttonHighlighted;
  // White tints nothing, so a button that stays selected after a click shows its picture in its
  // own colours.
  colors.selectedColor = engine::Color::White();
  colors.pressedColor = style.buttonPressed;
  colors.fadeDuration = 0.08f;
  return colors;
}

// A negative width or height leaves that preference unset, while zero is a real value and is set.
// The element is returned so that the caller can add a flexible width.
engine::LayoutElement* Sized(RectTransform* rect, float width, float height) {
  auto* element = rect->gameObject()->AddComponent<engine::LayoutElement>();
  if (width >= 0) element->SetPreferredWidth(width);
  if (height >= 0) element->SetPreferredHeight(height);
  return element;
}

// One culture's button: [room][name][check mark], a row that reverses for right-to-left readers.
// The room balances the check mark's slot, so the name stays in the middle.
LanguageSelectSceneButton* BuildButton(RectTransform& parent, const Style& style) {
  RectTransform* rect = Child("Language Button", &parent);
  Sized(rect, -1, style.buttonHeight);
  engine::Image* background = Picture(rect, style.buttonPicture);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  // The colours set next act on this background, not on the name or the check mark.
  button->SetTargetGraphic(background);
  button->SetColors(ButtonColors(style));

  auto* row = rect->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  row->SetPadding({static_cast<int>(style.buttonPadding.x), static_cast<int>(style.buttonPadding.y),
                   static_cast<int>(style.buttonPadding.z), static_cast<int>(style.buttonPadding.w)});
  row->SetSpacing(8);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  // Spare width is not shared out among all children; it goes to the one with a flexible width,
  // which here is the name.
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(true);

  Sized(Child("Room", rect), style.checkmarkSize, -1);
  RectTransform* name = Child("Name", rect);
  // The name takes what the two side slots and the gaps leave: in a row 400 wide, without padding
  // and with a check mark of 40, that is 400 - 2 * 40 - 2 * 8 = 304.
  Sized(name, 0, -1)->SetFlexibleWidth(1);
  LumoText* text = Label(name, style.buttonText, engine::TextAnchor::MiddleCenter);
  RectTransform* slot = Child("Checkmark Slot", rect);
  Sized(slot, style.checkmarkSize, -1);
  // The row lays out the slot and not the mark inside it, so switching the mark's object off does
  // not move the name.
  RectTransform* check = Placed("Checkmark", slot, {0.5f, 0.5f}, {style.checkmarkSize, style.checkmarkSize});
  Picture(check, style.checkmarkPicture)->SetPreserveAspect(true);
  check->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);

  auto* view = rect->gameObject()->AddComponent<LanguageSelectSceneButton>();
  view->_text = text;
  view->_checkmark = check->gameObject();
  // The lambda keeps a plain pointer; view and button sit on the same game object, and the click
  // relies on them living equally long.
  button->onClick.Add([view] { view->OnClicked(); });
  return view;
}

}  // namespace

// Nests a clipping viewport in the list and a growing column in the viewport, with the scrollbar
// beside the viewport. The caller gets the scroll component and reaches the column through its
// content.
engine::ScrollRect* BuildLanguageList(RectTransform* window, const LanguageSelectStyle& style) {
  RectTransform* list = Stretched("Language List", window, style.listInsets);
  Picture(list, style.listPicture);
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  // One unit of scrolling equals a button and the gap after it: a height of 90 and a spacing of 10
  // give 100.
  scroll->SetScrollSensitivity(style.buttonHeight + style.listSpacing);

  RectTransform* viewport = Stretched("Viewport", list);
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  scroll->SetViewport(viewport);

  RectTransform* content = Child("Content", viewport);
  // Anchored along the viewport's top edge with the pivot on top, the column takes the viewport's
  // width and grows downwards.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetPadding({static_cast<int>(style.listPadding.x), static_cast<int>(style.listPadding.y),
                      static_cast<int>(style.listPadding.z), static_cast<int>(style.listPadding.w)});
  column->SetSpacing(style.listSpacing);
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  // Buttons fill the column's width but keep the height given by their own layout element.
  column->SetChildForceExpandHeight(false);
  // The fitter sets the height the column asks for: three buttons of 90 with gaps of 10 and no
  // padding need 3 * 90 + 2 * 10 = 290. Without it the height would stay at the 0 set above and
  // there would be nothing to scroll.
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);

  RectTransform* track = Child("Scrollbar", list);
  track->SetAnchors({1, 0}, {1, 1});
  track->SetPivot({1, 0.5f});
  // The track stretches over the list's height, so a negative delta shortens it: an inset of 6
  // takes off 12, 6 at each end because the pivot is at mid-height. The next line moves it in from
  // the right edge by the same inset.
  track->SetSizeDelta({style.scrollbarWidth, -2 * style.scrollbarInset});
  track->SetAnchoredPosition({-style.scrollbarInset, 0});
  Picture(track, style.scrollbarTrack)->SetColor(style.scrollbarTrackColor);
  auto* bar = track->gameObject()->AddComponent<engine::Scrollbar>();
  bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
  RectTransform* handle = Stretched("Handle", track);
  engine::Image* handleImage = Picture(handle, style.scrollbarHandle);
  bar->SetHandleRect(handle);
  bar->SetTargetGraphic(handleImage);
  scroll->SetVerticalScrollbar(bar);
  return scroll;
}

void BuildLanguageSelectScene(engine::Scene& scene) {
  const Style style = Style::Load();

  engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(kCameraHalfHeight);
  camera->SetBackgroundColor(style.backdrop);

  engine::GameObject* events = scene.CreateGameObject("EventSystem");
  auto* eventSystem = events->AddComponent<DynamicDragThresholdEventSystem>();
  events->AddComponent<engine::PointerInputModule>();

  engine::GameObject* canvasObject = scene.CreateGameObject("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  LumoCanvasScaler::AddScreenSizeScaler(*canvasObject, style.referenceResolution, style.matchWidthOrHeight,
                                        style.referencePixelsPerUnit);
  // Finds this canvas's graphic under the pointer; without it the buttons would receive no clicks
  // despite the event system.
  canvasObject->AddComponent<engine::GraphicRaycaster>();
  auto* root = canvasObject->GetComponent<RectTransform>();

  RectTransform* window = Placed("Window", root, {0.5f, 0.5f}, style.window.size, style.window.offset);
  Picture(window, style.window.picture);

  // The anchor is the middle of the window's top edge and the pivot the ribbon's centre, so at
  // offset zero half of the ribbon would stand above the window.
  RectTransform* ribbon = Placed("Header", window, {0.5f, 1}, style.header.size, style.header.offset);
  Picture(ribbon, style.header.picture)->SetRaycastTarget(false);
  // The padding has two values: x serves left and right, y top and bottom.
  RectTransform* headerTextRect =
      Stretched("Header Text", ribbon, {style.headerTextPadding.x, style.headerTextPadding.x,
                                        style.headerTextPadding.y, style.headerTextPadding.y});
  LumoText* header = Label(headerTextRect, style.headerText, engine::TextAnchor::MiddleCenter);
  header->SetLocalizedString(Localization::Key(LanguageSelectScene::HeaderTextKey));

  RectTransform* instructionRect =
      Placed("Instruction", window, {0.5f, 1}, style.instruction.size, style.instruction.offset);
  LumoText* instruction = Label(instructionRect, style.instructionText, engine::TextAnchor::MiddleCenter);
  instruction->SetLocalizedString(Localization::Key(LanguageSelectScene::SelectLanguageTextKey));

  engine::ScrollRect* list = BuildLanguageList(window, style);

  RectTransform* footer = Child("Footer", window);
  footer->SetAnchors({0, 0}, {1, 0});
  footer->SetPivot({0.5f, 0});
  // The width is relative to the window and the height is fixed, as the anchors span only the
  // bottom edge: an inset of 30 in a window 800 wide leaves 740.
  footer->SetSizeDelta({-2 * style.footerInset, style.footerHeight});
  footer->SetAnchoredPosition({0, style.footerBottom});
  auto* footerRow = footer->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  footerRow->SetSpacing(style.footerSpacing);
  footerRow->SetChildControlWidth(true);
  footerRow->SetChildControlHeight(true);
  footerRow->SetChildForceExpandWidth(false);
  footerRow->SetChildForceExpandHeight(true);

  RectTransform* currentRect = Child("Current Language", footer);
  // Asks for no width of its own and takes what the continue button and the gap leave.
  Sized(currentRect, 0, -1)->SetFlexibleWidth(1);
  // No text is set here; the view receives this label below.
  LumoText* current = Label(currentRect, style.currentLanguageText, engine::TextAnchor::MiddleCenter);

  RectTransform* continueRect = Child("Continue Button", footer);
  Sized(continueRect, style.continueWidth, -1);
  engine::Image* continueImage = Picture(continueRect, style.continuePicture);
  auto* continueButton = continueRect->gameObject()->AddComponent<engine::Button>();
  continueButton->SetTargetGraphic(continueImage);
  continueButton->SetColors(ButtonColors(style));
  RectTransform* continueTextRect =
      Stretched("Continue Text", continueRect, {style.continueTextPadding.x, style.continueTextPadding.x,
                                                style.continueTextPadding.y, style.continueTextPadding.y});
  LumoText* continueText = Label(continueTextRect, style.continueText, engine::TextAnchor::MiddleCenter);
  continueText->SetLocalizedString(Localization::Key(LanguageSelectScene::ContinueTextKey));

  engine::GameObject* sceneObject = scene.CreateGameObject("Language Select");
  auto* view = sceneObject->AddComponent<LanguageSelectSceneView>();
  // The style is captured by value because the local one is gone once this function returns, while
  // the view may ask for buttons later.
  view->_languageSelectSceneButtonPrefab = [style](RectTransform& parent) { return BuildButton(parent, style); };
  // Buttons belong in the scrolled column, where they are laid out and clipped, and not directly
  // in the list.
  view->_languageSelectSceneButtonParent = list->content();
  view->_scrollRect = list;
  view->_headerText = header;
  view->_selectLanguageText = instruction;
  view->_currentLanguageText = current;
  view->_continueText = continueText;
  continueButton->onClick.Add([view] { view->OnContinueClicked(); });

  auto* loader = sceneObject->AddComponent<LanguageSelectSceneLoader>();
  loader->_eventSystem = eventSystem;
  auto* bootstrapper = sceneObject->AddComponent<LanguageSelectBootstrapper>();
  // Start needs both this field and the next; with either one null it makes the model but does not
  // initialise the view.
  bootstrapper->_sceneLoader = loader;
  bootstrapper->_languageSelectSceneView = view;
}

}  // namespace isle
