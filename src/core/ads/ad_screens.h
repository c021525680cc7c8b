// Where the player is while an ad covers the game. The analytics screen views stand above the ads
// in the layer order, so the ads announce their screen and the views' side forwards it.
#pragma once

#include <string>

#include "engine/base/event.h"

namespace isle {

class AdScreens {
 public:
  // The screen's name: "video_admob_<adapter>" and the like.
  static inline engine::Event<const std::string&> AdScreenOpenedEvent;
  static inline engine::Event<const std::string&> AdScreenClosedEvent;

  static void FireAdScreenOpened(const std::string& screenName) { AdScreenOpenedEvent.Fire(screenName); }
  static void FireAdScreenClosed(const std::string& screenName) { AdScreenClosedEvent.Fire(screenName); }
};

}  // namespace isle
