// The dialog that opens when a building process needs more cranes than are free, or when a crane
// offer is shown: hire a crane for this one process for the balance file's hire cost, buy cranes in
// the store frame, or take the current offer. It answers its owner at most once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/buildings/cranes/i_crane_manager.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
}

namespace isle {

class Balance;
class CraneIAPFrameView;
class CraneIAPManager;
class CraneOfferManager;
class CranesProperties;
class CurrencyView;
class DateTimeTimerView;
class GameStats;
class LumoText;
class PopupWindow;
class PurchaseHandler;

class CraneHireBuyPopup : public ToggleableInteractionPopup {
 public:
  // Scene data, set by the template's builder.
  struct Parts {
    PopupWindow* popupWindow = nullptr;
    LumoText* headerText = nullptr;
    DateTimeTimerView* timerView = nullptr;
    LumoText* descriptionText = nullptr;
    CraneIAPFrameView* craneHireBuyFrameView = nullptr;
    engine::GameObject* bottomContent = nullptr;
    CurrencyView* hireCurrencyView = nullptr;
    // Beside the store frame; alone, the hire part moves to the middle.
    float hireOffsetWithFrame = 0;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "crane_hire"; }

  // Bound to the hire button.
  void OnHireClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnHandleCloseClicked() override;
  void OnDestroy() override;

 private:
  void OnCranePurchased();
  void Finish(const Currency& currency);

  Parts _parts;
  CraneIAPManager* _craneIAPManager = nullptr;
  GameStats* _gameStats = nullptr;
  Balance* _balance = nullptr;
  CraneOfferManager* _craneOfferManager = nullptr;
  const CranesProperties* _cranesProperties = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  ICraneManager::CraneAvailableAction _onSuccess;
  std::function<void()> _onCancel;
  engine::EventHandle _releasedHandle = 0;
};

}  // namespace isle
