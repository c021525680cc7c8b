// Something the canvas pass rebuilds in one of its phases: layout (before, during, after), then
// graphics (before and late before drawing). Elements register with CanvasUpdateRegistry.
#pragma once

namespace engine {

class Transform;

enum class CanvasUpdate { Prelayout, Layout, PostLayout, PreRender, LatePreRender };

class ICanvasElement {
 public:
  virtual void Rebuild(CanvasUpdate executing) = 0;
  virtual void LayoutComplete() {}
  virtual void GraphicUpdateComplete() {}
  // True once the element's object is gone; the registry then drops it.
  virtual bool IsDestroyed() const = 0;
  virtual Transform* transform() const = 0;

 protected:
  ~ICanvasElement() = default;
};

}  // namespace engine
