// The dialog about one island: its picture and the share of each kind of ground, and by its lock
// state a notice that it is still to come, the unlock offer (an instant gold price and a timed cash
// price, lowered by a running island sale), the running unlock timer, or nothing more for an open
// island, which it can take the player to.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "src/economy/currencies/currency.h"
#include "src/grid/island/island_id.h"
#include "src/grid/surface_type.h"
#include "src/liveops/events/land_sale_events.h"
#include "src/popups/popup_views/popup.h"
#include "src/popups/popup_views/popup_window_style_type.h"
#include "src/services/localization/localized_string.h"

namespace engine {
// Types that the classes below name only through pointers and references need no more than a
// declaration here. An inline body in this header that reached into one of them would need its
// full header.
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BaseIsland;
class CurrencySaleButton;
class CurrencyUpspeedableProcessView;
class Island;
class LevelLockOverlay;
class LiveOpsEventQuery;
class LockIconView;
class LumoText;
class OverworldManager;
class PopupWindow;
class PortalBuilding;
class SalePopupWindow;
class TextBadge;

// The contents know the popup only through this interface, so one of them can ask for the dialog
// to close without depending on IslandPopup. IslandPopup answers by forwarding to its own
// ClosePopupRequest.
class IIslandPopup {
 public:
  virtual ~IIslandPopup() = default;
  virtual void CloseIslandPopup() = 0;
};

// What a content is given once, at Initialize. These are bare pointers that own nothing. The base
// class has fields for the popup, the window and the lock but none for the model, so the contents
// that work with the model declare their own field and override Initialize.
struct IslandPopupContentDependencies {
  Model* model = nullptr;
  IIslandPopup* popup = nullptr;
  PopupWindow* popupWindow = nullptr;
  LockIconView* lockIconView = nullptr;
};

// One content per lock state. Show and Hide are not virtual: they are the fixed outer steps, and a
// subclass fills in only the protected hooks. A new state therefore means a new subclass, a new
// entry in IslandPopup::Parts and a new object in the builder.
class IslandPopupContentBase : public engine::Component {
 public:
  virtual void Initialize(const IslandPopupContentDependencies& dependencies);
  // Shows the content's object, the window's texts and the lock; the body only with an island.
  void Show(BaseIsland* island, const PortalBuilding* portalBuilding, const IslandSaleEvent* islandSaleEvent);
  void Hide();

 protected:
  // The island is a pointer here and may be null, because the window's texts are shown even
  // without an island. ShowContent takes a reference instead, as it runs only when there is one.
  virtual void ShowWindow(PopupWindow& popupWindow, BaseIsland* island) = 0;
  virtual void ShowLock(LockIconView& lockIconView) = 0;
  virtual void ShowContent(BaseIsland& island, const PortalBuilding* portalBuilding,
                           const IslandSaleEvent* islandSaleEvent) = 0;
  // Pure virtual, so each direct subclass must decide what it has to undo. Contents whose body is
  // fixed override it with an empty function.
  virtual void HideContent() = 0;

  IIslandPopup* _popup = nullptr;
  PopupWindow* _popupWindow = nullptr;
  LockIconView* _lockIconView = nullptr;
};

// The island's name, and a subtitle key or none.
class IslandPopupTitledContent : public IslandPopupContentBase {
 protected:
  void ShowWindow(PopupWindow& popupWindow, BaseIsland* island) override;
  void ShowContent(BaseIsland& /*island*/, const PortalBuilding* /*portalBuilding*/,
                   const IslandSaleEvent* /*islandSaleEvent*/) override {}
  void HideContent() override {}
  virtual const char* SubtitleKey() const { return nullptr; }
};

// Overrides neither ShowContent nor HideContent, so the body stays empty and only the title, the
// subtitle and the lock differ from the other states. It uses the same subtitle key as the unlock
// offer.
class IslandPopupLockedContent final : public IslandPopupTitledContent {
 protected:
  void ShowLock(LockIconView& lockIconView) override;
  const char* SubtitleKey() const override { return "locked"; }
};

// Derives from the base directly, not from the titled content, because it sets its own window
// texts. Its body needs no code on show: the one text in it is fixed when the popup is built.
class IslandPopupUnavailableContent final : public IslandPopupContentBase {
 protected:
  void ShowWindow(PopupWindow& popupWindow, BaseIsland* island) override;
  void ShowLock(LockIconView& lockIconView) override;
  void ShowContent(BaseIsland& /*island*/, const PortalBuilding* /*portalBuilding*/,
                   const IslandSaleEvent* /*islandSaleEvent*/) override {}
  void HideContent() override {}
};

// Leaves SubtitleKey at its default of null, so there is no subtitle. The button in its body is
// wired by the builder to IslandPopup::OnOpenIslandClicked, which is why this class has no click
// handler of its own.
class IslandPopupUnlockedContent final : public IslandPopupTitledContent {
 protected:
  void ShowLock(LockIconView& lockIconView) override;
};

// One class serves both the instant and the timed price. What differs between the two is the
// discount type given in Configure and the delegate given to Show. The delegate receives the
// island and the price as arguments, so the code that buys need not look them up again.
class IslandPopupPurchaseButton : public engine::Component {
 public:
  using OnClickedDelegate = std::function<void(Island&, const Currency&)>;

  // Scene data.
  void Configure(engine::GameObject* root, CurrencySaleButton* currencySaleButton, LumoText* upperText,
                 IslandDiscountType discountType, TextBadge* salePercentageBadge) {
    _root = root;
    _currencySaleButton = currencySaleButton;
    _upperText = upperText;
    _discountType = discountType;
    _salePercentageBadge = salePercentageBadge;
  }

  // Returns a reference, as SetUpperText does, so that price, text and Show can be written as one
  // chain.
  IslandPopupPurchaseButton& SetPrice(const Currency& fullPrice, const IslandSaleEvent* islandSaleEvent,
                                      bool interactable);
  IslandPopupPurchaseButton& SetUpperText(const LocalizedString& text);
  void Show(Island& unlockableIsland, OnClickedDelegate onClicked);
  void Hide();
  // Bound to the button.
  void OnClicked();

  const Currency& CurrentPrice() const { return _currentPrice; }
  bool IsShown() const;
  bool IsBadgeShown() const;
  bool IsInteractable() const { return _interactable; }

 private:
  void UpdateCurrentPriceAndSaleBadge(const Currency& fullPrice, const IslandSaleEvent* islandSaleEvent);

  engine::GameObject* _root = nullptr;
  CurrencySaleButton* _currencySaleButton = nullptr;
  LumoText* _upperText = nullptr;
  // Chooses which discount of an island sale applies to this button. The builder passes
  // InstantPrice for the gold button and TimedPrice for the green one, so one sale can lower the
  // two by different amounts.
  IslandDiscountType _discountType = IslandDiscountType::None;
  TextBadge* _salePercentageBadge = nullptr;
  // Holds Currency::Invalid until a price has been set, so a reader of CurrentPrice can meet that
  // value on a button that was never given one.
  Currency _currentPrice = Currency::Invalid;
  // A bare pointer that is null at first. The island must outlive the time in which the button can
  // be clicked.
  Island* _unlockableIsland = nullptr;
  OnClickedDelegate _onClicked;
  bool _interactable = false;
};

class IslandPopupUnlockContent final : public IslandPopupTitledContent {
 public:
  // Filled by the builder and copied in whole by SetParts. The two price buttons and the explore
  // button occupy the same strip of the body, so explore is an alternative to the prices and not
  // an addition.
  struct Parts {
    LumoText* buildingLockedText = nullptr;
    LevelLockOverlay* levelLockOverlay = nullptr;
    IslandPopupPurchaseButton* instantPurchaseButton = nullptr;
    IslandPopupPurchaseButton* timedPurchaseButton = nullptr;
    engine::GameObject* exploreButton = nullptr;
    engine::RectTransform* requirementTutorialArea = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(const IslandPopupContentDependencies& dependencies) override;
  // Bound to the explore button.
  void OnShowMeClicked();

 protected:
  void ShowLock(LockIconView& lockIconView) override;
  const char* SubtitleKey() const override { return "locked"; }
  void ShowContent(BaseIsland& island, const PortalBuilding* portalBuilding,
                   const IslandSaleEvent* islandSaleEvent) override;
  void HideContent() override;

 private:
  // This and OnUnlockTimed have the signature of the purchase button's OnClickedDelegate, one for
  // each way of paying.
  void OnUnlockInstant(Island& island, const Currency& price);
  void OnUnlockTimed(Island& island, const Currency& price);
  engine::Routine ExploreRoutine();

  Parts _parts;
  Model* _model = nullptr;
  const PortalBuilding* _currentPortalBuilding = nullptr;
};

// The only content here that overrides Update, because its countdown changes while the dialog
// stays open. The others change their body only when shown or hidden.
class IslandPopupUnlockingContent final : public IslandPopupTitledContent {
 public:
  // Scene data: the text that counts down, and the speed-up panel of the unlock process.
  void SetTimerText(LumoText* timerText) { _timerText = timerText; }
  void SetUpspeedableProcessView(CurrencyUpspeedableProcessView* view) { _currencyUpspeedableProcessView = view; }
  CurrencyUpspeedableProcessView* UpspeedableProcessView() const { return _currencyUpspeedableProcessView; }
  void Initialize(const IslandPopupContentDependencies& dependencies) override;

 protected:
  void ShowLock(LockIconView& lockIconView) override;
  const char* SubtitleKey() const override { return "unlocking_verb"; }
  void ShowContent(BaseIsland& island, const PortalBuilding* portalBuilding,
                   const IslandSaleEvent* islandSaleEvent) override;
  void HideContent() override;
  void Update() override;

 private:
  void Close();

  LumoText* _timerText = nullptr;
  CurrencyUpspeedableProcessView* _currencyUpspeedableProcessView = nullptr;
  Model* _model = nullptr;
  // Kept as a field because Update takes no arguments and still needs the island whose time is
  // running. Null until an island is set.
  Island* _island = nullptr;
};

// One kind of ground and its share of the island.
class IslandPopupSurfaceTypeElement : public engine::Component {
 public:
  void Configure(LumoText* percentageText, engine::Image* surfaceTypeImage) {
    _percentageText = percentageText;
    _surfaceTypeImage = surfaceTypeImage;
  }
  void Initialize(SurfaceType surfaceType, float percentage);
  SurfaceType Surface() const { return _surfaceType; }
  LumoText* PercentageText() const { return _percentageText; }

 private:
  LumoText* _percentageText = nullptr;
  engine::Image* _surfaceTypeImage = nullptr;
  SurfaceType _surfaceType = SurfaceType::None;
};

// Not one of the lock state contents but a separate component beside them, so the picture and the
// shares of ground do not depend on which content is on show.
class IslandPopupIconContent : public engine::Component {
 public:
  struct Parts {
    engine::Image* iconImage = nullptr;
    engine::RectTransform* iconTutorialArea = nullptr;
    engine::RectTransform* surfaceTypeTutorialArea = nullptr;
    // Kept and reused, one per kind of ground at most.
    std::vector<IslandPopupSurfaceTypeElement*> surfaceTypeElements;
  };
  // Takes its argument by value and moves it, since these parts hold a vector. The other SetParts
  // functions copy plain pointers.
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  // Takes the id as well as the island because the island may be null. The picture key is made
  // from the id alone, while the shares of ground need the island itself.
  void Show(BaseIsland* island, IslandId islandId);
  void ShowSurfaceTypes(BaseIsland& island);
  void Hide();
  // The elements in use, largest share first.
  std::vector<IslandPopupSurfaceTypeElement*> ShownElements() const;
  static std::string IconPictureKey(IslandId islandId);

 private:
  Parts _parts;
};

// Is both the popup that the manager opens and the IIslandPopup that the contents call back. The
// parts are set once by the builder, while the fields from the island id onwards belong to one
// opening of the dialog.
class IslandPopup : public Popup, public IIslandPopup {
 public:
  static constexpr PopupWindowStyleType NormalStyle = PopupWindowStyleType::Rounded_White;

  struct Parts {
    PopupWindow* popupWindow = nullptr;
    SalePopupWindow* salePopupWindow = nullptr;
    IslandPopupIconContent* iconContent = nullptr;
    LockIconView* lockIconView = nullptr;
    IslandPopupLockedContent* lockedContent = nullptr;
    IslandPopupUnlockContent* unlockContent = nullptr;
    IslandPopupUnlockingContent* unlockingContent = nullptr;
    IslandPopupUnavailableContent* unavailableContent = nullptr;
    IslandPopupUnlockedContent* unlockedContent = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "island_popup"; }
  void CloseIslandPopup() override { ClosePopupRequest(); }
  // Bound to the open-island button.
  void OnOpenIslandClicked();

  // The content on show; null while closed.
  IslandPopupContentBase* ShownContent() const { return _shownContent; }
  const IslandSaleEvent* SaleEvent() const { return _islandSaleEvent; }
  engine::RectTransform* IslandIconMask() const;
  engine::RectTransform* SurfaceTypesTutorialMask() const;
  engine::RectTransform* RequirementsTutorialMask() const;

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;

 private:
  const PortalBuilding* FindPortalBuilding() const;
  const IslandSaleEvent* GetPurchaseSaleEvent() const;
  void UpdateContent();
  void HideAllContent();
  void Show(IslandPopupContentBase* content);

  Parts _parts;
  Model* _model = nullptr;
  LiveOpsEventQuery* _islandSaleEventQuery = nullptr;
  // Kept apart from the island pointer, so the dialog still knows which island it is about when
  // that pointer is null.
  IslandId _islandId = IslandId::None;
  BaseIsland* _island = nullptr;
  const PortalBuilding* _portalBuilding = nullptr;
  const IslandSaleEvent* _islandSaleEvent = nullptr;
  IslandPopupContentBase* _shownContent = nullptr;
};

}  // namespace isle
