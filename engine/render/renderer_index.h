// Which renderers a frame visits. Every enabled renderer is listed, in a grid cell by the world
// rectangle it keeps between frames when it keeps one, otherwise in a list visited every frame. A
// frame visits that list and the cells the cameras show, so what stands still off screen costs
// nothing; a renderer leaves its cell when its transform (or one above it) or its drawing changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/rect.h"

namespace engine {

class DrawList;
class Renderer;
class RendererComponent;

class RendererIndex {
 public:
  // Side of the finest cells in world units; each coarser grid's cells are kCellGrowth times wider. A
  // kept rectangle goes to the finest grid whose cell it fits in, or to the visited list when even
  // the coarsest is too small for it.
  static constexpr float kCellSize = 256;
  static constexpr float kCellGrowth = 8;
  static constexpr int kGrids = 3;

  static void Add(RendererComponent* renderer);
  static void Remove(RendererComponent* renderer);
  // Its kept rectangle no longer holds: it is visited until it keeps one again.
  static void Loosen(RendererComponent* renderer);

  // Submits to the list, in the order they were enabled, every renderer whose drawing could fall in
  // one of the areas (every renderer without areas), then files each by what it now keeps.
  static void Submit(DrawList& list, Renderer& renderer, const std::optional<std::vector<Rect>>& areas);

  // Every enabled renderer, in the order they were enabled.
  static std::vector<RendererComponent*> All();

 private:
  using List = std::vector<RendererComponent*>;
  struct State;
  static State& Get();
  // A list of the index and, for a grid's cell, which cell it is: a renderer remembers the cell it
  // stands in, so one that stays there needs no lookup.
  struct Place {
    List* list;
    int grid = -1;
    std::uint64_t cell = 0;
    Rect bounds{};  // in a cell: the kept rectangle
  };
  static void Put(RendererComponent* renderer, const Place& place);
  static void TakeOut(RendererComponent* renderer);
  static void MoveTo(RendererComponent* renderer, const Place& place);
  static Place PlaceFor(RendererComponent* renderer);
  static void LoosenMoved();
  static void Visit(RendererComponent* renderer);
  static void VisitList(const List& list);
  static void VisitCell(const List& list, const Rect& area);
  static void VisitArea(int grid, const Rect& area);
};

}  // namespace engine
