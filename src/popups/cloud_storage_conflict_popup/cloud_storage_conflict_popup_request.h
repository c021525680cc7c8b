// Asks the player which of two disagreeing saves to keep: this device's or the cloud's. Each side's
// action gets a completion to call once its work is done, which closes the popup.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/date_time.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

struct CloudGameState;

class CloudStorageConflictPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "CloudStorageConflictPopup";
  using ConflictResolutionCallback = std::function<void(std::function<void()> completion)>;

  CloudStorageConflictPopupRequest(ConflictResolutionCallback localAction, ConflictResolutionCallback remoteAction,
                                   engine::DateTime utcSaveTime, std::shared_ptr<const CloudGameState> remoteGameState)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::None, true, false),
        LocalAction(std::move(localAction)),
        RemoteAction(std::move(remoteAction)),
        UTCSaveTime(utcSaveTime),
        RemoteGameState(std::move(remoteGameState)) {}

  const ConflictResolutionCallback LocalAction;
  const ConflictResolutionCallback RemoteAction;
  const engine::DateTime UTCSaveTime;
  const std::shared_ptr<const CloudGameState> RemoteGameState;
};

}  // namespace isle
