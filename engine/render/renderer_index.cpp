#include "engine/render/renderer_index.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer_component.h"

namespace engine {

namespace {

// Beyond this a cell number would not fit its half of the key; such a rectangle is visited instead.
constexpr double kLargestCell = 1 << 30;

float CellSize(int grid) {
  float size = RendererIndex::kCellSize;
  for (int i = 0; i < grid; ++i) size *= RendererIndex::kCellGrowth;
  return size;
}

std::uint64_t Key(std::int64_t i, std::int64_t j) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 32) | static_cast<std::uint32_t>(j);
}

}  // namespace

struct RendererIndex::State {
  // Visited every frame: what keeps no rectangle, or one too large or too far out for the grids.
  List visited;
  // Keeps no drawing at all until it changes: never visited.
  List idle;
  // By cell; a list stays where it is in the map, so renderers can point to the one they stand in.
  std::array<std::unordered_map<std::uint64_t, List>, RendererIndex::kGrids> grids;
  // Listed renderers; each transform links its own through _nextOnTransform.
  std::size_t listed = 0;
  std::uint64_t enabled = 0;
  std::uint64_t visits = 0;
  std::vector<Transform*> changed;
  std::vector<const Transform*> below;
  // With their enable order beside them, so sorting reads no renderer.
  std::vector<std::pair<std::uint64_t, RendererComponent*>> candidates;
};

RendererIndex::State& RendererIndex::Get() {
  // Never destroyed: renderers still alive while statics go away take themselves out of it.
  static State& state = *new State;
  return state;
}

void RendererIndex::Put(RendererComponent* renderer, const Place& place) {
  renderer->_indexList = place.list;
  renderer->_indexSlot = place.list->size();
  renderer->_indexGrid = place.grid;
  renderer->_indexCell = place.cell;
  if (place.grid >= 0) {
    renderer->_indexBounds = place.bounds;
    renderer->_lastCellList = place.list;
    renderer->_lastCellGrid = place.grid;
    renderer->_lastCell = place.cell;
  }
  place.list->push_back(renderer);
}

void RendererIndex::TakeOut(RendererComponent* renderer) {
  List& list = *renderer->_indexList;
  RendererComponent* last = list.back();
  list[renderer->_indexSlot] = last;
  last->_indexSlot = renderer->_indexSlot;
  list.pop_back();
  renderer->_indexList = nullptr;
  renderer->_indexGrid = -1;
}

void RendererIndex::MoveTo(RendererComponent* renderer, const Place& place) {
  if (renderer->_indexList == place.list) {
    if (place.grid >= 0) renderer->_indexBounds = place.bounds;
    return;
  }
  TakeOut(renderer);
  Put(renderer, place);
}

// The list a renderer belongs in by what it keeps now.
RendererIndex::Place RendererIndex::PlaceFor(RendererComponent* renderer) {
  State& state = Get();
  std::optional<Rect> bounds;
  if (!renderer->KeptBounds(bounds)) return {&state.visited};
  if (!bounds) return {&state.idle};
  for (int grid = 0; grid < RendererIndex::kGrids; ++grid) {
    const float size = CellSize(grid);
    if (!(bounds->width <= size && bounds->height <= size)) continue;  // also refuses NaN
    const Vector2 center = bounds->center();
    const double i = std::floor(static_cast<double>(center.x) / size);
    const double j = std::floor(static_cast<double>(center.y) / size);
    if (!(std::abs(i) < kLargestCell && std::abs(j) < kLargestCell)) break;
    const std::uint64_t cell = Key(static_cast<std::int64_t>(i), static_cast<std::int64_t>(j));
    if (renderer->_lastCellList != nullptr && renderer->_lastCellGrid == grid && renderer->_lastCell == cell) {
      return {renderer->_lastCellList, grid, cell, *bounds};
    }
    return {&state.grids[grid][cell], grid, cell, *bounds};
  }
  return {&state.visited};
}

// Everything at or below a changed transform stands elsewhere now.
void RendererIndex::LoosenMoved() {
  State& state = Get();
  Transform::TakeChanged(state.changed);
  if (state.listed == 0) return;
  for (const Transform* changed : state.changed) {
    state.below.assign(1, changed);
    while (!state.below.empty()) {
      const Transform* at = state.below.back();
      state.below.pop_back();
      for (RendererComponent* r = at->_renderers; r != nullptr; r = r->_nextOnTransform) RendererIndex::Loosen(r);
      for (const auto& child : at->_children) state.below.push_back(child->transform());
    }
  }
}

void RendererIndex::Visit(RendererComponent* renderer) {
  State& state = Get();
  if (renderer->_visitedAt == state.visits) return;
  renderer->_visitedAt = state.visits;
  state.candidates.emplace_back(renderer->_enableSequence, renderer);
}

void RendererIndex::VisitList(const List& list) {
  for (RendererComponent* renderer : list) Visit(renderer);
}

// The renderers of a cell whose kept rectangle reaches into the area, tested as the draw list tests
// a quad, so that one standing still beside the view costs no more than this.
void RendererIndex::VisitCell(const List& list, const Rect& area) {
  for (RendererComponent* renderer : list) {
    const Rect& kept = renderer->_indexBounds;
    if (kept.xMax() >= area.x && kept.x <= area.xMax() && kept.yMax() >= area.y && kept.y <= area.yMax()) {
      Visit(renderer);
    }
  }
}

// The cells of one grid whose renderers could reach into the area: a renderer stands in the cell of
// its centre and is at most a cell wide, so it reaches at most half a cell beyond; one more cell on
// each side absorbs rounding.
void RendererIndex::VisitArea(int grid, const Rect& area) {
  auto& cells = Get().grids[grid];
  if (cells.empty()) return;
  const double size = CellSize(grid);
  const double i0 = std::floor(area.x / size) - 2, i1 = std::floor(area.xMax() / size) + 1;
  const double j0 = std::floor(area.y / size) - 2, j1 = std::floor(area.yMax() / size) + 1;
  const double count = (i1 - i0 + 1) * (j1 - j0 + 1);
  if (!(count <= static_cast<double>(cells.size())) || !(std::abs(i0) < kLargestCell) ||
      !(std::abs(i1) < kLargestCell) || !(std::abs(j0) < kLargestCell) || !(std::abs(j1) < kLargestCell)) {
    // Fewer cells hold renderers than the area covers: every one is nearer.
    for (const auto& [key, list] : cells) VisitCell(list, area);
    return;
  }
  for (auto i = static_cast<std::int64_t>(i0); i <= static_cast<std::int64_t>(i1); ++i) {
    for (auto j = static_cast<std::int64_t>(j0); j <= static_cast<std::int64_t>(j1); ++j) {
      if (auto found = cells.find(Key(i, j)); found != cells.end()) VisitCell(found->second, area);
    }
  }
}

void RendererIndex::Add(RendererComponent* renderer) {
  if (renderer->_indexList != nullptr) return;
  State& state = Get();
  renderer->_enableSequence = ++state.enabled;
  Transform* transform = renderer->transform();
  renderer->_indexTransform = transform;
  renderer->_nextOnTransform = transform->_renderers;
  transform->_renderers = renderer;
  ++state.listed;
  Put(renderer, {&state.visited});
}

void RendererIndex::Remove(RendererComponent* renderer) {
  if (renderer->_indexList == nullptr) return;
  State& state = Get();
  TakeOut(renderer);
  --state.listed;
  RendererComponent** link = &renderer->_indexTransform->_renderers;
  while (*link != nullptr && *link != renderer) link = &(*link)->_nextOnTransform;
  if (*link == renderer) *link = renderer->_nextOnTransform;
  renderer->_nextOnTransform = nullptr;
  renderer->_indexTransform = nullptr;
}

void RendererIndex::Loosen(RendererComponent* renderer) {
  if (renderer->_indexList == nullptr) return;
  MoveTo(renderer, {&Get().visited});
}

void RendererIndex::Submit(DrawList& list, Renderer& renderer, const std::optional<std::vector<Rect>>& areas) {
  State& state = Get();
  LoosenMoved();
  state.candidates.clear();
  ++state.visits;
  VisitList(state.visited);
  for (int grid = 0; grid < kGrids; ++grid) {
    if (!areas) {
      for (const auto& [key, cell] : state.grids[grid]) VisitList(cell);
      continue;
    }
    for (const Rect& area : *areas) VisitArea(grid, area);
  }
  // The draw list breaks ties of sorting keys by the order of submission.
  std::sort(state.candidates.begin(), state.candidates.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [sequence, candidate] : state.candidates) {
    candidate->Submit(list, renderer);
    // A renderer disabled while another submitted is no longer listed.
    if (candidate->_indexList != nullptr) MoveTo(candidate, PlaceFor(candidate));
  }
  state.candidates.clear();
}

std::vector<RendererComponent*> RendererIndex::All() {
  State& state = Get();
  List all = state.visited;
  all.insert(all.end(), state.idle.begin(), state.idle.end());
  for (const auto& cells : state.grids) {
    for (const auto& [key, cell] : cells) all.insert(all.end(), cell.begin(), cell.end());
  }
  std::sort(all.begin(), all.end(),
            [](const RendererComponent* a, const RendererComponent* b) { return a->_enableSequence < b->_enableSequence; });
  return all;
}

}  // namespace engine
