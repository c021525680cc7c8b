// The overview of every crane: each running building process with its crane, progress and time left,
// then one card per idle crane, beside an optional crane store frame (with the offer's sale banner
// while one runs). The list follows the crane manager while the popup is open.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class Balance;
class CraneIAPFrameView;
class CraneIAPManager;
class CraneOfferManager;
class CranesOverviewRecyclerScrollRect;
class DateTimeTimerView;
class GameStats;
class ICraneManager;
class PopupWindow;
class PurchaseHandler;

class CranesOverviewPopup : public Popup {
 public:
  struct Parts {
    PopupWindow* popupWindow = nullptr;
    // The sale window's count-down, shown with an offer.
    DateTimeTimerView* salePopupWindow = nullptr;
    engine::GameObject* iapFrameRoot = nullptr;
    CraneIAPFrameView* iapFrameView = nullptr;
    engine::GameObject* saleBannerRoot = nullptr;
    CranesOverviewRecyclerScrollRect* recyclerScrollRect = nullptr;
    // The list's room: it reaches over the store frame's place without one. The insets are on the
    // frame's side, the left one or, in a language read from the right, the right one; the other
    // side keeps the inset without the frame.
    engine::RectTransform* listRect = nullptr;
    float listInsetWithFrame = 0;
    float listInsetWithoutFrame = 0;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "cranes_overview"; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void Fill();
  void Unsubscribe();

  Parts _parts;
  CraneIAPManager* _craneIAPManager = nullptr;
  CraneOfferManager* _craneOfferManager = nullptr;
  Balance* _balance = nullptr;
  GameStats* _gameStats = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  ICraneManager* _craneManager = nullptr;
  engine::EventHandle _buildCountHandle = 0;
  engine::EventHandle _craneCountHandle = 0;
  engine::EventHandle _releasedHandle = 0;
};

}  // namespace isle
