// The shared look of the event buttons in the display's top-left rows: the event's picture on the
// button and its highlight, a picture in front when the event has one, and the time the event has
// left. Without a picture of its own the button keeps the one its template gave it.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

namespace isle {

class LiveOpsEvent;
class LiveOpsEventTimerView;

class LiveOpsEventButton : public engine::Component {
 public:
  // Scene data; any may be null.
  struct Parts {
    engine::Image* buttonImage = nullptr;
    engine::Image* buttonHighlightImage = nullptr;
    engine::Image* foregroundImage = nullptr;
    LiveOpsEventTimerView* timerView = nullptr;
  };
  void SetParts(const Parts& parts);
  const Parts& GetParts() const { return _parts; }

  void Initialize(std::shared_ptr<LiveOpsEvent> liveOpsEvent, const engine::Sprite& buttonSprite,
                  const engine::Sprite& foregroundSprite = {});
  // Puts the template's pictures back and stops following the event.
  void Deinitialize();

 private:
  Parts _parts;
  engine::Sprite _templateButton;
  engine::Sprite _templateHighlight;
};

}  // namespace isle
