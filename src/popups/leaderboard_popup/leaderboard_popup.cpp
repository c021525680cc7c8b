/*
 * Runs the leaderboard popup, binds its rows and writes the texts of the scoring popup. Opening
 * subscribes to account, setting and board events and then requests the shown type. The board
 * comes back through an event, is merged with the local score and goes to the recycler list, which
 * binds a row view for each element it shows. The popup only borrows the game's managers, so it
 * drops its subscriptions first and its pointers second when the popup manager announces the
 * release. Closing and destroying share the same cleanup, guarded by handles and a flag so that it
 * can run twice.
 */
#include "src/popups/leaderboard_popup/leaderboard_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/backend/vardel_server/game_profile_cache.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/backend/visiting/visiting_manager.h"
#include "src/core/game/game.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/device/device.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/core/settings/settings.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/leaderboards/managers/leaderboards_managers.h"
#include "src/popups/leaderboard_popup/leaderboard_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_extensions.h"

namespace isle {

// Only stores the images and sprite names. It has to run before Initialize, which picks one of the
// two sets and loads it.
void LeaderboardItemBackground::Configure(engine::Image* left, engine::Image* center, engine::Image* right,
                                          Assets meAssets, Assets otherAssets) {
  _leftBackground = left;
  _centerBackground = center;
  _rightBackground = right;
  _meAssets = std::move(meAssets);
  _otherAssets = std::move(otherAssets);
}

// Sets all three pictures on each call, so a row view that showed the player before takes on the
// others' look when it is bound to someone else.
void LeaderboardItemBackground::Initialize(bool isMe) {
  _isMe = isMe;
  const Assets& assets = isMe ? _meAssets : _otherAssets;
  if (_leftBackground != nullptr) _leftBackground->SetSprite(engine::SpriteLibrary::Load(assets.LeftSprite));
  if (_centerBackground != nullptr) _centerBackground->SetSprite(engine::SpriteLibrary::Load(assets.CenterSprite));
  if (_rightBackground != nullptr) _rightBackground->SetSprite(engine::SpriteLibrary::Load(assets.RightSprite));
}

void LeaderboardItemBackground::SetRightSprite(const std::string& sprite) {
  if (_rightBackground != nullptr) _rightBackground->SetSprite(engine::SpriteLibrary::Load(sprite));
}

// A view can be bound again to another entry, so each part is set in both directions and nothing
// of the former entry remains. At most one of the three right-hand parts is active: the player's
// own likes, the visit button with a count, or the visit button without one. Another player with
// visiting data and 12 likes gets the counted button, with 0 likes the plain one, and without
// visiting data neither.
void LeaderboardItemView::Initialize(const SimpleLeaderboardEntry& entry, VardelServer* server,
                                     VisitingManager* visitingManager) {
  _leaderboardEntry = entry;
  _visitingManager = visitingManager;
  std::int32_t likes = 0;
  bool canVisit = false;
  if (server != nullptr) {
    // A player without a cached profile counts as having 0 likes and nothing to visit, so the row
    // still shows its name and scores but no button.
    if (const GameProfileData* profile = server->GameProfileCache().TryGetProfileData(entry.UserId())) {
      likes = profile->VisitingLikeAmount;
      canVisit = profile->HasVisitingData();
    }
  }
  canVisit = canVisit && visitingManager != nullptr;
  // Until the account data is cached no row is marked as the player's own. The popup refreshes
  // when that data changes, which binds the rows again.
  const MasterAccountUserData* account = server != nullptr ? server->CachedMasterAccountUserData() : nullptr;
  const bool isMe = account != nullptr && account->UserId == entry.UserId();
  if (_parts.myLikesObject != nullptr) _parts.myLikesObject->SetActive(isMe);
  if (_parts.visitButton != nullptr) _parts.visitButton->gameObject()->SetActive(!isMe && canVisit && likes > 0);
  if (_parts.visitNoLikesButton != nullptr) {
    _parts.visitNoLikesButton->gameObject()->SetActive(!isMe && canVisit && likes == 0);
  }
  if (_parts.background != nullptr) _parts.background->Initialize(isMe);
  const auto number = [](std::int64_t value) { return Localization::Integer(value, NumberFormatting::None); };
  if (_parts.myLikesCountText != nullptr) _parts.myLikesCountText->SetLocalizedString(number(likes));
  if (_parts.playerLikesCountText != nullptr) _parts.playerLikesCountText->SetLocalizedString(number(likes));
  // A display name is text typed by a player, so it goes in as a literal and is not looked up as a
  // key.
  if (_parts.displayNameLabel != nullptr) _parts.displayNameLabel->SetLocalizedString(Localization::Literal(entry.DisplayName()));
  if (_parts.primaryScoreText != nullptr) _parts.primaryScoreText->SetLocalizedString(number(entry.PrimaryScore()));
  if (_parts.secondaryScoreText != nullptr) _parts.secondaryScoreText->SetLocalizedString(number(entry.SecondaryScore()));
  if (_parts.tertiaryScoreText != nullptr) _parts.tertiaryScoreText->SetLocalizedString(number(entry.TertiaryScore()));
  if (_parts.levelLabel != nullptr) _parts.levelLabel->SetLocalizedString(number(entry.XPLevel()));
  // Ranks count from 0 in the entry and from 1 on screen: rank 0 is shown as 1.
  if (_parts.rankLabel != nullptr) _parts.rankLabel->SetLocalizedString(number(entry.Rank() + 1));
}

// Does nothing on a row that was never bound or was bound without a visiting manager.
void LeaderboardItemView::OnVisitButtonClicked() {
  if (_visitingManager != nullptr && _leaderboardEntry) _visitingManager->StartVisiting(_leaderboardEntry->UserId());
}

// Copies the entries into elements of its own, so the caller's vector need not outlive the call.
void LeaderboardItemRecyclerLayout::Initialize(const std::vector<SimpleLeaderboardEntry>& entries) {
  std::vector<LeaderboardItemElement> elements;
  elements.reserve(entries.size());
  for (const SimpleLeaderboardEntry& entry : entries) elements.push_back({entry});
  RecyclerScrollRect::Initialize(std::move(elements));
}

void LeaderboardItemRecyclerLayout::ScrollToEntry(const SimpleLeaderboardEntry& entry) {
  ScrollToElement(LeaderboardItemElement{entry}, false, {});
}

// The pointers are read when a row is bound, not when the entries are handed over. The overload
// that takes the server and the visiting manager therefore has to come first.
void LeaderboardItemRecyclerLayout::InitializeElementView(LeaderboardItemView& view,
                                                          const LeaderboardItemElement& element) {
  view.Initialize(element.LeaderboardEntry, _vardelServer, _visitingManager);
}

// Subscribes to the tabs and to the release once for the popup's lifetime; the events of the game
// are left to OnPopupOpen. Without a game the manager pointers stay null, and an open then ends in
// a close request from UpdateContent.
void LeaderboardPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (_parts.tabController != nullptr) {
    _parts.tabController->Initialize();
    _tabHandle = _parts.tabController->TabChangedEvent.Add([this](LeaderboardType tab) { OnTabChanged(tab); });
  }
  Game* game = model != nullptr ? model->GetGame() : nullptr;
  if (game == nullptr) return;
  _vardelServer = &model->GetForever().GetGameServer().VardelServer();
  _settings = &model->GetDevice().GetSettings();
  _leaderboardsManager = &game->LeaderboardsManager();
  _leaderboardScoreSyncer = &game->LeaderboardScoreSyncer();
  if (_parts.recyclerLayout != nullptr) _parts.recyclerLayout->Initialize(_vardelServer, &game->VisitingManager());
  // The game goes before its popups' views: nothing of it is touched afterwards.
  _releasedHandle = popupManager.ReleasedEvent.Add([this] {
    // Cleared first, so that OnDestroy does not try to remove a handler that has already fired.
    _releasedHandle = 0;
    // Has to run while the pointers are still set: it skips a null source but zeroes the handles
    // all the same, which would leave the handler attached.
    RemoveOpenHandlers();
    _leaderboardsManager = nullptr;
    _leaderboardScoreSyncer = nullptr;
    _vardelServer = nullptr;
    _settings = nullptr;
    if (_parts.recyclerLayout != nullptr) _parts.recyclerLayout->Initialize(static_cast<VardelServer*>(nullptr), nullptr);
  });
}

// Follows the shown type, so the two tabs report as leaderboards_top and leaderboards_around_me.
std::string LeaderboardPopup::AnalyticsScreenName() const {
  return std::string("leaderboards_") + (_leaderboardType == LeaderboardType::Around ? "around_me" : "top");
}

// The subscriptions come before UpdateContent, so a board that is delivered during the request
// itself is not missed.
void LeaderboardPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::LeaderboardPopup);
  _unlimitedFrameRate = true;
  // Clears what an earlier open may have left, so no handler is attached twice.
  RemoveOpenHandlers();
  if (_vardelServer != nullptr) {
    _accountHandle = _vardelServer->CachedMasterAccountDataChangedEvent.Add([this] { UpdateContent(); });
  }
  if (_settings != nullptr) _settingHandle = _settings->SettingChangedEvent.Add([this](SettingType) { UpdateContent(); });
  if (_leaderboardsManager != nullptr) {
    _changedHandle = _leaderboardsManager->LeaderboardChangedEvent.Add(
        [this](const Leaderboard<SimpleLeaderboardEntry>& board, LeaderboardType type) {
          OnLeaderboardsChanged(board, type);
        });
    _errorHandle =
        _leaderboardsManager->LeaderboardErrorEvent.Add([this](LeaderboardType type) { OnLeaderboardsError(type); });
  }
  UpdateContent();
}

// Starts the shown board afresh, on opening and again whenever the account data or a setting
// changes. Without a login or a manager there is nothing to show and the popup asks to be closed.
void LeaderboardPopup::UpdateContent() {
  if (_vardelServer == nullptr || !_vardelServer->IsAuthenticated() || _leaderboardsManager == nullptr) {
    ClosePopupRequest();
    return;
  }
  SetLoadingText(Localization::Key("loading"));
  if (_parts.tabController != nullptr && _parts.tabController->SelectedTabId() != _leaderboardType) {
    // Selecting the shown type is no change of tab: the board is asked for once, below.
    _selectingTab = true;
    _parts.tabController->SelectTab(_leaderboardType);
    _selectingTab = false;
  }
  // The old rows go before the request. In the other order a board delivered at once would be
  // emptied again.
  if (_parts.recyclerLayout != nullptr) _parts.recyclerLayout->Deinitialize();
  _leaderboardsManager->GetLeaderboard(_leaderboardType, false);
}

// The text and the list exclude each other: a text hides the list, and none or an empty one brings
// the list back.
void LeaderboardPopup::SetLoadingText(const std::optional<LocalizedString>& text) {
  const bool loading = !Localization::IsNullOrEmpty(text);
  if (_parts.loadingText != nullptr) {
    _parts.loadingText->SetLocalizedString(loading ? *text : Localization::LiteralEmpty());
    _parts.loadingText->gameObject()->SetActive(loading);
  }
  if (_parts.recyclerLayout != nullptr) _parts.recyclerLayout->gameObject()->SetActive(!loading);
}

// The type is stored before the early return, so a tab picked while the popup is closed still
// decides which board the next opening requests. The rest runs only for a change made by the user
// in an open popup.
void LeaderboardPopup::OnTabChanged(LeaderboardType tab) {
  _leaderboardType = tab;
  if (_selectingTab || !IsOpen() || _leaderboardsManager == nullptr) return;
  SetLoadingText(Localization::Key("loading"));
  _leaderboardsManager->GetLeaderboard(tab, false);
  PushScreenView();
}

void LeaderboardPopup::OnLeaderboardsChanged(const Leaderboard<SimpleLeaderboardEntry>& leaderboard,
                                             LeaderboardType type) {
  // An answer can arrive after the tab was changed. If Top is requested and the player moves to
  // Around, the late Top board is dropped here.
  if (type != _leaderboardType || _leaderboardScoreSyncer == nullptr) return;
  // The merged board is kept as a member, since the list below and ShownLeaderboard both read it.
  // The player's entry comes back through _myEntry and is the target of the scroll.
  _leaderboard = leaderboard.WithLocalEntry(_leaderboardScoreSyncer->GetLocalEntry(), type == LeaderboardType::Around,
                                            _myEntry);
  // Activates the list object before it is filled and scrolled.
  SetLoadingText(std::nullopt);
  if (_parts.recyclerLayout == nullptr) return;
  _parts.recyclerLayout->Initialize(_leaderboard->Entries());
  // Around opens at the player's own row. Top starts at the first row, as does Around when there
  // is no own entry.
  if (type == LeaderboardType::Around && _myEntry) {
    _parts.recyclerLayout->ScrollToEntry(*_myEntry);
  } else {
    _parts.recyclerLayout->ScrollToElement(0);
  }
}

// The error takes the place of the loading text, which also keeps the list hidden. An error of the
// other tab's board leaves the shown one alone.
void LeaderboardPopup::OnLeaderboardsError(LeaderboardType type) {
  if (type != _leaderboardType) return;
  _leaderboard.reset();
  _myEntry.reset();
  SetLoadingText(Localization::Key("QVP_ERROR"));
  if (_parts.recyclerLayout != nullptr) _parts.recyclerLayout->Deinitialize();
}

void LeaderboardPopup::OnInfoClicked() {
  if (GetPopupManager() != nullptr) GetPopupManager()->RequestInActiveSequence(std::make_shared<LeaderboardInfoPopupRequest>());
}

// A handle of 0 means not subscribed. All four are zeroed at the end, so a second call, as from
// closing and then destroying, removes nothing twice.
void LeaderboardPopup::RemoveOpenHandlers() {
  if (_vardelServer != nullptr && _accountHandle != 0) _vardelServer->CachedMasterAccountDataChangedEvent.Remove(_accountHandle);
  if (_settings != nullptr && _settingHandle != 0) _settings->SettingChangedEvent.Remove(_settingHandle);
  if (_leaderboardsManager != nullptr) {
    if (_changedHandle != 0) _leaderboardsManager->LeaderboardChangedEvent.Remove(_changedHandle);
    if (_errorHandle != 0) _leaderboardsManager->LeaderboardErrorEvent.Remove(_errorHandle);
  }
  _accountHandle = _settingHandle = _changedHandle = _errorHandle = 0;
}

void LeaderboardPopup::OnPopupClosed() {
  // Pops only what OnPopupOpen pushed, because the limiter is shared with other sources of
  // requests.
  if (_unlimitedFrameRate) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::LeaderboardPopup);
  _unlimitedFrameRate = false;
  RemoveOpenHandlers();
  if (_parts.recyclerLayout != nullptr) _parts.recyclerLayout->Deinitialize();
  Popup::OnPopupClosed();
}

// Repeats the cleanup of OnPopupClosed for a popup that is destroyed while open; after a normal
// close the flag and the handles make those steps do nothing. The tab and release handlers are
// removed only here, as they were added in Initialize and outlast a close.
void LeaderboardPopup::OnDestroy() {
  if (_releasedHandle != 0 && GetPopupManager() != nullptr) GetPopupManager()->ReleasedEvent.Remove(_releasedHandle);
  _releasedHandle = 0;
  if (_unlimitedFrameRate) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::LeaderboardPopup);
  _unlimitedFrameRate = false;
  RemoveOpenHandlers();
  if (_parts.tabController != nullptr && _tabHandle != 0) _parts.tabController->TabChangedEvent.Remove(_tabHandle);
  _tabHandle = 0;
  Popup::OnDestroy();
}

// The texts depend on nothing that changes while the popup lives, so they are set once here and
// opening has no work to do.
void LeaderboardInfoPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  const LocalizedString gold = Localization::Key("gold_medal$n");
  const LocalizedString silver = Localization::Key("silver_medal$n");
  const LocalizedString bronze = Localization::Key("bronze_medal$n");
  const LocalizedString levels = Localization::Integer(MaxBuildingLevel);
  if (_parts.infoText != nullptr) {
    // The arguments are positional: first the lower-cased word for medals, then gold, silver and
    // bronze. Their order has to match the placeholders in the translations.
    _parts.infoText->SetLocalizedString(
        Localization::Format(Localization::Key("leaderboard_score_info"),
                             {LocalizationExtensions::ToLower(Localization::Key("medal$n"), true), gold, silver, bronze}));
  }
  if (_parts.goldText != nullptr) {
    _parts.goldText->SetLocalizedString(Localization::Format(Localization::Key("leaderboard_gold_score"), {gold, levels}));
  }
  if (_parts.silverText != nullptr) {
    _parts.silverText->SetLocalizedString(
        Localization::Format(Localization::Key("leaderboard_silver_score"), {silver, levels}));
  }
  // Bronze takes the word for employees as its second argument, where gold and silver take the
  // number of levels.
  if (_parts.bronzeText != nullptr) {
    _parts.bronzeText->SetLocalizedString(Localization::Format(Localization::Key("leaderboard_bronze_score"),
                                                               {bronze, Localization::Key("employees")}));
  }
}

}  // namespace isle
