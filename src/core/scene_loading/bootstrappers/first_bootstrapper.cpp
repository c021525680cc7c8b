#include "src/core/scene_loading/bootstrappers/first_bootstrapper.h"

#include <memory>

#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/log.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/core/ads/ad_screens.h"
#include "src/core/damaged_data/damaged_data_report.h"
#include "src/core/model/device/user_details_cache.h"
#include "engine/render/screen.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/packages/packages_bootstrapper.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"
#include "src/services/install_referrer/install_referrers.h"
#include "src/services/native_bindings/native_bindings.h"
#include "src/services/exception_reporter/exception_reporter.h"
#include "src/services/language_select/language_select_scene.h"
#include "src/services/localization/localization.h"

namespace isle {

void FirstBootstrapper::ForwardAdScreens() {
  // Once per process, however often the first scene starts.
  static const bool forwarded = [] {
    AdScreens::AdScreenOpenedEvent.Add([](const std::string& name) { ScreenView::PushScreenView(name); });
    AdScreens::AdScreenClosedEvent.Add([](const std::string& name) { ScreenView::PopScreenView(name); });
    return true;
  }();
  (void)forwarded;
}

void FirstBootstrapper::Start() {
  MainThreadDispatcher::Initialize();
  // Lives for the process, watching the log, hangs and crashes, also offline: its reports then wait
  // on disk for a start that knows a server.
  if (ExceptionReporter::Instance() == nullptr) {
    engine::GameObject* reporter = engine::GameObject::Create("ExceptionReporter");
    engine::DontDestroyOnLoad(reporter);
    reporter->AddComponent<ExceptionReporter>();
  }
  ExceptionReporter::SetScreenTrailSource(&ScreenView::ScreenBreadcrumbTrail);
  // The run's one trusted clock, from here until the loop ends; every model of the run is handed it.
  AntiCheatDateTime::StartForRun();
  FPSLimiter::Initialize();
  PackagesBootstrapper::Starters packages;
  packages.NativeBindings = &NativeBindings::Initialize;
  packages.InstallReferrers = &InstallReferrers::Initialize;
  // Without its settings the game's own analytics stay off; the game plays on.
  packages.AnalyticsClient = [] {
    try {
      QuenbyAnalytics::Initialize();
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("[QuenbyAnalytics] ") + error.what());
    }
  };
  ScreenView::SetTrailPublisher(&UserDetailsCache::SetBreadCrumbs);
  ForwardAdScreens();
  PackagesBootstrapper::Initialize(packages);
  // The screen stays on while the game runs.
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  // Every scene speaks through the translations: without them the game says so, in English.
  try {
    (void)Localization::CurrentCulture();
  } catch (const std::exception& error) {
    DamagedDataReport::Report(DamagedDataReport::Part::Texts, std::string("The texts (Localization/): ") + error.what());
    engine::SceneManager::LoadScene(DamagedDataReport::SceneName, engine::LoadSceneMode::Single);
    return;
  }
  if (LanguageSelectScene::ShouldShowLanguageSelect()) {
    engine::SceneManager::LoadScene(LanguageSelectScene::SceneName, engine::LoadSceneMode::Single);
    return;
  }
  Loader::LoadScene(std::make_shared<WelcomeSceneRequest>(nullptr));
}

}  // namespace isle
