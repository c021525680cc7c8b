/*
 * Fills a pooled row of picture-and-text panels from a popup request and takes it down again on
 * closing. Opening grows the pool if needed, works out one scale for the row and an offset for
 * each panel, then hands the shown panels their data. The count of shown panels is the state that
 * opening, listing and closing share. A filled panel holds on to its reward and the popup manager
 * so that a later click can queue a building dialog.
 */
#include "src/popups/info_panels_popup/info_panels_popup.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/buildings/properties/building_properties.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/events/gameplay_event/content_asset.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

void InfoPanelFrameView::Initialize(const InfoPanelData& data, const IContentAsset* content,
                                    PopupManager& popupManager, GameContext context, bool isLastItem) {
  // Pooled panels are filled again on later openings, so the previous building picture is released
  // first. This has to precede the assignments below, since it also clears the manager and the
  // reward.
  Deinitialize();
  _popupManager = &popupManager;
  _buildingReward = data.Building;
  _context = context;
  if (_parts.frameImage != nullptr) {
    _parts.frameImage->SetSprite(engine::SpriteLibrary::Load("ui/frames/" + std::string(NameOf(data.FrameStyle))));
  }
  const bool building = _buildingReward != nullptr;
  if (_parts.clickHandler != nullptr) _parts.clickHandler->SetActive(building);
  if (_parts.arrow != nullptr) _parts.arrow->SetActive(!isLastItem);
  // A building wins over an icon key. With no content package or an empty key the picture stays
  // empty, and a panel without a building then takes the error branch: its frame, arrow and text
  // are still set, but neither picture root is shown.
  const std::string picture = content != nullptr && !data.IconKey.empty() ? content->ImageResource(data.IconKey) : "";
  if (building) {
    ShowContent(ContentType::Building);
    if (_parts.buildingImage != nullptr) _parts.buildingImage->Initialize(*_buildingReward, MaterialType::UI_Clip);
  } else if (!picture.empty()) {
    ShowContent(ContentType::Icon);
    if (_parts.icon != nullptr) _parts.icon->SetSprite(engine::SpriteLibrary::Load(picture));
  } else {
    engine::Log::Error("Cannot show infoPanelData, as it does not contain a building or icon.");
    ShowContent(ContentType::None);
  }
  if (_parts.particlesRoot != nullptr) _parts.particlesRoot->SetActive(data.ShowRays);
  if (_parts.text != nullptr) _parts.text->SetLocalizedString(data.Text);
}

void InfoPanelFrameView::ShowContent(ContentType content) {
  _content = content;
  if (_parts.buildingRoot != nullptr) _parts.buildingRoot->SetActive(content == ContentType::Building);
  if (_parts.iconRoot != nullptr) _parts.iconRoot->SetActive(content == ContentType::Icon);
}

void InfoPanelFrameView::Deinitialize() {
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Deinitialize();
  _buildingReward = nullptr;
  _popupManager = nullptr;
}

void InfoPanelFrameView::OnClicked() {
  if (_popupManager == nullptr || _buildingReward == nullptr) return;
  // For properties of any other type the click does nothing.
  const auto* properties = dynamic_cast<const BuildingProperties*>(&_buildingReward->BuildingProperties());
  if (properties == nullptr) return;
  // The image data lives in the reward, which the request keeps alive.
  std::shared_ptr<const IBuildingImageData> image(_buildingReward, &_buildingReward->BuildingImageData());
  _popupManager->RequestInActiveSequence(
      std::make_shared<InfoBuildingPopupRequest>(*properties, std::move(image), BuildingObtainSource::BuildingPack, _context));
}

std::vector<InfoPanelFrameView*> InfoPanelsPopup::ShownPanels() const {
  return {_pool.begin(), _pool.begin() + static_cast<std::ptrdiff_t>(_shown)};
}

void InfoPanelsPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto typed = std::dynamic_pointer_cast<InfoPanelsPopupRequest>(request);
  if (typed == nullptr) return;
  _analyticsScreenName = typed->AnalyticsScreenName();
  if (_parts.popupWindow != nullptr) {
    _parts.popupWindow->SetTitle(typed->TitleText().value_or(Localization::Key("how_to_play")));
    _parts.popupWindow->SetSubtitle(typed->SubtitleText());
  }
  const std::shared_ptr<const XPLevelRequirement>& requirement = typed->LevelRequirement();
  const bool unlocked = requirement == nullptr || requirement->IsUnlocked();
  if (_parts.buttonRoot != nullptr) _parts.buttonRoot->SetActive(unlocked);
  if (_parts.levelRequirementRoot != nullptr) _parts.levelRequirementRoot->SetActive(!unlocked);
  if (_parts.button != nullptr && _parts.button->mainText() != nullptr) {
    _parts.button->mainText()->SetLocalizedString(typed->ButtonText().value_or(Localization::Key("play_now")));
  }
  if (requirement != nullptr && _parts.levelText != nullptr) {
    _parts.levelText->SetLocalizedString(
        Localization::Format(Localization::Key("shop.unlock_level"), {Localization::Integer(requirement->UnlockLevel())}));
  }
  const std::vector<InfoPanelData>& panels = typed->InfoPanels();
  // The pool only grows: after an opening with five panels, one with three makes none and hides
  // two. A missing factory, parent or panel ends the growth early, and the minimum taken below
  // then shows just the panels that exist.
  while (_pool.size() < panels.size() && _parts.makePanel && _parts.infoPanelParent != nullptr) {
    InfoPanelFrameView* panel = _parts.makePanel(*_parts.infoPanelParent);
    if (panel == nullptr) break;
    _pool.push_back(panel);
  }
  _shown = std::min(_pool.size(), panels.size());
  // A long row shrinks to the parent's width rather than running past the window's edges.
  float scale = 1;
  if (_shown > 0 && _parts.infoPanelParent != nullptr) {
    const auto* first = _pool.front()->GetComponent<engine::RectTransform>();
    const float panelWidth = first != nullptr ? first->sizeDelta().x : _parts.panelPitch;
    // The outer centres lie one pitch apart per gap, and half a panel sticks out at either end.
    // Three panels of width 80 at a pitch of 100 take 2 * 100 + 80 = 280; a parent 210 wide gives
    // a scale of 210 / 280 = 0.75, while one of 280 or more leaves it at 1.
    const float rowWidth = static_cast<float>(_shown - 1) * _parts.panelPitch + panelWidth;
    const float available = _parts.infoPanelParent->sizeDelta().x;
    if (rowWidth > available && rowWidth > 0) scale = available / rowWidth;
  }
  // The row is centred on the parent, in the request's order as the reader reads.
  const float along = Localization::CurrentCulture().Info().IsRightToLeft() ? -1.0f : 1.0f;
  for (std::size_t index = 0; index < _pool.size(); ++index) {
    InfoPanelFrameView* panel = _pool[index];
    panel->gameObject()->SetActive(index < _shown);
    if (index >= _shown) continue;
    // Offsets lie evenly around zero and shrink with the panels, so gaps keep their proportion.
    // Three panels at a pitch of 100 and a scale of 0.75 land at -75, 0 and 75, or at 75, 0 and
    // -75 in a right-to-left culture.
    const float offset =
        along * (static_cast<float>(index) - static_cast<float>(_shown - 1) / 2) * _parts.panelPitch * scale;
    if (auto* rect = panel->GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition({offset, 0});
      rect->transform()->SetLocalScale({scale, scale, 1});
    }
    if (GetPopupManager() != nullptr) {
      // The last item is the last one shown, not the last one requested, so no arrow points at a
      // panel that could not be made.
      panel->Initialize(panels[index], typed->Content().get(), *GetPopupManager(), typed->Context(), index + 1 == _shown);
    }
  }
}

// The callback runs before closing starts. A request of another type skips it, but the popup still
// closes.
void InfoPanelsPopup::OnPlayNowClicked() {
  if (auto typed = std::dynamic_pointer_cast<InfoPanelsPopupRequest>(Request())) typed->ButtonPressed();
  OnHandleCloseClicked();
}

void InfoPanelsPopup::OnPopupClosed() {
  // The close callback runs before the panels let go of their rewards. The count is reset only
  // after the loop, because ShownPanels reads it.
  if (auto typed = std::dynamic_pointer_cast<InfoPanelsPopupRequest>(Request())) typed->Closed();
  for (InfoPanelFrameView* panel : ShownPanels()) panel->Deinitialize();
  _shown = 0;
  Popup::OnPopupClosed();
}

}  // namespace isle
