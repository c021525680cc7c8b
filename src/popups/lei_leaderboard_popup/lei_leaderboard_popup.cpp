/*
 * Shows the leaderboard event island's board and its scoring explanation, and takes the player
 * from the running board to collecting the reward. Opening the popup subscribes to the event's
 * state and to its leaderboards manager; a board that arrives becomes LEILeaderboardData, which
 * the recycler layout turns into elements for the recycled views. The layout keeps working out
 * which league headers, and whether the player's own row, are pinned over the list. On expiry the
 * cached board is shown as the final one. The handlers capture the popup, so closing and
 * destroying both unsubscribe.
 */
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_popup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/properties/building_enums.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/core/managers/fps_limiter.h"
#include "src/economy/currencies/popup/reward_view.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/eventislands/leaderboard_event_island_event.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/events/gameplay_event/gameplay_live_ops_event.h"
#include "src/liveops/views/live_ops_event_timer_view.h"
#include "src/popups/lei_leaderboard_popup/lei_rank_changed_animation.h"
#include "src/popups/lei_leaderboard_popup/lei_receive_rewards_animation.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Built on first use and kept for the whole run, so the reference handed out stays valid. It
// serves whole for a league without settings or a view without assets, and field by field in Load
// for values the file leaves out.
const LEILeaderboardAssetSettings& Fallback() {
  static const LEILeaderboardAssetSettings settings{"lei_league_bronze",
                                                    engine::Color{0.55f, 0.35f, 0.2f, 1},
                                                    engine::Color{0.4f, 0.25f, 0.15f, 1},
                                                    engine::Color{0.93f, 0.88f, 0.8f, 1},
                                                    "icons/trophy_bronze",
                                                    TextStyleType::Default_White,
                                                    false,
                                                    "icons/trophy_bronze"};
  return settings;
}

// An absent key, a value that is no string and a string ParseHexColor can't read all give the
// fallback. The contains test comes first because operator[] on a const json needs the key to
// exist.
engine::Color ReadColor(const nlohmann::json& value, const char* key, engine::Color fallback) {
  if (!value.contains(key) || !value[key].is_string()) return fallback;
  return engine::ParseHexColor(value[key].get<std::string>()).value_or(fallback);
}

LocalizedString Number(std::int64_t value) { return Localization::Integer(value, NumberFormatting::None); }

}  // namespace

// An unusable file leaves the collection empty, and Get then answers with the built-in looks.
// Within a usable file, a bad league entry is logged and skipped while the others still load.
LEILeaderboardAssetCollection LEILeaderboardAssetCollection::Load(std::string_view path) {
  LEILeaderboardAssetCollection collection;
  const std::optional<std::string> text = engine::Resources::LoadText(path);
  // The last argument turns exceptions off: malformed text gives a discarded value, which is no
  // object and so ends in the error branch below, as an absent file does.
  const nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  const nlohmann::json* leagues = root.is_object() && root.contains("leagues") ? &root["leagues"] : nullptr;
  if (leagues == nullptr || !leagues->is_object()) {
    engine::Log::ErrorFormat("{0} has no leagues; the built-in looks are used.", path);
    return collection;
  }
  for (const auto& [name, value] : leagues->items()) {
    std::optional<LEILeagueType> type;
    for (const auto& entry : EnumNames<LEILeagueType>::kValues) {
      if (entry.name == name) type = entry.value;
    }
    if (!type || !value.is_object()) {
      engine::Log::ErrorFormat("{0}: unknown league '{1}'", path, name);
      continue;
    }
    const LEILeaderboardAssetSettings& fallback = Fallback();
    TextStyleType titleStyle = fallback.TitleTextStyle;
    if (value.contains("titleStyle") && value["titleStyle"].is_string()) {
      const std::string styleName = value["titleStyle"].get<std::string>();
      bool known = false;
      for (const auto& entry : EnumNames<TextStyleType>::kValues) {
        if (entry.name == styleName) {
          titleStyle = entry.value;
          known = true;
        }
      }
      // An unknown style costs only the style: the league keeps the fallback's and is stored with
      // its other values.
      if (!known) engine::Log::ErrorFormat("{0}: league '{1}' has an unknown title style '{2}'", path, name, styleName);
    }
    // A named reference: the fuzzing build's compiler does not capture structured bindings.
    const auto& league = value;
    const auto flag = [&league](const char* key, bool fallbackValue) {
      return league.contains(key) && league[key].is_boolean() ? league[key].get<bool>() : fallbackValue;
    };
    const auto text = [&league](const char* key, const std::string& fallbackValue) {
      return league.contains(key) && league[key].is_string() ? league[key].get<std::string>() : fallbackValue;
    };
    collection._settings[*type] = LEILeaderboardAssetSettings{
        text("name", fallback.LeagueLocalizationKey),
        ReadColor(value, "headerTop", fallback.HeaderTopColor),
        ReadColor(value, "headerBottom", fallback.HeaderBottomColor),
        ReadColor(value, "background", fallback.BackgroundColor),
        text("trophy", fallback.TrophySprite),
        titleStyle,
        flag("shine", fallback.ShowShineEffect),
        text("entrySprite", fallback.EntrySprite)};
  }
  return collection;
}

const LEILeaderboardAssetSettings& LEILeaderboardAssetCollection::Get(LEILeagueType type) const {
  auto found = _settings.find(type);
  return found != _settings.end() ? found->second : Fallback();
}

// Ranks count from zero in the properties and from one on screen: 50 to 99 reads 51 - 100. An
// open-ended league has no last rank to print, so one starting at 100 shows just 101 in the XPlus
// format.
LocalizedString LEIRankRangeText(const LEILeagueProperties& league) {
  const Range<std::int64_t>& range = league.Range();
  const LocalizedString ranks =
      range.AreEqual() || league.HasOpenEnd()
          ? Localization::Integer(range.Minimum + 1, NumberFormatting::XPlus)
          : Localization::Format("{0} - {1}", {Number(range.Minimum + 1), Number(range.Maximum + 1)});
  return Localization::Format("{0} {1}", {Localization::Key("QORN_RANK"), ranks});
}

// Fills the scored figure into a localized pattern; the points pattern takes two, cash first and
// points second. A type outside the switch is logged and gives an empty text, so callers set the
// result without a check.
LocalizedString ToLeaderboardExplanation(EventLeaderboardScoreType scoreType) {
  const auto plural = [](CurrencyType type) { return CurrencySpriteAssetCollection::GetLocalization(type, true); };
  const LocalizedString earn = Localization::Key("lei_score_earn_x");
  switch (scoreType) {
    case EventLeaderboardScoreType::Happiness:
      return Localization::Format(earn, {Localization::Key("happiness")});
    case EventLeaderboardScoreType::Population:
      return Localization::Format(earn, {Localization::Key("population")});
    case EventLeaderboardScoreType::Employees:
      return Localization::Format(earn, {Localization::Key("employees")});
    case EventLeaderboardScoreType::Currency_LEI_Cranes:
      return Localization::Format(earn, {plural(CurrencyType::LeaderboardEventIsland_Crane)});
    case EventLeaderboardScoreType::Currency_LEI_Cash:
      return Localization::Format(earn, {plural(CurrencyType::LeaderboardEventIsland_Cash)});
    case EventLeaderboardScoreType::Currency_LEI_Points:
      return Localization::Format(Localization::Key("lei_score_convert_x_to_y"),
                                  {plural(CurrencyType::LeaderboardEventIsland_Cash),
                                   plural(CurrencyType::LeaderboardEventIsland_Points)});
    default:
      engine::Log::ErrorFormat("Unknown {0}: {1}", "EventLeaderboardScoreType", static_cast<std::int32_t>(scoreType));
      return Localization::LiteralEmpty();
  }
}

// The two lambdas cover separate score types, so at most one picture is set. For a type neither
// covers, the icon is hidden, which keeps a reused row from showing the picture of its former
// score.
void ShowLEIScoreIcon(engine::Image* icon, EventLeaderboardScoreType scoreType) {
  if (icon == nullptr) return;
  // The island's statistics show the pictures of the building figures they add up.
  const auto statistic = [scoreType]() -> std::optional<BuildingProperty> {
    switch (scoreType) {
      case EventLeaderboardScoreType::Happiness:
        return BuildingProperty::Happiness;
      case EventLeaderboardScoreType::Population:
        return BuildingProperty::People;
      case EventLeaderboardScoreType::Employees:
        return BuildingProperty::Employees;
      default:
        return std::nullopt;
    }
  }();
  const auto currency = [scoreType]() -> std::optional<CurrencyType> {
    switch (scoreType) {
      case EventLeaderboardScoreType::Currency_LEI_Cranes:
        return CurrencyType::LeaderboardEventIsland_Crane;
      case EventLeaderboardScoreType::Currency_LEI_Cash:
        return CurrencyType::LeaderboardEventIsland_Cash;
      case EventLeaderboardScoreType::Currency_LEI_Points:
        return CurrencyType::LeaderboardEventIsland_Points;
      default:
        return std::nullopt;
    }
  }();
  if (!statistic && !currency) {
    engine::Log::ErrorFormat("Unknown {0}: {1}", "EventLeaderboardScoreType", static_cast<std::int32_t>(scoreType));
  }
  icon->gameObject()->SetActive(statistic.has_value() || currency.has_value());
  // The path is made from the enum value's name, so renaming a BuildingProperty value also changes
  // which picture is asked for.
  if (statistic) icon->SetSprite(engine::SpriteLibrary::Load("properties/" + std::string(NameOf(*statistic))));
  if (currency) icon->SetSprite(CurrencySpriteAssetCollection::GetCurrencySprite(*currency, CurrencySpriteType::Default));
}

// Fills the header for a league and may be called again on a header in use. The league is kept by
// address, so it has to stay alive until Deinitialize; the list, the pinned view and the info
// popup all pass leagues from the event's properties.
void LEILeagueHeaderView::Initialize(const LEILeagueProperties& league, PopupManager* popupManager,
                                     ClickCallback onClick) {
  // Drops the former league's reward cards first; otherwise they would stay beside the new ones
  // and shift the row, whose places depend on the number of views.
  Deinitialize();
  _league = &league;
  _onClick = std::move(onClick);
  const LEILeaderboardAssetSettings& settings = _assets != nullptr ? _assets->Get(league.LeagueType()) : Fallback();
  if (_parts.clickHandler != nullptr) _parts.clickHandler->SetActive(static_cast<bool>(_onClick));
  if (_parts.shineEffectRoot != nullptr) {
    _parts.shineEffectRoot->SetActive(_parts.allowShineEffect && settings.ShowShineEffect);
  }
  if (_parts.background != nullptr) _parts.background->SetColor(settings.BackgroundColor);
  if (_parts.headerTop != nullptr) _parts.headerTop->SetColor(settings.HeaderTopColor);
  if (_parts.headerBottom != nullptr) _parts.headerBottom->SetColor(settings.HeaderBottomColor);
  if (_parts.trophy != nullptr) _parts.trophy->SetSprite(engine::SpriteLibrary::Load(settings.TrophySprite));
  if (_parts.rankRangeText != nullptr) _parts.rankRangeText->SetLocalizedString(LEIRankRangeText(league));
  if (_parts.leagueNameText != nullptr) {
    _parts.leagueNameText->ApplyStyle(settings.TitleTextStyle);
    _parts.leagueNameText->SetLocalizedString(Localization::Key(settings.LeagueLocalizationKey));
  }
  if (!_parts.rewardTemplate || _parts.rewardParent == nullptr) return;
  const std::vector<LEIRewardCard> cards = LEIHeaderRewardCards(league.Reward(), MaxRewards);
  for (const LEIRewardCard& card : cards) {
    std::function<void()> onClick;
    if (card.building != nullptr && popupManager != nullptr) {
      onClick = [popupManager, building = card.building] { RequestLEIBuildingInformation(*popupManager, building); };
    }
    RewardView* view = _parts.rewardTemplate(*_parts.rewardParent->transform(), std::move(onClick));
    // No null gets into _rewardViews, whose elements the loop below and ClearRewards dereference
    // unchecked.
    if (view == nullptr) continue;
    ShowLEIRewardCard(*view, card);
    _rewardViews.push_back(view);
  }
  // Read from the left, the row ending at the parent's right edge; a card stands mirrored in a
  // language read from the right, so that row starts at the left edge and reads from its right.
  for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
    auto* rect = _rewardViews[i]->gameObject()->GetComponent<engine::RectTransform>();
    if (rect == nullptr) continue;
    rect->SetAnchors({1, 0.5f}, {1, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // Places each card's centre left of the right edge: with three cards, at 2.5, 1.5 and 0.5
    // spacings. This needs the final number of views, hence a loop of its own after the cards are
    // made.
    rect->SetAnchoredPosition({-_parts.rewardSpacing * (static_cast<float>(_rewardViews.size() - i) - 0.5f), 0});
    rect->gameObject()->AddComponent<CultureMirroredRect>();
  }
}

// With _league null a late click does nothing, and a repeated call finds no cards left to clear.
void LEILeagueHeaderView::Deinitialize() {
  ClearRewards(true);
  _league = nullptr;
  _onClick = nullptr;
  if (_parts.clickHandler != nullptr) _parts.clickHandler->SetActive(false);
}

void LEILeagueHeaderView::OnClicked() {
  // The callback may scroll the list that recycles this header.
  if (_league == nullptr || !_onClick) return;
  // Called through a copy: should the callback lead to Deinitialize, clearing _onClick would
  // destroy the function while it still runs. The league can go by reference, as it lives in the
  // properties and not in this view.
  const ClickCallback callback = _onClick;
  callback(*_league);
}

void LEILeagueHeaderView::OnDestroy() { ClearRewards(false); }

// With destroy set, the card objects go too; OnDestroy passes false and only deinitialises the
// views.
void LEILeagueHeaderView::ClearRewards(bool destroy) {
  for (RewardView* view : _rewardViews) {
    view->Deinitialize();
    if (destroy) engine::Destroy(view->gameObject());
  }
  _rewardViews.clear();
}

// Parts that differ between rows are set either way, on or off, because a recycled row still
// carries the look of the entry it showed before.
void LEILeaderboardEntryView::Initialize(const EventLeaderboardEntry& entry, bool isMe,
                                         const LEILeagueProperties& league, EventLeaderboardScoreType scoreType,
                                         ClickCallback onClick) {
  _entry = entry;
  _isMe = isMe;
  _onClick = std::move(onClick);
  const LEILeaderboardAssetSettings& settings = _assets != nullptr ? _assets->Get(league.LeagueType()) : Fallback();
  if (_parts.clickHandler != nullptr) _parts.clickHandler->SetActive(static_cast<bool>(_onClick));
  if (_parts.background != nullptr) {
    _parts.background->SetSprite(engine::SpriteLibrary::Load(isMe ? "ui/frames/InfoPanel_Gold" : "ui/panels/white"));
  }
  if (_parts.entryDecoration != nullptr) {
    // The player's own row stands out by its gold frame and goes without the league's decoration;
    // a league with an empty entry sprite has none either.
    const bool decorated = !isMe && !settings.EntrySprite.empty();
    _parts.entryDecoration->gameObject()->SetActive(decorated);
    if (decorated) _parts.entryDecoration->SetSprite(engine::SpriteLibrary::Load(settings.EntrySprite));
  }
  if (_parts.trophy != nullptr) _parts.trophy->SetSprite(engine::SpriteLibrary::Load(settings.TrophySprite));
  if (_parts.rankText != nullptr) _parts.rankText->SetLocalizedString(Number(entry.Rank() + 1));
  if (_parts.levelText != nullptr) _parts.levelText->SetLocalizedString(Number(entry.XPLevel()));
  if (_parts.displayNameText != nullptr) _parts.displayNameText->SetLocalizedString(Localization::Literal(entry.DisplayName()));
  if (_parts.scoreText != nullptr) _parts.scoreText->SetLocalizedString(Number(entry.EventScore()));
  ShowLEIScoreIcon(_parts.scoreIcon, scoreType);
}

void LEILeaderboardEntryView::OnClicked() {
  if (!_entry || !_onClick) return;
  const ClickCallback callback = _onClick;
  // Copied along with the callback, so that a call back into Initialize or Deinitialize can't
  // change the entry the callback is still reading.
  const EventLeaderboardEntry entry = *_entry;
  callback(entry);
}

// One view serves headers, entries and gaps, and at most one of the three flags is true. An Entry
// element without a LeaderboardEntry counts as unknown: it is logged and all three parts are
// hidden.
void LEILeaderboardElementView::Initialize(const LEILeaderboardElement& element, PopupManager* popupManager) {
  const bool header = element.Type == LEILeaderboardElementType::Header;
  const bool entry = element.Type == LEILeaderboardElementType::Entry && element.LeaderboardEntry.has_value();
  const bool gap = element.Type == LEILeaderboardElementType::EntryGap;
  if (!header && !entry && !gap) {
    engine::Log::Error("Unknown LEILeaderboardElement: " + std::to_string(static_cast<int>(element.Type)));
  }
  if (_parts.background != nullptr && element.League != nullptr) {
    _parts.background->SetColor((_assets != nullptr ? _assets->Get(element.League->LeagueType()) : Fallback()).BackgroundColor);
  }
  if (_parts.header != nullptr) {
    _parts.header->gameObject()->SetActive(header);
    if (header && element.League != nullptr) _parts.header->Initialize(*element.League, popupManager);
  }
  if (_parts.entry != nullptr) {
    _parts.entry->gameObject()->SetActive(entry);
    if (entry && element.League != nullptr) {
      _parts.entry->Initialize(*element.LeaderboardEntry, element.IsMe, *element.League, element.ScoreType);
    }
  }
  if (_parts.gapRoot != nullptr) _parts.gapRoot->SetActive(gap);
}

// Both parts are cleared whichever one is showing, as the hidden one may still hold content from
// an earlier element.
void LEILeaderboardElementView::Deinitialize() {
  if (_parts.header != nullptr) _parts.header->Deinitialize();
  if (_parts.entry != nullptr) _parts.entry->Deinitialize();
}

// Makes the league headers hidden and in league order, because EnableHeader is later called with a
// league's index. The popup manager has to be set by the other Initialize beforehand, as the
// reward cards of buildings need it for their click.
void LEIPinnedElementsView::Initialize(const LEILeaderboardData& data,
                                       LEILeagueHeaderView::ClickCallback onLeagueClicked,
                                       LEILeaderboardEntryView::ClickCallback onEntryClicked) {
  Deinitialize();
  if (data.Leagues != nullptr && _parts.headerTemplate && _parts.leagueParent != nullptr) {
    for (const LEILeagueProperties& league : data.Leagues->LeaguePropertiesList()) {
      LEILeagueHeaderView* header = _parts.headerTemplate(*_parts.leagueParent->transform());
      if (header == nullptr) continue;
      header->Initialize(league, _popupManager, onLeagueClicked);
      header->gameObject()->SetActive(false);
      _headers.push_back(header);
    }
  }
  if (_parts.myEntry != nullptr && data.MyLeague != nullptr) {
    _parts.myEntry->Initialize(data.MyEntry, true, *data.MyLeague, data.ScoreType, std::move(onEntryClicked));
  }
}

// Headers are made anew for each board, so they are destroyed here, not kept for the next one. The
// own row is a fixed part and is only cleared and hidden.
void LEIPinnedElementsView::Deinitialize() {
  for (LEILeagueHeaderView* header : _headers) {
    header->Deinitialize();
    engine::Destroy(header->gameObject());
  }
  _headers.clear();
  _enabledCount = 0;
  if (_parts.myEntry != nullptr) _parts.myEntry->Deinitialize();
  ToggleMyEntry(false);
}

// Each update of the pinned headers starts here: the zero count makes EnableHeader stack from the
// top again, and the zero offset undoes the push of an arriving header.
void LEIPinnedElementsView::DisableHeaders() {
  for (LEILeagueHeaderView* header : _headers) header->gameObject()->SetActive(false);
  _enabledCount = 0;
  SetHeaderOffset(0);
}

// Headers stack in the order of the calls: the first stands at 0, the second one leagueHeight
// lower, the third two. An index outside _headers is ignored. Enabling a header twice without
// DisableHeaders between would leave an empty place in the stack.
void LEIPinnedElementsView::EnableHeader(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _headers.size()) return;
  LEILeagueHeaderView* header = _headers[static_cast<std::size_t>(index)];
  if (auto* rect = header->gameObject()->GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition({0, -_parts.leagueHeight * static_cast<float>(_enabledCount)});
  }
  header->gameObject()->SetActive(true);
  ++_enabledCount;
}

void LEIPinnedElementsView::SetHeaderOffset(float offset) {
  if (_parts.leagueParent != nullptr) _parts.leagueParent->SetAnchoredPosition({0, offset});
}

void LEIPinnedElementsView::ToggleMyEntry(bool show) {
  if (_parts.myEntryParent != nullptr) _parts.myEntryParent->gameObject()->SetActive(show);
}

void LEIPinnedElementsView::SetMyEntryOffset(float offset) {
  if (_parts.myEntryParent != nullptr) _parts.myEntryParent->SetAnchoredPosition({0, offset});
}

// Has to run before the overload that takes the data, which builds the pinned headers with this
// popup manager.
void LEILeaderboardRecyclerLayout::Initialize(PopupManager* popupManager) {
  _popupManager = popupManager;
  if (_pinned != nullptr) _pinned->Initialize(popupManager);
}

// Runs for each new board. The pinned headers are made and the indexes gathered before
// UpdatePinnedHeaders, which reads both. The elements hold pointers to the leagues, so the event's
// properties have to stay alive until Deinitialize.
void LEILeaderboardRecyclerLayout::Initialize(const LEILeaderboardData& data, bool isExpired) {
  _isExpired = isExpired;
  RecyclerScrollRect::Initialize(BuildLEILeaderboardElements(data, _sizes));
  const std::vector<LEILeaderboardElement>& elements = *Elements();
  const auto background = [this](const LEILeagueProperties& league) {
    return (_assets != nullptr ? _assets->Get(league.LeagueType()) : Fallback()).BackgroundColor;
  };
  const std::vector<LEILeagueProperties>* leagues =
      data.Leagues != nullptr ? &data.Leagues->LeaguePropertiesList() : nullptr;
  if (leagues != nullptr && !leagues->empty()) {
    if (_topBackground != nullptr) _topBackground->SetColor(background(leagues->front()));
    if (_bottomBackground != nullptr) _bottomBackground->SetColor(background(leagues->back()));
  }
  if (_pinned != nullptr) {
    // The callbacks outlive no list: the pinned view is deinitialised with it.
    _pinned->Initialize(
        data, [this](const LEILeagueProperties& league) { ScrollToLeague(league); },
        [this](const EventLeaderboardEntry& entry) { ScrollToEntry(entry, false); });
  }
  _leagueElements.clear();
  _myEntryElement = -1;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (elements[i].Type == LEILeaderboardElementType::Header) _leagueElements.push_back(i);
    if (_myEntryElement < 0 && elements[i].Type == LEILeaderboardElementType::Entry && elements[i].IsMe) {
      _myEntryElement = static_cast<std::int64_t>(i);
    }
  }
  ScrollToEntry(data.MyEntry, true);
  // Called at once, not left to LateUpdate, so that the headers fit the scroll position just set.
  UpdatePinnedHeaders();
  if (_pinned != nullptr) _pinned->SetMyEntryOffset(isExpired ? 50 : 0);
}

// The pinned view is cleared first, as its callbacks capture this layout and search its elements.
void LEILeaderboardRecyclerLayout::Deinitialize() {
  if (_pinned != nullptr) _pinned->Deinitialize();
  _leagueElements.clear();
  _myEntryElement = -1;
  RecyclerScrollRect::Deinitialize();
}

// The base class runs first, so that the headers are placed from the scroll position it leaves.
void LEILeaderboardRecyclerLayout::LateUpdate() {
  RecyclerScrollRect::LateUpdate();
  if (IsInitialized() && Elements()) UpdatePinnedHeaders();
}

float LEILeaderboardRecyclerLayout::ViewportHeight() const {
  return viewRect() != nullptr ? viewRect()->rect().height : 0;
}

// ViewportY is used as an element's top in viewport heights, 0 at the upper edge and 1 at the
// lower. The current league is the last one whose header has passed the upper edge; it and the one
// before it are pinned, and later headers join or push as they arrive. The result is worked out
// afresh on each call. A viewport without height is left alone, since the height is divided by.
void LEILeaderboardRecyclerLayout::UpdatePinnedHeaders() {
  if (_pinned == nullptr || !Elements()) return;
  const float viewportHeight = ViewportHeight();
  if (viewportHeight <= 0) return;
  _pinned->DisableHeaders();
  const float headerHeight = _pinned->LeagueHeight();
  const float hn = headerHeight / viewportHeight;
  const int leagueCount = static_cast<int>(_leagueElements.size());
  int current = -1;
  for (int j = leagueCount - 1; j >= 0; --j) {
    if (ViewportY(_leagueElements[static_cast<std::size_t>(j)]) < 0) {
      current = j;
      break;
    }
  }
  int pinned = 0;
  const auto toggle = [&](int j, bool offset) {
    if (j < 0 || j >= leagueCount) return;
    // With two headers pinned, a newcomer is measured from the second place. A viewport of 1000
    // and a header of 100 give hn = 0.1; a third header at 0.15 then gives b = 0.05, so the pinned
    // ones move up by 100 * (1 - 0.5) = 50. The newcomer itself is enabled only once b is down to
    // 0; until then the list's own header is seen arriving.
    const float b = ViewportY(_leagueElements[static_cast<std::size_t>(j)]) -
                    hn * static_cast<float>(std::max(pinned - 1, 0));
    if (b > hn) return;
    ++pinned;
    if (b <= 0 || !offset) _pinned->EnableHeader(j);
    // The arriving header pushes the pinned ones up.
    if (offset) _pinned->SetHeaderOffset(headerHeight * (b / hn < 0 ? 1 : 1 - std::min(b / hn, 1.0f)));
  };
  if (current >= 0) {
    // Starts one league early to keep the previous header on top; toggle skips -1 when the first
    // league is current. The first two headers counted are enabled without pushing, since pinned >
    // 1 holds only from the third on.
    for (int j = current - 1; j < leagueCount; ++j) toggle(j, pinned > 1);
  }
  // The final board too pins the row only while the list's own is out of sight: pinned throughout,
  // it showed twice when the player ranked near the list's end.
  bool showMyEntry = _isExpired && _myEntryElement < 0;
  if (_myEntryElement >= 0) {
    const float y = ViewportY(static_cast<std::size_t>(_myEntryElement));
    const float entryHeight = _pinned->EntryHeight();
    // True when the list's own row lies wholly under the pinned headers or reaches past the lower
    // edge. With a viewport of 1000, headers of 100 and a row of 70, two pinned headers give the
    // limits 0.13 and 0.93. The count is capped at 2 because a third header pushes the others up
    // and takes no further room.
    showMyEntry = y < (headerHeight * static_cast<float>(std::min(pinned, 2)) - entryHeight) / viewportHeight ||
                  y > 1 - entryHeight / viewportHeight;
  }
  _pinned->ToggleMyEntry(showMyEntry);
}

// The league is found by address, so it has to come from the list the elements were built from;
// for a copy nothing scrolls.
void LEILeaderboardRecyclerLayout::ScrollToLeague(const LEILeagueProperties& league) {
  if (!Elements()) return;
  const std::vector<LEILeaderboardElement>& elements = *Elements();
  auto found = std::find_if(elements.begin(), elements.end(), [&](const LEILeaderboardElement& element) {
    return element.Type == LEILeaderboardElementType::Header && element.League == &league;
  });
  if (found == elements.end()) return;
  // Diamond is taken as the topmost league, with no header pinned above it. Another league is
  // offset by one header height, the place its predecessor keeps at the top.
  const bool top = league.LeagueType() == LEILeagueType::Diamond;
  ScrollToElementOverTime(static_cast<std::int64_t>(found - elements.begin()), 0.5f, {}, false,
                          {0, top ? 0.0f : _sizes.HeaderHeight});
}

// Scrolls to the row that equals the entry and does nothing if the board has none. A new board
// jumps there at once, while a click on the pinned row scrolls over time.
void LEILeaderboardRecyclerLayout::ScrollToEntry(const EventLeaderboardEntry& entry, bool instant) {
  if (!Elements()) return;
  const std::vector<LEILeaderboardElement>& elements = *Elements();
  auto found = std::find_if(elements.begin(), elements.end(), [&](const LEILeaderboardElement& element) {
    return element.Type == LEILeaderboardElementType::Entry && element.LeaderboardEntry == entry;
  });
  if (found == elements.end()) return;
  const bool top = found->League != nullptr && found->League->LeagueType() == LEILeagueType::Diamond;
  // Room for the headers pinned over the row: one in the topmost league, two in the others, 122 or
  // 244 by the default sizes.
  const engine::Vector2 offset{0, top ? _sizes.HeaderHeight : 2 * _sizes.HeaderHeight};
  const auto index = static_cast<std::int64_t>(found - elements.begin());
  if (instant) {
    ScrollToElement(index, false, offset);
  } else {
    ScrollToElementOverTime(index, 0.5f, {}, false, offset);
  }
}

// The guard is tested before _event is read, so a closed popup or an event whose guard no longer
// holds counts as not expired.
bool LEILeaderboardPopup::IsExpired() const {
  return _event != nullptr && _eventGuard && _event->CurrentState() == GameplayEventState::Expired;
}

bool LEILeaderboardPopup::IsAnimating() const {
  return (_parts.rankChangedAnimation != nullptr && _parts.rankChangedAnimation->IsAnimating()) ||
         (_parts.receiveRewardsAnimation != nullptr && _parts.receiveRewardsAnimation->IsAnimating());
}

// Needs a running event and no animation. UpdateContent also hides the close button on expiry, so
// the final board is left through the continue and collect buttons.
bool LEILeaderboardPopup::CanPressBackButton() const {
  return Popup::CanPressBackButton() && _event != nullptr && _eventGuard &&
         _event->CurrentState() == GameplayEventState::Enabled && !IsAnimating();
}

bool LEILeaderboardPopup::CanPressModalBackground() const {
  return Popup::CanPressModalBackground() && _event != nullptr && _eventGuard &&
         _event->CurrentState() == GameplayEventState::Enabled && !IsAnimating();
}

void LEILeaderboardPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  // The final board's subtitle reads as a warning, as the countdown it replaces does.
  if (_parts.popupWindow != nullptr) {
    if (LumoText* subtitle = _parts.popupWindow->SubtitleText()) subtitle->ApplyStyle(TextStyleType::Default_Red);
  }
}

// Old subscriptions are removed while _event still points at the event they belong to, the layout
// gets its popup manager before a board, and the handlers are added before GetLeaderboard, so that
// an answer given during that call isn't lost. A request of another type gives a null event, and
// the popup closes itself.
void LEILeaderboardPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  // Matched by one pop in OnPopupClosed or OnDestroy; _unlimitedFrameRate records that it is still
  // owed.
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::LEI_LeaderboardPopup);
  _unlimitedFrameRate = true;
  Unsubscribe();
  const auto* lei = dynamic_cast<const LEILeaderboardPopupRequest*>(request.get());
  _event = lei != nullptr ? lei->GameplayEvent() : nullptr;
  if (_event == nullptr) {
    ClosePopupRequest();
    return;
  }
  _eventGuard = _event->Guard();
  if (_parts.recyclerLayout != nullptr) _parts.recyclerLayout->Initialize(GetPopupManager());
  if (_parts.timer != nullptr) _parts.timer->Initialize(_event->SharedBaseLiveOpsEvent());
  _leaderboardsManager = &_event->LeaderboardsManager();
  _showingReward = false;
  if (_parts.rankChangedAnimation != nullptr) _parts.rankChangedAnimation->Initialize(*_leaderboardsManager);
  if (_parts.receiveRewardsAnimation != nullptr) _parts.receiveRewardsAnimation->Initialize(GetPopupManager(), *_event);
  if (_parts.popupWindow != nullptr) {
    _parts.popupWindow->SetTitle(_event->LocalizedTitle().value_or(Localization::Key("leaderboard_title")));
    _parts.popupWindow->SetSubtitle(Localization::Key("lei_leaderboard_final"));
  }
  if (_parts.explanationText != nullptr) {
    _parts.explanationText->SetLocalizedString(ToLeaderboardExplanation(_event->EventProperties().LeaderboardScoreType()));
  }
  UpdateContent();
  ShowContent(ContentType::Loading);
  _stateHandle = _event->StateChangedEvent().Add([this](GameplayEventState state) {
    UpdateContent();
    if (state == GameplayEventState::Expired) ShowExpiredLeaderboard();
  });
  _changedHandle = _leaderboardsManager->LeaderboardChangedEvent.Add(
      [this](const Leaderboard<EventLeaderboardEntry>& leaderboard) { OnLeaderboardChanged(leaderboard); });
  _errorHandle = _leaderboardsManager->LeaderboardErrorEvent.Add([this] { ShowContent(ContentType::Error); });
  if (IsExpired()) {
    ShowExpiredLeaderboard();
  } else {
    _leaderboardsManager->GetLeaderboard(false);
  }
}

void LEILeaderboardPopup::ShowContent(ContentType content) {
  _content = content;
  if (_parts.leaderboardContent != nullptr) _parts.leaderboardContent->SetActive(content == ContentType::Leaderboard);
  if (_parts.loadingContent != nullptr) _parts.loadingContent->SetActive(content == ContentType::Loading);
  if (_parts.errorContent != nullptr) _parts.errorContent->SetActive(content == ContentType::Error);
}

// Derives the controls' visibility from the event's state, the animations and _showingReward, so
// it has to be called after a change in one of these. Continue and collect exclude each other
// through _showingReward, and both wait for a running animation to end.
void LEILeaderboardPopup::UpdateContent() {
  const bool expired = IsExpired();
  const bool animating = IsAnimating();
  // Update compares against this to notice that an animation has started or ended.
  _wasAnimating = animating;
  if (_parts.timerText != nullptr) _parts.timerText->gameObject()->SetActive(!expired);
  if (_parts.popupWindow != nullptr) {
    _parts.popupWindow->ToggleSubtitle(expired);
    _parts.popupWindow->ToggleCloseButton(!expired && !animating);
  }
  if (_parts.infoButtonRoot != nullptr) _parts.infoButtonRoot->SetActive(!expired);
  // Once expired the score no longer moves; the subtitle names the final board instead.
  if (_parts.explanationText != nullptr) _parts.explanationText->gameObject()->SetActive(!expired);
  if (_parts.continueButtonRoot != nullptr) {
    _parts.continueButtonRoot->SetActive(expired && !animating && !_showingReward);
  }
  if (_parts.collectButtonRoot != nullptr) _parts.collectButtonRoot->SetActive(expired && !animating && _showingReward);
  UpdateTimer();
}

// Writes the countdown only in a popup without a timer view. The remaining time is held at zero:
// five minutes past the end, the text shows an empty span instead of a negative one.
void LEILeaderboardPopup::UpdateTimer() {
  if (_parts.timer != nullptr || _parts.timerText == nullptr || _event == nullptr || !_eventGuard) return;
  const engine::TimeSpan left = _event->EndTime() - AntiCheatDateTime::RunUtcNow();
  _parts.timerText->SetLocalizedString(Localization::Format(
      Localization::Key("event_island_ends_in"),
      {Localization::TimeSpan(left > engine::TimeSpan() ? left : engine::TimeSpan(), true)}));
}

// Polls the animations to catch their end; without the check, the buttons held back during one
// would stay hidden.
void LEILeaderboardPopup::Update() {
  if (_event == nullptr || !_eventGuard) return;
  if (IsAnimating() != _wasAnimating) UpdateContent();
  if (!IsExpired()) UpdateTimer();
}

// Takes both new boards from the manager and the cached final one. Without a local entry or
// leagues there is no data, and the error content is shown. UpdateContent comes last so that a
// rank animation just started hides the close button at once.
void LEILeaderboardPopup::OnLeaderboardChanged(const Leaderboard<EventLeaderboardEntry>& leaderboard) {
  if (_event == nullptr || !_eventGuard) return;
  _data = LEILeaderboardData::Create(*_event, leaderboard);
  if (!_data) {
    ShowContent(ContentType::Error);
    return;
  }
  ShowContent(ContentType::Leaderboard);
  if (_parts.recyclerLayout != nullptr) _parts.recyclerLayout->Initialize(*_data, IsExpired());
  if (_parts.rankChangedAnimation != nullptr) _parts.rankChangedAnimation->TryShowAnimation(*_data);
  UpdateContent();
}

void LEILeaderboardPopup::ShowExpiredLeaderboard() {
  if (_leaderboardsManager != nullptr) OnLeaderboardChanged(_leaderboardsManager->GetCachedLeaderboard());
}

engine::RectTransform* LEILeaderboardPopup::RankingsTutorialMaskTransform() const {
  return _parts.leaderboardContent != nullptr ? _parts.leaderboardContent->GetComponent<engine::RectTransform>() : nullptr;
}

engine::RectTransform* LEILeaderboardPopup::InfoTutorialMaskTransform() const {
  return _parts.infoButtonRoot != nullptr ? _parts.infoButtonRoot->GetComponent<engine::RectTransform>() : nullptr;
}

void LEILeaderboardPopup::OnInfoClicked() {
  if (_event == nullptr || !_eventGuard || GetPopupManager() == nullptr) return;
  GetPopupManager()->RequestInActiveSequence(std::make_shared<LEILeaderboardInfoPopupRequest>(*_event));
}

// _showingReward takes the result of starting the animation: on false the continue button stays,
// on true the collect button replaces it once the animation has ended.
void LEILeaderboardPopup::OnContinueClicked() {
  if (!IsExpired() || !_data || IsAnimating() || _parts.receiveRewardsAnimation == nullptr) return;
  _showingReward = _parts.receiveRewardsAnimation->TryShowAnimation(*_data);
  UpdateContent();
}

// Claiming is the last statement because the popup may close during the call, and OnPopupClosed
// clears _event.
void LEILeaderboardPopup::OnCollectClicked() {
  if (_event == nullptr || !_eventGuard) return;
  // Collecting ends the event, which closes this popup with it.
  _event->TryClaimReward();
}

// A handle of 0 means no subscription, so a repeated call does nothing. The manager was obtained
// from the event and is therefore reached only while the event's guard holds.
void LEILeaderboardPopup::Unsubscribe() {
  if (_event != nullptr && _eventGuard && _stateHandle != 0) _event->StateChangedEvent().Remove(_stateHandle);
  if (_leaderboardsManager != nullptr && _eventGuard) {
    if (_changedHandle != 0) _leaderboardsManager->LeaderboardChangedEvent.Remove(_changedHandle);
    if (_errorHandle != 0) _leaderboardsManager->LeaderboardErrorEvent.Remove(_errorHandle);
  }
  _stateHandle = _changedHandle = _errorHandle = 0;
}

// Unsubscribe has to come before _event and _leaderboardsManager are cleared; otherwise the
// handlers, which capture this popup, would stay registered.
void LEILeaderboardPopup::OnPopupClosed() {
  if (_unlimitedFrameRate) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::LEI_LeaderboardPopup);
  _unlimitedFrameRate = false;
  Unsubscribe();
  if (_parts.timer != nullptr) _parts.timer->Deinitialize();
  _event = nullptr;
  _leaderboardsManager = nullptr;
  _data.reset();
  if (_parts.recyclerLayout != nullptr) _parts.recyclerLayout->Deinitialize();
  if (_parts.rankChangedAnimation != nullptr) _parts.rankChangedAnimation->Deinitialize();
  if (_parts.receiveRewardsAnimation != nullptr) _parts.receiveRewardsAnimation->Deinitialize();
  Popup::OnPopupClosed();
}

// Covers a popup destroyed while open. After a normal close the flag is false and the handles are
// 0, so nothing is undone twice.
void LEILeaderboardPopup::OnDestroy() {
  if (_unlimitedFrameRate) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::LEI_LeaderboardPopup);
  _unlimitedFrameRate = false;
  Unsubscribe();
  Popup::OnDestroy();
}

// Reads the event only while opening and keeps no pointer to it, unlike the board's popup, so it
// has no guard or subscriptions to manage.
void LEILeaderboardInfoPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  const auto* info = dynamic_cast<const LEILeaderboardInfoPopupRequest*>(request.get());
  LeaderboardEventIslandEvent* event = info != nullptr ? info->GameplayEvent() : nullptr;
  if (event == nullptr) {
    ClosePopupRequest();
    return;
  }
  const LeaderboardEventIslandEventProperties& properties = event->EventProperties();
  if (_parts.earnScoreText != nullptr) {
    _parts.earnScoreText->SetLocalizedString(ToLeaderboardExplanation(properties.LeaderboardScoreType()));
  }
  if (_parts.earnRewardText != nullptr) {
    _parts.earnRewardText->SetLocalizedString(
        Localization::Format(Localization::Key("lei_distribute_rewards_at_x"),
                             {Localization::Date(event->EndTime().ToLocalTime(), DateFormatting::DateHourMinute)}));
  }
  const std::vector<LEILeagueProperties>& leagues = properties.LeaguesProperties().LeaguePropertiesList();
  for (std::size_t i = 0; i < _parts.headers.size(); ++i) {
    LEILeagueHeaderView* header = _parts.headers[i];
    // Headers and leagues are paired by index. With five headers and three leagues the last two
    // headers are hidden; leagues beyond the number of headers aren't shown.
    header->gameObject()->SetActive(i < leagues.size());
    if (i < leagues.size()) header->Initialize(leagues[i], GetPopupManager());
  }
}

engine::RectTransform* LEILeaderboardInfoPopup::TutorialMaskTransform() const {
  // The leagues' list is the headers' common parent.
  if (_parts.headers.empty() || _parts.headers.front() == nullptr) return nullptr;
  engine::Transform* list = _parts.headers.front()->transform()->parent();
  return list != nullptr ? list->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// Also reaches headers hidden for want of a league, for which there are no cards to clear. The
// others drop their pointer to a league of the event here.
void LEILeaderboardInfoPopup::OnPopupClosed() {
  for (LEILeagueHeaderView* header : _parts.headers) header->Deinitialize();
  Popup::OnPopupClosed();
}

}  // namespace isle
