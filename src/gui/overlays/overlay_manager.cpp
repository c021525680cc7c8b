/*
 * Gives world objects a canvas of their own for icons and keeps it in place. The manager makes the
 * canvas when a link first needs one and hands it over; from then on the link moves it whenever
 * its bounds change, switches it on and off with itself and destroys it at its own end. The
 * manager keeps references that can go null, through which it passes camera and tap state to
 * existing canvases, while a new canvas receives both as it is made. Tap requests act on the ray
 * casters directly, but visibility requests only store a flag and raise an event.
 */
#include "src/gui/overlays/overlay_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_templates.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_type.h"
#include "src/gui/input/input_disable_request_handler.h"

namespace isle {

namespace {

// The engine's vector equality.
bool SameVector(engine::Vector3 a, engine::Vector3 b) {
  // Compares the squared distance, so vectors less than 0.00001 apart count as equal; a gap of
  // 0.001 gives 0.000001 and counts as different.
  const engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

bool IsEmpty(const engine::Bounds& bounds) { return SameVector(bounds.extents, {}); }

// Takes the sprite's local rectangle to world space by scale and position; rotation plays no part.
// With a rectangle from x = 0, 2 wide, scale -3 and origin 10, the centre is 10 + 1 * -3 = 7 and
// the width 6.
engine::Bounds SpriteBounds(const engine::SpriteRenderer& renderer) {
  const engine::Rect local = renderer.sprite().bounds();
  const engine::Vector3 scale = renderer.transform()->lossyScale();
  const engine::Vector3 origin = renderer.transform()->position();
  const engine::Vector3 center{origin.x + (local.x + local.width * 0.5f) * scale.x,
                               origin.y + (local.y + local.height * 0.5f) * scale.y, origin.z};
  // A mirrored sprite has a negative scale, but a size must stay positive.
  return engine::Bounds(center, {std::fabs(local.width * scale.x), std::fabs(local.height * scale.y), 0});
}

}  // namespace

void OverlayLinkParent::SetPositionAndSize(const engine::Bounds& bounds) {
  transform()->SetPosition(bounds.center);
  // Extents are half sizes, hence the doubling.
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetSizeDelta({bounds.extents.x * 2, bounds.extents.y * 2});
}

void OverlayLinkParent::UpdateSortOrder(int sortingOrder) {
  if (_canvas != nullptr) _canvas->SetSortingOrder(sortingOrder);
}

void OverlayLink::Initialize(OverlayLinkParent* overlayParent) {
  _overlayParent = overlayParent;
  UpdateOverlayPosition();
}

// Remembers the bounds it places, because LateUpdate compares against them. The sorting order is
// read here too, so it is refreshed along with a placement and not by a change of order alone.
void OverlayLink::UpdateOverlayPosition() {
  OverlayLinkParent* parent = _overlayParent.get();
  if (parent == nullptr) return;
  _lastShownBounds = Bounds();
  parent->SetPositionAndSize(_lastShownBounds);
  parent->UpdateSortOrder(SortingOrder());
}

bool OverlayLink::BoundsChanged(const engine::Bounds& bounds) const {
  if (IsEmpty(bounds)) return false;
  // A change of size about the same centre counts as much as a move.
  return !SameVector(bounds.center, _lastShownBounds.center) || !SameVector(bounds.extents, _lastShownBounds.extents);
}

void OverlayLink::Start() { UpdateOverlayPosition(); }

void OverlayLink::OnEnable() {
  // The canvas is created under the manager, not under this object, so it has to be switched by
  // hand here and in OnDisable.
  if (OverlayLinkParent* parent = _overlayParent.get(); parent != nullptr && !parent->gameObject()->activeSelf()) {
    parent->gameObject()->SetActive(true);
  }
  // LateUpdate did not follow the object while the link was off, so the canvas may be out of
  // place.
  UpdateOverlayPosition();
}

void OverlayLink::OnDisable() {
  if (OverlayLinkParent* parent = _overlayParent.get(); parent != nullptr && parent->gameObject()->activeSelf()) {
    parent->gameObject()->SetActive(false);
  }
}

void OverlayLink::LateUpdate() {
  // Links that never had an overlay stop here, before any bounds are worked out.
  if (_overlayParent.get() == nullptr) return;
  if (BoundsChanged(Bounds())) UpdateOverlayPosition();
}

void OverlayLink::OnDestroy() {
  // The link owns its canvas: nothing else here destroys it when the world object goes. The
  // reference is already null if the canvas went first.
  if (OverlayLinkParent* parent = _overlayParent.get()) engine::Destroy(parent->gameObject());
  _overlayParent = nullptr;
}

engine::Bounds OverlayLinkCollider::Bounds() const {
  if (_collider == nullptr) return {};
  if (_collider->isActiveAndEnabled()) return _collider->bounds();
  // A collider that is off has its box worked out from its own data: origin 4, offset 1, size 3
  // and scale 2 give a centre of 4 + 1 * 2 = 6 and a width of 6.
  const engine::Vector3 scale = _collider->transform()->lossyScale();
  const engine::Vector3 origin = _collider->transform()->position();
  const engine::Vector2 offset = _collider->offset();
  const engine::Vector2 size = _collider->size();
  return engine::Bounds({origin.x + offset.x * scale.x, origin.y + offset.y * scale.y, origin.z},
                        {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), 0});
}

int OverlayLinkGridObjectRenderer::SortingOrder() const {
  if (_gridObjectRenderer == nullptr || _gridObjectRenderer->SpriteRenderer() == nullptr) return 0;
  return _gridObjectRenderer->SpriteRenderer()->sortingOrder();
}

engine::Bounds OverlayLinkGridObjectRenderer::Bounds() const {
  if (_gridObjectRenderer == nullptr) return {};
  // A building behind its construction yard has its tap area switched off; its picture still tells
  // where it stands.
  if (engine::PolygonCollider2D* collider = _gridObjectRenderer->Collider()) {
    const engine::Bounds bounds = collider->bounds();
    // An empty area falls through to the sprite. With neither, the empty result makes LateUpdate
    // leave the overlay where it was.
    if (!IsEmpty(bounds)) return bounds;
  }
  if (engine::SpriteRenderer* renderer = _gridObjectRenderer->SpriteRenderer()) return SpriteBounds(*renderer);
  return {};
}

void OverlayInputHandler::EnableInput() {
  // Stored first, because the manager reads the flag back through IsInputEnabled.
  _inputEnabled = true;
  _manager.ApplyRaycastersEnabled();
}

void OverlayInputHandler::DisableInput() {
  _inputEnabled = false;
  _manager.ApplyRaycastersEnabled();
}

void OverlayVisibilityHandler::EnableInput() {
  // Set before the event, so that a listener asking IsVisible gets the new state. No canvas is
  // touched here; hiding is up to the listeners.
  _isVisible = true;
  VisibilityChangedEvent.Fire(true);
}

void OverlayVisibilityHandler::DisableInput() {
  _isVisible = false;
  VisibilityChangedEvent.Fire(false);
}

OverlayManager::OverlayManager() : _inputHandler(*this) {}

OverlayManager::~OverlayManager() = default;

void OverlayManager::SetCamera(engine::Camera* camera) {
  _camera = camera;
  for (const auto& parent : _parents) {
    // Reaches canvases that already exist; later ones take _camera when they are made.
    if (OverlayLinkParent* live = parent.get(); live != nullptr && live->Canvas() != nullptr) live->Canvas()->SetWorldCamera(camera);
  }
}

void OverlayManager::SetFlags(InputHandlerFlags inputFlags, InputHandlerFlags visibilityFlags) {
  _inputHandler.SetFlags(inputFlags);
  _visibilityHandler.SetFlags(visibilityFlags);
}

void OverlayManager::Initialize(std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler) {
  if (inputDisableRequestHandler == nullptr) return;
  // Held weakly, so the manager does not keep the request handler alive. Both input handlers are
  // members registered by reference and must be unregistered before the manager goes, which
  // OnDestroy does.
  _inputDisableRequestHandler = inputDisableRequestHandler;
  inputDisableRequestHandler->RegisterInputHandler(_inputHandler);
  inputDisableRequestHandler->RegisterInputHandler(_visibilityHandler);
  _registered = true;
}

OverlayLinkParent& OverlayManager::GetOrCreateOverlayParent(OverlayLink& link) {
  if (OverlayLinkParent* existing = link.OverlayParent()) return *existing;
  OverlayLinkParent* parent =
      _overlayLinkParentTemplate ? _overlayLinkParentTemplate(transform()) : BuildOverlayLinkParent(transform());
  parent->gameObject()->SetName("Overlay(" + link.gameObject()->name() + ")");
  if (parent->Canvas() != nullptr && _camera != nullptr) parent->Canvas()->SetWorldCamera(_camera);
  // ApplyRaycastersEnabled reached just the canvases of its time, so one made while taps are off
  // must start with them off.
  if (parent->Raycaster() != nullptr) parent->Raycaster()->SetEnabled(_inputHandler.IsInputEnabled());
  // Dead references are dropped here, before one is added, which keeps the list from growing as
  // objects come and go. Between creations it may hold nulls, so the other loops check for them.
  _parents.erase(std::remove_if(_parents.begin(), _parents.end(), [](const auto& p) { return p.get() == nullptr; }),
                 _parents.end());
  _parents.emplace_back(parent);
  // A link switched off before its first icon keeps its overlay switched off too.
  if (!link.isActiveAndEnabled()) parent->gameObject()->SetActive(false);
  // Comes last, since it places and sorts the canvas at once.
  link.Initialize(parent);
  return *parent;
}

GridTileIcon* OverlayManager::CreateIcon(OverlayLink& link, GridTileIconType iconType) {
  OverlayLinkParent& parent = GetOrCreateOverlayParent(link);
  if (_iconAssetCollection == nullptr) {
    _iconAssetCollection = std::make_shared<GridTileIconAssetCollection>(GridTileIconStyle::Load());
  }
  GridTileIcon* icon = _iconAssetCollection->Instantiate(iconType, parent.transform());
  // The canvas made above stays with the link even without an icon, and the next call uses it
  // again.
  if (icon == nullptr) {
    engine::Log::ErrorFormat("{0}: no template for '{1}'", "GridTileIconAssetCollection", GridTileIconTypeName(iconType));
  }
  return icon;
}

void OverlayManager::LogWrongIconType(GridTileIconType iconType, const char* expected, const GridTileIcon& icon) {
  // Through a reference to a polymorphic class, typeid names the icon's real class, not
  // GridTileIcon.
  engine::Log::ErrorFormat("{0} '{1}' is not of type '{2}', but is '{3}'", "GridTileIconType",
                           GridTileIconTypeName(iconType), expected, typeid(icon).name());
}

void OverlayManager::ApplyRaycastersEnabled() {
  for (const auto& parent : _parents) {
    if (OverlayLinkParent* live = parent.get(); live != nullptr && live->Raycaster() != nullptr) {
      live->Raycaster()->SetEnabled(_inputHandler.IsInputEnabled());
    }
  }
}

void OverlayManager::OnDestroy() {
  if (_registered) {
    // The request handler may have gone first; then there is nothing left to unregister from.
    if (auto handler = _inputDisableRequestHandler.lock()) {
      handler->UnregisterInputHandler(_inputHandler);
      handler->UnregisterInputHandler(_visibilityHandler);
    }
  }
  _registered = false;
  _inputDisableRequestHandler.reset();
}

OverlayLinkParent* BuildOverlayLinkParent(engine::Transform* parent) {
  engine::RectTransform* rect = engine::RectTransform::Create("Overlay", parent);
  // SetPositionAndSize puts the position on the bounds' centre; with a corner pivot the canvas
  // would sit half its size away.
  rect->SetPivot({0.5f, 0.5f});
  auto* canvas = rect->gameObject()->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::WorldSpace);
  canvas->SetSortingLayerName("Overlay");
  // Pictures are made at twice their shown size; at the engine's default of 100 a sliced picture's
  // corners would swell over the whole of a progress bar.
  canvas->SetReferencePixelsPerUnit(1);
  auto* raycaster = rect->gameObject()->AddComponent<engine::GraphicRaycaster>();
  auto* overlay = rect->gameObject()->AddComponent<OverlayLinkParent>();
  overlay->SetCanvas(canvas, raycaster);
  return overlay;
}

}  // namespace isle
