// The dialog for a price the player cannot pay: it names the missing currency and amount and
// offers what closes the gap (a shop pack, Gold for the missing Cash, or the ways to earn it).
// What it offers comes from NotEnoughCurrencyPopupModel; after a purchase or an exchange the model
// closes the dialog and retries the spending.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class CurrencyView;
class LumoButton;
class LumoText;
class NotEnoughCurrencyPopupModel;
class PopupWindow;
class PurchaseHandler;
struct CurrencyExchangeData;

// Shows the Gold an exchange costs; pressing it runs the exchange.
class CurrencyExchangeButton : public engine::Component {
 public:
  void SetCurrencyView(CurrencyView* view) { _currencyView = view; }
  void Initialize(std::shared_ptr<CurrencyExchangeData> data);
  void Deinitialize() { _data.reset(); }
  void OnClicked();

 private:
  CurrencyView* _currencyView = nullptr;
  std::shared_ptr<CurrencyExchangeData> _data;
};

class NotEnoughCurrencyPopup : public Popup {
 public:
  // Scene data, set by the template's builder.
  struct Parts {
    PopupWindow* popupWindow = nullptr;
    engine::GameObject* missingCurrencyRoot = nullptr;
    CurrencyView* missingCurrencyView = nullptr;
    engine::GameObject* withIAPRoot = nullptr;
    CurrencyView* iapCurrencyView = nullptr;
    LumoButton* iapButton = nullptr;
    engine::GameObject* withoutIAPRoot = nullptr;
    LumoText* descriptionText = nullptr;
    engine::GameObject* currencyExchangeRoot = nullptr;
    CurrencyExchangeButton* currencyExchangeButton = nullptr;
  };
  NotEnoughCurrencyPopup();
  ~NotEnoughCurrencyPopup() override;

  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override;
  const NotEnoughCurrencyPopupModel* DialogModel() const { return _dialog.get(); }

  // Bound to the pack's price button.
  void OnIAPClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  Model* _model = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  Parts _parts;
  std::unique_ptr<NotEnoughCurrencyPopupModel> _dialog;
  std::uint64_t _opening = 0;
};

}  // namespace isle
