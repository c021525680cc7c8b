/*
 * Turns engine callbacks and events into settings on canvases, rect transforms, scroll views and
 * tweeners that are handed in through Configure and not owned here. The background, the arrows and
 * the swapping content subscribe callbacks that capture this, so they keep the event handle and
 * remove it before they go; a handle of zero means nothing is subscribed. An event reports later
 * changes only, hence the background and the arrows also apply the current state once when they
 * subscribe. Touch areas and the drag threshold are worked out once, on enabling or waking, and do
 * not follow a later change of density.
 */
#include "src/gui/components/interface_components.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/gui/images/tiled_image.h"

namespace isle {

namespace {
// The engine's approximate equality of floats.
bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, with a tiny floor so that two zeros pass
  // the strict comparison. Against 1 it forgives rounding; against 0 it is practically exact, so
  // 0.00001 does not count as 0.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
}
}  // namespace

// The configured values are read here and nowhere else, so Configure has to come before the object
// first becomes active. A canvas passed to it wins over the one on this object.
void UICanvasSorting::Awake() {
  if (_canvas == nullptr) _canvas = GetComponent<engine::Canvas>();
  if (_canvas == nullptr) return;
  _canvas->SetOverrideSorting(true);
  _canvas->SetSortingLayerName("UI");
  // The orders leave gaps for offsets: Popup (30) with offset 5 gives 35, still under Tutorial
  // (40).
  _canvas->SetSortingOrder(static_cast<int>(_sortOrder) + _offset);
}

// A new picture may have another tile size, which changes both the square and the sliding
// distance.
void ScrollingBackground::SetPattern(engine::Sprite sprite) {
  if (_pattern != nullptr) _pattern->SetSprite(std::move(sprite));
  UpdateSize();
}

void ScrollingBackground::OnEnabled() {
  // Dropping any earlier subscription first keeps a repeated enabling from leaving two callbacks
  // behind.
  Unsubscribe();
  if (RootCanvas* canvas = rootCanvas()) {
    _subscribed = canvas;
    _handle = canvas->SizeChangedEvent.Add([this] { UpdateSize(); });
    UpdateSize();
  }
}

void ScrollingBackground::OnDisabled() { Unsubscribe(); }
void ScrollingBackground::OnDestroy() { Unsubscribe(); }

void ScrollingBackground::Unsubscribe() {
  // The handle belongs to the canvas remembered at subscription, which need not be the current
  // root canvas, and which may already be gone.
  if (RootCanvas* canvas = _subscribed.get(); canvas != nullptr && _handle != 0) canvas->SizeChangedEvent.Remove(_handle);
  _subscribed = nullptr;
  _handle = 0;
}

void ScrollingBackground::UpdateSize() {
  if (_patternRoot == nullptr || _pattern == nullptr || rootCanvas() == nullptr) return;
  const engine::Sprite& sprite = _pattern->sprite();
  // Tiles are measured at 100 pixels per unit, whatever the picture says.
  const float tileWidth = sprite.rect().width / sprite.pixelsPerUnit() * 100.0f;
  const float tileHeight = sprite.rect().height / sprite.pixelsPerUnit() * 100.0f;
  // Starting from zero means that an empty list or negative offsets add nothing.
  float maxX = 0;
  float maxY = 0;
  for (const engine::Vector2& offset : _pattern->TileOffsets()) {
    maxX = std::max(maxX, offset.x);
    maxY = std::max(maxY, offset.y);
  }
  const ImagePaddingOffset& padding = _pattern->ImagePadding();
  // The row offset is left out of w because w is also the distance the pattern slides; it joins
  // only in the side below.
  const float w = tileWidth + padding.left + padding.right;
  const float h = tileHeight + padding.top + padding.bottom + maxY;
  const CanvasSize canvas = rootCanvas()->canvasSize();
  const float diagonal = std::sqrt(static_cast<float>(canvas.width) * static_cast<float>(canvas.width) +
                                   static_cast<float>(canvas.height) * static_cast<float>(canvas.height));
  // The diagonal is the longest extent the canvas can show at any rotation. The additional tile
  // leaves at least half a tile spare at each end, which the slide of w / 2 either way uses up.
  const float side = std::max(w + maxX, h) + diagonal;
  _patternRoot->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, side);
  _patternRoot->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, side);
  if (_anchoredPositionXTweenerTrack != nullptr) {
    // The ends lie one full period apart and look the same, so a looping track can jump back
    // without a visible step.
    _anchoredPositionXTweenerTrack->SetFrom(-w / 2);
    _anchoredPositionXTweenerTrack->SetTo(w / 2);
  }
}

void ScrollArrow::Start() {
  engine::ScrollRect* scroll = _scrollRect.get();
  if (scroll == nullptr) return;
  _handle = scroll->onValueChanged.Add([this](engine::Vector2 position) { OnValueChanged(position); });
  // Without this call the arrow would keep its initial look until the first scroll.
  OnValueChanged(scroll->normalizedPosition());
}

void ScrollArrow::OnDestroy() {
  if (engine::ScrollRect* scroll = _scrollRect.get(); scroll != nullptr && _handle != 0) {
    scroll->onValueChanged.Remove(_handle);
  }
  _handle = 0;
}

// Positions are normalized: y is 1 at the top and 0 at the bottom, x is 0 at the left. Content
// that fits hides the arrow whatever the position says.
void ScrollArrow::OnValueChanged(engine::Vector2 position) {
  engine::ScrollRect* scroll = _scrollRect.get();
  if (_image == nullptr || scroll == nullptr || scroll->content() == nullptr || scroll->viewport() == nullptr) return;
  const engine::Rect content = scroll->content()->rect();
  const engine::Rect view = scroll->viewport()->rect();
  const bool taller = content.height > view.height;
  const bool wider = content.width > view.width;
  bool show = false;
  switch (_direction) {
    case Direction::Up:
      // The plain comparison hides the arrow when the view is pulled past its end, and the
      // approximate one when rounding stops it just short.
      show = taller && position.y < 1 && !Approximately(position.y, 1);
      break;
    case Direction::Down:
      show = taller && position.y > 0 && !Approximately(position.y, 0);
      break;
    case Direction::Left:
      show = wider && position.x > 0 && !Approximately(position.x, 0);
      break;
    case Direction::Right:
      show = wider && position.x < 1 && !Approximately(position.x, 1);
      break;
  }
  _image->SetEnabled(show);
}

void ScrollSensitivity::OnEnable() { _scrollRect = GetComponent<engine::ScrollRect>(); }

void ScrollSensitivity::Start() {
  if (_scrollRect != nullptr) _scrollRect->SetScrollSensitivity(Sensitivity);
}

void SwappingContent::Configure(Tweener* iconInTweener, Tweener* iconOutTweener) {
  // Has to run before the references are replaced, since it removes the callbacks from the old
  // tweeners.
  OnDestroy();
  _iconInTweener = iconInTweener;
  _iconOutTweener = iconOutTweener;
  if (iconInTweener != nullptr) {
    _inHandle = iconInTweener->FinishedPlaying.Add([this](Tweener&) {
      // The swap falls between the two movements: after "in" has finished and before "out" starts.
      // With no "out" tweener the loop ends after this one swap.
      if (_onSwapContent) _onSwapContent();
      if (Tweener* out = _iconOutTweener.get()) out->PlayFromStart();
    });
  }
  if (iconOutTweener != nullptr) {
    _outHandle = iconOutTweener->FinishedPlaying.Add([this](Tweener&) {
      if (Tweener* in = _iconInTweener.get()) in->PlayFromStart();
    });
  }
}

void SwappingContent::Play(std::function<void()> onSwapContent) {
  _onSwapContent = std::move(onSwapContent);
  if (Tweener* in = _iconInTweener.get()) in->PlayFromStart();
}

// The subscriptions and the swap callback are kept, so Play can start the loop again.
void SwappingContent::Stop() {
  // Both tweeners drive the same content: the one that plays first is reset last, so the content
  // rests as it stood before the loop began, not where the second one starts.
  if (Tweener* out = _iconOutTweener.get()) out->StopAndReset(false);
  if (Tweener* in = _iconInTweener.get()) in->StopAndReset(false);
}

void SwappingContent::OnDestroy() {
  if (Tweener* in = _iconInTweener.get(); in != nullptr && _inHandle != 0) in->FinishedPlaying.Remove(_inHandle);
  if (Tweener* out = _iconOutTweener.get(); out != nullptr && _outHandle != 0) out->FinishedPlaying.Remove(_outHandle);
  // Cleared because Configure calls this too; a second call then removes nothing.
  _inHandle = 0;
  _outHandle = 0;
}

void TabUINavigation::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Tab)) return;
  engine::EventSystem* system = engine::EventSystem::current();
  if (system == nullptr) return;
  engine::GameObject* selected = system->currentSelectedGameObject();
  auto* current = selected != nullptr ? selected->GetComponent<engine::Selectable>() : nullptr;
  if (current == nullptr) return;
  // The neighbour below: the nearest selectable under this one on the same screen.
  engine::Transform* root = current->transform();
  while (root->parent() != nullptr) root = root->parent();
  const engine::Vector3 from = current->transform()->position();
  engine::Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (engine::Selectable* candidate : root->gameObject()->GetComponentsInChildren<engine::Selectable>()) {
    if (candidate == current || !candidate->IsActive() || !candidate->IsInteractable()) continue;
    const engine::Vector3 to = candidate->transform()->position();
    const float down = from.y - to.y;
    // World y grows upwards, so this drops whatever is level with the current field or above it.
    if (down <= 0) continue;
    // Sideways distance counts double: a field 100 below and 30 aside scores 160 and loses to one
    // 150 straight below. On a tie the first one found stays.
    const float score = down + std::fabs(to.x - from.x) * 2;
    if (score < bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  // With nothing below, the selection stays where it is; it does not wrap to the top.
  if (best != nullptr) system->SetSelectedGameObject(best->gameObject());
}

void DPTarget::OnEnabled() {
  if (_selfTransform == nullptr || _targetTransform == nullptr) return;
  const float scale = rootCanvas() != nullptr ? rootCanvas()->ScaleFactor() : 1;
  // Density times 0.3 gives screen pixels, and dividing by the canvas scale turns them into canvas
  // units: 480 * 0.3 = 144 pixels are 96 units at a scale of 1.5.
  const float wanted = LumoGameConstants::CurrentDPI(engine::Screen::dpi()) * Multiplier / scale;
  const engine::Rect control = _targetTransform->rect();
  // The control's own size wins over the maximum.
  const float width = std::max(std::min(wanted, _maxSize.x), control.width);
  const float height = std::max(std::min(wanted, _maxSize.y), control.height);
  _selfTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  _selfTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

int DynamicDragThresholdEventSystem::ThresholdFor(float dpi) {
  const float pixels = LumoGameConstants::CurrentDPI(dpi) * DefaultPixelDragThreshold / ReferenceDPI;
  // The fraction is cut off, so 6.25 pixels become 6, and low densities are raised to the default
  // of 5.
  return std::max(static_cast<int>(pixels), DefaultPixelDragThreshold);
}

void DynamicDragThresholdEventSystem::Awake() {
  engine::EventSystem::Awake();
  // Set after the base class has woken, so this value is the one that stands.
  SetPixelDragThreshold(ThresholdFor(engine::Screen::dpi()));
}

void DynamicScrollRect::LateUpdate() {
  // The base class moves the content first; the checks below then work on this frame's result.
  engine::ScrollRect::LateUpdate();
  if (!horizontal() && !vertical()) return;
  engine::RectTransform* contentRect = content();
  engine::RectTransform* view = viewRect();
  if (contentRect == nullptr || view == nullptr) return;
  const engine::Rect c = contentRect->rect();
  const engine::Rect v = view->rect();
  const bool scrollsHorizontally = horizontal() && c.width > v.width;
  const bool scrollsVertically = vertical() && c.height > v.height;
  // One overflowing direction that may scroll is enough to keep the bounce; clamping needs both to
  // fit or be switched off.
  if (!scrollsHorizontally && !scrollsVertically) {
    if (movementType() != MovementType::Clamped) SetMovementType(MovementType::Clamped);
    const engine::Vector2 position = contentRect->anchoredPosition();
    // Only the sideways shift is cleared; the vertical position is left to the clamping.
    if (position.x != 0) contentRect->SetAnchoredPosition({0, position.y});
  } else if (movementType() != MovementType::Elastic) {
    // Any movement type other than Elastic that was set from outside is replaced here as soon as
    // the content overflows.
    SetMovementType(MovementType::Elastic);
  }
}

}  // namespace isle
