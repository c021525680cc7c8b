// The running starter pack's offer: what the pack holds, its time left, and the store button with
// the full price crossed out. It closes when the pack ends or is bought.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace isle {

class CurrencyView;
class DateTimeFormatTimerView;
class IAPSaleButton;
class PurchaseHandler;
class StarterPack;
class StarterPackManager;

class StarterPackPopup : public Popup {
 public:
  using CurrencyTemplate = std::function<CurrencyView*(engine::RectTransform& parent)>;
  struct Parts {
    IAPSaleButton* iapSaleButton = nullptr;
    DateTimeFormatTimerView* timerView = nullptr;
    CurrencyTemplate currencyViewTemplate;
    engine::RectTransform* currencyViewRoot = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "starter_pack_popup"; }
  const std::vector<CurrencyView*>& CurrencyViews() const { return _currencyViews; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void OnActiveStarterPackChanged(const std::shared_ptr<StarterPack>& pack);
  void ClearCurrencies();
  void Unsubscribe();

  Parts _parts;
  StarterPackManager* _starterPackManager = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  std::shared_ptr<StarterPack> _starterPack;
  std::vector<CurrencyView*> _currencyViews;
  engine::EventHandle _changedHandle = 0;
  engine::LifeGuard _managerGuard;
};

}  // namespace isle
