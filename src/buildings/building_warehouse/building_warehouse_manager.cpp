/*
 * Keeps the buildings the player has put away, in one list for stored and one for new buildings,
 * and sells further slots for cash. Both lists and the slot count are loaded at construction and
 * written out by Serialize. Buildings enter through SaveBuilding and leave through RemoveBuilding,
 * each changing its list before it fires its event. Buying a slot takes several steps: a
 * confirming dialog, the payment through the balance, and only then the higher count and its
 * event.
 */
#include "src/buildings/building_warehouse/building_warehouse_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "src/buildings/building_warehouse/building_warehouse_properties.h"
#include "src/buildings/dependencies/building_analytics_events.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currency.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

BuildingWarehouseManager::BuildingWarehouseManager(StorageDictionary storage, Balance& balance,
                                                   const BuildingPropertiesList& propertiesList,
                                                   const BuildingWarehouseProperties& properties,
                                                   PopupManager& popupManager,
                                                   AccessoryIndexRegistrar& accessoryIndexRegistrar)
    : _storage(std::move(storage)),
      _balance(balance),
      _propertiesList(propertiesList),
      _properties(properties),
      _popupManager(popupManager),
      _accessoryIndexRegistrar(accessoryIndexRegistrar) {
  // The reads sit in the body, after every reference is bound, because ReadEntries uses the
  // properties list and the accessory registrar.
  _unlockedSlots = _storage.Get<std::int32_t>(UnlockedSlotsKey, InitiallyUnlockedCount);
  _storedBuildings = ReadEntries(StoredBuildingsKey);
  _newBuildings = ReadEntries(NewBuildingsKey);
}

// A dialog's request may hold an entry past the game's end, when the registrar is gone: the entries
// give their variants back while it still lives.
BuildingWarehouseManager::~BuildingWarehouseManager() {
  for (const auto& entry : _newBuildings) entry->Removed();
  for (const auto& entry : _storedBuildings) entry->Removed();
}

// Keeps the saved order and skips names missing from the balance data, so one retired building
// does not cost the player the rest. Serialize writes the lists as they stand, so a skipped entry
// is gone from the next save.
std::vector<std::shared_ptr<BuildingWarehouseManager::Entry>> BuildingWarehouseManager::ReadEntries(
    std::string_view key) {
  std::vector<std::shared_ptr<Entry>> entries;
  for (const StorageDictionary& branch : _storage.GetList<StorageDictionary>(key)) {
    const std::string name = branch.Get<std::string>(Entry::NameKey, "");
    const BuildingProperties* properties = _propertiesList.GetBuildingProperties(name);
    if (properties == nullptr) {
      engine::Log::ErrorFormat("The warehouse drops the saved building '{0}', which the balance data does not know.",
                               name);
      continue;
    }
    entries.push_back(std::make_shared<Entry>(branch, *properties, _accessoryIndexRegistrar));
  }
  return entries;
}

std::int32_t BuildingWarehouseManager::LockedSlots() const {
  // One more slot than there are prices, because the first slot is not sold: three prices make
  // four slots, and with one unlocked three stay locked.
  const auto all = static_cast<std::int64_t>(_properties.Prices().size()) + 1;
  // A save may hold more unlocked slots than a shortened price list allows; the count then stops
  // at 0 instead of going negative.
  return static_cast<std::int32_t>(std::max<std::int64_t>(0, all - _unlockedSlots));
}

// The caller's newBuilding flag picks the list, and RemoveBuilding must later be given the same
// flag to find the entry.
void BuildingWarehouseManager::SaveBuilding(const BuildingProperties& properties, std::int32_t accessoryIndex,
                                            std::int32_t level, bool newBuilding, BuildingObtainSource source,
                                            const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) {
  auto entry = std::make_shared<Entry>(properties, _accessoryIndexRegistrar, accessoryIndex, level, source);
  std::vector<std::shared_ptr<Entry>>& list = newBuilding ? _newBuildings : _storedBuildings;
  // Inserted at the front, so the latest building comes first and FindBuilding meets it before
  // older copies of the same name.
  list.insert(list.begin(), entry);
  Serialize();
  // Fired once the entry is in its list, so handlers that count buildings include it.
  WarehouseBuildingAddedEvent.Fire(properties, entry->BuildingImageData(),
                                   flyingCurrenciesData.value_or(FlyingCurrenciesData::Default()));
  BuildingAnalyticsEvents::BuildingMovedToWarehouse(entry->Name(), entry->Level(), entry->Source());
}

void BuildingWarehouseManager::RemoveBuilding(const Entry& entry, bool newBuilding) {
  std::vector<std::shared_ptr<Entry>>& list = newBuilding ? _newBuildings : _storedBuildings;
  // Compared by address, not by name, since several copies of one building may be stored. An entry
  // absent from the chosen list changes nothing and fires no event.
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& kept) { return kept.get() == &entry; });
  if (found == list.end()) return;
  // Kept alive for the handlers: the list may have been its last owner.
  const std::shared_ptr<Entry> removed = *found;
  list.erase(found);
  // Counted after the erase, so total + 1 is the number before it: removing one of three buildings
  // reports 3 and 2.
  const std::int32_t total = AllBuildingsCount();
  WarehouseBuildingRemovedEvent.Fire(removed->BuildingProperties(), total + 1, total);
  BuildingAnalyticsEvents::BuildingMovedFromWarehouse(removed->Name(), removed->Level(), removed->Source());
}

// Returns the first match in list order, or null when there is none. The caller shares ownership,
// so the entry outlives its removal from the list while the pointer is held.
std::shared_ptr<BuildingWarehouseManager::Entry> BuildingWarehouseManager::FindBuilding(std::string_view name,
                                                                                         bool newBuilding) const {
  const std::vector<std::shared_ptr<Entry>>& list = newBuilding ? _newBuildings : _storedBuildings;
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry->Name() == name; });
  return found == list.end() ? nullptr : *found;
}

std::int32_t BuildingWarehouseManager::GetBuildingCount(std::string_view name, bool includeStored,
                                                        bool includeNew) const {
  const auto count = [&](const std::vector<std::shared_ptr<Entry>>& list) {
    return static_cast<std::int32_t>(
        std::count_if(list.begin(), list.end(), [&](const auto& entry) { return entry->Name() == name; }));
  };
  return (includeStored ? count(_storedBuildings) : 0) + (includeNew ? count(_newBuildings) : 0);
}

// Looks through both lists regardless of newness, because the shop prices that depend on the
// source must count every copy.
std::int32_t BuildingWarehouseManager::GetBuildingCount(std::string_view name,
                                                        BuildingObtainSource obtainSource) const {
  std::int32_t count = 0;
  for (const auto* list : {&_storedBuildings, &_newBuildings}) {
    for (const auto& entry : *list) {
      if (entry->Name() == name && entry->Source() == obtainSource) ++count;
    }
  }
  return count;
}

Currency BuildingWarehouseManager::GetNextUnlockPrice() const {
  // The first slot has no price, so with one slot unlocked the next costs Prices()[0]. With three
  // prices and four slots unlocked the index is 3, past the end, and the result is Invalid.
  const std::int64_t index = static_cast<std::int64_t>(_unlockedSlots) - 1;
  if (index < 0 || index >= static_cast<std::int64_t>(_properties.Prices().size())) return Currency::Invalid;
  return Currency::CashCurrency(_properties.Prices()[static_cast<std::size_t>(index)]);
}

void BuildingWarehouseManager::UnlockSlot() {
  const Currency price = GetNextUnlockPrice();
  // Does nothing while the earlier dialog is still requested, so repeated taps do not stack
  // dialogs, nor when no slot is left to sell.
  if ((_popupRequest && _popupManager.IsPopupRequested(_popupRequest)) || !price.IsValid()) return;
  auto request = std::make_shared<GenericPopupRequest>("building_warehouse_buy_slot_confirm", GameContext::Default);
  request->SetTexts(Localization::Key("slot_empty"), Localization::Key("purchase_item_confirm"), std::nullopt,
                    TextStyleType::Default_Black);
  request->SetLeftButton(Localization::Integer(price.Value(), NumberFormatting::None),
                         _lifetime.Bind([this, price] { BuySlot(price); }), ButtonStyleType::RectangleLarge_Green);
  request->SetRightButton(Localization::Key("cancel"), {}, ButtonStyleType::RectangleLarge_Red);
  // Remembered before the request is moved away on the next line; the check at the top of this
  // method needs it.
  _popupRequest = request;
  _popupManager.RequestInActiveSequence(std::move(request));
}

void BuildingWarehouseManager::BuySlot(const Currency& price) {
  // The price is the next slot's: once another answer has bought that slot, this one is not wanted.
  const engine::LifeGuard guard = _lifetime.guard();
  const std::int32_t slots = _unlockedSlots;
  // The guard is tested first, so _unlockedSlots is not read through a manager that is gone. If
  // two answers both start at 2 slots, the first purchase makes it 3 and the second no longer
  // matches.
  const auto stillWanted = [this, guard, slots] { return guard && _unlockedSlots == slots; };
  _balance.SpendCurrencies(
      price, CurrenciesSpentReason::BuildingWarehouse,
      [this, stillWanted](bool success) {
        // Asked again when the result arrives, because the count or the manager's life may have
        // changed since the payment began. A failed payment leaves the slots as they were.
        if (!success || !stillWanted()) return;
        ++_unlockedSlots;
        // The position counts the new buildings ahead of the slots and starts at 0: two new
        // buildings and a count just raised to 3 give 2 + 3 - 1 = 4.
        SlotUnlockedEvent.Fire(NewBuildingCount() + _unlockedSlots - 1);
      },
      0, stillWanted);
}

StorageDictionary BuildingWarehouseManager::Serialize() const {
  // Works on a copy of the loaded dictionary, so keys not handled here are carried over.
  StorageDictionary storage = _storage;
  storage.Set(UnlockedSlotsKey, _unlockedSlots);
  const auto write = [&](std::string_view key, const std::vector<std::shared_ptr<Entry>>& list) {
    std::vector<StorageDictionary> branches;
    for (const auto& entry : list) branches.push_back(entry->Serialize());
    // Written even when the list is empty; otherwise the buildings of the loaded save would remain
    // under the key and return on the next load.
    storage.SetCollection(key, branches);
  };
  write(StoredBuildingsKey, _storedBuildings);
  write(NewBuildingsKey, _newBuildings);
  return storage;
}

}  // namespace isle
