/*
 * Checks the tree that ModelHierarchy builds from hand-made types: the ids and order of children,
 * the count range, and the end of a branch at a type that holds itself. The types point to each
 * other by address, so each is a local that stays in place while its hierarchy is built.
 */
#include "src/core/model_counter/model_counter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace isle {
namespace {

std::vector<std::string> Ids(const ModelHierarchy& hierarchy) {
  std::vector<std::string> ids;
  for (const ModelHierarchy& child : hierarchy.Children()) ids.push_back(child.Id());
  return ids;
}

TEST(ModelHierarchy, NamesChildrenByOverrideFriendlyNameOrPrefixInMarkOrder) {
  const ModelType building{"Building", {}, {}};
  const ModelType list{"List", {&building}, {}};
  const ModelType citizen{"Citizen", {}, {}};
  const ModelType pair{"Dictionary", {&building, &list}, {}};
  // The marks cover a given id, a prefixed type name, a generic override, a prefixed given id and
  // a generic member type.
  const ModelType island{"Island",
                         {},
                         {ModelCounterAttribute::Child(citizen, "Walkers", 0, 40),
                          ModelCounterAttribute::Child(citizen, true, 3),
                          ModelCounterAttribute::Member(list, 1, 1, &list, std::nullopt, false),
                          ModelCounterAttribute::Member(building, 2, nullptr, std::string("Harbour"), true),
                          ModelCounterAttribute::Member(pair, 1)}};
  const ModelType game{"Game", {}, {ModelCounterAttribute::Member(island, 2, 5, nullptr, std::nullopt, false)}};

  const ModelHierarchy root(game);
  EXPECT_EQ(root.Id(), "Game");
  EXPECT_EQ(root.MinExpectedCount(), 1);
  ASSERT_EQ(root.Children().size(), 1u);
  const ModelHierarchy& islands = root.Children()[0];
  EXPECT_EQ(islands.Id(), "Island");
  // The prefix is the parent's id, so true on Citizen gives IslandCitizen, and together with the
  // id Harbour gives IslandHarbour.
  EXPECT_EQ(Ids(islands), (std::vector<std::string>{"Walkers", "IslandCitizen", "List<Building>", "IslandHarbour",
                                                    "Dictionary<Building,List<Building>>"}));
  EXPECT_EQ(islands.Children()[0].MaxExpectedCount(), 40);
}

TEST(ModelHierarchy, HasExpectedCountAtBothBoundsOnly) {
  const ModelType island{"Island", {}, {}};
  const ModelHierarchy hierarchy(island, "Island", 2, 5);
  struct Case {
    int alive;
    bool expected;
  };
  // Tries the range 2 to 5 at its ends and one step outside each.
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{5, true}, Case{6, false}}) {
    EXPECT_EQ(hierarchy.HasExpectedCount(c.alive), c.expected) << c.alive;
  }
}

TEST(ModelHierarchy, ATypeHoldingItselfEndsTheBranch) {
  ModelType node{"Node", {}, {}};
  // Added after construction, since the mark needs the node's address.
  node.Marks.push_back(ModelCounterAttribute::Member(node, 1));
  const ModelHierarchy hierarchy(node);
  ASSERT_EQ(hierarchy.Children().size(), 1u);
  // The child Node finds its type already on the path and stops there.
  EXPECT_TRUE(hierarchy.Children()[0].Children().empty());
}

}  // namespace
}  // namespace isle
