/*
 * Keeps a repeating pull from the game server going and fills its form with the player's figures.
 * The constructor restores the last success time and starts SyncRoutine, which waits until a pull
 * is due, hands WebService a callback to ExtendParameters, and then looks at LastSyncSuccess. Only
 * a success moves _lastSyncSuccessTime, the one value that both the schedule and Serialize depend
 * on. The collaborators are held by reference and read afresh for each form, so they must outlive
 * the routine, as must this object.
 */
#include "src/core/game/tavik_server_syncer.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/model/device/device.h"
#include "src/core/model/game_server/web_service.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {

namespace {
// Gives the warning as text for the form, so the text sent does not depend on the enum's numeric
// values.
const char* WarningName(StorageWarning warning) {
  switch (warning) {
    case StorageWarning::None:
      return "None";
    case StorageWarning::DiskFull:
      return "DiskFull";
    case StorageWarning::CreateDirectoryUnauthorizedException:
      return "CreateDirectoryUnauthorizedException";
    // Leaves the switch for the shared return below, which also answers for a value outside the
    // listed cases.
    case StorageWarning::Unknown:
      break;
  }
  return "Unknown";
}
}  // namespace

TavikServerSyncer::TavikServerSyncer(StorageDictionary storage, Collaborators collaborators)
    : _storage(std::move(storage)), _c(collaborators) {
  try {
    // A missing entry gives MinValue, which the routine reads as never synced; the catch is for an
    // entry that is there but cannot be read.
    _lastSyncSuccessTime = _storage.GetDateTime(LastSyncSuccessTimeKey, engine::DateTime::MinValue);
  } catch (const std::exception& error) {
    // A damaged time only brings the next pull forward.
    engine::Log::Warning(std::string("The older server's last sync time does not read: ") + error.what());
    _lastSyncSuccessTime = engine::DateTime::MinValue;
  }
  // Started last, because the routine works from _lastSyncSuccessTime, which has to be settled by
  // then.
  _c.routineRunner.StartRoutine(SyncRoutine());
}

// Loops without an end of its own; stopping it is left to the runner.
engine::Routine TavikServerSyncer::SyncRoutine() {
  for (;;) {
    // MinValue stays as it is, so a game that has never synced pulls at once. Otherwise the
    // interval is added: after a success at 12:00 the next pull is due at 12:15. A restart at
    // 12:10 waits the remaining five minutes, and one at 12:40 does not wait.
    const engine::DateTime next = _lastSyncSuccessTime == engine::DateTime::MinValue
                                      ? _lastSyncSuccessTime
                                      : _lastSyncSuccessTime + engine::TimeSpan::FromMinutes(SyncIntervalMinutes);
    if (_c.clock.UtcNow() < next) co_yield WaitUntilUTCDateTime(_c.clock, next);
    // The routine resumes here once the request is over, so the success check below speaks of this
    // pull. The callback captures this and reads the statistics when it is called, not when the
    // wait began.
    co_yield _c.webService.SyncWithServer([this](engine::WebForm& form) { ExtendParameters(form); },
                                          WebService::DefaultTimeoutSeconds);
    if (_c.webService.LastSyncSuccess()) {
      // Taken after the pull has ended, so the interval runs from its end rather than its start.
      _lastSyncSuccessTime = _c.clock.UtcNow();
    } else {
      // A failure leaves the last success time alone, so the pull is still due when the loop comes
      // round. Without this pause the loop would ask again immediately. With a pull due at 12:15
      // that fails, the next pass finds 12:15 already past and goes straight to the request.
      co_yield WaitForGameTimeSeconds(_c.timing, ErrorWaitTimeSeconds);
    }
  }
}

// Only reads the collaborators and appends to the form, so calling it changes no game state. The
// field names are literal and mix several spellings, such as goldKeysSpent and
// gold_keys_spent_on_gold_chests; they are part of the request and do not follow renames in the
// code.
void TavikServerSyncer::ExtendParameters(engine::WebForm& form) const {
  GameStats& stats = _c.gameStats;
  // Every number goes through this helper and is sent as plain decimal text.
  auto add = [&form](std::string_view name, std::int64_t value) { form.AddField(name, std::to_string(value)); };
  add("xp", _c.balance.GetValue(CurrencyType::XP));
  add("level", _c.xpLevel.Level());
  add("cash", _c.balance.GetValue(CurrencyType::Cash));
  add("gold", _c.balance.GetValue(CurrencyType::Gold));
  add("tokens", _c.balance.GetValue(CurrencyType::Token));
  add("cashspent", _c.balance.GetTotalSpent(CurrencyType::Cash));
  add("goldspent", _c.balance.GetTotalSpent(CurrencyType::Gold));
  add("minutesplayed", _c.gameState.TotalMinutesPlayed().Value());
  add("sessions", stats.NumberOfTimesPlayed().Value());
  add("gold_CashBuildings", stats.CurrenciesSpentCashBuildings().GetValue(CurrencyType::Gold));
  add("gold_CashExchange", stats.CurrenciesSpentMoreCashGoldPopup().GetValue(CurrencyType::Gold));
  add("gold_CraneHire", stats.CurrenciesSpentCraneHire().GetValue(CurrencyType::Gold));
  add("gold_Expansions", stats.CurrenciesSpentExpansions().GetValue(CurrencyType::Gold));
  add("gold_GoldBuildings", stats.CurrenciesSpentGoldBuildings().GetValue(CurrencyType::Gold));
  add("gold_Speedups", stats.CurrenciesSpentSpeedups().GetValue(CurrencyType::Gold));
  add("gold_SpeedupsUpgrade", stats.CurrenciesSpentUpgradeSpeedups().GetValue(CurrencyType::Gold));
  add("gold_SpeedupsBuild", stats.CurrenciesSpentBuildSpeedups().GetValue(CurrencyType::Gold));
  // The field name and its source differ in wording here: the airship figure is the gold spent on
  // speeding up island unlocks.
  add("gold_SpeedupsAirship", stats.CurrenciesSpentUnlockIslandSpeedups().GetValue(CurrencyType::Gold));
  add("gold_SpeedupsDemolish", stats.CurrenciesSpentDemolishSpeedups().GetValue(CurrencyType::Gold));
  add("gold_ImmediateBuild", stats.CurrenciesSpentInstantBuild().GetValue(CurrencyType::Gold));
  add("gold_ImmediateUpgrades", stats.CurrenciesSpentInstantUpgrades().GetValue(CurrencyType::Gold));
  add("expansions_BoughtWithGold", stats.NumberOfExpansionsPurchasedWithGold());
  add("expansions_BoughtWithCash", stats.NumberOfExpansionsPurchasedWithCash());
  // The key fields below take their totals from these two, while the _Upgrades fields read the
  // separate counter for upgrade earnings.
  const Currencies& spent = stats.TotalCurrenciesSpent().Value();
  const Currencies& earned = stats.TotalCurrenciesEarned().Value();
  add("goldKeysSpent", spent.GetValue(CurrencyType::GoldKey));
  add("goldKeysReceived", earned.GetValue(CurrencyType::GoldKey));
  add("goldKeysReceived_Upgrades", stats.CurrenciesEarnedUpgrades().GetValue(CurrencyType::GoldKey));
  add("silverKeysSpent", spent.GetValue(CurrencyType::SilverKey));
  add("silverKeysReceived", earned.GetValue(CurrencyType::SilverKey));
  add("silverKeysReceived_Upgrades", stats.CurrenciesEarnedUpgrades().GetValue(CurrencyType::SilverKey));
  // Conversions have a spent and an earned side, and gold keys and silver keys are reported on
  // both.
  const Currencies& conversionsSpent = stats.CurrenciesSpentCurrencyConversions();
  const Currencies& conversionsEarned = stats.CurrenciesEarnedCurrencyConversions();
  add("cashSpentCurrencyConversion", conversionsSpent.GetValue(CurrencyType::Cash));
  add("silverKeysSpentCurrencyConversion", conversionsSpent.GetValue(CurrencyType::SilverKey));
  add("goldKeysSpentCurrencyConversion", conversionsSpent.GetValue(CurrencyType::GoldKey));
  add("silverKeysEarnedCurrencyConversion", conversionsEarned.GetValue(CurrencyType::SilverKey));
  add("goldKeysEarnedCurrencyConversion", conversionsEarned.GetValue(CurrencyType::GoldKey));
  add("goldEarnedCurrencyConversion", conversionsEarned.GetValue(CurrencyType::Gold));
  add("keyDealsPurchased_NoLandmarks", stats.NumberOfKeyDealsWithoutLandmarksPurchased().Value());
  add("videos_watched", stats.NumberOfVideosWatched());
  add("wooden_chests_opened", stats.GetNumberOfTreasureChestsOpened(TreasureChestType::Wooden).Value());
  add("silver_chests_opened", stats.GetNumberOfTreasureChestsOpened(TreasureChestType::Silver).Value());
  add("gold_chests_opened", stats.GetNumberOfTreasureChestsOpened(TreasureChestType::Gold).Value());
  add("diamond_chests_opened", stats.GetNumberOfTreasureChestsOpened(TreasureChestType::Diamond).Value());
  add("silver_keys_spent_on_silver_chests", stats.CurrenciesSpentSilverChests().GetValue(CurrencyType::SilverKey));
  add("gold_keys_spent_on_gold_chests", stats.CurrenciesSpentGoldChests().GetValue(CurrencyType::GoldKey));
  add("gold_keys_spent_on_diamond_chests", stats.CurrenciesSpentDiamondChests().GetValue(CurrencyType::GoldKey));
  const Currencies& wheelSpent = stats.CurrenciesSpentWheelOfFortune();
  const Currencies& wheelEarned = stats.CurrenciesEarnedWheelOfFortune();
  add("tokens_spent_on_wheel_of_fortune", wheelSpent.GetValue(CurrencyType::Token));
  add("gold_spent_on_wheel_of_fortune", wheelSpent.GetValue(CurrencyType::Gold));
  add("gold_earned_from_wheel_of_fortune", wheelEarned.GetValue(CurrencyType::Gold));
  add("goldkeys_earned_from_wheel_of_fortune", wheelEarned.GetValue(CurrencyType::GoldKey));
  add("islands_unlocked", _c.islandsManager.UnlockedIslandsCount());
  add("number_of_low_memory_warnings", _c.device.NumberOfLowMemoryWarnings());
  // Sent as the words True and False, unlike the numeric fields above.
  form.AddField("weather_enabled", _c.weatherEnabled ? "True" : "False");
  form.AddField("storage_warning", WarningName(_c.storageController.StorageWarning()));
}

StorageDictionary TavikServerSyncer::Serialize() const {
  StorageDictionary storage = _storage;
  // Before the first success this writes MinValue, which loads again as never synced.
  storage.SetDateTime(LastSyncSuccessTimeKey, _lastSyncSuccessTime);
  return storage;
}

}  // namespace isle
