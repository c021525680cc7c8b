#include "engine/core/application.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/file_system.h"
#include "engine/core/log.h"

extern char** environ;

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "isletown";
constexpr const char* kDefaultVersion = "1.4.1";

struct ApplicationState {
  std::mutex mutex;
  fs::path dataPathOverride;
  std::optional<fs::path> dataPath;  // resolved and created on first use
  int targetFrameRate = -1;
  int antiAliasing = 0;
  std::string version = kDefaultVersion;
  Application::UrlOpener opener;
  Application::WindowMinimizer minimizer;
  int minimizeRequests = 0;
  std::atomic<bool> quitRequested = false;
  std::atomic<bool> batchMode = false;
};

ApplicationState& State() {
  static ApplicationState state;
  return state;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
  passwd entry {};
  passwd* found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    return found->pw_dir;
  }
  return {};
}

fs::path DefaultDataPath() {
  // Relative values are to be ignored, so a stray setting cannot move the saves with the working folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return fs::path(xdg) / kFolderName;
  }
  if (std::string home = HomeFolder(); !home.empty()) return fs::path(home) / ".local" / "share" / kFolderName;
  std::error_code error;
  fs::path here = fs::current_path(error);
  fs::path fallback = (error ? fs::path(".") : here) / (std::string(kFolderName) + "-data");
  Log::WarningFormat("No home folder is known; keeping the game's data in '{0}'.", fallback.string());
  return fallback;
}

// Outside input goes into the log with its control characters made visible.
std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Web pages, and mail to the support address (whose text the caller percent-encodes).
bool IsOpenableAddress(std::string_view url) {
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme == "mailto") {
    // A recipient is required; a bare "mailto:?body=" would let the text pick one.
    if (colon + 1 == url.size() || url[colon + 1] == '?') return false;
  } else if (scheme == "http" || scheme == "https") {
    if (url.substr(colon, 3) != "://" || colon + 3 == url.size()) return false;
  } else {
    return false;
  }
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool OpenWithDesktop(const std::string& url) {
  // The address is one argument of its own and no shell sees it.
  char program[] = "xdg-open";
  std::string argument = url;
  char* argv[] = {program, argument.data(), nullptr};
  pid_t pid = 0;
  int result = ::posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
  if (result != 0) {
    Log::ErrorFormat("Could not start xdg-open for '{0}': {1}", url, std::strerror(result));
    return false;
  }
  // Reaps the child so it does not linger as a zombie while the game runs.
  try {
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // The address is open all the same; only the finished child stays listed until the game ends.
  }
  return true;
}

std::string LanguageOfLocale(std::string_view locale) {
  std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code.size() < 2 || code.size() > 3) return "en";  // also "C" and "POSIX"
  std::string result;
  for (char c : code) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
    result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return result;
}

}  // namespace

fs::path Application::persistentDataPath() {
  ApplicationState& state = State();
  fs::path requested;
  {
    std::lock_guard lock(state.mutex);
    if (state.dataPath) return *state.dataPath;
    requested = state.dataPathOverride;
  }
  // Resolved outside the lock: a log handler may ask for the folder in turn.
  fs::path path = requested.empty() ? DefaultDataPath() : requested;
  if (std::error_code error = FileSystem::CreateDirectories(path)) {
    Log::ErrorFormat("Could not create the data folder '{0}': {1}", path.string(), error.message());
  }
  std::lock_guard lock(state.mutex);
  if (!state.dataPath && state.dataPathOverride == requested) state.dataPath = path;
  return path;
}

void Application::SetPersistentDataPath(fs::path folder) {
  if (!folder.empty()) {
    // Held absolute, so a later change of the working folder does not move the data.
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    if (!error) folder = std::move(absolute);
  }
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  state.dataPathOverride = std::move(folder);
  state.dataPath.reset();
}

int Application::targetFrameRate() {
  std::lock_guard lock(State().mutex);
  return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  std::lock_guard lock(State().mutex);
  State().targetFrameRate = framesPerSecond;
}

int Application::antiAliasing() {
  std::lock_guard lock(State().mutex);
  return State().antiAliasing;
}

void Application::SetAntiAliasing(int samples) {
  std::lock_guard lock(State().mutex);
  State().antiAliasing = samples;
}

void Application::Quit() { State().quitRequested = true; }

bool Application::IsQuitRequested() { return State().quitRequested; }

void Application::MinimizeWindow() {
  WindowMinimizer minimizer;
  {
    std::lock_guard lock(State().mutex);
    ++State().minimizeRequests;
    minimizer = State().minimizer;
  }
  if (minimizer) minimizer();
}

int Application::minimizeRequestCount() {
  std::lock_guard lock(State().mutex);
  return State().minimizeRequests;
}

void Application::SetWindowMinimizer(WindowMinimizer minimizer) {
  std::lock_guard lock(State().mutex);
  State().minimizer = std::move(minimizer);
}

bool Application::OpenURL(std::string_view url) {
  if (!IsOpenableAddress(url)) {
    Log::ErrorFormat("Refused to open '{0}': only http, https and mailto addresses are opened.", Printable(url));
    return false;
  }
  UrlOpener opener;
  {
    std::lock_guard lock(State().mutex);
    opener = State().opener;
  }
  std::string address(url);
  return opener ? opener(address) : OpenWithDesktop(address);
}

void Application::SetUrlOpener(UrlOpener opener) {
  std::lock_guard lock(State().mutex);
  State().opener = std::move(opener);
}

std::string Application::platform() { return "Linux"; }

std::string Application::operatingSystem() {
  utsname info {};
  if (::uname(&info) != 0) return platform();
  return Format("{0} {1} {2}", info.sysname, info.release, info.machine);
}

std::string Application::version() {
  std::lock_guard lock(State().mutex);
  return State().version;
}

void Application::SetVersion(std::string version) {
  std::lock_guard lock(State().mutex);
  State().version = std::move(version);
}

bool Application::isDevelopmentBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

std::string Application::systemLanguage() {
  // The first variable that is set decides, as for the C library's message catalogues.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return LanguageOfLocale(value);
  }
  return "en";
}

bool Application::isBatchMode() { return State().batchMode; }

void Application::SetBatchMode(bool batchMode) { State().batchMode = batchMode; }

void Application::ResetForTests() {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  state.dataPathOverride.clear();
  state.dataPath.reset();
  state.targetFrameRate = -1;
  state.antiAliasing = 0;
  state.version = kDefaultVersion;
  state.opener = nullptr;
  state.minimizer = nullptr;
  state.minimizeRequests = 0;
  state.quitRequested = false;
  state.batchMode = false;
}

}  // namespace engine
