// The icons above one world object: at most one per type; every icon set without priority shows
// when it may, and of the prioritised ones only the lowest type that may show does.
#pragma once

#include <map>
#include <typeinfo>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_type.h"

namespace isle {

class GridTileIcon;
class OverlayLink;
class OverlayManager;

class GridTileIconManager : public engine::Component {
 public:
  void SetOverlayLink(OverlayLink* link) { _overlayLink = link; }
  OverlayLink* GetOverlayLink() const { return _overlayLink; }

  // Follows the overlays' visibility and the grid's hidden tiles; shows nothing by itself.
  void Initialize(OverlayManager& overlayManager);
  bool IsInitialized() const { return _overlayManager.get() != nullptr; }

  // The icon of the type, made when there is none (withPriority counts only then). Null when the
  // icon cannot be made, or when it is not a T (an error is logged).
  template <class T>
  T* SetIcon(GridTileIconType iconType, bool withPriority) {
    GridTileIcon* icon = SetIconOf(iconType, withPriority);
    if (icon == nullptr) return nullptr;
    T* typed = dynamic_cast<T*>(icon);
    if (typed == nullptr) LogWrongType(iconType, typeid(T).name());
    return typed;
  }
  void RemoveIcon(GridTileIconType iconType);
  GridTileIcon* GetIcon(GridTileIconType iconType) const;
  bool HasIcon(GridTileIconType iconType) const { return GetIcon(iconType) != nullptr; }
  void UpdateVisibility();

 protected:
  void OnDestroy() override;

 private:
  GridTileIcon* SetIconOf(GridTileIconType iconType, bool withPriority);
  bool CanShowIcon(GridTileIcon* icon) const;
  void LogWrongType(GridTileIconType iconType, const char* expected) const;
  void Unsubscribe();

  OverlayLink* _overlayLink = nullptr;
  engine::ObjectRef<OverlayManager> _overlayManager;
  // The icons live under the object's overlay canvas, which may go first with the world's overlays.
  std::map<GridTileIconType, engine::ObjectRef<GridTileIcon>> _icons;
  std::vector<engine::ObjectRef<GridTileIcon>> _alwaysActiveIcons;
  std::map<GridTileIconType, engine::ObjectRef<GridTileIcon>> _priorityIcons;
  engine::EventHandle _visibilityHandle = 0;
  engine::EventHandle _tilesHiddenHandle = 0;
  bool _subscribedToTilesHidden = false;
};

}  // namespace isle
