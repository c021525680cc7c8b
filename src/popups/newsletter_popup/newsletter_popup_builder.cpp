/*
 * Builds the object tree of the newsletter sign-up and wires it to the popup component that runs
 * it. The template pairs the request's type name with a factory, and each call of the factory
 * makes a new window under the given parent. Building goes from the window inwards, down to the
 * wheel inside the button, because each piece needs its parent first. The popup gets its pointers
 * in one go at the end.
 */
#include "src/popups/newsletter_popup/newsletter_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/newsletter/newsletter_popup_request.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/newsletter_popup/newsletter_popup.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// The longest address the mail standards allow.
constexpr int kAddressLimit = 254;

Popup* BuildNewsletterPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(NewsletterPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {760, 500});
  const float descriptionTop = layout.Number("window", "descriptionTop", 96);
  const float descriptionHeight = layout.Number("window", "descriptionHeight", 110);
  const Vector2 fieldSize = layout.Size("window", "fieldSize", {580, 84});
  const float fieldTop = layout.Number("window", "fieldTop", 230);
  const Vector2 buttonSize = layout.Size("window", "buttonSize", {300, 100});
  const float buttonBottom = layout.Number("window", "buttonBottom", 40);
  const float spinnerSize = layout.Number("window", "spinnerSize", 52);

  // The factory below fills this in by reference. BuildWindow has to run it before returning,
  // since the pointer is used unchecked right after.
  NewsletterPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "NewsletterPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Purple,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<NewsletterPopup>();
        return popup;
      },
      true);
  popup->SetCanvasGroup(w.root->gameObject()->GetComponent<engine::CanvasGroup>());
  w.popupWindow->SetTitle(Localization::Key("newsletter"));

  // Offsets run from the window's top edge to the piece's centre, hence the half height: -96 - 110
  // / 2 = -151, so the text spans 96 to 206 below the top. The field starts at 230, so a
  // description more than 24 taller would run into it.
  popup_layout::StyledText(
      Placed("Description", w.window, {0.5f, 1}, {windowSize.x - 100, descriptionHeight},
             {0, -descriptionTop - descriptionHeight / 2}),
      TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter, true, FontSize::Size20)
      ->SetLocalizedString(Localization::Key("newsletter_description"));

  RectTransform* field = Placed("Email", w.window, {0.5f, 1}, fieldSize, {0, -fieldTop - fieldSize.y / 2});
  Picture(field, "ui/panels/white");
  auto* input = field->gameObject()->AddComponent<engine::InputField>();
  LumoText* typed = popup_layout::StyledText(Stretched("Text", field, {24, 24, 10, 10}), TextStyleType::Default_Black,
                                             FontSize::Size30, engine::TextAnchor::MiddleLeft, true, FontSize::Size20);
  // The field's texts take no taps themselves, so a tap on the words can reach the field under
  // them.
  typed->SetRaycastTarget(false);
  // Same insets, size and anchor as the typed text, so the hint stands where the first letters
  // will appear.
  LumoText* hint = popup_layout::StyledText(Stretched("Placeholder", field, {24, 24, 10, 10}),
                                            TextStyleType::Default_Blue, FontSize::Size30,
                                            engine::TextAnchor::MiddleLeft, true, FontSize::Size20);
  hint->SetLocalizedString(Localization::Key("newsletter_email_placeholder"));
  hint->SetRaycastTarget(false);
  input->SetTextComponent(typed);
  input->SetPlaceholder(hint);
  input->SetContentType(engine::InputField::ContentType::EmailAddress);
  input->SetCharacterLimit(kAddressLimit);

  // The click handler copies the popup pointer, because it runs after this function's local
  // variable is gone.
  LumoButton* send = reward_popup_builders::BuildWideButton(*w.window, buttonSize, buttonBottom,
                                                            ButtonStyleType::RectangleLarge_Green,
                                                            Localization::Key("send"), [popup] { popup->OnSendClicked(); });
  RectTransform* sendRect = send->gameObject()->GetComponent<RectTransform>();
  // Measured from the button's left edge: the centre lies 52 / 2 + 16 = 42 in, which leaves a gap
  // of 16 at any wheel size.
  RectTransform* wheel = Placed("Spinner", sendRect, {0, 0.5f}, {spinnerSize, spinnerSize}, {spinnerSize / 2 + 16, 0});
  Picture(wheel, shared->spinner.picture)->SetRaycastTarget(false);
  auto* spinner = send->gameObject()->AddComponent<SpinnerButton>();
  spinner->Configure(wheel->gameObject(), nullptr);
  wheel->gameObject()->SetActive(false);

  // Filled by position, so the order must follow the fields of NewsletterPopup::Parts.
  popup->SetParts({input, send, spinner, wheel->gameObject(), shared->spinner.turnSpeed});
  return popup;
}

}  // namespace

// The factory holds its own share of the style, which keeps the style alive as long as the
// template.
PopupManagerView::PopupTemplate NewsletterPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(NewsletterPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildNewsletterPopup(parent, style); }};
}

}  // namespace isle::popup_builders
