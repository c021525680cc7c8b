// A live event's how-to-play popup: a row of framed panels, each with a picture of the event's
// content package or a building and a short text, joined by arrows; a building panel opens the
// building's information. An optional bottom button runs the event's callback, or shows the level
// that opens it while the player is below it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "src/foundations/utilities/game_context.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BuildingImage;
class BuildingReward;
class IContentAsset;
class LumoButton;
class LumoText;
class PopupWindow;
struct InfoPanelData;

class InfoPanelFrameView : public engine::Component {
 public:
  enum class ContentType : std::int32_t { None = 0, Building = 1, Icon = 2 };
  struct Parts {
    // Takes the picture of the panel's frame style.
    engine::Image* frameImage = nullptr;
    engine::GameObject* clickHandler = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::GameObject* iconRoot = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* buildingRoot = nullptr;
    BuildingImage* buildingImage = nullptr;
    engine::GameObject* particlesRoot = nullptr;
    LumoText* text = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // content: where icon keys are found; may be null.
  void Initialize(const InfoPanelData& data, const IContentAsset* content, PopupManager& popupManager,
                  GameContext context, bool isLastItem);
  void Deinitialize();
  ContentType Content() const { return _content; }
  // Opens the information of the panel's building.
  void OnClicked();

 private:
  void ShowContent(ContentType content);

  Parts _parts;
  PopupManager* _popupManager = nullptr;
  std::shared_ptr<const BuildingReward> _buildingReward;
  GameContext _context{};
  ContentType _content = ContentType::None;
};

class InfoPanelsPopup : public Popup {
 public:
  using MakePanel = std::function<InfoPanelFrameView*(engine::RectTransform& parent)>;
  struct Parts {
    PopupWindow* popupWindow = nullptr;
    engine::RectTransform* infoPanelParent = nullptr;
    MakePanel makePanel;
    // The distance between the centres of two panels in the row.
    float panelPitch = 0;
    engine::GameObject* buttonRoot = nullptr;
    LumoButton* button = nullptr;
    engine::GameObject* levelRequirementRoot = nullptr;
    LumoText* levelText = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  std::string AnalyticsScreenName() const override { return _analyticsScreenName; }
  // The panels shown, in the request's order.
  std::vector<InfoPanelFrameView*> ShownPanels() const;
  // Bound to the bottom button: the event's callback, then closing as the close button does.
  void OnPlayNowClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;

 private:
  Parts _parts;
  std::string _analyticsScreenName;
  // Made once and kept; an opening shows as many as its request has.
  std::vector<InfoPanelFrameView*> _pool;
  std::size_t _shown = 0;
};

}  // namespace isle
