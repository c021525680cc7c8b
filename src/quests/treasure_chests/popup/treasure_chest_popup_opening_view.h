// The opening content of the chest popup, over the filmed chest: the tap-to-open hint until the
// chest opens, the card of the reward that just flew out with a
// fountain for currencies, and the continue button once the chest has closed. Continuing, or
// tapping again after the last reward, makes the chest leave; a landmark fades the content out.
#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class LumoButton;
class TreasureChestSingleRewardItem;
class Tweener;
class TreasureChestView;
struct TreasureChestRewardItem;

class TreasureChestPopupOpeningView : public engine::Component {
 public:
  struct Parts {
    // Fades the whole content in; played backwards when a landmark takes over.
    Tweener* showTweener = nullptr;
    engine::RectTransform* cardContainer = nullptr;
    std::function<TreasureChestSingleRewardItem*(engine::RectTransform& parent)> makeCard;
    LumoButton* continueButton = nullptr;
    engine::GameObject* tapToOpenRoot = nullptr;
    Tweener* tapToOpenTextTweener = nullptr;
    // Where the currencies' fountain plays, over the chest.
    engine::RectTransform* particlesParent = nullptr;
    engine::RectTransform* fountainPoint = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(TreasureChestView& treasureChestView);
  void Deinitialize();
  void SetActive(bool active);
  void OnContinueClicked();
  // The card now shown, or null.
  TreasureChestSingleRewardItem* Card() const { return _singleItem.get(); }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void OnTapped(bool afterCooldown, bool finalTap);
  void OnRewardFlyStart(const TreasureChestRewardItem& item);
  void OnClosed(bool landmark);
  void Vanish();
  void PlayFountain(const TreasureChestRewardItem& item);

  Parts _parts;
  engine::ObjectRef<TreasureChestView> _treasureChestView;
  engine::ObjectRef<TreasureChestSingleRewardItem> _singleItem;
  engine::EventHandle _tappedHandle = 0;
  engine::EventHandle _openedHandle = 0;
  engine::EventHandle _flyHandle = 0;
  engine::EventHandle _closedHandle = 0;
};

}  // namespace isle
