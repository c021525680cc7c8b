// An interface image that repeats its sprite's centre with a gap around every tile and each row
// shifted by its own offset (a brick or scale pattern), which the plain tiled image cannot draw.
// Tiles cut by the edges have their texture cut to match.
#pragma once

#include <vector>

#include "engine/base/vector.h"
#include "engine/ui/image.h"

namespace isle {

// Left, right, top, bottom, in interface units.
struct ImagePaddingOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

class TiledImage : public engine::Image {
 public:
  // More tiles than this many vertices can hold (4 a tile) are made larger instead.
  static constexpr int kMaxVertices = 65000;

  const ImagePaddingOffset& ImagePadding() const { return _imagePadding; }
  void SetImagePadding(ImagePaddingOffset padding);
  const std::vector<engine::Vector2>& TileOffsets() const { return _tileOffsets; }
  // Row i is shifted by entry i modulo the count; none: no shift.
  void SetTileOffsets(std::vector<engine::Vector2> offsets);

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 private:
  ImagePaddingOffset _imagePadding;
  std::vector<engine::Vector2> _tileOffsets;
};

}  // namespace isle
