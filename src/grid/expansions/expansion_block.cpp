/*
 * Moves a block from locked through purchasable to open, and keeps its chest and buy sign on the
 * grid in step with that state. UpdateBlock takes the neighbours' state and either opens the block
 * or switches the purchasable flag; TryPurchase and TryPortalUnlock are the other ways into
 * Unlock, which fires its event last. Serialize leaves out the purchasable flag, which starts as
 * false, so a loaded block is not on offer until UpdateBlock has run.
 */
#include "src/grid/expansions/expansion_block.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/buildings/properties/expansion_sign_properties.h"
#include "src/buildings/properties/i_grid_tile_properties_list.h"
#include "src/core/wallet/balance.h"
#include "src/grid/expansions/buy_expansion_popup_request.h"
#include "src/grid/expansions/expansion_cost_manager.h"
#include "src/grid/expansions/expansion_utilities.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_special_building_builder_island.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/surface_type.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

namespace {

// Halves go to the even neighbour: 0.5 → 0, 1.5 → 2.
std::int32_t HalfToEven(std::int32_t size) {
  // nearbyint follows the current rounding mode, by default to nearest even; std::round would turn
  // 0.5 into 1 and shift one-tile objects off their candidate.
  return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(size) * 0.5));
}

}  // namespace

// Members initialise in the order the class declares them, and several rely on it: _storage takes
// over the parameter before the saved values are read from it, and the buildable tiles need the
// area, which needs the index. The properties list and the grid are dereferenced here, so neither
// may be null.
ExpansionBlockBase::ExpansionBlockBase(StorageDictionary storage, const isle::IslandSetupExpansion& islandSetupExpansion,
                                       const GridSize& size, const ExpansionBlockServices& services,
                                       ExpansionDiscountType allowedDiscountTypes)
    : _storage(std::move(storage)),
      _services(services),
      _expansionSignProperties(&services.BuildingPropertiesList->ExpansionSignProperties()),
      _expansionChestProperties(islandSetupExpansion.ExpansionChestType == ExpansionChestType::None
                                    ? nullptr
                                    : &services.BuildingPropertiesList->GetExpansionChestProperties(
                                          islandSetupExpansion.ExpansionChestType)),
      _chestIndex(GetGridIndex(_storage, ChestIndexKey)),
      _hasPlacedChest(_storage.Get<bool>(PlacedChestKey, false)),
      _cachedCashPrice(_storage.TryGetStorageDict(CashPriceKey) ? Currency(*_storage.TryGetStorageDict(CashPriceKey))
                                                                 : Currency::Invalid),
      _islandSetupExpansion(islandSetupExpansion),
      _allowedDiscountTypes(allowedDiscountTypes),
      _expansionIndex{islandSetupExpansion.Index.x, islandSetupExpansion.Index.y},
      _gridArea(_expansionIndex.ToGridArea(size)),
      _buildableIndices(services.IsometricGrid->GetBuildableIndicesInArea(_gridArea)),
      _unlocked(_storage.Get<bool>(UnlockedKey, false)) {}

// The chest and the sign belong to the island's grid, which lets them go first; they are not touched here.
ExpansionBlockBase::~ExpansionBlockBase() = default;

// Unlockable gates the other three flags: while it is false, none of them counts.
bool ExpansionBlockBase::IsAutoUnlockable() const {
  return _islandSetupExpansion.Unlockable &&
         (_islandSetupExpansion.PortalUnlockable || _islandSetupExpansion.InitiallyUnlocked ||
          _islandSetupExpansion.AutomaticallyUnlocked);
}

// True means that the block is on offer, not that a dialog was requested: without a popup manager
// the answer is still true.
bool ExpansionBlockBase::TryOpenPopup() {
  if (!_isPlayerUnlockable) return false;
  if (_services.PopupManager != nullptr) {
    _services.PopupManager->RequestInActiveSequence(std::make_shared<BuyExpansionPopupRequest>(*this));
  }
  return true;
}

bool ExpansionBlockBase::TryPortalUnlock() {
  if (!CanPortalUnlock()) return false;
  Unlock(Currency::Invalid);
  return true;
}

Currency ExpansionBlockBase::CashPrice() {
  // The viewed price is stored whether or not the caching flag is set, so Serialize saves it in
  // both modes; the flag only chooses which price is returned.
  if (!_cachedCashPrice.IsValid()) _cachedCashPrice = _services.ExpansionCostManager->CalculateViewedCashCost(*this);
  if (_services.ExpansionCostManager->CacheExpansionCostWhenViewed()) return _cachedCashPrice;
  return _services.ExpansionCostManager->CalculateNextCashCost(*this);
}

Currency ExpansionBlockBase::GoldPrice() const { return _services.ExpansionCostManager->CalculateGoldCost(*this); }

std::int32_t ExpansionBlockBase::NumberOfUsedElements() const {
  std::int32_t used = 0;
  for (const GridIndex& index : _buildableIndices) {
    if (IsometricGrid().IsOccupied(index, nullptr)) ++used;
  }
  return used;
}

ExpansionChestStatus ExpansionBlockBase::GetExpansionChestStatus() {
  if (Chest() != nullptr) return {_expansionChestProperties, true};
  return {_expansionChestProperties, CanPlaceExpansionChest()};
}

bool ExpansionBlockBase::CanPlaceExpansionChest() {
  return _islandSetupExpansion.ExpansionChestType != ExpansionChestType::None && !_hasPlacedChest &&
         Chest() == nullptr && _expansionChestProperties != nullptr;
}

// Looks the chest up on the grid until one is found, then keeps the pointer. Unlike SetChest it
// fires no ChestChangedEvent, but it does subscribe, so collecting a restored chest also ends in
// SetChest(nullptr).
ExpansionChest* ExpansionBlockBase::Chest() {
  if (_chest == nullptr && IsometricGrid().IsWithinBounds(_chestIndex)) {
    if (auto* chest = dynamic_cast<ExpansionChest*>(IsometricGrid().GetGridObject(_chestIndex))) {
      _chest = chest;
      _chestCollectedHandle =
          chest->CollectedEvent.Add([this](const Reward&, const engine::Decimal&, ExpansionChestType) { SetChest(nullptr); });
    }
  }
  return _chest;
}

// Has to run before _chest is overwritten: the handle belongs to the old chest, and if it stayed
// subscribed, collecting that chest would clear its successor.
void ExpansionBlockBase::ForgetChest() {
  if (_chest != nullptr) _chest->CollectedEvent.Remove(_chestCollectedHandle);
  _chest = nullptr;
}

// Fires the event last, so listeners see the new chest and index. _hasPlacedChest is not reset
// here, which keeps a collected chest from being replaced at the next update.
void ExpansionBlockBase::SetChest(ExpansionChest* chest) {
  ExpansionChest* old = _chest;
  if (chest == old) return;
  ForgetChest();
  _chest = chest;
  if (chest != nullptr) {
    _chestCollectedHandle =
        chest->CollectedEvent.Add([this](const Reward&, const engine::Decimal&, ExpansionChestType) { SetChest(nullptr); });
  }
  _chestIndex = chest != nullptr ? chest->Area().Index() : GridIndex::Invalid;
  ChestChangedEvent.Fire(*this, old, chest);
}

void ExpansionBlockBase::TryPurchase(const Currency& toSpend) {
  if (_unlocked || (!_isPlayerUnlockable && !IsAutoUnlockable())) return;
  if (toSpend.IsValid() && toSpend.Value() >= 1) {
    if (_services.Balance == nullptr) {
      engine::Log::ErrorFormat("Expansion {0} cannot be paid for without a wallet.", _expansionIndex.ToString());
      return;
    }
    // A block already opened by another pending retry is no longer wanted: that retry charges nothing.
    const engine::LifeGuard guard = _lifetime.guard();
    // The guard is tested first so that _unlocked is not read from a block that has been
    // destroyed.
    const auto stillWanted = [this, guard] { return guard && !_unlocked; };
    _services.Balance->SpendCurrencies(
        toSpend, CurrenciesSpentReason(),
        [stillWanted, this, toSpend](bool success) {
          // Checked again when the answer arrives, since the block may have gone or been opened in
          // the meantime; a second Unlock would count the expansion twice.
          if (success && stillWanted()) Unlock(toSpend);
        },
        0, stillWanted);
    return;
  }
  Unlock(toSpend);
}

// Both flags change before the sign is updated, because UpdateBuySign removes the sign only when
// the block is no longer purchasable. The counter is raised for free openings too.
void ExpansionBlockBase::Unlock(const Currency& spent) {
  _isPlayerUnlockable = false;
  _unlocked = true;
  _services.ExpansionCostManager->IncrementExpansionBoughtCounter(spent);
  UpdateBuySign();
  UnlockedEvent.Fire(*this, spent);
}

void ExpansionBlockBase::UpdateBlock(bool areNeighboursUnlocked) {
  if (!_islandSetupExpansion.Unlockable) return;
  if (!_unlocked) {
    // InitiallyUnlocked opens the block whatever its neighbours are, while AutomaticallyUnlocked
    // waits for them to be open.
    if (_islandSetupExpansion.InitiallyUnlocked ||
        (areNeighboursUnlocked && _islandSetupExpansion.AutomaticallyUnlocked)) {
      Unlock(Currency::Invalid);
    } else if (areNeighboursUnlocked != _isPlayerUnlockable) {
      _isPlayerUnlockable = areNeighboursUnlocked;
      IsPlayerUnlockableChangedEvent.Fire(*this, _isPlayerUnlockable);
    }
  }
  // Comes after the state change because ExpansionBlock allows a chest only when open or
  // purchasable. The chest precedes the sign and so has first choice of the tiles.
  UpdateExpansionChest();
  UpdateBuySign();
}

void ExpansionBlockBase::UpdateBuySign() {
  if (_isPlayerUnlockable && _buySign == nullptr) {
    for (const GridIndex& candidate : ExpansionUtilities::GetExpansionSignIndexCandidates(_buildableIndices)) {
      IIslandGridObject* placed = nullptr;
      if (TryPlace(*_expansionSignProperties, candidate, placed)) {
        _buySign = dynamic_cast<ExpansionSign*>(placed);
        break;
      }
    }
  } else if (!_isPlayerUnlockable && _buySign != nullptr) {
    // The pointer is cleared before Destroy, so code reached from there finds no sign on this
    // block.
    ExpansionSign* sign = std::exchange(_buySign, nullptr);
    sign->Destroy();
  }
}

void ExpansionBlockBase::UpdateExpansionChest() {
  if (!CanPlaceExpansionChest()) return;
  for (const GridIndex& candidate : ExpansionUtilities::GetExpansionChestIndexCandidates(
           _gridArea.Index(), _buildableIndices, _islandSetupExpansion)) {
    // The loop tests the chest itself, since TryPlace can return true with nothing handed back.
    if (_chest != nullptr) break;
    IIslandGridObject* placed = nullptr;
    if (TryPlace(*_expansionChestProperties, candidate, placed)) {
      SetChest(dynamic_cast<ExpansionChest*>(placed));
      // Set only when a chest really stands, so a failed attempt is repeated at the next update.
      _hasPlacedChest = _chest != nullptr;
    }
  }
  if (_chest == nullptr) {
    engine::Log::WarningFormat(
        "Failed to place expansion chest on expansion ({0}). Make sure there is at least an {1} area available.",
        _expansionIndex.ToString(), _expansionChestProperties->Size().ToString());
  }
}

bool ExpansionBlockBase::TryPlace(const IGridTileProperties& properties, const GridIndex& index,
                                  IIslandGridObject*& placed) {
  placed = nullptr;
  if (_services.BuildingBuilder == nullptr) return false;
  const GridSize size = properties.Size();
  // The candidate is shifted by half the size to get the anchor: from (8, 8) a 3 × 3 tile is
  // anchored at (10, 10), a 1 × 1 tile at (8, 8).
  const GridIndex anchor(index.u + HalfToEven(size.u), index.v + HalfToEven(size.v));
  const isle::GridArea area(anchor, size);
  if (!_gridArea.IsWithinBounds(area)) return false;
  std::vector<IGridObject*> scenery;
  for (const GridIndex tile : area.Indices()) {
    IGridObject* occupant = IsometricGrid().GetGridObject(tile);
    if (occupant == nullptr) continue;
    if (occupant->Kind() != GridObjectKind::Scenery) return false;
    // A piece covering several tiles turns up once for each of them but must be destroyed only
    // once.
    if (std::find(scenery.begin(), scenery.end(), occupant) == scenery.end()) scenery.push_back(occupant);
  }
  // Nothing is destroyed until all tiles have passed, so a refused position keeps its scenery.
  for (IGridObject* piece : scenery) piece->Destroy();
  placed = _services.BuildingBuilder->CreateAutoPlacedGridTile(properties, anchor);
  return true;
}

StorageDictionary ExpansionBlockBase::Serialize() const {
  // Starting from the loaded storage preserves keys this class does not know. It also brings back
  // old values, hence the removal of the index and price keys when they no longer apply.
  StorageDictionary storage = _storage;
  storage.Set(UnlockedKey, _unlocked);
  storage.Set(PlacedChestKey, _hasPlacedChest);
  if (_chestIndex.IsInvalid()) {
    storage.Remove(ChestIndexKey);
  } else {
    storage.Set(ChestIndexKey, _chestIndex.Serialize());
  }
  if (_cachedCashPrice.IsValid()) {
    storage.Set(CashPriceKey, _cachedCashPrice.Serialize());
  } else {
    storage.Remove(CashPriceKey);
  }
  return storage;
}

std::string ExpansionBlockBase::ToString() const {
  return engine::Format("[ExpansionBlock: ExpansionIndex={0}, GridArea={1}, Unlocked={2}]", _expansionIndex.ToString(),
                        _gridArea.ToString(), _unlocked ? "True" : "False");
}

bool ExpansionBlock::CanPlaceExpansionChest() {
  // A locked block therefore waits for its chest until UpdateBlock finds it purchasable or opens
  // it.
  return ExpansionBlockBase::CanPlaceExpansionChest() && (Unlocked() || IsPlayerUnlockable());
}

std::int32_t ExpansionBlock::GetBuildableLandCount() const {
  std::int32_t count = 0;
  for (const GridIndex& index : BuildableIndices()) {
    if (SurfaceTypeExtensions::IsLand(IsometricGrid().GetSurfaceType(index))) ++count;
  }
  return count;
}

// Carries the open flag alone: a block built from it reads PlacedChest as false and has no saved
// price.
StorageDictionary ExpansionBlock::CreateVisitingStorage() const {
  StorageDictionary storage;
  storage.Set(UnlockedKey, Unlocked());
  return storage;
}

}  // namespace isle
