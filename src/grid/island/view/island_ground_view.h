// The ground of an island drawn from its setup's tiles: every kind of ground in its four variants,
// the shallows along a coast, the earth banks and foam of shores, and the fringes where one kind
// of land spills onto another, with open sea around the grid. Tiles are batched into one mesh per
// picture and block of tiles; blocks out of every camera's sight are switched off each frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/render/rect.h"

namespace engine {
class MeshRenderer;
}

namespace isle {

struct IslandSetup;

class IslandGroundView : public engine::Component {
 public:
  static constexpr const char* SortingLayer = "Ground";
  // Tiles of sea drawn beyond each edge of the grid.
  static constexpr std::int32_t SeaMargin = 12;
  // Tiles per side of one batch.
  static constexpr std::int32_t BlockSize = 16;

  // Built once; the setup is read, not kept.
  void Initialize(const IslandSetup& setup);

  std::size_t BatchCount() const { return _batches.size(); }
  std::size_t VisibleBatchCount() const;

 protected:
  void LateUpdate() override;

 private:
  struct Batch {
    engine::MeshRenderer* renderer = nullptr;
    engine::Rect bounds;  // local units
  };
  std::vector<Batch> _batches;
};

}  // namespace isle
