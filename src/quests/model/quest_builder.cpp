/*
 * Connects each kind of quest to the statistic it counts and to the state of the town that limits
 * it. The three tracked builders read the statistic's present value and hand it, with a start
 * value derived from the origin, to a new progressor. The others pass a text and a statistic to
 * such a base and answer from live game objects whether the quest can be given, how large its
 * target may be or what a fractional target is a share of. QuestFactory asks for availability
 * first, then for the cap, and for the reference amount only when a fraction was drawn.
 */
#include "src/quests/model/quest_builder.h"

#include "src/builder/building_builder/building_builder_request_processor.h"
#include "src/citylife/walker_balloons/walker_balloons_spawner.h"
#include "src/core/wallet/balance.h"
#include "src/economy/key_deals/key_deals_manager.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/islands_manager/surface_type_tracker.h"
#include "src/quests/model/quest_progressor.h"
#include "src/services/localization/localization.h"

namespace isle {

// Reads the statistic once, so the start value and the current value given to the progressor
// belong to the same moment. The 32-bit count is widened to the 64 bits that quests use.
std::unique_ptr<QuestProgressor> TrackedIntQuestBuilder::CreateQuestProgressor(StorageDictionary storage,
                                                                               QuestProgressOriginType origin) const {
  const std::int64_t current = _trackedProperty.Value();
  return std::make_unique<TrackedIntPropertyProgressor>(std::move(storage), _trackedProperty,
                                                        QuestEnumExtensions::ToStartValue(origin, current), current);
}

std::unique_ptr<QuestProgressor> TrackedLongQuestBuilder::CreateQuestProgressor(StorageDictionary storage,
                                                                                QuestProgressOriginType origin) const {
  const std::int64_t current = _trackedProperty.Value();
  return std::make_unique<TrackedLongPropertyProgressor>(std::move(storage), _trackedProperty,
                                                         QuestEnumExtensions::ToStartValue(origin, current), current);
}

// The property holds amounts of several currencies, so the start value is taken from this
// builder's currency alone. The progressor follows the whole property and needs the currency type
// to pick out the same amount on later changes.
std::unique_ptr<QuestProgressor> TrackedCurrencyQuestBuilder::CreateQuestProgressor(
    StorageDictionary storage, QuestProgressOriginType origin) const {
  const std::int64_t current = _trackedProperty.Value().GetValue(_currencyType);
  return std::make_unique<TrackedCurrenciesPropertyProgressor>(
      std::move(storage), _trackedProperty, QuestEnumExtensions::ToStartValue(origin, current), current, _currencyType);
}

// The surface's name is the only extra parameter and so becomes "{1}", as QuestDescription keeps
// "{0}" for the amount. One text therefore serves all surfaces.
BuildOnSurfaceQuestBuilder::BuildOnSurfaceQuestBuilder(TrackedPropertyReadOnly<std::int32_t>& trackedProperty,
                                                       SurfaceType surfaceType, IslandsManager& islandsManager,
                                                       isle::QuestActions* actions)
    : TrackedIntQuestBuilder(
          trackedProperty,
          isle::QuestDescription(
              [](std::int64_t amount) { return Localization::PluralKey("quest_build_buildings_on", amount); },
              {Localization::Key(BuildingBuilderRequestProcessor::SurfaceNameKey(surfaceType))}),
          actions),
      _surfaceType(surfaceType),
      _islandsManager(islandsManager) {}

bool BuildOnSurfaceQuestBuilder::IsAvailable() const {
  return _islandsManager.SurfaceTypeTracker().IsAvailable(_surfaceType);
}

BuyExpansionsQuestBuilder::BuyExpansionsQuestBuilder(TrackedPropertyReadOnly<std::int32_t>& trackedProperty,
                                                     IslandsManager& islandsManager, isle::QuestActions* actions)
    : TrackedIntQuestBuilder(trackedProperty, isle::QuestDescription([](std::int64_t amount) {
                               return Localization::PluralKey("reward_buy_expansions", amount);
                             }),
                             actions),
      _islandsManager(islandsManager) {}

// With nothing left to buy no quest is handed out, so the cap below is at least 1 when
// QuestFactory asks for it right after this check.
bool BuyExpansionsQuestBuilder::IsAvailable() const { return _islandsManager.GetTotalLockedExpansionCount() > 0; }

// The cap is inclusive: with 3 expansions still locked, a target of 3 can be drawn and one of 5 is
// left out.
std::optional<std::int64_t> BuyExpansionsQuestBuilder::TryGetTargetCap() const {
  return _islandsManager.GetTotalLockedExpansionCount();
}

LevelUpQuestBuilder::LevelUpQuestBuilder(XPLevel& xpLevel, isle::QuestActions* actions)
    : TrackedIntQuestBuilder(xpLevel.LevelTracker(), isle::QuestDescription([](std::int64_t amount) {
                               return Localization::PluralKey("level_up_x_times", amount);
                             }),
                             actions),
      _xpLevel(xpLevel) {}

bool LevelUpQuestBuilder::IsAvailable() const { return !_xpLevel.HasReachedMaxLevel(); }

// The levels still to gain: at level 47 of 50 the cap is 3. Widening the maximum first makes the
// subtraction run in 64 bits.
std::optional<std::int64_t> LevelUpQuestBuilder::TryGetTargetCap() const {
  return static_cast<std::int64_t>(_xpLevel.MaxLevel()) - _xpLevel.Level();
}

// Watches the total of all currencies spent and counts only the gold in it. The text key is the
// same for each amount, so the lambda ignores its argument.
SpendGoldQuestBuilder::SpendGoldQuestBuilder(TrackedPropertyReadOnly<Currencies>& totalCurrenciesSpent,
                                             Balance& balance, isle::QuestActions* actions)
    : TrackedCurrencyQuestBuilder(
          totalCurrenciesSpent, CurrencyType::Gold,
          isle::QuestDescription([](std::int64_t) { return Localization::Key("reward_spend_gold"); }), actions),
      _balance(balance) {}

// Fractional targets are shares of the gold the player holds when the quest is drawn: 0.25 with
// 800 gold asks for 200, unless the record's minimum is higher.
std::optional<std::int64_t> SpendGoldQuestBuilder::TryGetDynamicTargetValue() const {
  return _balance.GetValue(CurrencyType::Gold);
}

UnlockIslandQuestBuilder::UnlockIslandQuestBuilder(TrackedPropertyReadOnly<std::int32_t>& trackedProperty,
                                                   IslandsManager& islandsManager, isle::QuestActions* actions)
    : TrackedIntQuestBuilder(trackedProperty, isle::QuestDescription([](std::int64_t amount) {
                               return Localization::PluralKey("unlock_x_islands", amount);
                             }),
                             actions),
      _islandsManager(islandsManager) {}

bool UnlockIslandQuestBuilder::IsAvailable() const { return !_islandsManager.AreAllIslandsUnlocked(); }

// Keeps a quest from asking for more islands than are still locked; a target equal to the count is
// allowed.
std::optional<std::int64_t> UnlockIslandQuestBuilder::TryGetTargetCap() const {
  return _islandsManager.LockedIslandsCount();
}

KeyDealQuestBuilder::KeyDealQuestBuilder(TrackedPropertyReadOnly<std::int32_t>& trackedProperty,
                                         const KeyDealsManager& keyDealsManager, isle::QuestActions* actions)
    : TrackedIntQuestBuilder(trackedProperty, isle::QuestDescription([](std::int64_t amount) {
                               return Localization::PluralKey("purchase_x_keydeals", amount);
                             }),
                             actions),
      _keyDealsManager(keyDealsManager) {}

// Follows the level requirement of the key deals feature, so the quest is not offered before the
// player can reach the deals.
bool KeyDealQuestBuilder::IsAvailable() const {
  return _keyDealsManager.UnlockableFeatureLevelRequirement().IsUnlocked();
}

// One island with an unlocked spawner is enough. Islands without a spawner are skipped, and with
// no islands the answer is false.
bool WalkerBalloonQuestBuilder::IsAvailable() const {
  for (Island* island : _islandsManager.Islands().Islands()) {
    WalkerBalloonsSpawner* spawner = island->WalkerBalloonsSpawner();
    if (spawner != nullptr && spawner->LevelRequirement().IsUnlocked()) return true;
  }
  return false;
}

}  // namespace isle
