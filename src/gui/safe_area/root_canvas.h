// Sits on a root canvas and tells its listeners when the canvas's size in its own units changes
// (a rotation, a resized window, a new scale factor).
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "src/gui/safe_area/safe_area_manager.h"

namespace engine {
class Canvas;
}

namespace isle {

class RootCanvas : public engine::Component {
 public:
  // The canvas on this object unless one is set.
  void SetCanvas(engine::Canvas* canvas) { _canvas = canvas; }

  CanvasSize canvasSize() const { return _canvasSize; }
  float ScaleFactor() const;
  engine::Event<> SizeChangedEvent;

 protected:
  void Update() override;

 private:
  engine::Canvas* canvas() const;

  engine::Canvas* _canvas = nullptr;
  CanvasSize _canvasSize;
};

// The base of components that need the nearest root canvas above them: found when enabled,
// forgotten when disabled.
class RootCanvasListener : public engine::Component {
 public:
  RootCanvas* rootCanvas() const { return _rootCanvas; }
  bool HasRootCanvas() const { return _rootCanvas != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}

 private:
  RootCanvas* _rootCanvas = nullptr;
};

}  // namespace isle
