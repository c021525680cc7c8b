/*
 * Drives a real DialogManager and PopupManager with a stub tutorial, and checks when dialogs
 * start, how they follow each other and in which order actions and events arrive. The fixture
 * swaps short test lines into the shared asset collection, logs each dialog's actions as text and
 * counts DialogChangedEvent. Tests end their dialogs through the Dialog itself, as a view would,
 * then step the loop by a frame. The last test checks the character lookup of a line without the
 * manager.
 */
#include "src/popups/dialogs/model/dialog_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_manager/popup_request.h"
#include "src/tutorials/i_tutorial_intermediary.h"

namespace isle {
namespace {

// Stands in for the tutorials: a test sets running to hold dialogs back.
class Tutorials final : public ITutorialIntermediary {
 public:
  bool InitialTutorialFinished() const override { return true; }
  bool HasActiveTutorial() const override { return running; }
  bool running = false;
};

// A bare request whose one use is to make the popup manager report an open popup.
class Blocker : public PopupRequest {
 public:
  Blocker() : PopupRequest(isle::PopupType("Blocker"), GameContext::Default) {}
};

DialogLineSettingsAsset Line(std::string text, std::vector<DialogCharacterData> characters = {}) {
  DialogLineSettingsAsset line;
  line.DialogLocalizationKey = std::move(text);
  line.Characters = std::move(characters);
  return line;
}

// An empty list gives an asset that exists but fails IsValid, which is a different case from
// having no asset.
DialogSettingsAsset Lines(std::vector<DialogLineSettingsAsset> lines) {
  DialogSettingsAsset asset;
  asset.DialogLines = std::move(lines);
  return asset;
}

// Test dialogs under the shipped types, put back as they were after each test.
class DialogManagerTest : public ::testing::Test {
 protected:
  DialogManagerTest() {
    // Copies the assets before any is replaced. Every type in kTypes must have one here, as the
    // pointer is read unchecked; the destructor restores them, so this also holds for the next
    // test.
    for (DialogType type : kTypes) saved.push_back(*DialogSettingsAssetCollection::GetAsset(type));
    DialogSettingsAssetCollection::SetAsset(DialogType::CatchingCrooks_Start, Lines({Line("a1"), Line("a2")}));
    DialogSettingsAssetCollection::SetAsset(DialogType::CatchingCrooks_Success, Lines({Line("b1")}));
    dialogs.DialogChangedEvent.Add([this] { ++changes; });
  }
  ~DialogManagerTest() override {
    // saved was filled in the order of kTypes, so the same index pairs a type with its asset.
    for (std::size_t i = 0; i < kTypes.size(); ++i) DialogSettingsAssetCollection::SetAsset(kTypes[i], saved[i]);
  }

  // Starts a dialog whose actions write into the log.
  void Start(DialogType type, bool canSkip = false) {
    // The log names a dialog by its enum number: CatchingCrooks_Start gives "finished 0" and
    // CatchingCrooks_Success "finished 1".
    const std::string name = std::to_string(static_cast<int>(type));
    dialogs.StartDialog(type, [this, name] { log.push_back("finished " + name); }, canSkip,
                        [this, name] { log.push_back("quit " + name); }, true);
  }
  // Called after a dialog ends, because the manager hands ended dialogs to DestroyAtEndOfFrame.
  // Pointers to an ended dialog should not be used past this step.
  void Frame() { loop.Step(1.0 / 60); }

  static constexpr std::array<DialogType, 3> kTypes{DialogType::CatchingCrooks_Start, DialogType::CatchingCrooks_Success,
                                                    DialogType::CatchingCrooks_Fail};
  engine::Loop loop;
  std::vector<DialogSettingsAsset> saved;
  PopupManager popups;
  Tutorials tutorials;
  // Declared after popups and tutorials because it keeps references to both: members are destroyed
  // in reverse order, so the manager goes first.
  DialogManager dialogs{popups, &tutorials};
  std::vector<std::string> log;
  int changes = 0;
};

// Covers both ways to have nothing to say: first no asset at all, then an asset without lines.
TEST_F(DialogManagerTest, AMissingOrEmptyAssetQueuesNothingAndRaisesNothing) {
  DialogSettingsAssetCollection::SetAsset(DialogType::CatchingCrooks_Fail, std::nullopt);
  Start(DialogType::CatchingCrooks_Fail);
  DialogSettingsAssetCollection::SetAsset(DialogType::CatchingCrooks_Fail, Lines({}));
  Start(DialogType::CatchingCrooks_Fail);
  EXPECT_FALSE(dialogs.HasActiveDialog());
  EXPECT_EQ(changes, 0);
  // Nothing was queued: the next dialog becomes active at once.
  Start(DialogType::CatchingCrooks_Success);
  ASSERT_TRUE(dialogs.HasActiveDialog());
  EXPECT_EQ(dialogs.ActiveDialog()->DialogType(), DialogType::CatchingCrooks_Success);
}

TEST_F(DialogManagerTest, ADialogWaitsWhileAPopupIsOpenOrATutorialRuns) {
  struct Case {
    const char* name;
    bool popup;
    bool tutorial;
  };
  for (const Case& c : {Case{"popup", true, false}, Case{"tutorial", false, true}}) {
    SCOPED_TRACE(c.name);
    // Both rounds share one manager, so the count starts again for each.
    changes = 0;
    auto blocker = std::make_shared<Blocker>();
    if (c.popup) popups.RequestSinglePopup(blocker);
    tutorials.running = c.tutorial;
    Start(DialogType::CatchingCrooks_Success);
    EXPECT_FALSE(dialogs.HasActiveDialog());
    // The dialog is queued but not active: the active dialog was null before the try and is null
    // after it, so no change is raised.
    EXPECT_EQ(changes, 0);
    // Closing the popup or ending the tutorial starts nothing by itself; the next try does.
    if (c.popup) popups.ClosePopup(blocker, true);
    tutorials.running = false;
    EXPECT_FALSE(dialogs.HasActiveDialog());
    dialogs.TryStartDialog();
    ASSERT_TRUE(dialogs.HasActiveDialog());
    EXPECT_EQ(changes, 1);
    // Success has a single line here, so this ends it and leaves the queue empty for the next
    // round.
    dialogs.ActiveDialog()->TryNextDialogLine();
    Frame();
  }
}

// The counter goes 1 when the first dialog starts, stays there while the second is queued, goes to
// 2 when one hands over to the other and to 3 when the last ends.
TEST_F(DialogManagerTest, BackToBackDialogsRunInTurnAndEachEndRaisesOneChange) {
  Start(DialogType::CatchingCrooks_Start);
  Start(DialogType::CatchingCrooks_Success);
  ASSERT_EQ(dialogs.ActiveDialog()->DialogType(), DialogType::CatchingCrooks_Start);
  EXPECT_EQ(changes, 1);
  Dialog* first = dialogs.ActiveDialog();
  int updates = 0;
  first->DialogUpdatedEvent.Add([&](Dialog&) { ++updates; });
  first->TryNextDialogLine();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(first->CurrentDialogLine()->DialogLocalizationKey, "a2");
  EXPECT_TRUE(log.empty());
  first->TryNextDialogLine();
  EXPECT_EQ(log, (std::vector<std::string>{"finished 0"}));
  // The second dialog became active inside the TryNextDialogLine call that ended the first, with
  // no frame in between.
  ASSERT_TRUE(dialogs.HasActiveDialog());
  EXPECT_EQ(dialogs.ActiveDialog()->DialogType(), DialogType::CatchingCrooks_Success);
  EXPECT_EQ(changes, 2);
  Frame();
  // A one-line dialog ends with its only continue.
  dialogs.ActiveDialog()->TryNextDialogLine();
  EXPECT_EQ(log, (std::vector<std::string>{"finished 0", "finished 1"}));
  EXPECT_FALSE(dialogs.HasActiveDialog());
  EXPECT_EQ(changes, 3);
  Frame();
}

// The actions and the events write into one log, so comparing it checks their order as well as
// which of them ran. A skip must leave no quit entry.
TEST_F(DialogManagerTest, SkipRunsTheFinishedActionAndQuitRunsOnlyTheQuitActionBeforeItsEvent) {
  struct Case {
    const char* name;
    bool quit;
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{"skip", false, {"finished 0", "event finished"}},
                        Case{"quit", true, {"quit 0", "event finished", "event quit"}}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    Start(DialogType::CatchingCrooks_Start, true);
    // The previous round left the queue empty, so the new dialog is active as soon as Start
    // returns.
    Dialog* dialog = dialogs.ActiveDialog();
    ASSERT_NE(dialog, nullptr);
    // Added after the manager's own handler, which has by then subscribed in StartDialog. The
    // dialog must outlive its removal from the queue for the quit event to be raised at all.
    dialog->DialogFinishedEvent.Add([&](Dialog&) { log.push_back("event finished"); });
    dialog->DialogQuitEvent.Add([&](Dialog&) { log.push_back("event quit"); });
    if (c.quit) {
      dialog->QuitDialog();
    } else {
      dialog->SkipDialog();
    }
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(dialogs.HasActiveDialog());
    Frame();
  }
}

TEST(DialogLineSettingsAssetTest, TheTalkingCharacterIsTheFirstMarkedOneOrElseTheFirst) {
  const DialogCharacterData left{{"left", "l"}, DialogCharacterPositionType::Left, false};
  const DialogCharacterData right{{"right", "r"}, DialogCharacterPositionType::Right, true};
  const DialogCharacterData right2{{"right2", "r2"}, DialogCharacterPositionType::Right, true};
  // Left comes first but is not marked; of the two marked ones, right stands before right2. The
  // pointer leads into a temporary line, so it is read within the same expression.
  EXPECT_EQ(Line("x", {left, right, right2}).TalkingCharacter()->Character.Sprite, "right");
  // Nobody is marked, so the first in the list is taken, whatever its position.
  EXPECT_EQ(Line("x", {left, {{"b", "b"}, DialogCharacterPositionType::Center, false}}).TalkingCharacter()->Character.Sprite,
            "left");
  EXPECT_EQ(Line("x").TalkingCharacter(), nullptr);
  // Kept in a variable because GetCharacter returns a pointer into the line. Two characters share
  // the right side and the earlier one is found; nobody stands in the center, which gives null.
  const DialogLineSettingsAsset line = Line("x", {left, right, right2});
  EXPECT_EQ(line.GetCharacter(DialogCharacterPositionType::Right)->Character.Sprite, "right");
  EXPECT_EQ(line.GetCharacter(DialogCharacterPositionType::Center), nullptr);
}

}  // namespace
}  // namespace isle
