/*
 * Turns the cloud storage's judgement into an action for the running scene. Initialize subscribes
 * to new judgements and replays the stored one, and OnConflictResolutionComplete sends each to a
 * handler. Keeping the local save clears the judgement and saves; taking the cloud save first
 * replaces the cloud branch, then starts a new game, and only then clears the judgement. The game
 * scene does this through a scene switch, the title scene on the spot. A judgement that is not
 * cleared keeps blocking pushes and is replayed by the next resolver.
 */
#include "src/backend/cloud_storage/views/scene_cloud_save_resolver.h"

#include <utility>

#include "engine/core/log.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/popups/cloud_storage_conflict_popup/cloud_storage_conflict_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {

namespace {

// Back into the game on the loaded cloud save. The new game starts while no scene shows the old
// one, since the old scene's views hold on to the old game's managers until the scene goes.
class CloudSaveGameSceneRequest final : public GameSceneRequest {
 public:
  using GameSceneRequest::GameSceneRequest;

 protected:
  engine::Routine LoadDuringSceneSwitch() override {
    const std::shared_ptr<Model> model = GetModel();
    if (!model) co_return;
    try {
      // If the start fails, the judgement stays pending, so this path neither saves nor reopens
      // pushes.
      model->StartGame();
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("[SceneCloudSaveResolver]: The cloud save's game could not start: ") + error.what());
      co_return;
    }
    // Reached through the model, since the resolver that made this request belongs to the old
    // scene. Clearing comes before Save, because Serialize leaves the signature alone while a
    // judgement is pending.
    model->GetForever().GetGameServer().VardelServer().CloudStorage().ConflictResolved();
    model->GetStorageController().Save();
  }
};

}  // namespace

void SceneCloudSaveResolver::Initialize(std::shared_ptr<Model> model) {
  // Drops an earlier subscription, so a second call does not make one judgement run twice.
  Unsubscribe();
  _model = std::move(model);
  if (!_model) return;
  _cloudStorage = &_model->GetForever().GetGameServer().VardelServer().CloudStorage();
  _handle = _cloudStorage->ConflictResolutionCompleteEvent.Add(
      _lifetime.Bind([this](ConflictSolution result) { OnConflictResolutionComplete(result); }));
  // Replays a judgement made before this scene existed. With None stored this still goes through
  // the local path, so initialising also saves once.
  OnConflictResolutionComplete(_cloudStorage->LastResolutionResult);
}

// None is handled like PickLocal, and Unknown like AskPlayer. In a scene that does not override
// the asking and version handlers, those judgements do nothing and stay pending.
void SceneCloudSaveResolver::OnConflictResolutionComplete(ConflictSolution result) {
  engine::Log::Info("[SceneCloudSaveResolver] OnConflictResolutionComplete: " + ConflictSolutionName(result));
  switch (result) {
    case ConflictSolution::None:
    case ConflictSolution::PickLocal:
      OnConflictResultPickLocal();
      return;
    case ConflictSolution::PickCloud:
      OnConflictResultPickCloud(nullptr);
      return;
    case ConflictSolution::AskPlayer:
    case ConflictSolution::Unknown:
      OnConflictAskPlayer();
      return;
    case ConflictSolution::InvalidGameVersion:
      OnConflictResultInvalidGameVersion();
      return;
  }
}

void SceneCloudSaveResolver::ConflictResolved() {
  if (_cloudStorage == nullptr) return;
  // Must come before Save: with the judgement still pending, the save would keep its old signature
  // and could not be pushed.
  _cloudStorage->ConflictResolved();
  _model->GetStorageController().Save();
}

void SceneCloudSaveResolver::OnConflictResultPickCloud(std::function<void()> callback) {
  if (_cloudStorage == nullptr) return;
  // Both callbacks are bound to _lifetime, because they reach back into this resolver.
  _cloudStorage->LoadLastCloudSaveGame(_lifetime.Bind([this, callback] { OnPickCloudSuccess(callback); }),
                                       _lifetime.Bind([this, callback] { OnPickCloudError(callback); }));
}

void SceneCloudSaveResolver::OnPickCloudError(std::function<void()> callback) {
  if (callback) callback();
}

void SceneCloudSaveResolver::Unsubscribe() {
  if (_cloudStorage != nullptr && _handle != 0) _cloudStorage->ConflictResolutionCompleteEvent.Remove(_handle);
  _handle = 0;
}

void SceneCloudSaveResolver::OnDestroy() {
  // Needs _cloudStorage to remove the handler, so it runs before the pointer is cleared.
  Unsubscribe();
  _lifetime.Cancel();
  _cloudStorage = nullptr;
  _model.reset();
}

void GameSceneCloudSaveResolver::Initialize(std::shared_ptr<Model> model, GameSceneLoader* sceneLoader) {
  // Stored before the base call, which may act on a pending judgement at once; taking the cloud
  // save ends in OnPickCloudSuccess, which needs the loader.
  _sceneLoader = sceneLoader;
  SceneCloudSaveResolver::Initialize(std::move(model));
}

void GameSceneCloudSaveResolver::OnConflictAskPlayer() {
  Game* game = GetModel() ? GetModel()->GetGame() : nullptr;
  // Without a running game or a pulled save there is nothing to ask with; the judgement stays
  // pending.
  if (game == nullptr || CloudStorage() == nullptr || !CloudStorage()->LastCloudGameState) return;
  // The popup gets its own copy, so a later pull that replaces or resets LastCloudGameState does
  // not change the save it shows.
  auto remote = std::make_shared<const CloudGameState>(*CloudStorage()->LastCloudGameState);
  game->PopupManager().RequestInActiveSequence(std::make_shared<CloudStorageConflictPopupRequest>(
      [guard = engine::ObjectRef<GameSceneCloudSaveResolver>(this)](std::function<void()> done) {
        if (auto* self = guard.get()) self->AskPlayerPickLocal(std::move(done));
      },
      [guard = engine::ObjectRef<GameSceneCloudSaveResolver>(this)](std::function<void()> done) {
        if (auto* self = guard.get()) self->AskPlayerPickCloud(std::move(done));
      },
      CloudStorage()->UTCSaveTime, std::move(remote)));
}

void GameSceneCloudSaveResolver::AskPlayerPickLocal(std::function<void()> callback) {
  ConflictResolved();
  if (callback) callback();
}

void GameSceneCloudSaveResolver::AskPlayerPickCloud(std::function<void()> callback) {
  // The judgement is not cleared here: loading may still fail, and then the choice has to stay
  // open.
  OnConflictResultPickCloud(std::move(callback));
}

void GameSceneCloudSaveResolver::OnConflictResultInvalidGameVersion() {
  // The judgement stays pending after the dialog, which keeps this older game from pushing over
  // the newer cloud save.
  ShowDialog(GameVersionDialogId, "conflict_gameversion_title", "conflict_gameversion_body");
}

// The popup closes first, while the game it was queued in still runs; the new game starts during
// the scene switch.
void GameSceneCloudSaveResolver::OnPickCloudSuccess(std::function<void()> callback) {
  if (callback) callback();
  GameSceneLoader* loader = _sceneLoader.get();
  if (loader == nullptr) {
    engine::Log::Error("[SceneCloudSaveResolver]: The game scene has no scene loader to start the cloud save with.");
    return;
  }
  // The judgement is still pending during the switch; the request clears it once the new game has
  // started.
  loader->LoadScene(std::make_shared<CloudSaveGameSceneRequest>(GetModel()));
}

void GameSceneCloudSaveResolver::OnPickCloudError(std::function<void()> callback) {
  if (callback) callback();
  ShowDialog(ErrorDialogId, "oops_something_went_wrong", "QVP_ERROR");
}

void GameSceneCloudSaveResolver::ShowDialog(const char* id, const char* titleKey, const char* bodyKey) {
  Game* game = GetModel() ? GetModel()->GetGame() : nullptr;
  // The popup manager belongs to the game, so without a game the message is dropped.
  if (game == nullptr) return;
  auto dialog = std::make_shared<GenericPopupRequest>(id);
  dialog->SetWindowStyle(PopupWindowStyleType::Square_Red)
      .SetDismissable(PopupDismissableType::None)
      .SetTexts(Localization::Key(titleKey), Localization::Key(bodyKey))
      .SetLeftOkButton(nullptr);
  game->PopupManager().RequestInActiveSequence(dialog);
}

void WelcomeSceneCloudSaveResolver::OnPickCloudSuccess(std::function<void()> callback) {
  const std::shared_ptr<Model> model = GetModel();
  if (!model) return;
  try {
    // The title scene starts the game right here instead of asking a loader for a scene switch.
    model->StartGame();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[SceneCloudSaveResolver]: The cloud save's game could not start: ") + error.what());
    // The judgement has not been cleared yet, so the conflict remains for a later resolver.
    OnPickCloudError(std::move(callback));
    return;
  }
  // Only after the start succeeded, and before the callbacks, so that they find the conflict
  // settled and the save written.
  ConflictResolved();
  if (callback) callback();
  if (_gameStarted) _gameStarted();
}

}  // namespace isle
