/*
 * Adds the countdown and the badge to the basic button balloon, leaving out whichever of the two
 * Configure has not supplied, and reports whether the badge is switched on.
 */
#include "src/gui/grid_tile_icons/currencies_trader_balloon.h"

#include <utility>

#include "engine/core/game_object.h"
#include "src/gui/timers/timer_views.h"

namespace isle {

void CurrenciesTraderBalloon::Initialize(std::function<void()> onPressed, engine::DateTime endTime, bool showBadge) {
  ButtonGridTileIcon::Initialize(std::move(onPressed));
  if (_timerView != nullptr) _timerView->StartTimer(endTime, true);
  if (_badge != nullptr) _badge->SetActive(showBadge);
}

bool CurrenciesTraderBalloon::IsBadgeShown() const { return _badge != nullptr && _badge->activeSelf(); }

}  // namespace isle
