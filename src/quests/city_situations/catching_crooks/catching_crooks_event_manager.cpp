/*
 * Decides whether an island can host a chase, builds the event when one starts and hands out its
 * reward through a popup. A new current island, a change to its roads and an added building all
 * end in FireRequirementsChanged, which prompts CitySituationsManager to try a start. The road
 * handler moves along with the current island, so no more than one island's roads are listened to.
 */
#include "src/quests/city_situations/catching_crooks/catching_crooks_event_manager.h"

#include <utility>

#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/foundations/timing/timing.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/city_situations/catching_crooks/catching_crooks_event.h"
#include "src/quests/city_situations/city_situations_properties.h"
#include "src/services/localization/localization.h"

namespace isle {

CatchingCrooksEventManager::CatchingCrooksEventManager(
    StorageDictionary storage, const CatchingCrooksProperties& properties, GameState& gameState, XPLevel& xpLevel,
    PopupManager& popupManager, IslandsManager& islandsManager, RoutineRunner* routineRunner,
    DialogManager& dialogManager, const Timing& timing, const WalkerPropertiesList& walkerPropertiesList,
    const BuildingPropertiesList& buildingPropertiesList, NotificationsManager* localNotificationManager)
    : BaseCitySituationEventManager(std::move(storage), properties, gameState, xpLevel, islandsManager, routineRunner,
                                    buildingPropertiesList, localNotificationManager, timing.TrustedClock()),
      _crooksProperties(properties),
      _timing(timing),
      _dialogManager(dialogManager),
      _popupManager(popupManager),
      _walkerPropertiesList(walkerPropertiesList) {
  _islandChangedHandle = _islandsManager.IslandChangedEvent.Add([this](BaseIsland* island) { OnIslandChanged(island); });
  _buildingAddedHandle =
      _islandsManager.BuildingAddedEvent.Add([this](IIslandBuilding&, IslandId) { FireRequirementsChanged(); });
  // IslandChangedEvent tells only of later changes, so the island that is already current is
  // hooked up by hand.
  OnIslandChanged(_islandsManager.CurrentIsland());
  // Done here and not in the base constructor, because it ends in the EarnPendingReward override,
  // which needs _popupManager and _lifetime to be set up.
  EarnPendingRewards();
}

CatchingCrooksEventManager::~CatchingCrooksEventManager() {
  // These handlers capture this and must not outlast it. The current island still has to be alive
  // at this point.
  if (_currentIsland != nullptr) _currentIsland->RoadsChangedEvent.Remove(_roadsChangedHandle);
  _islandsManager.IslandChangedEvent.Remove(_islandChangedHandle);
  _islandsManager.BuildingAddedEvent.Remove(_buildingAddedHandle);
}

void CatchingCrooksEventManager::OnIslandChanged(BaseIsland* island) {
  // The old island is left before the new one is stored: _roadsChangedHandle has room for one
  // subscription, and the old handler could not be removed later. Without a new island no
  // requirement change is fired.
  if (_currentIsland != nullptr) _currentIsland->RoadsChangedEvent.Remove(_roadsChangedHandle);
  _currentIsland = island;
  _roadsChangedHandle = 0;
  if (island == nullptr) return;
  _roadsChangedHandle = island->RoadsChangedEvent.Add([this] { FireRequirementsChanged(); });
  FireRequirementsChanged();
}

bool CatchingCrooksEventManager::CanStartOnIsland(const Island* island) const {
  if (island == nullptr) return false;
  auto& mutableIsland = const_cast<Island&>(*island);
  const auto paths = static_cast<std::int64_t>(mutableIsland.PathsGrid().GetSpawnableIndices(WalkerType::Pedestrian).size());
  const auto buildings = static_cast<std::int64_t>(island->GridObjectCollection().Buildings().size());
  // Both minimums are inclusive. With MinPaths 20 and MinBuildings 10, a town with exactly 20
  // pedestrian spawn places and 10 buildings qualifies, while one with 19 and 50 does not.
  return paths >= _crooksProperties.MinPaths && buildings >= _crooksProperties.MinBuildings;
}

void CatchingCrooksEventManager::StartEvent() {
  // The event's constructor already tries to put the police car on the road. If an earlier event
  // is still held, it is destroyed only after the new one has been built.
  SetActiveEvent(std::make_unique<CatchingCrooksEvent>(_crooksProperties, _popupManager, _islandsManager,
                                                       _routineRunner, _dialogManager, _timing,
                                                       _walkerPropertiesList));
  BaseCitySituationEventManager::StartEvent();
}

void CatchingCrooksEventManager::EarnPendingReward(const Reward& reward) {
  const engine::LifeGuard guard = _lifetime.guard();
  // OnRewardCollected runs from the popup's callback, not when the popup is requested, so a reward
  // whose popup was never answered is not marked as collected.
  _popupManager.RequestInActiveSequence(std::make_shared<ReceiveRewardPopupRequest>(
      reward, CurrenciesEarnedReason::CatchingCrooks, BuildingObtainSource::CatchingCrooks, GameContext::Default,
      BuildingGroupingType::BaseKeyAndAccessory, std::nullopt, nullptr, [this, guard](const Reward& collected) {
        if (guard) OnRewardCollected(collected);
      }));
}

std::optional<NotificationData> CatchingCrooksEventManager::GetNotificationData() const {
  // Without a configured text there is no reminder.
  if (!_crooksProperties.NotificationLocalizationKey) return std::nullopt;
  return NotificationData(NotificationId::CatchingCrooks, NotificationChannelId::Events, GetSecondsTillNotification(),
                          Localization::Format(*_crooksProperties.NotificationLocalizationKey,
                                               {Localization::Key("crook$n")}));
}

}  // namespace isle
