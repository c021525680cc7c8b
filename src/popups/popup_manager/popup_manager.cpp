#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

void PopupManager::RequestSinglePopup(std::shared_ptr<PopupRequest> request) {
  if (request == nullptr) return;
  _queuedSequences.push_back(Sequence{std::move(request)});
}

void PopupManager::RequestInActiveSequence(std::shared_ptr<PopupRequest> request) {
  // No sequence is shown before the popup view exists.
  RequestSinglePopup(std::move(request));
}

}  // namespace isle
