// The shared window frame of popups: frame and header pictures, title, subtitle and close button,
// whose look comes from a window style.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class LumoText;

class PopupWindow : public engine::Component {
 public:
  struct StyleOptions {
    bool ignoreTitleStyle = false;
    bool ignoreSubTitleStyle = false;
    bool ignoreCloseButtonPosition = false;
  };

  // Scene data, set by the template's builder; any part may be absent.
  struct Parts {
    std::shared_ptr<const PopupStyle> style;
    engine::Image* headerImage = nullptr;
    engine::Image* bodyImage = nullptr;
    LumoText* titleText = nullptr;
    LumoText* subtitleText = nullptr;
    engine::RectTransform* closeButtonRoot = nullptr;
    StyleOptions styleOptions;
  };
  void SetParts(const Parts& parts);

  LumoText* TitleText() const { return _titleText.get(); }
  LumoText* SubtitleText() const { return _subtitleText.get(); }
  // The style applied last; none before the first.
  const std::optional<PopupWindowStyleSettings>& WindowStyleSettings() const { return _popupWindowStyleSettings; }

  // Each is shown only when a text is given.
  void SetTitle(const std::optional<LocalizedString>& text);
  void SetSubtitle(const std::optional<LocalizedString>& text);
  void ToggleTitle(bool show);
  void ToggleSubtitle(bool show);
  void ToggleCloseButton(bool show);

  void ApplyStyle(PopupWindowStyleType type);
  void ApplyStyle(const PopupWindowStyleSettings& settings);
  void ApplyStyle(const PopupWindowStyleSettings& settings, StyleOptions options);

  // The look of a text from the style data: size, weight, colour and an outline when one is set.
  static void ApplyLook(LumoText& text, const PopupTextLook& look);

 private:
  std::shared_ptr<const PopupStyle> _style;
  std::optional<PopupWindowStyleSettings> _popupWindowStyleSettings;
  StyleOptions _styleOptions;
  engine::ObjectRef<engine::Image> _headerImage;
  engine::ObjectRef<engine::Image> _bodyImage;
  engine::ObjectRef<LumoText> _titleText;
  engine::ObjectRef<LumoText> _subtitleText;
  engine::ObjectRef<engine::RectTransform> _closeButtonRoot;
};

}  // namespace isle
