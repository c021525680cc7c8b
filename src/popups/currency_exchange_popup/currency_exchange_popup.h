// The exchange of a running currency-exchange event: the player picks a share of what they hold of
// the event's currency, sees what that brings of the other, and trades. A trade that gives or gets
// less than one whole amount, or one the wallet cannot pay, is refused with a line and keeps the
// popup open.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/decimal.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
}

namespace isle {

class CurrencyExchangeLiveOpsEvent;
class CurrencyView;
class DateTimeFormatTimerView;
class LumoButton;

class CurrencyExchangePopup : public Popup {
 public:
  // The shares of the wallet's holding a player may trade, smallest first.
  static constexpr std::array<int, 3> SharePercents{25, 50, 100};
  static constexpr std::size_t DefaultShare = 1;

  struct Parts {
    CurrencyView* fromView = nullptr;
    CurrencyView* toView = nullptr;
    std::array<LumoButton*, SharePercents.size()> shareButtons{};
    LumoButton* tradeButton = nullptr;
    engine::GameObject* refusedRoot = nullptr;
    DateTimeFormatTimerView* timerView = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  std::string AnalyticsScreenName() const override { return "currency_exchange"; }

  void OnShareClicked(std::size_t share);
  void OnTradeClicked();

  std::size_t SelectedShare() const { return _share; }
  engine::Decimal SelectedPercent() const;

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;

 private:
  void Refresh();

  Parts _parts;
  std::shared_ptr<const CurrencyExchangeLiveOpsEvent> _event;
  std::size_t _share = DefaultShare;
};

}  // namespace isle
