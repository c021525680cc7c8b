/*
 * Owns the building packs, keeps the sorted list of those that can be shown, and raises the sale
 * popup by itself when the time is right. Each pack's availability event rebuilds the list, and
 * every rebuild or timeline update then tries the automatic popup. That attempt passes the
 * cooldown, the timeline and the loading checks before it requests anything. The time of the last
 * automatic popup is the state that Serialize saves.
 */
#include "src/economy/building_packs/building_pack_manager.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "engine/base/random.h"
#include "src/economy/building_packs/building_pack_sale_live_ops_event.h"
#include "src/economy/building_packs/building_packs_popup_request.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/liveops/event_managers/live_ops_events_manager.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

namespace {

// Counts only once the sale's artwork is loaded, as the flag is part of it.
bool HasShopItem(const BuildingPack& pack) {
  const BuildingPackSaleLiveOpsEvent* sale = pack.SaleEvent();
  return sale != nullptr && sale->Assets() && sale->Assets()->HasOptionalShopItem;
}

// Groups in a uniformly random order, packs of a group together by their group sort order.
std::vector<const BuildingPackProperties*> ShuffledByGroup(const std::vector<BuildingPackProperties>& packs) {
  std::vector<std::string> groups;
  std::map<std::string, std::vector<const BuildingPackProperties*>> members;
  for (const BuildingPackProperties& pack : packs) {
    // The check has to come before the next line, which creates the entry for a new group.
    if (!members.contains(pack.Group())) groups.push_back(pack.Group());
    members[pack.Group()].push_back(&pack);
  }
  // Each step settles position i - 1 and leaves it alone afterwards. Three groups take two steps,
  // i = 3 and i = 2; one group or none takes no step.
  for (std::size_t i = groups.size(); i > 1; --i) {
    const auto j = static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(i)));
    std::swap(groups[i - 1], groups[j]);
  }
  std::vector<const BuildingPackProperties*> ordered;
  for (const std::string& group : groups) {
    std::vector<const BuildingPackProperties*>& inGroup = members[group];
    std::stable_sort(inGroup.begin(), inGroup.end(), [](const auto* a, const auto* b) {
      return a->GroupSortOrder() < b->GroupSortOrder();
    });
    ordered.insert(ordered.end(), inGroup.begin(), inGroup.end());
  }
  return ordered;
}

}  // namespace

// A strict order for sorting: null goes last and two nulls are equal. A pack on sale with sort
// order 5 comes before one at full price with sort order 0; among sales, a shop item decides
// before the sort order does.
bool BuildingPackComesFirst(const BuildingPack* a, const BuildingPack* b) {
  if ((a == nullptr) != (b == nullptr)) return a != nullptr;
  if (a == nullptr) return false;
  if (a->IsOnSale() != b->IsOnSale()) return a->IsOnSale();
  if (a->IsOnSale()) {
    const bool aItem = HasShopItem(*a);
    const bool bItem = HasShopItem(*b);
    if (aItem != bItem) return aItem;
  }
  return a->SortOrder() < b->SortOrder();
}

BuildingPackManager::BuildingPackManager(StorageDictionary storage, const BuildingPackManagerProperties& properties,
                                         PopupManager& popupManager, LiveOpsEventsManager& liveOpsEventsManager,
                                         const LiveOpsEventQueryManager& queries, IAPStore& iapStore,
                                         const AntiCheatDateTime& clock)
    : _storage(std::move(storage)),
      _buildingPackManagerProperties(properties),
      _popupManager(popupManager),
      _liveOpsEventsManager(liveOpsEventsManager),
      _clock(clock),
      _lastAutoSalePopupShown(_storage.GetDateTime(LastAutoSalePopupShownKey, engine::DateTime::MinValue)) {
  // Numbers the packs in shuffled order, so their order holds for the life of this manager and can
  // differ in the next one.
  std::int32_t sortOrder = 0;
  for (const BuildingPackProperties* pack : ShuffledByGroup(properties.BuildingPacks())) {
    _buildingPacks.push_back(std::make_shared<BuildingPack>(*pack, queries, iapStore, sortOrder++));
  }
  // The packs are the manager's own and are released with it.
  for (const std::shared_ptr<BuildingPack>& pack : _buildingPacks) {
    // Handles are stored in the order of the packs, because Release pairs the two by index.
    _packHandles.push_back(pack->AvailabilityChangedEvent.Add([this](BuildingPack&) { UpdateAvailableBuildingPacks(); }));
  }
  // This first build can already request a sale popup, before the constructor has finished.
  UpdateAvailableBuildingPacks();
  _timelineHandle = _liveOpsEventsManager.TimelineUpdatedEvent.Add([this] { TryShowAutoSalePopups(); });
}

BuildingPackManager::~BuildingPackManager() { Release(); }

void BuildingPackManager::Release() {
  if (_released) return;
  _released = true;
  _liveOpsEventsManager.TimelineUpdatedEvent.Remove(_timelineHandle);
  for (std::size_t i = 0; i < _buildingPacks.size(); ++i) {
    _buildingPacks[i]->AvailabilityChangedEvent.Remove(_packHandles[i]);
    // Popup requests share ownership of packs, so a pack may outlive the manager and has to be
    // released explicitly.
    _buildingPacks[i]->Release();
  }
  _packHandles.clear();
}

StorageDictionary BuildingPackManager::Serialize() const {
  // Only this key is rewritten, so whatever else was in the loaded storage is saved again.
  _storage.SetDateTime(LastAutoSalePopupShownKey, _lastAutoSalePopupShown);
  return _storage;
}

void BuildingPackManager::UpdateAvailableBuildingPacks() {
  if (_released) return;
  std::vector<std::shared_ptr<BuildingPack>> available;
  for (const std::shared_ptr<BuildingPack>& pack : _buildingPacks) {
    if (pack->IsAvailable()) available.push_back(pack);
  }
  std::stable_sort(available.begin(), available.end(),
                   [](const auto& a, const auto& b) { return BuildingPackComesFirst(a.get(), b.get()); });
  // The new list is complete and in place before the event fires, so listeners never read a
  // half-built one.
  _availableBuildingPacks = std::move(available);
  AvailableBuildingPacksChangedEvent.Fire();
  // The product or artwork that caused the rebuild may have been the last thing the popup was
  // waiting for.
  TryShowAutoSalePopups();
}

// Does not look at the cooldown itself. The packs keep their order from the available list, and
// the result is false when none of this type is on sale.
bool BuildingPackManager::TryShowSaleBuildingPacksPopup(BuildingPackProductType productType) {
  std::vector<std::shared_ptr<BuildingPack>> onSale;
  for (const std::shared_ptr<BuildingPack>& pack : _availableBuildingPacks) {
    if (pack->IsOnSale() && pack->ProductType() == productType) onSale.push_back(pack);
  }
  if (onSale.empty()) return false;
  auto anyOnSale = [](const std::vector<std::shared_ptr<BuildingPack>>& packs) {
    return std::any_of(packs.begin(), packs.end(), [](const auto& pack) { return pack->IsOnSale(); });
  };
  // The third argument is true for the first popup of this manager and false for later ones.
  _popupManager.RequestSinglePopup(std::make_shared<BuildingPacksPopupRequest>(
      true, std::move(onSale), !_hasShownScrollAnimationThisSession, std::move(anyOnSale)));
  _hasShownScrollAnimationThisSession = true;
  return true;
}

// Regular packs have precedence: when their popup is shown the cooldown starts, and with a
// cooldown above zero the micro packs are then held back.
void BuildingPackManager::TryShowAutoSalePopups() {
  TryShowAutoSalePopup(BuildingPackProductType::RegularPack);
  TryShowAutoSalePopup(BuildingPackProductType::MicroPack);
}

void BuildingPackManager::TryShowAutoSalePopup(BuildingPackProductType productType) {
  if (_released) return;
  const engine::DateTime now = _clock.UtcNow();
  // MinValue means none has been shown yet, so there is nothing to wait for. With a cooldown of 24
  // hours, 23 hours since the last popup returns here and exactly 24 goes on.
  if (_lastAutoSalePopupShown != engine::DateTime::MinValue &&
      (now - _lastAutoSalePopupShown).TotalHours() < _buildingPackManagerProperties.AutoSalePopupCooldownHours()) {
    return;
  }
  // Leaves the time untouched, so the next timeline update can try again at once.
  if (_liveOpsEventsManager.IsUpdatingTimeline()) return;
  // The popup waits until every started sale has its artwork and its product.
  // A pack offered only during its sale is not available while it loads, so every pack is asked.
  if (std::any_of(_buildingPacks.begin(), _buildingPacks.end(), [](const auto& pack) { return pack->IsLoadingSale(); })) {
    return;
  }
  // The cooldown starts only when a popup was really requested; an attempt that finds no sale
  // costs nothing.
  if (TryShowSaleBuildingPacksPopup(productType)) _lastAutoSalePopupShown = now;
}

}  // namespace isle
