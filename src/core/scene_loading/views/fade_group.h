// An opacity shared by the parts of a loading screen, so that they fade together.
#pragma once

#include "engine/core/component.h"

namespace isle {

class FadeGroup : public engine::Component {
 public:
  float alpha() const { return _alpha; }
  // Kept within 0 to 1.
  void SetAlpha(float alpha);

 private:
  float _alpha = 1;
};

}  // namespace isle
