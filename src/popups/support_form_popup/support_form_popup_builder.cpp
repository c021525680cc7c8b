/*
 * Builds the support form once for both popup classes, as a template over the popup type. The root
 * carries the popup and a canvas group; the window under it carries the frame and the body
 * component, whose controls are the window's children. Input and click events are wired to the
 * body, which receives its controls at the end and is then given to the popup. The form's text and
 * closing are handled there, not here.
 */
#include "src/popups/support_form_popup/support_form_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/support_form_popup/support_form_popup.h"
#include "src/popups/support_form_popup/support_form_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Label;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// Room for a long message; the counter shows it.
constexpr int kCharacterLimit = 500;

LumoButton* WideButton(RectTransform* parent, const char* name, engine::Vector2 anchor, ButtonStyleType style,
                       const char* key) {
  RectTransform* rect = Placed(name, parent, anchor, {260, 76});
  LumoButtonLook look;
  look.style = style;
  look.uninteractableStyle = ButtonStyleType::RectangleLarge_Gray;
  look.fontSize = FontSize::Size30;
  look.minFontSize = FontSize::Size18;
  return BuildLumoButton(*rect, look, Localization::Key(key));
}

// TPopup must be a component with SetBody that AddOpenAnimation accepts. The two classes declare
// SetBody separately, without a common base for it, hence a template.
template <class TPopup>
TPopup* BuildSupportFormPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared, const char* name) {
  const PopupStyle& style = *shared;
  const PopupStyle::Generic& g = style.generic;
  RectTransform* root = Stretched(name, &parent);
  auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* popup = root->gameObject()->AddComponent<TPopup>();

  RectTransform* windowRect = Placed("Window", root, {0.5f, 0.5f}, {820, 560});
  engine::Image* windowImage = Picture(windowRect, "ui/windows/Square_White");
  RectTransform* header = Placed("Header", windowRect, {0.5f, 1}, g.headerSize, {0, g.headerOffset});
  engine::Image* headerImage = Picture(header, "ui/badges/ribbon");
  LumoText* title = Label(Stretched("Title", header, {g.headerTextPadding.x, g.headerTextPadding.x,
                                                      g.headerTextPadding.y, g.headerTextPadding.y}),
                          PopupTextLook{}, engine::TextAnchor::MiddleCenter);
  auto* window = windowRect->gameObject()->AddComponent<PopupWindow>();
  PopupWindow::Parts windowParts;
  windowParts.style = shared;
  windowParts.headerImage = headerImage;
  windowParts.bodyImage = windowImage;
  windowParts.titleText = title;
  // The window gets its images and title text before the style and the title are applied to them.
  window->SetParts(windowParts);
  window->ApplyStyle(PopupWindowStyleType::Square_White);
  window->SetTitle(Localization::Key("support_form.title"));

  // Created ahead of the controls because their event handlers capture this pointer. Until
  // SetParts runs its references are empty, which UpdateContent and the send check both allow for.
  auto* body = windowRect->gameObject()->AddComponent<SupportFormPopupBody>();
  LumoText* hint = Label(Placed("Hint", windowRect, {0.5f, 1}, {720, 60}, {0, -110}), PopupTextLook{26},
                         engine::TextAnchor::MiddleCenter);
  hint->SetLocalizedString(Localization::Key("support_form.description"));

  // The box is 220 high around y = -10, so it ends at -120; the counter, 34 high around -140,
  // begins at -123, just below it. Changing one height means moving the other.
  RectTransform* box = Placed("Message", windowRect, {0.5f, 0.5f}, {720, 220}, {0, -10});
  engine::Image* boxImage = Picture(box, "ui/windows/Square_White");
  boxImage->SetColor({0.93f, 0.91f, 0.88f, 1});
  auto* field = box->gameObject()->AddComponent<engine::InputField>();
  LumoText* typed = Label(Stretched("Text", box, {20, 20, 16, 16}), PopupTextLook{24}, engine::TextAnchor::UpperLeft);
  // Neither label takes raycasts, so a tap on the text reaches the box that holds the input field.
  typed->SetRaycastTarget(false);
  LumoText* placeholder =
      Label(Stretched("Placeholder", box, {20, 20, 16, 16}), PopupTextLook{24, false, {0.55f, 0.5f, 0.5f, 1}},
            engine::TextAnchor::UpperLeft);
  placeholder->SetRaycastTarget(false);
  placeholder->SetLocalizedString(Localization::Key("support_form.placeholder"));
  field->SetTextComponent(typed);
  field->SetPlaceholder(placeholder);
  // Return starts a new line in the message instead of ending the entry.
  field->SetLineType(engine::InputField::LineType::MultiLineNewline);
  // The body reads this limit back for the right half of its counter, as in "0/500". It must not
  // fall below MinimumInputLength, or no message could ever be long enough to send.
  field->SetCharacterLimit(kCharacterLimit);
  field->onValueChanged.Add([body](const std::string& text) { body->OnInputTextChanged(text); });

  LumoText* counter = Label(Placed("Character Count", windowRect, {0.5f, 0.5f}, {720, 34}, {0, -140}),
                            PopupTextLook{22}, engine::TextAnchor::MiddleRight);

  LumoButton* close = WideButton(windowRect, "Cancel Button", {0.3f, 0}, ButtonStyleType::RectangleLarge_Red, "cancel");
  close->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 70});
  close->onClick.Add([body] { body->OnCloseClicked(); });
  LumoButton* send =
      WideButton(windowRect, "Send Button", {0.7f, 0}, ButtonStyleType::RectangleLarge_Green, "support_form.send");
  send->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 70});
  send->onClick.Add([body] { body->OnSendFeedbackClicked(); });

  // Positional, in the order of the fields of Parts: send button, input field, counter.
  body->SetParts({send, field, counter});
  popup->SetBody(body);
  // The canvas group covers the whole root, while the transform handed over is the window's alone.
  AddOpenAnimation(*popup, *group, *windowRect->gameObject()->transform(), style);
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate SupportFormPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  // Requests find this template by the type name, which is also the name given to the root object.
  return {std::string(SupportFormPopupRequest::PopupTypeName),
          [style](RectTransform& parent) -> Popup* {
            return BuildSupportFormPopup<SupportFormPopupGame>(parent, style, "SupportFormPopupGame");
          }};
}

SupportFormPopupWelcome* BuildSupportFormPopupWelcome(RectTransform& parent, const std::shared_ptr<const PopupStyle>& style) {
  return BuildSupportFormPopup<SupportFormPopupWelcome>(parent, style, "SupportFormPopupWelcome");
}

}  // namespace isle::popup_builders
