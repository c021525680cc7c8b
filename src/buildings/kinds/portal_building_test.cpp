/*
 * Tests the portal against a fake expansion manager whose blocks are drawn as text, so each case
 * shows its map. The fake has two ways to open a block: the portal's own attempt changes the block
 * silently, while Unlock also fires the event the portal listens to. Blocks have to be drawn
 * before the portal joins the island, since it decides then whether to subscribe.
 */
#include "src/buildings/kinds/portal_building.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "src/buildings/testing/kinds_world.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/i_expansion_island.h"
#include "src/grid/island/island_state.h"
#include "src/popups/island_popup/island_popup_request.h"

namespace isle {
namespace {

class FakeBlock final : public IExpansionBlock {
 public:
  FakeBlock(ExpansionIndex index, bool unlocked, bool portalUnlockable)
      : _index(index), unlocked(unlocked), portalUnlockable(portalUnlockable) {}
  ExpansionIndex Index() const override { return _index; }
  bool IsUnlocked() const override { return unlocked; }
  // Succeeds at most once per block, and that is what ends the portal's flood fill: neighbours
  // push each other back onto the stack, but the second visit is refused.
  bool TryPortalUnlock() override {
    if (unlocked || !portalUnlockable) return false;
    unlocked = true;
    return true;
  }

 private:
  ExpansionIndex _index;

 public:
  bool unlocked;
  bool portalUnlockable;
};

// Blocks drawn as rows along v of characters along u: 'o' open, 'p' locked and portals may open it,
// 'x' locked and they may not; '.' no block.
class FakeExpansionManager final : public IExpansionManager {
 public:
  // The row number is v and the place in the row is u, so in {"ppxp", "xxpx"} the second row's 'p'
  // is block (2,1). Rows may differ in length. Emplacing keeps a block that already exists, so
  // each test draws once on a new manager.
  void Draw(const std::vector<std::string>& rows) {
    for (std::int32_t v = 0; v < static_cast<std::int32_t>(rows.size()); ++v) {
      for (std::int32_t u = 0; u < static_cast<std::int32_t>(rows[static_cast<std::size_t>(v)].size()); ++u) {
        const char c = rows[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)];
        if (c != '.') _blocks.emplace(std::make_pair(u, v), FakeBlock({u, v}, c == 'o', c == 'p'));
      }
    }
  }
  std::set<std::pair<std::int32_t, std::int32_t>> Unlocked() const {
    std::set<std::pair<std::int32_t, std::int32_t>> unlocked;
    for (const auto& [index, block] : _blocks) {
      if (block.unlocked) unlocked.insert(index);
    }
    return unlocked;
  }
  // Stands for an unlock from elsewhere in the game. It ignores whether portals may open the
  // block, and at() throws when none was drawn there. The flag is set before the event fires,
  // because the portal's handler asks at once whether its area is open.
  void Unlock(std::int32_t u, std::int32_t v) {
    FakeBlock& block = _blocks.at({u, v});
    block.unlocked = true;
    ExpansionUnlockedEvent.Fire(block, Currency::Invalid);
  }

  // Takes a tile index, not a block index, and a tile without a block counts as locked.
  bool IsIndexUnlocked(const GridIndex& index) const override {
    const ExpansionIndex block = ToExpansionIndex(index);
    auto found = _blocks.find({block.U, block.V});
    return found != _blocks.end() && found->second.unlocked;
  }
  // The pointer leads into a map node, so it stays valid when other blocks are added.
  IExpansionBlock* GetBlock(const ExpansionIndex& index) override {
    auto found = _blocks.find({index.U, index.V});
    return found == _blocks.end() ? nullptr : &found->second;
  }
  // Fixed answers that take no account of the drawn blocks.
  bool HasExpansionsLeft() const override { return true; }
  std::int32_t GetLockedExpansionCount() const override { return 0; }
  std::int32_t NumberOfBoughtExpansions() const override { return 0; }
  std::int32_t NumberOfExpansionsWithBuildableTiles() const override { return 0; }

 private:
  std::map<std::pair<std::int32_t, std::int32_t>, FakeBlock> _blocks;
};

// A 32 × 32 island of four by four blocks.
class ExpansionTestIsland final : public BaseIsland, public IExpansionIsland {
 public:
  ExpansionTestIsland() : BaseIsland(StorageDictionary(), testing::UniformSetup(32, 32, 'G', IslandId::IslandA)) {}
  isle::GameContext GameContext() const override { return GameContext::Default; }
  IWritableIslandState& IslandState() override { return _state; }
  bool IsActive() const override { return true; }
  bool IsIndexUnlocked(const GridIndex& index) const override { return expansions.IsIndexUnlocked(index); }
  IExpansionManager& ExpansionManager() override { return expansions; }
  const IExpansionManager& ExpansionManager() const override { return expansions; }

  FakeExpansionManager expansions;

 private:
  isle::IslandState _state{StorageDictionary(), "IslandA"};
};

// The test catalogue's pier (2 × 1, to IslandB) anchored at (9,9), in block (1,1).
class PortalBuildingTest : public ::testing::Test, protected testing::KindsWorld {
 protected:
  PortalBuilding& Pier() {
    // Built on first use, so a test can draw its blocks before the portal looks at them; later
    // calls return the same portal.
    if (!_pier) {
      _pier = factory.DeserializeGridTile(StorageDictionary(), catalogue.list.GetGridTileProperties("pier"), {9, 9},
                                          BuildingObtainSource::SpecialBuilding);
      _pier->AddToIsland(&island);
    }
    return dynamic_cast<PortalBuilding&>(*_pier);
  }

  // Declared before _pier and so destroyed after it: a portal that is still listening removes its
  // handler from this island's manager in its destructor.
  ExpansionTestIsland island;

 private:
  std::unique_ptr<IIslandGridObject> _pier;
};

// The fill starts at (1,1). In the first case column 2 is a wall, so the 'p' blocks in column 3
// stay locked. In the second the starting block is already open and refuses, so nothing spreads.
// In the third the way runs (1,1), (2,1), (2,0); block (3,2) touches (2,1) only at a corner and is
// not reached.
TEST_F(PortalBuildingTest, AnOpenedPortalOpensTheConnectedBlocksThatPortalsMayOpen) {
  struct Case {
    const char* name;
    std::vector<std::string> blocks;
    std::set<std::pair<std::int32_t, std::int32_t>> unlocked;
  };
  for (const Case& c : std::vector<Case>{
           {"a wall of blocks portals may not open",
            {"ppxp", "ppxp", "ppxp", "...."},
            {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}},
           {"around an open block", {"pppp", "popp", "pppp", "pppp"}, {{1, 1}}},
           {"a winding way", {"xxpx", "xppx", "xxxp", "...p"}, {{1, 1}, {2, 1}, {2, 0}}},
       }) {
    SCOPED_TRACE(c.name);
    ExpansionTestIsland fresh;
    fresh.expansions.Draw(c.blocks);
    std::unique_ptr<IIslandGridObject> tile =
        factory.DeserializeGridTile(StorageDictionary(), catalogue.list.GetGridTileProperties("pier"), {9, 9},
                                    BuildingObtainSource::SpecialBuilding);
    tile->AddToIsland(&fresh);
    dynamic_cast<PortalBuilding&>(*tile).UnlockSurroundingExpansions();
    EXPECT_EQ(fresh.expansions.Unlocked(), c.unlocked);
    tile.reset();
  }
}

TEST_F(PortalBuildingTest, APortalSaysOnceWhenItsOwnBlockOpens) {
  island.expansions.Draw({"pppp", "pppp", "pppp", "pppp"});
  int opened = 0;
  Pier().ExpansionUnlockedEvent.Add([&] { ++opened; });
  EXPECT_FALSE(Pier().IsOnUnlockedExpansion());
  // A neighbour's unlock reaches the handler too, but the portal's own area is still locked, so
  // nothing is announced and it goes on listening.
  island.expansions.Unlock(2, 1);
  EXPECT_EQ(opened, 0);
  island.expansions.Unlock(1, 1);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(Pier().IsOnUnlockedExpansion());
  // By now the portal has unsubscribed, so the count stays at one although its area is open.
  island.expansions.Unlock(1, 2);
  EXPECT_EQ(opened, 1);
}

TEST_F(PortalBuildingTest, APressAsksForTheDialogOfTheIslandThePortalLeadsTo) {
  island.expansions.Draw({"oooo", "oooo", "oooo", "oooo"});
  Pier().OnPressed();
  // One press queues one sequence holding a single request.
  ASSERT_EQ(popups.QueuedSequences().size(), 1u);
  ASSERT_EQ(popups.QueuedSequences().front().size(), 1u);
  auto* request = dynamic_cast<IslandPopupRequest*>(popups.QueuedSequences().front().front().get());
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->IslandId(), IslandId::IslandB);
  EXPECT_EQ(request->PortalBuilding(), &Pier());
  EXPECT_EQ(request->AnalyticsScreenName(), "island_popup");
}

}  // namespace
}  // namespace isle
