/*
 * Carries a sale event from its definition, in JSON or in storage, to the artwork that views show.
 * Both constructors end in ParseProperties(), which reads the theme from the raw lines; lines that
 * do not read leave the event in place but invalid. RequestContentAssets() asks for the package
 * over the span that ContentRequest() works out, and OnContentAssetChanged() passes a usable
 * answer on to SetAssets(), which tells the listeners. Equals() and Serialize() work on the raw
 * lines and the content key, not on what was parsed or loaded.
 */
#include "src/economy/building_packs/building_pack_sale_live_ops_event.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "src/citylife/asset_requests/i_asset_requester.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {

namespace {
constexpr double kContentKeptDays = 7;
}  // namespace

std::optional<BuildingPackSaleEventAssets> BuildingPackSaleEventAssets::TryLoadFromLoadedAsset(
    std::shared_ptr<const ILoadedAsset> asset, const IAssetRequester& requester, std::string& error) {
  if (asset == nullptr) {
    error = "LoadedAsset is null";
    return std::nullopt;
  }
  // An empty error means the picture is there. The first missing one ends the load with its
  // reason, and after a full pass error is left empty.
  for (const char* required : {"HUDButton", "SaleBanner"}) {
    error = requester.ImageError(*asset, required);
    if (!error.empty()) return std::nullopt;
  }
  BuildingPackSaleEventAssets assets;
  // A missing optional picture only clears its flag; its message is dropped, so error does not
  // report it.
  assets.HasOptionalShopItem = requester.ImageError(*asset, "OptionalShopItem").empty();
  assets.HasOptionalShopTab = requester.ImageError(*asset, "OptionalShopTab").empty();
  assets.Source = std::move(asset);
  return assets;
}

std::optional<BuildingPackSaleEventProperties> BuildingPackSaleEventProperties::TryParse(
    const std::vector<std::string>& lines, std::string& error) {
  // The parser and the lookups report bad input by throwing. That stops here: the message goes
  // into error, so a malformed event cannot throw out of a constructor through ParseProperties().
  try {
    const std::unique_ptr<PropertyDictionary> root = PropertiesFileParser::ParsePropertyFileFormat(lines, nullptr);
    BuildingPackSaleEventProperties properties;
    properties.BuildingPackType =
        root->GetPropertyDictionary(SectionKey).GetProperty<isle::BuildingPackType>("buildingPackType");
    error.clear();
    return properties;
  } catch (const std::exception& failure) {
    error = failure.what();
    return std::nullopt;
  }
}

BuildingPackSaleLiveOpsEvent::BuildingPackSaleLiveOpsEvent(const LiveOpsEventCommon& common,
                                                           LiveOpsEventDependencies dependencies,
                                                           std::vector<std::string> eventProperties,
                                                           std::string contentAssetKey)
    : LiveOpsEvent(common, dependencies),
      _eventProperties(std::move(eventProperties)),
      _contentAssetKey(std::move(contentAssetKey)) {
  ParseProperties();
}

BuildingPackSaleLiveOpsEvent::BuildingPackSaleLiveOpsEvent(StorageDictionary storage,
                                                           LiveOpsEventDependencies dependencies)
    : LiveOpsEvent(storage, dependencies),
      _eventProperties(storage.GetList<std::string>(EventPropertiesKey)),
      _contentAssetKey(storage.Get<std::string>(ContentRequestableAssetKey, std::string(UnknownContentKey))) {
  ParseProperties();
}

std::unique_ptr<BuildingPackSaleLiveOpsEvent> BuildingPackSaleLiveOpsEvent::FromJson(
    const Json::MiniJsonDictionary& json, const LiveOpsEventDependencies& dependencies,
    const LiveOpsEventCommon& common) {
  std::optional<std::vector<std::string>> properties = json.TryGetStringList("properties");
  std::optional<std::string> contentKey = json.TryGetValue<std::string>("content_asset_key");
  if (!properties || !contentKey) return nullptr;
  // The shared fields arrive const, so a copy is made to clear the cancelled mark: an event built
  // from JSON starts as not cancelled, whatever common says.
  LiveOpsEventCommon running = common;
  running.IsCancelled = false;
  return std::make_unique<BuildingPackSaleLiveOpsEvent>(running, dependencies, std::move(*properties),
                                                        std::move(*contentKey));
}

// Defined here because destroying _contentAssetRequest needs the complete handle type, which the
// header only declares.
BuildingPackSaleLiveOpsEvent::~BuildingPackSaleLiveOpsEvent() = default;

void BuildingPackSaleLiveOpsEvent::Release() {
  // Cancelling comes first, so that the callback bound in RequestContentAssets() can no longer
  // reach this event while the request is dropped and the base class releases.
  _lifetime.Cancel();
  _contentAssetRequest = nullptr;
  LiveOpsEvent::Release();
}

void BuildingPackSaleLiveOpsEvent::RequestContentAssets() {
  const std::optional<BuildingPackSaleContentRequest> request = ContentRequest();
  // Without a requester or a key the method returns before touching the current request, which
  // stays as it is.
  if (Dependencies().AssetRequester == nullptr || !request) return;
  // The previous request goes only after the new one holds the package.
  std::unique_ptr<IAssetRequestHandle> previous = std::move(_contentAssetRequest);
  _contentAssetRequest = Dependencies().AssetRequester->Request(
      request->Key, request->From, request->Until,
      _lifetime.Bind([this](std::shared_ptr<const ILoadedAsset> asset) { OnContentAssetChanged(std::move(asset)); }));
}

// Null clears the artwork and tells the listeners. An asset that lacks a required picture is
// logged instead, and the artwork set earlier stays without an event.
void BuildingPackSaleLiveOpsEvent::OnContentAssetChanged(std::shared_ptr<const ILoadedAsset> asset) {
  if (asset == nullptr) {
    SetAssets(std::nullopt);
    return;
  }
  std::string error;
  std::optional<BuildingPackSaleEventAssets> assets =
      BuildingPackSaleEventAssets::TryLoadFromLoadedAsset(std::move(asset), *Dependencies().AssetRequester, error);
  if (!assets) {
    engine::Log::Error("Failed to parse BuildingPackSaleEventAssets: " + error);
    return;
  }
  SetAssets(std::move(assets));
}

void BuildingPackSaleLiveOpsEvent::ParseProperties() {
  std::string error;
  _properties = BuildingPackSaleEventProperties::TryParse(_eventProperties, error);
  if (!_properties) {
    engine::Log::Warning("BuildingPackSaleLiveOpsEvent " + std::to_string(Id()) + ": " + error);
  }
}

bool BuildingPackSaleLiveOpsEvent::IsValid() const {
  return LiveOpsEvent::IsValid() && !_contentAssetKey.empty() && _properties.has_value();
}

bool BuildingPackSaleLiveOpsEvent::Equals(const LiveOpsEvent* other) const {
  if (!LiveOpsEvent::Equals(other)) return false;
  const auto* sale = dynamic_cast<const BuildingPackSaleLiveOpsEvent*>(other);
  // The lines are compared as text and in order, so two events that name the same theme in
  // differently written lines are not equal.
  return sale != nullptr && sale->_contentAssetKey == _contentAssetKey && sale->_eventProperties == _eventProperties;
}

StorageDictionary BuildingPackSaleLiveOpsEvent::Serialize() const {
  StorageDictionary storage = LiveOpsEvent::Serialize();
  // Remove() also clears a key the base class may have written. The loading constructor then falls
  // back to UnknownContentKey.
  if (_contentAssetKey.empty()) {
    storage.Remove(ContentRequestableAssetKey);
  } else {
    storage.Set(ContentRequestableAssetKey, _contentAssetKey);
  }
  storage.SetCollection(EventPropertiesKey, _eventProperties);
  return storage;
}

std::optional<BuildingPackSaleContentRequest> BuildingPackSaleLiveOpsEvent::ContentRequest() const {
  if (_contentAssetKey.empty()) return std::nullopt;
  const engine::DateTime now = UtcNow();
  // Taking the later of the two keeps the span open for an event already over: if it ended 3 days
  // ago the content is kept 7 days from now, and if it ends in 3 days, 10 days from now.
  const engine::DateTime later = std::max(now, EndTime());
  engine::DateTime until = engine::DateTime::MaxValue;
  try {
    until = later.AddDays(kContentKeptDays);
  } catch (const std::out_of_range&) {
    // An end at the calendar's edge keeps the content to the edge.
  }
  return BuildingPackSaleContentRequest{_contentAssetKey, PreStartDateTime(), until};
}

void BuildingPackSaleLiveOpsEvent::SetAssets(std::optional<BuildingPackSaleEventAssets> assets) {
  // The new value is in place before the event fires, so listeners that call Assets() see it.
  _assets = std::move(assets);
  AssetsChangedEvent.Fire();
}

}  // namespace isle
