// The request for a live event's how-to-play popup: a row of framed panels, each with a picture of
// the event's content package (named by its key) or a building, and a short text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/popups/popup_manager/popup_request.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class BuildingReward;
class IContentAsset;
class XPLevelRequirement;
enum class FrameStyleType : std::int32_t;

// The events' panel frames, by their numbers in FrameStyleType (the view checks them).
namespace InfoPanelFrames {
inline constexpr auto Green = static_cast<FrameStyleType>(19);
inline constexpr auto Gold = static_cast<FrameStyleType>(20);
inline constexpr auto Purple = static_cast<FrameStyleType>(21);
}  // namespace InfoPanelFrames

struct InfoPanelData {
  FrameStyleType FrameStyle;
  LocalizedString Text;
  // The picture's key in the event's content package; empty with a building.
  std::string IconKey;
  std::shared_ptr<const BuildingReward> Building;
  bool ShowRays = false;

  static InfoPanelData WithIcon(FrameStyleType style, LocalizedString text, std::string iconKey, bool showRays) {
    return InfoPanelData{style, std::move(text), std::move(iconKey), nullptr, showRays};
  }
  static InfoPanelData WithBuilding(FrameStyleType style, LocalizedString text,
                                    std::shared_ptr<const BuildingReward> building) {
    return InfoPanelData{style, std::move(text), "", std::move(building), true};
  }
};

class InfoPanelsPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "InfoPanelsPopup";
  using Callback = std::function<void()>;
  // Whether the event the popup explains still runs; empty for a popup of no event.
  using EventEnabled = std::function<bool()>;

  InfoPanelsPopupRequest(std::string analyticsScreenName, GameContext context, EventEnabled eventEnabled)
      : PopupRequest(isle::PopupType(PopupTypeName), context, PopupDismissableType::All),
        _analyticsScreenName(std::move(analyticsScreenName)),
        _eventEnabled(std::move(eventEnabled)) {}

  InfoPanelsPopupRequest& AddPanel(InfoPanelData panel) {
    _infoPanels.push_back(std::move(panel));
    return *this;
  }
  InfoPanelsPopupRequest& WithTitle(LocalizedString title, std::optional<LocalizedString> subtitle) {
    _titleText = std::move(title);
    _subtitleText = std::move(subtitle);
    return *this;
  }
  InfoPanelsPopupRequest& WithCloseCallback(Callback callback) {
    _closeCallback = std::move(callback);
    return *this;
  }
  // Where the panels' picture keys are found; without it icon panels show their text only.
  InfoPanelsPopupRequest& WithContent(std::shared_ptr<const IContentAsset> content) {
    _content = std::move(content);
    return *this;
  }
  InfoPanelsPopupRequest& WithButtonText(LocalizedString text) {
    _buttonText = std::move(text);
    return *this;
  }
  InfoPanelsPopupRequest& WithButtonCallback(Callback callback) {
    _buttonCallback = std::move(callback);
    return *this;
  }
  // Below it the bottom button gives way to the level that opens it.
  InfoPanelsPopupRequest& WithLevelRequirement(std::shared_ptr<const XPLevelRequirement> requirement) {
    _levelRequirement = std::move(requirement);
    return *this;
  }

  bool IsValid() const override {
    return PopupRequest::IsValid() && !_infoPanels.empty() && (!_eventEnabled || _eventEnabled());
  }

  const std::vector<InfoPanelData>& InfoPanels() const { return _infoPanels; }
  const std::string& AnalyticsScreenName() const { return _analyticsScreenName; }
  const std::optional<LocalizedString>& TitleText() const { return _titleText; }
  const std::optional<LocalizedString>& SubtitleText() const { return _subtitleText; }
  const std::shared_ptr<const IContentAsset>& Content() const { return _content; }
  const std::optional<LocalizedString>& ButtonText() const { return _buttonText; }
  const std::shared_ptr<const XPLevelRequirement>& LevelRequirement() const { return _levelRequirement; }
  // Called by the popup when it closes; once.
  void Closed() {
    if (Callback callback = std::exchange(_closeCallback, nullptr)) callback();
  }
  // Called by the popup's bottom button; at most once.
  void ButtonPressed() {
    if (Callback callback = std::exchange(_buttonCallback, nullptr)) callback();
  }

 private:
  std::vector<InfoPanelData> _infoPanels;
  std::string _analyticsScreenName;
  EventEnabled _eventEnabled;
  std::optional<LocalizedString> _titleText;
  std::optional<LocalizedString> _subtitleText;
  Callback _closeCallback;
  std::shared_ptr<const IContentAsset> _content;
  std::optional<LocalizedString> _buttonText;
  Callback _buttonCallback;
  std::shared_ptr<const XPLevelRequirement> _levelRequirement;
};

}  // namespace isle
