/*
 * Builds the object trees of two popups in code and pairs each builder with the type name that its
 * requests carry. A builder makes a full-size root with a canvas group and the popup component,
 * then the window and its contents, and hands the finished parts to the popup. The opening
 * animation comes last and is given both the group and the window.
 */
#include "src/popups/small_popups/small_popup_builders.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/small_popups/about_us_popup.h"
#include "src/popups/small_popups/small_popup_requests.h"
#include "src/popups/small_popups/spinner_popup.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Label;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

Popup* BuildSpinnerPopup(RectTransform& parent, const PopupStyle& style) {
  RectTransform* root = Stretched("SpinnerPopup", &parent);
  auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* popup = root->gameObject()->AddComponent<SpinnerPopup>();
  RectTransform* window = Placed("Window", root, {0.5f, 0.5f}, style.spinner.size);
  // This window is a plain body picture with no PopupWindow, header or close button, as the player
  // has no way to close the popup.
  Picture(window, style.WindowStyle(PopupWindowStyleType::Square_White).bodySprite);
  const float size = style.spinner.pictureSize;
  // The wheel's offset and the text's inset below both grow with the picture. At a size of 100 the
  // wheel is placed at -86 and the inset is 156, so a larger picture pushes the text further
  // along.
  RectTransform* wheel = Placed("Wheel", window, {0.5f, 1}, {size, size}, {0, -size / 2 - 36});
  Picture(wheel, style.spinner.picture)->SetPreserveAspect(true);
  RectTransform* textRect = Stretched("Text", window, {40, 40, size + 56, 36});
  popup->SetText(Label(textRect, style.spinner.text, engine::TextAnchor::MiddleCenter));
  popup->SetWheel(wheel->gameObject(), style.spinner.turnSpeed);
  AddOpenAnimation(*popup, *group, *window->gameObject()->transform(), style);
  return popup;
}

// Makes a label that is its own button. A null key leaves the label without text, for a caller
// that fills it in later through textOut.
LumoButton* LinkButton(const char* name, RectTransform* parent, const PopupStyle::AboutUs& style,
                       const char* key, std::function<void()> onClick, LumoText** textOut = nullptr) {
  RectTransform* rect = RectTransform::Create(name, parent);
  // Only the height matters here: the column that holds the links controls their width and expands
  // them to its own.
  popup_layout::Sized(rect, -1, 48);
  LumoText* text = Label(rect, style.linkText, engine::TextAnchor::MiddleCenter);
  // There is no picture behind the text, so the text itself has to catch the taps.
  text->SetRaycastTarget(true);
  if (key != nullptr) text->SetLocalizedString(Localization::Key(key));
  auto* button = rect->gameObject()->AddComponent<LumoButton>();
  button->SetTargetGraphic(text);
  button->onClick.Add(std::move(onClick));
  if (textOut != nullptr) *textOut = text;
  return button;
}

// Takes the shared pointer where the spinner's builder takes a reference, because the window's
// parts are handed the pointer itself.
Popup* BuildAboutUsPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const PopupStyle& style = *shared;
  const PopupStyle::AboutUs& a = style.aboutUs;
  RectTransform* root = Stretched("AboutUsPopup", &parent);
  auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* popup = root->gameObject()->AddComponent<AboutUsPopup>();

  RectTransform* windowRect = Placed("Window", root, {0.5f, 0.5f}, a.size);
  engine::Image* windowImage = Picture(windowRect, "ui/windows/Square_White");
  const PopupStyle::Generic& g = style.generic;
  RectTransform* header = Placed("Header", windowRect, {0.5f, 1}, g.headerSize, {0, g.headerOffset});
  engine::Image* headerImage = Picture(header, "ui/badges/ribbon");
  LumoText* title = Label(Stretched("Title", header, {g.headerTextPadding.x, g.headerTextPadding.x,
                                                      g.headerTextPadding.y, g.headerTextPadding.y}),
                          PopupTextLook{}, engine::TextAnchor::MiddleCenter);
  RectTransform* close = Placed("Close Button", windowRect, {1, 1}, {g.closeButtonSize, g.closeButtonSize});
  engine::Image* closeImage = Picture(close, g.closeButtonPicture);
  auto* closeButton = close->gameObject()->AddComponent<LumoButton>();
  closeButton->SetTargetGraphic(closeImage);
  // The raw pointer is enough: the button sits under the popup's own root object and goes away
  // with it. The same holds for the links below.
  closeButton->onClick.Add([popup] { popup->OnCloseClicked(); });

  auto* window = windowRect->gameObject()->AddComponent<PopupWindow>();
  PopupWindow::Parts parts;
  parts.style = shared;
  parts.headerImage = headerImage;
  parts.bodyImage = windowImage;
  parts.titleText = title;
  parts.closeButtonRoot = close;
  // Parts come first, since the style and the title are applied to the pictures and the text
  // handed over here.
  window->SetParts(parts);
  window->ApplyStyle(PopupWindowStyleType::Square_White);
  window->SetTitle(Localization::Key("about_us.title"));

  RectTransform* content = Stretched("Content", windowRect, {60, 60, 80, 40});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(8);
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  // Spare height is not shared out evenly, so it goes to the body, the one child with a flexible
  // height. In a column 400 high, three links of 48 and three gaps of 8 take 168, which leaves 232
  // for the body.
  column->SetChildForceExpandHeight(false);
  RectTransform* bodyRect = RectTransform::Create("Body", content);
  popup_layout::Sized(bodyRect, -1, 0)->SetFlexibleHeight(1);
  LumoText* body = Label(bodyRect, a.bodyText, engine::TextAnchor::MiddleCenter);
  body->SetLocalizedString(Localization::Key("about_us.body"));
  LumoText* website = nullptr;
  // No key is passed, because this label shows the address itself, which SetParts writes. The call
  // also fills in website, so it has to come before SetParts.
  LinkButton("Website", content, a, nullptr, [popup] { popup->OnWebsiteClicked(); }, &website);
  LinkButton("Privacy Policy", content, a, "about_us.privacy_policy", [popup] { popup->OnPrivacyPolicyClicked(); });
  LinkButton("Terms Of Service", content, a, "about_us.terms_of_service",
             [popup] { popup->OnTermsOfServiceClicked(); });
  popup->SetParts(body, website, {a.websiteAddress, a.privacyPolicyAddress, a.termsOfServiceAddress});
  AddOpenAnimation(*popup, *group, *windowRect->gameObject()->transform(), style);
  return popup;
}

}  // namespace

// The lambda holds its own share of the style, so the reference it passes to the builder is valid
// whenever the template runs.
PopupManagerView::PopupTemplate SpinnerPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(SpinnerPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildSpinnerPopup(parent, *style); }};
}

PopupManagerView::PopupTemplate AboutUsPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(AboutUsPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildAboutUsPopup(parent, style); }};
}

}  // namespace isle::popup_builders
