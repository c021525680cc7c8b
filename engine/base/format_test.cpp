/*
 * Checks Format's substitution, its doubled braces and the patterns it must leave alone.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FormatTest, ReplacesIndexedPlaceholders) {
  EXPECT_EQ(Format("Requested scene '{0}' while '{1}' is being loaded.", "Game", std::string("Welcome")),
            "Requested scene 'Game' while 'Welcome' is being loaded.");
  EXPECT_EQ(Format("{1}{0}{1}", 1, 'x'), "x1x");
  EXPECT_EQ(Format("[{0}] {1}", true, 2.5), "[True] 2.5");
}

TEST(FormatTest, KeepsBracesAndUnknownPlaceholders) {
  EXPECT_EQ(Format("{{0}} {0}", 7), "{0} 7");
  // Index 2 has no argument, x is no number, and the last brace never closes.
  EXPECT_EQ(Format("{2} {x} {", 1), "{2} {x} {");
}

}  // namespace
}  // namespace engine
