/*
 * Dresses a button for an event and undoes it again. SetParts remembers the sprites the images
 * hold at that moment, Initialize puts the event's sprites over them and hands the event to the
 * timer view, and Deinitialize puts the remembered sprites back. SetParts therefore has to run
 * while the images still hold the template's pictures, before Initialize.
 */
#include "src/liveops/views/live_ops_event_button.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/liveops/events/live_ops_event.h"
#include "src/liveops/views/live_ops_event_timer_view.h"

namespace isle {

void LiveOpsEventButton::SetParts(const Parts& parts) {
  _parts = parts;
  _templateButton = parts.buttonImage != nullptr ? parts.buttonImage->sprite() : engine::Sprite();
  _templateHighlight = parts.buttonHighlightImage != nullptr ? parts.buttonHighlightImage->sprite() : engine::Sprite();
  if (_parts.foregroundImage != nullptr) _parts.foregroundImage->gameObject()->SetActive(false);
}

void LiveOpsEventButton::Initialize(std::shared_ptr<LiveOpsEvent> liveOpsEvent, const engine::Sprite& buttonSprite,
                                    const engine::Sprite& foregroundSprite) {
  // An empty sprite leaves both images untouched, which is how the template's picture stays.
  if (buttonSprite) {
    if (_parts.buttonImage != nullptr) _parts.buttonImage->SetSprite(buttonSprite);
    if (_parts.buttonHighlightImage != nullptr) _parts.buttonHighlightImage->SetSprite(buttonSprite);
  }
  if (_parts.foregroundImage != nullptr) {
    _parts.foregroundImage->gameObject()->SetActive(static_cast<bool>(foregroundSprite));
    _parts.foregroundImage->SetSprite(foregroundSprite);
  }
  if (_parts.timerView != nullptr) {
    _parts.timerView->gameObject()->SetActive(liveOpsEvent != nullptr);
    // The pointer is moved from here, so the SetActive test above has to come first.
    if (liveOpsEvent != nullptr) _parts.timerView->Initialize(std::move(liveOpsEvent));
  }
}

void LiveOpsEventButton::Deinitialize() {
  if (_parts.buttonImage != nullptr) _parts.buttonImage->SetSprite(_templateButton);
  if (_parts.buttonHighlightImage != nullptr) _parts.buttonHighlightImage->SetSprite(_templateHighlight);
  if (_parts.foregroundImage != nullptr) {
    _parts.foregroundImage->SetSprite({});
    _parts.foregroundImage->gameObject()->SetActive(false);
  }
  if (_parts.timerView != nullptr) _parts.timerView->Deinitialize();
}

}  // namespace isle
