/*
 * Ties a live event to its downloadable content package and its property lines. RequestContent()
 * asks the asset source for the package, OnContentChanged() has the typed class parse it, and
 * AssetsChangedEvent then tells listeners that title and pictures came or went. The ending block,
 * the package key and the last popup time are saved with the event, while the package itself is
 * requested again after a load.
 */
#include "src/liveops/events/gameplay_event/gameplay_live_ops_event.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "src/liveops/analytics/live_ops_analytics_events.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/popups/end_of_event_popup/end_of_event_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

GameplayLiveOpsEventBase::GameplayLiveOpsEventBase(LiveOpsEventType type, const LiveOpsEventCommon& common,
                                                   LiveOpsEventDependencies dependencies, std::string contentAssetKey,
                                                   std::vector<std::string> propertyLines)
    : LiveOpsEvent(common, dependencies),
      _contentAssetKey(std::move(contentAssetKey)),
      _eventProperties(common.Id, type, std::move(propertyLines)) {}

// A save without a package key reads back as "Unknown", which is not empty, so ContentAssetKey()
// still has a value and a request is still made.
GameplayLiveOpsEventBase::GameplayLiveOpsEventBase(LiveOpsEventType type, StorageDictionary storage,
                                                   LiveOpsEventDependencies dependencies)
    : LiveOpsEvent(storage, dependencies),
      _contentAssetKey(Storage().Get<std::string>(ContentRequestableAssetKey, "Unknown")),
      _eventProperties(Id(), type, Storage().GetList<std::string>(EventPropertiesKey)),
      _blockEnding(Storage().Get<bool>(BlockEndingKey, false)),
      _eventPopupLastShownTime(Storage().GetDateTime(EventPopupLastShownTimeKey, engine::DateTime::MinValue)) {}

GameplayLiveOpsEventBase::~GameplayLiveOpsEventBase() = default;

// Needs a package key and parsed properties but not the package itself, so an event is valid while
// its content is still downloading.
bool GameplayLiveOpsEventBase::IsValid() const {
  return LiveOpsEvent::IsValid() && ContentAssetKey().has_value() && HasProperties();
}

bool GameplayLiveOpsEventBase::CanEnd() const { return LiveOpsEvent::CanEnd() && !_blockEnding; }

bool GameplayLiveOpsEventBase::Equals(const LiveOpsEvent* other) const {
  if (!LiveOpsEvent::Equals(other)) return false;
  const auto* gameplay = dynamic_cast<const GameplayLiveOpsEventBase*>(other);
  return gameplay != nullptr && ContentAssetKey() == gameplay->ContentAssetKey() &&
         _eventProperties.Equals(&gameplay->_eventProperties);
}

std::optional<std::string> GameplayLiveOpsEventBase::ContentAssetKey() const {
  if (_contentAssetKey.empty()) return std::nullopt;
  return _contentAssetKey;
}

std::optional<LocalizedString> GameplayLiveOpsEventBase::Title() const {
  const IGameplayEventAssets* assets = BaseAssets();
  if (assets == nullptr) return std::nullopt;
  return assets->Title();
}

// Takes the later of the two dates, so the result is at least a week ahead even for a past event:
// ended on day 10 and asked on day 13, it gives day 20, not 17.
engine::DateTime GameplayLiveOpsEventBase::RequestableAssetEndExpirationDate() const {
  const engine::DateTime now = UtcNow();
  return std::max(now.AddDays(7), EndTime().AddDays(7));
}

// The old callback is cancelled before a new request is made, so a late answer for a previous key
// can't replace newer content. Assets already parsed stay in use until the next answer.
void GameplayLiveOpsEventBase::RequestContent() {
  _contentLifetime.Cancel();
  _contentRequest = nullptr;
  IContentAssetSource* source = Dependencies().ContentAssets;
  if (source == nullptr || _contentAssetKey.empty()) return;
  _contentRequest = source->RequestAsset(
      _contentAssetKey, PreStartDateTime(), RequestableAssetEndExpirationDate(),
      _contentLifetime.Bind([this](std::shared_ptr<const IContentAsset> asset) { OnContentChanged(std::move(asset)); }));
}

// A null asset means the package is gone; raw and parsed content are both dropped before the event
// fires, so listeners already see AreAssetsLoaded() as false.
void GameplayLiveOpsEventBase::OnContentChanged(std::shared_ptr<const IContentAsset> asset) {
  if (asset == nullptr) {
    _content = nullptr;
    ClearContent();
    AssetsChangedEvent.Fire();
    return;
  }
  std::string error;
  if (!TryApplyContent(*asset, error)) {
    LiveOpsEventErrorLogger::LogError(Type(), Id(),
                                      "Failed to parse " + std::string(AssetsTypeName()) + ": " + error);
    return;
  }
  // Stored only after parsing succeeded, which keeps the raw package and the parsed assets from
  // the same download. A failed parse returns above, leaving the earlier pair in place and firing
  // nothing.
  _content = std::move(asset);
  AssetsChangedEvent.Fire();
}

// Requests content again only when the key differs, so a config refresh with the same key doesn't
// disturb a running download.
void GameplayLiveOpsEventBase::UpdateEventConfig(const LiveOpsEvent& other) {
  LiveOpsEvent::UpdateEventConfig(other);
  const auto* gameplay = dynamic_cast<const GameplayLiveOpsEventBase*>(&other);
  if (gameplay == nullptr || gameplay->ContentAssetKey() == ContentAssetKey()) return;
  _contentAssetKey = gameplay->_contentAssetKey;
  RequestContent();
}

void GameplayLiveOpsEventBase::End() {
  // CanEnd() refuses while the block is set, so it is lifted before the forced expiry.
  _blockEnding = false;
  ForceExpireEvent();
}

void GameplayLiveOpsEventBase::TrackEventPopupShown() {
  const engine::DateTime now = UtcNow();
  // Compares calendar dates, not elapsed time: popups at 23:50 and 00:10 send two events, while
  // 00:10 and 23:50 of one day send one.
  if (_eventPopupLastShownTime.Date() != now.Date()) {
    LiveOpsAnalyticsEvents::LiveOpsEventPopupShown(GetLiveOpsAnalyticsData());
  }
  _eventPopupLastShownTime = now;
}

bool GameplayLiveOpsEventBase::TryGetEndAnnouncementPopupRequest(PopupClosed onClosed,
                                                                 std::shared_ptr<PopupRequest>& request) {
  // The body text is built around the title, so without loaded assets there is no announcement.
  std::optional<LocalizedString> title = Title();
  if (!title) {
    request = nullptr;
    return false;
  }
  request = std::make_shared<EndOfEventPopupRequest>(
      Localization::Format(Localization::Key("challenges_event_end_popup_body"), {*title}), std::move(onClosed));
  return true;
}

void GameplayLiveOpsEventBase::Release() {
  _contentLifetime.Cancel();
  _contentRequest = nullptr;
  LiveOpsEvent::Release();
}

StorageDictionary GameplayLiveOpsEventBase::Serialize() const {
  StorageDictionary storage = LiveOpsEvent::Serialize();
  storage.Set(ContentRequestableAssetKey, _contentAssetKey);
  storage.Set(EventPropertiesKey, _eventProperties.EventPropertyLines());
  storage.Set(BlockEndingKey, _blockEnding);
  storage.SetDateTime(EventPopupLastShownTimeKey, _eventPopupLastShownTime);
  return storage;
}

}  // namespace isle
