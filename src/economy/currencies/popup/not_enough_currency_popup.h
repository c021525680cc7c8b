// The dialog for a price the player cannot pay: it names the missing currency and amount and
// offers what closes the gap (a shop pack, Gold for the missing Cash, or the ways to earn it).
// What it offers comes from NotEnoughCurrencyPopupModel; after a purchase or an exchange the model
// closes the dialog and retries the spending.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/economy/currencies/currency_type.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class LayoutElement;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace isle {

class CurrencyView;
class GameplayFeatureItemView;
class GameplayFeaturesManager;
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
    // The list of the features that earn the currency: its height, its scroll view and the column
    // its rows stand in, with the builder of one row.
    engine::LayoutElement* listLayoutElement = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    engine::RectTransform* gameplayFeatureItemParent = nullptr;
    std::function<GameplayFeatureItemView*(engine::RectTransform& parent)> buildGameplayFeatureItem;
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
  // The rows shown now, in list order.
  std::vector<GameplayFeatureItemView*> ShownGameplayFeatureItems() const;

  // Bound to the pack's price button.
  void OnIAPClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void ShowGameplayFeatures(const GameplayFeaturesManager& features, CurrencyType type);
  void ReturnGameplayFeatureItems();

  Model* _model = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  Parts _parts;
  std::unique_ptr<NotEnoughCurrencyPopupModel> _dialog;
  std::uint64_t _opening = 0;
  // Every row built so far; the first _shownFeatureItems of them are in use, the rest wait hidden.
  std::vector<GameplayFeatureItemView*> _featureItems;
  std::size_t _shownFeatureItems = 0;
};

}  // namespace isle
