// Turns a crash of native code into one report per process. This build has no native catcher: its
// implementation is a stub that never raises, so the path is in place but silent.
#pragma once

#include <atomic>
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
