// Grants a new game its starting cash, gold and cranes once, and keeps the gift of temporary cranes
// until it is collected after the first session's tutorial.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/lifetime.h"
#include "engine/base/date_time.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Balance;
class IRandomProvider;
class ITutorialIntermediary;
class LocalAbTestManager;
class PopupManager;
class StartingCurrenciesProperties;

class StartingCurrenciesManager : public IStorable {
 public:
  static constexpr std::string_view HasCollectedAllCurrenciesKey = "HasCollectedAllCurrencies";
  static constexpr std::string_view PendingTemporaryCranesCountKey = "PendingTemporaryCranesCount";

  // The trusted clock's UTC now; empty for the game's trusted clock.
  using UtcNowSource = std::function<engine::DateTime()>;

  // Grants the starting amounts on the first start of a game. Every argument outlives the manager;
  // tutorialIntermediary may be null while there are no tutorials, and a null random provider draws
  // from the engine's shared generator.
  StartingCurrenciesManager(StorageDictionary storage, const StartingCurrenciesProperties& properties, Balance& balance,
                            PopupManager& popupManager, LocalAbTestManager& localAbTestManager,
                            const ITutorialIntermediary* tutorialIntermediary, UtcNowSource utcNow = {},
                            IRandomProvider* randomProvider = nullptr);
  ~StartingCurrenciesManager() override;
  StartingCurrenciesManager(const StartingCurrenciesManager&) = delete;
  StartingCurrenciesManager& operator=(const StartingCurrenciesManager&) = delete;

  bool HasPendingTemporaryCraneGift() const { return _pendingTemporaryCranesCount > 0; }
  // Offers the pending temporary cranes in a reward popup; collecting them clears the gift.
  void EarnTemporaryCraneGift();

  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  PopupManager& _popupManager;
  bool _hasCollectedAllCurrencies;
  std::int64_t _pendingTemporaryCranesCount;
  // Lets a popup collected after the game stopped find the manager gone.
  engine::Lifetime _lifetime;
};

}  // namespace isle
