// A walker balloon: a small sign above a walker's head that pays out cash, experience or silver
// keys, or opens a city-advisor dialog, when the walker or the sign is tapped. Only the kinds'
// cooldown stamps are saved.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/citylife/walker_balloons/walker_balloon_properties.h"
#include "src/citylife/walkers/walker_type.h"
#include "src/economy/currencies/currency.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace engine {
class Transform;
}

namespace isle {

class Balance;
class Building;
class GameState;
class ICityAdvisor;
class ICityAdvisorAdvice;
class Island;
class GameStats;
class ICityStats;
class ILiveOpsEventQueryManager;
class IRandomProvider;
class PopupManager;
class RoutineRunner;
class Timing;
class XPLevel;

class WalkerBalloonGroupData {
 public:
  explicit WalkerBalloonGroupData(WalkerBalloonGroupProperties properties) : _properties(properties) {}
  const WalkerBalloonGroupProperties& Properties() const { return _properties; }
  std::int32_t ShownCount() const { return _shownCount; }
  bool IsAvailable() const {
    return _properties.MaxSimultaneousVisible() == 0 || _shownCount < _properties.MaxSimultaneousVisible();
  }
  void Shown() { ++_shownCount; }
  // Never below zero, so a stray hide cannot free a place that was not taken.
  void Hidden() {
    if (_shownCount > 0) --_shownCount;
  }

 private:
  WalkerBalloonGroupProperties _properties;
  std::int32_t _shownCount = 0;
};

class WalkerBalloonData final : public IStorable {
 public:
  static constexpr std::string_view MinutesPlayedAtLastClickKey = "MinutesPlayedAtLastClick";
  static constexpr std::string_view MinutesPlayedAtLastShownKey = "MinutesPLayedAtLastShown";

  WalkerBalloonData(StorageDictionary storage, WalkerBalloonGroupData& groupData, GameState& gameState,
                    std::shared_ptr<const WalkerBalloonProperties> properties);

  bool IsAvailable() const;
  void Shown();
  void Hidden();
  void Collected();
  std::int64_t MinutesPlayedAtLastClick() const { return _minutesPlayedAtLastClick; }
  std::int64_t MinutesPlayedAtLastShown() const { return _minutesPlayedAtLastShown; }
  StorageDictionary Serialize() const override;

 private:
  std::int64_t MinutesPlayed() const;

  StorageDictionary _storage;
  WalkerBalloonGroupData& _groupData;
  GameState& _gameState;
  std::shared_ptr<const WalkerBalloonProperties> _properties;
  std::int64_t _minutesPlayedAtLastClick;
  std::int64_t _minutesPlayedAtLastShown;
};

struct WalkerBalloonDependencies {
  isle::Balance* Balance = nullptr;
  isle::XPLevel* XPLevel = nullptr;
  isle::GameState* GameState = nullptr;
  isle::GameStats* GameStats = nullptr;
  isle::PopupManager* PopupManager = nullptr;
  isle::RoutineRunner* RoutineRunner = nullptr;
  const ILiveOpsEventQueryManager* LiveOpsEventQueryManager = nullptr;
  const isle::Timing* Timing = nullptr;
  // The island's statistics, for the advisor kinds.
  const ICityStats* CityStats = nullptr;
  // Its houses for the upgrade kind, and its camera.
  isle::Island* Island = nullptr;
  // None: advisor balloons are never available.
  ICityAdvisor* CityAdvisor = nullptr;
  // Opens the shop at a tab ("Community", "Residential", "Commercial"); none: the dialog only closes.
  std::function<void(std::string_view)> OpenShopAtTab;
  IRandomProvider* Random = nullptr;
};

class WalkerBalloon {
 public:
  // The kinds take the same arguments; the factory picks the kind.
  WalkerBalloon(WalkerBalloonData& data, std::shared_ptr<const WalkerBalloonProperties> properties,
                WalkerType walkerType, const WalkerBalloonDependencies& dependencies);
  virtual ~WalkerBalloon();
  WalkerBalloon(const WalkerBalloon&) = delete;
  WalkerBalloon& operator=(const WalkerBalloon&) = delete;

  WalkerBalloonType Type() const { return _properties->BalloonType(); }
  bool IsExpired() const { return _expired; }
  bool IsShown() const { return _shown; }
  // The balloon's view, where its flying currencies start; may be null.
  void SetEarnSource(const engine::Transform* earnSource) { _earnSource = earnSource; }

  virtual bool IsAvailable() const;
  // Its view displays it: the cooldown stamp, the group count and the expiry timer start, once.
  void Shown();
  void Collect();
  void Expire();

  engine::Event<WalkerBalloon&> ExpiredEvent;
  engine::Event<const Currency&, const engine::Decimal&> CurrenciesCollectedEvent;

 protected:

  virtual void OnCollected();
  virtual void OnExpired();
  void Earn(const Currency& currency, int flyingCurrencies, const engine::Decimal& multiplier);

  const WalkerBalloonDependencies& _dependencies;
  std::shared_ptr<const WalkerBalloonProperties> _properties;

 private:
  engine::Routine ExpireAfter(double seconds);

  WalkerBalloonData& _data;
  WalkerType _walkerType;
  engine::Routine _expireRoutine;
  bool _expired = false;
  bool _shown = false;
  const engine::Transform* _earnSource = nullptr;
};

class CashWalkerBalloon final : public WalkerBalloon {
 public:
  using WalkerBalloon::WalkerBalloon;
  // From 20 × f up to but excluding 50 × f, f being the level's tens and at least 1.
  static std::int64_t RandomCash(std::int32_t level, IRandomProvider& random);

 protected:
  void OnCollected() override;
};

class XPWalkerBalloon final : public WalkerBalloon {
 public:
  using WalkerBalloon::WalkerBalloon;
  bool IsAvailable() const override;

 protected:
  void OnCollected() override;
};

class SilverKeyWalkerBalloon final : public WalkerBalloon {
 public:
  using WalkerBalloon::WalkerBalloon;

 protected:
  void OnCollected() override;
};

// Community, Residential and Unemployed: the city advisor asks for the buildings the island lacks.
class CityAdvisorWalkerBalloon final : public WalkerBalloon {
 public:
  using WalkerBalloon::WalkerBalloon;
  bool IsAvailable() const override;

 protected:
  void OnCollected() override;
};

// Points the player at the first house that can be upgraded now; goes when that house is demolished.
class UpgradeWalkerBalloon final : public WalkerBalloon {
 public:
  static constexpr float ScrollDurationSeconds = 0.6f;

  UpgradeWalkerBalloon(WalkerBalloonData& data, std::shared_ptr<const WalkerBalloonProperties> properties,
                       WalkerType walkerType, const WalkerBalloonDependencies& dependencies);
  ~UpgradeWalkerBalloon() override;

  bool IsAvailable() const override;
  // None when no house could be upgraded, or once the balloon has gone.
  isle::Building* Building() const { return _building; }

 protected:
  void OnCollected() override;
  void OnExpired() override;

 private:
  void StopWatching();

  isle::Building* _building = nullptr;
  engine::EventHandle _stateChangedHandle = 0;
  engine::EventHandle _buildingRemovedHandle = 0;
};

// Carries one piece of the city advisor's advice, taken when the balloon is made.
class AdvisorWalkerBalloon final : public WalkerBalloon {
 public:
  AdvisorWalkerBalloon(WalkerBalloonData& data, std::shared_ptr<const WalkerBalloonProperties> properties,
                       WalkerType walkerType, const WalkerBalloonDependencies& dependencies);
  bool IsAvailable() const override;

 protected:
  void OnCollected() override;

 private:
  std::shared_ptr<ICityAdvisorAdvice> _advice;
};

}  // namespace isle
