// A graphic that the masks above it (RectMask2D, Mask) may clip; with maskable off it is drawn whole.
#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class MaskableGraphic : public Graphic {
 public:
  bool maskable() const { return _maskable; }
  void SetMaskable(bool maskable);

 private:
  bool _maskable = true;
};

}  // namespace engine
