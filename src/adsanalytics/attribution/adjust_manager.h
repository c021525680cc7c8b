// The game's side of the attribution service.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/decimal.h"
#include "engine/core/routine.h"

namespace isle {

class AdjustManager {
 public:
  // The event token of the install id.
  static constexpr std::string_view InstallIdToken = "install_id";
  // The event token of a level-up.
  static constexpr std::string_view LevelUpToken = "level_up";
  // The event token of a purchase whose receipt the game has not verified.
  static constexpr std::string_view UnverifiedIAPToken = "unverified_iap";

  // Brings the service up before the first event; its breadcrumb tells a start that never returned.
  static void Start();
  static void SetInstallId(std::string_view installId);
  static void SendLevelUpEvent(std::int32_t level);
  static void SendUnverifiedIAPEvent(const engine::Decimal& dollarPrice);
  // A paid ad, its value in millionths of the currency.
  static void SendAdMobAdRevenueEvent(std::int64_t valueMicros, std::string_view currencyCode);
  // Copies the service's device id and the install's attribution into the analytics user
  // properties. The service answers when it can: the routine asks again after 1, 2, 4, ... frames.
  static engine::Routine SetAdjustUserPropertiesRoutine();
};

}  // namespace isle
