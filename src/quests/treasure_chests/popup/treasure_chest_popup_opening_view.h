// The opening content of the chest popup, over the filmed chest: the tap-to-open hint until the
// chest opens, the card of the reward that just flew out, and the continue button once the chest
// has closed. Continuing, or tapping again after the last reward, makes the chest leave.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class LumoButton;
class LumoText;
class TreasureChestView;
struct TreasureChestRewardItem;

class TreasureChestPopupOpeningView : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* cardRoot = nullptr;
    engine::Image* cardImage = nullptr;
    LumoText* cardText = nullptr;
    LumoButton* continueButton = nullptr;
    engine::GameObject* tapToOpenRoot = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(TreasureChestView& treasureChestView);
  void Deinitialize();
  void SetActive(bool active);
  void OnContinueClicked();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void OnTapped(bool afterCooldown, bool finalTap);
  void OnRewardFlyStart(const TreasureChestRewardItem& item);
  void OnClosed(bool landmark);
  void Vanish();

  Parts _parts;
  engine::ObjectRef<TreasureChestView> _treasureChestView;
  engine::EventHandle _tappedHandle = 0;
  engine::EventHandle _openedHandle = 0;
  engine::EventHandle _flyHandle = 0;
  engine::EventHandle _closedHandle = 0;
};

}  // namespace isle
