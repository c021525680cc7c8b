#include "src/core/scene_loading/bootstrappers/first_bootstrapper.h"

#include <memory>

#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/packages/packages_bootstrapper.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"
#include "src/services/native_bindings/native_bindings.h"
#include "src/services/language_select/language_select_scene.h"

namespace isle {

void FirstBootstrapper::Start() {
  MainThreadDispatcher::Initialize();
  // The run's one trusted clock, from here until the loop ends; every model of the run is handed it.
  AntiCheatDateTime::StartForRun();
  FPSLimiter::Initialize();
  PackagesBootstrapper::Starters packages;
  packages.NativeBindings = &NativeBindings::Initialize;
  PackagesBootstrapper::Initialize(packages);
  // The screen stays on while the game runs.
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  if (LanguageSelectScene::ShouldShowLanguageSelect()) {
    engine::SceneManager::LoadScene(LanguageSelectScene::SceneName, engine::LoadSceneMode::Single);
    return;
  }
  Loader::LoadScene(std::make_shared<WelcomeSceneRequest>(nullptr));
}

}  // namespace isle
