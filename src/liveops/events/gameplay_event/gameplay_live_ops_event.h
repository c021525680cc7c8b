// A live event that carries play of its own: a content package (texts and pictures, downloaded) and
// balance-data lines read into the feature's properties. While its gameplay event lives, the event
// may expire but not end, so that pending rewards can still be collected.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "src/liveops/events/gameplay_event/content_asset.h"
#include "src/liveops/events/live_ops_event.h"
#include "src/liveops/events/live_ops_event_properties.h"

namespace isle {

class GameplayEventArt;

// What every feature's parsed content package offers.
class IGameplayEventAssets {
 public:
  virtual ~IGameplayEventAssets() = default;
  virtual const LocalizedString& Title() const = 0;
};

class GameplayLiveOpsEventBase : public LiveOpsEvent {
 public:
  static constexpr const char* ContentRequestableAssetKey = "ContentRequestableAssetKey";
  static constexpr const char* EventPropertiesKey = "EventProperties";
  static constexpr const char* BlockEndingKey = "BlockEnding";
  static constexpr const char* EventPopupLastShownTimeKey = "EventPopupLastShownTime";

  GameplayLiveOpsEventBase(LiveOpsEventType type, const LiveOpsEventCommon& common,
                           LiveOpsEventDependencies dependencies, std::string contentAssetKey,
                           std::vector<std::string> propertyLines);
  GameplayLiveOpsEventBase(LiveOpsEventType type, StorageDictionary storage, LiveOpsEventDependencies dependencies);
  ~GameplayLiveOpsEventBase() override;

  bool IsValid() const override;
  bool CanEnd() const override;
  bool Equals(const LiveOpsEvent* other) const override;
  void Release() override;
  StorageDictionary Serialize() const override;

  // None without a key.
  std::optional<std::string> ContentAssetKey() const;
  const LiveOpsEventProperties& EventProperties() const { return _eventProperties; }
  virtual bool HasProperties() const = 0;
  virtual const IGameplayEventAssets* BaseAssets() const = 0;
  bool AreAssetsLoaded() const { return BaseAssets() != nullptr; }
  // None without assets.
  std::optional<LocalizedString> Title() const;
  // The package as it came, for views that draw its pictures; none until it is there.
  const std::shared_ptr<const IContentAsset>& ContentAsset() const { return _content; }
  bool IsEndingBlocked() const { return _blockEnding; }
  // Where its gameplay event lends the package's art; null when the game gave none.
  GameplayEventArt* EventArt() const { return Dependencies().EventArt; }

  void BlockEnding() { _blockEnding = true; }
  void UnblockEnding() { _blockEnding = false; }
  // Lifts the block and expires the event at once, so that it can end and leave the timeline.
  void End();
  // At most one analytics event per UTC day.
  void TrackEventPopupShown();

  engine::Event<> AssetsChangedEvent;

 protected:
  bool TryGetEndAnnouncementPopupRequest(PopupClosed onClosed, std::shared_ptr<PopupRequest>& request) override;
  void UpdateEventConfig(const LiveOpsEvent& other) override;

  // Called by the typed class once it is built, so that the parsing steps reach it.
  void RequestContent();
  virtual bool TryApplyContent(const IContentAsset& asset, std::string& error) = 0;
  virtual void ClearContent() = 0;
  virtual std::string_view AssetsTypeName() const = 0;

 private:
  void OnContentChanged(std::shared_ptr<const IContentAsset> asset);
  engine::DateTime RequestableAssetEndExpirationDate() const;

  std::string _contentAssetKey;
  LiveOpsEventProperties _eventProperties;
  bool _blockEnding = false;
  engine::DateTime _eventPopupLastShownTime = engine::DateTime::MinValue;
  std::unique_ptr<IContentAssetRequest> _contentRequest;
  std::shared_ptr<const IContentAsset> _content;
  engine::Lifetime _contentLifetime;
};

// TProperties: static Parse(root, dependencies), TypeName and the EventType it belongs to; TAssets: an IGameplayEventAssets with
// static TryLoadFromLoadedAsset(asset, error) giving a shared pointer, and TypeName.
template <class TProperties, class TAssets>
class GameplayLiveOpsEvent : public GameplayLiveOpsEventBase {
 public:
  GameplayLiveOpsEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                       std::string contentAssetKey, std::vector<std::string> propertyLines)
      : GameplayLiveOpsEventBase(TProperties::EventType, common, dependencies, std::move(contentAssetKey),
                                 std::move(propertyLines)) {
    ParseProperties();
    RequestContent();
  }
  GameplayLiveOpsEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies)
      : GameplayLiveOpsEventBase(TProperties::EventType, std::move(storage), dependencies) {
    ParseProperties();
    RequestContent();
  }

  const TProperties* Properties() const { return _properties ? &*_properties : nullptr; }
  const TAssets* Assets() const { return _assets.get(); }
  bool HasProperties() const override { return _properties.has_value(); }
  const IGameplayEventAssets* BaseAssets() const override { return _assets.get(); }

 protected:
  bool TryApplyContent(const IContentAsset& asset, std::string& error) override {
    std::shared_ptr<const TAssets> parsed = TAssets::TryLoadFromLoadedAsset(asset, error);
    if (parsed == nullptr) return false;
    _assets = std::move(parsed);
    return true;
  }
  void ClearContent() override { _assets = nullptr; }
  std::string_view AssetsTypeName() const override { return TAssets::TypeName; }

 private:
  void ParseProperties() {
    const LiveOpsEventDependencies& dependencies = Dependencies();
    _properties = EventProperties().template TryParseToProperties<TProperties>(
        [&dependencies](const IPropertyDictionaryRoot& root) { return TProperties::Parse(root, dependencies); },
        TProperties::TypeName);
  }

  std::optional<TProperties> _properties;
  std::shared_ptr<const TAssets> _assets;
};

}  // namespace isle
