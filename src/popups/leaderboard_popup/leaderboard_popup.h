// The global leaderboard: the top of the board and the board around the player on two tabs, the
// player's own row merged in from the local score, and a second popup that explains the scoring.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "src/gui/recycler/recycler_scroll_rect.h"
#include "src/gui/tabs/tab_controller.h"
#include "src/gui/tabs/tab_view.h"
#include "src/liveops/leaderboards/cached_leaderboard.h"
#include "src/liveops/leaderboards/entries/leaderboard_entries.h"
#include "src/popups/popup_views/popup.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class LumoButton;
class LumoText;
class Settings;
class SimpleLeaderboardScoreSyncer;
class SimpleLeaderboardsManager;
class VardelServer;
class VisitingManager;

// Concrete types of the tab templates for LeaderboardType, so that they can be added to game
// objects as components.
class LeaderboardTabView final : public TabView<LeaderboardType> {};
class LeaderboardTabController final : public TabController<LeaderboardTabView, LeaderboardType> {};

// The row background: the player's own row and the others' rows in their own pictures.
class LeaderboardItemBackground : public engine::Component {
 public:
  // Sprite names for the three stretches of a row, loaded through the sprite library each time the
  // look is chosen.
  struct Assets {
    std::string LeftSprite;
    std::string CenterSprite;
    std::string RightSprite;
  };
  void Configure(engine::Image* left, engine::Image* center, engine::Image* right, Assets meAssets,
                 Assets otherAssets);
  void Initialize(bool isMe);
  // Lasts until the next Initialize, which sets the right picture from the stored assets again.
  void SetRightSprite(const std::string& sprite);
  bool IsMe() const { return _isMe; }

 private:
  engine::Image* _leftBackground = nullptr;
  engine::Image* _centerBackground = nullptr;
  engine::Image* _rightBackground = nullptr;
  Assets _meAssets;
  Assets _otherAssets;
  bool _isMe = false;
};

// One row's view. It is built once with its parts and then bound to entries through Initialize,
// possibly to many in turn while the list scrolls.
class LeaderboardItemView : public engine::Component {
 public:
  // Non-owning pointers into the row's object tree. Each may be null, and Initialize skips those
  // that are.
  struct Parts {
    LeaderboardItemBackground* background = nullptr;
    LumoText* rankLabel = nullptr;
    LumoText* levelLabel = nullptr;
    LumoText* displayNameLabel = nullptr;
    LumoText* primaryScoreText = nullptr;
    LumoText* secondaryScoreText = nullptr;
    LumoText* tertiaryScoreText = nullptr;
    // This text and the next both receive the same like count; which one is visible depends on
    // whether the row is the player's own.
    LumoText* myLikesCountText = nullptr;
    LumoText* playerLikesCountText = nullptr;
    engine::GameObject* myLikesObject = nullptr;
    // Shown in place of visitButton when the player can be visited but has 0 likes.
    LumoButton* visitNoLikesButton = nullptr;
    LumoButton* visitButton = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // The server may be none where a scene runs without a backend: every row is then another's.
  // Without the visiting manager no row offers a visit.
  void Initialize(const SimpleLeaderboardEntry& entry, VardelServer* server, VisitingManager* visitingManager);
  // Starts the visit of the row's player.
  void OnVisitButtonClicked();
  const std::optional<SimpleLeaderboardEntry>& Entry() const { return _leaderboardEntry; }

 private:
  Parts _parts;
  // Empty until the first Initialize; a click before that is ignored.
  std::optional<SimpleLeaderboardEntry> _leaderboardEntry;
  VisitingManager* _visitingManager = nullptr;
};

struct LeaderboardItemElement {
  SimpleLeaderboardEntry LeaderboardEntry;
  // The same 765 by 70 as the builder's default row size, so a change in one place calls for the
  // same change in the other.
  engine::Vector2 Size() const { return {765, 70}; }
  // Two elements are equal when their entries are; the size is the same for all of them.
  friend bool operator==(const LeaderboardItemElement& a, const LeaderboardItemElement& b) {
    return a.LeaderboardEntry == b.LeaderboardEntry;
  }
};

// Has two separate Initialize steps. The one with the server and the visiting manager only stores
// them; the one with entries fills the list, whose rows then read the stored pointers.
class LeaderboardItemRecyclerLayout final : public RecyclerScrollRect<LeaderboardItemElement, LeaderboardItemView> {
 public:
  void Initialize(VardelServer* server, VisitingManager* visitingManager) {
    _vardelServer = server;
    _visitingManager = visitingManager;
  }
  void Initialize(const std::vector<SimpleLeaderboardEntry>& entries);
  void ScrollToEntry(const SimpleLeaderboardEntry& entry);

 protected:
  void InitializeElementView(LeaderboardItemView& view, const LeaderboardItemElement& element) override;
  // Nothing to undo: a row holds no subscription, and its next Initialize overwrites what it
  // shows.
  void DeinitializeElementView(LeaderboardItemView& /*view*/) override {}

 private:
  // Borrowed from the game. The popup sets both to null once the game is released.
  VardelServer* _vardelServer = nullptr;
  VisitingManager* _visitingManager = nullptr;
};

// Keeps two spans of subscriptions: tab and release handlers from Initialize to OnDestroy, and
// account, setting and board handlers from opening to closing.
class LeaderboardPopup : public Popup {
 public:
  struct Parts {
    LeaderboardTabController* tabController = nullptr;
    LeaderboardItemRecyclerLayout* recyclerLayout = nullptr;
    LumoText* loadingText = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override;

  // Bound to the info button.
  void OnInfoClicked();
  LeaderboardType ShownType() const { return _leaderboardType; }
  // The board shown, with the player's own row merged in; none while loading or after an error.
  const std::optional<Leaderboard<SimpleLeaderboardEntry>>& ShownLeaderboard() const { return _leaderboard; }
  const std::optional<SimpleLeaderboardEntry>& MyEntry() const { return _myEntry; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void UpdateContent();
  void SetLoadingText(const std::optional<LocalizedString>& text);
  void OnTabChanged(LeaderboardType tab);
  void OnLeaderboardsChanged(const Leaderboard<SimpleLeaderboardEntry>& leaderboard, LeaderboardType type);
  void OnLeaderboardsError(LeaderboardType type);
  void RemoveOpenHandlers();

  Parts _parts;
  // This and the three pointers below are borrowed. They are null before Initialize, when there is
  // no game, and after the release, so their users check them.
  VardelServer* _vardelServer = nullptr;
  Settings* _settings = nullptr;
  SimpleLeaderboardsManager* _leaderboardsManager = nullptr;
  SimpleLeaderboardScoreSyncer* _leaderboardScoreSyncer = nullptr;
  std::optional<Leaderboard<SimpleLeaderboardEntry>> _leaderboard;
  std::optional<SimpleLeaderboardEntry> _myEntry;
  // Starts at the top board. Nothing resets it on closing, so a popup opened again shows the type
  // picked last.
  LeaderboardType _leaderboardType = LeaderboardType::Top;
  // In this and the handles below 0 stands for no subscription.
  engine::EventHandle _tabHandle = 0;
  engine::EventHandle _accountHandle = 0;
  engine::EventHandle _settingHandle = 0;
  engine::EventHandle _changedHandle = 0;
  engine::EventHandle _errorHandle = 0;
  engine::EventHandle _releasedHandle = 0;
  // True while this popup has a frame rate request pushed, so that closing and then destroying pop
  // it once.
  bool _unlimitedFrameRate = false;
  // Raised while UpdateContent selects a tab itself, so that OnTabChanged neither requests the
  // board a second time nor reports a screen view.
  bool _selectingTab = false;
};

class LeaderboardInfoPopup : public Popup {
 public:
  // Inserted as the number into the gold and silver texts.
  static constexpr std::int32_t MaxBuildingLevel = 10;

  struct Parts {
    LumoText* infoText = nullptr;
    LumoText* goldText = nullptr;
    LumoText* silverText = nullptr;
    LumoText* bronzeText = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "leaderboard_info"; }

 protected:
  // Empty because the texts are already set in Initialize.
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) override {}

 private:
  Parts _parts;
};

}  // namespace isle
