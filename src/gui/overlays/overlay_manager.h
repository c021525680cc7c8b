// Icons, balloons and rising texts that belong to objects of a world (an island, the world map) are
// interface overlays that follow those objects: each object carries an OverlayLink, whose small
// world canvas (OverlayLinkParent) is made on demand, sits on the object's bounds and sorts like the
// object. Input-disable requests can switch overlay taps off and hide every overlay of a world.
#pragma once

#include <cstdint>
#include <functional>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/input/i_input_handler.h"

namespace engine {
class BoxCollider2D;
class Camera;
class Canvas;
class Collider2D;
class GraphicRaycaster;
class Transform;
}  // namespace engine

namespace isle {

enum class GridTileIconType : std::int32_t;
class GridObjectRenderer;
class GridTileIcon;
class GridTileIconAssetCollection;
class InputDisableRequestHandler;
class OverlayManager;

// The overlay canvas of one link.
class OverlayLinkParent : public engine::Component {
 public:
  void SetCanvas(engine::Canvas* canvas, engine::GraphicRaycaster* raycaster) {
    _canvas = canvas;
    _raycaster = raycaster;
  }
  engine::Canvas* Canvas() const { return _canvas; }
  engine::GraphicRaycaster* Raycaster() const { return _raycaster; }
  // Centre on the bounds' centre, the size of their width and height.
  void SetPositionAndSize(const engine::Bounds& bounds);
  void UpdateSortOrder(int sortingOrder);

 private:
  engine::Canvas* _canvas = nullptr;
  engine::GraphicRaycaster* _raycaster = nullptr;
};

// On a world object that can carry overlays.
class OverlayLink : public engine::Component {
 public:
  // None before the first overlay, and once the world's overlays went first.
  OverlayLinkParent* OverlayParent() const { return _overlayParent.get(); }
  // Sets the parent and places it at once.
  void Initialize(OverlayLinkParent* overlayParent);
  void UpdateOverlayPosition();
  const engine::Bounds& LastShownBounds() const { return _lastShownBounds; }
  // Where the object is now.
  engine::Bounds WorldBounds() const { return Bounds(); }

  virtual int SortingOrder() const = 0;

 protected:
  virtual engine::Bounds Bounds() const = 0;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Zero extents never count: an object that is briefly empty keeps its overlay where it was.
  bool BoundsChanged(const engine::Bounds& bounds) const;

  engine::Bounds _lastShownBounds;
  engine::ObjectRef<OverlayLinkParent> _overlayParent;
};

// Follows a collider: its live bounds while it takes part, else its box from size and offset.
class OverlayLinkCollider : public OverlayLink {
 public:
  void SetCollider(engine::BoxCollider2D* collider) { _collider = collider; }
  int SortingOrder() const override { return 0; }

 protected:
  engine::Bounds Bounds() const override;

 private:
  engine::BoxCollider2D* _collider = nullptr;
};

// Follows a building's or scenery item's main renderer: its tap area, else its sprite.
class OverlayLinkGridObjectRenderer : public OverlayLink {
 public:
  void SetGridObjectRenderer(GridObjectRenderer* renderer) { _gridObjectRenderer = renderer; }
  int SortingOrder() const override;

 protected:
  engine::Bounds Bounds() const override;

 private:
  GridObjectRenderer* _gridObjectRenderer = nullptr;
};

// Switches the taps of a world's overlays off and on.
class OverlayInputHandler final : public IInputHandler {
 public:
  explicit OverlayInputHandler(OverlayManager& manager) : _manager(manager) {}
  void SetFlags(InputHandlerFlags flags) { _flags = flags; }
  InputHandlerFlags Flags() const override { return _flags; }
  void EnableInput() override;
  void DisableInput() override;
  bool IsInputEnabled() const { return _inputEnabled; }

 private:
  OverlayManager& _manager;
  InputHandlerFlags _flags = InputHandlerFlags::IslandOverlayInteraction;
  bool _inputEnabled = true;
};

// Hides and shows a world's overlays; raised on every request, changed or not.
class OverlayVisibilityHandler final : public IInputHandler {
 public:
  void SetFlags(InputHandlerFlags flags) { _flags = flags; }
  InputHandlerFlags Flags() const override { return _flags; }
  void EnableInput() override;
  void DisableInput() override;
  bool IsVisible() const { return _isVisible; }
  engine::Event<bool> VisibilityChangedEvent;

 private:
  InputHandlerFlags _flags = InputHandlerFlags::IslandOverlayVisibility;
  bool _isVisible = true;
};

class OverlayManager final : public engine::Component {
 public:
  // Builds a link's overlay canvas under parent.
  using OverlayLinkParentTemplate = std::function<OverlayLinkParent*(engine::Transform* parent)>;

  OverlayManager();
  ~OverlayManager() override;

  // Scene data, set by the world's builder. Without a parent template the standard one is used.
  void SetOverlayLinkParentTemplate(OverlayLinkParentTemplate overlayTemplate) {
    _overlayLinkParentTemplate = std::move(overlayTemplate);
  }
  // Without one, the standard collection is loaded at the first icon.
  void SetIconAssetCollection(std::shared_ptr<const GridTileIconAssetCollection> icons) {
    _iconAssetCollection = std::move(icons);
  }
  // The camera that sees the world; the overlays' taps are cast through it.
  void SetCamera(engine::Camera* camera);
  void SetFlags(InputHandlerFlags inputFlags, InputHandlerFlags visibilityFlags);

  // Registers the input handler, then the visibility handler.
  void Initialize(std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler);

  OverlayVisibilityHandler& VisibilityHandler() { return _visibilityHandler; }
  const OverlayVisibilityHandler& VisibilityHandler() const { return _visibilityHandler; }
  OverlayInputHandler& InputHandler() { return _inputHandler; }
  bool IsVisible() const { return _visibilityHandler.IsVisible(); }

  // The new icon under the link's overlay canvas, made on demand; the caller initialises and shows it.
  // Null when the collection has no template of the type.
  GridTileIcon* CreateIcon(OverlayLink& link, GridTileIconType iconType);
  template <class T>
  T* CreateIcon(OverlayLink& link, GridTileIconType iconType) {
    GridTileIcon* icon = CreateIcon(link, iconType);
    if (icon == nullptr) return nullptr;
    T* typed = dynamic_cast<T*>(icon);
    if (typed == nullptr) LogWrongIconType(iconType, typeid(T).name(), *icon);
    return typed;
  }
  // The link's overlay canvas, made when it has none.
  OverlayLinkParent& GetOrCreateOverlayParent(OverlayLink& link);

  // Follows the input handler's state: taps reach overlays only while it is enabled.
  void ApplyRaycastersEnabled();

 protected:
  void OnDestroy() override;

 private:
  static void LogWrongIconType(GridTileIconType iconType, const char* expected, const GridTileIcon& icon);

  OverlayInputHandler _inputHandler;
  OverlayVisibilityHandler _visibilityHandler;
  OverlayLinkParentTemplate _overlayLinkParentTemplate;
  std::shared_ptr<const GridTileIconAssetCollection> _iconAssetCollection;
  engine::Camera* _camera = nullptr;
  std::weak_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  bool _registered = false;
  std::vector<engine::ObjectRef<OverlayLinkParent>> _parents;
};

// The standard overlay canvas: a world canvas on the "Overlay" sorting layer with its own ray caster.
OverlayLinkParent* BuildOverlayLinkParent(engine::Transform* parent);

}  // namespace isle
