/*
 * Carries what the speed-up popup shows and owns a share of the process it offers to finish.
 * CreateForCraneProcess derives the context, texts, pictures and cancel button from a building's
 * crane process, using the chainable setters that other callers can use too. The popup reads the
 * values back when it opens. IsValid turns false once the process has finished, so a request can
 * lapse while it waits.
 */
#include "src/popups/speedup_popup/speedup_popup_request.h"

#include <utility>

#include "src/grid/island/i_building.h"
#include "src/buildings/cranes/crane_process.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/buildings/upspeedable_process/upspeedable_process.h"
#include "src/grid/i_grid_object.h"

namespace isle {

namespace {

// The small picture on the building's corner says what is happening to it.
std::string_view ProcessIcon(BuildingProcessType type) {
  // Construction shares the crane with any value outside the cases, so the function returns a
  // picture for every input.
  switch (type) {
    case BuildingProcessType::Upgrade: return "ui_sprites/Upgrade";
    case BuildingProcessType::Demolish: return "ui_sprites/Demolish";
    case BuildingProcessType::Construction: break;
  }
  return "icons/crane";
}

}  // namespace

SpeedupPopupRequest::SpeedupPopupRequest(std::shared_ptr<UpspeedableProcess> upspeedableProcess,
                                         std::string analyticsScreenName, GameContext gameContext)
    : PopupRequest(isle::PopupType(PopupTypeName), gameContext),
      _upspeedableProcess(std::move(upspeedableProcess)),
      _analyticsScreenName(std::move(analyticsScreenName)) {}

// Works for a building that is not a grid object or has no building properties: the title is then
// empty and the crane stands in for the building's picture. The small corner picture and the
// cancel button depend on the process type alone.
std::shared_ptr<SpeedupPopupRequest> SpeedupPopupRequest::CreateForCraneProcess(const CraneProcess& craneProcess) {
  const BuildingProcessData data = craneProcess.GetBuildingProcessData();
  // Every building is a grid object; the building face alone does not carry the name or context.
  const auto* gridObject = dynamic_cast<const IGridObject*>(&craneProcess.Building);
  const GameContext context = gridObject != nullptr ? gridObject->GameContext() : GameContext::Default;
  auto request = std::make_shared<SpeedupPopupRequest>(craneProcess.UpspeedableProcess, data.ScreenViewName, context);
  // Stays null if either cast fails, and both the title and the picture below are chosen by it.
  const auto* properties =
      gridObject != nullptr ? dynamic_cast<const IBuildingProperties*>(&gridObject->Properties()) : nullptr;
  request->SetTexts(properties != nullptr ? properties->LocalizedName() : Localization::LiteralEmpty(), data.Text);
  if (properties != nullptr) {
    request->SetIcon(std::make_shared<const BuildingIconSettings>(*properties, nullptr,
                                                                  std::string(ProcessIcon(craneProcess.ProcessType))));
  } else {
    request->SetIcon("icons/crane", std::string(ProcessIcon(craneProcess.ProcessType)));
  }
  if (craneProcess.ProcessType == BuildingProcessType::Demolish) {
    // The popup copies this action out of the request, so it may outlive the request. The weak
    // pointer keeps it from prolonging the process's life, and a press after the process is gone
    // does nothing.
    std::weak_ptr<UpspeedableProcess> process = craneProcess.UpspeedableProcess;
    request->SetCancelButton(
        Localization::Key("stop"),
        [process] {
          if (auto running = process.lock()) running->Cancel();
        },
        std::nullopt, "ui_sprites/Demolish");
  } else {
    // The empty action makes the popup close and leave the process running.
    request->SetCancelButton(Localization::Key("wait"), {}, std::nullopt, "ui_sprites/Wait");
  }
  return request;
}

SpeedupPopupRequest& SpeedupPopupRequest::SetTexts(LocalizedString title, std::optional<LocalizedString> subtitle) {
  _title = std::move(title);
  // A missing subtitle keeps one set earlier; it does not clear it.
  if (subtitle) _subtitle = std::move(subtitle);
  return *this;
}

SpeedupPopupRequest& SpeedupPopupRequest::SetHeader(PopupWindowStyleType popupWindowStyleType) {
  _popupWindowStyleType = popupWindowStyleType;
  return *this;
}

SpeedupPopupRequest& SpeedupPopupRequest::SetCancelButton(LocalizedString text, std::function<void()> action,
                                                          std::optional<LocalizedString> upperText,
                                                          std::optional<std::string> icon) {
  // Builds the settings afresh, so a second call replaces the whole button and an omitted icon or
  // upper text does not survive from the first.
  CancelButtonSettings settings;
  settings.Text = std::move(text);
  settings.Action = std::move(action);
  settings.Style = ButtonStyleType::RectangleLarge_Red;
  settings.UpperText = std::move(upperText);
  settings.Icon = std::move(icon);
  _cancelButton = std::move(settings);
  return *this;
}

SpeedupPopupRequest& SpeedupPopupRequest::SetIcon(std::string largeIcon, std::optional<std::string> smallIcon,
                                                  bool showBackground) {
  // Both overloads write the same field, so the later call decides the picture.
  _iconSettings = std::make_shared<const ImageIconSettings>(std::move(largeIcon), std::move(smallIcon), showBackground);
  return *this;
}

SpeedupPopupRequest& SpeedupPopupRequest::SetIcon(std::shared_ptr<const IIconSettings> iconSettings) {
  _iconSettings = std::move(iconSettings);
  return *this;
}

bool SpeedupPopupRequest::IsValid() const {
  // The answer can change between queuing and showing, so it is worked out from the process on
  // each call and not stored.
  return _upspeedableProcess != nullptr && !_upspeedableProcess->IsFinished();
}

}  // namespace isle
