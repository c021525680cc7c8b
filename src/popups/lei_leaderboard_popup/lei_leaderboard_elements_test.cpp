// The leaderboard event island's list: headers, rows and gaps by league, and the heights that
// close each league.
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/buildings/properties/i_building_properties_list.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

class NoBuildings final : public IBuildingPropertiesList {
 public:
  const IBuildingProperties* GetIBuildingProperties(std::string_view) const override { return nullptr; }
  std::vector<const IBuildingProperties*> GetAllIBuildingProperties() const override { return {}; }
  std::vector<const IBuildingProperties*> GetAllIBuildingProperties(const std::vector<std::string>&) const override {
    return {};
  }
};

// One character per element: H header, E row, e row closing its league, G gap, g gap closing its
// league; each league's elements after a space.
std::string Shape(const std::vector<LEILeaderboardElement>& elements, const LEILeaderboardLayoutSizes& sizes) {
  std::string shape;
  for (const LEILeaderboardElement& element : elements) {
    const bool closing = element.Size().y == sizes.EntryHeight + sizes.LastEntryExtraHeight;
    switch (element.Type) {
      case LEILeaderboardElementType::Header:
        shape += shape.empty() ? "H" : " H";
        break;
      case LEILeaderboardElementType::Entry:
        shape += closing ? 'e' : 'E';
        break;
      case LEILeaderboardElementType::EntryGap:
        shape += closing ? 'g' : 'G';
        break;
      default:
        shape += '?';
    }
  }
  return shape;
}

TEST(LEILeaderboardElementsTest, EachLeagueGetsItsHeaderItsRowsAndGapsWhereTheBoardSkipsRanks) {
  const auto root = PropertiesFileParser::ParsePropertyFileFormat(
      "s.a.type = leaderboardEventIslandEventLeague\ns.a.leagueType = Diamond\ns.a.range = 0~49\n"
      "s.b.type = leaderboardEventIslandEventLeague\ns.b.leagueType = Gold\ns.b.range = 50~99\n"
      "s.c.type = leaderboardEventIslandEventLeague\ns.c.leagueType = Bronze\ns.c.range = 100~-1\n",
      nullptr);
  const NoBuildings buildings;
  const LEILeaguesProperties leagues(root->GetNestedPropertyDictionary("s"), buildings);
  const LEILeaderboardLayoutSizes sizes;
  const auto board = [&](const std::vector<std::int64_t>& ranks, std::size_t mine) {
    std::vector<EventLeaderboardEntry> entries;
    for (std::int64_t rank : ranks) {
      entries.emplace_back("u" + std::to_string(rank), "p" + std::to_string(rank), 3, rank,
                           static_cast<std::int32_t>(1000 - rank));
    }
    const EventLeaderboardEntry me = entries.at(mine);
    return LEILeaderboardData{Leaderboard<EventLeaderboardEntry>(entries, 290), me, &leagues,
                              leagues.GetLeagueProperties(me.Rank()), EventLeaderboardScoreType::Currency_LEI_Cash};
  };
  const struct {
    std::vector<std::int64_t> ranks;
    const char* shape;
  } cases[] = {
      {{0, 1, 2, 40, 41}, "HEEEGEe Hg Hg"},
      // A league's last rank closes it; a league the board skips is a header and a gap.
      {{0, 1, 99, 100}, "HEEg He He"},
      {{49, 50, 51}, "He HEe Hg"},
      // Far below the last league's start, the rows stay in it.
      {{0, 5000}, "HEg Hg He"},
  };
  for (const auto& c : cases) {
    const std::vector<LEILeaderboardElement> elements = BuildLEILeaderboardElements(board(c.ranks, 0), sizes);
    EXPECT_EQ(Shape(elements, sizes), c.shape) << "first rank " << c.ranks.front() << ", " << c.ranks.size() << " rows";
  }
  const std::vector<LEILeaderboardElement> elements = BuildLEILeaderboardElements(board({0, 1, 2, 40, 41}, 3), sizes);
  int mine = 0;
  for (const LEILeaderboardElement& element : elements) {
    EXPECT_EQ(element.Size().x, sizes.ElementWidth);
    if (element.IsMe) {
      ++mine;
      EXPECT_EQ(element.LeaderboardEntry->Rank(), 40);
    }
  }
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(elements.front().Size().y, sizes.HeaderHeight);
}

}  // namespace
}  // namespace isle
