// The leaderboard event island's board as a player meets it: the leagues' headers pinned at the
// top while their own have scrolled away, the player's own row pinned at the bottom while it is out
// of sight, and a tap on either bringing it into view. Screenshots go to the screenshot folder as
// lei-leaderboard.png, lei-leaderboard-top.png, lei-leaderboard-final.png, the final board opened
// near its end at the player's row (lei-leaderboard-final-near-end.png, -last.png), the final reward
// over the missed league (lei-leaderboard-reward-missed.png), the leagues' headers read from either
// side (lei-leaderboard-headers-en.png, -ar.png, lei-leaderboard-info-en.png, -ar.png), the final reward
// read from either side (lei-leaderboard-reward-en.png, -ar.png) and, in Arabic,
// lei-leaderboard-ar.png and lei-leaderboard-final-ar.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/screenshot_folder.h"
#include "src/core/game/game.h"
#include "src/core/testing/new_game_scene.h"
#include "src/eventislands/leaderboard_event_island_event.h"
#include "src/eventislands/leaderboard_event_island_event_manager.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/economy/currencies/popup/reward_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/text_style_asset_collection.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/events/gameplay_event_state.h"
#include "src/liveops/leaderboard_event_island_event/leaderboard_event_island_live_ops_event.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_popup.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_popup_builder.h"
#include "src/popups/lei_leaderboard_popup/lei_receive_rewards_animation.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

class LEILeaderboardPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;

  LEILeaderboardPopupOffscreenTest() {
    model->StopGame();
    testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
    game = &model->StartGame();
    auto popupStyle = std::make_shared<const PopupStyle>(PopupStyle::Load());
    Build({popup_builders::LEILeaderboardPopupTemplate(popupStyle),
           popup_builders::LEILeaderboardInfoPopupTemplate(popupStyle)});
    const testing::SampleEventIsland sample("LeaderboardEventIsland");
    LiveOpsEventCommon common;
    common.Id = sample.id;
    common.Start = trusted.UtcNow().AddHours(-1);
    common.End = trusted.UtcNow().AddHours(50);
    liveOpsEvent = std::make_shared<LeaderboardEventIslandLiveOpsEvent>(
        common, game->LiveOps().LiveOpsEventsManager().Dependencies(), sample.contentKey, sample.lines);
    EXPECT_TRUE(liveOpsEvent->IsValid());
    game->LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(liveOpsEvent, false);
    Run(4);
    if (auto help = std::dynamic_pointer_cast<InfoPanelsPopupRequest>(game->PopupManager().TopPopupRequest())) {
      help->Closed();
    }
    game->PopupManager().CloseAllPopups(true);
    Run(4);
  }

  std::shared_ptr<LeaderboardEventIslandLiveOpsEvent> liveOpsEvent;

  LeaderboardEventIslandEvent* Event() {
    return game->LeaderboardEventIslandEventManager().CurrentLeaderboardEventIslandEvent();
  }

  // The top of the board and, after a stretch the board does not hold, the ranks around the player.
  static Leaderboard<EventLeaderboardEntry> Board() {
    std::vector<EventLeaderboardEntry> entries;
    for (std::int64_t rank = 0; rank <= 52; ++rank) {
      if (rank >= 30 && rank < 35) continue;
      entries.emplace_back("user" + std::to_string(rank), "Player " + std::to_string(rank + 1),
                           static_cast<std::int32_t>(10 + rank % 20), rank,
                           static_cast<std::int32_t>(3000 - 57 * rank));
    }
    return Leaderboard<EventLeaderboardEntry>(std::move(entries), 290);
  }

  // The board's top down to this rank: a player scoring below it comes last.
  static Leaderboard<EventLeaderboardEntry> BoardDownTo(std::int64_t lastRank) {
    std::vector<EventLeaderboardEntry> entries = Board().Entries();
    std::erase_if(entries, [lastRank](const EventLeaderboardEntry& entry) { return entry.Rank() > lastRank; });
    return Leaderboard<EventLeaderboardEntry>(std::move(entries), 290);
  }

  // Opens the board and lets the leaderboard arrive, as a pull would bring it.
  LEILeaderboardPopup* OpenWithBoard() {
    LeaderboardEventIslandEvent* event = Event();
    if (event == nullptr) return nullptr;
    event->OpenLeaderboardPopup();
    Run(40);
    auto* popup = Shown<LEILeaderboardPopup>();
    if (popup == nullptr) return nullptr;
    event->LeaderboardsManager().LeaderboardChangedEvent.Fire(Board());
    Run(40);
    return popup;
  }

  LEILeaderboardPopup* OpenWithBoardIn(LanguageType language) {
    Localization::SetCulture(language);
    Run(2);
    return OpenWithBoard();
  }

  // The event runs out with the board open, and the final board arrives as a pull would bring it
  // (this game has no server to ask).
  void Expire(const LEILeaderboardPopup& popup) {
    liveOpsEvent->ForceExpireEvent();
    for (int i = 0; i < 120 && Event() != nullptr && Event()->CurrentState() != GameplayEventState::Expired; ++i) Run(1);
    Run(20);
    if (Event() != nullptr) Arrive(popup, Board());
  }

  void Arrive(const LEILeaderboardPopup& popup, const Leaderboard<EventLeaderboardEntry>& board) {
    Event()->LeaderboardsManager().LeaderboardChangedEvent.Fire(board);
    for (int i = 0; i < 600 && popup.IsAnimating(); ++i) Run(1);
    Run(20);
  }

  // Pixels of the warning red inside the text's box.
  int RedPixels(const LumoText& text) const {
    const auto corners = text.gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const std::vector<engine::Color32> pixels = renderer->ReadPixels();
    int red = 0;
    for (int y = std::max(0, static_cast<int>(corners[0].y)); y < std::min<float>(kHeight, corners[1].y); ++y) {
      for (int x = std::max(0, static_cast<int>(corners[0].x)); x < std::min<float>(kWidth, corners[2].x); ++x) {
        const engine::Color32 pixel = pixels[static_cast<std::size_t>(y) * kWidth + x];
        if (pixel.r > 150 && pixel.g < 90 && pixel.b < 90) ++red;
      }
    }
    return red;
  }

  static std::vector<LEILeagueType> PinnedLeagues(const LEIPinnedElementsView& pinned) {
    std::vector<LEILeagueType> shown;
    for (const LEILeagueHeaderView* header : pinned.Headers()) {
      if (header->gameObject()->activeSelf() && header->League() != nullptr) {
        shown.push_back(header->League()->LeagueType());
      }
    }
    return shown;
  }

  static bool OwnRowPinned(const LEIPinnedElementsView& pinned) {
    return pinned.GetParts().myEntryParent->gameObject()->activeSelf();
  }

  // The list's rows of the player that reach into the viewport (the list keeps views for those only).
  static int OwnRowsInList(const LEILeaderboardRecyclerLayout& list) {
    int own = 0;
    for (const LEILeaderboardElementView* view : list.GetComponentsInChildren<LEILeaderboardElementView>()) {
      const LEILeaderboardEntryView* entry = view->GetParts().entry;
      if (view->gameObject()->activeInHierarchy() && entry->gameObject()->activeSelf() && entry->Entry() &&
          entry->IsMe()) {
        ++own;
      }
    }
    return own;
  }

  // The middle of the part across the screen.
  static float CentreX(const engine::Component* part) {
    const auto corners = part->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return (corners[0].x + corners[2].x) / 2;
  }

  // The card's name stands whole inside the card at a size a player reads, once the card is shrunk
  // to its header.
  static void ExpectNamedReadablyWithinTheCard(const RewardView& card) {
    const LumoText* caption = card.Caption();
    ASSERT_NE(caption, nullptr);
    SCOPED_TRACE(caption->text());
    EXPECT_FALSE(caption->text().empty());
    EXPECT_GE(static_cast<float>(caption->actualFontSize()) * caption->transform()->lossyScale().y, 11.5f);
    EXPECT_FALSE(caption->cachedTextGenerator().truncated());
    const engine::Rect box = caption->GetComponent<engine::RectTransform>()->rect();
    EXPECT_LE(caption->cachedTextGenerator().extents().x, box.width + 0.5f);
    EXPECT_LE(caption->cachedTextGenerator().extents().y, box.height + 0.5f);
    ExpectWithin(*caption, card);
  }

  // The inner part's rectangle lies inside the outer one's on the screen.
  static void ExpectWithin(const engine::Component& inner, const engine::Component& outer) {
    const auto in = inner.gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const auto out = outer.gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    EXPECT_GE(in[0].x, out[0].x - 0.5f) << inner.gameObject()->name();
    EXPECT_LE(in[2].x, out[2].x + 0.5f) << inner.gameObject()->name();
    EXPECT_GE(in[0].y, out[0].y - 0.5f) << inner.gameObject()->name();
    EXPECT_LE(in[2].y, out[2].y + 0.5f) << inner.gameObject()->name();
  }

  // The index of the league's header among the list's elements.
  static std::size_t HeaderIndex(const LEILeaderboardRecyclerLayout& list, LEILeagueType type) {
    const std::vector<LEILeaderboardElement>& elements = *list.Elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (elements[i].Type == LEILeaderboardElementType::Header && elements[i].League->LeagueType() == type) return i;
    }
    return elements.size();
  }
};

TEST_F(LEILeaderboardPopupOffscreenTest, PinsTheLeaguesAboveAndTheOwnRowBelowAndScrollsToWhatIsTapped) {
  LEILeaderboardPopup* popup = OpenWithBoard();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->ShownContent(), LEILeaderboardPopup::ContentType::Leaderboard);
  ASSERT_TRUE(popup->Data().has_value());
  ASSERT_EQ(popup->Data()->MyLeague->LeagueType(), LEILeagueType::Silver);
  LEILeaderboardRecyclerLayout& list = *popup->GetParts().recyclerLayout;
  LEIPinnedElementsView& pinned = *list.PinnedElements();
  ASSERT_EQ(pinned.Headers().size(), 4u);

  // Opened at the player's row: the league above and the player's own stay pinned, the row shows in
  // the list itself.
  EXPECT_EQ(PinnedLeagues(pinned), (std::vector<LEILeagueType>{LEILeagueType::Gold, LEILeagueType::Silver}));
  EXPECT_FALSE(OwnRowPinned(pinned));
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard.png"));

  // At the top nothing has scrolled away, and the player's row waits pinned at the bottom.
  list.ScrollToLeague(popup->Data()->Leagues->LeaguePropertiesList().front());
  Run(60);
  EXPECT_NEAR(list.ViewportY(HeaderIndex(list, LEILeagueType::Diamond)), 0, 0.01);
  EXPECT_TRUE(OwnRowPinned(pinned));
  for (LEILeagueType type : PinnedLeagues(pinned)) EXPECT_EQ(type, LEILeagueType::Diamond);
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard-top.png"));

  // A tap on the pinned row brings the row back into the list.
  Tap(pinned.GetParts().myEntry->GetParts().clickHandler->GetComponent<LumoButton>());
  Run(40);
  EXPECT_FALSE(OwnRowPinned(pinned));
  EXPECT_EQ(PinnedLeagues(pinned), (std::vector<LEILeagueType>{LEILeagueType::Gold, LEILeagueType::Silver}));

  // A tap on a pinned header brings that league's header just under the one pinned above it.
  LEILeagueHeaderView* gold = pinned.Headers()[1];
  ASSERT_EQ(gold->League()->LeagueType(), LEILeagueType::Gold);
  Tap(gold->GetParts().clickHandler->GetComponent<LumoButton>());
  Run(40);
  const float viewportHeight = list.ViewportHeight();
  EXPECT_NEAR(list.ViewportY(HeaderIndex(list, LEILeagueType::Gold)), pinned.LeagueHeight() / viewportHeight, 0.01);
}

TEST_F(LEILeaderboardPopupOffscreenTest, HeadersAndRowsWearTheirLeaguesLook) {
  LEILeaderboardPopup* popup = OpenWithBoard();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->Data().has_value());
  const LEILeaderboardAssetCollection looks = LEILeaderboardAssetCollection::Load();
  const LEIPinnedElementsView& pinned = *popup->GetParts().recyclerLayout->PinnedElements();
  struct Case {
    LEILeagueType type;
    bool shine;
  };
  const Case cases[] = {{LEILeagueType::Diamond, true},
                        {LEILeagueType::Gold, true},
                        {LEILeagueType::Silver, false},
                        {LEILeagueType::Bronze, false}};
  for (std::size_t i = 0; i < pinned.Headers().size(); ++i) {
    const LEILeagueHeaderView::Parts& parts = pinned.Headers()[i]->GetParts();
    const Case& expected = cases[i];
    ASSERT_EQ(pinned.Headers()[i]->League()->LeagueType(), expected.type);
    EXPECT_EQ(parts.shineEffectRoot->activeSelf(), expected.shine) << i;
    EXPECT_EQ(parts.leagueNameText->textStyleSettings(),
              TextStyleAssetCollection::GetAsset(looks.Get(expected.type).TitleTextStyle))
        << i;
    // A pinned header scrolls to its league when tapped.
    EXPECT_TRUE(parts.clickHandler->activeSelf()) << i;
  }

  // In the list itself neither headers nor rows take taps; other players' rows carry their
  // league's decoration, the player's own does not.
  int others = 0;
  int own = 0;
  for (LEILeaderboardElementView* view :
       popup->GetParts().recyclerLayout->GetComponentsInChildren<LEILeaderboardElementView>()) {
    if (!view->gameObject()->activeInHierarchy()) continue;
    const LEILeaderboardElementView::Parts& parts = view->GetParts();
    if (parts.header->gameObject()->activeSelf()) {
      EXPECT_FALSE(parts.header->GetParts().clickHandler->activeSelf());
    }
    if (!parts.entry->gameObject()->activeSelf() || !parts.entry->Entry()) continue;
    const LEILeaderboardEntryView::Parts& row = parts.entry->GetParts();
    EXPECT_FALSE(row.clickHandler->activeSelf());
    if (parts.entry->IsMe()) {
      ++own;
      EXPECT_FALSE(row.entryDecoration->gameObject()->activeSelf());
    } else {
      ++others;
      EXPECT_TRUE(row.entryDecoration->gameObject()->activeSelf());
    }
  }
  EXPECT_EQ(own, 1);
  EXPECT_GT(others, 3);
}

// A row reads from where the reader starts: rank, trophy, level, name, then the score, from the
// right in Arabic; the player's own row pinned at the bottom too.
class LEILeaderboardRowTest : public LEILeaderboardPopupOffscreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LEILeaderboardRowTest, ARowsPartsReadFromWhereReadingStarts) {
  const bool arabic = GetParam();
  LEILeaderboardPopup* popup = OpenWithBoardIn(arabic ? LanguageType::Arabic : LanguageType::English);
  ASSERT_NE(popup, nullptr);
  const auto expectReadInOrder = [&](const LEILeaderboardEntryView& entry) {
    const LEILeaderboardEntryView::Parts& row = entry.GetParts();
    const std::vector<const engine::Component*> order = {row.rankText, row.trophy, row.levelText, row.displayNameText,
                                                         row.scoreIcon, row.scoreText};
    for (std::size_t i = 1; i < order.size(); ++i) {
      EXPECT_EQ(CentreX(order[i]) < CentreX(order[i - 1]), arabic) << "part " << i << " of rank " << entry.Entry()->Rank();
    }
  };
  int rows = 0;
  for (LEILeaderboardElementView* view :
       popup->GetParts().recyclerLayout->GetComponentsInChildren<LEILeaderboardElementView>()) {
    const LEILeaderboardEntryView* entry = view->GetParts().entry;
    if (!view->gameObject()->activeInHierarchy() || !entry->gameObject()->activeSelf() || !entry->Entry()) continue;
    expectReadInOrder(*entry);
    ++rows;
  }
  EXPECT_GT(rows, 3);
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "lei-leaderboard-rows-ar.png" : "lei-leaderboard-rows-en.png")));
  // The player's own row, pinned while the list's own is out of sight at the top.
  LEILeaderboardRecyclerLayout& list = *popup->GetParts().recyclerLayout;
  list.ScrollToLeague(popup->Data()->Leagues->LeaguePropertiesList().front());
  Run(60);
  const LEIPinnedElementsView& pinned = *list.PinnedElements();
  ASSERT_TRUE(OwnRowPinned(pinned));
  ASSERT_TRUE(pinned.GetParts().myEntry->Entry());
  expectReadInOrder(*pinned.GetParts().myEntry);
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "lei-leaderboard-pinned-ar.png" : "lei-leaderboard-pinned-en.png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, LEILeaderboardRowTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

TEST_F(LEILeaderboardPopupOffscreenTest, LeagueRewardCardsNameTheirRewardReadablyWithinTheCard) {
  LEILeaderboardPopup* popup = OpenWithBoard();
  ASSERT_NE(popup, nullptr);
  // The cards of the headers pinned over the board and of the lower ones of the leagues' explanation.
  std::vector<const LEILeagueHeaderView*> headers;
  for (const LEILeagueHeaderView* header : popup->GetParts().recyclerLayout->PinnedElements()->Headers()) {
    headers.push_back(header);
  }
  popup->OnInfoClicked();
  Run(40);
  auto* info = Shown<LEILeaderboardInfoPopup>();
  ASSERT_NE(info, nullptr);
  for (const LEILeagueHeaderView* header : info->GetParts().headers) headers.push_back(header);
  int cards = 0;
  bool building = false;
  for (const LEILeagueHeaderView* header : headers) {
    if (!header->gameObject()->activeInHierarchy()) continue;
    for (const RewardView* card : header->RewardViews()) {
      ++cards;
      building = building || card->BuildingPictureBox()->gameObject()->activeSelf();
      ExpectNamedReadablyWithinTheCard(*card);
    }
  }
  EXPECT_GE(cards, 6);
  EXPECT_TRUE(building) << "a building's name, the longest, is among them";
}

// The final reward of a player below the top league: the league just above, missed, stands under
// the reward, its cards naming their rewards as readably as the board's headers do, all within the
// presentation and clear of the reward's own cards; for a player of each lower league.
TEST_F(LEILeaderboardPopupOffscreenTest, TheMissedLeagueNamesItsRewardsReadablyUnderTheReward) {
  LEILeaderboardPopup* popup = OpenWithBoard();
  ASSERT_NE(popup, nullptr);
  Expire(*popup);
  ASSERT_TRUE(popup->GetParts().continueButtonRoot->activeInHierarchy());
  Tap(popup->GetParts().continueButtonRoot->GetComponentInChildren<LumoButton>());
  for (int i = 0; i < 300 && popup->IsAnimating(); ++i) Run(1);
  LEIReceiveRewardsAnimation* presentation = popup->GetParts().receiveRewardsAnimation;
  ASSERT_TRUE(presentation->IsShowing());
  const LEIReceiveRewardsAnimation::Parts& parts = presentation->GetParts();
  LEILeaderboardData final = *popup->Data();
  const std::vector<LEILeagueProperties>& leagues = final.Leagues->LeaguePropertiesList();
  ASSERT_GE(leagues.size(), 2u);
  bool building = false;
  for (std::size_t i = 1; i < leagues.size(); ++i) {
    SCOPED_TRACE("the player's league: " + std::to_string(i));
    const std::int64_t rank = leagues[i].Range().Minimum;
    final.MyEntry = final.MyEntry.WithRank(rank);
    final.MyLeague = final.Leagues->GetLeagueProperties(rank);
    ASSERT_EQ(final.MyLeague, &leagues[i]);
    ASSERT_TRUE(presentation->TryShowAnimation(final));
    Run(30);
    ASSERT_TRUE(parts.missedLeagueRoot->activeInHierarchy());
    const LEILeagueHeaderView& missed = *parts.missedLeagueHeader;
    ASSERT_EQ(missed.League(), &leagues[i - 1]);
    ASSERT_FALSE(missed.RewardViews().empty());
    for (const RewardView* card : missed.RewardViews()) {
      building = building || card->BuildingPictureBox()->gameObject()->activeSelf();
      ExpectNamedReadablyWithinTheCard(*card);
      ExpectWithin(*card, missed);
    }
    auto* missedRect = parts.missedLeagueRoot->GetComponent<engine::RectTransform>();
    ExpectWithin(*missedRect, *parts.panel);
    const float missedTop = missedRect->GetWorldCorners()[1].y;
    ASSERT_FALSE(presentation->RewardViews().empty());
    for (const RewardView* card : presentation->RewardViews()) {
      const auto corners = card->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
      EXPECT_LE(missedTop, std::min(corners[0].y, corners[1].y) + 0.5f) << card->Caption()->text();
    }
    if (i == 1) {
      ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard-reward-missed.png"));
    }
  }
  EXPECT_TRUE(building) << "a building's name, the longest, is among them";
}

// A league's header reads from where the reader starts: the trophy, the league's name and ranks,
// then the reward's cards in their order, from the right in Arabic; in the board, pinned over it and
// in the leagues' explanation.
class LEILeagueHeaderReadingTest : public LEILeaderboardPopupOffscreenTest,
                                   public ::testing::WithParamInterface<bool> {};

TEST_P(LEILeagueHeaderReadingTest, AHeadersPartsReadFromWhereReadingStarts) {
  const bool arabic = GetParam();
  LEILeaderboardPopup* popup = OpenWithBoardIn(arabic ? LanguageType::Arabic : LanguageType::English);
  ASSERT_NE(popup, nullptr);
  // Headers with more than one card, whose order shows.
  int rows = 0;
  const auto expectReadInOrder = [&](const LEILeagueHeaderView& header) {
    SCOPED_TRACE(header.gameObject()->name());
    const LEILeagueHeaderView::Parts& parts = header.GetParts();
    EXPECT_EQ(CentreX(parts.leagueNameText) < CentreX(parts.trophy), arabic);
    EXPECT_EQ(CentreX(parts.rankRangeText) < CentreX(parts.trophy), arabic);
    // The name starts beside the trophy.
    EXPECT_EQ(parts.leagueNameText->alignment(),
              arabic ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(parts.rankRangeText->alignment(),
              arabic ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
    ASSERT_FALSE(header.RewardViews().empty());
    if (header.RewardViews().size() > 1) ++rows;
    for (std::size_t i = 0; i < header.RewardViews().size(); ++i) {
      const RewardView* card = header.RewardViews()[i];
      EXPECT_EQ(CentreX(card) < CentreX(parts.leagueNameText), arabic) << "card " << i;
      if (i > 0) {
        EXPECT_EQ(CentreX(card) < CentreX(header.RewardViews()[i - 1]), arabic) << "card " << i;
      }
      ExpectWithin(*card, header);
    }
  };
  int headers = 0;
  for (const LEILeagueHeaderView* header : popup->GetParts().recyclerLayout->PinnedElements()->Headers()) {
    if (!header->gameObject()->activeInHierarchy()) continue;
    expectReadInOrder(*header);
    ++headers;
  }
  for (const LEILeaderboardElementView* view :
       popup->GetParts().recyclerLayout->GetComponentsInChildren<LEILeaderboardElementView>()) {
    const LEILeagueHeaderView* header = view->GetParts().header;
    if (!view->gameObject()->activeInHierarchy() || !header->gameObject()->activeSelf()) continue;
    expectReadInOrder(*header);
    ++headers;
  }
  EXPECT_GE(headers, 3);
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "lei-leaderboard-headers-ar.png" : "lei-leaderboard-headers-en.png")));
  popup->OnInfoClicked();
  Run(40);
  auto* info = Shown<LEILeaderboardInfoPopup>();
  ASSERT_NE(info, nullptr);
  int leagues = 0;
  for (const LEILeagueHeaderView* header : info->GetParts().headers) {
    if (!header->gameObject()->activeInHierarchy()) continue;
    expectReadInOrder(*header);
    ++leagues;
  }
  EXPECT_EQ(leagues, 4);
  EXPECT_GE(rows, 2);
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "lei-leaderboard-info-ar.png" : "lei-leaderboard-info-en.png")));
}

// The final reward's bands read from where the reader starts too: the trophy and the league's name, the
// rank after its label, then the score after its icon; under them the reward's cards in their order.
TEST_P(LEILeagueHeaderReadingTest, TheFinalRewardsBandsReadFromWhereReadingStarts) {
  const bool arabic = GetParam();
  LEILeaderboardPopup* popup = OpenWithBoardIn(arabic ? LanguageType::Arabic : LanguageType::English);
  ASSERT_NE(popup, nullptr);
  Expire(*popup);
  Tap(popup->GetParts().continueButtonRoot->GetComponentInChildren<LumoButton>());
  for (int i = 0; i < 300 && popup->IsAnimating(); ++i) Run(1);
  LEIReceiveRewardsAnimation* presentation = popup->GetParts().receiveRewardsAnimation;
  ASSERT_TRUE(presentation->IsShowing());
  // A league whose reward has more than one card, so their order shows.
  LEILeaderboardData final = *popup->Data();
  for (const LEILeagueProperties& league : final.Leagues->LeaguePropertiesList()) {
    final.MyEntry = final.MyEntry.WithRank(league.Range().Minimum);
    final.MyLeague = &league;
    ASSERT_TRUE(presentation->TryShowAnimation(final));
    Run(30);
    if (presentation->RewardViews().size() > 1) break;
  }
  ASSERT_GT(presentation->RewardViews().size(), 1u);

  const LEIReceiveRewardsAnimation::Parts& parts = presentation->GetParts();
  const engine::Transform* rankLabel = parts.rankText->transform()->parent()->Find("Rank Label");
  ASSERT_NE(rankLabel, nullptr);
  EXPECT_EQ(CentreX(parts.leagueNameText) < CentreX(parts.trophy), arabic);
  EXPECT_EQ(parts.leagueNameText->alignment(), arabic ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
  EXPECT_EQ(CentreX(parts.rankText) < CentreX(rankLabel->gameObject()->GetComponent<LumoText>()), arabic);
  EXPECT_EQ(CentreX(parts.scoreIcon) < CentreX(parts.rankText), arabic) << "the rank before the score";
  EXPECT_EQ(CentreX(parts.scoreAmountText) < CentreX(parts.scoreIcon), arabic);
  const std::vector<RewardView*>& cards = presentation->RewardViews();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) {
      EXPECT_EQ(CentreX(cards[i]) < CentreX(cards[i - 1]), arabic) << "card " << i;
    }
    ExpectWithin(*cards[i], *parts.panel);
  }
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "lei-leaderboard-reward-ar.png" : "lei-leaderboard-reward-en.png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, LEILeagueHeaderReadingTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

// The leagues' explanation, opened from the board's info button: its ribbon's title and every league
// stand whole on the screen.
TEST_F(LEILeaderboardPopupOffscreenTest, TheLeaguesExplanationShowsItsTitleAndEveryLeagueOnTheScreen) {
  LEILeaderboardPopup* board = OpenWithBoard();
  ASSERT_NE(board, nullptr);
  board->OnInfoClicked();
  Run(40);
  auto* info = Shown<LEILeaderboardInfoPopup>();
  ASSERT_NE(info, nullptr);
  auto* screen = info->transform()->root()->gameObject()->GetComponent<engine::RectTransform>();
  ASSERT_NE(screen, nullptr);
  const auto s = screen->GetWorldCorners();
  const auto onScreen = [&s](const engine::Component* component) {
    const auto c = component->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return c[0].x >= s[0].x - 0.5f && c[0].y >= s[0].y - 0.5f && c[2].x <= s[2].x + 0.5f && c[2].y <= s[2].y + 0.5f;
  };
  auto* window = info->gameObject()->GetComponentInChildren<PopupWindow>(true);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->TitleText(), nullptr);
  EXPECT_EQ(window->TitleText()->text(), Localization::Translate(Localization::Key("leaderboard_title")));
  EXPECT_TRUE(onScreen(window->TitleText()));
  int leagues = 0;
  for (const LEILeagueHeaderView* header : info->GetParts().headers) {
    if (!header->gameObject()->activeInHierarchy()) continue;
    ++leagues;
    EXPECT_TRUE(onScreen(header));
  }
  EXPECT_EQ(leagues, 4);
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard-info.png"));
}

TEST_F(LEILeaderboardPopupOffscreenTest, TheFinalBoardNamesItselfInRedUnderTheRibbonInPlaceOfTheCountdown) {
  LEILeaderboardPopup* popup = OpenWithBoard();
  ASSERT_NE(popup, nullptr);
  const LEILeaderboardPopup::Parts& parts = popup->GetParts();
  LumoText* subtitle = parts.popupWindow->SubtitleText();
  ASSERT_NE(subtitle, nullptr);
  EXPECT_EQ(subtitle->textStyleSettings(), TextStyleAssetCollection::GetAsset(TextStyleType::Default_Red));
  struct Case {
    const char* board;
    bool expired;
  };
  for (const Case& c : {Case{"running", false}, Case{"expired", true}}) {
    if (c.expired) Expire(*popup);
    ASSERT_EQ(Event()->CurrentState() == GameplayEventState::Expired, c.expired) << c.board;
    EXPECT_EQ(subtitle->gameObject()->activeInHierarchy(), c.expired) << c.board;
    EXPECT_EQ(parts.timerText->gameObject()->activeInHierarchy(), !c.expired) << c.board;
    EXPECT_EQ(parts.explanationText->gameObject()->activeInHierarchy(), !c.expired) << c.board;
    EXPECT_EQ(parts.infoButtonRoot->activeInHierarchy(), !c.expired) << c.board;
  }
  EXPECT_EQ(subtitle->text(), "Final ranking");
  EXPECT_EQ(popup->ShownContent(), LEILeaderboardPopup::ContentType::Leaderboard);
  EXPECT_TRUE(parts.continueButtonRoot->activeInHierarchy());
  // Drawn, and in red: the countdown that shares its place is hidden by now.
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard-final.png"));
  EXPECT_GT(RedPixels(*subtitle), 40);
}

// However the final board is scrolled, the player's row shows once: in the list while it is in
// sight there, pinned below it while it is not.
TEST_F(LEILeaderboardPopupOffscreenTest, TheFinalBoardShowsThePlayersRowOnceWhereverTheListStands) {
  LEILeaderboardPopup* popup = OpenWithBoard();
  ASSERT_NE(popup, nullptr);
  Expire(*popup);
  ASSERT_NE(Event(), nullptr);
  ASSERT_EQ(Event()->CurrentState(), GameplayEventState::Expired);
  LEILeaderboardRecyclerLayout& list = *popup->GetParts().recyclerLayout;
  const LEIPinnedElementsView& pinned = *list.PinnedElements();
  struct Case {
    const char* where;
    Leaderboard<EventLeaderboardEntry> board;
    const char* screenshot;
  };
  const Case cases[] = {{"five rows before the end", Board(), "lei-leaderboard-final-near-end.png"},
                        {"last", BoardDownTo(47), "lei-leaderboard-final-last.png"}};
  for (const Case& c : cases) {
    Arrive(*popup, c.board);
    ASSERT_TRUE(popup->Data().has_value()) << c.where;
    // The player's score places them just below the board's rank 47.
    ASSERT_EQ(popup->Data()->MyEntry.Rank(), 48) << c.where;
    ASSERT_TRUE(list.IsExpired()) << c.where;
    // Opened at the player's row, which the list shows near its end.
    EXPECT_EQ(OwnRowsInList(list), 1) << c.where;
    EXPECT_FALSE(OwnRowPinned(pinned)) << c.where;
    ASSERT_TRUE(renderer->Screenshot(shots / c.screenshot));
    // Scrolled to the top the row is out of sight and waits pinned.
    list.ScrollToLeague(popup->Data()->Leagues->LeaguePropertiesList().front());
    Run(60);
    EXPECT_EQ(OwnRowsInList(list), 0) << c.where;
    EXPECT_TRUE(OwnRowPinned(pinned)) << c.where;
  }
}

TEST_F(LEILeaderboardPopupOffscreenTest, ReadsRightToLeftInArabic) {
  Localization::SetCulture(LanguageType::Arabic);
  Run(2);
  LEILeaderboardPopup* popup = OpenWithBoard();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->ShownContent(), LEILeaderboardPopup::ContentType::Leaderboard);
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard-ar.png"));
  Expire(*popup);
  ASSERT_TRUE(popup->GetParts().popupWindow->SubtitleText()->gameObject()->activeInHierarchy());
  EXPECT_EQ(popup->GetParts().popupWindow->SubtitleText()->text(),
            Localization::Translate(Localization::Key("lei_leaderboard_final")));
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard-final-ar.png"));
}

}  // namespace
}  // namespace isle
