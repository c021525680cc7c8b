// What every live event is handed: the services it reads, none of them owned. Any may be null in a
// test that drives an event by hand; an event without a routine runner runs no state routine, and
// one without a tutorial intermediary counts the first session as finished.
#pragma once

namespace isle {

class AntiCheatDateTime;
class Balance;
class GameStats;
class GameplayEventArt;
class IAssetRequester;
class IBuildingPropertiesList;
class IContentAssetSource;
class IAPStore;
class ITutorialIntermediary;
class LocalNotificationManager;
class MultiCurrencyIAPSaleEventTriggerProperties;
class PopupManager;
class RoutineRunner;

struct LiveOpsEventDependencies {
  isle::IAPStore* IAPStore = nullptr;
  isle::RoutineRunner* RoutineRunner = nullptr;
  isle::PopupManager* PopupManager = nullptr;
  isle::Balance* Balance = nullptr;
  const isle::GameStats* GameStats = nullptr;
  isle::LocalNotificationManager* LocalNotificationManager = nullptr;
  const isle::ITutorialIntermediary* TutorialIntermediary = nullptr;
  const isle::MultiCurrencyIAPSaleEventTriggerProperties* MultiCurrencyIAPSaleEventTriggerProperties = nullptr;
  // Gameplay events: where their content packages come from, and the catalogue their rewards name.
  isle::IContentAssetSource* ContentAssets = nullptr;
  const isle::IBuildingPropertiesList* BuildingPropertiesList = nullptr;
  // The trusted clock; null takes the running loop's.
  const isle::AntiCheatDateTime* Clock = nullptr;
  // The downloadable content of the events' announcements; null: none is shown.
  isle::IAssetRequester* AssetRequester = nullptr;
  // Where gameplay events lend their packages' art to the shared looks; null: they lend none.
  isle::GameplayEventArt* EventArt = nullptr;
};

}  // namespace isle
