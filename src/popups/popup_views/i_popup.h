// A popup that the popup manager view opens and closes for the queue's requests.
#pragma once

#include <memory>

namespace isle {

class PopupRequest;

class IPopup {
 public:
  virtual void OpenPopup(std::shared_ptr<PopupRequest> request) = 0;
  virtual void ClosePopup(bool instant) = 0;

 protected:
  ~IPopup() = default;
};

}  // namespace isle
