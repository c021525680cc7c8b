/*
 * Assembles a reward dialog's share button from a styled button, an icon and two components. One
 * component decides whether the button may show and starts the share on a tap, the other hides the
 * object while the picture is taken.
 */
#include "src/services/native_sharing/views/native_sharing_button_builder.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/services/native_sharing/views/native_sharing_view.h"

namespace isle {

namespace {
constexpr float kSize = 84;
// Inside the window's rim, clear of the wide buttons in the bottom's middle.
constexpr float kInset = 22;
}  // namespace

engine::RectTransform* BuildNativeSharingButton(engine::RectTransform& window, NativeSharingButtonType type,
                                                engine::Vector2 corner) {
  // Half the size plus the inset gives 42 + 22 = 64. Corner (0, 0) gets the offset (64, 64) and
  // corner (1, 0) gets (-64, 64), so the button always moves into the window.
  const float inward = kInset + kSize / 2;
  const engine::Vector2 offset{corner.x < 0.5f ? inward : -inward, corner.y < 0.5f ? inward : -inward};
  engine::RectTransform* rect = popup_layout::Placed("Share Button", &window, corner, {kSize, kSize}, offset);
  LumoButtonLook look;
  look.style = ButtonStyleType::Round_Empty;
  look.uninteractableStyle = ButtonStyleType::None;
  LumoButton* button = BuildLumoButton(*rect, look, std::nullopt);
  engine::Image* icon = popup_layout::Picture(popup_layout::Stretched("Icon", rect, {20, 20, 22, 18}), "icons/share");
  icon->SetPreserveAspect(true);
  // The icon lies over the button and must not catch the taps meant for it.
  icon->SetRaycastTarget(false);
  auto* share = rect->gameObject()->AddComponent<NativeSharingButton>();
  share->Initialize(type);
  // The button and its share component live and die on one object.
  button->onClick.Add([share] { share->OnShareButtonClicked(); });
  // False means absent from pictures: the object is switched off before one and on again after it.
  rect->gameObject()->AddComponent<NativeSharingScreenshotToggle>()->Initialize(false);
  return rect;
}

}  // namespace isle
