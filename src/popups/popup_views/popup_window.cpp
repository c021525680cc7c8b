/*
 * Dresses one popup window frame: a style becomes sprites, text looks and a close button position,
 * while title, subtitle and close button are shown or hidden through their game objects. SetParts
 * has to come first, since the rest works on the refs it stores and passes over a part that is
 * absent. The ApplyStyle overloads all end in the three-argument one.
 */
#include "src/popups/popup_views/popup_window.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

namespace {

void SetPicture(engine::Image* image, const std::string& key) {
  if (image == nullptr) return;
  image->SetSprite(engine::SpriteLibrary::Load(key));
  // Read from the sprite just set, so it has to follow SetSprite: a sprite with a border is
  // sliced, which keeps its corners undistorted when the frame is stretched.
  image->SetType(image->sprite().hasBorder() ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
}

void Toggle(engine::Component* component, bool show) {
  if (component != nullptr) component->gameObject()->SetActive(show);
}

}  // namespace

void PopupWindow::SetParts(const Parts& parts) {
  _style = parts.style;
  _headerImage = parts.headerImage;
  _bodyImage = parts.bodyImage;
  _titleText = parts.titleText;
  _subtitleText = parts.subtitleText;
  _closeButtonRoot = parts.closeButtonRoot;
  _styleOptions = parts.styleOptions;
}

void PopupWindow::SetTitle(const std::optional<LocalizedString>& text) {
  // Without a text the label keeps its old words and is only hidden, so a later ToggleTitle(true)
  // brings them back.
  if (LumoText* title = _titleText.get(); title != nullptr && text) title->SetLocalizedString(*text);
  ToggleTitle(text.has_value());
}

void PopupWindow::SetSubtitle(const std::optional<LocalizedString>& text) {
  if (LumoText* subtitle = _subtitleText.get(); subtitle != nullptr && text) subtitle->SetLocalizedString(*text);
  ToggleSubtitle(text.has_value());
}

void PopupWindow::ToggleTitle(bool show) {
  Toggle(_titleText.get(), show);
  // The header ribbon carries the title: without one it would be an empty band.
  Toggle(_headerImage.get(), show);
}

void PopupWindow::ToggleSubtitle(bool show) { Toggle(_subtitleText.get(), show); }

void PopupWindow::ToggleCloseButton(bool show) { Toggle(_closeButtonRoot.get(), show); }

void PopupWindow::ApplyStyle(PopupWindowStyleType type) {
  // Stands in for a window given no style; built once, on first use.
  static const PopupStyle kBuiltIn;
  ApplyStyle((_style != nullptr ? *_style : kBuiltIn).WindowStyle(type), _styleOptions);
}

void PopupWindow::ApplyStyle(const PopupWindowStyleSettings& settings) { ApplyStyle(settings, _styleOptions); }

void PopupWindow::ApplyStyle(const PopupWindowStyleSettings& settings, StyleOptions options) {
  // Stored whole even when options skip some parts, so WindowStyleSettings() tells what was asked
  // for, not what each part shows.
  _popupWindowStyleSettings = settings;
  SetPicture(_headerImage.get(), settings.headerSprite);
  SetPicture(_bodyImage.get(), settings.bodySprite);
  if (LumoText* title = _titleText.get(); title != nullptr && !options.ignoreTitleStyle) {
    ApplyLook(*title, settings.titleTextStyleSettings);
  }
  if (LumoText* subtitle = _subtitleText.get(); subtitle != nullptr && !options.ignoreSubTitleStyle) {
    ApplyLook(*subtitle, settings.subtitleTextStyleSettings);
  }
  if (engine::RectTransform* close = _closeButtonRoot.get(); close != nullptr && !options.ignoreCloseButtonPosition) {
    close->SetAnchoredPosition(settings.closeButtonOffset);
  }
}

void PopupWindow::ApplyLook(LumoText& text, const PopupTextLook& look) {
  text.SetFontSize(look.fontSize);
  text.SetFontStyle(look.bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
  text.SetColor(look.color);
  // Long translations shrink rather than spill out of their box.
  text.SetResizeTextForBestFit(true);
  // Half the normal size but no smaller than 8: size 50 may shrink to 25, size 14 to 8 rather than
  // 7.
  text.SetResizeTextMinSize(std::max(8, look.fontSize / 2));
  text.SetResizeTextMaxSize(look.fontSize);
  auto* outline = text.gameObject()->GetComponent<engine::Outline>();
  // A fully transparent outline means none. An existing component is disabled rather than removed,
  // so a later look can switch it on again.
  if (look.outline.a <= 0) {
    if (outline != nullptr) outline->SetEnabled(false);
    return;
  }
  if (outline == nullptr) outline = text.gameObject()->AddComponent<engine::Outline>();
  outline->SetEnabled(true);
  outline->SetEffectColor(look.outline);
  outline->SetEffectDistance(look.outlineDistance);
}

}  // namespace isle
