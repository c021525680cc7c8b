// The leaderboard popup of the leaderboard event island: the event's board by league, the
// player's own row among the others, the time left and the leagues' overview while the event runs;
// after the event the final board, where the league reward is collected.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/render/color.h"
#include "src/gui/recycler/recycler_scroll_rect.h"
#include "src/gui/text/text_style_type.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_elements.h"
#include "src/popups/lei_leaderboard_popup/lei_league_rewards.h"
#include "src/popups/popup_views/popup.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class LiveOpsEventTimerView;
class EventLeaderboardsManager;
class LeaderboardEventIslandEvent;
class LEIRankChangedAnimation;
class LEIReceiveRewardsAnimation;
class LumoButton;
class LumoText;
class PopupManager;
class PopupWindow;

// The look of one league type, from data/ui/lei_leaderboard.json.
struct LEILeaderboardAssetSettings {
  std::string LeagueLocalizationKey;
  engine::Color HeaderTopColor;
  engine::Color HeaderBottomColor;
  engine::Color BackgroundColor;
  std::string TrophySprite;
  TextStyleType TitleTextStyle = TextStyleType::Default_White;
  bool ShowShineEffect = false;
  // The right-hand decoration of other players' rows.
  std::string EntrySprite;
};

class LEILeaderboardAssetCollection {
 public:
  // A missing or malformed file or league falls back to built-in looks, logged.
  static LEILeaderboardAssetCollection Load(std::string_view path = "ui/lei_leaderboard.json");
  const LEILeaderboardAssetSettings& Get(LEILeagueType type) const;

 private:
  std::map<LEILeagueType, LEILeaderboardAssetSettings> _settings;
};

// "Rank 1 - 10", or "Rank 51+" for an open or one-rank league.
LocalizedString LEIRankRangeText(const LEILeagueProperties& league);
// What the event's score is earned with, as the leagues' overview and the popup explain it.
LocalizedString ToLeaderboardExplanation(EventLeaderboardScoreType scoreType);
// The score's currency picture, or the icon hidden for a score that is no currency.
void ShowLEIScoreIcon(engine::Image* icon, EventLeaderboardScoreType scoreType);

class LEILeagueHeaderView : public engine::Component {
 public:
  struct Parts {
    engine::Image* headerTop = nullptr;
    engine::Image* headerBottom = nullptr;
    engine::Image* trophy = nullptr;
    LumoText* rankRangeText = nullptr;
    LumoText* leagueNameText = nullptr;
    // The league reward's cards, ending at the parent's right edge this far apart (at its left edge,
    // mirrored, in a language read from the right); none without a template.
    engine::RectTransform* rewardParent = nullptr;
    LEIRewardTemplate rewardTemplate;
    float rewardSpacing = 70;
    // Behind the bands, in the league's list colour, where a header stands over the list; may be null.
    engine::Image* background = nullptr;
    // Takes taps on the header; active only with a click callback.
    engine::GameObject* clickHandler = nullptr;
    engine::GameObject* shineEffectRoot = nullptr;
    // A template may forbid the shine whatever the league says.
    bool allowShineEffect = true;
  };
  using ClickCallback = std::function<void(const LEILeagueProperties&)>;
  static constexpr std::size_t MaxRewards = 3;

  void SetParts(const Parts& parts, std::shared_ptr<const LEILeaderboardAssetCollection> assets) {
    _parts = parts;
    _assets = std::move(assets);
  }
  const Parts& GetParts() const { return _parts; }
  // With a popup manager (which outlives the header) a building's card opens its information.
  void Initialize(const LEILeagueProperties& league, PopupManager* popupManager = nullptr,
                  ClickCallback onClick = {});
  void Deinitialize();
  // Bound to the click handler.
  void OnClicked();
  const LEILeagueProperties* League() const { return _league; }
  const std::vector<RewardView*>& RewardViews() const { return _rewardViews; }

 protected:
  void OnDestroy() override;

 private:
  void ClearRewards(bool destroy);

  Parts _parts;
  std::shared_ptr<const LEILeaderboardAssetCollection> _assets;
  const LEILeagueProperties* _league = nullptr;
  ClickCallback _onClick;
  std::vector<RewardView*> _rewardViews;
};

class LEILeaderboardEntryView : public engine::Component {
 public:
  struct Parts {
    engine::Image* background = nullptr;
    engine::Image* trophy = nullptr;
    LumoText* rankText = nullptr;
    LumoText* levelText = nullptr;
    LumoText* displayNameText = nullptr;
    LumoText* scoreText = nullptr;
    engine::Image* scoreIcon = nullptr;
    // The league's decoration at the right of other players' rows.
    engine::Image* entryDecoration = nullptr;
    // Takes taps on the row; active only with a click callback.
    engine::GameObject* clickHandler = nullptr;
  };
  using ClickCallback = std::function<void(const EventLeaderboardEntry&)>;
  void SetParts(const Parts& parts, std::shared_ptr<const LEILeaderboardAssetCollection> assets) {
    _parts = parts;
    _assets = std::move(assets);
  }
  const Parts& GetParts() const { return _parts; }
  void Initialize(const EventLeaderboardEntry& entry, bool isMe, const LEILeagueProperties& league,
                  EventLeaderboardScoreType scoreType, ClickCallback onClick = {});
  // Forgets the entry and the callback.
  void Deinitialize() {
    _entry.reset();
    _onClick = nullptr;
  }
  // Bound to the click handler.
  void OnClicked();
  const std::optional<EventLeaderboardEntry>& Entry() const { return _entry; }
  bool IsMe() const { return _isMe; }

 private:
  Parts _parts;
  std::shared_ptr<const LEILeaderboardAssetCollection> _assets;
  std::optional<EventLeaderboardEntry> _entry;
  bool _isMe = false;
  ClickCallback _onClick;
};

class LEILeaderboardElementView : public engine::Component {
 public:
  struct Parts {
    engine::Image* background = nullptr;
    LEILeagueHeaderView* header = nullptr;
    LEILeaderboardEntryView* entry = nullptr;
    engine::GameObject* gapRoot = nullptr;
  };
  void SetParts(const Parts& parts, std::shared_ptr<const LEILeaderboardAssetCollection> assets) {
    _parts = parts;
    _assets = std::move(assets);
  }
  const Parts& GetParts() const { return _parts; }
  void Initialize(const LEILeaderboardElement& element, PopupManager* popupManager = nullptr);
  void Deinitialize();

 private:
  Parts _parts;
  std::shared_ptr<const LEILeaderboardAssetCollection> _assets;
};

// Over the list: the headers of the league in view and of the one above it, held at the top while
// their own headers have scrolled away, and the player's own row, held at the bottom while it is
// out of sight.
class LEIPinnedElementsView : public engine::Component {
 public:
  using HeaderTemplate = std::function<LEILeagueHeaderView*(engine::Transform& parent)>;
  struct Parts {
    HeaderTemplate headerTemplate;
    engine::RectTransform* leagueParent = nullptr;
    LEILeaderboardEntryView* myEntry = nullptr;
    engine::RectTransform* myEntryParent = nullptr;
    float leagueHeight = 122;
    float entryHeight = 70;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager* popupManager) { _popupManager = popupManager; }
  void Initialize(const LEILeaderboardData& data, LEILeagueHeaderView::ClickCallback onLeagueClicked,
                  LEILeaderboardEntryView::ClickCallback onEntryClicked);
  void Deinitialize();
  void DisableHeaders();
  // Stacks the header below those enabled before it since the last DisableHeaders.
  void EnableHeader(int index);
  void SetHeaderOffset(float offset);
  void ToggleMyEntry(bool show);
  void SetMyEntryOffset(float offset);
  float LeagueHeight() const { return _parts.leagueHeight; }
  float EntryHeight() const { return _parts.entryHeight; }
  const std::vector<LEILeagueHeaderView*>& Headers() const { return _headers; }

 private:
  Parts _parts;
  PopupManager* _popupManager = nullptr;
  std::vector<LEILeagueHeaderView*> _headers;
  int _enabledCount = 0;
};

class LEILeaderboardRecyclerLayout final
    : public RecyclerScrollRect<LEILeaderboardElement, LEILeaderboardElementView> {
 public:
  void SetSizes(const LEILeaderboardLayoutSizes& sizes) { _sizes = sizes; }
  // Scene data: the pinned elements and the graphics above and below the rows (each may be null).
  void SetSceneObjects(LEIPinnedElementsView* pinned, engine::Image* topBackground, engine::Image* bottomBackground,
                       std::shared_ptr<const LEILeaderboardAssetCollection> assets) {
    _pinned = pinned;
    _topBackground = topBackground;
    _bottomBackground = bottomBackground;
    _assets = std::move(assets);
  }
  LEIPinnedElementsView* PinnedElements() const { return _pinned; }
  void Initialize(PopupManager* popupManager);
  void Initialize(const LEILeaderboardData& data, bool isExpired);
  void Deinitialize() override;
  // Leaves room above the row for the league header, two headers below the top league.
  void ScrollToEntry(const EventLeaderboardEntry& entry, bool instant);
  // Brings the league's header under the pinned header of the league above it.
  void ScrollToLeague(const LEILeagueProperties& league);
  bool IsExpired() const { return _isExpired; }
  // Where the element's top edge lies below the viewport's, in viewport heights.
  float ViewportY(std::size_t index) const { return GetNormalizedPositionInViewportAt(index).y; }
  float ViewportHeight() const;
  void UpdatePinnedHeaders();

 protected:
  void InitializeElementView(LEILeaderboardElementView& view, const LEILeaderboardElement& element) override {
    view.Initialize(element, _popupManager);
  }
  void DeinitializeElementView(LEILeaderboardElementView& view) override { view.Deinitialize(); }
  void LateUpdate() override;

 private:
  LEILeaderboardLayoutSizes _sizes;
  bool _isExpired = false;
  PopupManager* _popupManager = nullptr;
  LEIPinnedElementsView* _pinned = nullptr;
  engine::Image* _topBackground = nullptr;
  engine::Image* _bottomBackground = nullptr;
  std::shared_ptr<const LEILeaderboardAssetCollection> _assets;
  // Indices into the elements: the headers, in league order, and the player's own row (or -1).
  std::vector<std::size_t> _leagueElements;
  std::int64_t _myEntryElement = -1;
};

class LEILeaderboardPopup : public Popup {
 public:
  enum class ContentType { Leaderboard = 0, Loading = 1, Error = 2 };

  struct Parts {
    PopupWindow* popupWindow = nullptr;
    LumoText* timerText = nullptr;
    // Counts the timer text down to the live event's end; without it the text is worded each frame.
    LiveOpsEventTimerView* timer = nullptr;
    LumoText* explanationText = nullptr;
    engine::GameObject* infoButtonRoot = nullptr;
    engine::GameObject* leaderboardContent = nullptr;
    LEILeaderboardRecyclerLayout* recyclerLayout = nullptr;
    engine::GameObject* loadingContent = nullptr;
    engine::GameObject* errorContent = nullptr;
    engine::GameObject* continueButtonRoot = nullptr;
    engine::GameObject* collectButtonRoot = nullptr;
    // The final rank and league reward shown after Continue.
    LEIReceiveRewardsAnimation* receiveRewardsAnimation = nullptr;
    // Counts the rank from the board shown last time to the new one.
    LEIRankChangedAnimation* rankChangedAnimation = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  std::string AnalyticsScreenName() const override { return "lei_leaderboard"; }
  // While an animation runs the popup cannot be closed and offers no button.
  bool IsAnimating() const;
  bool CanPressBackButton() const override;
  bool CanPressModalBackground() const override;
  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;

  // Where tutorials point: the board's rows and the info button; null while not built.
  engine::RectTransform* RankingsTutorialMaskTransform() const;
  engine::RectTransform* InfoTutorialMaskTransform() const;

  ContentType ShownContent() const { return _content; }
  const std::optional<LEILeaderboardData>& Data() const { return _data; }
  bool IsShowingReward() const { return _showingReward; }

  void OnInfoClicked();
  void OnContinueClicked();
  void OnCollectClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;
  void Update() override;

 private:
  bool IsExpired() const;
  void ShowContent(ContentType content);
  void UpdateContent();
  void UpdateTimer();
  void OnLeaderboardChanged(const Leaderboard<EventLeaderboardEntry>& leaderboard);
  void ShowExpiredLeaderboard();
  void Unsubscribe();

  Parts _parts;
  LeaderboardEventIslandEvent* _event = nullptr;
  EventLeaderboardsManager* _leaderboardsManager = nullptr;
  engine::LifeGuard _eventGuard;
  std::optional<LEILeaderboardData> _data;
  ContentType _content = ContentType::Loading;
  bool _showingReward = false;
  bool _wasAnimating = false;
  bool _unlimitedFrameRate = false;
  engine::EventHandle _stateHandle = 0;
  engine::EventHandle _changedHandle = 0;
  engine::EventHandle _errorHandle = 0;
};

// The leagues' overview: what the score is earned with, when the rewards are handed out, and each
// league with its ranks, best first.
class LEILeaderboardInfoPopup : public Popup {
 public:
  struct Parts {
    LumoText* earnScoreText = nullptr;
    LumoText* earnRewardText = nullptr;
    // One per league, in list order; those beyond the leagues are hidden.
    std::vector<LEILeagueHeaderView*> headers;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  std::string AnalyticsScreenName() const override { return "lei_leaderboard_info"; }
  // The leagues' list, where tutorials point; null while not built.
  engine::RectTransform* TutorialMaskTransform() const;

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;

 private:
  Parts _parts;
};

}  // namespace isle
