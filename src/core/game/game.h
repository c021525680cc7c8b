// Game: the composition root of one running game. Its constructor builds every game manager in one
// fixed order, in which a later manager receives the earlier ones it needs, and hands each stored
// manager its own branch of the game root. There is no service locator: what a manager needs, it
// receives here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/version/lumo_game_version.h"
#include "src/storage/storage_dictionary/ordered_map.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

// Forward declarations are enough in this header, because the managers appear here just as
// pointers, references and template arguments of smart pointers. Code that calls a method on a
// manager obtained from Game must include that manager's own header as well. In return, a change
// inside a manager does not force everything that includes Game to be rebuilt.
class AccessoryIndexRegistrar;
class AntiCheatDateTime;
class Ads;
class Balance;
class BuildingDistributor;
class BuildingFeatureManager;
class BuildingDependencies;
class BuildingWarehouseManager;
class IslandBuildingWarehouseBuilder;
class CraneIAPManager;
class CraneManager;
class CraneOfferManager;
class IslandGridTileFactory;
class IslandSaleManager;
class IslandsManager;
class OverworldManager;
class RoadPathAssetCollection;
struct IslandDependencies;
class ComeBackNotificationsManager;
class CriticalProcesses;
class CurrenciesTrader;
class PerformanceListener;
class DailyProgressManager;
class StarterPackManager;
// Platform services.
class DeepLinkingManager;
class UpdateCheckManager;
class RatingRequester;
class OneTimeOfferManager;
// The world map.
class WorldMap;
class CurrencyConversionGameplayFeature;
class CurrencyConversionManager;
class Device;
class ExpansionCostManager;
class ExpansionSaleManager;
class GameState;
class GameplayFeaturesManager;
class GameStats;
class IFacebookEvents;
class InputFilters;
class GameServer;
class LegacyFeatureFlags;
class LocalNotificationManager;
class LocalNotificationPermissionRequester;
class PopupManager;
class PreOrderRewardDistributor;
class GenericProductConsumer;
class ProductConsumers;
class ShopManager;
class BuildingPackManager;
class Properties;
class IAssetRequester;
class RewardDistributor;
class RoadsManager;
class BuildingBuilderRequestProcessor;
class BuildingsManager;
class RoutineRunner;
class SpecialRewardDistributor;
class StartingCurrenciesManager;
class HUDVideoButtonManager;
class StorageController;
class StorageWarningHandler;
class ServerGifts;
class NewsletterManager;
class Timing;
class Trackers;
class XPLevel;
class XPLevelUnlockableFeatureManager;
class InterstitialAdsTrigger;
class CrossPromoPopupScheduler;
// With just this declaration in sight, the compiler cannot know how any other class relates to
// this interface, so no conversion to it can be written inline here. LiveOpsEventQueryManager()
// below is therefore declared without a body, and so is IslandsVisitingForm(), which returns
// IVisitingConvertable.
class ILiveOpsEventQueryManager;
class QuestActionFactory;
class QuestFactory;
class QuestsManager;
class TreasureChestManager;
class KeyDealsManager;
class DialogManager;
class CitySituationsManager;
class FacebookGameManager;
class SocialLoginManager;
class TavikServerIAPSaleEventTrigger;
class TavikServerSyncer;
class SimpleLeaderboardScoreSyncer;
class SimpleLeaderboardsManager;
class WebService;
class TutorialIntermediary;
class TutorialManager;
class LiveOps;
// Gameplay events.
class AdventCalendarEventManager;
class AdventCalendarEventTrigger;
class DataContentAssetSource;
class GameplayEventArt;
class GameplayEventFactory;
class WeeklyChallengesEventManager;
// Event islands.
class EventIslandEventFactory;
class EventIslandEventManager;
class LeaderboardEventIslandEventFactory;
class LeaderboardEventIslandEventManager;
class EventIslandOpener;
class VisitingManager;
class VisitingOverworld;
class IVisitingConvertable;
class WheelOfFortune;

// Members are destroyed in the reverse of their declaration order, whatever order the constructor
// filled them in. Declaration order is thus part of the design: a member that uses another during
// its own destruction must be declared after it. The same reverse order applies when the
// constructor throws halfway. The destructor of Game does not run then, but the members, which
// were all initialised before the constructor body began, are still destroyed.
class Game {
 public:
  // The text on the right is what identifies a stored branch, not the name of the constant. A
  // constant can be renamed freely, but with a changed text a lookup no longer finds what was
  // stored under the old one. Two managers must not share a text, or they would be handed the same
  // branch. Being static constexpr, these members are implicitly inline and need no definition in
  // a source file.
  static constexpr std::string_view FirstVersionKey = "FirstVersion";
  static constexpr std::string_view TimingKey = "Timing";
  static constexpr std::string_view GameStatsKey = "GameStats";
  static constexpr std::string_view BalanceKey = "Balance";
  static constexpr std::string_view GameStateKey = "GameState";
  static constexpr std::string_view AdsKey = "Ads";
  static constexpr std::string_view TrackersKey = "Trackers";
  static constexpr std::string_view XPLevelKey = "XPLevel";
  static constexpr std::string_view IslandsManagerKey = "IslandsManager";
  // Kept up to date by the reward distributor itself, so the game never writes it.
  static constexpr std::string_view RewardDistributorKey = "RewardDistributor";
  static constexpr std::string_view StartingCurrenciesManagerKey = "StartingCurrenciesManager";
  // The text lacks the word Button that the constant and the class have. Keep the difference,
  // since aligning the two would look for the state under another name.
  static constexpr std::string_view HUDVideoButtonManagerKey = "HUDVideoManager";
  static constexpr std::string_view RoadsManagerKey = "RoadsManager";
  static constexpr std::string_view BuildingsManagerKey = "BuildingsManager";
  static constexpr std::string_view PreOrderRewardDistributorKey = "PreOrderRewardDistributor";
  static constexpr std::string_view CraneManagerKey = "CraneManager";
  static constexpr std::string_view CraneOfferManagerKey = "CraneOfferManager";
  static constexpr std::string_view BuildingWarehouseManagerKey = "BuildingWarehouseManager";
  static constexpr std::string_view ExpansionCostManagerKey = "ExpansionCostManager";
  static constexpr std::string_view CurrenciesTraderKey = "CurrenciesTrader";
  static constexpr std::string_view AntiAliasingPerformanceListenerKey = "AntiAliasingPerformanceListener";
  // Has the same text as AntiAliasingPerformanceListenerKey, but is a constant of its own: one
  // names a storage key, the other an id. Changing one leaves the other as it was, so neither
  // should be replaced by the other merely because they are equal today.
  static constexpr std::string_view PerformanceListenerId = "AntiAliasingPerformanceListener";
  static constexpr std::string_view CurrencyConversionManagerKey = "CurrencyConversionManager";
  // Another text that does not follow its constant: it ends in Storage, not Manager, and has
  // Notification in the singular. Build lookups from the constant, never from the class name.
  static constexpr std::string_view ComeBackNotificationsManagerKey = "ComeBackNotificationStorage";
  static constexpr std::string_view LocalNotificationPermissionRequesterKey = "LocalNotificationPermissionRequester";
  static constexpr std::string_view QuestsManagerKey = "QuestsManager";
  static constexpr std::string_view TreasureChestManagerKey = "TreasureChestManager";
  static constexpr std::string_view KeyDealsManagerKey = "KeyDealsManager";
  static constexpr std::string_view DailyProgressManagerKey = "DailyProgressManager";
  static constexpr std::string_view ServerGiftsKey = "ServerGifts";
  static constexpr std::string_view NewsletterManagerKey = "NewsletterManager";
  static constexpr std::string_view CitySituationsManagerKey = "CitySituationsManager";
  static constexpr std::string_view TavikServerSyncerKey = "TavikServerSyncer";
  // The leaderboard keys, like the accessors and fields of the same managers, leave out the prefix
  // Simple that the class names carry.
  static constexpr std::string_view LeaderboardScoreSyncerKey = "LeaderboardScoreSyncer";
  static constexpr std::string_view LeaderboardsManagerKey = "LeaderboardsManager";
  static constexpr std::string_view TutorialIntermediaryKey = "TutorialIntermediary";
  static constexpr std::string_view TutorialManagerKey = "TutorialManager";
  static constexpr std::string_view StarterPackManagerKey = "StarterPackManager";
  // Platform services.
  static constexpr std::string_view UpdateCheckManagerKey = "UpdateCheckManager";
  static constexpr std::string_view DeepLinkingManagerKey = "DeepLinkingManager";
  static constexpr std::string_view RatingRequesterKey = "RatingRequester";
  static constexpr std::string_view OneTimeOfferManagerKey = "OneTimeOfferManager";
  // The world map.
  static constexpr std::string_view WorldMapKey = "WorldMap";
  static constexpr std::string_view BuildingPackManagerKey = "BuildingPackManager";
  static constexpr std::string_view InterstitialAdsTriggerKey = "InterstitialAdsTrigger";
  // Shorter than the class name: the stored name is CrossPromo alone, without PopupScheduler.
  static constexpr std::string_view CrossPromoPopupSchedulerKey = "CrossPromo";
  static constexpr std::string_view LiveOpsKey = "LiveOps";
  // Gameplay events.
  static constexpr std::string_view AdventCalendarEventManagerKey = "AdventCalendarEventManager";
  static constexpr std::string_view WeeklyChallengesEventManagerKey = "WeeklyChallengesEventManager";
  static constexpr std::string_view EventIslandEventManagerKey = "EventIslandEventManager";
  static constexpr std::string_view LeaderboardEventIslandEventManagerKey = "LeaderboardEventIslandEventManager";
  static constexpr std::string_view VisitingManagerKey = "VisitingManager";
  static constexpr std::string_view WheelOfFortuneKey = "WheelOfFortune";

  // storage: the game root. Catches nothing: a manager that cannot be built fails the game.
  // The trusted clock must outlive the game.
  Game(StorageDictionary storage, Device& device, GameServer& gameServer, IFacebookEvents& facebookEvents,
       StorageController& storageController, IAssetRequester& assetRequester, const AntiCheatDateTime& clock);
  // Has to be defined in a source file that includes the headers of all the managers held here.
  // The default deleter of unique_ptr needs a complete type, so a body or a default written in
  // this header would not compile for the types that are only declared. The constructor has the
  // same need, since it must be able to destroy the members if it throws.
  ~Game();
  // Deleting the copy operations also keeps the compiler from declaring move operations, so a Game
  // can be neither copied nor moved. Its address stays the same for its whole life, and a pointer
  // or callback that refers to the game or to one of its direct members is not left behind by a
  // move.
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void Serialize();
  void ApplicationPaused(bool paused);
  void ApplicationQuit();
  // The routine runner stops first, so no routine of the game runs while the managers are released.
  // A second call does nothing.
  void Release();

  // Reads a member held by value, so unlike the accessors that follow it does not depend on a
  // manager being present.
  const LumoGameVersion& FirstVersion() const { return _firstVersion; }
  // This accessor and those like it dereference the owning pointer without a null check, so
  // calling one while its pointer is empty is undefined behaviour. The returned reference does not
  // keep the manager alive and must not be used once the manager is gone. The type is written with
  // isle:: because the method has the same name as the class and hides it inside Game.
  // RoutineRunner or QuestFactory, which no method here shadows, can be written without it.
  isle::TutorialIntermediary& TutorialIntermediary() { return *_tutorialIntermediary; }
  // The const in the return type is what makes the flags read-only for callers. A const unique_ptr
  // still gives mutable access to what it points to, so dropping that const would compile and
  // would let a const Game hand out flags that can be changed.
  const isle::LegacyFeatureFlags& LegacyFeatureFlags() const { return *_legacyFeatureFlags; }
  RoutineRunner& GameRoutineRunner() { return *_gameRoutineRunner; }
  isle::CriticalProcesses& CriticalProcesses() { return *_criticalProcesses; }
  isle::PopupManager& PopupManager() { return *_popupManager; }
  // Returns a plain reference although the member is a shared_ptr, so a caller does not become a
  // co-owner. The reference is good just as long as some owner still holds the object.
  const isle::Properties& Properties() const { return *_properties; }
  isle::Timing& Timing() { return *_timing; }
  isle::LocalNotificationManager& LocalNotificationManager() { return *_localNotificationManager; }
  isle::ComeBackNotificationsManager& ComeBackNotificationsManager() { return *_comeBackNotificationsManager; }
  isle::LocalNotificationPermissionRequester& LocalNotificationPermissionRequester() {
    return *_localNotificationPermissionRequester;
  }
  isle::DailyProgressManager& DailyProgressManager() { return *_dailyProgressManager; }
  isle::StarterPackManager& StarterPackManager() { return *_starterPackManager; }
  // Platform services.
  isle::UpdateCheckManager& UpdateCheckManager() { return *_updateCheckManager; }
  isle::DeepLinkingManager& DeepLinkingManager() { return *_deepLinkingManager; }
  isle::RatingRequester& RatingRequester() { return *_ratingRequester; }
  isle::OneTimeOfferManager& OneTimeOfferManager() { return *_oneTimeOfferManager; }
  // The world map.
  isle::WorldMap& WorldMap() { return *_worldMap; }
  const isle::IslandGridTileFactory& IslandGridTileFactory() const { return *_islandGridTileFactory; }
  isle::AccessoryIndexRegistrar& AccessoryIndexRegistrar() { return *_accessoryIndexRegistrar; }
  isle::InputFilters& InputFilters() { return *_inputFilters; }
  isle::GameplayFeaturesManager& GameplayFeaturesManager() { return *_gameplayFeaturesManager; }
  isle::RewardDistributor& RewardDistributor() { return *_rewardDistributor; }
  isle::GameStats& GameStats() { return *_gameStats; }
  isle::Balance& Balance() { return *_balance; }
  isle::GameState& GameState() { return *_gameState; }
  isle::Ads& Ads() { return *_ads; }
  isle::InterstitialAdsTrigger& InterstitialAdsTrigger() { return *_interstitialAdsTrigger; }
  isle::CrossPromoPopupScheduler& CrossPromoPopupScheduler() { return *_crossPromoPopupScheduler; }
  // Returning a reference works with an incomplete type, but reading a value from it does not.
  // That is why PlayerLevel(), just below, has no body here.
  isle::XPLevel& XPLevel() { return *_xpLevel; }
  // The player's level, which the cloud save pushed after every save carries.
  std::int32_t PlayerLevel() const;
  isle::XPLevelUnlockableFeatureManager& XPLevelUnlockableFeatureManager() { return *_xpLevelUnlockableFeatureManager; }
  isle::CurrencyConversionManager& CurrencyConversionManager() { return *_currencyConversionManager; }
  isle::CraneIAPManager& CraneIAPManager() { return *_craneIAPManager; }
  isle::CraneManager& CraneManager() { return *_craneManager; }
  isle::CraneOfferManager& CraneOfferManager() { return *_craneOfferManager; }
  isle::BuildingWarehouseManager& BuildingWarehouseManager() { return *_buildingWarehouseManager; }
  isle::StorageWarningHandler& StorageWarningHandler() { return *_storageWarningHandler; }
  isle::Trackers& Trackers() { return *_trackers; }
  isle::CurrenciesTrader& CurrenciesTrader() { return *_currenciesTrader; }
  // Gives access through the type PerformanceListener, so callers can use what that class declares
  // and nothing specific to the object behind it.
  PerformanceListener& AntiAliasingPerformanceListener() { return *_antiAliasingPerformanceListener; }
  isle::StartingCurrenciesManager& StartingCurrenciesManager() { return *_startingCurrenciesManager; }
  isle::HUDVideoButtonManager& HUDVideoButtonManager() { return *_hudVideoButtonManager; }
  isle::ExpansionCostManager& ExpansionCostManager() { return *_expansionCostManager; }
  isle::IslandsManager& IslandsManager() { return *_islandsManager; }
  // The islands as visitors see them, for the upload after a save.
  const isle::IVisitingConvertable& IslandsVisitingForm() const;
  isle::BuildingFeatureManager& BuildingFeatureManager() { return *_buildingFeatureManager; }
  isle::RoadsManager& RoadsManager() { return *_roadsManager; }
  isle::BuildingBuilderRequestProcessor& BuildingBuilderRequestProcessor() { return *_buildingBuilderRequestProcessor; }
  isle::BuildingsManager& BuildingsManager() { return *_buildingsManager; }
  isle::KeyDealsManager& KeyDealsManager() { return *_keyDealsManager; }
  // Places nothing until the building builder's request processor is handed to it.
  isle::IslandBuildingWarehouseBuilder& BuildingWarehouseBuilder() { return *_buildingWarehouseBuilder; }
  isle::ShopManager& ShopManager() { return *_shopManager; }
  isle::BuildingPackManager& BuildingPackManager() { return *_buildingPackManager; }
  isle::TreasureChestManager& TreasureChestManager() { return *_treasureChestManager; }
  isle::PreOrderRewardDistributor& PreOrderRewardDistributor() { return *_preOrderRewardDistributor; }
  isle::ProductConsumers& ProductConsumers() { return *_productConsumers; }
  isle::OverworldManager& OverworldManager() { return *_overworldManager; }
  isle::QuestsManager& QuestsManager() { return *_questsManager; }
  isle::DialogManager& DialogManager() { return *_dialogManager; }
  isle::CitySituationsManager& CitySituationsManager() { return *_citySituationsManager; }
  isle::QuestActionFactory& QuestActionFactory() { return *_questActionFactory; }
  isle::TutorialManager& TutorialManager() { return *_tutorialManager; }
  isle::TavikServerSyncer& TavikServerSyncer() { return *_tavikServerSyncer; }
  isle::SimpleLeaderboardScoreSyncer& LeaderboardScoreSyncer() { return *_leaderboardScoreSyncer; }
  isle::SimpleLeaderboardsManager& LeaderboardsManager() { return *_leaderboardsManager; }
  isle::ServerGifts& ServerGifts() { return *_serverGifts; }
  isle::NewsletterManager& NewsletterManager() { return *_newsletterManager; }
  // The live events as the buildings see them.
  const ILiveOpsEventQueryManager& LiveOpsEventQueryManager() const;
  // Hands out the live events for change. Code that just needs to ask about events can take the
  // const interface from LiveOpsEventQueryManager() and so does not depend on the whole class.
  isle::LiveOps& LiveOps() { return *_liveOps; }
  // What the running events lend the shared looks; the game scene draws it.
  isle::GameplayEventArt& GameplayEventArt() { return *_gameplayEventArt; }
  isle::SocialLoginManager& SocialLoginManager() { return *_socialLoginManager; }
  // Gameplay events.
  isle::AdventCalendarEventManager& AdventCalendarEventManager() { return *_adventCalendarEventManager; }
  isle::WeeklyChallengesEventManager& WeeklyChallengesEventManager() { return *_weeklyChallengesEventManager; }
  isle::EventIslandEventManager& EventIslandEventManager() { return *_eventIslandEventManager; }
  isle::LeaderboardEventIslandEventManager& LeaderboardEventIslandEventManager() {
    return *_leaderboardEventIslandEventManager;
  }
  isle::EventIslandOpener& EventIslandOpener() { return *_eventIslandOpener; }
  isle::VisitingManager& VisitingManager() { return *_visitingManager; }
  isle::VisitingOverworld& VisitingOverworld() { return *_visitingOverworld; }
  isle::WheelOfFortune& WheelOfFortune() { return *_wheelOfFortune; }

  // The members in the order they were built, and released; kept so the order can be checked.
  const std::vector<std::string_view>& ConstructionOrder() const { return _constructionOrder; }
  // Returns the game's own list, not a copy. It can still be read after Release(), but not after
  // the game itself is destroyed, so a caller who wants to compare the orders later must copy it
  // first.
  const std::vector<std::string_view>& ReleaseOrder() const { return _releaseOrder; }

 private:
  // The older server's answer may say that a newer version of the game is out.
  void OnPullRequestCompleted(const OrderedMap<std::string, std::string>& properties);

  // Declared first and therefore destroyed last, after all the managers that were given a branch
  // of it. Moving it further down would let managers outlive the game's own hold on the root.
  StorageDictionary _storage;
  LumoGameVersion _firstVersion;
  // Built before every other manager, so that those built later can hold it; the manager it answers
  // for is built last.
  std::unique_ptr<isle::TutorialIntermediary> _tutorialIntermediary;
  std::unique_ptr<isle::LegacyFeatureFlags> _legacyFeatureFlags;
  // Declared ahead of most managers, so member destruction alone would take it away after them,
  // with its routines possibly still active. Stopping it first, as Release() promises, therefore
  // has to be an explicit step and cannot be left to the declaration order.
  std::unique_ptr<RoutineRunner> _gameRoutineRunner;
  std::unique_ptr<isle::CriticalProcesses> _criticalProcesses;
  std::unique_ptr<isle::PopupManager> _popupManager;
  // A shared_ptr to const: other holders may keep the properties alive beyond the game, and none
  // of them can change the object through this pointer. Resetting this member is therefore no
  // proof that the properties are gone.
  std::shared_ptr<const isle::Properties> _properties;
  // The accessory group counts it installs point into _properties; declared after it, it takes
  // them away first, also when a later member throws while the game is being built.
  class AccessoryGroupCounts {
   public:
    // Has to be spelled out, because declaring any constructor, even a deleted copy constructor,
    // stops the compiler from supplying a default one.
    AccessoryGroupCounts() = default;
    // A copy would carry over _installed, and then two destructors would each call Clear() for a
    // single installation.
    AccessoryGroupCounts(const AccessoryGroupCounts&) = delete;
    AccessoryGroupCounts& operator=(const AccessoryGroupCounts&) = delete;
    // Runs as part of member destruction, so it also covers a game whose constructor threw and
    // whose own destructor is never called. After an explicit Clear() it calls Clear() a second
    // time, so Clear() must tolerate being repeated.
    ~AccessoryGroupCounts() { Clear(); }
    // Takes a reference and no share of ownership, so the argument must stay alive until Clear()
    // has run. A temporary, or a properties object other than the one this game keeps, would not
    // be covered by the declaration order.
    void Install(const isle::Properties& properties);
    void Clear();

   private:
    // Separates an object that has installed counts from one that has not. If the constructor
    // throws before reaching Install(), the destructor still calls Clear(), and this flag is still
    // false at that point.
    bool _installed = false;
  } _accessoryGroupCounts;
  std::unique_ptr<isle::Timing> _timing;
  // Before every notification provider, so that each can leave it as it goes.
  std::unique_ptr<isle::LocalNotificationManager> _localNotificationManager;
  std::unique_ptr<isle::AccessoryIndexRegistrar> _accessoryIndexRegistrar;
  std::unique_ptr<isle::InputFilters> _inputFilters;
  std::unique_ptr<isle::GameplayFeaturesManager> _gameplayFeaturesManager;
  std::unique_ptr<isle::RewardDistributor> _rewardDistributor;
  std::unique_ptr<isle::DialogManager> _dialogManager;
  std::unique_ptr<isle::GameStats> _gameStats;
  std::unique_ptr<isle::Balance> _balance;
  std::unique_ptr<isle::GameState> _gameState;
  std::unique_ptr<isle::Ads> _ads;
  std::unique_ptr<isle::XPLevel> _xpLevel;
  std::unique_ptr<isle::XPLevelUnlockableFeatureManager> _xpLevelUnlockableFeatureManager;
  std::unique_ptr<isle::CurrencyConversionManager> _currencyConversionManager;
  std::unique_ptr<isle::CraneIAPManager> _craneIAPManager;
  std::unique_ptr<isle::CraneManager> _craneManager;
  std::unique_ptr<isle::CraneOfferManager> _craneOfferManager;
  // A bare number: destroying it undoes nothing, unlike the unique_ptr members around it. Whatever
  // it was obtained for has to be undone explicitly, while the object that issued it still exists.
  // It holds 0 until a handle is stored.
  std::uint64_t _craneEarnedHandle = 0;
  std::unique_ptr<isle::StorageWarningHandler> _storageWarningHandler;
  std::unique_ptr<isle::ServerGifts> _serverGifts;
  std::unique_ptr<isle::NewsletterManager> _newsletterManager;
  // Platform services.
  std::unique_ptr<isle::UpdateCheckManager> _updateCheckManager;
  std::unique_ptr<isle::DeepLinkingManager> _deepLinkingManager;
  std::unique_ptr<isle::StarterPackManager> _starterPackManager;
  // Platform services.
  std::unique_ptr<isle::RatingRequester> _ratingRequester;
  // The one raw pointer among the members: the game does not own the service, and destroying the
  // game does not delete it. It is null until it is set, so code that may run before then, or
  // after a construction that failed early, has to check it.
  isle::WebService* _webService = nullptr;
  // Like _craneEarnedHandle, a number without any cleanup of its own. If the registration behind
  // it leads back to this game, for example to OnPullRequestCompleted(), it must be undone before
  // the game is destroyed, or the callback would run on an object that no longer exists.
  std::uint64_t _webServicePullHandle = 0;
  std::unique_ptr<isle::Trackers> _trackers;
  std::unique_ptr<isle::ComeBackNotificationsManager> _comeBackNotificationsManager;
  std::unique_ptr<isle::CurrenciesTrader> _currenciesTrader;
  // The default deleter deletes through the type named here. If the stored object is of a derived
  // class, PerformanceListener needs a virtual destructor.
  std::unique_ptr<PerformanceListener> _antiAliasingPerformanceListener;
  std::unique_ptr<isle::DailyProgressManager> _dailyProgressManager;
  std::unique_ptr<isle::HUDVideoButtonManager> _hudVideoButtonManager;
  std::unique_ptr<isle::StartingCurrenciesManager> _startingCurrenciesManager;
  std::unique_ptr<isle::BuildingWarehouseManager> _buildingWarehouseManager;
  std::unique_ptr<isle::ExpansionCostManager> _expansionCostManager;
  std::unique_ptr<isle::BuildingFeatureManager> _buildingFeatureManager;
  // The live events, before the shop that sells their sales.
  std::unique_ptr<isle::SocialLoginManager> _socialLoginManager;
  // Gameplay events: where the live events' content packages come from.
  std::unique_ptr<isle::GameplayEventArt> _gameplayEventArt;
  std::unique_ptr<isle::DataContentAssetSource> _contentAssetSource;
  std::unique_ptr<isle::LiveOps> _liveOps;
  std::unique_ptr<isle::TavikServerIAPSaleEventTrigger> _tavikServerIAPSaleEventTrigger;
  // Gameplay events: the calendar's factory, trigger and manager.
  std::unique_ptr<isle::GameplayEventFactory> _gameplayEventFactory;
  // Lies between the factory and the manager, so on destruction the manager goes first, then the
  // trigger, then the factory. Keep these three in this order when adding another gameplay event.
  std::unique_ptr<isle::AdventCalendarEventTrigger> _adventCalendarEventTrigger;
  std::unique_ptr<isle::AdventCalendarEventManager> _adventCalendarEventManager;
  std::unique_ptr<isle::WheelOfFortune> _wheelOfFortune;
  std::unique_ptr<isle::ShopManager> _shopManager;
  std::unique_ptr<isle::BuildingPackManager> _buildingPackManager;
  std::unique_ptr<isle::TreasureChestManager> _treasureChestManager;
  // Not saved; kept as long as the islands that read them.
  std::unique_ptr<isle::BuildingDependencies> _buildingDependencies;
  std::unique_ptr<isle::IslandGridTileFactory> _islandGridTileFactory;
  // By its position it is destroyed after the islands manager, but before the tile factory and the
  // building dependencies. References from the islands to these objects therefore stay valid while
  // the islands are taken down.
  std::unique_ptr<isle::IslandDependencies> _islandDependencies;
  // The agents' path templates, registered here when no scene registered them, since the islands
  // make their paths as they load.
  std::unique_ptr<isle::RoadPathAssetCollection> _roadPathAssetCollection;
  std::unique_ptr<isle::IslandsManager> _islandsManager;
  std::unique_ptr<isle::RoadsManager> _roadsManager;
  std::unique_ptr<isle::BuildingBuilderRequestProcessor> _buildingBuilderRequestProcessor;
  std::unique_ptr<isle::BuildingsManager> _buildingsManager;
  // The world map.
  std::unique_ptr<isle::WorldMap> _worldMap;
  std::unique_ptr<isle::KeyDealsManager> _keyDealsManager;
  std::unique_ptr<isle::OneTimeOfferManager> _oneTimeOfferManager;
  std::unique_ptr<isle::ExpansionSaleManager> _expansionSaleManager;
  std::unique_ptr<isle::IslandSaleManager> _islandSaleManager;
  std::unique_ptr<isle::LocalNotificationPermissionRequester> _localNotificationPermissionRequester;
  std::unique_ptr<isle::FacebookGameManager> _facebookGameManager;
  std::unique_ptr<isle::CitySituationsManager> _citySituationsManager;
  std::unique_ptr<isle::IslandBuildingWarehouseBuilder> _buildingWarehouseBuilder;
  // Before the overworld, which follows the visited town through them.
  std::unique_ptr<isle::VisitingManager> _visitingManager;
  std::unique_ptr<isle::VisitingOverworld> _visitingOverworld;
  std::unique_ptr<isle::OverworldManager> _overworldManager;
  // Local in the order of construction, kept for the quests that use them.
  std::unique_ptr<isle::QuestActionFactory> _questActionFactory;
  std::unique_ptr<QuestFactory> _questFactory;
  // Declared after both quest factories, so the quests are gone before the factories are
  // destroyed.
  std::unique_ptr<isle::QuestsManager> _questsManager;
  // Gameplay events: the weekly challenges, quests of a live event.
  std::unique_ptr<isle::WeeklyChallengesEventManager> _weeklyChallengesEventManager;
  // Event islands.
  std::unique_ptr<isle::EventIslandEventFactory> _eventIslandEventFactory;
  // Each event manager follows its own factory here, and the leaderboard pair below repeats the
  // pattern, so a factory outlives the manager that was built after it.
  std::unique_ptr<isle::EventIslandEventManager> _eventIslandEventManager;
  std::unique_ptr<isle::LeaderboardEventIslandEventFactory> _leaderboardEventIslandEventFactory;
  std::unique_ptr<isle::LeaderboardEventIslandEventManager> _leaderboardEventIslandEventManager;
  // Goes before the manager whose events it follows.
  std::unique_ptr<isle::EventIslandOpener> _eventIslandOpener;
  // Passed on to the special-reward distributor, which keeps it.
  std::unique_ptr<isle::BuildingDistributor> _buildingDistributor;
  // Destroyed before _buildingDistributor, which is declared just above it. Neither of the two has
  // an accessor, so other code cannot reach them through Game.
  std::unique_ptr<isle::SpecialRewardDistributor> _specialRewardDistributor;
  std::unique_ptr<isle::PreOrderRewardDistributor> _preOrderRewardDistributor;
  std::unique_ptr<GenericProductConsumer> _genericProductConsumer;
  std::unique_ptr<isle::ProductConsumers> _productConsumers;
  // Declared near the end while the intermediary that answers for it is declared near the start,
  // so this manager is destroyed long before the intermediary. Managers released in between may
  // still hold the intermediary, but must not expect a tutorial manager behind it.
  std::unique_ptr<isle::TutorialManager> _tutorialManager;
  // The third plain handle, with the same rule as _craneEarnedHandle: it does nothing when
  // destroyed, so its registration has to be ended by an explicit step.
  std::uint64_t _tutorialFinishedHandle = 0;
  std::unique_ptr<isle::CurrencyConversionGameplayFeature> _currencyConversionGameplayFeature;
  std::unique_ptr<isle::TavikServerSyncer> _tavikServerSyncer;
  std::unique_ptr<isle::SimpleLeaderboardScoreSyncer> _leaderboardScoreSyncer;
  std::unique_ptr<isle::SimpleLeaderboardsManager> _leaderboardsManager;
  std::unique_ptr<isle::CrossPromoPopupScheduler> _crossPromoPopupScheduler;
  // Last, so that it lets go of the popups, islands and store before they go.
  std::unique_ptr<isle::InterstitialAdsTrigger> _interstitialAdsTrigger;

  // Declared after all the managers, so this list is initialised after them and destroyed before
  // them. Names can be recorded from the constructor body or from Release(), but not from a member
  // initialiser or during the implicit destruction of members, when the list does not exist. The
  // entries are string_views that own no text, so a recorded name must come from a literal or from
  // other storage that outlives the list.
  std::vector<std::string_view> _constructionOrder;
  std::vector<std::string_view> _releaseOrder;
  // Lets a repeated Release() be recognised: the first call finds false, a later one finds true
  // and has nothing left to do. The accessors do not look at it, so it is up to their callers not
  // to use them after the release.
  bool _released = false;
};

}  // namespace isle
