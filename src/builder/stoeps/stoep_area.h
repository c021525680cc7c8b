// The rectangle of sidewalk tiles a building stands on, and what owns one.
#pragma once

#include "engine/base/event.h"
#include "src/grid/grid_area.h"

namespace isle {

class IStoepArea {
 public:
  virtual ~IStoepArea() = default;
  virtual const GridArea& Area() const = 0;
  // A disabled area lays no sidewalk at all.
  virtual bool IsEnabled() const = 0;
  // Whether walkers may use it.
  virtual bool IsAccessible() const = 0;
  engine::Event<IStoepArea&> AccessibilityChangedEvent;
};

class IStoepOwner {
 public:
  virtual ~IStoepOwner() = default;
  virtual IStoepArea& StoepArea() = 0;
};

class StoepArea final : public IStoepArea {
 public:
  StoepArea(const GridArea& area, bool isEnabled, bool isAccessible)
      : _area(area), _isEnabled(isEnabled), _isAccessible(isAccessible) {}

  const GridArea& Area() const override { return _area; }
  bool IsEnabled() const override { return _isEnabled; }
  bool IsAccessible() const override { return _isAccessible; }

  void SetAccessible(bool accessible) {
    if (accessible == _isAccessible) return;
    _isAccessible = accessible;
    AccessibilityChangedEvent.Fire(*this);
  }

 private:
  GridArea _area;
  bool _isEnabled;
  bool _isAccessible;
};

}  // namespace isle
