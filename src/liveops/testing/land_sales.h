// Island and expansion sales for scene tests: running now for an hour, with the sign's sale frames
// answered at once as their start announcement's package.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite_library.h"
#include "src/citylife/asset_requests/i_asset_requester.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/liveops/events/land_sale_events.h"

namespace isle::testing {

// A package holding only sprite sheets, each a list of picture names.
class SpriteSheetsAsset final : public ILoadedAsset {
 public:
  explicit SpriteSheetsAsset(std::map<std::string, std::vector<std::string>> sheets) : _sheets(std::move(sheets)) {}
  LoadedText TryGetText(const std::string& key) const override { return {{}, TextStyleType::None, "no text " + key}; }
  LoadedImage TryGetImage(const std::string& key) const override { return {{}, "no image " + key}; }
  LoadedSpriteSheet TryGetSpriteSheet(const std::string& key) const override {
    const auto found = _sheets.find(key);
    if (found == _sheets.end()) return {{}, 0, 0, "no sprite sheet " + key};
    LoadedSpriteSheet sheet;
    for (const std::string& name : found->second) sheet.sprites.push_back(engine::SpriteLibrary::Load(name));
    sheet.columns = static_cast<int>(sheet.sprites.size());
    sheet.rows = 1;
    return sheet;
  }

 private:
  std::map<std::string, std::vector<std::string>> _sheets;
};

// Answers every request at once with its package.
class LoadedAssetRequester final : public IAssetRequester {
 public:
  explicit LoadedAssetRequester(std::shared_ptr<const ILoadedAsset> asset) : _asset(std::move(asset)) {}
  std::unique_ptr<IAssetRequestHandle> Request(const std::string&, engine::DateTime, engine::DateTime,
                                               AssetChanged onChanged) override {
    onChanged(_asset);
    return std::make_unique<IAssetRequestHandle>();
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
