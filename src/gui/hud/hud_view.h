// The town's heads-up display and the controller that keeps every display of the scene: which
// display shows depends on the island in view, and each display's regions follow the scene's hide
// requests.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/input/i_input_handler.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class GameObject;
}  // namespace engine

namespace isle {

class AdventCalendarEventView;
class WeeklyChallengesEventView;
class EventIslandEventView;
class LeaderboardEventIslandEventView;

class BaseIslandView;
class CranesOverviewHudButton;
class HUDCatchingCrooksButtonView;
class CurrencyAnimatorTargetFinder;
class CurrencyAnimationTarget;
class Game;
class GlobalCityStatsBars;
class HUDCurrencyBar;
class HUDRegionGroup;
class HUDRegionUpdater;
class GameFeatureFlags;
class HUDCraneOfferButton;
class HUDStarterPackButton;
class BuildingPackSaleHUDButton;
class CurrencyExchangeEventButton;
class HUDKeyDealsButton;
class HUDLeaderboardButton;
class HUDWheelOfFortuneButton;
// The world map.
class HUDWorldMapButton;
// Photo mode.
class HUDPhotoModeButton;
class PhotoModeView;
class HUDDailyQuestsButton;
class HUDOngoingQuestsButton;
class HUDFeatureButton;
class HUDMagnifyingGlassToggle;
class HUDUpgradeToggle;
class HUDVideoButtonView;
class HUDWarehouseButton;
class IShopBuildings;
class ShopNewBuildingsCountBadge;
class TreasureChestManager;
class IIslandsManager;
enum class GameFeature : std::int32_t;
class HUDCraneCurrencyBar;
class InputDisableRequestHandler;
class IslandsManagerView;
class LevelBarView;
class LumoButton;
class OverworldManagerView;
class PopupManager;
class RoadsManager;

class HUDBase : public engine::Component {
 public:
  void SetHudRegionGroup(HUDRegionGroup* group) { _hudRegionGroup = group; }
  HUDRegionGroup* GetHUDRegionGroup() const { return _hudRegionGroup; }
  // Whether the whole display is active.
  virtual void UpdateVisibility() = 0;

 private:
  HUDRegionGroup* _hudRegionGroup = nullptr;
};

class HUDController : public engine::Component {
 public:
  void Initialize(IslandsManagerView* islandsManagerView, std::shared_ptr<HUDRegionUpdater> hudRegionUpdater,
                  OverworldManagerView* overworldManagerView);
  // Applies the pending hide requests at once and decides whether the display shows.
  void RegisterHUD(HUDBase& hud);
  void RemoveHUD(HUDBase& hud);
  IslandsManagerView* GetIslandsManagerView() const { return _islandsManagerView.get(); }
  const std::vector<HUDBase*>& RegisteredHuds() const { return _registeredHuds; }

 protected:
  void OnDestroy() override;

 private:
  void UpdateHUDVisibility();

  // Other roots of the scene, which may go first.
  engine::ObjectRef<IslandsManagerView> _islandsManagerView;
  std::shared_ptr<HUDRegionUpdater> _hudRegionUpdater;
  engine::ObjectRef<OverworldManagerView> _overworldManagerView;
  std::vector<HUDBase*> _registeredHuds;
  engine::EventHandle _islandChangedHandle = 0;
  engine::EventHandle _overworldChangedHandle = 0;
};

// A round button of the display; what it opens belongs to its feature, which listens to ClickedEvent.
class HUDButton : public engine::Component {
 public:
  void SetButton(LumoButton* button);
  LumoButton* Button() const { return _button; }
  engine::Event<> ClickedEvent;

 private:
  LumoButton* _button = nullptr;
};

// Opens the settings on the tab seen last.
class HUDSettingsButton : public HUDButton {
 public:
  void Initialize(PopupManager& popupManager);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  PopupManager* _popupManager = nullptr;
  engine::EventHandle _clickedHandle = 0;
};

// The roads button also receives the road icons that fly in when a road type unlocks. Its badge
// lights when such an icon lands and a new road type may be drawn on the island in view; it goes
// when the new road types have been seen.
class HUDRoadsButton : public HUDButton {
 public:
  void SetAnimationTarget(CurrencyAnimationTarget* target) { _animationTarget = target; }
  CurrencyAnimationTarget* AnimationTarget() const { return _animationTarget; }
  void SetBadge(engine::GameObject* badge) { _badge = badge; }
  engine::GameObject* Badge() const { return _badge; }

  // Both must outlive the button, or the button must be deinitialised first.
  void Initialize(IIslandsManager& islandsManager, RoadsManager& roadsManager);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void UpdateBadge();

  CurrencyAnimationTarget* _animationTarget = nullptr;
  engine::GameObject* _badge = nullptr;
  IIslandsManager* _islandsManager = nullptr;
  RoadsManager* _roadsManager = nullptr;
  engine::EventHandle _islandHandle = 0;
  engine::EventHandle _seenHandle = 0;
  engine::EventHandle _newRoadsHandle = 0;
  engine::EventHandle _landedHandle = 0;
};

// The shop's corner button: the count of new buildings the shop has not shown yet, and a badge
// while an ad chest can be opened.
class HUDShopButton : public HUDButton {
 public:
  struct SceneObjects {
    ShopNewBuildingsCountBadge* newBuildingsCountBadge = nullptr;
    engine::GameObject* chestBadge = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }
  const SceneObjects& Objects() const { return _objects; }

  // Both must outlive the button, or the button must be deinitialised first; null counts nothing.
  void Initialize(IShopBuildings* shopBuildings, TreasureChestManager& treasureChestManager);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void UpdateChestBadge();

  SceneObjects _objects;
  TreasureChestManager* _treasureChestManager = nullptr;
  engine::EventHandle _chestHandle = 0;
};

struct HUDViewViewDependencies {
  HUDController* hudController = nullptr;
  OverworldManagerView* overworldManagerView = nullptr;
  std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler;
  // Photo mode; null where the scene has none.
  PhotoModeView* photoModeView = nullptr;
};

class HUDView : public HUDBase, public IInputHandler {
 public:
  HUDView();
  ~HUDView() override;
  struct SceneObjects {
    engine::CanvasGroup* canvasGroup = nullptr;
    CurrencyAnimatorTargetFinder* currencyAnimatorTargetFinder = nullptr;
    LevelBarView* levelView = nullptr;
    HUDCurrencyBar* goldCurrencyBar = nullptr;
    HUDCurrencyBar* cashCurrencyBar = nullptr;
    HUDShopButton* shopButton = nullptr;
    HUDRoadsButton* roadsButton = nullptr;
    GlobalCityStatsBars* cityStatsBars = nullptr;
    HUDVideoButtonView* videoButton = nullptr;
    HUDCraneCurrencyBar* craneBar = nullptr;
    HUDSettingsButton* settingsButton = nullptr;
    // Every button hidden by its feature's switch, the four below among them.
    std::vector<HUDFeatureButton*> featureButtons;
    HUDWarehouseButton* warehouseButton = nullptr;
    HUDCraneOfferButton* craneOfferButton = nullptr;
    HUDMagnifyingGlassToggle* magnifyingGlassToggle = nullptr;
    HUDUpgradeToggle* upgradesToggle = nullptr;
    CranesOverviewHudButton* cranesOverviewButton = nullptr;
    HUDCatchingCrooksButtonView* catchingCrooksButton = nullptr;
    HUDStarterPackButton* starterPackButton = nullptr;
    // The regular and the micro building-pack sales.
    BuildingPackSaleHUDButton* buildingPackSaleButton = nullptr;
    BuildingPackSaleHUDButton* buildingMicroPackSaleButton = nullptr;
    HUDKeyDealsButton* keyDealsButton = nullptr;
    HUDDailyQuestsButton* dailyQuestsButton = nullptr;
    HUDOngoingQuestsButton* ongoingQuestsButton = nullptr;
    // Gameplay events.
    AdventCalendarEventView* adventCalendarEventView = nullptr;
    WeeklyChallengesEventView* weeklyChallengesEventView = nullptr;
    // Event islands.
    EventIslandEventView* eventIslandEventView = nullptr;
    LeaderboardEventIslandEventView* leaderboardEventIslandEventView = nullptr;
    // Live events.
    CurrencyExchangeEventButton* currencyExchangeEventButton = nullptr;
    HUDWheelOfFortuneButton* wheelOfFortuneButton = nullptr;
    HUDLeaderboardButton* leaderboardButton = nullptr;
    // The world map.
    HUDWorldMapButton* worldMapButton = nullptr;
    // Photo mode.
    HUDPhotoModeButton* photoModeButton = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }
  const SceneObjects& Objects() const { return _objects; }

  void Initialize(Game& game, const HUDViewViewDependencies& dependencies);
  void UpdateVisibility() override;
  // Shows the buttons of the features switched on and hides the others, at once.
  void ApplyFeatureFlags(const GameFeatureFlags& flags);
  HUDFeatureButton* FeatureButton(GameFeature feature) const;

  InputHandlerFlags Flags() const override { return InputHandlerFlags::DefaultHUD; }
  void EnableInput() override;
  void DisableInput() override;

 protected:
  void OnDestroy() override;

 private:
  // Lets go of the game's model, which is going away.
  void Deinitialize();

  SceneObjects _objects;
  engine::EventHandle _releasedHandle = 0;
  PopupManager* _popupManager = nullptr;
  engine::ObjectRef<HUDController> _hudController;
  std::shared_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  OverworldManagerView* _overworldManagerView = nullptr;
  // What the shop button counts, over this game's buildings.
  std::unique_ptr<IShopBuildings> _shopBuildings;
};

}  // namespace isle
