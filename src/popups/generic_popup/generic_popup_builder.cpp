/*
 * Builds the generic dialog's object tree in code, as a popup template for the queue and directly
 * for the welcome scene. BuildGenericPopupOf makes the root with its popup and body components,
 * then the window with header, subtitle, content, buttons and close button, and last hands the
 * finished pieces to the window and the body as parts. Presses go through lambdas that hold the
 * raw body pointer; the buttons sit under the same root object that carries the body. Sizes come
 * mostly from the style's generic section, and the texts stay unset until a request is shown.
 */
#include "src/popups/generic_popup/generic_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/generic_popup/generic_popup_body.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/generic_popup/generic_popup_image.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/generic_popup/generic_popup_welcome.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector4;
using popup_layout::Label;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;

// Callers use the result without a check, so the component must sit on an object that has a
// RectTransform.
RectTransform* RectOf(engine::Component* component) { return component->gameObject()->GetComponent<RectTransform>(); }

// The group sizes its children but does not force them to expand, so the sizes set on their own
// layout elements decide who gets the spare room. The text column uses this too and then changes
// one setting.
void Row(engine::HorizontalOrVerticalLayoutGroup* row, float spacing, engine::TextAnchor alignment) {
  row->SetSpacing(spacing);
  row->SetChildAlignment(alignment);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
}

// A body text in the kit's default style; the request's style replaces it when shown.
LumoText* BodyText(RectTransform& rect, FontSize size) {
  LumoTextLook look;
  look.fontSize = size;
  // Both callers start above this floor, at 30 and 24, so each text has room to shrink before it
  // stops fitting.
  look.minFontSize = FontSize::Size18;
  return BuildLumoText(rect, look);
}

// A kit button filling the root; the label steps down through the kit's sizes to fit.
LumoButton* KitButton(const char* name, RectTransform* root, const PopupStyle::Generic& style) {
  RectTransform* rect = Stretched(name, root);
  LumoButtonLook look;
  look.fontSize = FontSize::Size30;
  look.minFontSize = FontSize::Size20;
  look.textPadding = style.buttonTextPadding;
  look.uninteractableStyle = ButtonStyleType::None;
  return BuildLumoButton(*rect, look, Localization::LiteralEmpty());
}

GenericPopupButton* BuildButton(const char* name, RectTransform* parent, const PopupStyle::Generic& style,
                                std::function<void()> onClick) {
  RectTransform* root = engine::RectTransform::Create(name, parent);
  Sized(root, style.buttonSize.x, style.buttonSize.y);

  // The text is 32 high and centred 22 above the button's top edge, which leaves a gap of 22 - 16
  // = 6. It is 40 wider than the button, 20 on each side.
  RectTransform* upperRect = Placed("Upper Text", root, {0.5f, 1}, {style.buttonSize.x + 40, 32}, {0, 22});
  LumoText* upper = Label(upperRect, style.upperText, engine::TextAnchor::MiddleCenter);

  // Both versions fill the same root and so lie over each other; the GenericPopupButton below gets
  // the two as parts, along with their texts.
  LumoButton* plain = KitButton("Button Without Icon", root, style);
  LumoButton* withIcon = KitButton("Button With Icon", root, style);
  // The icon sits at the start of the label's room, and the label keeps what is left.
  RectTransform* withIconRect = RectOf(withIcon);
  RectTransform* iconRect = Placed("Icon", withIconRect, {0, 0.5f}, {style.buttonIconSize, style.buttonIconSize},
                                   {style.buttonTextPadding.x + style.buttonIconSize / 2, 2});
  engine::Image* icon = Picture(iconRect, "icons/check");
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  if (LumoText* text = withIcon->mainText()) {
    RectTransform* textRect = RectOf(text);
    // With a left padding of 20 and an icon of 40, the icon spans 20 to 60 and the text starts at
    // 68. The call writes both axes, so the bottom padding is given again; the right and top edges
    // stay as they were.
    textRect->SetOffsetMin({style.buttonTextPadding.x + style.buttonIconSize + 8, style.buttonTextPadding.y});
  }
  withIcon->SetIcons({icon});

  // Added to both versions, so a press reaches the body whichever of them is showing.
  plain->onClick.Add(onClick);
  withIcon->onClick.Add(onClick);

  auto* button = root->gameObject()->AddComponent<GenericPopupButton>();
  GenericPopupButton::Parts parts;
  parts.root = root->gameObject();
  parts.upperText = upper;
  parts.buttonWithIcon = withIcon;
  parts.buttonWithIconText = withIcon->mainText();
  parts.icon = icon;
  parts.buttonWithoutIcon = plain;
  parts.buttonWithoutIconText = plain->mainText();
  button->SetParts(parts);
  return button;
}

// Makes three pictures that share one square: one on a backing, one bare and one for a building,
// with a small icon over the corner. Nothing is hidden here; the component gets the root of each
// of the three as a part, so each can be switched as a whole.
GenericPopupImage* BuildIcon(RectTransform* parent, const PopupStyle::Generic& style) {
  RectTransform* root = engine::RectTransform::Create("Icon", parent);
  Sized(root, style.iconSize, style.iconSize);
  RectTransform* withBackground = Stretched("With Background", root);
  Picture(withBackground, style.iconBackgroundPicture)->SetRaycastTarget(false);
  // The inset of 14 on each side lets the backing show as a frame: a square of 128 leaves 100 for
  // the picture.
  RectTransform* framed = Stretched("Picture", withBackground, {14, 14, 14, 14});
  engine::Image* framedImage = Picture(framed, "icons/info");
  framedImage->SetPreserveAspect(true);
  framedImage->SetRaycastTarget(false);
  RectTransform* bare = Stretched("Without Background", root);
  engine::Image* bareImage = Picture(bare, "icons/info");
  bareImage->SetPreserveAspect(true);
  bareImage->SetRaycastTarget(false);
  // A building stands in the same backing as a framed picture.
  RectTransform* building = Stretched("Building", root);
  Picture(building, style.iconBackgroundPicture)->SetRaycastTarget(false);
  BuildingImage* buildingImage = BuildingImageTemplates::BuildCardImage(Stretched("Picture", building, {14, 14, 14, 14}), {});
  // Anchored to the lower right corner and moved in by a quarter of its size. An icon of 40 has
  // its centre 10 inside the square on both axes, so 30 of it lies within and 10 hangs over each
  // edge.
  RectTransform* small =
      Placed("Small Icon", root, {1, 0}, {style.smallIconSize, style.smallIconSize}, {-style.smallIconSize / 4, style.smallIconSize / 4});
  engine::Image* smallImage = Picture(small, "icons/plus");
  smallImage->SetPreserveAspect(true);
  smallImage->SetRaycastTarget(false);

  auto* image = root->gameObject()->AddComponent<GenericPopupImage>();
  GenericPopupImage::Parts parts;
  parts.iconRoot = root->gameObject();
  parts.smallImage = smallImage;
  parts.imageWithBackgroundRoot = withBackground->gameObject();
  parts.imageWithBackground = framedImage;
  parts.imageWithoutBackgroundRoot = bare->gameObject();
  parts.imageWithoutBackground = bareImage;
  parts.buildingRoot = building->gameObject();
  parts.buildingImage = buildingImage;
  image->SetParts(parts);
  return image;
}

// The queue's generic popup and the welcome scene's one share their object tree.
template <class TPopup>
TPopup* BuildGenericPopupOf(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const PopupStyle& style = *shared;
  const PopupStyle::Generic& g = style.generic;
  RectTransform* root = Stretched("GenericPopup", &parent);
  auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();
  // TPopup has to be a component that offers SetGenericPopupBody and that AddOpenAnimation
  // accepts; nothing else in this function depends on which popup it is.
  auto* popup = root->gameObject()->AddComponent<TPopup>();
  auto* body = root->gameObject()->AddComponent<GenericPopupBody>();
  // Without this link an open would leave the popup unfilled, as GenericPopup does nothing when it
  // has no body.
  popup->SetGenericPopupBody(body);

  RectTransform* windowRect = Placed("Window", root, {0.5f, 0.5f}, g.size);
  engine::Image* windowImage = Picture(windowRect, "ui/windows/Square_White");
  auto* window = windowRect->gameObject()->AddComponent<PopupWindow>();

  RectTransform* header = Placed("Header", windowRect, {0.5f, 1}, g.headerSize, {0, g.headerOffset});
  engine::Image* headerImage = Picture(header, "ui/badges/ribbon");
  headerImage->SetRaycastTarget(false);
  LumoText* title = Label(Stretched("Title", header, {g.headerTextPadding.x, g.headerTextPadding.x,
                                                      g.headerTextPadding.y, g.headerTextPadding.y}),
                          PopupTextLook{}, engine::TextAnchor::MiddleCenter);

  // The header's centre lies headerOffset above the window's top, so its lower edge is half its
  // height less that offset below the top, and 4 more is the gap. A header of 120 with an offset
  // of 20 puts the subtitle 60 - 20 + 4 = 44 down.
  const float subtitleTop = g.headerSize.y / 2 - g.headerOffset + 4;
  // The x and y of contentInsets are the two side insets, so the subtitle is as wide as the
  // content: a window of 700 with 40 on each side leaves 620.
  RectTransform* subtitleRect = Placed("Subtitle", windowRect, {0.5f, 1},
                                       {g.size.x - g.contentInsets.x - g.contentInsets.y, g.subtitleHeight},
                                       {0, -subtitleTop - g.subtitleHeight / 2});
  LumoText* subtitle = Label(subtitleRect, PopupTextLook{}, engine::TextAnchor::MiddleCenter);

  RectTransform* content = Stretched("Content", windowRect, g.contentInsets);
  Row(content->gameObject()->AddComponent<CultureHorizontalLayoutGroup>(), 24, engine::TextAnchor::MiddleCenter);
  GenericPopupImage* icon = BuildIcon(content, g);
  RectTransform* texts = engine::RectTransform::Create("Texts", content);
  // A preferred size of zero with a flexible width makes the texts take just the width the icon
  // leaves, so a long text cannot widen the row.
  engine::LayoutElement* textsElement = Sized(texts, 0, 0);
  // The texts take the row's whole height; the icon keeps its square in the middle.
  textsElement->SetFlexibleWidth(1);
  textsElement->SetFlexibleHeight(1);
  auto* column = texts->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  Row(column, g.textSpacing, engine::TextAnchor::MiddleCenter);
  // Overrides what Row has just set: each text has to fill the column's width, or its left or
  // centre alignment would have no room to show.
  column->SetChildForceExpandWidth(true);
  RectTransform* bodyRect = engine::RectTransform::Create("Body", texts);
  // The body and the second body share the height 2 to 1: of 180 left after the spacing, 120 and
  // 60. Their preferred heights are zero, so the length of a text does not shift the split.
  Sized(bodyRect, -1, 0)->SetFlexibleHeight(2);
  LumoText* bodyText = BodyText(*bodyRect, FontSize::Size30);
  RectTransform* body2Rect = engine::RectTransform::Create("Body 2", texts);
  Sized(body2Rect, -1, 0)->SetFlexibleHeight(1);
  LumoText* body2Text = BodyText(*body2Rect, FontSize::Size24);

  RectTransform* buttons = engine::RectTransform::Create("Buttons", windowRect);
  // Anchored to both bottom corners, so the x of the size delta is added to the window's width:
  // -80 on a window of 700 gives a row of 620. The two anchors share one height, so y is the plain
  // row height, and the pivot at the bottom makes buttonBottom the distance up to the row's lower
  // edge.
  buttons->SetAnchors({0, 0}, {1, 0});
  buttons->SetPivot({0.5f, 0});
  buttons->SetSizeDelta({-g.contentInsets.x - g.contentInsets.y, g.buttonSize.y});
  buttons->SetAnchoredPosition({0, g.buttonBottom});
  Row(buttons->gameObject()->AddComponent<CultureHorizontalLayoutGroup>(), g.buttonSpacing,
      engine::TextAnchor::MiddleCenter);
  // The body looks up its action at the moment of the press, so the buttons are wired once here
  // and need no rewiring when another request is shown.
  GenericPopupButton* left = BuildButton("Left Button", buttons, g, [body] { body->OnLeftButtonClicked(); });
  GenericPopupButton* right = BuildButton("Right Button", buttons, g, [body] { body->OnRightButtonClicked(); });

  RectTransform* close = engine::RectTransform::Create("Close Button", windowRect);
  // Anchors at the window's top right corner and a pivot in the middle put the button's centre on
  // that corner, as no offset is given.
  close->SetAnchors({1, 1}, {1, 1});
  close->SetPivot({0.5f, 0.5f});
  close->SetSizeDelta({g.closeButtonSize, g.closeButtonSize});
  LumoButtonLook closeLook;
  closeLook.style = ButtonStyleType::Misc_CloseRound;
  closeLook.uninteractableStyle = ButtonStyleType::None;
  closeLook.clip = ClickClip::None;  // closing plays its own sound
  // Passes no label at all, where KitButton passes an empty one whose text object is handed on as
  // a part.
  LumoButton* closeButton = BuildLumoButton(*close, closeLook, std::nullopt);
  closeButton->onClick.Add([body] { body->OnCloseClicked(); });

  PopupWindow::Parts windowParts;
  windowParts.style = shared;
  windowParts.headerImage = headerImage;
  windowParts.bodyImage = windowImage;
  windowParts.titleText = title;
  windowParts.subtitleText = subtitle;
  windowParts.closeButtonRoot = close;
  window->SetParts(windowParts);
  // Applied after SetParts, which supplies the pieces the style works on. It is only the starting
  // look: showing a request applies that request's own window style.
  window->ApplyStyle(PopupWindowStyleType::Square_White);

  GenericPopupBody::Parts bodyParts;
  // The whole object is handed over because Show switches it on or off by the request's
  // ShowCloseButton.
  bodyParts.closeButton = close->gameObject();
  bodyParts.popupWindow = window;
  bodyParts.genericPopupImage = icon;
  bodyParts.bodyText = bodyText;
  bodyParts.body2Text = body2Text;
  bodyParts.leftButton = left;
  bodyParts.rightButton = right;
  // Show skips a null part without any message, so a piece left out of this list would simply
  // never be filled.
  body->SetParts(bodyParts);

  // Takes the group on the root, which covers the whole popup, and the transform of the window
  // alone, so both must exist by now.
  AddOpenAnimation(*popup, *group, *windowRect->gameObject()->transform(), style);
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate GenericPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  // The type name ties this template to GenericPopupRequest. The callback keeps its own shared
  // pointer to the style, which must not be null because building dereferences it at once.
  return {std::string(GenericPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildGenericPopupOf<GenericPopup>(parent, style); }};
}

// Builds under the parent straight away and returns the popup, with no type name or template in
// between.
GenericPopupWelcome* BuildGenericPopupWelcome(RectTransform& parent, const std::shared_ptr<const PopupStyle>& style) {
  return BuildGenericPopupOf<GenericPopupWelcome>(parent, style);
}

}  // namespace isle::popup_builders
