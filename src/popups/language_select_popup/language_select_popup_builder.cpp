/*
 * Lays out the language popup as a titled window with a line for the current language above a
 * scrolling list. No language button is made here: the popup receives a button template through
 * SetParts and calls for rows with it later. Each row pairs a button with a
 * LanguageSelectButtonView on the same object, and a click goes straight to that view. The style
 * objects are held by shared pointers inside the callbacks, because those run after the building
 * functions have returned.
 */
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/language_select_popup/language_select_popup.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/settings_popup/settings_popup_builder.h"
#include "src/services/language_select/language_select_scene_builder.h"
#include "src/services/language_select/language_select_style.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;

// The width also sizes the current language line: 700 - 100 gives 600, split into two halves of
// 300.
constexpr engine::Vector2 kWindowSize{700, 620};

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, bool bold = false) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = FontSize::Size18;
  look.bold = bold;
  return BuildLumoText(*rect, look);
}

// One row of the list, in the language selection scene's look.
LanguageSelectButtonView* BuildButton(RectTransform& container, const LanguageSelectStyle& style) {
  RectTransform* rect = RectTransform::Create("Language Button", &container);
  Sized(rect, -1, style.buttonHeight);
  engine::Image* background = Picture(rect, style.buttonPicture);
  auto* button = rect->gameObject()->AddComponent<LumoButton>();
  button->SetTargetGraphic(background);
  LumoText* name = Text(Stretched("Name", rect, {20, 20, 6, 10}), TextStyleType::Default_Black, FontSize::Size30);
  auto* view = rect->gameObject()->AddComponent<LanguageSelectButtonView>();
  view->SetNameText(name);
  // The raw pointer holds because view and button are components of one game object.
  button->onClick.Add([view] { view->OnClicked(); });
  return view;
}

Popup* BuildLanguageSelectPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& style) {
  // Shared rather than local, since the button template below keeps using it after this function
  // returns.
  auto listStyle = std::make_shared<const LanguageSelectStyle>(LanguageSelectStyle::Load());
  RectTransform* root = Stretched("LanguageSelectPopup", &parent);
  auto* popup = root->gameObject()->AddComponent<LanguageSelectPopup>();
  LumoText* title = nullptr;
  RectTransform* window = BuildTitledWindow(*root, *popup, style, kWindowSize, &title);
  title->SetLocalizedString(Localization::Key("language"));

  RectTransform* current = Placed("Current Language", window, {0.5f, 1}, {kWindowSize.x - 100, 44}, {0, -84});
  // The label comes first in the reading direction and the language after it.
  RectTransform* label = Stretched("Label", current, {0, (kWindowSize.x - 100) / 2, 0, 0});
  label->gameObject()->AddComponent<CultureMirroredRect>();
  Text(label, TextStyleType::Default_Black, FontSize::Size24)->SetLocalizedString(Localization::Key("current_language"));
  // The left inset of 300 starts the name where the label's half ends. Both halves carry the
  // mirroring component, so they have to change sides together.
  RectTransform* name = Stretched("Name", current, {(kWindowSize.x - 100) / 2, 0, 0, 0});
  name->gameObject()->AddComponent<CultureMirroredRect>();
  LumoText* currentName = Text(name, TextStyleType::Default_Blue, FontSize::Size30, true);

  // A copy, so that the insets for this window leave the style used by the rows untouched.
  LanguageSelectStyle insetStyle = *listStyle;
  insetStyle.listInsets = {46, 46, 116, 40};
  engine::ScrollRect* list = BuildLanguageList(window, insetStyle);
  // The list's content is the container the template later receives as the parent of each button.
  popup->SetParts(currentName, list, list->content(),
                  [listStyle](RectTransform& container) { return BuildButton(container, *listStyle); });
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate LanguageSelectPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(LanguageSelectPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildLanguageSelectPopup(parent, style); }};
}

}  // namespace isle::popup_builders
