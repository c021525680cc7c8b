// The live event that puts one building-pack theme on sale. Its property lines (balance-data text)
// name the theme; its downloaded artwork (the HUD button, the sale banner and optional shop
// pictures) comes later and is kept as the asset it was read from, which only views open.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/economy/building_packs/building_pack_type.h"
#include "src/foundations/json/mini_json_dictionary.h"
#include "src/liveops/events/live_ops_event.h"

namespace isle {

class IAssetRequestHandle;
class IAssetRequester;
class ILoadedAsset;

struct BuildingPackSaleEventProperties {
  static constexpr std::string_view SectionKey = "buildingPack";

  isle::BuildingPackType BuildingPackType = isle::BuildingPackType::WinterHolidayPack;

  // None, with the reason, for lines that do not read or lack the theme.
  static std::optional<BuildingPackSaleEventProperties> TryParse(const std::vector<std::string>& lines,
                                                                 std::string& error);
};

// The sale's artwork as read from its downloaded asset: the asset itself (where views find the
// pictures "HUDButton", "SaleBanner", "OptionalShopItem" and "OptionalShopTab") and which of the
// optional ones it holds.
struct BuildingPackSaleEventAssets {
  std::shared_ptr<const ILoadedAsset> Source;
  bool HasOptionalShopItem = false;
  bool HasOptionalShopTab = false;

  // None, with the reason, without the asset or its "HUDButton" or "SaleBanner"; the requester
  // that answered with the asset tells which pictures it holds.
  static std::optional<BuildingPackSaleEventAssets> TryLoadFromLoadedAsset(std::shared_ptr<const ILoadedAsset> asset,
                                                                          const IAssetRequester& requester,
                                                                          std::string& error);
};

// What the event asks of the requestable assets: its content package, from the pre-start until a
// week after the later of now and its end.
struct BuildingPackSaleContentRequest {
  std::string Key;
  engine::DateTime From;
  engine::DateTime Until;
};

class BuildingPackSaleLiveOpsEvent final : public LiveOpsEvent {
 public:
  static constexpr const char* ContentRequestableAssetKey = "ContentRequestableAssetKey";
  static constexpr const char* EventPropertiesKey = "EventProperties";
  static constexpr std::string_view UnknownContentKey = "Unknown";

  BuildingPackSaleLiveOpsEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                               std::vector<std::string> eventProperties, std::string contentAssetKey);
  BuildingPackSaleLiveOpsEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies);
  ~BuildingPackSaleLiveOpsEvent() override;
  // None without "properties" (a list of strings) or "content_asset_key".
  static std::unique_ptr<BuildingPackSaleLiveOpsEvent> FromJson(const Json::MiniJsonDictionary& json,
                                                                const LiveOpsEventDependencies& dependencies,
                                                                const LiveOpsEventCommon& common);

  LiveOpsEventType Type() const override { return LiveOpsEventType::BuildingPackSale; }
  bool CanRunMultipleInstances() const override { return true; }
  bool IsValid() const override;
  bool Equals(const LiveOpsEvent* other) const override;
  StorageDictionary Serialize() const override;
  void Release() override;
  const ILoadedAsset* StartAsset() const override { return _assets ? _assets->Source.get() : nullptr; }

  const std::string& ContentAssetKey() const { return _contentAssetKey; }
  // None for an empty key.
  std::optional<BuildingPackSaleContentRequest> ContentRequest() const;
  const std::vector<std::string>& EventProperties() const { return _eventProperties; }
  const std::optional<BuildingPackSaleEventProperties>& Properties() const { return _properties; }
  const std::optional<BuildingPackSaleEventAssets>& Assets() const { return _assets; }
  // What the download reported: none when nothing could be loaded.
  void SetAssets(std::optional<BuildingPackSaleEventAssets> assets);

  engine::Event<> AssetsChangedEvent;

 protected:
  void RequestContentAssets() override;

 private:
  void ParseProperties();
  void OnContentAssetChanged(std::shared_ptr<const ILoadedAsset> asset);

  std::vector<std::string> _eventProperties;
  std::string _contentAssetKey;
  std::optional<BuildingPackSaleEventAssets> _assets;
  std::optional<BuildingPackSaleEventProperties> _properties;
  std::unique_ptr<IAssetRequestHandle> _contentAssetRequest;
  // The download may answer after the event left the timeline.
  engine::Lifetime _lifetime;
};

}  // namespace isle
