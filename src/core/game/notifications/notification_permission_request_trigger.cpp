/*
 * Turns game events into one-time signals that the permission may be asked for. Each subclass
 * listens to its own source and calls TryFireTrigger, and the base class decides through CanFire
 * whether that leads to FireTrigger and the callback given at construction. Two stored flags carry
 * the state: one records that the trigger has ever fired and is what dependent triggers look at,
 * the other blocks a second firing until Reset clears it. Subscriptions capture this, so each
 * destructor takes back the handles its object still holds, and the event sources must still exist
 * then.
 */
#include "src/core/game/notifications/notification_permission_request_trigger.h"

#include <algorithm>
#include <utility>

#include "src/economy/currency_conversion/currency_converter.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/grid/island/i_island_building.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

BaseNotificationPermissionRequestTrigger::BaseNotificationPermissionRequestTrigger(
    StorageDictionary storage, FiredCallback onTriggerFired,
    std::vector<const BaseNotificationPermissionRequestTrigger*> dependencies)
    : _storage(std::move(storage)),
      _onTriggerFired(std::move(onTriggerFired)),
      _dependencies(std::move(dependencies)),
      _triggerHasBeenFired(_storage.Get<bool>(TriggerHasBeenFiredKey, false)),
      _triggerHasBeenFiredSinceReset(_storage.Get<bool>(TriggerHasBeenFiredSinceResetKey, false)) {}

// Dependencies are asked whether they have ever fired, not whether they fired since their last
// reset. After a reset of all triggers, a wooden chest can therefore fire before the next daily
// reward does. With no dependencies all_of is true, so only the trigger's own flag counts.
bool BaseNotificationPermissionRequestTrigger::CanFire() const {
  if (_triggerHasBeenFiredSinceReset) return false;
  return std::all_of(_dependencies.begin(), _dependencies.end(),
                     [](const BaseNotificationPermissionRequestTrigger* d) { return d->TriggerHasBeenFired(); });
}

void BaseNotificationPermissionRequestTrigger::TryFireTrigger() {
  if (CanFire()) FireTrigger();
}

// Does not check CanFire itself; a direct call fires even when the trigger has already fired or
// its dependencies have not.
void BaseNotificationPermissionRequestTrigger::FireTrigger() {
  _triggerHasBeenFired = true;
  // Both flags are set before the callback runs, so the callback sees this trigger as fired, and a
  // Reset made inside it is not overwritten afterwards.
  _triggerHasBeenFiredSinceReset = true;
  if (_onTriggerFired) _onTriggerFired(*this);
}

StorageDictionary BaseNotificationPermissionRequestTrigger::Serialize() const {
  // Starts from a copy of the loaded dictionary, so entries other than the two flags are carried
  // along.
  StorageDictionary storage = _storage;
  storage.Set(TriggerHasBeenFiredKey, _triggerHasBeenFired);
  storage.Set(TriggerHasBeenFiredSinceResetKey, _triggerHasBeenFiredSinceReset);
  return storage;
}

DailyProgressNotificationPermissionRequestTrigger::DailyProgressNotificationPermissionRequestTrigger(
    StorageDictionary storage, engine::Event<>* source, FiredCallback onTriggerFired)
    : BaseNotificationPermissionRequestTrigger(std::move(storage), std::move(onTriggerFired), {}), _source(source) {
  if (_source != nullptr) _handle = _source->Add([this] { TryFireTrigger(); });
}

DailyProgressNotificationPermissionRequestTrigger::~DailyProgressNotificationPermissionRequestTrigger() {
  if (_source != nullptr) _source->Remove(_handle);
}

LocalizedString DailyProgressNotificationPermissionRequestTrigger::RequestText() const {
  return Localization::Key("notification_permission_request_daily_reward");
}

WoodenChestNotificationPermissionRequestTrigger::WoodenChestNotificationPermissionRequestTrigger(
    StorageDictionary storage, engine::Event<TreasureChestType>* source, FiredCallback onTriggerFired,
    const BaseNotificationPermissionRequestTrigger& dailyProgressTrigger)
    : BaseNotificationPermissionRequestTrigger(std::move(storage), std::move(onTriggerFired), {&dailyProgressTrigger}),
      _source(source) {
  if (_source != nullptr) {
    _handle = _source->Add([this](TreasureChestType type) {
      // Other chest types are ignored here and leave the flags untouched, so they do not use up
      // the firing.
      if (type == TreasureChestType::Wooden) TryFireTrigger();
    });
  }
}

WoodenChestNotificationPermissionRequestTrigger::~WoodenChestNotificationPermissionRequestTrigger() {
  if (_source != nullptr) _source->Remove(_handle);
}

LocalizedString WoodenChestNotificationPermissionRequestTrigger::RequestText() const {
  return Localization::Key("notification_permission_request_chest");
}

CurrencyConversionNotificationPermissionRequestTrigger::CurrencyConversionNotificationPermissionRequestTrigger(
    StorageDictionary storage, IslandsManager& islandsManager, FiredCallback onTriggerFired,
    const BaseNotificationPermissionRequestTrigger& dailyProgressTrigger)
    : BaseNotificationPermissionRequestTrigger(std::move(storage), std::move(onTriggerFired), {&dailyProgressTrigger}) {
  for (Island* island : islandsManager.Islands().Islands()) {
    WatchedIsland watched{island, {}, {}};
    watched.added = island->BuildingAddedEvent.Add([this](IIslandBuilding& building, IslandId) { Watch(building); });
    watched.removed =
        island->BuildingRemovedEvent.Add([this](IIslandBuilding& building, IslandId) { Unwatch(building); });
    _islands.push_back(watched);
    // Buildings already standing raise no added event for this new subscription, so they are
    // walked once by hand.
    for (IBuilding* building : island->GridObjectCollection().Buildings()) {
      if (auto* islandBuilding = dynamic_cast<IIslandBuilding*>(building)) Watch(*islandBuilding);
    }
  }
}

CurrencyConversionNotificationPermissionRequestTrigger::~CurrencyConversionNotificationPermissionRequestTrigger() {
  // The map's keys are raw pointers that are dereferenced here, so a converter has to be unwatched
  // before it is destroyed.
  for (auto& [converter, handle] : _converters) converter->StateChangedEvent.Remove(handle);
  for (const WatchedIsland& watched : _islands) {
    watched.island->BuildingAddedEvent.Remove(watched.added);
    watched.island->BuildingRemovedEvent.Remove(watched.removed);
  }
}

void CurrencyConversionNotificationPermissionRequestTrigger::Watch(IIslandBuilding& building) {
  const auto* conversion = dynamic_cast<const ICurrencyConversionBuilding*>(&building);
  if (conversion == nullptr || conversion->CurrencyConverter() == nullptr) return;
  CurrencyConverter* converter = conversion->CurrencyConverter();
  // A second subscription would overwrite the stored handle, and the first could then no longer be
  // removed.
  if (_converters.contains(converter)) return;
  _converters[converter] = converter->StateChangedEvent.Add([this](CurrencyConverter& changed) {
    // The event also reports changes that leave the converter idle; only one that finds it
    // converting counts.
    if (changed.IsConverting()) TryFireTrigger();
  });
}

void CurrencyConversionNotificationPermissionRequestTrigger::Unwatch(IIslandBuilding& building) {
  const auto* conversion = dynamic_cast<const ICurrencyConversionBuilding*>(&building);
  if (conversion == nullptr || conversion->CurrencyConverter() == nullptr) return;
  // The lookup goes by converter address, so the building must still return the converter it had
  // when Watch saw it. One that was never watched is passed over.
  const auto found = _converters.find(conversion->CurrencyConverter());
  if (found == _converters.end()) return;
  found->first->StateChangedEvent.Remove(found->second);
  _converters.erase(found);
}

LocalizedString CurrencyConversionNotificationPermissionRequestTrigger::RequestText() const {
  return Localization::Key("notification_permission_request_exchange");
}

}  // namespace isle
