// The wallet over the wheel, which hides the town's display: the player's level, tokens, gold and
// cash, with gold and cash to be bought from the shop between spins but not while the wheel turns.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/economy/currencies/currency_type.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup.h"

namespace isle {

class Balance;
class CurrencyView;
class InputDisableRequestHandler;
class LevelBarView;
class LumoButton;
class OneTimeOfferManager;
class PopupManager;
class XPLevel;

class WheelOfFortunePopupCurrencyBarsView : public engine::Component {
 public:
  struct Bars {
    LevelBarView* level = nullptr;
    CurrencyView* token = nullptr;
    CurrencyView* gold = nullptr;
    CurrencyView* cash = nullptr;
    LumoButton* addGold = nullptr;
    LumoButton* addCash = nullptr;
  };
  void SetBars(const Bars& bars) { _bars = bars; }
  const Bars& GetBars() const { return _bars; }

  // The popup manager and the level outlive the popup that holds this view; the offers may be none.
  void Initialize(PopupManager& popupManager, WheelOfFortunePopup& popup, XPLevel* xpLevel = nullptr,
                  OneTimeOfferManager* oneTimeOffers = nullptr,
                  std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler = nullptr);
  void Deinitialize();
  // The wallet's amounts, counted to from the ones shown after the first; the caller knows the wallet
  // is there.
  void Refresh(const Balance& balance);
  // The shop, on the currency's tab.
  void OnAddClicked(CurrencyType currencyType);

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void OnStateChanged(WheelOfFortunePopup::State state);

  Bars _bars;
  PopupManager* _popupManager = nullptr;
  engine::ObjectRef<WheelOfFortunePopup> _popup;
  engine::EventHandle _stateHandle = 0;
  engine::EventHandle _releasedHandle = 0;
  bool _counting = false;
};

}  // namespace isle
