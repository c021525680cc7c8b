// The chest on an expansion block. On a locked block a press previews what it holds or says the
// block must be bought first; on an open block a press opens it, and once its view has played the
// opening the chest pays its reward once and leaves the grid.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/lifetime.h"
#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/grid/island/i_expansion_island.h"

namespace isle {

class Balance;
class ExpansionBlockBase;
class IBuildingPropertiesList;
class PopupManager;
class Reward;

class ExpansionChest final : public GridTile<IExpansionIsland> {
 public:
  static constexpr std::string_view HasBeenShownKey = "HasBeenShown";
  static constexpr std::string_view PendingRewardKey = "PendingReward";

  ExpansionChest(StorageDictionary storage, const GridTileInstanceData<ExpansionChestProperties>& instanceData,
                 const IExpansionChestDependencies& dependencies);
  ~ExpansionChest() override;

  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::CanShowWarningIcons; }
  GridObjectKind Kind() const override { return GridObjectKind::ExpansionChest; }
  const isle::ExpansionChestProperties& ExpansionChestProperties() const { return *_expansionChestProperties; }
  // Null while the chest stands on no island, or on a part of it without a block.
  ExpansionBlockBase* ExpansionBlock() const { return _expansionBlock; }
  bool HasBeenShown() const { return _hasBeenShown; }
  bool IsOpen() const { return _isOpen; }
  // Null until a reward is drawn.
  const Reward* PendingReward() const { return _pendingReward.get(); }

  void OnPressed() override;
  void Open();
  // The view presented the chest for the first time.
  void Shown() { _hasBeenShown = true; }
  void PreviewRewardWithPopup();
  void ShowExpansionLockedMessage();
  // Pays the reward once: currencies into the wallet at once, anything else through the receive-reward
  // dialog, after whose collection the chest leaves.
  void EarnRewardWithPopup();
  // The reward, for a caller who pays it itself; the chest leaves without paying.
  Reward CollectReward();

  StorageDictionary Serialize() const override;

  engine::Event<> OpenedEvent;
  engine::Event<const Reward&, const engine::Decimal&, ExpansionChestType> CollectedEvent;

 protected:
  void OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                       const std::optional<Registration>& newIslandRegistration) override;

 private:
  const Reward& GetReward();
  void CompleteCollection();
  bool IsOnItsGrid() const;

  isle::PopupManager* _popupManager;
  isle::Balance* _balance;
  bool _isOpen = false;
  bool _isCollecting = false;
  std::unique_ptr<Reward> _pendingReward;
  const isle::ExpansionChestProperties* _expansionChestProperties;
  ExpansionBlockBase* _expansionBlock = nullptr;
  bool _hasBeenShown;
  // Collect actions of popups that outlive the chest find this expired.
  engine::Lifetime _lifetime;
};

}  // namespace isle
