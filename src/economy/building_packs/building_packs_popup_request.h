// The request for the building-packs popup: one or more packs one below the other. A sale request
// whose packs have all left their sale by its turn is dropped; a request for one pack from the shop
// is always shown.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class BuildingPack;

class BuildingPacksPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "BuildingPacksPopup";
  using AnyOnSale = std::function<bool(const std::vector<std::shared_ptr<BuildingPack>>&)>;

  // anyOnSale answers, when the request's turn comes, whether one of the packs is still on sale.
  BuildingPacksPopupRequest(bool isSaleRequest, std::vector<std::shared_ptr<BuildingPack>> buildingPacks,
                            bool showScrollAnimation, AnyOnSale anyOnSale)
      : PopupRequest(isle::PopupType(PopupTypeName)),
        _isSaleRequest(isSaleRequest),
        _buildingPacks(std::move(buildingPacks)),
        _showScrollAnimation(showScrollAnimation),
        _anyOnSale(std::move(anyOnSale)) {}
  // One pack, as the shop's info button asks for it.
  explicit BuildingPacksPopupRequest(std::shared_ptr<BuildingPack> buildingPack)
      : BuildingPacksPopupRequest(false, {std::move(buildingPack)}, false, nullptr) {}

  bool IsSaleRequest() const { return _isSaleRequest; }
  const std::vector<std::shared_ptr<BuildingPack>>& BuildingPacks() const { return _buildingPacks; }
  bool ShowScrollAnimation() const { return _showScrollAnimation; }
  bool IsValid() const override { return !_isSaleRequest || (_anyOnSale && _anyOnSale(_buildingPacks)); }

 private:
  bool _isSaleRequest;
  std::vector<std::shared_ptr<BuildingPack>> _buildingPacks;
  bool _showScrollAnimation;
  AnyOnSale _anyOnSale;
};

}  // namespace isle
