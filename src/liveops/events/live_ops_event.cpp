/*
 * Runs one live event through its life, working out the state afresh from the clock and a few
 * saved flags. StartStateRoutine asks for the announcement pictures and starts a routine that
 * enters the current state, fires its events, tries its popup and then waits. A changed end time
 * or cancellation goes back through StartStateRoutine. A popup's closing sets the flag that says
 * it was shown, and those flags decide whether an expired event may end.
 */
#include "src/liveops/events/live_ops_event.h"

#include <cmath>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/liveops/analytics/live_ops_analytics_events.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_manager/popup_request.h"
#include "src/tutorials/i_tutorial_intermediary.h"

namespace isle {

namespace {

std::optional<std::string> KeyOrNone(const std::string& key) {
  if (key.empty()) return std::nullopt;
  return key;
}

// One of the three announcements' members.
template <class A, class T>
T& Pick(A announcement, T& preStart, T& start, T& end) {
  // Whatever is neither PreStart nor Start picks the end member. The enum is a template parameter
  // because Announcement is private to LiveOpsEvent and cannot be named out here.
  return announcement == A::PreStart ? preStart : announcement == A::Start ? start : end;
}

const AntiCheatDateTime* ClockOf(const LiveOpsEventDependencies& dependencies) {
  return dependencies.Clock != nullptr ? dependencies.Clock : AntiCheatDateTime::OfRun();
}

}  // namespace

LiveOpsEvent::LiveOpsEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies)
    : _dependencies(dependencies),
      _id(common.Id),
      _startDateTime(common.Start),
      _endDateTime(common.End),
      _isCancelled(common.IsCancelled),
      _preStartKey(KeyOrNone(common.PreStartAnnouncementKey)),
      _startKey(KeyOrNone(common.StartAnnouncementKey)),
      _endKey(KeyOrNone(common.EndAnnouncementKey)) {
  // Tested before AddDays, hence the assignment in the body. With a start on day 10 at midnight
  // and 2.5 pre-start days, the pre-start falls on day 7 at noon; with 0 it equals the start and
  // PreStart is never reached.
  if (!std::isfinite(common.PreStartDays)) throw std::out_of_range("The pre-start days are not a number.");
  _preStartDateTime = common.Start.AddDays(-common.PreStartDays);
}

// The dictionary is kept whole, so entries that this class does not read survive the next
// Serialize. A missing end time becomes MinValue, so the event counts as over as soon as the
// tutorial is finished.
LiveOpsEvent::LiveOpsEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies)
    : _dependencies(dependencies), _storage(std::move(storage)) {
  _preStartDateTime = _storage.GetDateTime(PreStartDateTimeKey, engine::DateTime::MinValue);
  _startDateTime = _storage.GetDateTime(StartDateTimeKey, engine::DateTime::MinValue);
  _endDateTime = _storage.GetDateTime(EndDateTimeKey, engine::DateTime::MinValue);
  _id = _storage.Get<std::int64_t>(LiveOpsEventIdKey, 0);
  _forceExpired = _storage.Get<bool>(ForceExpiredKey, false);
  _isCancelled = _storage.Get<bool>(IsCancelledKey, false);
  _preStartKey = KeyOrNone(_storage.Get<std::string>(PreStartAnnouncementAssetKey, ""));
  _startKey = KeyOrNone(_storage.Get<std::string>(StartAnnouncementAssetKey, ""));
  _endKey = KeyOrNone(_storage.Get<std::string>(EndAnnouncementAssetKey, ""));
  _hasShownPreStartAnnouncement = _storage.Get<bool>(HasShownPreStartAnnouncementKey, false);
  _hasShownStartAnnouncement = _storage.Get<bool>(HasShownStartAnnouncementKey, false);
  _hasShownEndAnnouncement = _storage.Get<bool>(HasShownEndAnnouncementKey, false);
}

LiveOpsEvent::~LiveOpsEvent() {
  if (!_stateRoutine.IsEmpty() && _dependencies.RoutineRunner != nullptr) {
    _dependencies.RoutineRunner->StopRoutine(_stateRoutine);
  }
}

engine::DateTime LiveOpsEvent::UtcNow() const {
  if (const AntiCheatDateTime* clock = ClockOf(_dependencies); clock != nullptr && clock->IsStarted()) {
    return clock->UtcNow();
  }
  // Only events driven by hand, outside any run, get here.
  return engine::DateTime::UtcNow();
}

// An unseen start announcement also allows the end: ShowEndAnnouncementPopup refuses in that case,
// so without this clause such an event would wait in Expired for a popup that never comes.
bool LiveOpsEvent::CanEnd() const {
  return !IsValid() || _hasShownEndAnnouncement || ShouldShowStartAnnouncement() || _isCancelled;
}

// The order of the tests decides. An unfinished tutorial holds even an event that is long over in
// Pending, and the end wins over a start still ahead. With pre-start on day 8, start on day 10 and
// end on day 12, day 7 is Pending, day 9 PreStart, day 10 Active and day 12 Expired or Ended, as
// each boundary belongs to the later state.
LiveOpsEvent::State LiveOpsEvent::DetermineState() const {
  if (_dependencies.TutorialIntermediary != nullptr && !_dependencies.TutorialIntermediary->InitialTutorialFinished()) {
    return State::Pending;
  }
  const engine::DateTime now = UtcNow();
  if (_endDateTime <= now || _forceExpired || _isCancelled) return CanEnd() ? State::Ended : State::Expired;
  if (_preStartDateTime <= now && _startDateTime > now) return State::PreStart;
  if (_startDateTime <= now) return State::Active;
  return State::Pending;
}

double LiveOpsEvent::TimeRemainingSeconds() const { return (_endDateTime - UtcNow()).TotalSeconds(); }

LiveOpsAnalyticsData LiveOpsEvent::GetLiveOpsAnalyticsData() const {
  return LiveOpsAnalyticsData{
      .Id = _id, .LiveOpsEventType = Type(), .TimeRemainingSeconds = TimeRemainingSeconds(),
      .ExtraParameters = GetExtraAnalyticsParameters()};
}

// Does nothing after Release, so a late update cannot revive the event. Without a runner it only
// asks for the content.
void LiveOpsEvent::StartStateRoutine() {
  if (_released) return;
  _routineWillTryPopups = _dependencies.RoutineRunner != nullptr;
  RequestAnnouncementAssets();
  _routineWillTryPopups = false;
  RequestContentAssets();
  if (_dependencies.RoutineRunner == nullptr) return;
  if (_inRoutineStep) {
    // Stopping the routine from inside its own step would free the frame it runs on.
    _restartRequested = true;
    return;
  }
  if (!_stateRoutine.IsEmpty()) _dependencies.RoutineRunner->StopRoutine(_stateRoutine);
  _stateRoutine = StateRoutine();
  _dependencies.RoutineRunner->StartRoutine(_stateRoutine);
}

engine::Routine LiveOpsEvent::StateRoutine() {
  for (;;) {
    // Marks the stretch in which handlers may call back into this object. StartStateRoutine then
    // only raises _restartRequested, Release does not stop the routine, and an arriving picture
    // leaves the popup to the routine.
    _inRoutineStep = true;
    _restartRequested = false;
    const State state = DetermineState();
    if (state == State::Ended) {
      _inRoutineStep = false;
      // The handle is emptied before the event fires, so a handler that releases or restarts this
      // event finds no routine to stop. No member is read after the call.
      _stateRoutine = engine::Routine();
      LiveOpsEventEndedEvent.Fire(*this);
      co_return;
    }
    switch (state) {
      case State::Pending:
        EnterPendingState();
        break;
      case State::PreStart:
        EnterPreStartState();
        break;
      case State::Active:
        EnterActiveState();
        break;
      default:
        EnterExpiredState();
        break;
    }
    _inRoutineStep = false;
    // Release cannot stop the routine from within a step, so the routine leaves by itself.
    // Handlers may release the event during a step but must not destroy it, because its members
    // are read here.
    if (_released) co_return;
    if (_restartRequested) continue;
    const AntiCheatDateTime* clock = ClockOf(_dependencies);
    // Expired has no date to wait for: it ends once the end popup has closed, so the loop looks
    // again at each resume. EnterExpiredState fires its events on every pass, and listeners must
    // bear the repeats.
    if (state == State::Expired || clock == nullptr) {
      co_yield nullptr;
    } else if (state == State::Pending) {
      // Pending with the pre-start time already past means that the tutorial holds the event back.
      // No date marks its finish, so the state is looked at again each second.
      if (_preStartDateTime <= UtcNow()) {
        co_yield WaitForUnscaledTimeSeconds(*clock, 1.0);
      } else {
        co_yield WaitUntilUTCDateTime(*clock, _preStartDateTime);
      }
    } else {
      co_yield WaitUntilUTCDateTime(*clock, state == State::PreStart ? _startDateTime : _endDateTime);
    }
  }
}

void LiveOpsEvent::UpdateEndTime(engine::DateTime newEnd) {
  _endDateTime = newEnd;
  StartStateRoutine();
  TimingChangedEvent.Fire(*this);
}

void LiveOpsEvent::UpdateIsCancelled(bool isCancelled) {
  _isCancelled = isCancelled;
  StartStateRoutine();
}

void LiveOpsEvent::ForceExpireEvent() {
  // Nothing in this class clears the flag and Serialize saves it, so a later end time from a pull
  // moves the date but does not make the event active again.
  _forceExpired = true;
  const engine::DateTime now = UtcNow();
  // Only an end still ahead is pulled back to now. At 12:00 an end of 18:00 becomes 12:00; at
  // 20:00 it stays at 18:00, with no restart and no timing event.
  if (now < _endDateTime) UpdateEndTime(now);
}

void LiveOpsEvent::TryUpdateEventConfig(const LiveOpsEvent& other) {
  // The exact class is required, so an override of UpdateEventConfig can cast other to its own
  // type.
  if (typeid(other) != typeid(*this)) return;
  UpdateEventConfig(other);
}

// Takes over the end time, the cancellation and the announcement keys; the start and pre-start
// times stay as they were.
void LiveOpsEvent::UpdateEventConfig(const LiveOpsEvent& other) {
  if (_endDateTime != other._endDateTime) UpdateEndTime(other._endDateTime);
  if (_isCancelled != other._isCancelled) {
    _isCancelled = other._isCancelled;
    StartStateRoutine();
  }
  for (Announcement announcement : {Announcement::PreStart, Announcement::Start, Announcement::End}) {
    const std::optional<std::string>& theirs = other.AnnouncementKey(announcement);
    if (AnnouncementKey(announcement) == theirs) continue;
    AnnouncementKey(announcement) = theirs;
    // Cleared by hand, because RequestAnnouncementAsset returns early when the new key is none and
    // would leave the old picture and its request in place.
    AssetRequest(announcement) = nullptr;
    Asset(announcement) = nullptr;
    RequestAnnouncementAsset(announcement);
  }
}

bool LiveOpsEvent::Equals(const LiveOpsEvent* other) const {
  if (other == nullptr || typeid(*other) != typeid(*this)) return false;
  return _id == other->_id && _preStartDateTime == other->_preStartDateTime &&
         _startDateTime == other->_startDateTime && _endDateTime == other->_endDateTime &&
         _preStartKey == other->_preStartKey && _startKey == other->_startKey && _endKey == other->_endKey;
}

void LiveOpsEvent::EnterPreStartState() {
  LiveOpsEventPreStartedEvent.Fire(*this);
  StateChangedEvent.Fire(*this, State::PreStart);
  if (!_hasShownPreStartAnnouncement) TryShowPreStartAnnouncementPopup();
}

void LiveOpsEvent::EnterActiveState() {
  LiveOpsEventStartedEvent.Fire(*this);
  StateChangedEvent.Fire(*this, State::Active);
  ShowStartAnnouncementPopup();
}

void LiveOpsEvent::EnterExpiredState() {
  LiveOpsEventExpiredEvent.Fire(*this);
  StateChangedEvent.Fire(*this, State::Expired);
  ShowEndAnnouncementPopup(false);
}

void LiveOpsEvent::ShowStartAnnouncementPopup() {
  if (!ShouldShowStartAnnouncement()) return;
  // Runs when the popup closes, but also at once when there is no popup to show, so participation
  // is reported in both cases. Once the flag is set, the end announcement may follow.
  TryShowStartAnnouncementPopup([this] {
    LiveOpsAnalyticsEvents::LiveOpsEventParticipated(GetLiveOpsAnalyticsData());
    _hasShownStartAnnouncement = true;
  });
}

void LiveOpsEvent::ShowEndAnnouncementPopup(bool ignoreState) {
  if (_hasShownEndAnnouncement || ShouldShowStartAnnouncement()) return;
  TryShowPopup(Announcement::End, ignoreState, [this] { _hasShownEndAnnouncement = true; });
}

void LiveOpsEvent::TryShowPreStartAnnouncementPopup() {
  TryShowPopup(Announcement::PreStart, false, [this] { _hasShownPreStartAnnouncement = true; });
}

bool LiveOpsEvent::TryShowStartAnnouncementPopup(PopupClosed onClosed) {
  return TryShowPopup(Announcement::Start, false, std::move(onClosed));
}

std::shared_ptr<PopupRequest>& LiveOpsEvent::PendingRequest(Announcement announcement) {
  return Pick(announcement, _pendingPreStartRequest, _pendingStartRequest, _pendingEndRequest);
}

// False can mean an invalid event, the wrong state, a popup already queued or one that cannot be
// shown; only in the last case has onClosed run.
bool LiveOpsEvent::TryShowPopup(Announcement announcement, bool ignoreState, PopupClosed onClosed) {
  if (!IsValid()) return false;
  const State state = DetermineState();
  const State wanted = announcement == Announcement::PreStart ? State::PreStart
                       : announcement == Announcement::Start  ? State::Active
                                                              : State::Expired;
  if (state != wanted && !(announcement == Announcement::End && ignoreState)) return false;
  std::shared_ptr<PopupRequest>& pending = PendingRequest(announcement);
  PopupManager* popups = _dependencies.PopupManager;
  // Expired steps repeat, so without this test the same popup would be asked for again at each
  // one.
  if (pending != nullptr && popups != nullptr && popups->IsPopupRequested(pending)) return false;
  auto closed = [this, guard = _lifetime.guard(), announcement, onClosed] {
    if (!guard) return;
    PendingRequest(announcement) = nullptr;
    if (onClosed) onClosed();
  };
  bool answer = false;
  std::shared_ptr<PopupRequest> request;
  switch (announcement) {
    case Announcement::PreStart:
      answer = TryGetPreStartAnnouncementPopupRequest(closed, request);
      break;
    case Announcement::Start:
      answer = TryGetStartAnnouncementPopupRequest(closed, request);
      break;
    default:
      answer = TryGetEndAnnouncementPopupRequest(closed, request);
      break;
  }
  // Stored before it is queued: a popup that closes during RequestSinglePopup would otherwise
  // leave its finished request in the slot.
  pending = request;
  if (answer) {
    // There is something to show but nothing to queue yet. The announcement is not marked as
    // shown, so a later step or the picture's arrival tries again.
    if (request == nullptr) return true;
    if (request->IsValid() && popups != nullptr) {
      popups->RequestSinglePopup(request);
      return true;
    }
  }
  // Also reached with an invalid request or without a popup manager. The announcement then counts
  // as shown, which lets an expired event end.
  pending = nullptr;
  closed();
  return false;
}

bool LiveOpsEvent::TryGetPreStartAnnouncementPopupRequest(PopupClosed, std::shared_ptr<PopupRequest>& request) {
  request = nullptr;
  return false;
}

bool LiveOpsEvent::TryGetStartAnnouncementPopupRequest(PopupClosed, std::shared_ptr<PopupRequest>& request) {
  request = nullptr;
  return false;
}

bool LiveOpsEvent::TryGetEndAnnouncementPopupRequest(PopupClosed, std::shared_ptr<PopupRequest>& request) {
  request = nullptr;
  return false;
}

bool LiveOpsEvent::NoStartAnnouncementPopup(std::string_view className) {
  LiveOpsEventErrorLogger::LogError("There is no announcement popup available for: " + std::string(className));
  return _startKey.has_value();
}

void LiveOpsEvent::ClosePending(std::shared_ptr<PopupRequest>& request) {
  std::shared_ptr<PopupRequest> open = std::exchange(request, nullptr);
  if (open != nullptr && _dependencies.PopupManager != nullptr && _dependencies.PopupManager->IsPopupRequested(open)) {
    _dependencies.PopupManager->ClosePopup(open, true);
  }
}

const std::optional<std::string>& LiveOpsEvent::AnnouncementKey(Announcement announcement) const {
  return Pick(announcement, _preStartKey, _startKey, _endKey);
}

std::optional<std::string>& LiveOpsEvent::AnnouncementKey(Announcement announcement) {
  return Pick(announcement, _preStartKey, _startKey, _endKey);
}

std::unique_ptr<IAssetRequestHandle>& LiveOpsEvent::AssetRequest(Announcement announcement) {
  return Pick(announcement, _preStartAssetRequest, _startAssetRequest, _endAssetRequest);
}

std::shared_ptr<const ILoadedAsset>& LiveOpsEvent::Asset(Announcement announcement) {
  return Pick(announcement, _preStartAsset, _startAsset, _endAsset);
}

// The pre-start picture is of no use once the event runs; the end picture must outlive the end, while
// the end popup may still wait in the queue.
engine::DateTime LiveOpsEvent::AssetExpiry(Announcement announcement) const {
  switch (announcement) {
    case Announcement::PreStart:
      return _startDateTime;
    case Announcement::Start:
      return _endDateTime;
    default: {
      // The later date wins. With the end on day 10, a request made on day 2 lasts until day 17
      // and one made on day 20 until day 27.
      const engine::DateTime fromNow = UtcNow().AddDays(7);
      const engine::DateTime fromEnd = _endDateTime.AddDays(7);
      return fromNow > fromEnd ? fromNow : fromEnd;
    }
  }
}

// Asked again whenever the routine restarts, since new times move the windows; the new request comes
// first so that content already loaded stays.
void LiveOpsEvent::RequestAnnouncementAssets() {
  for (Announcement announcement : {Announcement::PreStart, Announcement::Start, Announcement::End}) {
    RequestAnnouncementAsset(announcement);
  }
}

void LiveOpsEvent::RequestAnnouncementAsset(Announcement announcement) {
  const std::optional<std::string>& key = AnnouncementKey(announcement);
  if (_dependencies.AssetRequester == nullptr || !key || key->empty()) return;
  std::unique_ptr<IAssetRequestHandle> previous = std::move(AssetRequest(announcement));
  AssetRequest(announcement) = _dependencies.AssetRequester->Request(
      *key, _preStartDateTime, AssetExpiry(announcement),
      [this, guard = _lifetime.guard(), announcement](std::shared_ptr<const ILoadedAsset> asset) {
        if (guard) OnAnnouncementAssetChanged(announcement, std::move(asset));
      });
}

// A picture that arrives late gives its popup another try; one that goes takes its popup with it.
void LiveOpsEvent::OnAnnouncementAssetChanged(Announcement announcement, std::shared_ptr<const ILoadedAsset> asset) {
  const bool arrived = asset != nullptr;
  Asset(announcement) = std::move(asset);
  if (!arrived) {
    ClosePending(PendingRequest(announcement));
    return;
  }
  if (_routineWillTryPopups || _inRoutineStep) return;
  switch (announcement) {
    case Announcement::PreStart:
      if (!_hasShownPreStartAnnouncement) TryShowPreStartAnnouncementPopup();
      break;
    case Announcement::Start:
      ShowStartAnnouncementPopup();
      break;
    default:
      ShowEndAnnouncementPopup(false);
      break;
  }
}

void LiveOpsEvent::Release() {
  if (_released) return;
  _released = true;
  for (Announcement announcement : {Announcement::PreStart, Announcement::Start, Announcement::End}) {
    AssetRequest(announcement) = nullptr;
    Asset(announcement) = nullptr;
  }
  if (!_stateRoutine.IsEmpty() && _dependencies.RoutineRunner != nullptr && !_inRoutineStep) {
    _dependencies.RoutineRunner->StopRoutine(_stateRoutine);
  }
  _stateRoutine = engine::Routine();
  ClosePending(_pendingPreStartRequest);
  ClosePending(_pendingStartRequest);
  ClosePending(_pendingEndRequest);
  // Cancelled last, so popup callbacks that run during the closing above still count; later ones
  // are ignored.
  _lifetime.Cancel();
}

// Writes into the kept dictionary and hands it back by value. A shown flag is set only when a
// popup closes or cannot be shown, so one still open at the save is tried again after loading.
StorageDictionary LiveOpsEvent::Serialize() const {
  _storage.SetEnum(LiveOpsEventTypeKey, Type());
  _storage.SetDateTime(PreStartDateTimeKey, _preStartDateTime);
  _storage.SetDateTime(StartDateTimeKey, _startDateTime);
  _storage.SetDateTime(EndDateTimeKey, _endDateTime);
  _storage.Set(LiveOpsEventIdKey, _id);
  _storage.Set(ForceExpiredKey, _forceExpired);
  _storage.Set(IsCancelledKey, _isCancelled);
  // The dictionary is kept between saves, so a key that a later pull took away must be removed, or
  // loading would bring it back.
  _storage.SetOrRemove(PreStartAnnouncementAssetKey, _preStartKey);
  _storage.SetOrRemove(StartAnnouncementAssetKey, _startKey);
  _storage.SetOrRemove(EndAnnouncementAssetKey, _endKey);
  _storage.Set(HasShownPreStartAnnouncementKey, _hasShownPreStartAnnouncement);
  _storage.Set(HasShownStartAnnouncementKey, _hasShownStartAnnouncement);
  _storage.Set(HasShownEndAnnouncementKey, _hasShownEndAnnouncement);
  return _storage;
}

}  // namespace isle
