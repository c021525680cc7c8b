/*
 * Builds the requests that carry a crane dialog's data through the popup queue, each passing its
 * own type name to the base class.
 */
#include "src/buildings/cranes/crane_popup_requests.h"

#include <utility>

namespace isle {

CraneHireBuyPopupRequest::CraneHireBuyPopupRequest(ICraneManager::CraneAvailableAction onSuccess,
                                                   std::function<void()> onCancel, bool canHireCrane)
    : PopupRequest(isle::PopupType(PopupTypeName)),
      _onSuccess(std::move(onSuccess)),
      _onCancel(std::move(onCancel)),
      _canHireCrane(canHireCrane) {}

// Keeps a reference to the manager, which must therefore outlive the request.
CranesOverviewPopupRequest::CranesOverviewPopupRequest(ICraneManager& craneManager, bool showIAP,
                                                       GameContext gameContext)
    : PopupRequest(isle::PopupType(PopupTypeName), gameContext), _craneManager(craneManager), _showIAP(showIAP) {}

}  // namespace isle
