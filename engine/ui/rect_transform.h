// The rectangle of a user interface object, placed relative to its parent's rectangle: two anchors
// (normalised points of the parent's rectangle), a pivot (the normalised point of this rectangle
// that sits at the object's position), the pivot's offset from the anchors' reference point
// (anchoredPosition) and the size beyond the anchors' distance (sizeDelta). It lives beside the
// object's Transform and keeps the Transform's local position in step: a tween that moves the
// Transform moves the anchored position with it, and a parent that changes size carries the
// rectangle along as its anchors say.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/render/rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class ICanvasRaycastFilter;
class ILayoutController;
class ILayoutElement;
class ILayoutGroup;
class ILayoutIgnorer;
class Mask;
class RectMask2D;
class UIBehaviour;

class RectTransform : public Component {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  RectTransform();
  ~RectTransform() override;

  // A new object with a rectangle, as a child of parent (a root of the active scene when null).
  static RectTransform* Create(std::string name, RectTransform* parent = nullptr);
  static RectTransform* Create(std::string name, Transform* parent);

  Vector2 anchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 anchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor);
  // Both anchors at once.
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 size);
  // The lower-left corner relative to the lower-left anchor, the upper-right corner relative to the
  // upper-right anchor.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 offset);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 offset);

  // The rectangle in its own local space, the pivot at the origin.
  Rect rect() const;
  // Lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // Sets the size along an axis, keeping the anchors (sizeDelta absorbs the difference).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors both ends of an axis to one parent edge, inset from it, with that size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent's rectangle, or null when the parent has none (or there is no parent).
  RectTransform* parentRect() const;
  // The nearest enabled canvas on this object or above it.
  Canvas* GetCanvas() const;

  // Brings the Transform's local position in step with a parent that changed size or was changed.
  // Readers of this class do it themselves; callers that read the Transform directly after changing
  // a parent's rectangle may call it.
  void Refresh() const;

  // Increases whenever the rectangle's size or anchoring changes, so caches can tell.
  std::uint32_t version() const { return _version; }

  // The interface components on this object, looked up again only when its components change.
  // Whether each is enabled is for the caller to check.
  struct Components {
    template <class I>
    struct Entry {
      const Component* component;
      I* item;
    };
    struct Element {
      const Component* component;
      ILayoutElement* item;
      const ILayoutIgnorer* ignorer;  // the same component as an ignorer, or null
    };
    std::vector<UIBehaviour*> behaviours;
    std::vector<Element> elements;
    std::vector<Entry<ILayoutController>> controllers;  // self controllers first
    std::vector<Entry<ILayoutGroup>> groups;
    std::vector<Entry<ILayoutIgnorer>> ignorers;
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> canvasGroups;
    std::vector<Mask*> masks;
    std::vector<RectMask2D*> rectMasks;
    std::vector<Canvas*> canvases;
    std::vector<Entry<ICanvasRaycastFilter>> raycastFilters;
  };
  const Components& components() const;
  // The rectangles of the children (null for a child without one), in sibling order.
  const std::vector<RectTransform*>& ChildRects() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Canvas;
  friend class CanvasWalk;
  friend class CanvasRenderPass;
  friend class CanvasUpdateRegistry;
  friend class LayoutRebuilder;

  struct ParentSpace {
    Rect rect;  // the parent's rectangle in its local space
    bool hasRect = false;
  };
  ParentSpace ParentRectSpace() const;
  // The parent-space point that anchoredPosition is measured from.
  Vector2 AnchorReference(const Rect& parent) const;
  Vector2 SizeFor(const Rect& parent) const;
  // Brings this rectangle in step with the given parent rectangle (already in step itself).
  void RefreshFrom(const RectTransform* parent, const Rect& parentRect) const;
  void Changed();

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};

  // What the last refresh saw and wrote, so a change of parent or a direct move of the Transform is
  // told apart from a parent that changed size.
  mutable const Transform* _seenParent = nullptr;
  mutable Vector2 _anchorRef;
  mutable Vector2 _writtenLocal;
  mutable Rect _rect{-50, -50, 100, 100};
  mutable bool _parentChanged = false;
  std::uint32_t _version = 0;
  mutable std::uint64_t _refreshedEpoch = 0;
  mutable std::uint64_t _refreshedParenting = 0;
  mutable const Transform* _parentRectFor = nullptr;  // the parent Transform _parentRect was found for
  mutable RectTransform* _parentRect = nullptr;
  mutable std::uint64_t _parentRectGeneration = 0;
  mutable Components _components;
  mutable std::uint32_t _componentsVersion = ~0u;

  // Filled by the canvas pass: what it last told the object's components.
  Vector2 _notifiedSize{-1, -1};
  std::vector<const Transform*> _notifiedChildren;
  mutable std::vector<const Transform*> _seenChildren;
  mutable std::vector<RectTransform*> _childRects;
  mutable std::uint64_t _childrenGeneration = 0;  // of RectTransform::Generation() when _childRects was made
  Canvas* _canvasSeen = nullptr;
  bool _passSeen = false;

  // Counts rectangles made and destroyed, so cached lookups are made again after any was.
  static std::uint64_t& Generation();
  // Counts changes to any rectangle's size or anchoring: a rectangle whose parent and this count are
  // as at its last refresh is still in step.
  static std::uint64_t& Epoch();
  void Touch();
};

}  // namespace engine
