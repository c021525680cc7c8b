/*
 * Keeps the look of a drawable interface element up to date and decides whether a pointer may hit
 * it. Setters mark vertices, material or layout as dirty and fire events while the element is
 * active; Rebuild later makes the mesh anew if the vertices are dirty. The element registers with
 * the canvas it stands under and moves along when the hierarchy changes. Fades run apart from
 * this: they change the renderer colour step by step through TickFade and leave the mesh alone.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/material.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {
Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

Graphic::Graphic() = default;

Graphic::~Graphic() {
  Unregister();
  // The registry was given a plain pointer to this object, so it must be gone before the memory
  // is.
  CanvasUpdateRegistry::RemoveFade(this);
}

void Graphic::SetColor(Color color) {
  if (color == _color) return;
  _color = color;
  SetVerticesDirty();
}

const std::shared_ptr<const Material>& Graphic::material() const {
  // A null _material stands for the default one, so SetMaterial(nullptr) goes back to it.
  return _material != nullptr ? _material : Material::Default();
}

void Graphic::SetMaterial(std::shared_ptr<const Material> material) {
  if (material == _material) return;
  _material = std::move(material);
  SetMaterialDirty();
}

Canvas* Graphic::canvas() const {
  if (_registeredCanvas != nullptr) return _registeredCanvas;
  const RectTransform* rect = rectTransform();
  return rect != nullptr ? rect->GetCanvas() : nullptr;
}

Rect Graphic::GetPixelAdjustedRect() const {
  const RectTransform* rect = rectTransform();
  return rect != nullptr ? rect->rect() : Rect{};
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useRGB && !useAlpha) return;
  // Starts from the colour shown now, so a fade begun in the middle of another goes on without a
  // jump, and the channels not asked for keep their present values.
  Color to = _rendererColor;
  if (useRGB) {
    to.r = target.r;
    to.g = target.g;
    to.b = target.b;
  }
  if (useAlpha) to.a = target.a;
  // Written as a negation so that NaN is caught along with zero and negative durations; all of
  // these, and infinity, set the target colour at once. TickFade can therefore divide by the
  // duration.
  if (!(duration > 0) || !std::isfinite(duration)) {
    _fade.running = false;
    CanvasUpdateRegistry::RemoveFade(this);
    _rendererColor = to;
    return;
  }
  _fade = {_rendererColor, to, duration, 0, ignoreTimeScale, true};
  CanvasUpdateRegistry::AddFade(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::TickFade(float unscaled, float scaled) {
  if (!_fade.running) return;
  _fade.elapsed += _fade.ignoreTimeScale ? unscaled : scaled;
  // With a duration of 0.5 and 0.125 elapsed, t is 0.25, so an alpha going from 1 to 0 stands at
  // 0.75. The clamp keeps a long frame from overshooting.
  const float t = std::clamp(_fade.elapsed / _fade.duration, 0.0f, 1.0f);
  _rendererColor = Lerp(_fade.from, _fade.to, t);
  if (t >= 1) _fade.running = false;
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
  // Nothing is remembered for an inactive element; OnEnable marks the layout again.
  if (!IsActive()) return;
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
  LayoutDirtiedEvent.Fire();
}

void Graphic::SetVerticesDirty() {
  // The flag is set even while inactive, so the next Rebuild sees the change; just the event is
  // held back.
  _verticesDirty = true;
  if (IsActive()) VerticesDirtiedEvent.Fire();
}

void Graphic::SetMaterialDirty() {
  _materialDirty = true;
  if (IsActive()) MaterialDirtiedEvent.Fire();
}

bool Graphic::ContainsScreenPoint(Vector2 screenPoint, const Camera* eventCamera) const {
  const RectTransform* rect = rectTransform();
  return rect != nullptr && RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, eventCamera);
}

// Asks the filters on this object and its ancestors, any of which can refuse. Whether the point
// lies in the rectangle is left to ContainsScreenPoint.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return false;
  bool groupsDone = false;  // a group that ignores its parents ends the groups' say
  auto allows = [&](const Component* component, const ICanvasRaycastFilter* filter, bool& ignoreParents) {
    // True means no objection, so a disabled filter does not block.
    if (component != nullptr && !component->isActiveAndEnabled()) return true;
    if (const auto* group = dynamic_cast<const CanvasGroup*>(filter)) {
      if (groupsDone) return true;
      ignoreParents = ignoreParents || group->ignoreParentGroups();
    }
    return filter->IsRaycastLocationValid(screenPoint, eventCamera);
  };
  for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
    bool ignoreParents = false;
    // Interface objects keep their filters looked up; others are asked afresh.
    if (const RectTransform* rect = t->gameObject()->GetComponent<RectTransform>()) {
      for (const auto& [component, filter] : rect->components().raycastFilters) {
        if (!allows(component, filter, ignoreParents)) return false;
      }
    } else {
      for (const ICanvasRaycastFilter* filter : t->gameObject()->GetComponents<ICanvasRaycastFilter>()) {
        if (!allows(dynamic_cast<const Component*>(filter), filter, ignoreParents)) return false;
      }
    }
    // Applied after all filters of this object, so several groups on one object are all asked.
    // Further up, groups are skipped, but other filters can still refuse.
    groupsDone = groupsDone || ignoreParents;
  }
  return true;
}

std::shared_ptr<Texture> Graphic::PrepareTexture(Renderer& /*renderer*/) { return mainTexture(); }

void Graphic::Rebuild() {
  OnBeforeRebuild();
  if (!_verticesDirty) return;
  // Cleared before the mesh is filled, so that a change made dirty while filling is kept for the
  // next Rebuild.
  _verticesDirty = false;
  _mesh.Clear();
  OnPopulateMesh(_mesh);
  // Each modifier works on the mesh as the one before it left it.
  for (IMeshModifier* modifier : GetComponents<IMeshModifier>()) {
    const auto* component = dynamic_cast<const Component*>(modifier);
    if (component != nullptr && !component->isActiveAndEnabled()) continue;
    modifier->ModifyMesh(_mesh);
  }
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const Rect r = GetPixelAdjustedRect();
  const Color32 c = _color.ToColor32();
  // The corners go round the rectangle from (x, y) by way of (x, yMax), with texture coordinates
  // from 0 to 1 to match.
  const UIVertex quad[4] = {{{r.x, r.y, 0}, c, {0, 0}},
                            {{r.x, r.yMax(), 0}, c, {0, 1}},
                            {{r.xMax(), r.yMax(), 0}, c, {1, 1}},
                            {{r.xMax(), r.y, 0}, c, {1, 0}}};
  vh.AddUIVertexQuad(quad);
}

void Graphic::Register() {
  Canvas* target = nullptr;
  if (const RectTransform* rect = rectTransform()) target = rect->GetCanvas();
  if (target == _registeredCanvas) return;
  Unregister();
  // A disabled canvas is not joined, and a later call tries again.
  if (target != nullptr && target->isActiveAndEnabled()) target->AddGraphic(this);
}

void Graphic::Unregister() {
  if (_registeredCanvas != nullptr) _registeredCanvas->RemoveGraphic(this);
  _depth = -1;
}

void Graphic::OnEnable() {
  // Comes first, so that listeners to the dirty events find the element on its canvas.
  Register();
  SetAllDirty();
}

void Graphic::OnDisable() {
  Unregister();
  // Calls the rebuilder directly, as SetLayoutDirty does nothing for an inactive element, while
  // the layout around it still has to close the gap.
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Graphic::OnDestroy() {
  Unregister();
  CanvasUpdateRegistry::RemoveFade(this);
}

void Graphic::OnRectTransformDimensionsChange() {
  if (!IsActive()) return;
  SetVerticesDirty();
  // During a layout rebuild the size change comes from the layout itself; marking it again would
  // ask for another rebuild each time.
  if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnCanvasHierarchyChanged() {
  if (IsActive()) Register();
}

void Graphic::OnTransformParentChanged() {
  if (!IsActive()) return;
  Register();
  // Needed even when the canvas is the same and Register returns early, since the new parent may
  // lay the element out differently.
  SetAllDirty();
}

}  // namespace engine
