// The display's video button: shows the current offer's reward and countdown while the offer may be
// watched; a tap plays the video.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace isle {

class CurrencyView;
class DateTimeTimerView;
class HUDRegion;
class HUDVideoButtonManager;
class HUDVideoButtonOffer;
class LumoButton;

class HUDVideoButtonView : public engine::Component {
 public:
  struct SceneObjects {
    HUDRegion* hudRegion = nullptr;
    engine::GameObject* withConfirmationRoot = nullptr;
    engine::GameObject* withoutConfirmationRoot = nullptr;
    CurrencyView* currencyView = nullptr;
    DateTimeTimerView* timerView = nullptr;
    LumoButton* button = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects);
  const SceneObjects& Objects() const { return _objects; }

  // The manager outlives the view or the view is deinitialised first.
  void Initialize(HUDVideoButtonManager& manager);
  void Deinitialize();
  void OnClicked();
  HUDVideoButtonOffer* CurrentOffer() const { return _currentOffer; }

 protected:
  void OnDestroy() override;

 private:
  void OnOfferChanged(HUDVideoButtonOffer* offer);
  void ShowOffer(HUDVideoButtonOffer& offer);
  void HideOffer();

  SceneObjects _objects;
  HUDVideoButtonManager* _manager = nullptr;
  HUDVideoButtonOffer* _currentOffer = nullptr;
  engine::EventHandle _offerChangedHandle = 0;
  engine::EventHandle _visibleHandle = 0;
};

}  // namespace isle
