// One of the generic popup's two buttons: a variant with an icon and one without side by side, of
// which only one shows, and a small caption above.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class Image;
}

namespace isle {

class LumoButton;
class LumoText;
struct ButtonSettings;

class GenericPopupButton : public engine::Component {
 public:
  // Scene data, set by the template's builder.
  struct Parts {
    engine::GameObject* root = nullptr;
    LumoText* upperText = nullptr;
    LumoButton* buttonWithIcon = nullptr;
    LumoText* buttonWithIconText = nullptr;
    engine::Image* icon = nullptr;
    LumoButton* buttonWithoutIcon = nullptr;
    LumoText* buttonWithoutIconText = nullptr;
  };
  void SetParts(const Parts& parts);

  // None hides the button; otherwise the variant that fits is shown with the settings, and the
  // action the button runs is handed back.
  std::function<void()> SetButton(const std::optional<ButtonSettings>& settings);

  bool IsShown() const;
  // The variant shown now, or null.
  LumoButton* ShownButton() const;

 private:
  engine::ObjectRef<engine::GameObject> _root;
  engine::ObjectRef<LumoText> _upperText;
  engine::ObjectRef<LumoButton> _buttonWithIcon;
  engine::ObjectRef<LumoText> _buttonWithIconText;
  engine::ObjectRef<engine::Image> _icon;
  engine::ObjectRef<LumoButton> _buttonWithoutIcon;
  engine::ObjectRef<LumoText> _buttonWithoutIconText;
};

}  // namespace isle
