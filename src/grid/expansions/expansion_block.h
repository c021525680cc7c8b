// One 8 × 8 block of an island: locked, offered to the player (with a buy sign) or open. Its price
// comes from the cost manager; a block whose setup names a chest type receives one chest, once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/currencies_spent_reason.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/grid_area.h"
#include "src/grid/grid_index.h"
#include "src/grid/island/island_setup.h"
#include "src/storage/properties/parsing/enum_names.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Balance;
class ExpansionChest;
class ExpansionChestProperties;
class ExpansionCostManager;
class ExpansionSign;
class ExpansionSignProperties;
class IGridTilePropertiesList;
class IGridTileProperties;
class IIslandGridObject;
class ISpecialBuildingBuilderIsland;
class IsometricGrid;
class PopupManager;
class Reward;

// Which prices an expansion sale may discount.
enum class ExpansionDiscountType : std::int32_t { None = 0, Cash = 1, Gold = 2, CashAndGold = 3 };

template <>
struct EnumNames<ExpansionDiscountType> {
  using E = ExpansionDiscountType;
  static constexpr std::string_view kTypeName = "DiscountType";
  static constexpr std::array<EnumName<E>, 4> kValues{
      {{"None", E::None}, {"Cash", E::Cash}, {"Gold", E::Gold}, {"CashAndGold", E::CashAndGold}}};
};

struct ExpansionChestStatus {
  const isle::ExpansionChestProperties* ExpansionChestProperties = nullptr;
  bool IsCollectable = false;
};

// What a block needs of its island; all outlive the block. The popup manager and the wallet may be
// null in a game that has none: the block then offers no dialog and takes no payment.
struct ExpansionBlockServices {
  isle::PopupManager* PopupManager = nullptr;
  isle::Balance* Balance = nullptr;
  isle::ExpansionCostManager* ExpansionCostManager = nullptr;
  const IGridTilePropertiesList* BuildingPropertiesList = nullptr;
  const isle::IsometricGrid* IsometricGrid = nullptr;
  ISpecialBuildingBuilderIsland* BuildingBuilder = nullptr;
};

class ExpansionBlockBase : public IExpansionBlock, public IReadOnlyExpansionBlock, public IStorable {
 public:
  static constexpr std::string_view UnlockedKey = "Unlocked";
  static constexpr std::string_view PlacedChestKey = "PlacedChest";
  static constexpr std::string_view ChestIndexKey = "ChestIndex";
  static constexpr std::string_view CashPriceKey = "CashPrice";

  ExpansionBlockBase(StorageDictionary storage, const isle::IslandSetupExpansion& islandSetupExpansion,
                     const GridSize& size, const ExpansionBlockServices& services,
                     ExpansionDiscountType allowedDiscountTypes);
  ~ExpansionBlockBase() override;
  ExpansionBlockBase(const ExpansionBlockBase&) = delete;
  ExpansionBlockBase& operator=(const ExpansionBlockBase&) = delete;

  // IExpansionBlock
  isle::ExpansionIndex Index() const final { return _expansionIndex; }
  bool IsUnlocked() const final { return _unlocked; }
  bool TryPortalUnlock() final;

  // IReadOnlyExpansionBlock
  const isle::IslandSetupExpansion& IslandSetupExpansion() const final { return _islandSetupExpansion; }
  isle::ExpansionIndex ExpansionIndex() const final { return _expansionIndex; }
  isle::GridArea GridArea() const final { return _gridArea; }
  bool IsPlayerUnlockable() const final { return _isPlayerUnlockable; }
  bool Unlocked() const final { return _unlocked; }
  bool GeneratePerimeter() const final { return _islandSetupExpansion.GeneratePerimeter; }
  // Requests the buy dialog when the player may buy the block now.
  bool TryOpenPopup() final;

  bool CanPurchase() const { return !_unlocked && (_isPlayerUnlockable || IsAutoUnlockable()); }
  bool IsAutoUnlockable() const;
  bool CanPortalUnlock() const { return !_unlocked && _islandSetupExpansion.PortalUnlockable; }
  ExpansionSign* BuySign() const { return _buySign; }
  // Found again on the grid through the saved chest index after loading.
  ExpansionChest* Chest();
  void SetChest(ExpansionChest* chest);
  const std::vector<GridIndex>& BuildableIndices() const { return _buildableIndices; }
  ExpansionDiscountType AllowedDiscountTypes() const { return _allowedDiscountTypes; }
  // Fixed at the first read; with the caching flag off the current schedule's price is answered.
  Currency CashPrice();
  Currency GoldPrice() const;
  std::int32_t NumberOfUnlockedElements() const { return static_cast<std::int32_t>(_buildableIndices.size()); }
  std::int32_t NumberOfUsedElements() const;
  ExpansionChestStatus GetExpansionChestStatus();

  bool OnPressed() { return TryOpenPopup(); }
  // Pays toSpend (nothing for an invalid or non-positive currency) and opens the block; a refused
  // payment leaves it as it was.
  void TryPurchase(const Currency& toSpend);
  // After loading and whenever a neighbour opens.
  void UpdateBlock(bool areNeighboursUnlocked);

  virtual isle::CurrenciesSpentReason CurrenciesSpentReason() const = 0;
  virtual bool CanPlaceExpansionChest();

  StorageDictionary Serialize() const override;
  std::string ToString() const;

  // The block and what was spent (invalid for a free opening).
  engine::Event<ExpansionBlockBase&, const Currency&> UnlockedEvent;
  engine::Event<ExpansionBlockBase&, bool> IsPlayerUnlockableChangedEvent;
  engine::Event<ExpansionBlockBase&, ExpansionChest*, ExpansionChest*> ChestChangedEvent;

 protected:
  const isle::IsometricGrid& IsometricGrid() const { return *_services.IsometricGrid; }
  const isle::ExpansionChestProperties* ExpansionChestProperties() const { return _expansionChestProperties; }
  bool HasPlacedChest() const { return _hasPlacedChest; }

 private:
  void Unlock(const Currency& spent);
  void UpdateBuySign();
  void UpdateExpansionChest();
  // False when the tile cannot stand there; true when it was created, placed being null when the island
  // handed back nothing.
  bool TryPlace(const IGridTileProperties& properties, const GridIndex& index, IIslandGridObject*& placed);
  void ForgetChest();

  StorageDictionary _storage;
  ExpansionBlockServices _services;
  const ExpansionSignProperties* _expansionSignProperties;
  const isle::ExpansionChestProperties* _expansionChestProperties;
  ExpansionChest* _chest = nullptr;
  engine::EventHandle _chestCollectedHandle = 0;
  GridIndex _chestIndex;
  bool _hasPlacedChest;
  Currency _cachedCashPrice;
  isle::IslandSetupExpansion _islandSetupExpansion;
  ExpansionDiscountType _allowedDiscountTypes;
  isle::ExpansionIndex _expansionIndex;
  isle::GridArea _gridArea;
  std::vector<GridIndex> _buildableIndices;
  bool _isPlayerUnlockable = false;
  bool _unlocked;
  ExpansionSign* _buySign = nullptr;
  // A wallet answer that comes after the block is gone finds its guard ended.
  engine::Lifetime _lifetime;
};

// The block of the regular islands.
class ExpansionBlock final : public ExpansionBlockBase {
 public:
  ExpansionBlock(StorageDictionary storage, const isle::IslandSetupExpansion& islandSetupExpansion,
                 const GridSize& size, const ExpansionBlockServices& services)
      : ExpansionBlockBase(std::move(storage), islandSetupExpansion, size, services,
                           ExpansionDiscountType::CashAndGold) {}

  isle::CurrenciesSpentReason CurrenciesSpentReason() const override { return isle::CurrenciesSpentReason::Expansion; }
  // Only on a block that is open or can be bought.
  bool CanPlaceExpansionChest() override;
  std::int32_t GetBuildableLandCount() const;
  StorageDictionary CreateVisitingStorage() const;
};

}  // namespace isle
