// Acts on the cloud save's judgement once its scene runs: keeps the local save, loads the cloud
// save, asks the player, or says the cloud save needs a newer game. A judgement made before the
// scene started is handled when the resolver is initialised.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/backend/cloud_storage/conflict_resolver.h"

namespace isle {

class CloudStorage;
class GameSceneLoader;
class Model;
class StorageController;

class SceneCloudSaveResolver : public engine::Component {
 public:
  void Initialize(std::shared_ptr<Model> model);
  void OnConflictResolutionComplete(ConflictSolution result);
  void OnConflictResultPickLocal() { ConflictResolved(); }
  void OnConflictResultPickCloud(std::function<void()> callback);
  // Back to no pending judgement, saved at once so the next save signs and pushes again.
  void ConflictResolved();

 protected:
  virtual void OnConflictAskPlayer() {}
  virtual void OnConflictResultInvalidGameVersion() {}
  // Where the loaded save's game starts is the scene's to decide.
  virtual void OnPickCloudSuccess(std::function<void()> callback) = 0;
  virtual void OnPickCloudError(std::function<void()> callback);
  void OnDestroy() override;

  const std::shared_ptr<Model>& GetModel() const { return _model; }
  isle::CloudStorage* CloudStorage() const { return _cloudStorage; }

 private:
  void Unsubscribe();

  std::shared_ptr<Model> _model;
  isle::CloudStorage* _cloudStorage = nullptr;
  engine::EventHandle _handle = 0;
  // The cloud storage outlives every scene; the guard tells whether this resolver still listens.
  engine::Lifetime _lifetime;
};

class GameSceneCloudSaveResolver final : public SceneCloudSaveResolver {
 public:
  static constexpr const char* GameVersionDialogId = "cloudstorage_conflict_game_version";
  static constexpr const char* ErrorDialogId = "cloudstorage_conflict_error";

  void Initialize(std::shared_ptr<Model> model, GameSceneLoader* sceneLoader);
  void AskPlayerPickLocal(std::function<void()> callback);
  void AskPlayerPickCloud(std::function<void()> callback);

 protected:
  void OnConflictAskPlayer() override;
  void OnConflictResultInvalidGameVersion() override;
  void OnPickCloudSuccess(std::function<void()> callback) override;
  void OnPickCloudError(std::function<void()> callback) override;

 private:
  void ShowDialog(const char* id, const char* titleKey, const char* bodyKey);

  engine::ObjectRef<GameSceneLoader> _sceneLoader;
};

// The title screen's resolver: a cloud save picked while it shows starts its game at once; the player
// is asked, or told of a newer version, only once the game scene runs.
class WelcomeSceneCloudSaveResolver final : public SceneCloudSaveResolver {
 public:
  // Called after a cloud save's game started, for the scene's views that follow the game.
  void SetGameStartedCallback(std::function<void()> callback) { _gameStarted = std::move(callback); }

 protected:
  void OnPickCloudSuccess(std::function<void()> callback) override;

 private:
  std::function<void()> _gameStarted;
};

}  // namespace isle
