// Short scripted conversations: the manager queues requested dialogs and lets one run at a time,
// never while a popup is open or a tutorial runs. A dialog's content (its lines) comes from its settings asset, found
// by its type; a type without an asset, or an asset without lines, starts nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

class PopupManager;
class ITutorialIntermediary;

enum class DialogType : std::int32_t { CatchingCrooks_Start = 0, CatchingCrooks_Success = 1, CatchingCrooks_Fail = 2 };

template <>
struct EnumNames<DialogType> {
  using E = DialogType;
  static constexpr std::string_view kTypeName = "DialogType";
  static constexpr std::array<EnumName<E>, 3> kValues{{{"CatchingCrooks_Start", E::CatchingCrooks_Start},
                                                       {"CatchingCrooks_Success", E::CatchingCrooks_Success},
                                                       {"CatchingCrooks_Fail", E::CatchingCrooks_Fail}}};
};

// Which view draws a line.
enum class DialogVisualisationType : std::int32_t { Full = 0 };

enum class DialogCharacterPositionType : std::int32_t { Right = 0, Left = 1, Center = 2 };

struct DialogCharacterSettingsAsset {
  // The character's full picture and the key of the name.
  std::string Sprite;
  std::string LocalizationKey;
};

struct DialogCharacterData {
  DialogCharacterSettingsAsset Character;
  DialogCharacterPositionType Position = DialogCharacterPositionType::Left;
  bool IsTalking = false;
};

struct DialogLineSettingsAsset {
  // The spoken text and the continue button's caption.
  std::string DialogLocalizationKey;
  std::string ButtonLocalizationKey = "continue";
  // The characters on screen during the line.
  std::vector<DialogCharacterData> Characters = {};
  DialogVisualisationType VisualisationType = DialogVisualisationType::Full;

  // The first character marked talking; without one, the first character; null without characters.
  const DialogCharacterData* TalkingCharacter() const;
  // The first character at the position, or null.
  const DialogCharacterData* GetCharacter(DialogCharacterPositionType position) const;
};

struct DialogSettingsAsset {
  std::string BannerLocalizationKey;
  std::vector<DialogLineSettingsAsset> DialogLines;
  bool ShowCharacterName = true;
  // The name's background, as red, green, blue and alpha from 0 to 1.
  std::array<float, 4> CharacterNameBackgroundColour = {0.17f, 0.18f, 0.33f, 1};
  bool IsValid() const { return !DialogLines.empty(); }
};

// The game's dialog contents by type; the game's own dialogs are there from the start.
class DialogSettingsAssetCollection {
 public:
  static bool ContainsAsset(DialogType type);
  // Null without an asset.
  static const DialogSettingsAsset* GetAsset(DialogType type);
  // For tests: replaces (or, with none, removes) the asset of a type.
  static void SetAsset(DialogType type, std::optional<DialogSettingsAsset> asset);
};

class Dialog {
 public:
  using Action = std::function<void()>;

  Dialog(isle::DialogType dialogType, const DialogSettingsAsset& asset, Action onFinished, bool canSkipDialog,
         Action onQuit, bool canQuitDialog);

  isle::DialogType DialogType() const { return _dialogType; }
  bool CanSkipDialog() const { return _canSkipDialog; }
  bool CanQuitDialog() const { return _canQuitDialog; }
  // Empty when the dialog has no banner.
  const std::string& BannerLocalizationKey() const { return _bannerLocalizationKey; }
  bool ShowCharacterName() const { return _showCharacterName; }
  const std::array<float, 4>& CharacterNameBackgroundColour() const { return _characterNameBackgroundColour; }
  // Null once every line is said.
  const DialogLineSettingsAsset* CurrentDialogLine() const {
    return _dialogLines.empty() ? nullptr : &_dialogLines.front();
  }

  // Lines not yet finished, the current one included: tells a new line from the one shown.
  std::size_t RemainingLines() const { return _dialogLines.size(); }

  // The continue button: the next line, or the end after the last one.
  void TryNextDialogLine();
  void SkipDialog();
  void QuitDialog();

  engine::Event<Dialog&> DialogUpdatedEvent;
  engine::Event<Dialog&> DialogFinishedEvent;
  engine::Event<Dialog&> DialogQuitEvent;

 private:
  isle::DialogType _dialogType;
  std::string _bannerLocalizationKey;
  bool _showCharacterName;
  std::array<float, 4> _characterNameBackgroundColour;
  std::vector<DialogLineSettingsAsset> _dialogLines;
  Action _onDialogFinished;
  Action _onDialogQuit;
  bool _canSkipDialog;
  bool _canQuitDialog;
  bool _finished = false;
};

class DialogManager {
 public:
  // tutorialIntermediary may be null.
  DialogManager(PopupManager& popupManager, const ITutorialIntermediary* tutorialIntermediary);
  ~DialogManager();
  DialogManager(const DialogManager&) = delete;
  DialogManager& operator=(const DialogManager&) = delete;

  void StartDialog(DialogType dialogIdentifier, Dialog::Action onFinished = {}, bool canSkipDialog = false,
                   Dialog::Action onQuit = {}, bool canQuitDialog = false);
  bool CanStartDialog() const;
  // Starts the first queued dialog when it may; finished is the dialog that just ended, if any.
  void TryStartDialog(Dialog* finished = nullptr);

  Dialog* ActiveDialog() const { return _activeDialog; }
  bool HasActiveDialog() const { return _activeDialog != nullptr; }
  // Ends with the manager and its dialogs, for views that may outlive them.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

  engine::Event<> DialogChangedEvent;

 private:
  void OnDialogFinished(Dialog& dialog);

  PopupManager& _popupManager;
  const ITutorialIntermediary* _tutorialIntermediary;
  struct Queued {
    std::unique_ptr<Dialog> dialog;
    engine::EventHandle finishedHandle;
  };
  std::vector<Queued> _dialogQueue;
  Dialog* _activeDialog = nullptr;
  engine::Lifetime _lifetime;
};

}  // namespace isle
