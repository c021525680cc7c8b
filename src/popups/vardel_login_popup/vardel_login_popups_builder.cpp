/*
 * Builds the widget trees of the sign-in form, the registration form and the login gate, and ties
 * each to its request's type name. Both forms go through BuildForm, which makes the window, the
 * popup component, the fields and the OK button and hands the window and the parts back; the
 * form's own function then adds its extra controls and calls SetParts last. The gate has a layout
 * and wiring of its own, around a SocialLoginButton. Sizes come from one layout table, read each
 * time a popup is built.
 */
#include "src/popups/vardel_login_popup/vardel_login_popups_builder.h"

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/login_popup/login_popup.h"
#include "src/popups/login_popup/login_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/vardel_login_popup/vardel_login_popup_requests.h"
#include "src/popups/social_login_button/social_login_button.h"
#include "src/popups/vardel_login_popup/vardel_login_popups.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// Tops are measured downwards from the window's top edge to the top of the element. With the
// values given in Load the user name covers 180 to 260, the password 272 to 352 and the terms row
// 364 to 424, 12 apart; a taller field needs the tops below it moved too.
struct FormLayout {
  Vector2 windowSize;
  float bodyTop, bodyHeight;
  Vector2 fieldSize;
  float usernameTop, passwordTop, termsTop;
  Vector2 termsSize, linkSize;
  float linkBottom;
  Vector2 buttonSize;
  float buttonBottom;

  static FormLayout Load() {
    const LayoutNumbers layout = LayoutNumbers::Load(VardelLoginPopupsLayoutPath);
    // The values fill the struct by position, so their order must match the order of the members.
    // Two floats exchanged would still compile and only misplace the form.
    return {layout.Size("window", "size", {800, 640}),
            layout.Number("window", "bodyTop", 80),
            layout.Number("window", "bodyHeight", 90),
            layout.Size("window", "fieldSize", {580, 80}),
            layout.Number("window", "usernameTop", 180),
            layout.Number("window", "passwordTop", 272),
            layout.Number("window", "termsTop", 364),
            layout.Size("window", "termsSize", {580, 60}),
            layout.Size("window", "linkSize", {300, 56}),
            layout.Number("window", "linkBottom", 150),
            layout.Size("window", "buttonSize", {300, 100}),
            layout.Number("window", "buttonBottom", 36)};
  }
};

// A white field with its typed text and its grey hint.
engine::InputField* Field(const char* name, RectTransform* window, const FormLayout& layout, float top,
                          const char* hintKey, engine::InputField::ContentType type) {
  // The position is that of the centre, counted from the window's top edge with y pointing up. A
  // top of 180 and a height of 80 give -220.
  RectTransform* rect = Placed(name, window, {0.5f, 1}, layout.fieldSize, {0, -top - layout.fieldSize.y / 2});
  Picture(rect, "ui/panels/white");
  auto* input = rect->gameObject()->AddComponent<engine::InputField>();
  LumoText* typed = popup_layout::StyledText(Stretched("Text", rect, {24, 24, 10, 10}), TextStyleType::Default_Black,
                                             FontSize::Size30, engine::TextAnchor::MiddleLeft, true, FontSize::Size20);
  // Neither the typed text nor the hint takes raycasts, so a tap on the words reaches the field.
  // Both have the same insets, so the typed text appears exactly where the hint stood.
  typed->SetRaycastTarget(false);
  LumoText* hint = popup_layout::StyledText(Stretched("Placeholder", rect, {24, 24, 10, 10}), TextStyleType::Default_Blue,
                                            FontSize::Size30, engine::TextAnchor::MiddleLeft, true, FontSize::Size20);
  hint->SetLocalizedString(Localization::Key(hintKey));
  hint->SetRaycastTarget(false);
  input->SetTextComponent(typed);
  input->SetPlaceholder(hint);
  input->SetContentType(type);
  // The limit holds for the user name and the password alike, as both are made here.
  input->SetCharacterLimit(64);
  return input;
}

// Fills parts and window for the caller and does not call SetParts, because the registration form
// still has a toggle to add.
template <class TPopup>
TPopup* BuildForm(const char* name, RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared,
                  const FormLayout& layout, const char* titleKey, VardelCredentialsPopup::Parts& parts,
                  RectTransform*& window) {
  // Set by the callback below through a reference to this local, which works because BuildWindow
  // runs the callback before it returns; the next statements already use the pointer.
  TPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      name, parent, *shared, shared, layout.windowSize, PopupWindowStyleType::Rounded_Purple,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<TPopup>();
        return popup;
      },
      true);
  popup->SetCanvasGroup(w.root->gameObject()->GetComponent<engine::CanvasGroup>());
  w.popupWindow->SetTitle(Localization::Key(titleKey));
  // Handed out so that the caller can place its own controls in the same window.
  window = w.window;
  // Tab moves from the user name to the password and on, as on a desktop form.
  w.window->gameObject()->AddComponent<TabUINavigation>();
  // Left without words here: the registration builder sets them once, while the login form formats
  // its text each time it opens. At the default sizes the text is 800 - 100 = 700 wide and its
  // centre lies 80 + 45 = 125 below the top.
  parts.bodyText = popup_layout::StyledText(
      Placed("Body", w.window, {0.5f, 1}, {layout.windowSize.x - 100, layout.bodyHeight},
             {0, -layout.bodyTop - layout.bodyHeight / 2}),
      TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
  parts.usernameField =
      Field("Username", w.window, layout, layout.usernameTop, "username", engine::InputField::ContentType::Standard);
  parts.passwordField =
      Field("Password", w.window, layout, layout.passwordTop, "password", engine::InputField::ContentType::Password);
  // The handler holds a plain pointer to the popup, in whose own window the button sits. Through
  // TPopup it reaches that form's confirm method.
  reward_popup_builders::BuildWideButton(*w.window, layout.buttonSize, layout.buttonBottom,
                                         ButtonStyleType::RectangleLarge_Green, Localization::Key("ok"),
                                         [popup] { popup->OnConfirmButtonClicked(); });
  return popup;
}

// A text button below the fields.
void LinkButton(RectTransform* window, const FormLayout& layout, const char* key, std::function<void()> onClick) {
  // The place comes from the layout alone, so a form has room for one such button; a second would
  // cover the first.
  reward_popup_builders::BuildWideButton(*window, layout.linkSize, layout.linkBottom, ButtonStyleType::RectangleSmall_Blue,
                                         Localization::Key(key), std::move(onClick));
}

Popup* BuildLoginForm(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const FormLayout layout = FormLayout::Load();
  VardelCredentialsPopup::Parts parts;
  RectTransform* window = nullptr;
  auto* popup =
      BuildForm<VardelUserPassLoginPopup>("VardelUserPassLoginPopup", parent, shared, layout, "social_login", parts, window);
  LinkButton(window, layout, "register", [popup] { popup->OnRegisterClicked(); });
  // SetParts copies the struct, so whatever is filled in after it would not reach the popup. Here
  // touToggle stays null, as this form has no terms box.
  popup->SetParts(parts);
  return popup;
}

Popup* BuildRegisterForm(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const FormLayout layout = FormLayout::Load();
  VardelCredentialsPopup::Parts parts;
  RectTransform* window = nullptr;
  auto* popup = BuildForm<VardelRegisterPopup>("VardelRegisterPopup", parent, shared, layout, "register", parts, window);
  parts.bodyText->SetLocalizedString(Localization::Key("register_text"));

  RectTransform* terms = Placed("Terms", window, {0.5f, 1}, layout.termsSize, {0, -layout.termsTop - layout.termsSize.y / 2});
  // The box leads its words: on the right where the language reads from the right.
  RectTransform* box = Placed("Box", terms, {0, 0.5f}, {48, 48}, {24, 0});
  // The box and its label are both mirrored, so they change sides together; mirroring only one
  // would lay them over each other.
  box->gameObject()->AddComponent<CultureMirroredRect>();
  engine::Image* boxImage = Picture(box, "ui/panels/white");
  // Inset by 4 on each side, the tick is 40 by 40 inside the 48 by 48 box.
  engine::Image* check = Picture(Stretched("Check", box, {4, 4, 4, 4}), "icons/check");
  // Taps pass through the tick to the box, which is the toggle's target graphic.
  check->SetRaycastTarget(false);
  auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(boxImage);
  toggle->SetGraphic(check);
  // This is how the popup learns of a tick; its confirm handler reads the stored flag, not the
  // toggle.
  toggle->onValueChanged.Add([popup](bool on) { popup->OnTOUToggleClicked(on); });
  // The box is centred 24 from the row's left edge and so covers 0 to 48; starting the label at 64
  // leaves a gap of 16.
  RectTransform* label = Stretched("Label", terms, {64, 0, 0, 0});
  label->gameObject()->AddComponent<CultureMirroredRect>();
  popup_layout::StyledText(label, TextStyleType::Default_BlueDark, FontSize::Size24, engine::TextAnchor::MiddleLeft, true,
                           FontSize::Size18)
      ->SetLocalizedString(Localization::Key("accept_terms_of_use"));
  LinkButton(window, layout, "about_us.terms_of_service", [popup] { popup->OnTermsOfServiceClicked(); });
  // Must be set before SetParts copies the struct, since OnPopupOpen unticks the box through this
  // pointer.
  parts.touToggle = toggle;
  popup->SetParts(parts);
  return popup;
}

// The gate: the feature's picture, the reason under it, the connection line and the sign-in button.
Popup* BuildLoginGate(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  // The gate reads its own section of the layout table the forms use, so changing the forms'
  // numbers does not move it.
  const LayoutNumbers layout = LayoutNumbers::Load(VardelLoginPopupsLayoutPath);
  const Vector2 size = layout.Size("gate", "size", {760, 600});
  const Vector2 iconSize = layout.Size("gate", "iconSize", {180, 180});
  const float iconTop = layout.Number("gate", "iconTop", 90);
  const float textHeight = layout.Number("gate", "textHeight", 120);
  const Vector2 buttonSize = layout.Size("gate", "buttonSize", {500, 100});
  const float buttonBottom = layout.Number("gate", "buttonBottom", 40);
  LoginPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "LoginPopup", parent, *shared, shared, size, PopupWindowStyleType::Rounded_Purple,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<LoginPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("social_login"));
  LoginPopup::Parts parts;
  // Like the fields, the icon is placed by its centre: a top of 90 and a height of 180 give -180.
  parts.icon = Picture(Placed("Icon", w.window, {0.5f, 1}, iconSize, {0, -iconTop - iconSize.y / 2}), "hud_buttons/Leaderboard");
  parts.icon->SetPreserveAspect(true);
  parts.icon->SetRaycastTarget(false);
  // The description starts 12 below the icon: 90 + 180 + 12 = 282, and with a height of 120 its
  // centre is at -342. A larger icon therefore pushes the text down.
  const float textTop = iconTop + iconSize.y + 12;
  parts.descriptionText = popup_layout::StyledText(
      Placed("Description", w.window, {0.5f, 1}, {size.x - 100, textHeight}, {0, -textTop - textHeight / 2}),
      TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
  // Measured from the window's bottom edge: 40 + 100 + 36 = 176 for the centre. Half the line's
  // height of 56 is 28, so 8 remain between the line and the button.
  RectTransform* error = Placed("Connection Error", w.window, {0.5f, 0}, {size.x - 100, 56},
                                {0, buttonBottom + buttonSize.y + 36});
  popup_layout::StyledText(error, TextStyleType::Default_Red, FontSize::Size24, engine::TextAnchor::MiddleCenter, true,
                           FontSize::Size18)
      ->SetLocalizedString(Localization::Key("korvnest.general_error"));
  // The line starts hidden, and the popup gets the whole object as a part so that it can be
  // switched on.
  error->gameObject()->SetActive(false);
  parts.genericErrorTextGroup = error->gameObject();
  // No click handler is passed yet, because the handler needs the SocialLoginButton that is added
  // to this same object afterwards; it is connected below, once configured.
  LumoButton* button = reward_popup_builders::BuildWideButton(*w.window, buttonSize, buttonBottom,
                                                              ButtonStyleType::RectangleLarge_Green,
                                                              Localization::Key("log_in"), nullptr);
  auto* login = button->gameObject()->AddComponent<SocialLoginButton>();
  std::vector<LumoText*> labels = button->gameObject()->GetComponentsInChildren<LumoText>();
  // The first text found under the button serves as its label; a button without any text passes
  // null.
  login->Configure(button, labels.empty() ? nullptr : labels.front());
  // The icon's size follows the button: a height of 100 gives 60.
  AddSocialLoginIcon(*login, buttonSize.y * 0.6f);
  button->onClick.Add([login] { login->OnClicked(); });
  parts.socialLoginButton = login;
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// Each builder captures the shared style by value, so the style lives as long as the template
// does. The keys must equal the requests' type names, or a request would find no form to open.
std::vector<PopupManagerView::PopupTemplate> VardelLoginPopupTemplates(const std::shared_ptr<const PopupStyle>& style) {
  return {{std::string(VardelUserPassLoginPopupRequest::PopupTypeName),
           [style](RectTransform& parent) { return BuildLoginForm(parent, style); }},
          {std::string(VardelRegisterPopupRequest::PopupTypeName),
           [style](RectTransform& parent) { return BuildRegisterForm(parent, style); }},
          {std::string(LoginPopupRequest::PopupTypeName),
           [style](RectTransform& parent) { return BuildLoginGate(parent, style); }}};
}

}  // namespace isle::popup_builders
