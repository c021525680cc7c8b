/*
 * Checks that StorageText keeps its bytes, length and emptiness through construction, copy, move
 * and assignment, and that it compares by content with the other text types. The cases cross
 * between the inline and the heap form, where ownership of the buffer changes hands.
 */
#include "src/storage/storage_dictionary/storage_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace isle {
namespace {

// Texts on both sides of the inline limit, and ones with bytes a C string would stop at.
TEST(StorageTextTest, KeepsEveryByteInlineAndOnTheHeap) {
  // Texts with a zero byte are given an explicit length, since the constructor from a plain
  // literal would stop at that byte. The one of 15 bytes fills the inline space completely.
  const std::string cases[] = {"",
                               "a",
                               std::string(14, 'x'),
                               std::string(15, 'y'),
                               std::string(16, 'z'),
                               std::string("nul\0inside", 10),
                               std::string("fifteen\0bytes!!", 15),
                               std::string(1000, 'q') + "end"};
  for (const std::string& text : cases) {
    const StorageText stored(text);
    EXPECT_EQ(stored.View(), text) << text.size();
    EXPECT_EQ(stored.size(), text.size());
    EXPECT_EQ(stored.empty(), text.empty());
    EXPECT_EQ(stored.String(), text);

    StorageText copy(stored);
    // One assignment target starts on the heap and the other inline, so both kinds of old content
    // get replaced.
    StorageText assigned("something else entirely, long enough for the heap");
    assigned = stored;
    StorageText moved(std::move(copy));
    StorageText moveAssigned("short");
    moveAssigned = std::move(assigned);
    EXPECT_EQ(moved.View(), text) << text.size();
    EXPECT_EQ(moveAssigned.View(), text) << text.size();
    // Reading the moved-from text is intended: the move constructor resets its source to an empty
    // inline text, so that a heap buffer keeps a single owner.
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(stored.View(), text) << "the original is untouched";

    StorageText self(text);
    const StorageText& alias = self;
    self = alias;
    EXPECT_EQ(self.View(), text);
  }
}

TEST(StorageTextTest, ComparesWithEveryFormOfText) {
  const StorageText longText(std::string(20, 'k'));
  EXPECT_TRUE(StorageText("Id") == "Id");
  EXPECT_TRUE(StorageText("Id") == std::string_view("Id"));
  EXPECT_TRUE(StorageText("Id") == std::string("Id"));
  EXPECT_FALSE(StorageText("Id") == "I");
  // The zero byte counts towards the length, so two bytes do not equal one.
  EXPECT_FALSE(StorageText(std::string("I\0", 2)) == "I");
  EXPECT_TRUE(longText == StorageText(std::string(20, 'k')));
  EXPECT_FALSE(longText == StorageText(std::string(21, 'k')));
  EXPECT_TRUE(StorageText("a") < StorageText("b"));
}

}  // namespace
}  // namespace isle
