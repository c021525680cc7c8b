// The popup that tells the player an event is over: a text and, when the event has one, a large
// picture.
#pragma once

#include <memory>
#include <string>

#include "engine/base/vector.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class LumoText;

class EndOfEventPopup : public Popup {
 public:
  struct Parts {
    LumoText* bodyText = nullptr;
    engine::GameObject* largeImageContainer = nullptr;
    engine::Image* largeImage = nullptr;
    // The window grows to hold the picture; the text stands below it, or in the middle without one.
    engine::RectTransform* window = nullptr;
    engine::Vector2 windowSize;
    engine::Vector2 windowSizeWithPicture;
    float textOffsetWithPicture = 0;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  std::string AnalyticsScreenName() const override { return "end_of_event"; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;

 private:
  Parts _parts;
};

}  // namespace isle
