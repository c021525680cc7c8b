// The base of every request to show a popup: which popup view shows it, the game context it belongs
// to, how it may be dismissed, and the heads-up display regions hidden while it is shown. One request
// class per popup; the popup queue (PopupManager) decides when a request is open.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "src/foundations/utilities/game_context.h"
#include "src/popups/hud_regions/hud_region_hide_request.h"

namespace isle {

// By which gestures besides the close button a popup may be dismissed.
enum class PopupDismissableType : std::int32_t { None = 0, ModalBackground = 1, BackButton = 2, All = -1 };

constexpr bool HasFlag(PopupDismissableType dismissable, PopupDismissableType flag) {
  return (static_cast<std::int32_t>(dismissable) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}

// The popup view class that shows a request, by the class's name: the popup manager view keeps one
// view per type and finds its template under this name.
class PopupType {
 public:
  explicit PopupType(std::string_view name) : _name(name) {}
  const std::string& Name() const { return _name; }
  friend bool operator==(const PopupType&, const PopupType&) = default;

 private:
  std::string _name;
};

class PopupRequest {
 public:
  // The key that names a popup in a push message's data.
  static constexpr std::string_view PopupTypeKey = "popup";

  virtual ~PopupRequest() = default;
  PopupRequest(const PopupRequest&) = delete;
  PopupRequest& operator=(const PopupRequest&) = delete;

  const isle::PopupType& PopupType() const { return _popupType; }
  GameContext Context() const { return _context; }
  PopupDismissableType Dismissable() const { return _dismissable; }
  void SetDismissable(PopupDismissableType dismissable) { _dismissable = dismissable; }
  bool ShowModalBackground() const { return _showModalBackground; }
  // Hide the heads-up display regions at once rather than animated.
  bool FastDisappear() const { return _fastDisappear; }
  // Registered by the view while the popup is shown.
  const HUDRegionHideRequest& HiddenHudRegion() const { return _hiddenHudRegion; }

  // Whether the request can still be shown when its turn comes; an invalid one is dropped then.
  virtual bool IsValid() const { return true; }
  // Told once, after the queue closed it, that no view could show the request: one whose owner waits
  // for an answer gives its "no" here, so the owner is never left waiting.
  virtual void OnCannotBeShown() {}

  // Bottom and the top buttons and banners: the level, currency and population bars stay.
  static HUDRegionFlags GetDefaultHUDRegionFlags();

  // The request a push message's data names; no popup name maps to a request, so always none (with a
  // warning).
  static std::shared_ptr<PopupRequest> ParseFromFirebaseMessage(const std::map<std::string, std::string>& data);

 protected:
  explicit PopupRequest(isle::PopupType popupType, GameContext context = GameContext::Default,
                        PopupDismissableType dismissable = PopupDismissableType::All, bool showModalBackground = true,
                        bool fastDisappear = false, std::optional<HUDRegionFlags> hiddenHudRegions = std::nullopt);

 private:
  isle::PopupType _popupType;
  GameContext _context;
  PopupDismissableType _dismissable;
  bool _showModalBackground;
  bool _fastDisappear;
  HUDRegionHideRequest _hiddenHudRegion;
};

}  // namespace isle

template <>
struct std::hash<isle::PopupType> {
  std::size_t operator()(const isle::PopupType& type) const { return std::hash<std::string>{}(type.Name()); }
};
