// Asks the model for a rating request at the moments one may fit: when a popup has closed, when the
// player qualifies, when the world map goes away or stops moving, and once as the game scene starts.
// Nothing polls.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class PopupManager;
class RatingRequester;
class WorldMapView;

class RatingRequesterView : public engine::Component {
 public:
  // worldMapView: null for a scene without the map.
  void Initialize(RatingRequester& ratingRequester, PopupManager& popupManager, WorldMapView* worldMapView);
  void TryRequestRating();

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();
  bool WorldMapInTheWay() const;

  RatingRequester* _ratingRequester = nullptr;
  PopupManager* _popupManager = nullptr;
  engine::ObjectRef<WorldMapView> _worldMapView;
  engine::EventHandle _popupClosedHandle = 0;
  engine::EventHandle _qualifiedHandle = 0;
  engine::EventHandle _releasedHandle = 0;
  engine::EventHandle _worldMapVisibilityHandle = 0;
  engine::EventHandle _worldMapAnimationHandle = 0;
};

}  // namespace isle
