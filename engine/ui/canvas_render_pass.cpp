/*
 * Turns the canvas trees into batches of world-space triangles. Prepare must run first in a frame,
 * because it fills the sorted list that SubmitWorld, AfterCamera and AfterCameras pick their
 * canvases from by render mode. For a picked canvas, BuildCanvas takes the state inherited from
 * above, Visit carries it down the tree, Emit appends meshes to the open batch and Flush hands the
 * batches to a draw list. AfterCameras comes last, since it also publishes the batch count.
 */
#include "engine/ui/canvas_render_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/hierarchy_version.h"
#include "engine/render/camera.h"
#include "engine/render/orthographic_view.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/material.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// A turn purely about z is read straight from the quaternion: z = w = 0.7071 gives 2 * 45 = 90
// degrees. Without a turn the matrix is just scale and offset, which saves the trigonometry for
// upright rectangles.
Affine2D LocalMatrix(const Transform& t) {
  const Vector3 p = t.localPosition();
  const Vector3 s = t.localScale();
  const Quaternion q = t.localRotation();
  float degrees = 0;
  if (q.x == 0 && q.y == 0) {
    if (q.z != 0) degrees = 2 * std::atan2(q.z, q.w) * 180.0f / 3.14159265358979f;
  } else {
    degrees = t.localEulerAngles().z;  // the interface is flat; only the turn in the plane counts
  }
  if (degrees == 0) return {s.x, 0, 0, s.y, p.x, p.y};
  return Affine2D::FromTRS({p.x, p.y}, degrees, {s.x, s.y});
}

// The columns are the world images of the unit axes with the origin taken off, so turns and scales
// of the objects above are already in them.
Affine2D WorldMatrix(const Transform* t) {
  if (t == nullptr) return {};
  const Transform::WorldPoints& points = t->worldPoints();
  const Vector3 origin = points.origin;
  const Vector3 x = points.unitX - origin;
  const Vector3 y = points.unitY - origin;
  return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

// Areas that do not meet give a size of zero, not a negative one: 0..10 against 20..30 has its
// left edge at 20 and its right at 10, so the width becomes 0. Emit then drops what is clipped by
// it.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// No clip means unbounded, so the first area becomes the clip as it is.
std::optional<Rect> Narrow(const std::optional<Rect>& clip, const Rect& area) {
  return clip ? Intersect(*clip, area) : area;
}

// The world area a mask lets through: its graphic's mesh, or its rectangle for a RectMask2D.
std::optional<Rect> MaskArea(const GameObject& object, const Affine2D& world) {
  std::optional<Rect> area;
  for (const Mask* mask : object.GetComponents<Mask>()) {
    if (!mask->MaskEnabled()) continue;
    Graphic* graphic = mask->graphic();
    // The mesh must be current before it is measured, as masks above a canvas are not reached by
    // its own Visit.
    graphic->Rebuild();
    const auto& vertices = graphic->mesh().vertices();
    // An enabled mask whose mesh is empty keeps this zero area and hides the maskable graphics
    // below it. That differs from returning no area, which means there is no active mask.
    Rect bounds{};
    if (!vertices.empty()) {
      float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
      // The clip is an upright box, so a turned mask lets through the bounds of its corners, not
      // its exact shape.
      for (const UIVertex& v : vertices) {
        const Vector2 p = world.Apply({v.position.x, v.position.y});
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
      }
      bounds = {x0, y0, x1 - x0, y1 - y0};
    }
    area = Narrow(area, bounds);
  }
  for (const RectMask2D* mask : object.GetComponents<RectMask2D>()) {
    if (mask->isActiveAndEnabled()) area = Narrow(area, world.Bounds(mask->clipRect()));
  }
  return area;
}

// Adding 0.5 rounds to the nearest step: 255 at a tint of 0.5 is 127.5 and becomes 128. The clamp
// keeps the result within a byte.
Color32 Tint(Color32 c, const Color& tint) {
  auto channel = [](std::uint8_t v, float f) {
    const float scaled = static_cast<float>(v) * std::clamp(f, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(scaled + 0.5f);
  };
  return {channel(c.r, tint.r), channel(c.g, tint.g), channel(c.b, tint.b), channel(c.a, tint.a)};
}
}  // namespace

// The update runs before the sorted list is taken, so the list reflects any change it makes.
// Orders and depths are then reset to -1, which stays on canvases outside the list and on graphics
// the drawing does not reach.
void CanvasRenderPass::Prepare(Renderer& /*renderer*/) {
  CanvasUpdateRegistry::PerformUpdate();
  _sorted = Canvas::SortedCanvases();
  for (Canvas* canvas : Canvas::allCanvases()) {
    canvas->_renderOrder = -1;
    for (Graphic* graphic : canvas->_graphics) graphic->_depth = -1;
  }
  for (size_t i = 0; i < _sorted.size(); ++i) _sorted[i]->_renderOrder = static_cast<int>(i);
  _batchCount = 0;
}

// Gathers what a separately drawn canvas inherits from the objects above it: their matrix, group
// alpha and mask clip. The canvas's own object is left to Visit, so nothing is counted twice.
CanvasRenderPass::State CanvasRenderPass::StartState(Canvas& canvas) const {
  State state;
  const Transform* parent = canvas.transform()->parent();
  state.world = WorldMatrix(parent);
  if (parent == nullptr) return state;
  // Most objects above a canvas hold neither; looking each one's components over every frame
  // cost more than the drawing.
  if (canvas._decoratedAboveAt != HierarchyVersion()) {
    canvas._decoratedAbove.clear();
    for (const Transform* t = parent; t != nullptr; t = t->parent()) {
      const GameObject& object = *t->gameObject();
      if (object.GetComponent<CanvasGroup>() != nullptr || object.GetComponent<Mask>() != nullptr ||
          object.GetComponent<RectMask2D>() != nullptr) {
        canvas._decoratedAbove.push_back(t);
      }
    }
    canvas._decoratedAboveAt = HierarchyVersion();
  }
  // As CanvasGroup::StateFor gives it, over the objects that can change it.
  for (const Transform* t : canvas._decoratedAbove) {
    bool stop = false;
    for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!group->isActiveAndEnabled()) continue;
      state.alpha *= group->alpha();
      stop = stop || group->ignoreParentGroups();
    }
    if (stop) break;
  }
  // Masks have a loop of their own because a group that ignores its parents does not end their
  // clipping.
  for (const Transform* t : canvas._decoratedAbove) {
    if (std::optional<Rect> area = MaskArea(*t->gameObject(), WorldMatrix(t))) {
      state.clip = Narrow(state.clip, *area);
    }
  }
  return state;
}

void CanvasRenderPass::BuildCanvas(Canvas& canvas, Renderer& renderer, DrawList& list, SortingKey key) {
  RectTransform* rect = canvas.rectTransform();
  if (rect == nullptr || !canvas.isActiveAndEnabled()) return;
  // Depths restart at 0 for each canvas, and the flush at the end keeps batches from spanning two
  // canvases.
  _depth = 0;
  Visit(*rect, StartState(canvas), true, canvas, renderer);
  Flush(list, key);
}

// Draws an object's graphics before its children, so children cover their parent and later
// siblings cover earlier ones. A nested canvas that does not override sorting is drawn as part of
// this one.
void CanvasRenderPass::Visit(RectTransform& rect, const State& state, bool isUnitRoot, Canvas& unit,
                             Renderer& renderer) {
  const RectTransform::Components& components = rect.components();
  // The canvas being built is exempt, or one that overrides sorting would turn itself away here.
  if (!isUnitRoot) {
    for (const Canvas* canvas : components.canvases) {
      if (canvas->enabled() && canvas->overrideSorting()) return;  // drawn in its own place
    }
  }
  State mine{state.world * LocalMatrix(*rect.transform()), state.alpha, state.clip};
  for (const CanvasGroup* group : components.canvasGroups) {
    if (!group->isActiveAndEnabled()) continue;
    // An ignoring group replaces the inherited alpha: under a parent at 0.5, its own 0.5 stays 0.5
    // where another group would reach 0.25.
    mine.alpha = group->ignoreParentGroups() ? group->alpha() : mine.alpha * group->alpha();
  }
  const bool hiddenMask = !components.masks.empty() && components.masks.front()->MaskEnabled() &&
                          !components.masks.front()->showMaskGraphic();
  for (Graphic* graphic : components.graphics) {
    if (!graphic->IsActive()) continue;
    if (hiddenMask) {
      graphic->Rebuild();
      graphic->_depth = _depth++;  // not seen, but it still catches ray casts
      continue;
    }
    Emit(*graphic, mine, renderer);
  }
  // The clip is narrowed after the object's own graphics were emitted, so a mask limits its
  // children and not its own graphic.
  if (!components.masks.empty() || !components.rectMasks.empty()) {
    if (std::optional<Rect> area = MaskArea(*rect.gameObject(), mine.world)) mine.clip = Narrow(mine.clip, *area);
  }
  const std::vector<RectTransform*> children = rect.ChildRects();  // a mesh rebuild may change the tree
  for (RectTransform* child : children) {
    if (child == nullptr || !child->gameObject()->activeSelf()) continue;
    Visit(*child, mine, false, unit, renderer);
  }
}

void CanvasRenderPass::Emit(Graphic& graphic, const State& state, Renderer& renderer) {
  graphic.Rebuild();
  // The depth is given out before the early returns, so a graphic with nothing to show still has
  // its place in the order.
  graphic._depth = _depth++;
  const VertexHelper& mesh = graphic.mesh();
  if (mesh.indices().empty()) return;
  Color tint = graphic.canvasRendererColor();
  tint.a *= state.alpha;
  // Written this way round so that a NaN alpha is skipped as well.
  if (!(tint.a > 0)) return;
  const auto* maskable = dynamic_cast<const MaskableGraphic*>(&graphic);
  const std::optional<Rect> clip = maskable != nullptr && maskable->maskable() ? state.clip : std::nullopt;
  if (clip && (clip->width <= 0 || clip->height <= 0)) return;

  const Material& material = *graphic.material();
  std::shared_ptr<Texture> texture = material.TextureFor(graphic.PrepareTexture(renderer), renderer);
  if (texture != nullptr && texture->native() == nullptr) return;
  // Only the last batch may be extended. Textures A, B, A make three batches, because joining the
  // two As would move one of them across B.
  if (_batches.empty() || _batches.back().texture != texture || _batches.back().blend != material.blend() ||
      _batches.back().clip != clip) {
    _batches.push_back({NewGeometry(), texture, material.blend(), clip});
  }
  Geometry& geometry = *_batches.back().geometry;
  // Mesh indices count from the mesh's own first vertex. After a four-vertex mesh in the same
  // batch, indices 0, 1, 2 become 4, 5, 6.
  const int first = static_cast<int>(geometry.vertices.size());
  for (const UIVertex& v : mesh.vertices()) {
    geometry.vertices.push_back({state.world.Apply({v.position.x, v.position.y}), Tint(material.Apply(v.color), tint),
                                 {v.uv0.x, 1 - v.uv0.y}});
  }
  for (int index : mesh.indices()) geometry.indices.push_back(first + index);
}

void CanvasRenderPass::Flush(DrawList& list, SortingKey key) {
  for (Batch& batch : _batches) {
    // The vertices are already in world units, hence the identity matrix.
    list.AddGeometry(batch.geometry, batch.texture, Affine2D{}, key, batch.blend, batch.clip ? &*batch.clip : nullptr);
    ++_batchCount;
  }
  _batches.clear();
}

// A use count of 1 means the pool alone still holds the geometry, so it can be refilled. Clearing
// keeps the vectors' capacity, which spares allocations in later frames.
std::shared_ptr<Geometry> CanvasRenderPass::NewGeometry() {
  for (const std::shared_ptr<Geometry>& geometry : _pool) {
    if (geometry.use_count() == 1) {
      geometry->vertices.clear();
      geometry->indices.clear();
      return geometry;
    }
  }
  return _pool.emplace_back(std::make_shared<Geometry>());
}

void CanvasRenderPass::SubmitWorld(DrawList& list, Renderer& renderer) {
  for (Canvas* canvas : _sorted) {
    if (canvas->rootCanvas()->renderMode() != RenderMode::WorldSpace) continue;
    BuildCanvas(*canvas, renderer, list, {canvas->sortingLayerValue(), canvas->sortingOrder()});
  }
}

// Nested canvases are judged by their root's mode and camera. They share one key and are added in
// sorted order.
void CanvasRenderPass::AfterCamera(const Camera& camera, Renderer& renderer) {
  DrawList list;
  for (Canvas* canvas : _sorted) {
    const Canvas* root = canvas->rootCanvas();
    if (root->renderMode() != RenderMode::ScreenSpaceCamera || root->worldCamera() != &camera) continue;
    BuildCanvas(*canvas, renderer, list, {});
  }
  if (list.size() > 0) renderer.Render(list, camera.view(), std::nullopt, camera.targetTexture().get());
}

void CanvasRenderPass::AfterCameras(Renderer& renderer) {
  DrawList list;
  for (Canvas* canvas : _sorted) {
    const Canvas* root = canvas->rootCanvas();
    // A screen-camera canvas without a camera would be matched by no AfterCamera call, so it is
    // drawn as an overlay.
    const bool overlay = root->renderMode() == RenderMode::ScreenSpaceOverlay ||
                         (root->renderMode() == RenderMode::ScreenSpaceCamera && root->worldCamera() == nullptr);
    if (overlay) BuildCanvas(*canvas, renderer, list, {});
  }
  if (list.size() > 0) {
    const Vector2 size = renderer.size();
    OrthographicView view;
    // One unit is one pixel with the origin in the lower-left corner: a 200x100 screen is centred
    // on (100, 50) with a half height of 50. The lower bound keeps the view from collapsing when
    // the height is 0.
    view.position = size * 0.5f;
    view.orthographicSize = std::max(size.y * 0.5f, 0.5f);
    renderer.Render(list, view, std::nullopt);
  }
  _lastBatchCount = _batchCount;
}

}  // namespace engine
