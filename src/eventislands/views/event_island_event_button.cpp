/*
 * Subscribes a display button to the signals of one event island and redraws its lock and badge
 * from the event's present state when they fire. Initialize attaches the handlers and Deinitialize
 * takes them off again; the two free functions at the end add the press handling and the button's
 * region around that pair. The handlers capture the button itself, so they must be removed before
 * it goes. Life guards record whether the event and each shop's building still exist, and are
 * asked before a stored pointer is used to remove a handler.
 */
#include "src/eventislands/views/event_island_event_button.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/material.h"
#include "src/buildings/profit/profit_collection_handler.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/eventislands/cranes/event_island_crane_manager.h"
#include "src/eventislands/event_island_event_base.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/island/event_island_commercial_building.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/events/gameplay_event/content_asset.h"
#include "src/liveops/events/gameplay_event/gameplay_live_ops_event.h"
#include "src/liveops/views/live_ops_event_button.h"
#include "src/services/localization/localization.h"

namespace isle {

void EventIslandEventButton::Initialize(EventIslandEventBase& event, EventIsland* island) {
  // A second Initialize would otherwise overwrite the stored handles and leave the earlier
  // handlers attached with no way to remove them.
  Deinitialize();
  _event = &event;
  _eventGuard = event.Guard();
  _island = island;
  if (XPLevelRequirement* requirement = event.LevelRequirement()) {
    _unlockedHandle = requirement->UnlockedEvent.Add([this] {
      UpdateLock();
      UpdateBadge();
    });
  }
  if (EventIslandCraneManager* cranes = event.CraneManager()) {
    _cranesHandle = cranes->CraneCountChangedEvent.Add([this](std::int32_t, CurrencyType) { UpdateBadge(); });
    _buildCountHandle = cranes->BuildCountChangedEvent.Add([this](std::int32_t) { UpdateBadge(); });
  }
  if (_island != nullptr) {
    _addedHandle = _island->BuildingAddedEvent.Add([this](EventIslandBuilding& building) {
      Listen(building);
      UpdateBadge();
    });
    _removedHandle = _island->BuildingRemovedEvent.Add([this](EventIslandBuilding& building) {
      StopListening(building);
      UpdateBadge();
    });
    // An opened block may hold a chest to collect.
    _expansionHandle = _island->ExpansionUnlockedEvent.Add([this](IExpansionBlock&) { UpdateBadge(); });
    // Buildings already standing were added before the handler above existed, so their profit is
    // listened to from here. The closing UpdateBadge covers whatever they hold by now.
    for (EventIslandBuilding* building : _island->Buildings()) Listen(*building);
  }
  if (_parts.eventButton != nullptr) {
    const std::shared_ptr<GameplayLiveOpsEventBase>& liveOpsEvent = event.SharedBaseLiveOpsEvent();
    const std::shared_ptr<const IContentAsset>& content = liveOpsEvent != nullptr ? liveOpsEvent->ContentAsset() : nullptr;
    // Both kinds of event island name their display's picture alike.
    const std::string picture = content != nullptr ? content->ImageResource("HUD") : "";
    // Without a content asset, or with one that names no picture, the button gets an empty sprite
    // and the sprite library is not asked.
    _parts.eventButton->Initialize(liveOpsEvent, picture.empty() ? engine::Sprite() : engine::SpriteLibrary::Load(picture));
  }
  UpdateLock();
  UpdateBadge();
}

// Only commercial buildings with a profit handler are recorded; the rest are passed over. The
// building's guard is kept beside the handler pointer, because the handler can be reached later
// only while the building stands.
void EventIslandEventButton::Listen(EventIslandBuilding& building) {
  auto* shop = dynamic_cast<EventIslandCommercialBuilding*>(&building);
  ProfitCollectionHandler* handler = shop != nullptr ? shop->ProfitCollectionHandler() : nullptr;
  if (handler == nullptr) return;
  // An island may announce a building twice (bought, then placed).
  StopListening(building);
  const engine::EventHandle handle = handler->AvailableProfitChangedEvent.Add([this](ProfitCollectBehaviour*) { UpdateBadge(); });
  _shops.push_back({&building, building.Guard(), handler, handle});
}

// Drops the building's record, matched by address, and does nothing when there is none. With a
// lapsed guard the handler is not touched, but the record still goes.
void EventIslandEventButton::StopListening(EventIslandBuilding& building) {
  std::erase_if(_shops, [&building](const Shop& shop) {
    if (shop.building != &building) return false;
    if (shop.guard) shop.handler->AvailableProfitChangedEvent.Remove(shop.handle);
    return true;
  });
}

void EventIslandEventButton::Deinitialize() {
  // When the event has already gone, its requirement, cranes and island are not reached through
  // the old pointers; the fields and the look are still reset below.
  const bool eventStands = _event != nullptr && _eventGuard;
  if (eventStands) {
    if (XPLevelRequirement* requirement = _event->LevelRequirement()) requirement->UnlockedEvent.Remove(_unlockedHandle);
    if (EventIslandCraneManager* cranes = _event->CraneManager()) {
      cranes->CraneCountChangedEvent.Remove(_cranesHandle);
      cranes->BuildCountChangedEvent.Remove(_buildCountHandle);
    }
    // The island goes with its event.
    if (_island != nullptr) {
      _island->BuildingAddedEvent.Remove(_addedHandle);
      _island->BuildingRemovedEvent.Remove(_removedHandle);
      _island->ExpansionUnlockedEvent.Remove(_expansionHandle);
    }
  }
  // Shops stand outside the check above since each carries its own guard: one may have gone while
  // the event remains.
  for (const Shop& shop : _shops) {
    if (shop.guard) shop.handler->AvailableProfitChangedEvent.Remove(shop.handle);
  }
  _shops.clear();
  _unlockedHandle = _cranesHandle = _buildCountHandle = _addedHandle = _removedHandle = _expansionHandle = 0;
  _event = nullptr;
  _eventGuard = engine::LifeGuard();
  _island = nullptr;
  if (_parts.eventButton != nullptr) _parts.eventButton->Deinitialize();
  _locked = false;
  for (engine::Graphic* graphic : _parts.greyedWhileLocked) {
    if (graphic != nullptr) graphic->SetMaterial(nullptr);
  }
  if (_parts.levelRoot != nullptr) _parts.levelRoot->SetActive(false);
  if (_parts.attentionBadge != nullptr) _parts.attentionBadge->SetActive(false);
}

// An event without a level requirement, or one that has gone, counts as unlocked. For example,
// with an unlock level of 12 not yet reached, the graphics turn grey and the level root shows 12;
// once unlocked, the material returns to null and the root is hidden.
void EventIslandEventButton::UpdateLock() {
  const XPLevelRequirement* requirement = _event != nullptr && _eventGuard ? _event->LevelRequirement() : nullptr;
  _locked = requirement != nullptr && !requirement->IsUnlocked();
  for (engine::Graphic* graphic : _parts.greyedWhileLocked) {
    if (graphic != nullptr) graphic->SetMaterial(_locked ? engine::Material::Greyscale() : nullptr);
  }
  if (_parts.levelRoot != nullptr) _parts.levelRoot->SetActive(_locked);
  // A locked state implies a requirement, so the pointer needs no check of its own here.
  if (_locked && _parts.levelText != nullptr) {
    _parts.levelText->SetLocalizedString(Localization::Integer(requirement->UnlockLevel()));
  }
}

// Asks the event afresh instead of using what a handler was passed, so the order in which signals
// arrive does not matter. A badge hidden by a press leaves no flag behind and returns here if the
// event still wants attention.
void EventIslandEventButton::UpdateBadge() {
  const bool attention = _event != nullptr && _eventGuard && _event->GetRequiresAttention();
  if (_parts.attentionBadge != nullptr) _parts.attentionBadge->SetActive(attention);
}

void EventIslandEventButton::OnClicked() {
  if (_parts.attentionBadge != nullptr) _parts.attentionBadge->SetActive(false);
}

// Accepts a plain HUDButton too, which then gets only its region and the press. The caller keeps
// the returned handle, as unwiring needs it.
engine::EventHandle WireEventIslandButton(HUDButton& button, EventIslandEventBase& event, EventIsland* island) {
  if (auto* region = button.GetComponent<HUDRegion>()) region->SetEnabled(true, true);
  auto* eventButton = dynamic_cast<EventIslandEventButton*>(&button);
  if (eventButton != nullptr) eventButton->Initialize(event, island);
  return button.ClickedEvent.Add([eventButton, event = &event, guard = event.Guard()] {
    // The badge is hidden before the event reacts, so a badge update set off by that reaction has
    // the last word.
    if (eventButton != nullptr) eventButton->OnClicked();
    if (guard) event->OnEventButtonClicked();
  });
}

// Must be given the handle that wiring this same button returned.
void UnwireEventIslandButton(HUDButton& button, engine::EventHandle clickedHandle) {
  button.ClickedEvent.Remove(clickedHandle);
  if (auto* eventButton = dynamic_cast<EventIslandEventButton*>(&button)) eventButton->Deinitialize();
  if (auto* region = button.GetComponent<HUDRegion>()) region->SetEnabled(false, true);
}

}  // namespace isle
