// The road drawing's toolbar: one button per road type the island allows, then apply and cancel.
// Apply commits the drawing; cancel, the close button and the back key throw it away, after a
// question when something was drawn. While a tutorial forbids it, nothing closes the toolbar.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "src/citylife/roads/road_type.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class InputFilters;
class LevelIconViewWithTooltip;
class LumoButton;
class RoadBuilderProcess;
class RoadsManager;
class SwappingContent;
class TooltipDisplayGroup;
class TooltipDisplayHandler;
class Tweener;
class XPLevelRequirement;

class RoadSelectionButton : public engine::Component {
 public:
  struct Parts {
    engine::RectTransform* tutorialMask = nullptr;
    LumoButton* button = nullptr;
    engine::Image* icon = nullptr;
    // Plays forwards when the button becomes the selected one, backwards when it stops being so.
    Tweener* tweener = nullptr;
    SwappingContent* swappingContent = nullptr;
    engine::GameObject* newBadge = nullptr;
    LevelIconViewWithTooltip* levelIconView = nullptr;
    TooltipDisplayHandler* tooltipDisplayHandler = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // All outlive the button or it is destroyed first.
  void Initialize(RoadType roadType, const XPLevelRequirement* levelRequirement, RoadsManager& roadsManager,
                  RoadBuilderProcess& roadBuilderProcess);
  void OnClicked();

  isle::RoadType RoadType() const { return _roadType; }
  bool IsUnlocked() const { return _isUnlocked; }
  bool IsSelected() const { return _wasSelected; }
  engine::RectTransform* TutorialMask() const { return _parts.tutorialMask; }
  TooltipDisplayHandler* GetTooltipDisplayHandler() const { return _parts.tooltipDisplayHandler; }
  std::size_t IconCount() const { return _roadIconsToShow.size(); }
  int ShownIconIndex() const { return _showIconIndex; }
  void ShowIndex(int index);
  void ShowNext() { ShowIndex(_showIconIndex + 1); }

 protected:
  void OnDestroy() override;

 private:
  void UpdateBadge();
  void OnSelectionChanged(isle::RoadType selected);
  void Unsubscribe();

  Parts _parts;
  RoadsManager* _roadsManager = nullptr;
  RoadBuilderProcess* _roadBuilderProcess = nullptr;
  bool _isUnlocked = false;
  bool _wasSelected = false;
  std::vector<engine::Sprite> _roadIconsToShow;
  int _showIconIndex = 0;
  isle::RoadType _roadType = isle::RoadType::None;
  engine::EventHandle _newRoadTypesHandle = 0;
  engine::EventHandle _selectionHandle = 0;
};

class RoadSelectionPopup : public Popup {
 public:
  using ButtonTemplate = std::function<RoadSelectionButton*(engine::RectTransform& parent)>;
  struct Parts {
    TooltipDisplayGroup* tooltipGroup = nullptr;
    ButtonTemplate roadButtonTemplate;
    engine::RectTransform* roadButtonParent = nullptr;
    engine::RectTransform* applyButtonTutorialMask = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "road_building"; }

  // Every road-builder filter lets the drawing be applied (true without filters).
  bool CanPlayerClosePopup() const;
  void OnConfirmRoadBuildClicked();
  void OnCancelRoadClicked() { OnHandleCloseClicked(); }

  // For tutorials.
  void SelectRoadType(RoadType roadType);
  RoadSelectionButton* TryGetButton(RoadType roadType) const;
  engine::RectTransform* ApplyButtonTutorialMask() const { return _parts.applyButtonTutorialMask; }
  const std::vector<RoadSelectionButton*>& RoadButtons() const { return _roadButtons; }
  RoadBuilderProcess* Process() const { return _roadBuilderProcess.get(); }

  // The roads manager and filters for a scene without a game (tests).
  void SetModels(RoadsManager* roadsManager, InputFilters* inputFilters) {
    _roadsManager = roadsManager;
    _inputFilters = inputFilters;
  }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnHandleCloseClicked() override;
  void OnDestroy() override;

 private:
  void CancelAndClose();
  void Unsubscribe();
  void DestroyButtons();

  Parts _parts;
  RoadsManager* _roadsManager = nullptr;
  InputFilters* _inputFilters = nullptr;
  std::vector<RoadSelectionButton*> _roadButtons;
  std::shared_ptr<RoadBuilderProcess> _roadBuilderProcess;
  engine::EventHandle _finishedHandle = 0;
};

}  // namespace isle
