// The wallet's bars at the top of the heads-up display: one per currency, and the level bar with the
// player's level and the progress towards the next one. A bar never shows more than has arrived: a
// gain that comes with flying icons is added as the icons land.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/core/component.h"
#include "src/economy/currencies/currency_type.h"
#include "src/gui/input/input_disable_request.h"

namespace engine {
class Image;
}

namespace isle {

class Balance;
class Currencies;
class CurrencyAnimationTarget;
class CurrencyIconView;
class FlyingObjectData;
class InputDisableRequestHandler;
class LevelExtraXPEventView;
class LiveOpsEventQuery;
class LiveOpsEventUIElementWithTimer;
class LumoText;
class NumberTweener;
class OneTimeOfferManager;
class PopupManager;
class PopupRequest;
class PopupSequence;
class XPLevel;
class XPNeededTooltip;
struct FlyingCurrenciesData;

class CurrencyBarView : public engine::Component {
 public:
  struct SceneObjects {
    CurrencyType currencyType = CurrencyType::Unknown;
    CurrencyIconView* currencyIconView = nullptr;
    CurrencyAnimationTarget* currencyAnimationTarget = nullptr;
    LumoText* currencyLabel = nullptr;
    NumberTweener* numberTweener = nullptr;
    bool playIncrementSfx = false;
  };
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }

  void Initialize(Balance& balance, PopupManager& popupManager);
  void Deinitialize();
  void OnPlusClicked();

  isle::CurrencyType CurrencyType() const { return _objects.currencyType; }
  const engine::Decimal& CurrentValue() const { return _currentValue; }
  const engine::Decimal& EndValue() const { return _endValue; }
  CurrencyAnimationTarget* AnimationTarget() const { return _objects.currencyAnimationTarget; }
  // How many increment ticks the bar asked for; what a sound would play.
  int TickCount() const { return _tickCount; }

 protected:
  void OnEnable() override;
  void OnDestroy() override { Deinitialize(); }

 private:
  void SetValue(const engine::Decimal& value);
  void OnSetValue(const engine::Decimal& value);
  void OnBalanceChanged(const Currencies& oldBalance, const Currencies& newBalance, const FlyingCurrenciesData& data);
  void OnFlyingCurrencyFinished(const FlyingObjectData& data);
  void Tween();

  SceneObjects _objects;
  Balance* _balance = nullptr;
  PopupManager* _popupManager = nullptr;
  engine::Decimal _currentValue;
  engine::Decimal _endValue;
  // Gains seen in the wallet whose flying icons have not landed yet.
  std::int64_t _awaitedFlyingValue = 0;
  engine::EventHandle _balanceHandle = 0;
  engine::EventHandle _targetHandle = 0;
  int _tickCount = 0;
};

class LevelBarView : public engine::Component {
 public:
  static constexpr InputDisableRequest _inputDisableRequest{InputDisableRequestSource::HUDLevelUp,
                                                            InputHandlerFlags::IslandAndWorldMap | InputHandlerFlags::HUD};

  struct SceneObjects {
    CurrencyAnimationTarget* currencyAnimationTarget = nullptr;
    LumoText* levelLabel = nullptr;
    engine::Image* levelProgressBar = nullptr;
    NumberTweener* numberTweener = nullptr;
    LevelExtraXPEventView* levelExtraXPEventView = nullptr;
    // Opened by a tap on the bar: how much experience the next level still needs.
    XPNeededTooltip* xpNeededTooltip = nullptr;
    bool showLevelup = true;
    // How long the celebration plays between a fill and its popup.
    float levelUpSeconds = 0.6f;
  };
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }

  // Without a query of extra-experience events the bar keeps its regular look.
  void Initialize(XPLevel& xpLevel, PopupManager& popupManager,
                  std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler,
                  LiveOpsEventQuery* extraXpEventQuery = nullptr);
  void Deinitialize();
  // Asked for an offer when the bar has caught up with the level; none asks nothing. The manager
  // outlives the bar's initialisation.
  void SetOneTimeOfferManager(OneTimeOfferManager* oneTimeOfferManager) { _oneTimeOfferManager = oneTimeOfferManager; }

  bool IsLevelingUp() const { return _isLevelingUp; }
  bool IsWaitingForPopup() const { return _isWaitingForPopup; }
  int CurrentlyShowingLevel() const { return _currentlyShowingLevel; }
  float CurrentProgress() const { return _currentProgress; }
  engine::Event<bool> IsLevelingUpChangedEvent;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override { Deinitialize(); }

 private:
  void SetProgress(float progress);
  void SetLevelLabel();
  void UpdateTweening();
  void TweenProgressTo(float target);
  void TryStartLevelUpFlow();
  void StopLevelUpFlow();
  void SetIsLevelingUp(bool value);
  void OnProgressTweenFinished();
  void OnLevelUpTweenerFinished();
  void OnPopupClosed(bool wasLevelUpPopup);

  SceneObjects _objects;
  XPLevel* _xpLevel = nullptr;
  PopupManager* _popupManager = nullptr;
  OneTimeOfferManager* _oneTimeOfferManager = nullptr;
  std::shared_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  float _currentProgress = 0;
  int _currentlyShowingLevel = 0;
  std::shared_ptr<PopupSequence> _levelUpPopupSequence;
  std::shared_ptr<PopupRequest> _levelUpPopupRequest;
  bool _isLevelingUp = false;
  bool _isWaitingForPopup = false;
  bool _progressTweening = false;
  float _celebrationLeft = -1;
  engine::EventHandle _popupClosedHandle = 0;
  engine::EventHandle _tweenFinishedHandle = 0;
  engine::EventHandle _targetStartedHandle = 0;
  engine::EventHandle _targetFinishedHandle = 0;
};

// The heads-up display's wrapper of a currency bar.
class HUDCurrencyBar : public engine::Component {
 public:
  void SetCurrencyBarView(CurrencyBarView* view) { _currencyBarView = view; }
  void SetCurrencySaleEventBanner(LiveOpsEventUIElementWithTimer* banner) { _currencySaleEventBanner = banner; }
  CurrencyBarView* BarView() const { return _currencyBarView; }
  LiveOpsEventUIElementWithTimer* CurrencySaleEventBanner() const { return _currencySaleEventBanner; }
  // The banner, when there is one, follows the query of sales of the bar's currency.
  void Initialize(Balance& balance, PopupManager& popupManager, LiveOpsEventQuery* currencySaleQuery = nullptr);
  void Deinitialize();

 private:
  CurrencyBarView* _currencyBarView = nullptr;
  LiveOpsEventUIElementWithTimer* _currencySaleEventBanner = nullptr;
};

}  // namespace isle
