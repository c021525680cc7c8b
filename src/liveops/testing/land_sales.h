// Expansion sales for scene tests, with their start announcement's package answered at once.
#pragma once

#include <memory>
#include <string>

#include "src/citylife/asset_requests/i_asset_requester.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/liveops/events/land_sale_events.h"

namespace isle::testing {

// Answers every request at once with its package.
class LoadedAssetRequester final : public IAssetRequester {
 public:
  explicit LoadedAssetRequester(std::shared_ptr<const ILoadedAsset> asset) : _asset(std::move(asset)) {}
  std::unique_ptr<IAssetRequestHandle> Request(const std::string&, engine::DateTime, engine::DateTime,
                                               AssetChanged onChanged) override {
    onChanged(_asset);
    return std::make_unique<IAssetRequestHandle>();
  }
  std::string ImageError(const ILoadedAsset& asset, const std::string& key) const override {
    // The lookup alone: model tests load no pictures.
    return asset.TryGetImage(key).error;
  }

 private:
  std::shared_ptr<const ILoadedAsset> _asset;
};

// A sale running until the far future whose start package the requester answers at once.
inline std::shared_ptr<ExpansionSaleEvent> ExpansionSaleWithSigns(ExpansionDiscountType type,
                                                                  IAssetRequester& requester) {
  LiveOpsEventCommon common = LiveOpsEventCommon::Until(engine::DateTime::FromUnixTimeSeconds(4102444800));
  common.StartAnnouncementKey = "ExpansionSale";
  auto sale = std::make_shared<ExpansionSaleEvent>(common, LiveOpsEventDependencies{.AssetRequester = &requester}, type);
  sale->StartStateRoutine();
  return sale;
}

}  // namespace isle::testing
