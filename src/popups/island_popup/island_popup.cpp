/*
 * Drives the dialog about one island: it resolves the island, a portal and a running sale from the
 * request, then shows the one content that fits the island's lock state. Opening stores these
 * three in the popup, and UpdateContent hides every content before showing the chosen one with
 * them. The contents write to a window title and lock icon they share, which is why hiding has to
 * come first. The unlock offer passes its price buttons handlers that start the unlocking and
 * close the dialog, while the unlocking content follows the running process and closes the dialog
 * when it ends. Closing hides everything before the stored pointers are cleared.
 */
#include "src/popups/island_popup/island_popup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/time_span.h"
#include "engine/core/custom_yield_instruction.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/backend/world_map/model/world_map.h"
#include "src/buildings/kinds/portal_building.h"
#include "src/buildings/properties/portal_building_properties.h"
#include "src/buildings/upspeedable_process/currency_upspeedable_process.h"
#include "src/buildings/upspeedable_process/views/currency_upspeedable_process_view.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/citylife/cinematic/island_cinematic.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/economy/currencies/currency_extensions.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/island/island.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/islands_manager/i_islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/materials/lock_icon_view.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/popups/buy_expansion_popup/sale_popup_window.h"
#include "src/popups/island_popup/island_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

LocalizedString IslandName(const BaseIsland& island) { return Localization::Key(island.IslandSetup().LocalizationKey); }

// Looked up afresh at each use instead of being kept, so callers get the manager that is current
// at that moment. Null without a model or a game, which callers have to check.
IIslandsManager* CurrentIslandsManager(Model* model) {
  Game* game = model != nullptr ? model->GetGame() : nullptr;
  return game != nullptr ? &game->OverworldManager().CurrentIslandsManager() : nullptr;
}

// The portals standing on the island, in collection order.
std::vector<PortalBuilding*> PortalBuildings(BaseIsland& island) {
  return island.GridObjectCollection().FindSpecialBuildings<PortalBuilding>();
}

// Searches the active scene root by root and returns the first view found. Null when the scene is
// not valid or holds no such view; ExploreRoutine then has no loading to wait for.
OverworldManagerView* FindOverworldManagerView() {
  engine::Scene scene = engine::SceneManager::GetActiveScene();
  if (!scene.IsValid()) return nullptr;
  for (engine::GameObject* root : scene.GetRootGameObjects()) {
    if (auto* found = root->GetComponentInChildren<OverworldManagerView>(true)) return found;
  }
  return nullptr;
}

}  // namespace

// ---- contents

void IslandPopupContentBase::Initialize(const IslandPopupContentDependencies& dependencies) {
  // These pointers are borrowed from the popup and may be null; the code that uses them checks
  // each time.
  _popup = dependencies.popup;
  _popupWindow = dependencies.popupWindow;
  _lockIconView = dependencies.lockIconView;
}

// The fixed sequence for showing a content: window, lock icon, then the content itself. A null
// island still gets its window and lock icon, which is how the unavailable content appears for an
// island that was not found; only ShowContent needs a real island.
void IslandPopupContentBase::Show(BaseIsland* island, const PortalBuilding* portalBuilding,
                                  const IslandSaleEvent* islandSaleEvent) {
  gameObject()->SetActive(true);
  if (_popupWindow != nullptr) ShowWindow(*_popupWindow, island);
  if (_lockIconView != nullptr) ShowLock(*_lockIconView);
  if (island != nullptr) ShowContent(*island, portalBuilding, islandSaleEvent);
}

// HideAllContent calls this on contents that were not showing as well, so a HideContent override
// must cope with running without a ShowContent before it, or twice in a row.
void IslandPopupContentBase::Hide() {
  HideContent();
  gameObject()->SetActive(false);
}

void IslandPopupTitledContent::ShowWindow(PopupWindow& popupWindow, BaseIsland* island) {
  if (island != nullptr) popupWindow.SetTitle(IslandName(*island));
  // A null key means no subtitle. The text is then cleared and its display switched off, so that
  // nothing remains from a content shown earlier in the same window.
  const char* subtitle = SubtitleKey();
  popupWindow.SetSubtitle(subtitle != nullptr ? std::optional<LocalizedString>(Localization::Key(subtitle)) : std::nullopt);
  popupWindow.ToggleSubtitle(subtitle != nullptr);
}

void IslandPopupLockedContent::ShowLock(LockIconView& lockIconView) {
  lockIconView.Show(LockIconView::LockState::Locked, false);
}

void IslandPopupUnavailableContent::ShowWindow(PopupWindow& popupWindow, BaseIsland* /*island*/) {
  popupWindow.SetTitle(Localization::Key("korvnest.coming"));
  popupWindow.ToggleSubtitle(false);
}

void IslandPopupUnavailableContent::ShowLock(LockIconView& lockIconView) { lockIconView.Hide(); }

void IslandPopupUnlockedContent::ShowLock(LockIconView& lockIconView) { lockIconView.Hide(); }

// ---- purchase buttons

IslandPopupPurchaseButton& IslandPopupPurchaseButton::SetPrice(const Currency& fullPrice,
                                                               const IslandSaleEvent* islandSaleEvent,
                                                               bool interactable) {
  // This has to run before the button is initialized, since it computes the _currentPrice that the
  // button shows beside the full price. The same value later goes to the click handler, so the
  // price offered and the price passed on agree.
  UpdateCurrentPriceAndSaleBadge(fullPrice, islandSaleEvent);
  _interactable = interactable;
  if (_currencySaleButton != nullptr) _currencySaleButton->Initialize(_currentPrice, fullPrice, interactable);
  return *this;
}

void IslandPopupPurchaseButton::UpdateCurrentPriceAndSaleBadge(const Currency& fullPrice,
                                                               const IslandSaleEvent* islandSaleEvent) {
  // A discount needs a sale that covers this button's own discount type and a price above zero.
  // With a sale on timed unlocks only, for example, the timed button gets the reduced price and
  // the badge, while the instant one falls through to the full price with its badge hidden. A
  // price of 0 shows no badge even during a sale.
  if (islandSaleEvent != nullptr && islandSaleEvent->Covers(_discountType) && fullPrice.Value() > 0) {
    _currentPrice = CurrencyExtensions::ApplyDiscount(fullPrice, islandSaleEvent);
    if (_salePercentageBadge != nullptr) _salePercentageBadge->TryShowSalePercentage(*islandSaleEvent, false);
    return;
  }
  if (_salePercentageBadge != nullptr) _salePercentageBadge->Hide();
  _currentPrice = fullPrice;
}

IslandPopupPurchaseButton& IslandPopupPurchaseButton::SetUpperText(const LocalizedString& text) {
  if (_upperText != nullptr) _upperText->SetLocalizedString(text);
  return *this;
}

// Arms the button: OnClicked does nothing until an island and a handler are set here. The island
// is held by plain pointer, so Hide has to run before the island goes away.
void IslandPopupPurchaseButton::Show(Island& unlockableIsland, OnClickedDelegate onClicked) {
  if (_root != nullptr) _root->SetActive(true);
  _unlockableIsland = &unlockableIsland;
  _onClicked = std::move(onClicked);
}

void IslandPopupPurchaseButton::Hide() {
  if (_root != nullptr) _root->SetActive(false);
  if (_salePercentageBadge != nullptr) _salePercentageBadge->Hide();
  _onClicked = nullptr;
  _unlockableIsland = nullptr;
}

// The handler is called through a local copy because closing the dialog reaches Hide, which
// empties _onClicked; without the copy the function object would be destroyed while it is still
// running.
void IslandPopupPurchaseButton::OnClicked() {
  if (_unlockableIsland == nullptr || !_onClicked) return;
  // The handler closes the dialog, which drops both.
  OnClickedDelegate onClicked = _onClicked;
  onClicked(*_unlockableIsland, _currentPrice);
}

bool IslandPopupPurchaseButton::IsShown() const { return _root != nullptr && _root->activeSelf(); }

bool IslandPopupPurchaseButton::IsBadgeShown() const {
  return _salePercentageBadge != nullptr && _salePercentageBadge->gameObject()->activeSelf();
}

// ---- unlock offer

void IslandPopupUnlockContent::Initialize(const IslandPopupContentDependencies& dependencies) {
  IslandPopupContentBase::Initialize(dependencies);
  _model = dependencies.model;
}

void IslandPopupUnlockContent::ShowLock(LockIconView& lockIconView) {
  lockIconView.Show(LockIconView::LockState::Locked, false);
}

void IslandPopupUnlockContent::ShowContent(BaseIsland& baseIsland, const PortalBuilding* portalBuilding,
                                           const IslandSaleEvent* islandSaleEvent) {
  // The offer needs prices and a level requirement, which are read from Island; for other kinds of
  // island nothing is filled in.
  auto* island = dynamic_cast<Island*>(&baseIsland);
  if (island == nullptr) return;
  _currentPortalBuilding = portalBuilding;
  if (_parts.levelLockOverlay != nullptr) {
    _parts.levelLockOverlay->Initialize(
        island->LevelRequirement(),
        TooltipTitleDescription::TooltipData(IslandName(*island), Localization::Key("island_unlock_tooltip_description")));
  }
  std::optional<LocalizedString> instruction;
  const IBaseIsland* portalIsland = portalBuilding != nullptr ? portalBuilding->CurrentIsland() : nullptr;
  // Two cases. If the portal stands on the locked island itself, as FindPortalBuilding yields when
  // the request names none, the player is sent to look at where it leads. If it stands on another
  // island, or there is no portal, the purchase buttons are shown. Neither branch switches off the
  // other's buttons; it relies on HideContent having done so before.
  if (portalBuilding != nullptr && portalIsland == static_cast<const IBaseIsland*>(island)) {
    // Asked for from afar: the way here starts at this island's own portal, which leads elsewhere.
    IIslandsManager* islands = CurrentIslandsManager(_model);
    // A portal can name an island that this collection does not hold; the instruction then shows
    // "..." in place of its name.
    BaseIsland* target = islands != nullptr ? islands->IslandCollection().GetBaseIsland(portalBuilding->UnlocksIslandId()) : nullptr;
    instruction = Localization::Format(
        Localization::Key("island_unlock_instructions4"),
        {IslandName(*island), portalBuilding->PortalBuildingProperties().LocalizedName(),
         target != nullptr ? IslandName(*target) : Localization::Literal("...")});
    if (_parts.exploreButton != nullptr) _parts.exploreButton->SetActive(true);
  } else {
    // Buying is possible only through a portal on an island whose area under it is unlocked. An
    // island without expansions counts as unlocked throughout. No portal, or one standing on no
    // island, gives false: the buttons still show their prices but are not interactable, and the
    // instruction asks for the expansion. The && order keeps the lambda from running on a null
    // island.
    const bool onUnlockedLand =
        portalBuilding != nullptr && portalIsland != nullptr && [&] {
          const auto* expansionIsland = dynamic_cast<const IExpansionIsland*>(portalIsland);
          return expansionIsland == nullptr || IsAreaUnlocked(expansionIsland->ExpansionManager(), portalBuilding->Area());
        }();
    if (!onUnlockedLand) instruction = Localization::Key("purchase_expansion_to_unlock_building");
    if (_parts.instantPurchaseButton != nullptr) {
      // SetPrice and SetUpperText return the button, so the chain ends in Show, which activates it
      // and stores the handler. The handler captures this content, and HideContent drops it again
      // through the button's Hide.
      _parts.instantPurchaseButton->SetPrice(island->InstantPrice(), islandSaleEvent, onUnlockedLand)
          .SetUpperText(Localization::Key("instant"))
          .Show(*island, [this](Island& target, const Currency& price) { OnUnlockInstant(target, price); });
    }
    if (_parts.timedPurchaseButton != nullptr) {
      const engine::TimeSpan duration = engine::TimeSpan::FromSeconds(island->UnlockDurationSeconds());
      _parts.timedPurchaseButton->SetPrice(island->TimedPrice(), islandSaleEvent, onUnlockedLand)
          .SetUpperText(Localization::TimeSpan(duration, true, TimeSpanFormatting::TwoParts))
          .Show(*island, [this](Island& target, const Currency& price) { OnUnlockTimed(target, price); });
    }
  }
  if (_parts.buildingLockedText != nullptr) {
    // The text object is switched off when there is no instruction, which is the case only when
    // the purchase buttons are usable. Otherwise the line of an earlier opening would stay
    // visible.
    const bool hasText = instruction.has_value();
    if (hasText) _parts.buildingLockedText->SetLocalizedString(*instruction);
    _parts.buildingLockedText->gameObject()->SetActive(hasText);
  }
}

// Undoes both branches of ShowContent regardless of which one ran, so the next showing starts with
// no button visible.
void IslandPopupUnlockContent::HideContent() {
  if (_parts.levelLockOverlay != nullptr) _parts.levelLockOverlay->Deinitialize();
  if (_parts.instantPurchaseButton != nullptr) _parts.instantPurchaseButton->Hide();
  if (_parts.timedPurchaseButton != nullptr) _parts.timedPurchaseButton->Hide();
  if (_parts.exploreButton != nullptr) _parts.exploreButton->SetActive(false);
}

// The second argument tells the instant unlock from the timed one; the price is the one the button
// computed, discount included.
void IslandPopupUnlockContent::OnUnlockInstant(Island& island, const Currency& price) {
  island.StartUnlocking(price, true);
  if (_popup != nullptr) _popup->CloseIslandPopup();
}

void IslandPopupUnlockContent::OnUnlockTimed(Island& island, const Currency& price) {
  island.StartUnlocking(price, false);
  if (_popup != nullptr) _popup->CloseIslandPopup();
}

void IslandPopupUnlockContent::OnShowMeClicked() {
  Game* game = _model != nullptr ? _model->GetGame() : nullptr;
  if (game == nullptr || _currentPortalBuilding == nullptr) return;
  // Started on the game's runner and not on this content, because the routine closes the dialog
  // early on and has to continue afterwards.
  game->GameRoutineRunner().StartRoutine(ExploreRoutine());
}

// Leads the player to the island behind the portal. If that island is locked, the world map
// selects it and the routine ends. Otherwise the island is opened, the routine waits for loading
// to finish, and the camera scrolls to the portal leading back. For a portal on island A that
// leads to B, from is A and target is B, so on B it looks for the portal whose ToIsland is A.
engine::Routine IslandPopupUnlockContent::ExploreRoutine() {
  Game* game = _model != nullptr ? _model->GetGame() : nullptr;
  if (game == nullptr || _currentPortalBuilding == nullptr) co_return;
  // What the routine needs outlives the dialog, which closes now.
  const IslandId from = _currentPortalBuilding->CurrentIsland() != nullptr ? _currentPortalBuilding->CurrentIsland()->IslandId()
                                                                          : IslandId::None;
  const IslandId target = _currentPortalBuilding->UnlocksIslandId();
  game->PopupManager().CloseAllPopups(false);
  IIslandsManager& islands = game->OverworldManager().CurrentIslandsManager();
  if (!islands.IsUnlocked(target)) {
    // The map points the locked island out.
    if (IWorldMap* worldMap = game->OverworldManager().CurrentWorldMap()) worldMap->SelectIsland(target);
    co_return;
  }
  islands.OpenIsland(target);
  OverworldManagerView* overworld = FindOverworldManagerView();
  // The view is held through a reference that is tested on each check, because the wait spans
  // frames in which the view may be destroyed. A view that is gone or was never found counts as
  // not loading, so the wait ends.
  engine::ObjectRef<OverworldManagerView> overworldRef = overworld;
  // Named first: GCC 12 destroys the captures of a lambda written inside a co_yield twice.
  const auto loading = [overworldRef] { return overworldRef.get() != nullptr && overworldRef->IsLoading(); };
  co_yield engine::WaitWhile(loading);
  // Read after the wait, since the current island changes with OpenIsland. With no current island,
  // or no portal leading back, the camera stays where it is.
  BaseIsland* current = islands.CurrentIsland();
  if (current == nullptr) co_return;
  for (PortalBuilding* portal : PortalBuildings(*current)) {
    if (portal->PortalBuildingProperties().ToIsland() != from) continue;
    current->CameraOperator().ScrollTo(*portal, 0.6f);
    break;
  }
}

// ---- unlocking

void IslandPopupUnlockingContent::ShowLock(LockIconView& lockIconView) {
  lockIconView.Show(LockIconView::LockState::Unlocking, true);
}

void IslandPopupUnlockingContent::Initialize(const IslandPopupContentDependencies& dependencies) {
  IslandPopupTitledContent::Initialize(dependencies);
  _model = dependencies.model;
}

void IslandPopupUnlockingContent::ShowContent(BaseIsland& island, const PortalBuilding* /*portalBuilding*/,
                                              const IslandSaleEvent* /*islandSaleEvent*/) {
  _island = dynamic_cast<Island*>(&island);
  // Fills the timer at once. If the process is already over, this closes the dialog and clears
  // _island, and the check below then keeps the process view from being bound.
  Update();
  Game* game = _model != nullptr ? _model->GetGame() : nullptr;
  if (_island == nullptr || game == nullptr || _currencyUpspeedableProcessView == nullptr) return;
  // Waiting closes the dialog, and so does the end of the process, paid for or run out.
  _currencyUpspeedableProcessView->Initialize(
      _island->SharedUnlockUpspeedableProcess(), game->PopupManager(), true,
      [this](UpspeedableProcess&) { Close(); },
      [this](UpspeedableProcess& process) {
        if (process.IsFinished()) Close();
      });
}

void IslandPopupUnlockingContent::HideContent() {
  // Cleared before the view is deinitialized, so that a callback arriving meanwhile finds no
  // island in Close and does not ask for the popup to close again.
  _island = nullptr;
  if (_currencyUpspeedableProcessView != nullptr) _currencyUpspeedableProcessView->Deinitialize();
}

void IslandPopupUnlockingContent::Close() {
  // Once: the panel refreshes on while the dialog closes.
  if (_island == nullptr) return;
  // Clearing the island first also covers re-entry: if closing the popup leads back here, the
  // check above returns.
  _island = nullptr;
  if (_popup != nullptr) _popup->CloseIslandPopup();
}

void IslandPopupUnlockingContent::Update() {
  if (_island == nullptr) return;
  const CurrencyUpspeedableProcess* process = _island->UnlockUpspeedableProcess();
  // The island finished its unlocking between two refreshes of the panel.
  if (process == nullptr || process->IsFinished()) {
    Close();
    return;
  }
  if (_timerText != nullptr) {
    // Rounded up so that the timer does not reach zero while time remains: 0.2 seconds left shows
    // as 1, and 59.3 as 60. A negative remainder is held at 0.
    const double left = std::max(0.0, process->TimeLeft());
    _timerText->SetLocalizedString(
        Localization::TimeSpan(engine::TimeSpan::FromSeconds(std::ceil(left)), true, TimeSpanFormatting::TwoParts));
  }
}

// ---- icon and ground

std::string IslandPopupIconContent::IconPictureKey(IslandId islandId) { return "islands/" + ToString(islandId); }

void IslandPopupSurfaceTypeElement::Initialize(SurfaceType surfaceType, float percentage) {
  _surfaceType = surfaceType;
  if (_percentageText != nullptr) _percentageText->SetLocalizedString(Localization::Percentage(percentage, 0));
  if (_surfaceTypeImage != nullptr) {
    _surfaceTypeImage->SetSprite(engine::SpriteLibrary::Load("surface_icons/" + std::string(NameOf(surfaceType))));
  }
}

void IslandPopupIconContent::Show(BaseIsland* island, IslandId islandId) {
  gameObject()->SetActive(true);
  if (_parts.iconImage != nullptr) {
    // An island still to come has no picture: an empty image would draw a blank square.
    const engine::Sprite picture =
        islandId != IslandId::None ? engine::SpriteLibrary::Load(IconPictureKey(islandId)) : engine::Sprite();
    _parts.iconImage->SetSprite(picture);
    _parts.iconImage->SetEnabled(static_cast<bool>(picture));
  }
  // Hidden even when there is no island, so that shares from an earlier opening do not remain
  // beside an unknown one.
  for (IslandPopupSurfaceTypeElement* element : _parts.surfaceTypeElements) element->gameObject()->SetActive(false);
  if (island != nullptr) ShowSurfaceTypes(*island);
}

void IslandPopupIconContent::ShowSurfaceTypes(BaseIsland& island) {
  std::vector<std::pair<SurfaceType, float>> shares;
  for (const auto& [surface, share] : island.IsometricGrid().SurfaceTypePercentages()) shares.emplace_back(surface, share);
  // The largest shares come first, because there may be fewer elements than surfaces and the rest
  // are dropped. Shares of 0.2, 0.5 and 0.3 with two elements show 0.5 and 0.3. The stable sort
  // keeps equal shares in the order the grid gave them.
  std::stable_sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  for (IslandPopupSurfaceTypeElement* element : _parts.surfaceTypeElements) element->gameObject()->SetActive(false);
  for (std::size_t i = 0; i < shares.size() && i < _parts.surfaceTypeElements.size(); ++i) {
    IslandPopupSurfaceTypeElement* element = _parts.surfaceTypeElements[i];
    element->gameObject()->SetActive(true);
    element->Initialize(shares[i].first, shares[i].second);
  }
}

void IslandPopupIconContent::Hide() {
  for (IslandPopupSurfaceTypeElement* element : _parts.surfaceTypeElements) element->gameObject()->SetActive(false);
}

// Reads the objects' active state instead of keeping a count, so the result follows whatever Show
// and Hide last did.
std::vector<IslandPopupSurfaceTypeElement*> IslandPopupIconContent::ShownElements() const {
  std::vector<IslandPopupSurfaceTypeElement*> shown;
  for (IslandPopupSurfaceTypeElement* element : _parts.surfaceTypeElements) {
    if (element->gameObject()->activeSelf()) shown.push_back(element);
  }
  return shown;
}

// ---- the popup

void IslandPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  // The base comes first; the contents then receive the same model and this popup, through which
  // they ask for closing. Parts have to be set before this call, since the window and lock icon
  // are copied from them here.
  Popup::Initialize(popupManager, model, popupViewModel);
  _model = model;
  _islandSaleEventQuery = &LiveOpsEventQuery::ForRun(LiveOpsEventType::Island);
  IslandPopupContentDependencies dependencies;
  dependencies.model = model;
  dependencies.popup = this;
  dependencies.popupWindow = _parts.popupWindow;
  dependencies.lockIconView = _parts.lockIconView;
  for (IslandPopupContentBase* content :
       std::initializer_list<IslandPopupContentBase*>{_parts.lockedContent, _parts.unlockContent, _parts.unlockingContent,
                                                      _parts.unavailableContent, _parts.unlockedContent}) {
    if (content != nullptr) content->Initialize(dependencies);
  }
}

void IslandPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto typed = std::dynamic_pointer_cast<IslandPopupRequest>(request);
  if (typed == nullptr) return;
  _islandId = typed->IslandId();
  IIslandsManager* islands = CurrentIslandsManager(_model);
  // The order of these steps matters: the portal search and the sale check both read _island, and
  // UpdateContent passes all three results on. An id that is not in the collection leaves _island
  // null, which leads to the unavailable content.
  _island = islands != nullptr ? islands->IslandCollection().GetBaseIsland(_islandId) : nullptr;
  _portalBuilding = typed->PortalBuilding() != nullptr ? typed->PortalBuilding() : FindPortalBuilding();
  _islandSaleEvent = GetPurchaseSaleEvent();
  if (_parts.salePopupWindow != nullptr) _parts.salePopupWindow->TryShowSale(_islandSaleEvent, NormalStyle);
  if (_parts.iconContent != nullptr) _parts.iconContent->Show(_island, _islandId);
  UpdateContent();
}

// Picks a portal on the island itself, preferring one that leads to an island already unlocked,
// since the player can go there at once. If there is none, the first portal is used, and null is
// returned for an island without portals.
const PortalBuilding* IslandPopup::FindPortalBuilding() const {
  if (_island == nullptr) return nullptr;
  const std::vector<PortalBuilding*> portals = PortalBuildings(*_island);
  IIslandsManager* islands = CurrentIslandsManager(_model);
  for (PortalBuilding* portal : portals) {
    if (islands != nullptr && islands->IsUnlocked(portal->UnlocksIslandId())) return portal;
  }
  return portals.empty() ? nullptr : portals.front();
}

// A sale matters only while the island can still be bought, so in any state but Locked the dialog
// opens without one. The cast also yields null when no event is active or the active one is of
// another type.
const IslandSaleEvent* IslandPopup::GetPurchaseSaleEvent() const {
  const auto* island = dynamic_cast<const Island*>(_island);
  if (island == nullptr || island->LockState() != IslandLockState::Locked || _islandSaleEventQuery == nullptr) {
    return nullptr;
  }
  return dynamic_cast<const IslandSaleEvent*>(_islandSaleEventQuery->ActiveEvent());
}

void IslandPopup::Show(IslandPopupContentBase* content) {
  _shownContent = content;
  if (content != nullptr) content->Show(_island, _portalBuilding, _islandSaleEvent);
}

void IslandPopup::UpdateContent() {
  // Has to come before any Show below: it hides the shared lock icon, and running it afterwards
  // would remove the icon the new content had just set.
  HideAllContent();
  if (_island == nullptr) {
    Show(_parts.unavailableContent);
    return;
  }
  // An island without a lock state has nothing to unlock and goes straight to the unlocked
  // content.
  auto* lockState = dynamic_cast<ILockStateIsland*>(_island);
  if (lockState == nullptr) {
    Show(_parts.unlockedContent);
    return;
  }
  // Only an Island can be bought or timed here. Others that have a lock state get the plain locked
  // content, both while locked and while unlocking.
  const bool unlockable = dynamic_cast<Island*>(_island) != nullptr;
  switch (lockState->LockState()) {
    case IslandLockState::Unavailable: Show(_parts.unavailableContent); return;
    case IslandLockState::Locked:
    case IslandLockState::WaitingToFinishUnlocking:
      // The cast gives both branches one pointer type, which the conditional operator needs for
      // two different content classes.
      Show(unlockable ? static_cast<IslandPopupContentBase*>(_parts.unlockContent) : _parts.lockedContent);
      return;
    case IslandLockState::Unlocking:
      Show(unlockable ? static_cast<IslandPopupContentBase*>(_parts.unlockingContent) : _parts.lockedContent);
      return;
    case IslandLockState::Unlocked: Show(_parts.unlockedContent); return;
  }
  // Every case above returns, so this is reached only by a value outside the listed states. It is
  // logged with its number, and the dialog falls back to the unavailable content.
  engine::Log::ErrorFormat("Unknown {0} {1} '{2}' for '{3}'", std::string("IBaseIsland"), std::string("IslandLockState"),
                           std::to_string(static_cast<int>(lockState->LockState())), ToString(_islandId));
  Show(_parts.unavailableContent);
}

void IslandPopup::HideAllContent() {
  if (_parts.lockIconView != nullptr) _parts.lockIconView->Hide();
  for (IslandPopupContentBase* content :
       std::initializer_list<IslandPopupContentBase*>{_parts.lockedContent, _parts.unlockContent, _parts.unlockingContent,
                                                      _parts.unavailableContent, _parts.unlockedContent}) {
    if (content != nullptr) content->Hide();
  }
  _shownContent = nullptr;
}

void IslandPopup::OnPopupClosed() {
  if (_parts.salePopupWindow != nullptr) _parts.salePopupWindow->HideSale();
  if (_parts.iconContent != nullptr) _parts.iconContent->Hide();
  // The contents are hidden while the island and sale pointers are still set; they are cleared
  // afterwards, so that nothing from this opening carries over to the next.
  HideAllContent();
  _islandSaleEvent = nullptr;
  _island = nullptr;
  _portalBuilding = nullptr;
  Popup::OnPopupClosed();
}

void IslandPopup::OnOpenIslandClicked() {
  auto* lockState = dynamic_cast<ILockStateIsland*>(_island);
  IIslandsManager* islands = CurrentIslandsManager(_model);
  // Stops the click when no island or manager was found, or while the island is still locked or
  // unlocking. Islands without a lock state pass.
  if (_island == nullptr || islands == nullptr || (lockState != nullptr && lockState->LockState() != IslandLockState::Unlocked)) {
    return;
  }
  // An island never opened before introduces itself once the current one is closed.
  auto* own = dynamic_cast<Island*>(_island);
  // Only an Island has a cinematic to check; any other kind is opened directly.
  if (own == nullptr || own->IslandCinematic().HasShownCinematic()) {
    islands->OpenIsland(*_island);
  } else {
    islands->CloseCurrentIsland();
  }
  ClosePopupRequest();
}

// This and the two getters below hand out areas for the tutorial to point at, and return null when
// the content holding the area is not set.
engine::RectTransform* IslandPopup::IslandIconMask() const {
  return _parts.iconContent != nullptr ? _parts.iconContent->GetParts().iconTutorialArea : nullptr;
}
engine::RectTransform* IslandPopup::SurfaceTypesTutorialMask() const {
  return _parts.iconContent != nullptr ? _parts.iconContent->GetParts().surfaceTypeTutorialArea : nullptr;
}
engine::RectTransform* IslandPopup::RequirementsTutorialMask() const {
  return _parts.unlockContent != nullptr ? _parts.unlockContent->GetParts().requirementTutorialArea : nullptr;
}

}  // namespace isle
