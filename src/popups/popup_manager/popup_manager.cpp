#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

void PopupManager::RequestSinglePopup(std::shared_ptr<PopupRequest> request) {
  if (request == nullptr) return;
  _queuedSequences.push_back(Sequence{std::move(request)});
}

}  // namespace isle
