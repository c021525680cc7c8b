// isletown: flags, scene registration, the loop. The game starts at its first scene, which shows the
// language selection on a fresh install and otherwise goes through the splash screen to the welcome
// scene.
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layer.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "sdk/native/deep_link_sdk.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics_settings.h"
#include "src/adsanalytics/cross_promotion/cross_promo_behaviour.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/citylife/requestable_assets/requestable_assets_settings.h"
#include "src/liveops/event_managers/live_ops_events_web_manager.h"
#include "src/core/ads/ad_consent_manager.h"
#include "src/core/ads/admob_ad_consent_requester.h"
#include "src/core/consent/korvel_consent_manager.h"
#include "src/core/model/game_server/tavik_server_url.h"
#include "src/core/scene_loading/scene_requests/platform_model_loading_services.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/services/exception_reporter/exception_reporter.h"

namespace {

constexpr const char* kUsage =
    "usage: isletown [--headless] [--frames N] [--screenshot PATH] [--data-dir DIR] [--size WxH]\n"
    "                [--safe-area LEFT,RIGHT,TOP,BOTTOM] [--backend FILE]\n"
    "                [--sign-in UsernamePassword|GooglePlay|GameCenter] [isletown:LINK]\n";
constexpr double kFrameSeconds = 1.0 / 60;

struct Options {
  bool headless = false;
  std::optional<int> frames;
  std::string screenshot;
  std::string dataDir;
  int width = 1280;
  int height = 720;
  std::optional<engine::ScreenInsets> safeArea;  // a phone's insets, simulated
  std::string backendFile;  // the backend's address, key and authority (a local server's client file)
  // What the social sign-in switch signs in with, over the backend file's choice.
  std::optional<isle::VardelAuthenticationType> signIn;
  std::optional<std::string> deepLink;  // the link the desktop's handler opened the game with
};

bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The options, or none after printing why they are wrong.
std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  auto fail = [](const std::string& why) -> std::optional<Options> {
    std::fprintf(stderr, "isletown: %s\n%s", why.c_str(), kUsage);
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--frames") {
      const auto text = value();
      int frames = 0;
      if (!text || !ParseInt(*text, frames) || frames < 1) return fail("--frames needs a whole number of at least 1");
      options.frames = frames;
    } else if (flag == "--screenshot") {
      const auto text = value();
      if (!text || text->empty()) return fail("--screenshot needs a file path");
      options.screenshot = *text;
    } else if (flag == "--backend") {
      const auto text = value();
      if (!text || text->empty()) return fail("--backend needs a file");
      options.backendFile = *text;
    } else if (flag == "--sign-in") {
      const auto text = value();
      options.signIn = text ? isle::VardelServerSettings::ParseSocialSignIn(*text) : std::nullopt;
      if (!options.signIn) return fail("--sign-in needs UsernamePassword, GooglePlay or GameCenter");
    } else if (flag == "--data-dir") {
      const auto text = value();
      if (!text || text->empty()) return fail("--data-dir needs a folder");
      options.dataDir = *text;
    } else if (flag == "--size") {
      const auto text = value();
      const size_t x = text ? text->find('x') : std::string_view::npos;
      int width = 0;
      int height = 0;
      if (x == std::string_view::npos || !ParseInt(text->substr(0, x), width) ||
          !ParseInt(text->substr(x + 1), height) || width < 1 || height < 1 ||
          width > engine::OffscreenRenderer::kMaxSize || height > engine::OffscreenRenderer::kMaxSize) {
        return fail("--size needs WIDTHxHEIGHT in pixels, such as 1280x720");
      }
      options.width = width;
      options.height = height;
    } else if (flag == "--safe-area") {
      const auto text = value();
      int sides[4] = {0, 0, 0, 0};
      std::string_view rest = text.value_or("");
      bool ok = text.has_value();
      for (int k = 0; k < 4 && ok; ++k) {
        const size_t comma = rest.find(',');
        ok = (k < 3) == (comma != std::string_view::npos) && ParseInt(rest.substr(0, comma), sides[k]) &&
             sides[k] >= 0 && sides[k] <= engine::OffscreenRenderer::kMaxSize;
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      }
      if (!ok) return fail("--safe-area needs LEFT,RIGHT,TOP,BOTTOM insets in pixels, such as 0,0,44,34");
      options.safeArea = engine::ScreenInsets{sides[0], sides[1], sides[2], sides[3]};
    } else if (!flag.starts_with("--")) {
      // Checked where every link is checked, as the game starts; a bad one is logged there and dropped.
      options.deepLink = std::string(flag);
    } else {
      return fail("unknown flag '" + std::string(flag) + "'");
    }
  }
  if (options.headless && !options.frames) return fail("--headless needs --frames N");
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) return 2;
  if (!options->dataDir.empty()) engine::Application::SetPersistentDataPath(options->dataDir);
  if (!options->backendFile.empty()) {
    // A file that does not read leaves the game offline, as a backend that is down would.
    std::string error;
    if (std::optional<isle::VardelServerSettings> backend = isle::VardelServerSettings::LoadFile(options->backendFile, error)) {
      isle::VardelServer::Configure(*backend);
      // The same local server answers the live-operations pull.
      isle::LiveOpsSettings::Configure(isle::LiveOpsSettings{.EndpointUrl = backend->BaseUrl + "/liveops/",
                                                             .CertificateAuthorityFile = backend->CertificateAuthorityFile});
      // The game's own server answers the older game server's pulls and actions too.
      isle::TavikServerUrl::Configure(backend->BaseUrl);
      isle::ExceptionReporter::Configure({backend->BaseUrl + "/reports/" + isle::VardelServer::VardelGameShortCode + "/",
                                          backend->CertificateAuthorityFile});
      // And it hosts the downloadable content.
      isle::RequestableAssetsSettings::Configure({backend->BaseUrl, backend->CertificateAuthorityFile});
      // And it takes the player's terms answers.
      isle::KorvelConsentManager::Configure(backend->BaseUrl + "/consent/", backend->CertificateAuthorityFile);
      // And the game's own analytics.
      isle::QuenbyAnalyticsSettings::Configure(
          backend->BaseUrl + "/analytics/" + isle::VardelServer::VardelGameShortCode + "/",
          backend->CertificateAuthorityFile);
      // And the cross-promotion rules and pictures.
      isle::CrossPromotion::CrossPromoSettings::Configure({backend->BaseUrl + "/crosspromo/", backend->CertificateAuthorityFile});
    } else {
      std::fprintf(stderr, "isletown: the backend file %s is not used: %s\n", options->backendFile.c_str(), error.c_str());
    }
  }
  if (options->signIn) {
    isle::VardelServerSettings settings = isle::VardelServer::Settings();
    settings.SocialSignIn = *options->signIn;
    isle::VardelServer::Configure(std::move(settings));
  }
  engine::Application::SetBatchMode(options->headless);
  if (options->deepLink) sdk::DeepLinks::Get()->Deliver(*options->deepLink);
  engine::Screen::SimulateSafeAreaInsets(options->safeArea);

  // Outlives the loop, so every source has gone quiet before the mixer closes. Headless runs play
  // on SDL's dummy audio driver: the same sound, heard by nobody.
  engine::AudioSystem audio(nullptr, options->headless);
  engine::Loop loop;
  std::unique_ptr<engine::Renderer> renderer;
  if (options->headless) {
    renderer = engine::OffscreenRenderer::Create(options->width, options->height);
  } else {
    renderer = engine::WindowRenderer::Create({options->width, options->height, "Isletown", true});
  }
  if (renderer == nullptr) {
    std::fprintf(stderr, "isletown: no renderer could be started (try --headless)\n");
    return 1;
  }
  engine::FrameRenderer frames(loop, *renderer);
  engine::SdlInputSource input;
  engine::Input::SetSource(&input);
  input.QuitRequestedEvent.Add([&] { loop.RequestQuit(); });
  input.FocusChangedEvent.Add([&](bool focused) { loop.SetFocused(focused); });
  // The desktop's ad network loads and plays its ads on screen, as a phone's would, and hears when
  // the window comes back, as a phone's network hears the app come to the foreground.
  auto adNetwork = std::make_shared<sdk::LocalMobileAdsSdk>(sdk::LocalAdNetworkSettings::Load());
  sdk::MobileAdsSdk::Set(adNetwork);
  // A minimised window is the phone's background: pause saves the game. Focus goes first on the way out and
  // comes back first on the way in, so the trusted clock has caught up before the resume is handled.
  input.MinimizedChangedEvent.Add([&](bool minimized) {
    if (minimized) {
      loop.SetFocused(false);
      loop.SetPaused(true);
    } else {
      loop.SetFocused(true);
      loop.SetPaused(false);
    }
    adNetwork->AppStateChangedEvent.Fire(minimized ? sdk::AppState::Background : sdk::AppState::Foreground);
  });
  loop.PollEvent.Add([] { engine::Input::Poll(); });
  // Without a wish of its own the game runs at 60 frames a second rather than spinning.
  if (engine::Application::targetFrameRate() <= 0) engine::Application::SetTargetFrameRate(60);

  // The desktop's store asks on its own sheet before it charges.
  sdk::PurchasingSdk::Set(std::make_shared<sdk::LocalPurchasingSdk>(sdk::LocalStoreSettings::Load()));

  // Consent is asked through the platform's dialogs before the game loads, and the ad network's
  // consent platform gates the ads from then on.
  isle::AdConsentManager::SetRequester(std::make_shared<isle::AdMobAdConsentRequester>());
  isle::ModelLoadingServices::Set(std::make_shared<isle::PlatformModelLoadingServices>());

  engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
  isle::GameScenes::Register();
  engine::SceneManager::LoadScene(isle::GameScenes::Start);

  bool screenshotWritten = options->screenshot.empty();
  auto requestScreenshot = [&] {
    frames.RequestScreenshot(options->screenshot, [&](bool written) { screenshotWritten = written; });
  };
  if (options->frames) {
    for (int frame = 0; frame < *options->frames && !loop.quitRequested(); ++frame) {
      if (frame == *options->frames - 1 && !options->screenshot.empty()) requestScreenshot();
      loop.Step(kFrameSeconds);
    }
    // The counted frames end the run as the window's close button would: the game saves on quit.
    if (!loop.quitRequested()) loop.RequestQuit();
  } else {
    loop.Run();
    if (!options->screenshot.empty()) {
      requestScreenshot();
      frames.DrawFrame();
    }
  }
  engine::Input::SetSource(nullptr);
  isle::AdConsentManager::ReleaseRequester();
  if (!screenshotWritten) {
    std::fprintf(stderr, "isletown: the screenshot could not be written to %s\n", options->screenshot.c_str());
    return 1;
  }
  return 0;
}
