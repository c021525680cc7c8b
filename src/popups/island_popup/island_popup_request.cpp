/*
 * Builds the request in two ways, both in the default game context; only the portal form keeps a
 * pointer to the portal beside the island's identifier.
 */
#include "src/popups/island_popup/island_popup_request.h"

#include "src/buildings/kinds/portal_building.h"

namespace isle {

IslandPopupRequest::IslandPopupRequest(isle::IslandId islandId)
    : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default), _islandId(islandId) {}

IslandPopupRequest::IslandPopupRequest(const isle::PortalBuilding& portalBuilding)
    : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default),
      _portalBuilding(&portalBuilding),
      _islandId(portalBuilding.UnlocksIslandId()) {}

}  // namespace isle
