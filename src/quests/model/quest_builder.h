// What a kind of quest knows beyond its balance record: the statistic it counts, its goal text, its
// go-to actions, whether it can be handed out now, and for kinds whose targets depend on the town a
// reference amount (for fractional targets) and an upper bound. One builder per quest type, shared.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "src/core/tracked_property/tracked_property_read_only.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency_type.h"
#include "src/grid/surface_type.h"
#include "src/quests/model/quest.h"
#include "src/quests/model/quest_type.h"

namespace isle {

class Balance;
class GameState;
class IslandsManager;
class KeyDealsManager;
class QuestActions;
class QuestProgressor;
class XPLevel;

// Base of the quest kinds. QuestFactory calls IsAvailable before it uses a builder for anything
// else. Quests keep a reference to the description stored here, so a builder has to outlive the
// quests made from it.
class QuestBuilder {
 public:
  // actions may be null (nothing to go to) and outlive the builder.
  QuestBuilder(isle::QuestDescription description, isle::QuestActions* actions)
      : _description(std::move(description)), _actions(actions) {}
  virtual ~QuestBuilder() = default;
  // Quests refer to _description inside this object, so it is neither copied nor assigned.
  QuestBuilder(const QuestBuilder&) = delete;
  QuestBuilder& operator=(const QuestBuilder&) = delete;

  // In this class and those derived from it the accessor's name hides the type's, which is why the
  // type is written with isle:: here.
  const isle::QuestDescription& QuestDescription() const { return _description; }
  isle::QuestActions* QuestActions() const { return _actions; }

  // False makes QuestFactory act as if the type had no builder. Kinds that do not depend on the
  // town keep this default.
  virtual bool IsAvailable() const { return true; }
  // The caller owns the result. storage is the progressor's own branch, and origin selects the
  // value from which progress is counted.
  virtual std::unique_ptr<QuestProgressor> CreateQuestProgressor(StorageDictionary storage,
                                                                 QuestProgressOriginType origin) const = 0;
  // The amount that a target between 0 and 1 is a share of. Without a value, a drawn fraction
  // yields no quest.
  virtual std::optional<std::int64_t> TryGetDynamicTargetValue() const { return std::nullopt; }
  // The highest target that may be drawn, itself included. No value means no limit.
  virtual std::optional<std::int64_t> TryGetTargetCap() const { return std::nullopt; }

 private:
  isle::QuestDescription _description;
  // Not owned, and null when the kind has nowhere to lead the player.
  isle::QuestActions* _actions;
};

// Counts a 32-bit statistic. With no override it is always available, has no cap and accepts whole
// targets only.
class TrackedIntQuestBuilder : public QuestBuilder {
 public:
  TrackedIntQuestBuilder(TrackedPropertyReadOnly<std::int32_t>& trackedProperty, isle::QuestDescription description,
                         isle::QuestActions* actions)
      : QuestBuilder(std::move(description), actions), _trackedProperty(trackedProperty) {}
  std::unique_ptr<QuestProgressor> CreateQuestProgressor(StorageDictionary storage,
                                                         QuestProgressOriginType origin) const override;

 protected:
  // Kept by reference, so the statistic must outlive the builder. It is protected because
  // CityFigureQuestBuilder reads its value too.
  TrackedPropertyReadOnly<std::int32_t>& _trackedProperty;
};

// The same for 64-bit statistics, such as the minutes played.
class TrackedLongQuestBuilder : public QuestBuilder {
 public:
  TrackedLongQuestBuilder(TrackedPropertyReadOnly<std::int64_t>& trackedProperty, isle::QuestDescription description,
                          isle::QuestActions* actions)
      : QuestBuilder(std::move(description), actions), _trackedProperty(trackedProperty) {}
  std::unique_ptr<QuestProgressor> CreateQuestProgressor(StorageDictionary storage,
                                                         QuestProgressOriginType origin) const override;

 private:
  TrackedPropertyReadOnly<std::int64_t>& _trackedProperty;
};

// Counts one currency within a statistic that holds several, so builders for different currencies
// can share one property.
class TrackedCurrencyQuestBuilder : public QuestBuilder {
 public:
  TrackedCurrencyQuestBuilder(TrackedPropertyReadOnly<Currencies>& trackedProperty, CurrencyType currencyType,
                              isle::QuestDescription description, isle::QuestActions* actions)
      : QuestBuilder(std::move(description), actions), _trackedProperty(trackedProperty), _currencyType(currencyType) {}
  std::unique_ptr<QuestProgressor> CreateQuestProgressor(StorageDictionary storage,
                                                         QuestProgressOriginType origin) const override;

 private:
  TrackedPropertyReadOnly<Currencies>& _trackedProperty;
  // Selects the amount to count, both for the start value and for later changes.
  CurrencyType _currencyType;
};

// The builders whose availability or targets follow the town.

class BuildOnSurfaceQuestBuilder final : public TrackedIntQuestBuilder {
 public:
  BuildOnSurfaceQuestBuilder(TrackedPropertyReadOnly<std::int32_t>& trackedProperty, SurfaceType surfaceType,
                             IslandsManager& islandsManager, isle::QuestActions* actions);
  bool IsAvailable() const override;

 private:
  // Decides both the name in the goal text and the surface that IsAvailable asks about.
  SurfaceType _surfaceType;
  IslandsManager& _islandsManager;
};

class BuyExpansionsQuestBuilder final : public TrackedIntQuestBuilder {
 public:
  BuyExpansionsQuestBuilder(TrackedPropertyReadOnly<std::int32_t>& trackedProperty, IslandsManager& islandsManager,
                            isle::QuestActions* actions);
  bool IsAvailable() const override;
  // The number of expansions still locked, read at each call, so it shrinks as the player buys.
  std::optional<std::int64_t> TryGetTargetCap() const override;

 private:
  IslandsManager& _islandsManager;
};

// Employees and population: fractional targets are shares of the town's current figure.
class CityFigureQuestBuilder final : public TrackedIntQuestBuilder {
 public:
  CityFigureQuestBuilder(TrackedPropertyReadOnly<std::int32_t>& trackedProperty, isle::QuestDescription description,
                         isle::QuestActions* actions)
      : TrackedIntQuestBuilder(trackedProperty, std::move(description), actions) {}
  // With a population of 2000 a target of 0.1 becomes 200. The share is taken from the same
  // statistic that the quest then counts.
  std::optional<std::int64_t> TryGetDynamicTargetValue() const override { return _trackedProperty.Value(); }
};

// Needs no separate statistic: the base is given the level's own tracker.
class LevelUpQuestBuilder final : public TrackedIntQuestBuilder {
 public:
  LevelUpQuestBuilder(XPLevel& xpLevel, isle::QuestActions* actions);
  bool IsAvailable() const override;
  // The number of levels left below the maximum, so a drawn quest can still be finished.
  std::optional<std::int64_t> TryGetTargetCap() const override;

 private:
  // Asked at each call for the level and the maximum, neither of which is stored here.
  XPLevel& _xpLevel;
};

// Counts gold spent but measures fractional targets against gold held, hence the balance next to
// the statistic.
class SpendGoldQuestBuilder final : public TrackedCurrencyQuestBuilder {
 public:
  SpendGoldQuestBuilder(TrackedPropertyReadOnly<Currencies>& totalCurrenciesSpent, Balance& balance,
                        isle::QuestActions* actions);
  std::optional<std::int64_t> TryGetDynamicTargetValue() const override;

 private:
  Balance& _balance;
};

// Available while at least one island is locked, with the number of locked islands as its cap.
class UnlockIslandQuestBuilder final : public TrackedIntQuestBuilder {
 public:
  UnlockIslandQuestBuilder(TrackedPropertyReadOnly<std::int32_t>& trackedProperty, IslandsManager& islandsManager,
                           isle::QuestActions* actions);
  bool IsAvailable() const override;
  std::optional<std::int64_t> TryGetTargetCap() const override;

 private:
  IslandsManager& _islandsManager;
};

// Counts key deals bought without landmarks; offered once the key deals are open.
class KeyDealQuestBuilder final : public TrackedIntQuestBuilder {
 public:
  KeyDealQuestBuilder(TrackedPropertyReadOnly<std::int32_t>& trackedProperty, const KeyDealsManager& keyDealsManager,
                      isle::QuestActions* actions);
  bool IsAvailable() const override;

 private:
  // Read only for the level requirement that decides availability.
  const KeyDealsManager& _keyDealsManager;
};

// Shared by the balloon quests of single walker types and the one for all of them; the statistic,
// text and actions passed in tell them apart.
class WalkerBalloonQuestBuilder final : public TrackedIntQuestBuilder {
 public:
  WalkerBalloonQuestBuilder(TrackedPropertyReadOnly<std::int32_t>& trackedProperty, isle::QuestDescription description,
                            isle::QuestActions* actions, IslandsManager& islandsManager)
      : TrackedIntQuestBuilder(trackedProperty, std::move(description), actions), _islandsManager(islandsManager) {}
  bool IsAvailable() const override;

 private:
  // The islands are searched afresh at each availability check, so an unlocked spawner counts
  // without any notice to the builder.
  IslandsManager& _islandsManager;
};

}  // namespace isle
