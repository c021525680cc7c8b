// Text fields: focus by pressing, typing through the platform's text input, content types, the
// character limit, masking and how editing ends.
#include "engine/ui/input_field.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/testing/ui_input_fixture.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Each test starts with a 200x40 field on an overlay canvas, and the taps at {150, 120} aim at its
// centre: 50 + 200 / 2 across and 100 + 40 / 2 down. All three events write to one journal, so a
// test checks their order as well as their arguments.
class InputFieldTest : public testing::UIInputFixture {
 protected:
  void SetUp() override {
    UIInputFixture::SetUp();
    Canvas* canvas = OverlayCanvas("Canvas");
    Image* box = Box("Field", canvas->transform(), {50, 100, 200, 40});
    field = box->gameObject()->AddComponent<InputField>();
    label = Place("Text", box->transform(), {5, 5, 190, 30})->gameObject()->AddComponent<Text>();
    // Label and hint both lie over the box, so they are taken out of raycasts to leave the box as
    // what a press hits.
    label->SetRaycastTarget(false);
    hint = Place("Placeholder", box->transform(), {5, 5, 190, 30})->gameObject()->AddComponent<Text>();
    hint->SetText("Enter a name...");
    hint->SetRaycastTarget(false);
    field->SetTextComponent(label);
    field->SetPlaceholder(hint);
    field->onValueChanged.Add([this](const std::string& t) { journal.Add("changed " + t); });
    field->onSubmit.Add([this](const std::string& t) { journal.Add("submit " + t); });
    field->onEndEdit.Add([this](const std::string& t) { journal.Add("end " + t); });
  }

  InputField* field = nullptr;
  Text* label = nullptr;
  Text* hint = nullptr;
};

// Scripted frames count from 0, so the first Run(3) covers frames 0 to 2: the press has given
// focus but the typing of frame 3 is still to come, which is why the hint still shows.
TEST_F(InputFieldTest, APressFocusesItTypingEditsAndReturnSubmits) {
  Tap(1, {150, 120});
  script.TypeText(3, "h\xC3\xA9llo").KeyPress(4, KeyCode::Backspace).KeyPress(6, KeyCode::Return);
  Run(3);
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(Input::textInputActive());
  EXPECT_TRUE(hint->enabled());
  Run(5);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Input::textInputActive());
  EXPECT_EQ(field->text(), "h\xC3\xA9ll");
  EXPECT_EQ(label->text(), "h\xC3\xA9ll");
  EXPECT_FALSE(hint->enabled());
  // Backspace takes off the final "o" and reports a change of its own; Return then submits before
  // the edit ends.
  EXPECT_THAT(journal.Take(), ElementsAre("changed h\xC3\xA9llo", "changed h\xC3\xA9ll", "submit h\xC3\xA9ll",
                                          "end h\xC3\xA9ll"));
}

// The rules seen here: a minus counts only in front, a second decimal point goes, a name gets
// capitals after spaces but not after an apostrophe and loses doubled spaces, and an address loses
// the doubled dot and the second @. Masked types keep the real text and show one asterisk per
// character.
TEST_F(InputFieldTest, EachContentTypeKeepsOnlyWhatSuitsIt) {
  struct Case {
    InputField::ContentType type;
    const char* typed;
    const char* kept;
    const char* shown;
  };
  const Case cases[] = {
      {InputField::ContentType::Standard, "any <b>thing</b>", "any <b>thing</b>", "any <b>thing</b>"},
      {InputField::ContentType::IntegerNumber, "-12a3-", "-123", "-123"},
      {InputField::ContentType::DecimalNumber, "1.2.3", "1.23", "1.23"},
      {InputField::ContentType::Alphanumeric, "ab_c-9\xC3\xA9", "abc9", "abc9"},
      {InputField::ContentType::Name, "john o'neill  smith", "John O'neill Smith", "John O'neill Smith"},
      {InputField::ContentType::EmailAddress, "a..b@@c.d", "a.b@c.d", "a.b@c.d"},
      {InputField::ContentType::Password, "s3cret", "s3cret", "******"},
      {InputField::ContentType::Pin, "12ab34", "1234", "****"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    field->SetContentType(c.type);
    // Clears what the previous case left, without adding to the journal.
    field->SetTextWithoutNotify("");
    field->ActivateInputField();
    // The frame count runs on from case to case, so the typing is scheduled for the frame about to
    // run.
    script.TypeText(script.frame(), c.typed);
    Run(1);
    EXPECT_EQ(field->text(), c.kept);
    EXPECT_EQ(label->text(), c.shown);
    field->DeactivateInputField();
  }
}

TEST_F(InputFieldTest, TheLimitCountsUtf16UnitsAndAlsoCutsTextSetInCode) {
  field->SetCharacterLimit(5);
  field->ActivateInputField();
  // The literal is split because "c" and "d" are hex digits and would otherwise extend the \x80
  // escape. Two letters, two units of emoji and "c" make 5, so "d" is refused.
  script.TypeText(0, "ab\xF0\x9F\x98\x80" "cd");  // an emoji counts two
  Run(1);
  EXPECT_EQ(field->text(), "ab\xF0\x9F\x98\x80" "c");
  EXPECT_EQ(InputField::Utf16Length(field->text()), 5);
  field->SetText("abcdefgh");
  EXPECT_EQ(field->text(), "abcde");
  field->SetText("x\xFFy");  // a broken byte is replaced, not dropped silently
  EXPECT_EQ(field->text(), "x\xEF\xBF\xBDy");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditWithoutSubmitting) {
  Tap(1, {150, 120});
  script.TypeText(3, "hi");
  // The field's right edge is at 50 + 200 = 250, so a press at x 350 lands outside it.
  Tap(4, {350, 250});
  Run(7);
  EXPECT_FALSE(field->isFocused());
  EXPECT_THAT(journal.Take(), ElementsAre("changed hi", "end hi"));
}

TEST_F(InputFieldTest, AMultiLineFieldTakesReturnAsANewLineAndTheCaretMoves) {
  field->SetLineType(InputField::LineType::MultiLineNewline);
  field->ActivateInputField();
  script.TypeText(0, "ab").KeyPress(1, KeyCode::Return).TypeText(3, "d");
  // The arrow moves the caret from 4 to 3 in "ab\nd"; "c" goes in there and pushes it back to 4.
  script.KeyPress(4, KeyCode::LeftArrow).TypeText(6, "c");
  Run(8);
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(field->text(), "ab\ncd");
  EXPECT_EQ(field->caretPosition(), 4);
}

TEST_F(InputFieldTest, TheCaretStandsAfterTheTextBeforeItAndBlinks) {
  field->ActivateInputField();
  Run(1);
  script.TypeText(1, "abc");
  Run(2);
  const auto caretRect = label->transform()->Find("Caret")->gameObject()->GetComponent<RectTransform>();
  const float atEnd = caretRect->anchoredPosition().x;
  EXPECT_GT(atEnd, 10);
  script.KeyPress(3, KeyCode::Home);
  Run(2);
  EXPECT_FLOAT_EQ(caretRect->anchoredPosition().x, 0);
  Image* caretImage = caretRect->gameObject()->GetComponent<Image>();
  EXPECT_TRUE(caretImage->enabled());
  Run(36);  // past half a second since the caret last moved
  EXPECT_FALSE(caretImage->enabled());
  field->DeactivateInputField();
  // Longer than the wait that switched the caret off, so one that still blinked would have had
  // time to change.
  Run(40);
  EXPECT_FALSE(caretImage->enabled());
}

TEST_F(InputFieldTest, ANonInteractableOrReadOnlyFieldTakesNoTyping) {
  field->SetInteractable(false);
  Tap(1, {150, 120});
  Run(3);
  EXPECT_FALSE(field->isFocused());
  field->SetInteractable(true);
  field->SetReadOnly(true);
  field->ActivateInputField();
  // Run(3) used up frames 0 to 2, so frame 4 falls within the next two.
  script.TypeText(4, "x");
  Run(2);
  EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace engine
