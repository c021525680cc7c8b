// The contracts of automatic layout. Elements report the sizes they want (calculated bottom-up,
// horizontal first, then vertical); controllers set the sizes of their own rectangle (self
// controllers: fitters) or of their children (groups), top-down, horizontal first, then vertical.
#pragma once

namespace engine {

class ILayoutElement {
 public:
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  // Negative values mean "no opinion"; the element with the highest priority that has one wins.
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }

 protected:
  ~ILayoutElement() = default;
};

class ILayoutController {
 public:
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

 protected:
  ~ILayoutController() = default;
};

// A controller that places its children: a layout root is the topmost of a chain of these.
class ILayoutGroup : public ILayoutController {
 protected:
  ~ILayoutGroup() = default;
};

// A controller that sets its own rectangle; it runs before the other controllers on its object.
class ILayoutSelfController : public ILayoutController {
 protected:
  ~ILayoutSelfController() = default;
};

// An element that layout groups leave alone (and leave out) while ignoreLayout is true.
class ILayoutIgnorer {
 public:
  virtual bool ignoreLayout() const = 0;

 protected:
  ~ILayoutIgnorer() = default;
};

}  // namespace engine
