// One island's marker on the world map: its picture, name, lock or level state (a running unlock
// shows as the lock's timer with the unlock's progress bar and time left) and, for an unlocked island
// with land to buy, how much of it is open. A tap opens an unlocked island, and otherwise scrolls to
// it and offers its unlock.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/citylife/camera_operator/camera_animation_builder.h"
#include "src/grid/island/island_id.h"
#include "src/gui/input/i_input_handler.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class BaseIsland;
class CurrencyUpspeedableProcess;
class GridTileIconAssetCollection;
class IWorldMapIsland;
class InputDisableRequestHandler;
class Island;
class LevelIconView;
class LockIconView;
class LumoText;
class OverworldManager;
class PopupManager;
class ProgressOverlay;
class WorldMapCameraOperatorView;

class WorldMapIslandView : public engine::Component, public IInputHandler {
 public:
  static constexpr float SelectScrollDuration = 0.6f;
  static constexpr float UnlockScrollDuration = 0.6f;
  static constexpr float UnlockLockedWait = 1.1f;
  static constexpr float UnlockAnimationWait = 1.5f;

  struct Parts {
    engine::RectTransform* icon = nullptr;
    LumoText* nameText = nullptr;
    engine::Button* button = nullptr;
    LockIconView* lockIcon = nullptr;
    LevelIconView* levelIcon = nullptr;
    engine::GameObject* unlockedContainer = nullptr;
    LumoText* unlockedPercentageText = nullptr;
    // Where a running unlock's progress overlay is made.
    engine::RectTransform* progressRoot = nullptr;
  };

  // Scene data.
  void SetIslandId(IslandId islandId) { _islandId = islandId; }
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  // The templates the unlock's progress overlay is made from; shared by the map's markers.
  void SetIconAssetCollection(std::shared_ptr<const GridTileIconAssetCollection> icons) { _icons = std::move(icons); }
  ProgressOverlay* UnlockProgressOverlay() const { return _progressOverlay.get(); }

  // All outlive the marker, the handler is shared with the scene.
  void Initialize(PopupManager& popupManager, OverworldManager& overworldManager,
                  const std::shared_ptr<InputDisableRequestHandler>& handler, WorldMapCameraOperatorView& cameraOperatorView);
  void InitializeWorldMapIsland(IWorldMapIsland* worldMapIsland);
  void DeinitializeWorldMapIsland();

  IslandId GetIslandId() const { return _islandId; }
  IWorldMapIsland* WorldMapIsland() const { return _worldMapIsland; }
  const ICameraPositionTarget& CameraPositionTarget() const { return _cameraTarget; }
  engine::RectTransform* TutorialMask() const { return _parts.icon; }

  void OnButtonClicked();
  void SelectIsland();
  engine::Routine UnlockAnimationRoutine();
  void UpdateVisuals();

  InputHandlerFlags Flags() const override { return InputHandlerFlags::WorldMapInput; }
  void EnableInput() override;
  void DisableInput() override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  class IconTarget : public ICameraPositionTarget {
   public:
    explicit IconTarget(const WorldMapIslandView& view) : _view(view) {}
    engine::Bounds GetBounds() const override;

   private:
    const WorldMapIslandView& _view;
  };

  bool IsUnlocked() const;
  void UpdateExpansionVisuals();
  void UpdateUnlockProgress();

  IslandId _islandId = IslandId::None;
  Parts _parts;
  IconTarget _cameraTarget{*this};
  PopupManager* _popupManager = nullptr;
  OverworldManager* _overworldManager = nullptr;
  std::weak_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  bool _registered = false;
  bool _clickBound = false;
  engine::ObjectRef<WorldMapCameraOperatorView> _cameraOperatorView;
  BaseIsland* _island = nullptr;
  Island* _unlockableIsland = nullptr;
  IWorldMapIsland* _worldMapIsland = nullptr;
  std::shared_ptr<const GridTileIconAssetCollection> _icons;
  engine::ObjectRef<ProgressOverlay> _progressOverlay;
  // Kept while shown: the island lets go of its process just before it says the unlock ended.
  std::shared_ptr<const CurrencyUpspeedableProcess> _shownProcess;
  engine::EventHandle _lockStateHandle = 0;
  engine::EventHandle _levelUnlockedHandle = 0;
  engine::EventHandle _expansionUnlockedHandle = 0;
};

}  // namespace isle
