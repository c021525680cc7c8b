#include "src/eventislands/event_island_event.h"

#include <string>

#include "src/economy/currencies/reward/building_reward.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

EventIslandEvent::EventIslandEvent(StorageDictionary storage,
                                   const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent,
                                   const Dependencies& dependencies)
    : TypedEventIslandEvent(std::move(storage), ModelCounterId, liveOpsEvent, dependencies,
                            EventIslandEventProperties::EventProps(), FeatureTypes{}) {}

EventIslandEvent::~EventIslandEvent() { Release(); }

std::unique_ptr<EventIslandEvent> EventIslandEvent::CreateNew(
    const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent, const Dependencies& dependencies) {
  if (liveOpsEvent == nullptr || liveOpsEvent->Properties() == nullptr) return nullptr;
  return std::make_unique<EventIslandEvent>(StorageDictionary(), liveOpsEvent, dependencies);
}

std::unique_ptr<EventIslandEvent> EventIslandEvent::TryLoadFromStorage(
    StorageDictionary storage, const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent,
    const Dependencies& dependencies) {
  if (!ValidateLiveOpsEvent(storage, liveOpsEvent.get(), "EventIslandEvent", "EventIslandLiveOpsEvent")) {
    return nullptr;
  }
  if (liveOpsEvent->Properties() == nullptr) return nullptr;
  try {
    return std::make_unique<EventIslandEvent>(std::move(storage), liveOpsEvent, dependencies);
  } catch (const std::exception& error) {
    // The event's branch alone is dropped; the main town's save is not touched.
    LiveOpsEventErrorLogger::LogError(LiveOpsEventType::EventIsland, liveOpsEvent->Id(),
                                      std::string("Failed to load EventIslandEvent from storage: ") + error.what());
    return nullptr;
  }
}

const LocalizedString* EventIslandEvent::OptionalCranesReadyNotificationText() const {
  return Assets() != nullptr ? Assets()->OptionalCranesReadyNotificationTextFormat1() : nullptr;
}

const LocalizedString* EventIslandEvent::OptionalProfitReadyNotificationText() const {
  return Assets() != nullptr ? Assets()->OptionalProfitReadyNotificationTextFormat1() : nullptr;
}

EventIslandCraneManager::CraneAssets EventIslandEvent::CraneCurrencyAssets() const {
  const EventIslandEventAssets* assets = Assets();
  if (assets == nullptr) {
    return {Localization::Key("currency.crane$1"), Localization::Key("currency.crane$n"), std::string()};
  }
  return {assets->CraneCurrencySingular(), assets->CraneCurrencyPlural(), std::string("Crane_Default")};
}

std::shared_ptr<InfoPanelsPopupRequest> EventIslandEvent::CreateInfoPopupRequest() {
  const EventIslandEventAssets* assets = Assets();
  if (assets == nullptr) return nullptr;
  const EventIslandEventProperties& properties = EventProperties();
  auto request = std::make_shared<InfoPanelsPopupRequest>(
      "event_island_event_help", GameContext(),
      [guard = Guard(), this] { return guard && CurrentState() == GameplayEventState::Enabled; });
  request->WithButtonText(Localization::Key(HasClickedPlayNow() ? "continue_message_simple" : "play_now"));
  request->WithButtonCallback([guard = Guard(), this] {
    if (guard) OnPlayNowClicked();
  });
  request->WithLevelRequirement(SharedLevelRequirement());
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Green,
                                            Localization::Format(assets->Panel01(), {assets->CashCurrencyPlural()}),
                                            "Panel01", false));
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Gold, assets->Panel02(), "Panel02", false));
  const IBuildingProperties& reward = properties.HelpPanelRewardBuilding();
  const char* rarity = reward.BuildingRarity() == BuildingRarity::Legendary ? "rarity_legendary"
                       : reward.BuildingRarity() == BuildingRarity::Rare    ? "rarity_rare"
                                                                            : "rarity_common";
  request->AddPanel(InfoPanelData::WithBuilding(InfoPanelFrames::Purple,
                                                Localization::Format(assets->Panel03(), {Localization::Key(rarity)}),
                                                BuildingReward::WithDefaultAccessory(reward)));
  return request;
}

}  // namespace isle
