// Asks the model for a rating request at the moments one may fit: when a popup has closed, when the
// player qualifies, and once as the game scene starts. Nothing polls.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace isle {

class PopupManager;
class RatingRequester;

class RatingRequesterView : public engine::Component {
 public:
  void Initialize(RatingRequester& ratingRequester, PopupManager& popupManager);
  void TryRequestRating();

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();

  RatingRequester* _ratingRequester = nullptr;
  PopupManager* _popupManager = nullptr;
  engine::EventHandle _popupClosedHandle = 0;
  engine::EventHandle _qualifiedHandle = 0;
  engine::EventHandle _releasedHandle = 0;
};

}  // namespace isle
