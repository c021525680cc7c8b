// The running application as the game sees it: where its data lives, its frame-rate wish, quitting,
// opening web addresses and what it knows about the machine. Safe to call from any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Application {
 public:
  // Hands an address to the desktop; returns whether it was started.
  using UrlOpener = std::function<bool(const std::string& url)>;

  // $XDG_DATA_HOME/isletown, else ~/.local/share/isletown, unless a folder was set. Created on first use.
  static std::filesystem::path persistentDataPath();
  // An empty path goes back to the default folder.
  static void SetPersistentDataPath(std::filesystem::path folder);

  // Frames per second the loop should aim for; zero or less means as fast as it can.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Samples of anti-aliasing the renderer may use; 0 is off. SDL's renderers draw without it, so
  // this is the wish the frame-rate watch switches, kept for a renderer that can honour it.
  static int antiAliasing();
  static void SetAntiAliasing(int samples);

  // Asks the loop to end after the current frame.
  static void Quit();
  static bool IsQuitRequested();

  // Sends the window to the background (minimised), keeping the game running. Without a window the
  // call is only counted.
  using WindowMinimizer = std::function<void()>;
  static void MinimizeWindow();
  static int minimizeRequestCount();
  // Set by the window while it exists; an empty function removes it.
  static void SetWindowMinimizer(WindowMinimizer minimizer);

  // Only http, https and mailto addresses without spaces or control characters are opened, with the
  // desktop's handler and no shell; anything else is refused and logged.
  static bool OpenURL(std::string_view url);
  // Replaces the desktop opener (tests record the address); an empty function restores it.
  static void SetUrlOpener(UrlOpener opener);

  static std::string platform();
  static std::string operatingSystem();

  static std::string version();
  static void SetVersion(std::string version);

  static bool isDevelopmentBuild();

  // ISO 639 language code of the user's locale ("de" for de_DE.UTF-8); "en" when none is set.
  static std::string systemLanguage();

  // Running without a window (tests, --headless).
  static bool isBatchMode();
  static void SetBatchMode(bool batchMode);

  // Every setting back to its default, as at process start.
  static void ResetForTests();
};

}  // namespace engine
