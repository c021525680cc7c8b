/*
 * Checks Sha256Hex against the well-known digests of the empty input and of "abc", letter case
 * included.
 */
#include "engine/base/sha256.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Sha256Test, GivesTheStandardDigestsInLowerCaseHex) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace engine
