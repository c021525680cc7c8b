/*
 * Keeps the set of icons over one object and decides which of them show. An icon is made through
 * the overlay manager, filed under its type and in either the always-active list or the priority
 * map, and then UpdateVisibility settles what shows. Changes of overlay visibility and of hidden
 * tiles lead to that same method, as does a removal. SetOverlayLink and Initialize must both have
 * run before an icon can be made.
 */
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/overlays/overlay_manager.h"

namespace isle {

void GridTileIconManager::Initialize(OverlayManager& overlayManager) {
  // A second call must drop the old handlers while _overlayManager still points at the manager
  // they were added to; otherwise they would stay subscribed.
  Unsubscribe();
  _overlayManager = &overlayManager;
  _visibilityHandle = overlayManager.VisibilityHandler().VisibilityChangedEvent.Add([this](bool) { UpdateVisibility(); });
  _tilesHiddenHandle = IsometricGridView::TilesHiddenChangedEvent().Add([this](bool) { UpdateVisibility(); });
  _subscribedToTilesHidden = true;
}

GridTileIcon* GridTileIconManager::SetIconOf(GridTileIconType iconType, bool withPriority) {
  if (auto found = _icons.find(iconType); found != _icons.end()) {
    // A live icon is returned as it stands, so asking again neither rebuilds it nor moves it
    // between the two lists.
    if (GridTileIcon* live = found->second.get()) return live;
    // Gone with the overlays: made again below.
    RemoveIcon(iconType);
  }
  OverlayManager* overlays = _overlayManager.get();
  if (overlays == nullptr || _overlayLink == nullptr) {
    engine::Log::ErrorFormat("{0} cannot show '{1}' before it has its overlays", "GridTileIconManager",
                       GridTileIconTypeName(iconType));
    return nullptr;
  }
  GridTileIcon* icon = overlays->CreateIcon(*_overlayLink, iconType);
  if (icon == nullptr) return nullptr;
  // Starts from hidden, so an icon that may not show yet never flashes up; UpdateVisibility below
  // shows it if it may.
  icon->HideInstant();
  _icons[iconType] = icon;
  if (withPriority) {
    _priorityIcons[iconType] = icon;
  } else {
    _alwaysActiveIcons.push_back(icon);
  }
  UpdateVisibility();
  return icon;
}

void GridTileIconManager::RemoveIcon(GridTileIconType iconType) {
  auto found = _icons.find(iconType);
  if (found == _icons.end()) return;
  GridTileIcon* icon = found->second.get();
  const engine::ObjectRef<GridTileIcon> removed = found->second;
  // Forgotten before Remove, so UpdateVisibility cannot show it again while it animates out, and a
  // new icon of the type can be made meanwhile.
  _icons.erase(found);
  _priorityIcons.erase(iconType);
  _alwaysActiveIcons.erase(std::remove_if(_alwaysActiveIcons.begin(), _alwaysActiveIcons.end(),
                                          [&](const engine::ObjectRef<GridTileIcon>& ref) {
                                            return ref.get() == icon || ref.get() == nullptr;
                                          }),
                           _alwaysActiveIcons.end());
  if (icon != nullptr) icon->Remove();
  // Removing the prioritised icon on show lets the next one take its place.
  UpdateVisibility();
}

GridTileIcon* GridTileIconManager::GetIcon(GridTileIconType iconType) const {
  auto found = _icons.find(iconType);
  return found != _icons.end() ? found->second.get() : nullptr;
}

bool GridTileIconManager::CanShowIcon(GridTileIcon* icon) const {
  const OverlayManager* overlays = _overlayManager.get();
  if (icon == nullptr || overlays == nullptr || !overlays->VisibilityHandler().IsVisible()) return false;
  return icon->ShowWhileTilesHidden() || !IsometricGridView::TilesHidden();
}

void GridTileIconManager::UpdateVisibility() {
  for (const auto& ref : _alwaysActiveIcons) {
    GridTileIcon* icon = ref.get();
    if (icon == nullptr) continue;
    if (CanShowIcon(icon)) {
      icon->Show();
    } else {
      icon->Hide();
    }
  }
  bool shown = false;
  // The map runs in ascending type order. With types 2 and 5 set, 2 shows and 5 hides; if tiles
  // are hidden and only 5 may show then, 5 does.
  for (auto& [type, ref] : _priorityIcons) {
    GridTileIcon* icon = ref.get();
    if (icon == nullptr) continue;
    if (!shown && CanShowIcon(icon)) {
      icon->Show();
      shown = true;
    } else {
      icon->Hide();
    }
  }
}

void GridTileIconManager::LogWrongType(GridTileIconType iconType, const char* expected) const {
  const GridTileIcon* icon = GetIcon(iconType);
  const char* actual = "none";
  if (icon != nullptr) {
    // typeid of a dereferenced polymorphic object names its real class; typeid of the pointer
    // would name only the pointer type.
    const GridTileIcon& shown = *icon;
    actual = typeid(shown).name();
  }
  engine::Log::ErrorFormat("{0} '{1}' is not of type '{2}', but is '{3}'", "GridTileIconType",
                           GridTileIconTypeName(iconType), expected, actual);
}

void GridTileIconManager::Unsubscribe() {
  if (OverlayManager* overlays = _overlayManager.get()) {
    overlays->VisibilityHandler().VisibilityChangedEvent.Remove(_visibilityHandle);
  }
  _overlayManager = nullptr;
  // The tiles event belongs to no manager, so it is left even when the overlay manager is already
  // gone.
  if (_subscribedToTilesHidden) IsometricGridView::TilesHiddenChangedEvent().Remove(_tilesHiddenHandle);
  _subscribedToTilesHidden = false;
}

void GridTileIconManager::OnDestroy() {
  // Must come first: both handlers capture this.
  Unsubscribe();
  // The icons live under the link's overlay canvas, which goes with the link.
  _icons.clear();
  _alwaysActiveIcons.clear();
  _priorityIcons.clear();
}

}  // namespace isle
