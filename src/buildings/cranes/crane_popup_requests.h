// The requests of the crane dialogs: the hire-or-buy popup, opened when a process needs more cranes
// than are free or when a crane offer is shown, and the overview of every crane.
#pragma once

#include <functional>
#include <string_view>

#include "src/buildings/cranes/i_crane_manager.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class CraneHireBuyPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "CraneHireBuyPopup";

  // onSuccess receives the hire cost when the player hires, the invalid currency after buying cranes.
  CraneHireBuyPopupRequest(ICraneManager::CraneAvailableAction onSuccess, std::function<void()> onCancel,
                           bool canHireCrane);

  const ICraneManager::CraneAvailableAction& OnSuccess() const { return _onSuccess; }
  const std::function<void()>& OnCancel() const { return _onCancel; }
  bool CanHireCrane() const { return _canHireCrane; }

 private:
  ICraneManager::CraneAvailableAction _onSuccess;
  std::function<void()> _onCancel;
  bool _canHireCrane;
};

class CranesOverviewPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "CranesOverviewPopup";

  CranesOverviewPopupRequest(ICraneManager& craneManager, bool showIAP, GameContext gameContext);

  ICraneManager& CraneManager() const { return _craneManager; }
  // Show the store frame and the offer banner.
  bool ShowIAP() const { return _showIAP; }

 private:
  ICraneManager& _craneManager;
  bool _showIAP;
};

}  // namespace isle
