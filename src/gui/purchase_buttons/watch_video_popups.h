// The two dialogs of the watch-video button: a video that would not start, and no video ready
// (with a way to the advertising consent when the player can manage it).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace isle {

class PopupRequest;

std::shared_ptr<PopupRequest> MakeAdFailedToShowPopupRequest();
// No consent button when manageConsent is empty.
std::shared_ptr<PopupRequest> MakeAdNotAvailablePopupRequest(std::function<void()> manageConsent);

// The analytics screen name of a generic dialog; empty for any other request.
std::string GenericPopupScreenName(const PopupRequest& request);

}  // namespace isle
