#include "src/popups/island_popup/island_popup_request.h"

#include "src/buildings/kinds/portal_building.h"

namespace isle {

namespace {
constexpr const char* kAnalyticsScreenName = "island_popup";
}  // namespace

IslandPopupRequest::IslandPopupRequest(isle::IslandId islandId)
    : PopupRequest(kAnalyticsScreenName, GameContext::Default), _islandId(islandId) {}

IslandPopupRequest::IslandPopupRequest(const isle::PortalBuilding& portalBuilding)
    : PopupRequest(kAnalyticsScreenName, GameContext::Default),
      _portalBuilding(&portalBuilding),
      _islandId(portalBuilding.UnlocksIslandId()) {}

}  // namespace isle
