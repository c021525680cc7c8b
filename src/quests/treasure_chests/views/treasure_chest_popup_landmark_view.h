// The landmark reveal of the chest popup: each landmark the chest gave gets the screen to itself
// with a flash over a glowing backdrop; the last one's continue button leads to the overview.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace isle {

class BuildingReward;
class PopupManager;
class Tweener;
class TreasureChestBuildingItemView;

class TreasureChestPopupLandmarkView : public engine::Component {
 public:
  struct Parts {
    TreasureChestBuildingItemView* buildingItem = nullptr;
    Tweener* flashTweener = nullptr;
    Tweener* showTweener = nullptr;
    engine::GameObject* continueButtonContainer = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // Without a continue action the button stays hidden: another landmark follows.
  void Initialize(std::shared_ptr<const BuildingReward> reward, PopupManager* popupManager,
                  std::function<void()> onContinueClicked);
  void SetActive(bool active);
  void OnContinueClicked();

 private:
  Parts _parts;
  std::function<void()> _onContinueClicked;
};

class TreasureChestPopupLandmarkBackground : public engine::Component {
 public:
  void Configure(engine::GameObject* root, Tweener* tweener) {
    _root = root;
    _tweener = tweener;
  }
  void Show();
  void Hide();

 private:
  engine::GameObject* _root = nullptr;
  Tweener* _tweener = nullptr;
};

}  // namespace isle
