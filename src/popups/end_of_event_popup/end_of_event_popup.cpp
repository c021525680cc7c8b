/*
 * Fills the popup from its request when it opens and runs the request's close callback when it
 * closes. Whether the request names a large picture decides the window size, the text offset and
 * the picture's visibility together. Parts left null are skipped.
 */
#include "src/popups/end_of_event_popup/end_of_event_popup.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/end_of_event_popup/end_of_event_popup_request.h"

namespace isle {

void EndOfEventPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto typed = std::dynamic_pointer_cast<EndOfEventPopupRequest>(request);
  if (typed == nullptr) return;
  const bool large = !typed->OptionalLargeImage().empty();
  if (_parts.window != nullptr) _parts.window->SetSizeDelta(large ? _parts.windowSizeWithPicture : _parts.windowSize);
  if (_parts.bodyText != nullptr) {
    _parts.bodyText->SetLocalizedString(typed->BodyText());
    if (auto* rect = _parts.bodyText->GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition({0, large ? _parts.textOffsetWithPicture : 0});
    }
  }
  if (_parts.largeImageContainer != nullptr) _parts.largeImageContainer->SetActive(large);
  if (_parts.largeImage != nullptr) {
    // Without a picture the sprite is cleared, so one from an earlier opening can't remain.
    _parts.largeImage->SetSprite(large ? engine::SpriteLibrary::Load(typed->OptionalLargeImage()) : engine::Sprite());
  }
}

void EndOfEventPopup::OnPopupClosed() {
  // The callback runs before the base class's closing step.
  if (auto typed = std::dynamic_pointer_cast<EndOfEventPopupRequest>(Request())) typed->Closed();
  Popup::OnPopupClosed();
}

}  // namespace isle
