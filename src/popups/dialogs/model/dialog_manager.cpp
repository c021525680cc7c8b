/*
 * Holds requested dialogs in a queue and runs the front one. StartDialog copies a type's asset
 * into a Dialog, subscribes to its finished event and queues it; TryStartDialog then points
 * _activeDialog at the front entry if no dialog, popup or tutorial is in the way. The active
 * dialog stays in the queue while it runs, so _activeDialog is a plain pointer to something the
 * queue owns. Finishing, skipping and quitting all raise DialogFinishedEvent, which leads back to
 * OnDialogFinished to drop the entry and start the next.
 */
#include "src/popups/dialogs/model/dialog_manager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/deferred_destruction.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/tutorials/i_tutorial_intermediary.h"

namespace isle {

namespace {

// The advisor speaks every shipped line, from the left.
DialogLineSettingsAsset AdvisorLine(std::string text, std::string button) {
  DialogLineSettingsAsset line;
  line.DialogLocalizationKey = std::move(text);
  line.ButtonLocalizationKey = std::move(button);
  line.Characters.push_back({{"characters/Rudo", "vuza"}, DialogCharacterPositionType::Left, true});
  return line;
}

DialogSettingsAsset Asset(std::string banner, std::vector<DialogLineSettingsAsset> lines) {
  DialogSettingsAsset asset;
  asset.BannerLocalizationKey = std::move(banner);
  asset.DialogLines = std::move(lines);
  return asset;
}

// SetAsset edits this same map, so a replaced asset is seen by the next StartDialog, while dialogs
// already made keep their own copy.
std::map<DialogType, DialogSettingsAsset>& Assets() {
  // Never destroyed: the shipped dialogs are read until the process ends, past the loop
  static std::map<DialogType, DialogSettingsAsset>& assets = *new std::map<DialogType, DialogSettingsAsset>([] {
    std::map<DialogType, DialogSettingsAsset> shipped;
    // The chase's cinematic bars carry its title: its dialogs have no banner of their own.
    shipped[DialogType::CatchingCrooks_Start] =
        Asset("", {AdvisorLine("catching_crooks_dialog_start_1", "continue"),
                                   AdvisorLine("catching_crooks_dialog_start_2", "catching_crooks_dialog_go")});
    shipped[DialogType::CatchingCrooks_Success] = Asset("", {AdvisorLine("catching_crooks_dialog_success", "continue")});
    shipped[DialogType::CatchingCrooks_Fail] = Asset("", {AdvisorLine("catching_crooks_dialog_fail", "continue")});
    return shipped;
  }());
  return assets;
}

}  // namespace

// The result points into Characters and is good until that vector changes or the line goes away.
const DialogCharacterData* DialogLineSettingsAsset::TalkingCharacter() const {
  const auto talking = std::find_if(Characters.begin(), Characters.end(), [](const DialogCharacterData& c) { return c.IsTalking; });
  if (talking != Characters.end()) return &*talking;
  return Characters.empty() ? nullptr : &Characters.front();
}

const DialogCharacterData* DialogLineSettingsAsset::GetCharacter(DialogCharacterPositionType position) const {
  const auto found =
      std::find_if(Characters.begin(), Characters.end(), [&](const DialogCharacterData& c) { return c.Position == position; });
  return found != Characters.end() ? &*found : nullptr;
}

bool DialogSettingsAssetCollection::ContainsAsset(DialogType type) { return Assets().contains(type); }

// The pointer leads into the map: it survives changes to other types but not the removal of this
// one.
const DialogSettingsAsset* DialogSettingsAssetCollection::GetAsset(DialogType type) {
  const auto found = Assets().find(type);
  return found == Assets().end() ? nullptr : &found->second;
}

void DialogSettingsAssetCollection::SetAsset(DialogType type, std::optional<DialogSettingsAsset> asset) {
  if (asset) {
    Assets()[type] = std::move(*asset);
  } else {
    Assets().erase(type);
  }
}

// The lines are copied, so TryNextDialogLine can use them up without touching the shared asset.
Dialog::Dialog(isle::DialogType dialogType, const DialogSettingsAsset& asset, Action onFinished, bool canSkipDialog,
               Action onQuit, bool canQuitDialog)
    : _dialogType(dialogType),
      _bannerLocalizationKey(asset.BannerLocalizationKey),
      _showCharacterName(asset.ShowCharacterName),
      _characterNameBackgroundColour(asset.CharacterNameBackgroundColour),
      _dialogLines(asset.DialogLines),
      _onDialogFinished(std::move(onFinished)),
      _onDialogQuit(std::move(onQuit)),
      _canSkipDialog(canSkipDialog),
      _canQuitDialog(canQuitDialog) {}

// The front line is the current one, so moving on means erasing it. With lines a1 and a2, the
// first call erases a1 and raises the update with a2 current; the second erases a2 and ends the
// dialog.
void Dialog::TryNextDialogLine() {
  if (_finished) return;
  if (!_dialogLines.empty()) _dialogLines.erase(_dialogLines.begin());
  if (!_dialogLines.empty()) {
    DialogUpdatedEvent.Fire(*this);
    return;
  }
  // Set before the callbacks, so a call back into this dialog from one of them returns at once and
  // nothing is raised twice.
  _finished = true;
  // The action runs before the event, while the manager still counts this dialog as active. A
  // dialog started from inside the action therefore queues behind it and gets its turn when the
  // event reaches OnDialogFinished.
  if (_onDialogFinished) _onDialogFinished();
  DialogFinishedEvent.Fire(*this);
}

// Ends like the last line does, with the same action and event, but leaves the unsaid lines in
// place: CurrentDialogLine is not null afterwards.
void Dialog::SkipDialog() {
  if (_finished) return;
  _finished = true;
  if (_onDialogFinished) _onDialogFinished();
  DialogFinishedEvent.Fire(*this);
}

// Runs the quit action in place of the finished one. The finished event is still raised, as that
// is what makes the manager drop the dialog; the quit event follows it.
void Dialog::QuitDialog() {
  if (_finished) return;
  _finished = true;
  if (_onDialogQuit) _onDialogQuit();
  DialogFinishedEvent.Fire(*this);
  DialogQuitEvent.Fire(*this);
}

DialogManager::DialogManager(PopupManager& popupManager, const ITutorialIntermediary* tutorialIntermediary)
    : _popupManager(popupManager), _tutorialIntermediary(tutorialIntermediary) {}

DialogManager::~DialogManager() {
  // Each handler captures this manager, so none may stay behind on a dialog.
  for (Queued& queued : _dialogQueue) queued.dialog->DialogFinishedEvent.Remove(queued.finishedHandle);
}

void DialogManager::StartDialog(DialogType dialogIdentifier, Dialog::Action onFinished, bool canSkipDialog,
                                Dialog::Action onQuit, bool canQuitDialog) {
  const DialogSettingsAsset* asset = DialogSettingsAssetCollection::GetAsset(dialogIdentifier);
  // The request is dropped here without calling either action.
  if (asset == nullptr || !asset->IsValid()) return;
  auto dialog = std::make_unique<Dialog>(dialogIdentifier, *asset, std::move(onFinished), canSkipDialog,
                                         std::move(onQuit), canQuitDialog);
  // Subscribed before TryStartDialog, so a dialog that is ended as soon as it becomes active is
  // still taken off the queue.
  const engine::EventHandle handle = dialog->DialogFinishedEvent.Add([this](Dialog& finished) { OnDialogFinished(finished); });
  _dialogQueue.push_back({std::move(dialog), handle});
  TryStartDialog();
}

bool DialogManager::CanStartDialog() const {
  return _activeDialog == nullptr && !_dialogQueue.empty() && !_popupManager.IsShowingPopup() &&
         (_tutorialIntermediary == nullptr || !_tutorialIntermediary->HasActiveTutorial());
}

void DialogManager::TryStartDialog(Dialog* finished) {
  // OnDialogFinished has already cleared _activeDialog, so the ended dialog is passed in for the
  // comparison. When A ends and B follows, A against B raises one change; when nothing follows, A
  // against null still raises one. A blocked start with nothing active compares null with null and
  // stays silent.
  Dialog* before = finished != nullptr ? finished : _activeDialog;
  if (CanStartDialog()) _activeDialog = _dialogQueue.front().dialog.get();
  if (before != _activeDialog) DialogChangedEvent.Fire();
}

void DialogManager::OnDialogFinished(Dialog& dialog) {
  const auto found = std::find_if(_dialogQueue.begin(), _dialogQueue.end(),
                                  [&](const Queued& queued) { return queued.dialog.get() == &dialog; });
  if (found == _dialogQueue.end()) return;
  dialog.DialogFinishedEvent.Remove(found->finishedHandle);
  // The dialog is still raising its events: it is freed once they are done.
  engine::DestroyAtEndOfFrame(std::move(found->dialog));
  // Erased after the dialog was moved out, since erasing would otherwise free it in the middle of
  // its own event. The other entries shift, but their dialogs stay at the same addresses.
  _dialogQueue.erase(found);
  // Must come before TryStartDialog, because CanStartDialog refuses while a dialog is active.
  if (_activeDialog == &dialog) _activeDialog = nullptr;
  TryStartDialog(&dialog);
}

}  // namespace isle
