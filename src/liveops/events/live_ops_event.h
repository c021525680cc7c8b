// The base of every timed live event: its identity and times, its own save dictionary, one state
// machine (Pending, PreStart, Active, Expired, Ended) run on the game's routine runner against the
// trusted clock, up to three announcements, and corrections from later pulls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/adsanalytics/analytics/analytics_value.h"
#include "src/citylife/asset_requests/i_asset_requester.h"
#include "src/liveops/events/i_live_ops_event.h"
#include "src/liveops/events/live_ops_event_dependencies.h"
#include "src/liveops/events/live_ops_event_type.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class PopupRequest;
struct LiveOpsAnalyticsData;

// The fields every event shares, as the server or a trigger gives them.
struct LiveOpsEventCommon {
  std::int64_t Id = 0;
  engine::DateTime Start = engine::DateTime::UnixEpoch;
  engine::DateTime End = engine::DateTime::UnixEpoch;
  bool IsCancelled = false;
  std::string PreStartAnnouncementKey;
  std::string StartAnnouncementKey;
  std::string EndAnnouncementKey;
  double PreStartDays = 0;

  // An event that has run since the epoch and ends at end.
  static LiveOpsEventCommon Until(engine::DateTime end, std::int64_t id = 1) {
    LiveOpsEventCommon common;
    common.Id = id;
    common.End = end;
    return common;
  }
};

class LiveOpsEvent : public ILiveOpsEvent, public IStorable {
 public:
  enum class State : std::int32_t { Pending = 0, PreStart = 1, Active = 2, Expired = 3, Ended = 4 };
  using PopupClosed = std::function<void()>;

  static constexpr const char* LiveOpsEventTypeKey = "LiveOpsEventType";
  static constexpr const char* PreStartDateTimeKey = "PreStartDateTime";
  static constexpr const char* StartDateTimeKey = "StartDateTime";
  static constexpr const char* EndDateTimeKey = "EndDateTime";
  static constexpr const char* LiveOpsEventIdKey = "LiveOpsEventID";
  static constexpr const char* ForceExpiredKey = "ForceExpired";
  static constexpr const char* IsCancelledKey = "IsCancelled";
  static constexpr const char* PreStartAnnouncementAssetKey = "PreStartAnnouncementAssetKey";
  static constexpr const char* StartAnnouncementAssetKey = "RequestableAssetAnnouncementKey";
  static constexpr const char* EndAnnouncementAssetKey = "EndAssetAnnouncementKey";
  static constexpr const char* HasShownPreStartAnnouncementKey = "HasShownPreStartAnnouncement";
  static constexpr const char* HasShownStartAnnouncementKey = "HasShownStartAnnouncement";
  static constexpr const char* HasShownEndAnnouncementKey = "HasShownEndAnnouncement";

  // Throws std::out_of_range when the pre-start days lead outside the calendar.
  LiveOpsEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies);
  // A stored event; missing keys take their defaults. Throws StorageDictionaryError for a key of
  // another kind.
  LiveOpsEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies);
  ~LiveOpsEvent() override;
  LiveOpsEvent(const LiveOpsEvent&) = delete;
  LiveOpsEvent& operator=(const LiveOpsEvent&) = delete;

  virtual LiveOpsEventType Type() const = 0;
  // Whether an Expired event may end: nothing is left for it to show.
  virtual bool CanEnd() const;
  virtual bool IsValid() const { return true; }
  virtual bool CanRunMultipleInstances() const { return false; }
  virtual bool ShouldShowStartAnnouncement() const { return !_hasShownStartAnnouncement; }
  // Stops the routine, closes pending popups; once, when the event leaves the timeline.
  virtual void Release();
  // Content equality: same class, id, times and announcement keys (and the subclass's fields).
  virtual bool Equals(const LiveOpsEvent* other) const;
  virtual engine::DateTime EndTime() const { return _endDateTime; }
  // Extra parameters of every analytics event about this event.
  virtual AnalyticsParameters GetExtraAnalyticsParameters() const { return {}; }
  StorageDictionary Serialize() const override;

  // ILiveOpsEvent
  std::optional<engine::DateTime> EndDateTime() const override { return _endDateTime; }
  const ILoadedAsset* StartAsset() const override { return _startAsset.get(); }
  // The pre-start and end announcements' content; null while not downloaded or without a key.
  const ILoadedAsset* PreStartAsset() const { return _preStartAsset.get(); }
  const ILoadedAsset* EndAsset() const { return _endAsset.get(); }

  std::int64_t Id() const { return _id; }
  engine::DateTime PreStartDateTime() const { return _preStartDateTime; }
  engine::DateTime StartDateTime() const { return _startDateTime; }
  bool IsCancelled() const { return _isCancelled; }
  bool IsForceExpired() const { return _forceExpired; }
  const std::optional<std::string>& PreStartAnnouncementKey() const { return _preStartKey; }
  const std::optional<std::string>& StartAnnouncementKey() const { return _startKey; }
  const std::optional<std::string>& EndAnnouncementKey() const { return _endKey; }
  // Where the event's downloadable content is asked for, so its views can show the event's pictures;
  // null without one.
  IAssetRequester* AssetRequester() const { return _dependencies.AssetRequester; }

  State CurrentState() const { return DetermineState(); }
  bool HasPreStarted() const { return CurrentState() > State::Pending; }
  bool IsPreStart() const { return CurrentState() == State::PreStart; }
  bool HasBeenActive() const { return CurrentState() > State::PreStart; }
  bool IsActive() const { return CurrentState() == State::Active; }
  bool HasExpired() const { return CurrentState() == State::Expired; }
  bool HasEnded() const { return CurrentState() == State::Ended; }
  bool ShouldShowPreStartAnnouncement() const { return !_hasShownPreStartAnnouncement; }
  bool ShouldShowEndAnnouncement() const { return !_hasShownEndAnnouncement && !ShouldShowStartAnnouncement(); }
  // Negative after the end.
  double TimeRemainingSeconds() const;
  LiveOpsAnalyticsData GetLiveOpsAnalyticsData() const;

  void StartStateRoutine();
  void UpdateEndTime(engine::DateTime newEnd);
  void UpdateIsCancelled(bool isCancelled);
  void ForceExpireEvent();
  // Applies a later pull's copy of this event when it is of exactly the same class.
  void TryUpdateEventConfig(const LiveOpsEvent& other);
  bool TryShowStartAnnouncementPopup(PopupClosed onClosed);

  engine::Event<LiveOpsEvent&> LiveOpsEventPreStartedEvent;
  engine::Event<LiveOpsEvent&> LiveOpsEventStartedEvent;
  engine::Event<LiveOpsEvent&> LiveOpsEventExpiredEvent;
  engine::Event<LiveOpsEvent&> LiveOpsEventEndedEvent;
  engine::Event<LiveOpsEvent&> TimingChangedEvent;
  engine::Event<LiveOpsEvent&, State> StateChangedEvent;

 protected:
  virtual void EnterPendingState() {}
  virtual void EnterPreStartState();
  virtual void EnterActiveState();
  virtual void EnterExpiredState();
  // Each gives the announcement's popup request (none for no popup) and answers whether it has one
  // to show; an answer of false marks the announcement as shown.
  virtual bool TryGetPreStartAnnouncementPopupRequest(PopupClosed onClosed, std::shared_ptr<PopupRequest>& request);
  virtual bool TryGetStartAnnouncementPopupRequest(PopupClosed onClosed, std::shared_ptr<PopupRequest>& request);
  virtual bool TryGetEndAnnouncementPopupRequest(PopupClosed onClosed, std::shared_ptr<PopupRequest>& request);
  virtual void UpdateEventConfig(const LiveOpsEvent& other);
  // Asks for the event's own downloaded content, beside its start announcement's.
  virtual void RequestContentAssets() {}
  // The sale family has no start popup: it logs so and answers whether a start announcement exists.
  bool NoStartAnnouncementPopup(std::string_view className);

  engine::DateTime UtcNow() const;
  const LiveOpsEventDependencies& Dependencies() const { return _dependencies; }
  StorageDictionary& Storage() const { return _storage; }

 private:
  enum class Announcement { PreStart, Start, End };

  State DetermineState() const;
  engine::Routine StateRoutine();
  void ShowStartAnnouncementPopup();
  void ShowEndAnnouncementPopup(bool ignoreState);
  void TryShowPreStartAnnouncementPopup();
  bool TryShowPopup(Announcement announcement, bool ignoreState, PopupClosed onClosed);
  std::shared_ptr<PopupRequest>& PendingRequest(Announcement announcement);
  void ClosePending(std::shared_ptr<PopupRequest>& request);
  void RequestAnnouncementAssets();
  void RequestAnnouncementAsset(Announcement announcement);
  void OnAnnouncementAssetChanged(Announcement announcement, std::shared_ptr<const ILoadedAsset> asset);
  engine::DateTime AssetExpiry(Announcement announcement) const;
  const std::optional<std::string>& AnnouncementKey(Announcement announcement) const;
  std::optional<std::string>& AnnouncementKey(Announcement announcement);
  std::unique_ptr<IAssetRequestHandle>& AssetRequest(Announcement announcement);
  std::shared_ptr<const ILoadedAsset>& Asset(Announcement announcement);

  LiveOpsEventDependencies _dependencies;
  mutable StorageDictionary _storage;
  std::int64_t _id = 0;
  engine::DateTime _preStartDateTime;
  engine::DateTime _startDateTime;
  engine::DateTime _endDateTime;
  bool _isCancelled = false;
  bool _forceExpired = false;
  std::optional<std::string> _preStartKey;
  std::optional<std::string> _startKey;
  std::optional<std::string> _endKey;
  bool _hasShownPreStartAnnouncement = false;
  bool _hasShownStartAnnouncement = false;
  bool _hasShownEndAnnouncement = false;
  std::shared_ptr<PopupRequest> _pendingPreStartRequest;
  std::shared_ptr<PopupRequest> _pendingStartRequest;
  std::shared_ptr<PopupRequest> _pendingEndRequest;
  engine::Routine _stateRoutine;
  std::unique_ptr<IAssetRequestHandle> _preStartAssetRequest;
  std::unique_ptr<IAssetRequestHandle> _startAssetRequest;
  std::unique_ptr<IAssetRequestHandle> _endAssetRequest;
  std::shared_ptr<const ILoadedAsset> _preStartAsset;
  std::shared_ptr<const ILoadedAsset> _startAsset;
  std::shared_ptr<const ILoadedAsset> _endAsset;
  // Set while the routine is about to be (re)started: it tries the popups itself right after.
  bool _routineWillTryPopups = false;
  bool _inRoutineStep = false;
  bool _restartRequested = false;
  bool _released = false;
  // Popup answers can come after the event is gone.
  engine::Lifetime _lifetime;
};

}  // namespace isle
