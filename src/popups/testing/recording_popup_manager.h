// A popup queue for tests of features that request popups: every request that opens is recorded and
// then closed at once, as by a player who reads each popup and dismisses it, so no request waits
// behind another and a test sees every one it made.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "src/popups/popup_manager/popup_manager.h"

namespace isle::testing {

class RecordingPopupManager : public PopupManager {
 public:
  using Sequence = std::vector<std::shared_ptr<PopupRequest>>;

  RecordingPopupManager() {
    CurrentPopupChangedEvent.Add([this](const std::shared_ptr<PopupRequest>& request) {
      _shown.push_back(Sequence{request});
      ClosePopup(request, true);
    });
  }

  // Every request shown, oldest first, each on its own.
  const std::deque<Sequence>& QueuedSequences() const { return _shown; }

 private:
  std::deque<Sequence> _shown;
};

}  // namespace isle::testing
