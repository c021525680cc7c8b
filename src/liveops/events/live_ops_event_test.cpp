// One event through its state machine on the trusted clock: pre-start, start, expiry and end, what
// each raises, what is saved, corrections from a later pull, and a device clock moved under it.
#include "src/liveops/events/live_ops_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/citylife/asset_requests/i_asset_requester.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/liveops/events/simple_live_ops_events.h"
#include "src/liveops/testing/live_ops_world.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {
namespace {

using State = LiveOpsEvent::State;

// The watchers write into a list owned by the fixture, which outlives the events local to a test
// body. Tests with several phases clear that list between them.
class LiveOpsEventTest : public ::testing::Test, protected testing::LiveOpsWorld {
 protected:
  // Records what the event raises, in order.
  void Watch(LiveOpsEvent& event) {
    // Each handler adds one word, so a single comparison of the list checks which events were
    // raised, how often and in what order.
    event.LiveOpsEventPreStartedEvent.Add([this](LiveOpsEvent&) { raised.push_back("prestart"); });
    event.LiveOpsEventStartedEvent.Add([this](LiveOpsEvent&) { raised.push_back("start"); });
    event.LiveOpsEventExpiredEvent.Add([this](LiveOpsEvent&) { raised.push_back("expired"); });
    event.LiveOpsEventEndedEvent.Add([this](LiveOpsEvent&) { raised.push_back("ended"); });
    event.TimingChangedEvent.Add([this](LiveOpsEvent&) { raised.push_back("timing"); });
  }
  // Start and end are hours from the moment of the call, negative for the past, while the
  // pre-start is in days: 1.0 / 24 means one hour before the start.
  LiveOpsEventCommon Common(double startInHours, double endInHours, double preStartDays = 0) {
    LiveOpsEventCommon common;
    common.Id = 12;
    common.Start = Now().AddHours(startInHours);
    common.End = Now().AddHours(endInHours);
    common.PreStartDays = preStartDays;
    return common;
  }
  std::vector<std::string> raised;
};

// The start lies 2 hours ahead, the end 4 and the pre-start 1. Playing 1.5 hours lands in the
// pre-start, one more hour (2.5) in the run, and two more (4.5) past the end.
TEST_F(LiveOpsEventTest, AnEventRunsPendingPreStartActiveExpiredAndEndedOnTheTrustedClock) {
  AnnouncementLiveOpsEvent event(Common(2, 4, 1.0 / 24), Dependencies());
  Watch(event);
  event.StartStateRoutine();
  EXPECT_EQ(event.CurrentState(), State::Pending);
  Play(1.5 * 3600);
  EXPECT_EQ(event.CurrentState(), State::PreStart);
  Play(3600);
  EXPECT_EQ(event.CurrentState(), State::Active);
  EXPECT_FALSE(event.ShouldShowStartAnnouncement()) << "an announcement without a popup counts as shown";
  Play(2 * 3600);
  EXPECT_EQ(event.CurrentState(), State::Ended);
  // The last stretch of play crosses both expiry and end, and each is still raised once and in
  // order.
  EXPECT_EQ(raised, (std::vector<std::string>{"prestart", "start", "expired", "ended"}));
  // Half an hour past the end, the remaining time is negative and not held at zero, so callers
  // must not take it for a plain countdown.
  EXPECT_LT(event.TimeRemainingSeconds(), 0);
}

// An event can be met at any point of its life, and the first run must go straight to the fitting
// state without raising the stages it skipped.
TEST_F(LiveOpsEventTest, TheFirstRunFindsTheStateTheTimesGive) {
  // In the second row the start was 30 hours ago and the pre-start 12 hours before that, yet only
  // "start" is raised. The third row has started by its times but stays Pending until the first
  // session is finished. The last one, over before it was ever shown, raises "ended" without
  // "expired".
  const struct {
    const char* name;
    double start, end, preStartDays;
    bool firstSessionDone;
    State state;
    std::vector<std::string> raised;
  } cases[] = {
      {"no pre-start goes straight to active", -1, 5, 0, true, State::Active, {"start"}},
      {"pulled after its start", -30, 5, 0.5, true, State::Active, {"start"}},
      {"first session not finished", -1, 5, 0, false, State::Pending, {}},
      {"over and never shown", -5, -1, 0, true, State::Ended, {"ended"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list and the first-session flag belong to the fixture and carry over from row to row, so
    // both are set anew before the event starts its routine.
    raised.clear();
    firstSession.finished = c.firstSessionDone;
    auto event = std::make_unique<AnnouncementLiveOpsEvent>(Common(c.start, c.end, c.preStartDays), Dependencies());
    Watch(*event);
    event->StartStateRoutine();
    Play(3, 3);
    EXPECT_EQ(event->CurrentState(), c.state);
    EXPECT_EQ(raised, c.raised);
    // Released before the pointer destroys it, so that no row leaves a running event behind for
    // the next.
    event->Release();
  }
}

TEST_F(LiveOpsEventTest, ASaleEndsOnTimeWhenTheDeviceClockIsMoved) {
  BuildingSaleEvent sale(Common(-1, 2), Dependencies(), BuildingDiscountType::PurchasePrice,
                         engine::Decimal::Parse("0.5"), BuildingCostType::Cash, BuildingType::Residential);
  sale.StartStateRoutine();
  Play(1);
  ASSERT_EQ(sale.CurrentState(), State::Active);
  // Set forward a week and back a day: the trusted clock goes by play time, not the device's clock.
  clock.device->clock = clock.device->clock.AddDays(7);
  // The device clock now stands a week ahead, far past the end two hours away. A sale that trusted
  // it would be over.
  Play(60);
  EXPECT_EQ(sale.CurrentState(), State::Active);
  clock.device->clock = clock.device->clock.AddDays(-8);
  // Seven days forward and eight back leave the device a day behind, which would keep the sale
  // open if it counted. By play time 1 + 60 + 7,200 seconds have gone, just over the two hours
  // that were left.
  Play(2 * 3600);
  EXPECT_EQ(sale.CurrentState(), State::Ended);
}

// The end is almost five hours off, so nothing but the cancel flag can finish this event.
TEST_F(LiveOpsEventTest, CancellingAShownEventExpiresItThenEndsIt) {
  ExtraXPEvent event(Common(-1, 5), Dependencies(), engine::Decimal(2));
  Watch(event);
  event.StartStateRoutine();
  Play(1);
  // Extra experience has no start popup and no start key: its start counts as shown.
  ASSERT_FALSE(event.ShouldShowStartAnnouncement());
  // Drops the "start" raised while the event became active, leaving only what the cancellation
  // raises.
  raised.clear();
  event.UpdateIsCancelled(true);
  Play(1, 3);
  EXPECT_EQ(event.CurrentState(), State::Ended);
  EXPECT_EQ(raised, (std::vector<std::string>{"ended"})) << "a cancelled event may end at once";
}

// A start announcement that was never shown must not hold the event open: it still counts as
// unshown while active, and the end passes without waiting for it. Unlike the announcement of the
// first test, this sale raises no "expired".
TEST_F(LiveOpsEventTest, ASaleWithAStartKeyButNoPopupEndsAsSoonAsItIsOver) {
  LiveOpsEventCommon common = Common(-1, 1);
  common.StartAnnouncementKey = "sale_banner";
  BuildingSaleEvent sale(common, Dependencies(), BuildingDiscountType::All, engine::Decimal::Parse("0.5"),
                         BuildingCostType::Cash, BuildingType::Residential);
  Watch(sale);
  sale.StartStateRoutine();
  Play(1);
  EXPECT_TRUE(sale.ShouldShowStartAnnouncement());
  Play(3600);
  EXPECT_EQ(sale.CurrentState(), State::Ended);
  EXPECT_EQ(raised, (std::vector<std::string>{"start", "ended"}));
}

// Downloadable content answered by hand: what was asked for, and the answer of each live request.
class HandAssetRequester : public IAssetRequester {
 public:
  // Shared between the test and the handle, so the test can still read released, or call answer,
  // after the event has dropped its handle.
  struct Asked {
    std::string key;
    engine::DateTime from, to;
    AssetChanged answer;
    bool released = false;
  };
  class Handle : public IAssetRequestHandle {
   public:
    explicit Handle(std::shared_ptr<Asked> asked) : _asked(std::move(asked)) {}
    // Destroying the handle is how a request is let go; the flag makes that moment visible to the
    // tests.
    ~Handle() override { _asked->released = true; }

   private:
    std::shared_ptr<Asked> _asked;
  };
  // Requests are kept in the order they were made, and the tests address them by that index.
  // Nothing is answered here: the test calls answer itself, with content or with null.
  std::unique_ptr<IAssetRequestHandle> Request(const std::string& key, engine::DateTime from, engine::DateTime to,
                                               AssetChanged onChanged) override {
    asked.push_back(std::make_shared<Asked>(Asked{key, from, to, std::move(onChanged)}));
    return std::make_unique<Handle>(asked.back());
  }
  std::string ImageError(const ILoadedAsset& asset, const std::string& key) const override {
    // The lookup alone: model tests load no pictures.
    return asset.TryGetImage(key).error;
  }
  std::vector<std::shared_ptr<Asked>> asked;
};

// An asset that is present but whose lookups all fail with "none". The tests need only its
// pointer, to tell arrived content from none.
class NoContent : public ILoadedAsset {
 public:
  LoadedText TryGetText(const std::string&) const override { return {{}, TextStyleType::None, "none"}; }
  LoadedImage TryGetImage(const std::string&) const override { return {{}, "none"}; }
  LoadedSpriteSheet TryGetSpriteSheet(const std::string&) const override { return {{}, 0, 0, "none"}; }
};

TEST_F(LiveOpsEventTest, AnEventWithAStartKeyAsksForItsContentForItsWholeRunAndLetsGoWhenReleased) {
  HandAssetRequester requester;
  LiveOpsEventDependencies dependencies = Dependencies();
  dependencies.AssetRequester = &requester;
  // The pre-start, one hour before a start one hour away, falls on the present moment.
  LiveOpsEventCommon common = Common(1, 5, 1.0 / 24);
  common.StartAnnouncementKey = "SampleSale";
  BuildingSaleEvent sale(common, dependencies, BuildingDiscountType::All, engine::Decimal::Parse("0.5"),
                         BuildingCostType::Cash, BuildingType::Residential);
  // The event without a key is started first, so if it asked for anything the count below would be
  // 2 and the sale's request would not be at index 0.
  AnnouncementLiveOpsEvent plain(Common(1, 5), dependencies);
  plain.StartStateRoutine();
  sale.StartStateRoutine();
  ASSERT_EQ(requester.asked.size(), 1u) << "an event without a key asks for nothing";
  EXPECT_EQ(requester.asked[0]->key, "SampleSale");
  EXPECT_EQ(requester.asked[0]->from, sale.PreStartDateTime());
  EXPECT_EQ(requester.asked[0]->to, sale.EndTime());
  // Asking is not having: until an answer comes the asset is null.
  EXPECT_EQ(sale.StartAsset(), nullptr);

  auto content = std::make_shared<NoContent>();
  requester.asked[0]->answer(content);
  EXPECT_EQ(sale.StartAsset(), content.get());

  // New times ask anew and let the old request go; the content stays until the new answer.
  sale.UpdateEndTime(Now().AddHours(8));
  ASSERT_EQ(requester.asked.size(), 2u);
  EXPECT_TRUE(requester.asked[0]->released);
  EXPECT_EQ(requester.asked[1]->to, Now().AddHours(8));
  EXPECT_EQ(sale.StartAsset(), content.get());
  // A null answer takes content away again; it is not ignored as an empty update.
  requester.asked[1]->answer(nullptr);
  EXPECT_EQ(sale.StartAsset(), nullptr);

  // The content is given back first, so that the null after Release shows the release dropping it.
  requester.asked[1]->answer(content);
  sale.Release();
  EXPECT_TRUE(requester.asked[1]->released);
  EXPECT_EQ(sale.StartAsset(), nullptr);
  // The callback kept by the requester can still be called after the release, and the event must
  // then leave its asset null.
  requester.asked[1]->answer(content);
  EXPECT_EQ(sale.StartAsset(), nullptr) << "a late answer reaches no released event";
}

// The smallest popup request that can be opened, with a type name of its own.
class PictureRequest final : public PopupRequest {
 public:
  PictureRequest() : PopupRequest(isle::PopupType("PictureAnnouncement")) {}
};

// An announcement whose popups wait for their pictures, as the sale and event popups do.
class PictureAnnouncementEvent final : public LiveOpsEvent {
 public:
  using LiveOpsEvent::LiveOpsEvent;
  // The class needs some existing type for the enum; its behaviour comes from the two overrides
  // below.
  LiveOpsEventType Type() const override { return LiveOpsEventType::Announcement; }

 protected:
  // True with a null request says that there is a popup but it cannot open yet, so the
  // announcement stays unshown and is tried again. The popup exists only while the start asset
  // does.
  bool TryGetStartAnnouncementPopupRequest(PopupClosed, std::shared_ptr<PopupRequest>& request) override {
    request = StartAsset() != nullptr ? std::make_shared<PictureRequest>() : nullptr;
    return true;
  }
  // The same rule for the end popup, tied to the end asset instead.
  bool TryGetEndAnnouncementPopupRequest(PopupClosed, std::shared_ptr<PopupRequest>& request) override {
    request = EndAsset() != nullptr ? std::make_shared<PictureRequest>() : nullptr;
    return true;
  }
};

// Follows one start popup through its picture: held back while the picture is missing, opened when
// it arrives and closed when it is withdrawn.
TEST_F(LiveOpsEventTest, EachAnnouncementAsksForItsPictureAndItsPopupFollowsThePicture) {
  HandAssetRequester requester;
  PopupManager popups;
  LiveOpsEventDependencies dependencies = Dependencies();
  dependencies.AssetRequester = &requester;
  dependencies.PopupManager = &popups;
  LiveOpsEventCommon common = Common(-1, 5, 1);
  common.PreStartAnnouncementKey = "before";
  common.StartAnnouncementKey = "during";
  common.EndAnnouncementKey = "after";
  PictureAnnouncementEvent event(common, dependencies);
  event.StartStateRoutine();
  // Requests are made in the order pre-start, start, end; the indices used below, such as 1 for
  // the start, rest on it.
  ASSERT_EQ(requester.asked.size(), 3u);
  // All three requests begin at the pre-start, but each ends when its announcement is no longer
  // needed: "before" at the start, "during" at the end, and "after" seven days past the end, since
  // it is shown only once the event is over.
  const struct {
    std::string key;
    engine::DateTime to;
  } expected[] = {
      {"before", event.StartDateTime()}, {"during", event.EndTime()}, {"after", event.EndTime().AddDays(7)}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(requester.asked[i]->key, expected[i].key);
    EXPECT_EQ(requester.asked[i]->from, event.PreStartDateTime()) << expected[i].key;
    EXPECT_EQ(requester.asked[i]->to, expected[i].to) << expected[i].key;
  }

  // The recorder is shared by the whole test program, so calls left by earlier tests are cleared
  // before this one looks at them.
  RecordedAnalytics::Clear();
  Play(1);
  ASSERT_EQ(event.CurrentState(), State::Active);
  EXPECT_TRUE(popups.OpenedPopupRequests().empty()) << "no popup before its picture";
  EXPECT_TRUE(event.ShouldShowStartAnnouncement()) << "a popup waiting on its picture is not shown";

  auto picture = std::make_shared<NoContent>();
  // Only the start's picture is answered, and the popup must open inside this call, with no
  // further play.
  requester.asked[1]->answer(picture);
  ASSERT_EQ(popups.OpenedPopupRequests().size(), 1u) << "the picture's arrival tries the popup again";
  // Kept so that the popup closed later can be checked to be this very object, not just one of the
  // same type.
  const std::shared_ptr<PopupRequest> open = popups.OpenedPopupRequests().front();
  for (const RecordedAnalyticsCall& call : RecordedAnalytics::Calls("Analytics.LogEvent")) {
    EXPECT_NE(call.Arguments.at(0), "live_ops_event_popup_shown") << "only the event's own popup tells that";
  }

  std::vector<std::shared_ptr<PopupRequest>> closed;
  // Listening starts after the popup has opened, so the list holds only what the withdrawn picture
  // closes.
  popups.PopupClosedEvent.Add([&](const std::shared_ptr<PopupRequest>& request, bool) { closed.push_back(request); });
  requester.asked[1]->answer(nullptr);
  EXPECT_EQ(closed, (std::vector<std::shared_ptr<PopupRequest>>{open})) << "a picture that goes takes its popup";
  EXPECT_TRUE(popups.OpenedPopupRequests().empty());
  event.Release();
}

// A later pull is compared key by key: an unchanged key keeps its request, a new or changed one
// asks anew, and a removed one only lets go.
TEST_F(LiveOpsEventTest, ALaterPullWithNewKeysAsksForTheNewPicturesOnly) {
  HandAssetRequester requester;
  LiveOpsEventDependencies dependencies = Dependencies();
  dependencies.AssetRequester = &requester;
  LiveOpsEventCommon common = Common(1, 5, 1);
  common.StartAnnouncementKey = "during";
  common.EndAnnouncementKey = "after";
  AnnouncementLiveOpsEvent event(common, dependencies);
  event.StartStateRoutine();
  // With no pre-start key there are two requests: index 0 is "during" and index 1 is "after".
  ASSERT_EQ(requester.asked.size(), 2u);

  common.PreStartAnnouncementKey = "before";
  common.EndAnnouncementKey = "after_v2";
  // The later event has no dependencies because it only carries the new settings; the running
  // event makes the requests.
  AnnouncementLiveOpsEvent later(common, {});
  event.TryUpdateEventConfig(later);
  // Two old requests plus "before" and "after_v2" make four. The replaced "after" is released,
  // while "during" is left alone.
  ASSERT_EQ(requester.asked.size(), 4u) << "the start key did not change";
  EXPECT_EQ(requester.asked[2]->key, "before");
  EXPECT_EQ(requester.asked[3]->key, "after_v2");
  EXPECT_TRUE(requester.asked[1]->released);
  EXPECT_FALSE(requester.asked[0]->released);
  EXPECT_EQ(event.EndAnnouncementKey(), std::optional<std::string>("after_v2"));

  common.StartAnnouncementKey.clear();
  AnnouncementLiveOpsEvent withoutStart(common, {});
  event.TryUpdateEventConfig(withoutStart);
  EXPECT_TRUE(requester.asked[0]->released) << "a key taken away lets its request go";
  EXPECT_EQ(requester.asked.size(), 4u);
  event.Release();
}

// Neither event is started here: forcing expiry works on the times and the flag without the state
// routine.
TEST_F(LiveOpsEventTest, ForcedExpiryMovesAnEndStillToComeAndOnlyFlagsOnePassed) {
  AnnouncementLiveOpsEvent running(Common(-1, 5), {});
  Watch(running);
  running.ForceExpireEvent();
  EXPECT_TRUE(running.IsForceExpired());
  // The end is pulled from five hours ahead to the present or earlier, and the change is announced
  // once as a timing change.
  EXPECT_LE(running.EndTime(), Now());
  EXPECT_EQ(raised, (std::vector<std::string>{"timing"}));

  raised.clear();
  AnnouncementLiveOpsEvent over(Common(-5, -1), {});
  const engine::DateTime end = over.EndTime();
  Watch(over);
  over.ForceExpireEvent();
  // An end an hour ago is left as it was. Moving it to the present would lengthen the event, and
  // with no change of times no timing event is raised.
  EXPECT_EQ(over.EndTime(), end);
  EXPECT_TRUE(raised.empty());
}

// The pull brings a start of 3 hours, an end of 9 and no pre-start. Only the end is taken: the
// start stays at 1 hour and the pre-start 12 hours before it.
TEST_F(LiveOpsEventTest, ALaterPullMovesTheEndButNeverTheStart) {
  AnnouncementLiveOpsEvent event(Common(1, 5, 0.5), {});
  Watch(event);
  const engine::DateTime start = event.StartDateTime();
  const engine::DateTime preStart = event.PreStartDateTime();
  AnnouncementLiveOpsEvent later(Common(3, 9), {});
  event.TryUpdateEventConfig(later);
  EXPECT_EQ(event.StartDateTime(), start);
  EXPECT_EQ(event.PreStartDateTime(), preStart);
  EXPECT_EQ(event.EndTime(), later.EndTime());
  EXPECT_EQ(raised, (std::vector<std::string>{"timing"}));
  // Another class is never applied.
  ExtraXPEvent other(Common(1, 20), {}, engine::Decimal(2));
  // An end 20 hours away would show at once if it were taken; the end must stay at the 9 hours of
  // the last pull.
  event.TryUpdateEventConfig(other);
  EXPECT_EQ(event.EndTime(), later.EndTime());
}

// Saving and loading must keep the sale's own fields as well as the announcement state, or a
// reloaded event would announce itself again.
TEST_F(LiveOpsEventTest, AStoredEventComesBackEqualWithItsFlags) {
  LiveOpsEventCommon common = Common(-1, 5);
  common.EndAnnouncementKey = "end_art";
  UpgradeSaleEvent sale(common, Dependencies(), BuildingDiscountType::InstantPrice, engine::Decimal::Parse("0.75"),
                        UpgradeSaleBuildingType::GoldAndLandmark);
  sale.StartStateRoutine();
  Play(1);
  const StorageDictionary stored = sale.Serialize();
  // The number is pinned because saves hold it: a different one would make stored upgrade sales
  // load as another class or not at all.
  EXPECT_EQ(stored.Get<std::int32_t>(LiveOpsEvent::LiveOpsEventTypeKey, 0), 6);
  // A key that was never set is left out of the dictionary and not stored as empty text.
  EXPECT_FALSE(stored.Contains(LiveOpsEvent::StartAnnouncementAssetKey));
  UpgradeSaleEvent loaded(stored, Dependencies());
  EXPECT_TRUE(loaded.Equals(&sale));
  EXPECT_EQ(loaded.ActiveBuildingType(), UpgradeSaleBuildingType::GoldAndLandmark);
  EXPECT_EQ(loaded.DiscountMultiplier(), engine::Decimal::Parse("0.75"));
  // The loaded event has not run its routine, and its start must already count as shown.
  EXPECT_FALSE(loaded.ShouldShowStartAnnouncement());
  EXPECT_EQ(loaded.EndAnnouncementKey(), std::optional<std::string>("end_art"));
  // A stored dictionary missing every key reads its defaults.
  UpgradeSaleEvent empty(StorageDictionary(), Dependencies());
  EXPECT_EQ(empty.ActiveBuildingType(), UpgradeSaleBuildingType::Cash);
  EXPECT_EQ(empty.DiscountMultiplier(), engine::Decimal::One);
  EXPECT_EQ(empty.Id(), 0);
}

TEST_F(LiveOpsEventTest, BecomingActiveWithoutAStartPopupSendsTheParticipation) {
  // Clears calls recorded by other tests, so a participation sent earlier cannot satisfy the
  // check.
  RecordedAnalytics::Clear();
  ExtraXPEvent event(Common(-1, 1), Dependencies(), engine::Decimal(2));
  event.StartStateRoutine();
  Play(1);
  const std::vector<RecordedAnalyticsCall> calls = RecordedAnalytics::Calls("Analytics.LogEvent");
  // Guards back(), which is undefined on an empty vector. Only the last call is checked, so other
  // analytics may come before the participation.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().Arguments.at(0), "liveops_event_participated");
}

}  // namespace
}  // namespace isle
