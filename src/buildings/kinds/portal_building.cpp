/*
 * Connects a portal to the expansion blocks of the island it stands on. While its own area is
 * locked it holds one subscription to that island's unlock event, then reports its own opening and
 * lets go. Separately, a flood fill opens the blocks around it on request. The stored manager
 * pointer doubles as the sign that a subscription exists, so changing island, destruction and the
 * destructor all end it through the same method.
 */
#include "src/buildings/kinds/portal_building.h"

#include <memory>
#include <utility>
#include <vector>

#include "src/grid/expansions/i_expansion_manager.h"
#include "src/popups/island_popup/island_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

PortalBuilding::PortalBuilding(StorageDictionary storage,
                               const GridTileInstanceData<isle::PortalBuildingProperties>& instanceData,
                               const BuildingDependencies& dependencies)
    : GridTile(std::move(storage), instanceData),
      _dependencies(&dependencies),
      _portalBuildingProperties(&instanceData.Properties()) {}

PortalBuilding::~PortalBuilding() { StopListening(); }

bool PortalBuilding::IsOnUnlockedExpansion() const {
  const auto& registration = CurrentIslandRegistration();
  return registration && IsAreaUnlocked(registration->Island().ExpansionManager(), Area());
}

void PortalBuilding::UnlockSurroundingExpansions() {
  const auto& registration = CurrentIslandRegistration();
  if (!registration) return;
  IExpansionManager& expansionManager = registration->Island().ExpansionManager();
  // Depth first with an explicit stack, neighbours in the order +u, -u, +v, -v.
  std::vector<ExpansionIndex> pending{IExpansionManager::ToExpansionIndex(Area().Index())};
  while (!pending.empty()) {
    const ExpansionIndex index = pending.back();
    pending.pop_back();
    IExpansionBlock* block = expansionManager.GetBlock(index);
    // A block that is missing or refuses ends its branch, so the fill passes only through blocks
    // it has just opened.
    if (block == nullptr || !block->TryPortalUnlock()) continue;
    // Pushed in reverse, because the last one in is popped first: from (1,1) the block (2,1) and
    // its whole branch come before (0,1).
    pending.push_back({index.U, index.V - 1});
    pending.push_back({index.U, index.V + 1});
    pending.push_back({index.U - 1, index.V});
    pending.push_back({index.U + 1, index.V});
  }
}

void PortalBuilding::OnPressed() {
  GridTile::OnPressed();
  if (PopupManager* popups = _dependencies->PopupManager()) {
    popups->RequestSinglePopup(std::make_shared<IslandPopupRequest>(*this));
  }
}

void PortalBuilding::StopListening() {
  // Null means no subscription, which makes repeated calls harmless.
  if (_expansionManager == nullptr) return;
  _expansionManager->ExpansionUnlockedEvent.Remove(_expansionUnlockedHandle);
  _expansionManager = nullptr;
}

// An ended portal may be freed after its island: it lets go of the island's expansions now.
void PortalBuilding::OnDestroyed() {
  StopListening();
  GridTile::OnDestroyed();
}

void PortalBuilding::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                                     const std::optional<Registration>& newIslandRegistration) {
  // Must run before the pointer is overwritten below, or the old island would keep a handler to
  // this portal.
  StopListening();
  GridTile::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
  if (!newIslandRegistration) return;
  IExpansionManager& expansionManager = newIslandRegistration->Island().ExpansionManager();
  // A portal arriving on open ground neither subscribes nor fires its event.
  if (IsOnUnlockedExpansion()) return;
  _expansionManager = &expansionManager;
  _expansionUnlockedHandle = expansionManager.ExpansionUnlockedEvent.Add([this](IExpansionBlock&, const Currency&) {
    // The event comes for other blocks too, so the portal checks its own area again.
    if (!IsOnUnlockedExpansion()) return;
    // Unsubscribing before firing keeps later unlocks on this island from announcing the portal
    // again.
    StopListening();
    ExpansionUnlockedEvent.Fire();
  });
}

}  // namespace isle
