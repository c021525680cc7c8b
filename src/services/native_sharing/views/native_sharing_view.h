// Sharing a screenshot of a reward moment: the one NativeSharingView takes it at the end of a frame
// (interface toggles switched for the picture first), writes it as a PNG into the cache's
// "Screenshots" folder and hands it to the platform's share sheet. Share buttons show only where the
// balance data and the feature flag allow.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/date_time.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/services/native_sharing/native_sharing_button_properties.h"

namespace sdk {
class INativeSharingPlugin;
}

namespace engine {
class Renderer;
class Text;
}

namespace isle {

class FeatureFlagProperties;

class NativeSharing {
 public:
  static constexpr std::string_view ScreenshotFolderName = "Screenshots";

  // None when the platform has no share sheet.
  static std::unique_ptr<NativeSharing> CreateNativeSharing();
  explicit NativeSharing(std::shared_ptr<sdk::INativeSharingPlugin> adapter);

  void ShareScreenshotAndText(std::string_view header, std::string_view body, const std::filesystem::path& file);
  // Writes the screen as "{game title}_{yyyyMMddHHmmss}.png" (local time) and shares it; a picture of
  // the same second replaces the one before.
  void ShareScreen(std::string_view header, std::string_view body, engine::Renderer& renderer);
  // Waits for the end of the frame, so what the toggles changed is drawn, then shares the screen.
  engine::Routine CreateAndShareScreenshotFromScreenRoutine(std::string header, std::string body);

  static std::filesystem::path ScreenshotFolder();
  static std::string ScreenshotFileName(const engine::DateTime& localNow);

 private:
  std::shared_ptr<sdk::INativeSharingPlugin> _adapter;
};

class NativeSharingView : public engine::Component {
 public:
  static constexpr std::string_view Header = "Pinewick";

  static void Initialize(const FeatureFlagProperties& featureFlags, const NativeSharingButtonProperties& buttons);
  // Forgets what Initialize kept (a new game or a test).
  static void Reset();
  static bool IsEnabled();
  static bool IsButtonEnabled(NativeSharingButtonType type);
  // Starts the share on the live instance; nothing without sharing or an instance.
  static void CreateAndShareScreenshot(std::string body);
  static std::string StoreDownloadURL;

  static void FireBeforeScreenshotEvent();
  static void FireAfterScreenshotEvent();
  static engine::Event<> BeforeScreenshotEvent;
  static engine::Event<> AfterScreenshotEvent;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine ShareScreenshotRoutine(std::string body);
};

// On a reward dialog: visible only while its kind of share is enabled; a tap shares the screen
// with the local time as the text.
class NativeSharingButton : public engine::Component {
 public:
  void Initialize(NativeSharingButtonType type) { _buttonType = type; }
  bool AllowEnabled() const { return NativeSharingView::IsButtonEnabled(_buttonType); }
  void OnShareButtonClicked();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  NativeSharingButtonType _buttonType = NativeSharingButtonType::WheelOfFortune;
};

// Shows its object only on screenshots (activeInScreenshot) or only outside them.
class NativeSharingScreenshotToggle : public engine::Component {
 public:
  void Initialize(bool activeInScreenshot) { _activeInScreenshot = activeInScreenshot; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool _activeInScreenshot = false;
  engine::EventHandle _beforeHandle = 0;
  engine::EventHandle _afterHandle = 0;
};

// Writes the store's link into its text on screenshots (empty while no store link is set).
class NativeSharingStoreURLFetcher : public engine::Component {
 public:
  void Initialize(engine::Text* urlText);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ObjectRef<engine::Text> _urlText;
  engine::EventHandle _beforeHandle = 0;
};

}  // namespace isle
