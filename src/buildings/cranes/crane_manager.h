// The player's cranes: permanent ones, temporary ones that expire after some hours of game time, and
// the building processes that occupy them. When too few are free it asks the player, through the
// hire-or-buy popup, to hire one for the process or to buy more.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/buildings/cranes/i_crane_manager.h"
#include "src/services/notifications/notification_data.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Currencies;
class FeatureFlagProperties;
class NotificationsManager;
class PopupManager;
class RoutineRunner;
class Timing;
class TimingProcess;
class ITimingProcess;

class CraneManager final : public ICraneManager, public IStorable, public INotificationProvider {
 public:
  static constexpr std::string_view CraneCountKey = "craneCount";
  static constexpr std::string_view TemporaryCranesKey = "temporaryCranes";
  // How long before a temporary crane expires the player is reminded of it.
  static constexpr double NotificationLeadSeconds = 1800;

  // localNotificationManager may be null (no reminders are offered then); every other service
  // outlives the manager.
  CraneManager(StorageDictionary storage, const Timing& timing, PopupManager& popupManager,
               RoutineRunner& routineRunner, NotificationsManager* localNotificationManager,
               const FeatureFlagProperties& featureFlagProperties);
  ~CraneManager() override;
  CraneManager(const CraneManager&) = delete;
  CraneManager& operator=(const CraneManager&) = delete;

  // Seconds a temporary crane of that currency lasts; 0 for a currency that is none of them.
  static double TemporaryCraneDurationSeconds(CurrencyType currencyType);

  std::int64_t PermanentCranes() const { return _permanentCranes; }
  std::int64_t TemporaryCranesCount() const { return static_cast<std::int64_t>(_temporaryCranes.size()); }
  std::int64_t TotalCraneCount() const override { return _permanentCranes + TemporaryCranesCount(); }
  std::int64_t OccupiedPermanentCranes() const;
  std::int64_t OccupiedTemporaryCranes() const;
  std::int64_t OccupiedCraneCount() const { return OccupiedPermanentCranes() + OccupiedTemporaryCranes(); }
  std::int64_t AvailableCraneCount() const override;
  bool HasTemporaryCraneAvailable() const override;
  std::vector<std::shared_ptr<const CraneProcess>> OccupiedCranes() const override { return _occupiedCranes; }
  std::vector<const ITimingProcess*> TemporaryCranes() const;
  std::vector<CurrencyType> GetUnoccupiedCranes() const override;

  void AddCranes(std::int64_t count);
  void AddTemporaryCranes(std::int32_t count, CurrencyType currencyType);
  // The crane currencies among earned ones: permanent cranes and the five temporary kinds.
  void AddEarnedCranes(const Currencies& currencies);

  void CheckCraneAvailable(CraneAvailableAction craneAvailableAction, std::function<void()> cancelAction,
                           std::int32_t requiredCraneCount) override;
  std::shared_ptr<const CraneProcess> StartTracking(IBuilding& building,
                                                    std::shared_ptr<UpspeedableProcess> upspeedableProcess,
                                                    BuildingProcessType processType, CraneType craneType,
                                                    std::int32_t craneCount) override;
  void StopTracking(const CraneProcess& craneProcess) override;

  void ShowCranesOverview() override;
  void ShowStartUsingCrane() override;

  // Reminders of idle temporary cranes; none that would be due now or in the past.
  std::vector<NotificationData> GetNotifications() const override;
  StorageDictionary Serialize() const override;

  // The player closed the hire-or-buy popup without choosing.
  engine::Event<> CraneHireCanceledEvent;

 private:
  struct TemporaryCrane {
    std::shared_ptr<TimingProcess> Process;
    std::optional<engine::Routine> Expiry;
  };

  void StartExpiry(TemporaryCrane& crane);
  engine::Routine ExpiryRoutine(std::shared_ptr<TimingProcess> process);
  void FireBuildCountChanged(std::int64_t availableBefore);
  std::int64_t TrackedCount(CraneType craneType) const;

  StorageDictionary _storage;
  const Timing& _timing;
  PopupManager& _popupManager;
  RoutineRunner& _routineRunner;
  NotificationsManager* _localNotificationManager;
  const FeatureFlagProperties& _featureFlagProperties;
  std::vector<TemporaryCrane> _temporaryCranes;
  std::vector<std::shared_ptr<const CraneProcess>> _occupiedCranes;
  std::int64_t _permanentCranes = 0;
  // Lets a popup answered after this is gone find it gone.
  engine::Lifetime _lifetime;
};

}  // namespace isle
