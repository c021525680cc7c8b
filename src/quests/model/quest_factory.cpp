/*
 * Registers one builder per quest type and makes ongoing and daily quests from them. The
 * constructor binds each type to a statistic, a goal text and the actions behind its go-to button;
 * small local helpers cover the shapes that repeat. Creating a quest starts with the type's
 * builder, which must exist and be available, then settles the target, then the progressor, and
 * joins them in a Quest. Daily quests draw target and reward at random unless the storage already
 * holds a target. Quests refer to descriptions inside the builders, so the factory must outlive
 * them.
 */
#include "src/quests/model/quest_factory.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/base/random.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/economy/key_deals/key_deals_popup_request.h"
#include "src/quests/actions/quest_action_factory.h"
#include "src/quests/model/quest_progressor.h"
#include "src/quests/model/quest_properties.h"
#include "src/quests/model/quest_target.h"
#include "src/quests/popups/quests_popup_requests.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Decimal to whole amount, toward zero, held at the 64-bit limits.
std::int64_t ToWholeAmount(const engine::Decimal& value) {
  // The fraction is cut before the limits are compared: 2.9 becomes 2 and -2.9 becomes -2.
  const engine::Decimal truncated = engine::Decimal::Truncate(value);
  // Values beyond 64 bits are caught before ToInt64, so the conversion gets only what it can
  // represent. A huge share is held at the limit.
  if (truncated > engine::Decimal(std::numeric_limits<std::int64_t>::max())) {
    return std::numeric_limits<std::int64_t>::max();
  }
  if (truncated < engine::Decimal(std::numeric_limits<std::int64_t>::min())) {
    return std::numeric_limits<std::int64_t>::min();
  }
  return truncated.ToInt64();
}

}  // namespace

// GameStats, Balance and XPLevel are dereferenced here and must not be null. actions and keyDeals
// may be: without actions all quests get null actions, and without keyDeals one type is left out.
QuestFactory::QuestFactory(const QuestDependencies& dependencies, GameState& gameState, IslandsManager& islandsManager,
                           QuestActionFactory* actions, const KeyDealsManager* keyDeals)
    : _questDependencies(dependencies) {
  GameStats& stats = *dependencies.GameStats;
  // Calls make only when there is an action factory. The stated return type lets a null pointer
  // and the factory's result share one expression.
  auto act = [actions](auto make) -> QuestActions* { return actions != nullptr ? make(*actions) : nullptr; };
  // The helpers capture locals by reference and so must not be kept beyond the constructor. What
  // goes into the action factory captures by value instead.
  auto shopFor = [&](BuildingType type) {
    return act([type](QuestActionFactory& f) { return f.ShowShopOnIslandBuildingType(type); });
  };
  // The inner lambda makes a new request at each call, so the popup request does not exist until
  // the action asks for it.
  auto chestsShop = [&] {
    return act([](QuestActionFactory& f) {
      return f.RequestPopup([] { return std::make_shared<ShopPopupRequest>(ShopMenuTabs::Chests); });
    });
  };
  // For kinds that only count. Their builder gives no reference amount, so their records need
  // whole targets: a drawn fraction would yield no daily quest.
  auto counter = [&](QuestType type, GameStats::ReadOnlyInt& property, QuestDescription description,
                     QuestActions* questActions) {
    AddBuilder(type, std::make_unique<TrackedIntQuestBuilder>(property, std::move(description), questActions));
  };
  // The surface type is used twice, for the builder's text and availability and for the shop the
  // action opens, so the two cannot disagree.
  auto surface = [&](QuestType type, GameStats::ReadOnlyInt& property, SurfaceType surfaceType) {
    AddBuilder(type, std::make_unique<BuildOnSurfaceQuestBuilder>(property, surfaceType, islandsManager,
                                                                  act([surfaceType](QuestActionFactory& f) {
                                                                    return f.ShowShopOnIslandSurfaceType(surfaceType);
                                                                  })));
  };
  // The property says which taps count, while walkerTypes only tells the action which walkers to
  // show. The list is copied into the lambda because the parameter ends with this call.
  auto balloons = [&](QuestType type, GameStats::ReadOnlyInt& property, QuestDescription description,
                      std::vector<WalkerType> walkerTypes) {
    AddBuilder(type, std::make_unique<WalkerBalloonQuestBuilder>(
                         property, std::move(description),
                         act([walkerTypes](QuestActionFactory& f) { return f.ShowWalkerOnIsland(walkerTypes); }),
                         islandsManager));
  };

  // Each surface has a counter of its own, so a building on grass does not advance the beach
  // quest.
  surface(QuestType::BuildGrassBuildings, stats.TotalNumberOfBuildingsBuiltOnGrass(), SurfaceType::Grass);
  surface(QuestType::BuildBeachBuildings, stats.TotalNumberOfBuildingsBuiltOnBeach(), SurfaceType::Beach);
  surface(QuestType::BuildWaterBuildings, stats.TotalNumberOfBuildingsBuiltOnWater(), SurfaceType::Water);
  surface(QuestType::BuildSandBuildings, stats.TotalNumberOfBuildingsBuiltOnSand(), SurfaceType::Sand);
  surface(QuestType::BuildRockBuildings, stats.TotalNumberOfBuildingsBuiltOnRock(), SurfaceType::Rock);
  surface(QuestType::BuildMudBuildings, stats.TotalNumberOfBuildingsBuiltOnMud(), SurfaceType::Mud);
  surface(QuestType::BuildSnowBuildings, stats.TotalNumberOfBuildingsBuiltOnSnow(), SurfaceType::Snow);
  // The count n only picks the plural form here; Translate puts the number itself into the text.
  counter(QuestType::BuildCommercialBuildings, stats.TotalNumberOfCommercialBuildingsBuilt(),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("quest_build_commercial", n); }),
          shopFor(BuildingType::Commercial));
  counter(QuestType::BuildResidentialBuildings, stats.TotalNumberOfResidentialBuildingsBuilt(),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("quest_build_residential", n); }),
          shopFor(BuildingType::Residential));
  counter(QuestType::BuildCommunityBuildings, stats.TotalNumberOfCommunityBuildingsBuilt(),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("quest_build_community", n); }),
          shopFor(BuildingType::Community));
  counter(QuestType::BuildDecorationBuildings, stats.TotalNumberOfDecorationBuildingsBuilt(),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("reward_build_decorations", n); }),
          shopFor(BuildingType::Decoration));
  counter(QuestType::BuildRoads, stats.NumberOfRoadsBuilt(),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("quest_build_roads", n); }),
          act([](QuestActionFactory& f) { return f.BuildRoadsOnIsland(); }));
  // Counts every building but leads to the commercial shop.
  counter(QuestType::BuildingConstruct, stats.TotalNumberOfBuildingsBuilt(),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("build_x_buildings", n); }),
          shopFor(BuildingType::Commercial));
  counter(QuestType::GoldBuildingsBuild, stats.TotalNumberOfRareBuildingsBuilt(),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("quest_buildings_rare", n); }),
          act([](QuestActionFactory& f) { return f.ShowGoldBuildingInShop(); }));
  // One action object serves both upgrade kinds. Quests hold plain pointers to actions, so sharing
  // is possible as long as the action outlives them.
  QuestActions* upgradable = act([](QuestActionFactory& f) { return f.ShowUpgradableBuilding(); });
  counter(QuestType::BuildingUpgrade, stats.NumberOfUpgrades(),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("reward_upgrades", n); }), upgradable);
  // Registered directly, as this kind needs the islands for its availability and cap, which
  // counter does not offer.
  AddBuilder(QuestType::BuyExpansions, std::make_unique<BuyExpansionsQuestBuilder>(
                                           stats.NumberOfExpansionsPurchased(), islandsManager,
                                           act([](QuestActionFactory& f) { return f.ShowExpansionOnIsland(); })));
  counter(QuestType::Collect, stats.TimesCollected(),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("reward_profit_collected", n); }),
          act([](QuestActionFactory& f) { return f.ShowProfitBuilding(); }));
  counter(QuestType::LevelTenUpgrades, stats.NumberOfLevel10Upgrades(),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("reward_upgrades_level10", n); }),
          upgradable);
  // The text is the same for any length of streak, so the amount is ignored. There is no place to
  // lead the player to, hence the null actions.
  counter(QuestType::PlayDaysStreak, stats.DaysPlayedStreak(),
          QuestDescription([](std::int64_t) { return Localization::Key("reward_play_days_streak"); }), nullptr);
  counter(QuestType::PlaySessions, stats.NumberOfTimesPlayed(),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("reward_play_times", n); }), nullptr);
  // The play-time statistics come from the game state and are 64-bit, so counter, which takes a
  // 32-bit property, cannot be used for them.
  AddBuilder(QuestType::PlayFiveMinuteSessions,
             std::make_unique<TrackedLongQuestBuilder>(
                 gameState.TotalFiveMinuteSessions(), QuestDescription([](std::int64_t n) {
                   return Localization::PluralKey("reward_play_times_5_minutes", n);
                 }),
                 nullptr));
  AddBuilder(QuestType::PlayMinutes, std::make_unique<TrackedLongQuestBuilder>(
                                         gameState.TotalMinutesPlayed(), QuestDescription([](std::int64_t n) {
                                           return Localization::PluralKey("reward_minutes_played", n);
                                         }),
                                         nullptr));
  counter(QuestType::Speedup, stats.SpeedupsExecuted(),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("reward_speedup", n); }),
          act([](QuestActionFactory& f) { return f.ShowBuildingUnderConstruction(); }));
  // Gets the balance besides the spending statistic, since fractional targets are shares of the
  // gold held.
  AddBuilder(QuestType::SpendGold,
             std::make_unique<SpendGoldQuestBuilder>(stats.TotalCurrenciesSpent(), *dependencies.Balance,
                                                     shopFor(BuildingType::Commercial)));
  // The three key quests and the gold quest all watch the one total of currencies spent; the
  // currency type keeps their progress apart.
  AddBuilder(
      QuestType::SpendSilverKeys,
      std::make_unique<TrackedCurrencyQuestBuilder>(
          stats.TotalCurrenciesSpent(), CurrencyType::SilverKey,
          QuestDescription([](std::int64_t) { return Localization::Key("quest_spend_silverkeys"); }), chestsShop()));
  AddBuilder(
      QuestType::SpendGoldKeys,
      std::make_unique<TrackedCurrencyQuestBuilder>(
          stats.TotalCurrenciesSpent(), CurrencyType::GoldKey,
          QuestDescription([](std::int64_t) { return Localization::Key("quest_spend_goldkeys"); }), chestsShop()));
  AddBuilder(
      QuestType::SpendDiamondKeys,
      std::make_unique<TrackedCurrencyQuestBuilder>(
          stats.TotalCurrenciesSpent(), CurrencyType::DiamondKey,
          QuestDescription([](std::int64_t) { return Localization::Key("quest_spend_diamondkeys"); }), chestsShop()));
  // Counts the daily quests completed today and leads to their popup.
  counter(QuestType::AllDailyQuests, stats.DailyQuestsCompletedToday(),
          QuestDescription([](std::int64_t) { return Localization::Key("complete_all_daily_quests"); }),
          act([](QuestActionFactory& f) {
            return f.RequestPopup([] { return std::make_shared<DailyQuestsPopupRequest>(); });
          }));
  // Employees and population are figures of the town rather than counts of deeds. A target of 0.1
  // with 5000 employees asks for 500, unless the record's minimum is higher.
  AddBuilder(QuestType::Employees,
             std::make_unique<CityFigureQuestBuilder>(gameState.GlobalEmployees(), QuestDescription([](std::int64_t) {
                                                        return Localization::Key("attract_employees$n");
                                                      }),
                                                      shopFor(BuildingType::Commercial)));
  AddBuilder(QuestType::Population,
             std::make_unique<CityFigureQuestBuilder>(gameState.GlobalPopulation(), QuestDescription([](std::int64_t) {
                                                        return Localization::Key("attract_citizens$n");
                                                      }),
                                                      shopFor(BuildingType::Residential)));
  // The statistic is the level itself, taken from the XPLevel passed in. The popup request comes
  // from a plain function, so no lambda is needed inside.
  AddBuilder(QuestType::LevelUp,
             std::make_unique<LevelUpQuestBuilder>(*dependencies.XPLevel, act([](QuestActionFactory& f) {
               return f.RequestPopup(&GetMoreXpPopupRequest);
             })));
  // Capped by the number of islands still locked and not offered once all are open.
  AddBuilder(QuestType::UnlockIsland,
             std::make_unique<UnlockIslandQuestBuilder>(stats.NumberOfIslandsUnlocked(), islandsManager,
                                                        act([](QuestActionFactory& f) { return f.ShowUnlockableIslandOnWorldMap(); })));
  // The four chest kinds differ in the statistic and the text; all of them lead to the chests tab
  // of the shop.
  counter(QuestType::OpenWoodenChest, stats.GetNumberOfTreasureChestsOpened(TreasureChestType::Wooden),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("collect_x_free_chests", n); }),
          chestsShop());
  counter(QuestType::OpenSilverChest, stats.GetNumberOfTreasureChestsOpened(TreasureChestType::Silver),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("collect_x_silver_chests", n); }),
          chestsShop());
  counter(QuestType::OpenGoldChest, stats.GetNumberOfTreasureChestsOpened(TreasureChestType::Gold),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("collect_x_gold_chests", n); }),
          chestsShop());
  counter(QuestType::OpenDiamondChest, stats.GetNumberOfTreasureChestsOpened(TreasureChestType::Diamond),
          QuestDescription([](std::int64_t n) { return Localization::PluralKey("collect_x_diamond_chests", n); }),
          chestsShop());
  // Without key deals the type stays unregistered, so TryGetQuestBuilder returns null for it and
  // no such quest is made.
  if (keyDeals != nullptr) {
    AddBuilder(QuestType::PurchaseKeyDeal,
               std::make_unique<KeyDealQuestBuilder>(stats.NumberOfKeyDealsWithoutLandmarksPurchased(), *keyDeals,
                                                     act([](QuestActionFactory& f) {
                                                       return f.RequestPopup([] { return std::make_shared<KeyDealsPopupRequest>(); });
                                                     })));
  }
  // The single-type quests read a counter per walker type, and the action shows only walkers of
  // that type.
  balloons(QuestType::TapPedestrianBalloons, stats.GetWalkerBalloonTapCountProperty(WalkerType::Pedestrian),
           QuestDescription([](std::int64_t n) { return Localization::PluralKey("tap_x_pedestrian_balloons", n); }),
           {WalkerType::Pedestrian});
  balloons(QuestType::TapCarBalloons, stats.GetWalkerBalloonTapCountProperty(WalkerType::Car),
           QuestDescription([](std::int64_t n) { return Localization::PluralKey("tap_x_car_balloons", n); }),
           {WalkerType::Car});
  balloons(QuestType::TapBoatBalloons, stats.GetWalkerBalloonTapCountProperty(WalkerType::Boat),
           QuestDescription([](std::int64_t n) { return Localization::PluralKey("tap_x_boat_balloons", n); }),
           {WalkerType::Boat});
  // Uses the count over the tapped balloons instead of a per-type one, so the action may show a
  // walker of any of the three types.
  balloons(QuestType::TapCitizenBalloons, stats.WalkerBalloonsTappedCount(),
           QuestDescription([](std::int64_t n) { return Localization::PluralKey("tap_x_citizen_balloons", n); }),
           {WalkerType::Pedestrian, WalkerType::Car, WalkerType::Boat});
}

// The builders go with the factory, and with them the descriptions that quests refer to, so quests
// have to be dropped first.
QuestFactory::~QuestFactory() = default;

// A second builder for a type replaces and destroys the first, which would leave quests made from
// it with a dangling description. The constructor registers each type once, before any quest
// exists.
void QuestFactory::AddBuilder(QuestType type, std::unique_ptr<QuestBuilder> builder) {
  _questBuilders[type] = std::move(builder);
}

// Gives null both for an unregistered type and for one that is not available now, so callers
// cannot tell the two apart. The pointer stays owned by the factory.
const QuestBuilder* QuestFactory::TryGetQuestBuilder(QuestType type) const {
  const auto found = _questBuilders.find(type);
  if (found == _questBuilders.end() || !found->second->IsAvailable()) return nullptr;
  return found->second.get();
}

// Returns null when the type has no usable builder. The amounts and rewards come from the
// properties, which the quest keeps by reference and which must therefore outlive it.
std::unique_ptr<Quest> QuestFactory::TryCreateOngoingQuest(StorageDictionary storage,
                                                           const OngoingQuestProperties& properties) const {
  const QuestBuilder* builder = TryGetQuestBuilder(properties.QuestType());
  if (builder == nullptr) return nullptr;
  // A quest without a saved target starts from an empty dictionary, so new and restored quests
  // take the same path.
  std::optional<StorageDictionary> targetStorage = storage.TryGetStorageDict(Quest::TargetKey);
  auto target = std::make_unique<OngoingQuestTarget>(targetStorage ? *targetStorage : StorageDictionary(), properties,
                                                     _questDependencies, VideoSource::DoubleOngoingQuestReward);
  // Both branches are taken from storage before it is moved into the quest below. Ongoing quests
  // always use the Zero origin, whereas for daily quests the caller chooses.
  auto progressor =
      builder->CreateQuestProgressor(storage.GetStorageDict(Quest::ProgressorKey), QuestProgressOriginType::Zero);
  return std::make_unique<Quest>(std::move(storage), properties, std::move(target), std::move(progressor),
                                 builder->QuestDescription(), builder->QuestActions(), _questDependencies);
}

std::unique_ptr<Quest> QuestFactory::TryCreateDailyQuest(StorageDictionary storage,
                                                         const DailyQuestProperties& properties,
                                                         QuestProgressOriginType origin,
                                                         VideoSource videoSource) const {
  const QuestBuilder* builder = TryGetQuestBuilder(properties.QuestType());
  if (builder == nullptr) return nullptr;
  std::unique_ptr<QuestTarget> target;
  // A saved target is restored rather than drawn again, so the amount and the reward stay the same
  // when the quest is loaded.
  if (std::optional<StorageDictionary> targetStorage = storage.TryGetStorageDict(Quest::TargetKey)) {
    target = std::make_unique<DailyQuestTarget>(*targetStorage, _questDependencies, videoSource);
  } else {
    // Drawn only for a new quest. Null here means that no target fits the town now, and the caller
    // gets no quest.
    const std::optional<TargetChoice> choice = TryGetTargetValue(properties, *builder);
    if (!choice) return nullptr;
    // The index is that of the drawn target, so the reward is the one listed beside it in the
    // record.
    target = std::make_unique<DailyQuestTarget>(_questDependencies, videoSource, choice->Amount,
                                                properties.RandomRewards()[choice->Index], false);
  }
  // Made only after the target is settled, so a failed draw leaves without creating a progressor.
  // It must still precede the move of storage.
  auto progressor = builder->CreateQuestProgressor(storage.GetStorageDict(Quest::ProgressorKey), origin);
  return std::make_unique<Quest>(std::move(storage), properties, std::move(target), std::move(progressor),
                                 builder->QuestDescription(), builder->QuestActions(), _questDependencies);
}

// Keeps the targets within the builder's cap, draws one of them and turns it into a whole amount.
// The index is returned along with it, since the reward is found by the target's place in the
// record.
std::optional<QuestFactory::TargetChoice> QuestFactory::TryGetTargetValue(const SingleQuestProperties& properties,
                                                                          const QuestBuilder& builder) {
  const std::vector<engine::Decimal>& targets = properties.RandomTargets();
  // Records are checked at load to have a reward per target; a record made in code may not.
  const std::size_t usable = std::min(targets.size(), properties.RandomRewards().size());
  std::vector<std::size_t> candidates;
  const std::optional<std::int64_t> cap = builder.TryGetTargetCap();
  for (std::size_t i = 0; i < usable; ++i) {
    // With a cap of 3, the targets 1, 3 and 5 leave indexes 0 and 1. A fraction is compared as
    // written, before scaling, which matters to no builder here, as none gives both a cap and a
    // reference amount.
    if (!cap || targets[i] <= engine::Decimal(*cap)) candidates.push_back(i);
  }
  // Covers a record without targets as well as one whose targets all exceed the cap, and keeps the
  // draw below from running on an empty list.
  if (candidates.empty()) return std::nullopt;
  const auto pick = engine::Random::Range(0, static_cast<std::int32_t>(candidates.size()));
  // The draw gives a place in candidates, not in targets. If indexes 0 and 2 remain, a pick of 1
  // means target 2, and using the pick directly would pair the wrong reward.
  const std::size_t index = candidates[static_cast<std::size_t>(pick)];
  const engine::Decimal& value = targets[index];
  // Only values strictly between 0 and 1 are shares. A target of 1 means one, not the whole
  // reference amount.
  if (value > engine::Decimal::Zero && value < engine::Decimal::One) {
    const std::optional<std::int64_t> reference = builder.TryGetDynamicTargetValue();
    // The draw is not repeated with another target, so a fraction in the record of a kind without
    // a reference amount can lead to no quest.
    if (!reference) return std::nullopt;
    // The minimum keeps small towns from getting trivial goals: 0.1 of 250 gives 25, which a
    // minimum of 50 raises to 50. A reference of 0 gives the minimum itself if that is positive.
    return TargetChoice{std::max(properties.RandomTargetsMinimum(), ToWholeAmount(engine::Decimal(*reference) * value)),
                        index};
  }
  // Whole targets bypass the minimum, and any fraction in them is cut, so 2.5 becomes 2.
  return TargetChoice{ToWholeAmount(value), index};
}

}  // namespace isle
