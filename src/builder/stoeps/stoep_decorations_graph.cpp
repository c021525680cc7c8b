/*
 * Builds corner nodes and side edges around each registered sidewalk area and keeps at most one
 * decoration at each. RegisterArea only lays out the places; pieces appear when UpdateArea reads
 * the stoeps grid and draws for every place of that area. DeregisterArea takes the area out of its
 * corners, draws again for those still shared, and drops the rest along with the sides. Pieces
 * come and go through UpdateDecorationLocation and RemoveDecorationLocation, which fire the events
 * the views listen to. Pieces are not kept across updates: an update replaces them even if the
 * ground is unchanged.
 */
#include "src/builder/stoeps/stoep_decorations_graph.h"

#include <algorithm>

#include "engine/core/log.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/grid/isometric_grid.h"

namespace isle {

namespace {

float Sign(int value) { return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f); }

}  // namespace

// The sorting order is one above that of the single tile at the same index. It depends on the
// index alone, so it is set once and UpdateData leaves it as it is.
StoepDecorationsGraph::Node::Node(const IReadOnlyStoepsGrid& stoepsGrid, const GridIndex& index)
    : DecorationLocation(index), _stoepsGrid(&stoepsGrid),
      _sortingOrder(IsometricGrid::GetSortingOrder(index, GridSize::One) + 1) {}

// Uses no randomness: a corner piece stands at the corner shifted by the stored offset. Index (4,
// 7) with offset (0.1, -0.1) gives (4.1, 6.9).
GridPoint StoepDecorationsGraph::Node::GetPosition(IRandomProvider&) const {
  return {static_cast<float>(Index().u) + _offset.U, static_cast<float>(Index().v) + _offset.V};
}

// Looks at the four tiles that meet at the corner and derives surface, offset and kind of place
// from which of them carry a stoep. If only the top one does, both sums are -1, the offset is
// (-0.1, -0.1) and the kind is Corner. With top, right and bottom, the sums are 1 and -1, so the
// piece moves by (0.1, -0.1). Two opposite tiles, or all four, cancel out and leave it on the
// corner.
void StoepDecorationsGraph::Node::UpdateData() {
  const GridIndex& i = Index();
  Stoep* top = nullptr;
  Stoep* right = nullptr;
  Stoep* bottom = nullptr;
  Stoep* left = nullptr;
  const int t = _stoepsGrid->TryGetStoep(i, top) ? 1 : 0;
  const int r = _stoepsGrid->TryGetStoep(i.WithOffset(1, 0), right) ? 1 : 0;
  const int b = _stoepsGrid->TryGetStoep(i.WithOffset(1, 1), bottom) ? 1 : 0;
  const int l = _stoepsGrid->TryGetStoep(i.WithOffset(0, 1), left) ? 1 : 0;
  // Where the tiles differ in surface, the first found in the order top, bottom, right, left
  // decides. With no stoep around, the surface is None.
  const Stoep* surfaceSource = top != nullptr ? top : bottom != nullptr ? bottom : right != nullptr ? right : left;
  _surfaceType = surfaceSource != nullptr ? surfaceSource->SurfaceType() : SurfaceType::None;
  // A tenth of a tile toward the stoeps around the point.
  _offset = {0.1f * Sign(r + b - t - l), 0.1f * Sign(b + l - t - r)};
  // Only the number of tiles counts, not their arrangement: two opposite tiles make a Junction
  // just as two adjacent ones do.
  switch (t + r + b + l) {
    case 1: _placementFlags = StoepDecorationPlacementFlags::Corner; break;
    case 2:
    case 3: _placementFlags = StoepDecorationPlacementFlags::Junction; break;
    case 4: _placementFlags = StoepDecorationPlacementFlags::Alley; break;
    default: _placementFlags = StoepDecorationPlacementFlags::None; break;
  }
}

// Surface and sorting order are handed in once and not refreshed later, unlike a node's. The owner
// list holds this one area for the edge's whole life.
StoepDecorationsGraph::Edge::Edge(const IReadOnlyStoepsGrid& stoepsGrid, const IStoepArea& owner,
                                  const GridIndex& index, Direction orientation, SurfaceType surfaceType,
                                  std::int32_t sortingOrder)
    : DecorationLocation(index), _stoepsGrid(&stoepsGrid), _orientation(orientation), _surfaceType(surfaceType),
      _sortingOrder(sortingOrder), _areas{&owner} {}

// Asks the grid at every call, so a new draw sees tiles laid or removed since registration. Alley
// needs a stoep both on the edge's own tile and on the one at offset (1, 1).
StoepDecorationPlacementFlags StoepDecorationsGraph::Edge::GetPlacementFlags() const {
  if (!_stoepsGrid->HasStoep(Index())) return StoepDecorationPlacementFlags::Straight;
  return _stoepsGrid->HasStoep(Index().WithOffset(1, 1)) ? StoepDecorationPlacementFlags::Alley
                                                          : StoepDecorationPlacementFlags::Straight;
}

// A tile reaches from index - 1 to index on both axes. The piece gets a fixed distance across the
// side and a random place along it, at least 0.2 from either end. A SE edge on tile (6, 4) gives u
// = 5.9 and v between 3.2 and 3.8.
GridPoint StoepDecorationsGraph::Edge::GetPosition(IRandomProvider& random) const {
  const float u = static_cast<float>(Index().u);
  const float v = static_cast<float>(Index().v);
  switch (_orientation) {
    case Direction::NE: return {random.Range(u - 0.8f, u - 0.2f), v - 0.8f};
    case Direction::SE: return {u - 0.1f, random.Range(v - 0.8f, v - 0.2f)};
    case Direction::SW: return {random.Range(u - 0.8f, u - 0.2f), v - 0.1f};
    case Direction::NW: return {u - 0.8f, random.Range(v - 0.8f, v - 0.2f)};
    // RegisterArea creates edges with the four side directions only, so its edges do not get here.
    default: return {0, 0};
  }
}

StoepDecorationsGraph::StoepDecorationsGraph(const IReadOnlyStoepsGrid& stoepsGrid, const IsometricGrid& isometricGrid,
                                             const StoepDecorationPropertiesList& stoepDecorationPropertiesList,
                                             IRandomProvider* random)
    : _stoepsGrid(&stoepsGrid), _isometricGrid(&isometricGrid),
      _stoepDecorationPropertiesList(&stoepDecorationPropertiesList), _random(random) {}

// Pieces still standing are freed without a removal event; listeners hear of a removal only
// through an update or DeregisterArea.
StoepDecorationsGraph::~StoepDecorationsGraph() = default;

// Areas that meet at a corner get the same node. Nodes are held by unique_ptr, so the pointers
// kept by areas stay valid while other nodes come and go.
StoepDecorationsGraph::Node* StoepDecorationsGraph::GetOrCreateNode(const GridIndex& index) {
  auto it = _nodes.find(index);
  if (it == _nodes.end()) it = _nodes.emplace(index, std::make_unique<Node>(*_stoepsGrid, index)).first;
  return it->second.get();
}

// An area's index is its highest tile on both axes, and it extends toward lower numbers. Index
// (10, 8) with size (3, 2) covers u 8 to 10 and v 7 to 8, and its corner nodes are (7, 6), (10,
// 6), (10, 8) and (7, 8). Call UpdateArea afterwards to get pieces.
void StoepDecorationsGraph::RegisterArea(const IStoepArea& stoepArea) {
  // Must come before any node is touched: a second registration would enter the area twice in its
  // corners' owner lists, and deregistering removes one entry only.
  if (_areas.contains(&stoepArea)) {
    engine::Log::Error("The stoep area is already registered with the decorations.");
    return;
  }
  const GridArea& gridArea = stoepArea.Area();
  const std::int32_t iu = gridArea.Index().u;
  const std::int32_t iv = gridArea.Index().v;
  const std::int32_t tu = iu - gridArea.Size().u;
  const std::int32_t tv = iv - gridArea.Size().v;
  // The ground under the area's index tile stands for all four sides.
  const SurfaceType surface = _isometricGrid->GetSurfaceType(gridArea.Index());
  auto area = std::make_unique<Area>();
  area->gridArea = gridArea;
  area->topNode = GetOrCreateNode({tu, tv});
  area->rightNode = GetOrCreateNode({iu, tv});
  area->bottomNode = GetOrCreateNode({iu, iv});
  area->leftNode = GetOrCreateNode({tu, iv});
  // Being listed as an owner is what keeps a node in the graph.
  for (Node* node : area->Nodes()) node->_areas.push_back(&stoepArea);
  const std::int32_t s = IsometricGrid::GetSortingOrder(gridArea);
  // The four end tiles, in the example above a = (8, 7), b = (10, 7), c = (8, 8) and d = (10, 8).
  // For an area of one tile they are all the same, and the choice below makes no difference.
  const GridIndex a(tu + 1, tv + 1);
  const GridIndex b(iu, tv + 1);
  const GridIndex c(tu + 1, iv);
  const GridIndex d(iu, iv);
  IRandomProvider& random = korv_detail::ProviderOrDefault(_random);
  // Each side's piece stands on one of the side's two end tiles, chosen once.
  const auto pick = [&random](const GridIndex& first, const GridIndex& second) {
    return random.Range(0.0f, 1.0f) < 0.5f ? first : second;
  };
  // The NE and NW sides sort one below the area and the SE and SW sides one above it. Each line
  // draws one random number, so changing their order changes the layout a seeded provider gives.
  area->neEdge = std::make_unique<Edge>(*_stoepsGrid, stoepArea, pick(b, a), Direction::NE, surface, s - 1);
  area->seEdge = std::make_unique<Edge>(*_stoepsGrid, stoepArea, pick(d, b), Direction::SE, surface, s + 1);
  area->swEdge = std::make_unique<Edge>(*_stoepsGrid, stoepArea, pick(d, c), Direction::SW, surface, s + 1);
  area->nwEdge = std::make_unique<Edge>(*_stoepsGrid, stoepArea, pick(c, a), Direction::NW, surface, s - 1);
  _areas.emplace(&stoepArea, std::move(area));
  _areaOrder.push_back(&stoepArea);
}

// An unregistered area is ignored. Corners shared with other areas are drawn again too, so a
// neighbour's corner piece may change, while its sides stay as they are.
void StoepDecorationsGraph::UpdateArea(const IStoepArea& stoepArea) {
  const auto it = _areas.find(&stoepArea);
  if (it == _areas.end()) return;
  for (Node* node : it->second->Nodes()) UpdateNode(*node);
  for (Edge* edge : it->second->Edges()) UpdateDecorationLocation(*edge);
}

// The area leaves both containers before any event fires, so a listener that lists the decorations
// no longer finds its sides. The local pointer keeps the edges alive until their removals have
// been announced.
void StoepDecorationsGraph::DeregisterArea(const IStoepArea& stoepArea) {
  const auto it = _areas.find(&stoepArea);
  if (it == _areas.end()) return;
  std::unique_ptr<Area> area = std::move(it->second);
  _areas.erase(it);
  // The search finds its entry because RegisterArea and this method change both containers
  // together; erasing end() would be undefined.
  _areaOrder.erase(std::find(_areaOrder.begin(), _areaOrder.end(), &stoepArea));
  for (Node* node : area->Nodes()) {
    auto& areas = node->_areas;
    // The owner goes before UpdateNode runs, since UpdateNode decides by the owners that remain. A
    // piece still standing refers to this same list and sees the change at once.
    if (const auto entry = std::find(areas.begin(), areas.end(), &stoepArea); entry != areas.end()) areas.erase(entry);
    UpdateNode(*node);
  }
  for (Edge* edge : area->Edges()) RemoveDecorationLocation(*edge);
}

// Refreshes a node that still has an owner, or drops it from the graph. In the second case the
// node is destroyed before the method returns, so the caller must not use the reference again.
void StoepDecorationsGraph::UpdateNode(Node& node) {
  if (node.HasOwner()) {
    node.UpdateData();
    UpdateDecorationLocation(node);
    return;
  }
  const auto it = _nodes.find(node.Index());
  if (it == _nodes.end()) return;
  // Taken out of the map first, so FindNode already returns null when the removal is announced.
  // The node itself must outlive that event because its piece points to the node's owner list.
  std::unique_ptr<Node> dropped = std::move(it->second);
  _nodes.erase(it);
  RemoveDecorationLocation(*dropped);
}

// The old piece leaves its place before its removal is announced but lives until the listeners
// have returned. The new one is stored before it is announced, so a listener can already find it
// through the graph.
void StoepDecorationsGraph::UpdateDecorationLocation(DecorationLocation& location) {
  if (location._decoration) {
    std::unique_ptr<StoepDecoration> removed = std::move(location._decoration);
    DecorationRemovedEvent.Fire(*removed);
  }
  location._decoration = TryGetDecoration(location);
  if (location._decoration) DecorationAddedEvent.Fire(*location._decoration);
}

void StoepDecorationsGraph::RemoveDecorationLocation(DecorationLocation& location) {
  if (!location._decoration) return;
  std::unique_ptr<StoepDecoration> removed = std::move(location._decoration);
  DecorationRemovedEvent.Fire(*removed);
}

// Draws in a fixed order: the entry, then the position, then the flip if it is left to chance.
// Null means that no entry fits, and the place stays empty.
std::unique_ptr<StoepDecoration> StoepDecorationsGraph::TryGetDecoration(const DecorationLocation& location) {
  IRandomProvider& random = korv_detail::ProviderOrDefault(_random);
  const StoepDecorationProperties* properties = _stoepDecorationPropertiesList->TryGetRandomStoepDecoration(
      location.GetSurfaceType(), location.GetPlacementFlags(), location.GetOrientation(), &random);
  if (properties == nullptr) return nullptr;
  const GridPoint position = location.GetPosition(random);
  const std::int32_t sorting = location.GetSortingOrder();
  // A mirrorable entry facing All is flipped half the time. Otherwise the facings decide: an entry
  // for NE on a NE side stays as drawn, while one accepted there through its mirror image is
  // flipped.
  const bool mirrored = properties->Mirrorable() && properties->Orientation() == Direction::All
                            ? random.Range(0.0f, 1.0f) < 0.5f
                            : properties->Orientation() != location.GetOrientation();
  return std::make_unique<StoepDecoration>(location.Index(), position, sorting, mirrored, *properties,
                                           location.Areas());
}

// Corners come first, in index order, then sides by registration. Walking _areas directly would
// give an order that depends on addresses and hashing.
std::vector<const StoepDecoration*> StoepDecorationsGraph::Decorations() const {
  std::vector<const StoepDecoration*> result;
  for (const auto& [index, node] : _nodes) {
    if (node->Decoration() != nullptr) result.push_back(node->Decoration());
  }
  for (const IStoepArea* key : _areaOrder) {
    for (const Edge* edge : _areas.at(key)->Edges()) {
      if (edge->Decoration() != nullptr) result.push_back(edge->Decoration());
    }
  }
  return result;
}

// Finds corner pieces by index rather than through the area's own node pointers, which is how
// other areas' corners can be included. An unregistered area gives an empty list.
std::vector<const StoepDecoration*> StoepDecorationsGraph::GetDecorations(const IStoepArea& stoepArea) const {
  std::vector<const StoepDecoration*> result;
  const auto it = _areas.find(&stoepArea);
  if (it == _areas.end()) return result;
  for (const GridIndex& index : it->second->gridArea.Expand(1).EdgeIndices()) {
    const Node* node = FindNode(index);
    if (node != nullptr && node->Decoration() != nullptr) result.push_back(node->Decoration());
  }
  for (const Edge* edge : it->second->Edges()) {
    if (edge->Decoration() != nullptr) result.push_back(edge->Decoration());
  }
  return result;
}

const StoepDecorationsGraph::Node* StoepDecorationsGraph::FindNode(const GridIndex& index) const {
  const auto it = _nodes.find(index);
  return it != _nodes.end() ? it->second.get() : nullptr;
}

}  // namespace isle
