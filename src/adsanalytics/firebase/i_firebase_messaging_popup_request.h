// The push-message wrapper's holder of a popup request: the data of the last received message that
// had any, kept until the popup queue claims it.
#pragma once

#include <memory>

namespace isle {

class PopupRequest;

class IFirebaseMessagingPopupRequest {
 public:
  virtual ~IFirebaseMessagingPopupRequest() = default;
  // A received message's data is kept.
  virtual bool HasPopupRequest() const = 0;
  // Parses the kept data (PopupRequest::ParseFromFirebaseMessage), forgets it and returns the result.
  virtual std::shared_ptr<PopupRequest> ClaimPopupRequest() = 0;
};

}  // namespace isle
