// Small interface components that screens place on their objects: a canvas put into the shared
// interface layer at a fixed order, an endlessly sliding tiled background, arrows that say a scroll
// view can go further, the game's wheel sensitivity, a looping swap of what an element shows, Tab
// to the next field, touch areas of at least 48 density-independent points, a drag threshold that
// grows with the screen's density, and a scroll view that stops bouncing when its content fits.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/scroll_rect.h"
#include "src/gui/safe_area/root_canvas.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class AnchoredPositionXTweenerTrack;
class TiledImage;
class Tweener;

class UICanvasSorting : public engine::Component {
 public:
  enum class SortOrder : std::int32_t {
    WorldMap = 0,
    HUD = 10,
    CinematicHUD = 20,
    Popup = 30,
    Tutorial = 40,
    FlyingCurrencies = 100,
    LoadingScreen = 1000,
    NativeSharing = 10000,
  };
  void Configure(engine::Canvas* canvas, SortOrder sortOrder, int offset) {
    _canvas = canvas;
    _sortOrder = sortOrder;
    _offset = offset;
  }

 protected:
  void Awake() override;

 private:
  engine::Canvas* _canvas = nullptr;
  SortOrder _sortOrder = SortOrder::HUD;
  int _offset = 0;
};

// A square of tiles, large enough for any rotation of the root canvas, that a looping tweener slides
// by exactly one tile width.
class ScrollingBackground : public RootCanvasListener {
 public:
  // The pattern's padding around each tile and its rows' offsets are the image's own.
  void Configure(engine::RectTransform* patternRoot, TiledImage* pattern, AnchoredPositionXTweenerTrack* track) {
    _patternRoot = patternRoot;
    _pattern = pattern;
    _anchoredPositionXTweenerTrack = track;
  }
  void SetPattern(engine::Sprite sprite);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroy() override;

 private:
  void UpdateSize();
  void Unsubscribe();

  engine::RectTransform* _patternRoot = nullptr;
  TiledImage* _pattern = nullptr;
  AnchoredPositionXTweenerTrack* _anchoredPositionXTweenerTrack = nullptr;
  engine::ObjectRef<RootCanvas> _subscribed;
  engine::EventHandle _handle = 0;
};

class ScrollArrow : public engine::Component {
 public:
  enum class Direction : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
  void Configure(engine::ScrollRect* scrollRect, engine::Image* image, Direction direction) {
    _scrollRect = scrollRect;
    _image = image;
    _direction = direction;
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnValueChanged(engine::Vector2 position);

  engine::ObjectRef<engine::ScrollRect> _scrollRect;
  engine::Image* _image = nullptr;
  Direction _direction = Direction::Up;
  engine::EventHandle _handle = 0;
};

class ScrollSensitivity : public engine::Component {
 public:
  static constexpr float Sensitivity = 60;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::ScrollRect* _scrollRect = nullptr;
};

// In, swap, out, in again, until stopped.
class SwappingContent : public engine::Component {
 public:
  void Configure(Tweener* iconInTweener, Tweener* iconOutTweener);
  void Play(std::function<void()> onSwapContent);
  void Stop();

 protected:
  void OnDestroy() override;

 private:
  engine::ObjectRef<Tweener> _iconInTweener;
  engine::ObjectRef<Tweener> _iconOutTweener;
  std::function<void()> _onSwapContent;
  engine::EventHandle _inHandle = 0;
  engine::EventHandle _outHandle = 0;
};

class TabUINavigation : public engine::Component {
 protected:
  void Update() override;
};

// Grows the touch area of a small control to at least 48 points (48/160 of an inch), between the
// control's own size and a maximum.
class DPTarget : public RootCanvasListener {
 public:
  static constexpr float ReferenceScreenDPI = 160;
  static constexpr float MinimumDP = 48;
  static constexpr float Multiplier = 0.3f;

  void Configure(engine::RectTransform* selfTransform, engine::RectTransform* targetTransform,
                 engine::Vector2 maxSize = {80, 80}) {
    _selfTransform = selfTransform;
    _targetTransform = targetTransform;
    _maxSize = maxSize;
  }

 protected:
  void OnEnabled() override;

 private:
  engine::RectTransform* _selfTransform = nullptr;
  engine::RectTransform* _targetTransform = nullptr;
  engine::Vector2 _maxSize{80, 80};
};

class DynamicDragThresholdEventSystem : public engine::EventSystem {
 public:
  static constexpr int DefaultPixelDragThreshold = 5;
  static constexpr float ReferenceDPI = 160;
  static int ThresholdFor(float dpi);

 protected:
  void Awake() override;
};

class DynamicScrollRect : public engine::ScrollRect {
 protected:
  void LateUpdate() override;
};

}  // namespace isle
