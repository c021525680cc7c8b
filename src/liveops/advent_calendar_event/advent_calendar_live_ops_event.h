// The advent calendar's live event, which the game schedules by itself: its properties have no
// members, and its content package dresses the calendar (texts, presents, help panels).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/liveops/events/gameplay_event/gameplay_live_ops_event.h"

namespace isle {

class IPropertyDictionaryRoot;

struct AdventCalendarLiveOpsEventProperties {
  static constexpr std::string_view TypeName = "AdventCalendarLiveOpsEventProperties";
  static constexpr LiveOpsEventType EventType = LiveOpsEventType::AdventCalendar;
  static AdventCalendarLiveOpsEventProperties Parse(const IPropertyDictionaryRoot&, const LiveOpsEventDependencies&) {
    return {};
  }
};

enum class PresentColours : std::int32_t { Blue = 0, Green = 1, Red = 2, Yellow = 3 };

// The texts of the package; the pictures stay in the package under the keys below.
class AdventCalendarEventAssets final : public IGameplayEventAssets {
 public:
  static constexpr std::string_view TypeName = "AdventCalendarEventAssets";
  static constexpr const char* HUDImageKey = "HUD";
  static constexpr const char* PopupHeaderKey = "PopupHeader";
  static constexpr const char* PopupFooterKey = "PopupFooter";

  // None, with the first missing entry's error, when the package lacks anything.
  static std::shared_ptr<const AdventCalendarEventAssets> TryLoadFromLoadedAsset(const IContentAsset& asset,
                                                                                 std::string& error);
  // "<Colour>Present", "<Colour>Present_Top", "<Colour>Present_Bottom".
  static std::string PresentKey(PresentColours colour, std::string_view part = "");

  const LocalizedString& Title() const override { return _title.Text; }
  const ContentText& TitleText() const { return _title; }
  const LocalizedString& Panel01() const { return _panel01; }
  const LocalizedString& Panel02() const { return _panel02; }
  const LocalizedString& Panel03() const { return _panel03; }
  const LocalizedString& Body() const { return _body; }
  const LocalizedString& NextGift() const { return _nextGift; }
  const ContentText& ChooseGift() const { return _chooseGift; }
  const LocalizedString& DailyNotificationKey() const { return _dailyNotification; }
  const LocalizedString& ForgotCollectNotificationKey() const { return _forgotCollectNotification; }
  const LocalizedString& LastDaysNotificationKey() const { return _lastDaysNotification; }

 private:
  ContentText _title;
  LocalizedString _panel01;
  LocalizedString _panel02;
  LocalizedString _panel03;
  LocalizedString _body;
  LocalizedString _nextGift;
  ContentText _chooseGift;
  LocalizedString _dailyNotification;
  LocalizedString _forgotCollectNotification;
  LocalizedString _lastDaysNotification;
};

class AdventCalendarLiveOpsEvent final
    : public GameplayLiveOpsEvent<AdventCalendarLiveOpsEventProperties, AdventCalendarEventAssets> {
 public:
  using GameplayLiveOpsEvent::GameplayLiveOpsEvent;
  LiveOpsEventType Type() const override { return LiveOpsEventType::AdventCalendar; }
};

}  // namespace isle
