// A rectangle that follows the reading direction: while the current culture is written right to
// left it stands mirrored across its parent's vertical middle (anchors, pivot and offset), and goes
// back when the language changes to one written left to right. Placed on the parts of a layout whose
// side matters (a picture beside a column, a row of buttons), so the builder keeps its one layout.
#pragma once

#include "engine/base/vector.h"
#include "engine/core/component.h"

namespace isle {

class CultureMirroredRect : public engine::Component {
 public:
  bool IsMirrored() const { return _mirrored; }
  // Also turns the rectangle's drawing over, for a picture that points along the row (an arrow).
  void SetFlipsPicture(bool flips);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void FollowCurrentCulture();
  void TurnPictureOver();

  bool _mirrored = false;
  bool _flipsPicture = false;
};

}  // namespace isle
