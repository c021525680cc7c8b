// The trader's deal: what it costs (red where the wallet falls short), what it gives, and a countdown
// to its end, with the trader's balloon greeting a first visitor or listing what is missing. Taking
// the deal counts the costs down with a ticking sound, then buys and closes; meanwhile nothing closes it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class AnimatedCurrencyAmountView;
class Balance;
class CurrenciesTrader;
class CurrenciesTraderOffer;
class CurrencyView;
class DateTimeFormatTimerView;
class MissingCurrencyView;
class SpeechBalloonView;
class Tweener;

class CurrenciesTraderPopup : public Popup {
 public:
  static constexpr float ClickVolumeScale = 0.8f;
  static constexpr float ClickDelay = 0.06f;
  static constexpr float FogHornVolumeScale = 0.25f;
  static constexpr float FogHornDelay = 0.8f;

  // Makes a pooled view under a parent; the builder supplies the three looks.
  template <class T>
  using Template = std::function<T*(engine::RectTransform& parent)>;

  struct Parts {
    Template<CurrencyView> currencyLargeTemplate;
    Template<CurrencyView> currencySmallTemplate;
    Template<MissingCurrencyView> currencyMissingTemplate;
    std::vector<engine::Button*> buttons;
    SpeechBalloonView* speechBalloonView = nullptr;
    engine::GameObject* dealView = nullptr;
    DateTimeFormatTimerView* timerView = nullptr;
    engine::GameObject* offeredCurrenciesInsetBackground = nullptr;
    engine::RectTransform* offeredCurrenciesParent = nullptr;
    engine::RectTransform* costCurrenciesParent = nullptr;
    engine::RectTransform* missingCurrencyContainer = nullptr;
    Tweener* dealTweener = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "currency_trader"; }
  bool CanCloseManually() const override { return IsOpen() && !_dealRoutine; }

  void OnPurchaseClicked();
  void OnRefuseClicked() { ClosePopupRequest(false); }
  void OnContinueToDealClicked();

  // For tests and the scene: the views in use.
  const std::vector<CurrencyView*>& CostViews() const { return _animatedCurrencyViews; }
  std::vector<CurrencyView*> GainViews() const { return _currencyLargePool.Active(); }
  std::vector<MissingCurrencyView*> MissingViews() const { return _currencyMissingPool.Active(); }
  bool IsDealRunning() const { return _dealRoutine.has_value(); }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupOpened() override;
  void OnPopupClose(bool instant) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  // Views made once and handed out again: Pop gives an active one under a parent.
  template <class T>
  class Pool {
   public:
    void SetTemplate(Template<T> make) { _make = std::move(make); }
    T* Pop(engine::RectTransform& parent);
    void PushAll();
    void Release();
    std::vector<T*> Active() const;

   private:
    Template<T> _make;
    std::vector<T*> _items;
    std::vector<bool> _inUse;
  };

  void OpenDealView();
  void OpenGreetingsView();
  void OpenMissingView();
  void SetButtonsInteractable(bool interactable);
  engine::Routine DealRoutine();

  Parts _parts;
  CurrenciesTrader* _currenciesTrader = nullptr;
  Balance* _balance = nullptr;
  std::shared_ptr<CurrenciesTraderOffer> _currenciesTraderOffer;
  Pool<CurrencyView> _currencyLargePool;
  Pool<CurrencyView> _currencySmallPool;
  Pool<MissingCurrencyView> _currencyMissingPool;
  std::vector<CurrencyView*> _animatedCurrencyViews;
  std::optional<engine::Coroutine> _dealRoutine;
};

}  // namespace isle
