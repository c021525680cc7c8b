// Turns a crash of native code into one report per process. A phone's catcher raises an event and
// the report is made on the main thread; this desktop's catcher cannot wait for the main thread once
// a fatal signal came, so it writes the report prepared last and the next start sends it.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

// What a platform knows of the native exception; nothing in this game.
struct WindowsNativeExceptionData {};

struct WindowsNativeCrashGameData {
  std::string GameVersion;
  std::string UserKey;
  std::vector<std::string> ScreenViews;
};

struct WindowsNativeCrashData {
  std::string userKey;
  std::string gameVersion;
  std::vector<std::string> screenViewBreadcrumbs;
  std::vector<PluginBreadcrumb::Record> pluginBreadcrumbs;
  WindowsNativeExceptionData exceptionData;

  // Compact JSON, members named after the fields; the exception data is an empty object.
  std::string ToJson() const;
};

class INativeCrashHandler {
 public:
  virtual ~INativeCrashHandler() = default;
  // May be raised on any thread.
  engine::Event<const WindowsNativeExceptionData&> NativeExceptionCaughtEvent;
};

class NativeCrashHandlerStub : public INativeCrashHandler {};

// A fatal signal (a bad access, an abort, a bus or arithmetic fault, an illegal instruction) writes
// the text prepared last to the file, once per process, and then the signal goes on as before (to
// the handler it found, or the default death). One catcher per process is armed; a second is inert.
class DesktopNativeCrashHandler : public INativeCrashHandler {
 public:
  explicit DesktopNativeCrashHandler(const std::filesystem::path& file);
  ~DesktopNativeCrashHandler() override;
  DesktopNativeCrashHandler(const DesktopNativeCrashHandler&) = delete;
  DesktopNativeCrashHandler& operator=(const DesktopNativeCrashHandler&) = delete;

  bool IsArmed() const { return _armed; }
  // What a crash writes from now on; a text past the limit is not taken.
  static constexpr std::size_t MaxReportBytes = 256 * 1024;
  bool Prepare(const std::string& report);

 private:
  bool _armed = false;
};

class WindowsNativeCrashHandler {
 public:
  using CreateGameDataDelegate = std::function<WindowsNativeCrashGameData()>;
  using NativeCrashCaughtDelegate = std::function<void(const WindowsNativeCrashData&)>;

  // implementation: none for the stub.
  WindowsNativeCrashHandler(CreateGameDataDelegate createGameData, NativeCrashCaughtDelegate onNativeCrashCaught,
                            std::unique_ptr<INativeCrashHandler> implementation = nullptr);
  ~WindowsNativeCrashHandler();
  WindowsNativeCrashHandler(const WindowsNativeCrashHandler&) = delete;
  WindowsNativeCrashHandler& operator=(const WindowsNativeCrashHandler&) = delete;

  void Release();
  INativeCrashHandler& Implementation() { return *_implementation; }
  // The record a crash now would give: the game's context and the plugin breadcrumbs.
  WindowsNativeCrashData CurrentData(const WindowsNativeExceptionData& data = {}) const;

 private:
  void OnNativeExceptionCaught(const WindowsNativeExceptionData& data);

  std::unique_ptr<INativeCrashHandler> _implementation;
  CreateGameDataDelegate _createGameDataDelegate;
  NativeCrashCaughtDelegate _onNativeCrashCaughtDelegate;
  std::atomic<bool> _hasReportedCrashThisSession{false};
  engine::Lifetime _lifetime;
  engine::LifeGuard _guard;  // taken on the main thread; copies go to whichever thread raises
};

}  // namespace isle
