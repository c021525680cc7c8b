/*
 * Adds to the shared event-island base what this kind of event needs: its sprites, its texts, its
 * help popup and the message shown when the final chest is collected. New and stored events come
 * in through two factory functions, which turn a live event that cannot be used into a null
 * result. Both lead to the same constructor, where the base makes the island and this class then
 * listens to it. Release undoes that in reverse, dropping its own handler before the base releases
 * the rest.
 */
#include "src/eventislands/event_island_event.h"

#include <memory>
#include <string>
#include <utility>

#include "src/economy/currencies/reward/building_reward.h"
#include "src/liveops/events/gameplay_event/gameplay_event_art.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/popups/end_of_event_popup/end_of_event_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

// The same path serves new and loaded events: CreateNew passes an empty storage, and the base then
// falls back to its defaults.
EventIslandEvent::EventIslandEvent(StorageDictionary storage,
                                   const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent,
                                   const Dependencies& dependencies)
    : TypedEventIslandEvent(std::move(storage), ModelCounterId, liveOpsEvent, dependencies,
                            EventIslandEventProperties::EventProps(), FeatureTypes{}) {
  // The base constructor has already made the island by now. It may be null, in which case there
  // is no chest to hear about and the handle stays zero.
  if (IEventIslandModel* island = Island()) {
    _endRewardCollectedHandle = island->EndRewardChestCollectedEvent.Add([this] { OnEndRewardChestCollected(); });
  }
}

// A virtual call in a destructor stops at this class, so this runs the Release below while the
// base part, and the island in it, still exists.
EventIslandEvent::~EventIslandEvent() { Release(); }

void EventIslandEvent::ApplyAssets() {
  GameplayEventArt* art = EventArt();
  // Without an art holder there is nothing to update, and the sprites stay as they are.
  if (art == nullptr) return;
  art->UpdateCurrencySprites({.Type = CurrencyType::EventIsland_Crane,
                              .Prefix = EventIslandEventAssets::CraneCurrencyKey,
                              .WithNames = true,
                              .Content = Content()});
  art->UpdateCurrencySprites({.Type = CurrencyType::EventIsland_Currency1,
                              .Prefix = EventIslandEventAssets::CashCurrencyKey,
                              .WithNames = true,
                              .Content = Content()});
  art->UpdateCharacterSprite({.Type = CharacterType::EventIslandEvent,
                              .ImageKey = EventIslandEventAssets::TutorialCharacterKey,
                              .Content = Content()});
}

void EventIslandEvent::Release() {
  if (IEventIslandModel* island = Island(); island != nullptr && _endRewardCollectedHandle != 0) {
    // The handle is set to zero as it is handed over, so a repeated call skips the removal and
    // goes straight to the base.
    island->EndRewardChestCollectedEvent.Remove(std::exchange(_endRewardCollectedHandle, 0));
  }
  TypedEventIslandEvent::Release();
}

// The goal is reached: the player is told, and asked back for the next event.
void EventIslandEvent::OnEndRewardChestCollected() {
  PopupManager* popups = EventDependencies().Popups;
  if (popups == nullptr) return;
  // An event without a title still shows the message, with an empty text in the title's place.
  const LocalizedString title = LocalizedTitle().value_or(Localization::LiteralEmpty());
  LocalizedString body = Localization::Concat(
      {Localization::Key("tutorial.well_done"), Localization::LiteralSpace(),
       Localization::Format(Localization::Key("completed_event_x"), {title}), Localization::LiteralNewLine(),
       Localization::Key("check_in_daily_for_more_event")});
  popups->RequestSinglePopup(std::make_shared<EndOfEventPopupRequest>(std::move(body), nullptr));
}

std::unique_ptr<EventIslandEvent> EventIslandEvent::CreateNew(
    const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent, const Dependencies& dependencies) {
  // Checked up front because the constructor throws when the properties are missing. Here that
  // becomes a null result, and no exception handler is needed.
  if (liveOpsEvent == nullptr || liveOpsEvent->Properties() == nullptr) return nullptr;
  return std::make_unique<EventIslandEvent>(StorageDictionary(), liveOpsEvent, dependencies);
}

std::unique_ptr<EventIslandEvent> EventIslandEvent::TryLoadFromStorage(
    StorageDictionary storage, const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent,
    const Dependencies& dependencies) {
  // The stored event is matched with the live one before anything is built, so progress from
  // another event is not loaded into this one.
  if (!ValidateLiveOpsEvent(storage, liveOpsEvent.get(), "EventIslandEvent", "EventIslandLiveOpsEvent")) {
    return nullptr;
  }
  if (liveOpsEvent->Properties() == nullptr) return nullptr;
  try {
    // The storage is moved in, so after a failure it cannot be tried again. Any std::exception
    // thrown while the event is being built ends in a log entry and a null result.
    return std::make_unique<EventIslandEvent>(std::move(storage), liveOpsEvent, dependencies);
  } catch (const std::exception& error) {
    // The event's branch alone is dropped; the main town's save is not touched.
    LiveOpsEventErrorLogger::LogError(LiveOpsEventType::EventIsland, liveOpsEvent->Id(),
                                      std::string("Failed to load EventIslandEvent from storage: ") + error.what());
    return nullptr;
  }
}

const LocalizedString* EventIslandEvent::OptionalCranesReadyNotificationText() const {
  // Null tells the caller that this event has no text of its own.
  return Assets() != nullptr ? Assets()->OptionalCranesReadyNotificationTextFormat1() : nullptr;
}

const LocalizedString* EventIslandEvent::OptionalProfitReadyNotificationText() const {
  return Assets() != nullptr ? Assets()->OptionalProfitReadyNotificationTextFormat1() : nullptr;
}

EventIslandCraneManager::CraneAssets EventIslandEvent::CraneCurrencyAssets() const {
  const EventIslandEventAssets* assets = Assets();
  // Until the assets arrive, the general crane names are used with no icon, the same fallback the
  // crane manager uses when it has no provider.
  if (assets == nullptr) {
    return {Localization::Key("currency.crane$1"), Localization::Key("currency.crane$n"), std::string()};
  }
  return {assets->CraneCurrencySingular(), assets->CraneCurrencyPlural(), std::string("Crane_Default")};
}

std::shared_ptr<InfoPanelsPopupRequest> EventIslandEvent::CreateInfoPopupRequest() {
  const EventIslandEventAssets* assets = Assets();
  // The panels below are made of the event's own texts, so without assets there is no help popup
  // at all.
  if (assets == nullptr) return nullptr;
  const EventIslandEventProperties& properties = EventProperties();
  // The popup may outlive the event, so its callbacks capture a guard besides this. The guard must
  // be tested first: the && then stops before a destroyed event is touched.
  auto request = std::make_shared<InfoPanelsPopupRequest>(
      "event_island_event_help", GameContext(),
      [guard = Guard(), this] { return guard && CurrentState() == GameplayEventState::Enabled; });
  request->WithButtonText(Localization::Key(HasClickedPlayNow() ? "continue_message_simple" : "play_now"));
  request->WithButtonCallback([guard = Guard(), this] {
    // OnPlayNowClicked checks the state again, so a press after the event has left the enabled
    // state opens nothing.
    if (guard) OnPlayNowClicked();
  });
  request->WithLevelRequirement(SharedLevelRequirement());
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Green,
                                            Localization::Format(assets->Panel01(), {assets->CashCurrencyPlural()}),
                                            "Panel01", false));
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Gold, assets->Panel02(), "Panel02", false));
  const IBuildingProperties& reward = properties.HelpPanelRewardBuilding();
  // Any rarity other than legendary or rare is shown as common, so a new rarity needs a case here.
  const char* rarity = reward.BuildingRarity() == BuildingRarity::Legendary ? "rarity_legendary"
                       : reward.BuildingRarity() == BuildingRarity::Rare    ? "rarity_rare"
                                                                            : "rarity_common";
  request->AddPanel(InfoPanelData::WithBuilding(InfoPanelFrames::Purple,
                                                Localization::Format(assets->Panel03(), {Localization::Key(rarity)}),
                                                BuildingReward::WithDefaultAccessory(reward)));
  return request;
}

}  // namespace isle
