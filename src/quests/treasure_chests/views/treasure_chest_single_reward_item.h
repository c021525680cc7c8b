// The card of the reward that just flew out of the chest: it pops up, and when the next reward
// comes (or the chest leaves) it slides away and is gone.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class BuildingImage;
class CurrencyView;
class LumoText;
class Tweener;
struct TreasureChestRewardItem;

class TreasureChestSingleRewardItem : public engine::Component {
 public:
  struct Parts {
    engine::Image* image = nullptr;
    // A building's picture, in the image's place.
    BuildingImage* buildingImage = nullptr;
    LumoText* text = nullptr;
    // A building's construction price, under its name, which moves up by the raise to make room.
    CurrencyView* buildingPriceCurrencyView = nullptr;
    // The price with its backing, hidden with the price so that no empty band covers a currency's amount.
    engine::GameObject* priceRoot = nullptr;
    float textRaise = 0;
    Tweener* appearTweener = nullptr;
    Tweener* vanishTweener = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(const TreasureChestRewardItem& item);
  void Vanish();
  bool Vanishing() const { return _vanishing; }

 protected:
  void OnDestroy() override;

 private:
  Parts _parts;
  engine::EventHandle _vanishedHandle = 0;
  bool _vanishing = false;
};

}  // namespace isle
