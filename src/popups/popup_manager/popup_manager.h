// PopupManager: the one queue through which every dialog of the game is requested. Requests wait in
// sequences until the view in front shows them, one at a time.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class PopupManager {
 public:
  using Sequence = std::vector<std::shared_ptr<PopupRequest>>;

  // Queues the request as a sequence of its own; a null request does nothing.
  void RequestSinglePopup(std::shared_ptr<PopupRequest> request);
  // Adds the request on top of the sequence being shown; with none shown it becomes a single popup.
  void RequestInActiveSequence(std::shared_ptr<PopupRequest> request);

  // The sequences waiting to be shown, oldest first.
  const std::deque<Sequence>& QueuedSequences() const { return _queuedSequences; }

 private:
  std::deque<Sequence> _queuedSequences;
};

}  // namespace isle
