#include "src/popups/speedup_popup/speedup_popup_request.h"

#include <utility>

#include "src/grid/island/i_building.h"
#include "src/buildings/cranes/crane_process.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/buildings/upspeedable_process/upspeedable_process.h"
#include "src/grid/i_grid_object.h"

namespace isle {

SpeedupPopupRequest::SpeedupPopupRequest(std::shared_ptr<UpspeedableProcess> upspeedableProcess,
                                         std::string analyticsScreenName, GameContext gameContext)
    : PopupRequest(isle::PopupType(PopupTypeName), gameContext),
      _upspeedableProcess(std::move(upspeedableProcess)),
      _analyticsScreenName(std::move(analyticsScreenName)) {}

std::shared_ptr<SpeedupPopupRequest> SpeedupPopupRequest::CreateForCraneProcess(const CraneProcess& craneProcess) {
  const BuildingProcessData data = craneProcess.GetBuildingProcessData();
  // Every building is a grid object; the building face alone does not carry the name or context.
  const auto* gridObject = dynamic_cast<const IGridObject*>(&craneProcess.Building);
  const GameContext context = gridObject != nullptr ? gridObject->GameContext() : GameContext::Default;
  auto request = std::make_shared<SpeedupPopupRequest>(craneProcess.UpspeedableProcess, data.ScreenViewName, context);
  const auto* properties =
      gridObject != nullptr ? dynamic_cast<const IBuildingProperties*>(&gridObject->Properties()) : nullptr;
  request->SetTexts(properties != nullptr ? properties->LocalizedName() : Localization::LiteralEmpty(), data.Text);
  if (craneProcess.ProcessType == BuildingProcessType::Demolish) {
    std::weak_ptr<UpspeedableProcess> process = craneProcess.UpspeedableProcess;
    request->SetCancelButton(Localization::Key("stop"), [process] {
      if (auto running = process.lock()) running->Cancel();
    });
  } else {
    request->SetCancelButton(Localization::Key("wait"), {});
  }
  return request;
}

SpeedupPopupRequest& SpeedupPopupRequest::SetTexts(LocalizedString title, std::optional<LocalizedString> subtitle) {
  _title = std::move(title);
  if (subtitle) _subtitle = std::move(subtitle);
  return *this;
}

SpeedupPopupRequest& SpeedupPopupRequest::SetCancelButton(LocalizedString text, std::function<void()> action) {
  _cancelButton = CancelButtonSettings{std::move(text), std::move(action)};
  return *this;
}

bool SpeedupPopupRequest::IsValid() const {
  return _upspeedableProcess != nullptr && !_upspeedableProcess->IsFinished();
}

}  // namespace isle
