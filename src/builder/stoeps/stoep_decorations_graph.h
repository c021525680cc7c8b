// Where the small sidewalk pieces stand: four places at the corners of every sidewalk area (shared
// with areas meeting there) and four along its sides, each given a piece at random, by weight, among
// those that fit its ground, its kind of place and the side it faces.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "src/builder/stoeps/stoep_area.h"
#include "src/builder/stoeps/stoep_decoration_properties.h"
#include "src/builder/stoeps/stoeps_grid.h"
#include "src/grid/grid_point.h"

namespace isle {

class IsometricGrid;
class IRandomProvider;

// A placed piece, fixed once made: the graph replaces it rather than changing it. Index, position,
// sorting order and flip are copies, but the properties and the owner list are borrowed, so the
// properties list and the piece's place must both outlive it.
class StoepDecoration {
 public:
  StoepDecoration(const GridIndex& index, const GridPoint& position, std::int32_t sortingOrder, bool isMirrored,
                  const isle::StoepDecorationProperties& properties, const std::vector<const IStoepArea*>& areas)
      : _index(index), _position(position), _sortingOrder(sortingOrder), _isMirrored(isMirrored),
        _properties(&properties), _areas(&areas) {}

  const GridIndex& Index() const { return _index; }
  const GridPoint& Position() const { return _position; }
  std::int32_t SortingOrder() const { return _sortingOrder; }
  bool IsMirrored() const { return _isMirrored; }
  const isle::StoepDecorationProperties& StoepDecorationProperties() const { return *_properties; }
  // The areas owning its place, so that it hides with their buildings; live while it stands.
  const std::vector<const IStoepArea*>& Areas() const { return *_areas; }

 private:
  GridIndex _index;
  GridPoint _position;
  std::int32_t _sortingOrder;
  bool _isMirrored;
  const isle::StoepDecorationProperties* _properties;
  // Points to the vector inside the node or edge. Both are held by unique_ptr, so its address does
  // not move while the place exists.
  const std::vector<const IStoepArea*>* _areas;
};

// The part of the graph that the views depend on: what stands now, and what is added or removed
// later.
class IReadOnlyStoepDecorationsGrid {
 public:
  virtual ~IReadOnlyStoepDecorationsGrid() = default;
  virtual std::vector<const StoepDecoration*> Decorations() const = 0;
  // The area's own corner and side pieces, and those of other areas' corners on its ring.
  virtual std::vector<const StoepDecoration*> GetDecorations(const IStoepArea& stoepArea) const = 0;
  // Fired once the piece is in its place, so Decorations() already includes it.
  engine::Event<const StoepDecoration&> DecorationAddedEvent;
  // The piece is destroyed soon after the listeners return, so they must let go of its address
  // during the call.
  engine::Event<const StoepDecoration&> DecorationRemovedEvent;
};

class StoepDecorationsGraph final : public IReadOnlyStoepDecorationsGrid {
 public:
  // A place that can hold one piece. The graph asks for surface, kind and orientation to choose an
  // entry, then for position and sorting order to set it down, so corners and sides share the same
  // drawing code.
  class DecorationLocation {
   public:
    explicit DecorationLocation(const GridIndex& index) : _index(index) {}
    virtual ~DecorationLocation() = default;
    const GridIndex& Index() const { return _index; }
    const StoepDecoration* Decoration() const { return _decoration.get(); }
    bool HasOwner() const { return !Areas().empty(); }

    virtual const std::vector<const IStoepArea*>& Areas() const = 0;
    virtual GridPoint GetPosition(IRandomProvider& random) const = 0;
    virtual std::int32_t GetSortingOrder() const = 0;
    virtual SurfaceType GetSurfaceType() const = 0;
    virtual StoepDecorationPlacementFlags GetPlacementFlags() const = 0;
    virtual Direction GetOrientation() const = 0;

   private:
    // Lets the graph, and not the subclasses, set and clear the piece.
    friend class StoepDecorationsGraph;
    GridIndex _index;
    // Null until the first update, and after an update in which no entry fitted.
    std::unique_ptr<StoepDecoration> _decoration;
  };

  // A corner place, possibly shared by several areas. Its surface, offset and kind are a stored
  // reading of the grid, as fresh as the last UpdateData.
  class Node final : public DecorationLocation {
   public:
    Node(const IReadOnlyStoepsGrid& stoepsGrid, const GridIndex& index);
    const std::vector<const IStoepArea*>& Areas() const override { return _areas; }
    GridPoint GetPosition(IRandomProvider&) const override;
    std::int32_t GetSortingOrder() const override { return _sortingOrder; }
    SurfaceType GetSurfaceType() const override { return _surfaceType; }
    StoepDecorationPlacementFlags GetPlacementFlags() const override { return _placementFlags; }
    // A corner faces no side, so entries of any orientation pass the facing test.
    Direction GetOrientation() const override { return Direction::None; }
    const GridPoint& Offset() const { return _offset; }
    // Must run before a piece is drawn; until then surface and kind are None and the offset is
    // zero. UpdateNode sees to that order.
    void UpdateData();

   private:
    friend class StoepDecorationsGraph;
    const IReadOnlyStoepsGrid* _stoepsGrid;
    // Areas with a corner here, not owned. RegisterArea adds to the list and DeregisterArea takes
    // away; once it is empty the node is dropped.
    std::vector<const IStoepArea*> _areas;
    std::int32_t _sortingOrder;
    SurfaceType _surfaceType = SurfaceType::None;
    GridPoint _offset{0, 0};
    StoepDecorationPlacementFlags _placementFlags = StoepDecorationPlacementFlags::None;
  };

  // A side place belonging to exactly one area and owned by that area's record, so it is never
  // shared as a node is.
  class Edge final : public DecorationLocation {
   public:
    Edge(const IReadOnlyStoepsGrid& stoepsGrid, const IStoepArea& owner, const GridIndex& index, Direction orientation,
         SurfaceType surfaceType, std::int32_t sortingOrder);
    const std::vector<const IStoepArea*>& Areas() const override { return _areas; }
    GridPoint GetPosition(IRandomProvider& random) const override;
    std::int32_t GetSortingOrder() const override { return _sortingOrder; }
    SurfaceType GetSurfaceType() const override { return _surfaceType; }
    // Worked out from the grid at each call, while surface and sorting order keep their
    // registration values.
    StoepDecorationPlacementFlags GetPlacementFlags() const override;
    Direction GetOrientation() const override { return _orientation; }

   private:
    const IReadOnlyStoepsGrid* _stoepsGrid;
    Direction _orientation;
    SurfaceType _surfaceType;
    std::int32_t _sortingOrder;
    // A list of one, kept as a vector so that Areas() can return the same kind of reference as a
    // node does.
    std::vector<const IStoepArea*> _areas;
  };

  // random, when given, outlives the graph; without it the engine's generator draws.
  StoepDecorationsGraph(const IReadOnlyStoepsGrid& stoepsGrid, const IsometricGrid& isometricGrid,
                        const StoepDecorationPropertiesList& stoepDecorationPropertiesList,
                        IRandomProvider* random = nullptr);
  ~StoepDecorationsGraph() override;
  StoepDecorationsGraph(const StoepDecorationsGraph&) = delete;
  StoepDecorationsGraph& operator=(const StoepDecorationsGraph&) = delete;

  // The area's address is its key and is stored in its nodes and edges, so the area must stay
  // alive and in place until it is deregistered. Its rectangle is copied: a later change to it is
  // not followed.
  void RegisterArea(const IStoepArea& stoepArea);
  // Call this after the stoeps have changed, since the graph does not listen to the stoeps grid
  // itself.
  void UpdateArea(const IStoepArea& stoepArea);
  // Does nothing for an area that is not registered, so a second call is harmless.
  void DeregisterArea(const IStoepArea& stoepArea);

  std::vector<const StoepDecoration*> Decorations() const override;
  std::vector<const StoepDecoration*> GetDecorations(const IStoepArea& stoepArea) const override;

  // Null when no area has a corner there.
  const Node* FindNode(const GridIndex& index) const;

 private:
  // What the graph keeps for one registered area. The nodes are borrowed from _nodes and may be
  // shared; the edges are owned and go with this record.
  struct Area {
    GridArea gridArea;
    Node* topNode;
    Node* rightNode;
    Node* bottomNode;
    Node* leftNode;
    std::unique_ptr<Edge> neEdge, seEdge, swEdge, nwEdge;
    // Updates follow this order, and that of Edges(), so the two orders also decide which place
    // uses which random draw.
    std::array<Node*, 4> Nodes() const { return {topNode, rightNode, bottomNode, leftNode}; }
    std::array<Edge*, 4> Edges() const { return {neEdge.get(), seEdge.get(), swEdge.get(), nwEdge.get()}; }
  };

  Node* GetOrCreateNode(const GridIndex& index);
  // May destroy the node passed in, if no area owns it any more.
  void UpdateNode(Node& node);
  void UpdateDecorationLocation(DecorationLocation& location);
  void RemoveDecorationLocation(DecorationLocation& location);
  std::unique_ptr<StoepDecoration> TryGetDecoration(const DecorationLocation& location);

  const IReadOnlyStoepsGrid* _stoepsGrid;
  const IsometricGrid* _isometricGrid;
  const StoepDecorationPropertiesList* _stoepDecorationPropertiesList;
  // May be null; it is resolved at each use.
  IRandomProvider* _random;
  // Sorted by index, so listing the corners gives the same order whatever order the areas came in.
  std::map<GridIndex, std::unique_ptr<Node>, GridIndexOrder> _nodes;
  std::unordered_map<const IStoepArea*, std::unique_ptr<Area>> _areas;
  // Registration order, the order the pieces are listed in.
  std::vector<const IStoepArea*> _areaOrder;
};

}  // namespace isle
