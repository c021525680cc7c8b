// The building packs of a game: built once in a shuffled order of their groups, the ordered list of
// those that can be offered now, and the sale popup, which shows by itself when a sale has started
// (at most once per cooldown) and when a sale button asks for it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/economy/building_packs/building_pack.h"
#include "src/economy/building_packs/building_pack_properties.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class IAPStore;
class LiveOpsEventQueryManager;
class LiveOpsEventsManager;
class PopupManager;

class BuildingPackManager final : public IStorable {
 public:
  static constexpr std::string_view LastAutoSalePopupShownKey = "LastAutoSalePopupShown";

  // Everything given outlives the manager, or Release is called first.
  BuildingPackManager(StorageDictionary storage, const BuildingPackManagerProperties& properties,
                      PopupManager& popupManager, LiveOpsEventsManager& liveOpsEventsManager,
                      const LiveOpsEventQueryManager& queries, IAPStore& iapStore, const AntiCheatDateTime& clock);
  ~BuildingPackManager() override;
  BuildingPackManager(const BuildingPackManager&) = delete;
  BuildingPackManager& operator=(const BuildingPackManager&) = delete;

  // On sale first (those with a shop picture of their sale before the others), then by sort order.
  const std::vector<std::shared_ptr<BuildingPack>>& AvailableBuildingPacks() const { return _availableBuildingPacks; }
  const std::vector<std::shared_ptr<BuildingPack>>& AllBuildingPacks() const { return _buildingPacks; }
  bool ShopTabEnabled() const { return _buildingPackManagerProperties.ShopTabEnabled().Value; }
  engine::DateTime LastAutoSalePopupShown() const { return _lastAutoSalePopupShown; }
  // Requests the popup with every available pack of the type on sale; false when there is none.
  bool TryShowSaleBuildingPacksPopup(BuildingPackProductType productType);
  StorageDictionary Serialize() const override;
  // Once; the packs let go of the store and the live events.
  void Release();
  // Ends when the manager is destroyed, so a view that outlives the game lets go of it.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

  engine::Event<> AvailableBuildingPacksChangedEvent;

 private:
  void UpdateAvailableBuildingPacks();
  void TryShowAutoSalePopups();
  void TryShowAutoSalePopup(BuildingPackProductType productType);

  mutable StorageDictionary _storage;
  const BuildingPackManagerProperties& _buildingPackManagerProperties;
  PopupManager& _popupManager;
  LiveOpsEventsManager& _liveOpsEventsManager;
  const AntiCheatDateTime& _clock;
  std::vector<std::shared_ptr<BuildingPack>> _buildingPacks;
  std::vector<engine::EventHandle> _packHandles;
  engine::DateTime _lastAutoSalePopupShown = engine::DateTime::MinValue;
  bool _hasShownScrollAnimationThisSession = false;
  std::vector<std::shared_ptr<BuildingPack>> _availableBuildingPacks;
  engine::EventHandle _timelineHandle = 0;
  bool _released = false;
  engine::Lifetime _lifetime;
};

// The manager's order of two packs: true when a comes before b.
bool BuildingPackComesFirst(const BuildingPack* a, const BuildingPack* b);

}  // namespace isle
