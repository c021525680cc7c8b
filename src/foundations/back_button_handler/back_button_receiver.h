// Something that answers the device's back key (the Escape key): the game's popups.
#pragma once

namespace isle {

class IBackButtonReceiver {
 public:
  virtual void OnBackButtonPressed() = 0;

 protected:
  ~IBackButtonReceiver() = default;
};

}  // namespace isle
