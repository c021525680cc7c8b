// The request of the road drawing's toolbar: the road types, apply and cancel. It has no shade, so
// the island stays usable for drawing, and hides every heads-up region but the magnifying glass.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class RoadBuilderProcess;

class RoadSelectionPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "RoadSelectionPopup";

  explicit RoadSelectionPopupRequest(const std::shared_ptr<RoadBuilderProcess>& roadBuilderProcess);

  // Null once the process has gone.
  std::shared_ptr<isle::RoadBuilderProcess> Process() const { return _roadBuilderProcess.lock(); }
  // The process is there and not finished.
  bool IsValid() const override;

  static HUDRegionFlags GetHiddenHudRegions();

 private:
  std::weak_ptr<isle::RoadBuilderProcess> _roadBuilderProcess;
};

}  // namespace isle
