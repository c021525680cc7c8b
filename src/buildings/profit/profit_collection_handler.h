// The store of profits a building made and the player has not yet collected, with the tap and
// hold-to-collect rules that pay them into the wallet.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/routine.h"
#include "src/buildings/profit/profit_collect_behaviour.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace engine {
class Transform;
}

namespace isle {

class Balance;
class RoutineRunner;

class ProfitCollectionHandler final : public IStorable {
 public:
  static constexpr double HoldCollectDelay = 0.13;
  static constexpr float HoldCollectDragThreshold = 60;
  static constexpr std::string_view AvailableProfitsKey = "AvailableProfits";

  // routineRunner and balance outlive the handler; earnSource may be null.
  ProfitCollectionHandler(StorageDictionary storage, RoutineRunner& routineRunner, Balance& balance,
                          std::function<engine::Decimal()> getXpMultiplier, const engine::Transform* earnSource,
                          bool allowUnavailableCurrencies);
  ~ProfitCollectionHandler() override;
  ProfitCollectionHandler(const ProfitCollectionHandler&) = delete;
  ProfitCollectionHandler& operator=(const ProfitCollectionHandler&) = delete;

  bool HasProfit() const { return !_availableProfits.empty(); }
  // The profit collected next, or null.
  ProfitCollectBehaviour* CurrentProfitCollectBehaviour() const {
    return _availableProfits.empty() ? nullptr : _availableProfits.back().get();
  }
  void AddProfit(std::unique_ptr<ProfitCollectBehaviour> behaviour);
  bool IsCollecting() const { return _isCollecting; }
  bool IsBusy() const;

  void OnPressDown(const engine::Vector2& position);
  void OnPressUp();
  // Whether the tap was taken by the profit.
  bool OnPressed();
  void OnDrag(const engine::Vector2& position);

  void Release();
  StorageDictionary Serialize() const override;

  engine::Event<ProfitCollectBehaviour*> AvailableProfitChangedEvent;
  engine::Event<const Currencies&, engine::Decimal> ProfitCollectedEvent;
  engine::Event<> FullProfitCollectedEvent;

 private:
  void StartCollectRoutine();
  void StopCollectRoutine();
  engine::Routine CollectRoutine();
  bool TryCollect();
  void Earn(const Currencies& payment, CurrenciesEarnedReason reason, engine::Decimal multiplier);
  void EvaluateCurrencies();
  void FireAvailableProfitChanged() { AvailableProfitChangedEvent.Fire(CurrentProfitCollectBehaviour()); }

  StorageDictionary _storage;
  RoutineRunner* _routineRunner;
  Balance* _balance;
  std::function<engine::Decimal()> _getXpMultiplier;
  const engine::Transform* _earnSource;
  bool _allowUnavailableCurrencies;
  std::vector<std::unique_ptr<ProfitCollectBehaviour>> _availableProfits;
  engine::Vector2 _pressedDownPosition{};
  std::optional<engine::Routine> _collectRoutine;
  // No frame yet: a tap in the very first frame is not taken for the end of a hold.
  std::int32_t _stoppedRoutineFrame = -1;
  bool _collectRoutineRanToEnd = false;
  bool _isCollecting = false;
  std::optional<engine::EventHandle> _availabilityHandle;
};

}  // namespace isle
