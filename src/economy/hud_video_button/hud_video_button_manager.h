// The display's video button: from time to time it offers a small, randomly drawn amount of one
// currency for watching a rewarded video, for a limited time. The manager owns the current offer and
// runs the timing (a wait after the display starts, then an interval of played minutes between
// offers, and an ad being ready); it is saved with the offer it holds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/lifetime.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/economy/currencies/currency.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class BaseVideoAdsManager;
class FeatureFlagProperties;
class GameState;
class HUDVideoButtonProperties;
class HUDVideoButtonRewardProperties;
class IRandomProvider;
class PopupManager;
class RoutineRunner;

// What an offer and its manager need from the game.
struct HUDVideoButtonServices {
  BaseVideoAdsManager& VideoAdsManager;
  isle::PopupManager& Popups;
  const AntiCheatDateTime& Clock;
};

class HUDVideoButtonOffer final : public IStorable {
 public:
  static constexpr std::string_view RewardKey = "Reward";
  static constexpr std::string_view ExpireTimeKey = "ExpireTime";

  // An amount from the row's minimum up to, not including, its maximum.
  static std::unique_ptr<HUDVideoButtonOffer> CreateNew(const HUDVideoButtonServices& services,
                                                        const HUDVideoButtonRewardProperties& rewardProperties,
                                                        double showDurationSeconds, IRandomProvider* random = nullptr);
  // Without a stored expiry the offer expires at once.
  static std::unique_ptr<HUDVideoButtonOffer> CreateFromStorage(StorageDictionary storage,
                                                                const HUDVideoButtonServices& services);

  HUDVideoButtonOffer(StorageDictionary storage, const HUDVideoButtonServices& services, Currency reward,
                      engine::DateTime expireTime);
  ~HUDVideoButtonOffer() override;
  HUDVideoButtonOffer(const HUDVideoButtonOffer&) = delete;
  HUDVideoButtonOffer& operator=(const HUDVideoButtonOffer&) = delete;

  const Currency& Reward() const { return _reward; }
  const engine::DateTime& ExpireTime() const { return _expireTime; }
  bool IsCollected() const { return _isCollected; }
  bool HasExpired() const;
  bool IsVisible() const;
  // The player tapped the button: a watched video requests the reward popup.
  void WatchVideo();
  void OnVideoWatched(bool success);
  // Raises IsVisibleChangedEvent when the ad's readiness changed what the button shows.
  void UpdateVisibility();
  // While the guard holds, the popup manager is there for a video that ends after the offer went.
  void SetOwner(engine::LifeGuard owner) { _owner = std::move(owner); }
  void Release();

  StorageDictionary Serialize() const override;

  engine::Event<bool> IsVisibleChangedEvent;
  engine::Event<HUDVideoButtonOffer&> RewardCollectedEvent;

 private:
  StorageDictionary _storage;
  HUDVideoButtonServices _services;
  Currency _reward;
  engine::DateTime _expireTime;
  bool _isCollected = false;
  bool _released = false;
  std::optional<bool> _shownVisible;
  // Cleared when the offer goes, so that a late ad answer finds it gone.
  engine::Lifetime _lifetime;
  engine::LifeGuard _owner;
};

class HUDVideoButtonManager final : public IStorable {
 public:
  enum class State : std::int32_t { Inactive = 0, PreStart = 1, Pending = 2, VideoUnavailable = 3, OfferActive = 4 };

  static constexpr std::string_view CurrentOfferKey = "CurrentOffer";
  static constexpr std::string_view LastShownAtMinutesPlayedKey = "LastShownAtMinutesPlayed";

  HUDVideoButtonManager(StorageDictionary storage, const HUDVideoButtonProperties& properties,
                        const HUDVideoButtonServices& services, GameState& gameState, RoutineRunner& routineRunner,
                        const FeatureFlagProperties& featureFlagProperties);
  ~HUDVideoButtonManager() override;
  HUDVideoButtonManager(const HUDVideoButtonManager&) = delete;
  HUDVideoButtonManager& operator=(const HUDVideoButtonManager&) = delete;

  HUDVideoButtonOffer* CurrentOffer() const { return _currentOffer.get(); }
  State CurrentState() const { return _currentState; }
  std::int64_t NextOfferTime() const;
  std::int64_t LastShownAtMinutesPlayed() const { return _lastShownAtMinutesPlayed; }

  // A view of the button appeared: the timing starts again. The last view to go stops it.
  void RegisterView();
  void UnregisterView();
  int ViewCount() const { return _viewCount; }

  void StartTiming();
  void StopTiming() { SetState(State::Inactive); }
  void SetState(State state);
  // The row of the table to offer, a disabled row weighing nothing; the last row when the draw
  // passes every row (all disabled, or the top of the range); none for an empty table.
  static const HUDVideoButtonRewardProperties* PickReward(const HUDVideoButtonProperties& properties,
                                                         IRandomProvider* random = nullptr);
  void GenerateNewOffer();
  void SetNewOffer(std::unique_ptr<HUDVideoButtonOffer> offer);
  void RemoveOffer();
  void Release();

  StorageDictionary Serialize() const override;

  engine::Event<HUDVideoButtonOffer*> OfferChangedEvent;

 private:
  engine::Routine StateRoutine(State state);
  void ValidateCurrentOffer();
  std::int64_t MinutesPlayed() const;

  StorageDictionary _storage;
  const HUDVideoButtonProperties& _properties;
  HUDVideoButtonServices _services;
  GameState& _gameState;
  RoutineRunner& _routineRunner;
  const FeatureFlagProperties& _featureFlagProperties;
  std::int64_t _lastShownAtMinutesPlayed = 0;
  std::unique_ptr<HUDVideoButtonOffer> _currentOffer;
  State _currentState = State::Inactive;
  engine::Routine _stateRoutine;
  int _viewCount = 0;
  // Handed to the offers: the popup manager outlives the manager.
  engine::Lifetime _lifetime;
};

}  // namespace isle
