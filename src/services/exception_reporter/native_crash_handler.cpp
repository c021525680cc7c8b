/*
 * Holds two ways of reporting a native crash. One takes an event from a platform catcher, builds
 * the record on the main thread and passes it to a delegate; the other hooks fatal signals and
 * writes a text prepared in advance to a file. The signal side shares one process-wide state
 * between the constructor, Prepare and the signal handler. The constructor fills that state before
 * it hooks a signal, and Prepare must have stored a text before a crash can leave a file.
 */
#include "src/services/exception_reporter/native_crash_handler.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "src/foundations/scheduling/main_thread_dispatcher.h"

namespace isle {

std::string WindowsNativeCrashData::ToJson() const {
  nlohmann::ordered_json json;
  json["userKey"] = userKey;
  json["gameVersion"] = gameVersion;
  json["screenViewBreadcrumbs"] = screenViewBreadcrumbs;
  nlohmann::ordered_json crumbs = nlohmann::ordered_json::array();
  for (const auto& record : pluginBreadcrumbs) {
    nlohmann::ordered_json metadata = nlohmann::ordered_json::object();
    for (const auto& [key, value] : record.metadata) metadata[key] = value;
    crumbs.push_back({{"name", record.name},
                      {"startTimeSinceStartup", record.startTime},
                      {"completeTimeSinceStartup", record.completionTime},
                      {"metadata", std::move(metadata)}});
  }
  json["pluginBreadcrumbs"] = std::move(crumbs);
  json["exceptionData"] = nlohmann::ordered_json::object();
  // With replace, bytes that are not valid UTF-8 become U+FFFD; the default handling throws, which
  // would lose the whole report.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

WindowsNativeCrashHandler::WindowsNativeCrashHandler(CreateGameDataDelegate createGameData,
                                                     NativeCrashCaughtDelegate onNativeCrashCaught,
                                                     std::unique_ptr<INativeCrashHandler> implementation)
    : _implementation(implementation ? std::move(implementation) : std::make_unique<NativeCrashHandlerStub>()),
      _createGameDataDelegate(std::move(createGameData)),
      _onNativeCrashCaughtDelegate(std::move(onNativeCrashCaught)),
      _guard(_lifetime.guard()) {
  _implementation->NativeExceptionCaughtEvent.Add(
      [this](const WindowsNativeExceptionData& data) { OnNativeExceptionCaught(data); });
}

WindowsNativeCrashHandler::~WindowsNativeCrashHandler() { Release(); }

// After this, a task still queued for the main thread stops at its guard check.
void WindowsNativeCrashHandler::Release() { _lifetime.Cancel(); }

WindowsNativeCrashData WindowsNativeCrashHandler::CurrentData(const WindowsNativeExceptionData& data) const {
  const WindowsNativeCrashGameData game = _createGameDataDelegate ? _createGameDataDelegate() : WindowsNativeCrashGameData{};
  // The order follows WindowsNativeCrashData, user key first, while the game data lists the
  // version first; both are strings, so a swap would still compile.
  return WindowsNativeCrashData{game.UserKey, game.GameVersion, game.ScreenViews, PluginBreadcrumbs::GetBreadcrumbs(),
                                data};
}

void WindowsNativeCrashHandler::OnNativeExceptionCaught(const WindowsNativeExceptionData& data) {
  // exchange returns the old value, so when two threads raise at once just one goes on.
  if (_hasReportedCrashThisSession.exchange(true)) return;
  // The data is captured by copy, since the reference need not outlive the raising call, and the
  // guard is tested before any member is used.
  MainThreadDispatcher::InvokeOnMainThread([this, guard = _guard, data] {
    if (!guard) return;
    if (_onNativeCrashCaughtDelegate) _onNativeCrashCaughtDelegate(CurrentData(data));
  });
}

// --- the desktop's catcher ---------------------------------------------------------------------

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t kSignalCount = std::size(kFatalSignals);

// Everything the signal handler touches is here, set up beforehand: it may not allocate or lock.
struct CrashState {
  char folder[PATH_MAX] = {};
  char path[PATH_MAX] = {};
  // Two buffers: the handler writes the one the index names, Prepare fills the other and flips it.
  char reports[2][DesktopNativeCrashHandler::MaxReportBytes] = {};
  std::size_t lengths[2] = {0, 0};
  std::atomic<int> current{0};
  std::atomic<bool> written{false};
  struct sigaction previous[kSignalCount] = {};
};
// An atomic that is not lock-free may take a lock inside, and a signal that interrupted its holder
// would then wait forever.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

CrashState* gCrash = nullptr;
std::atomic<bool> gArmed{false};
std::vector<char> gAlternateStack;

void WriteAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    // write may take fewer bytes than asked: if 10 of 16 go out, the next round sends the
    // remaining 6.
    const ssize_t wrote = ::write(fd, data, length);
    if (wrote <= 0) return;
    data += wrote;
    length -= static_cast<std::size_t>(wrote);
  }
}

void OnFatalSignal(int signal, siginfo_t* info, void* /*context*/) {
  CrashState* state = gCrash;
  std::size_t index = 0;
  while (index < kSignalCount && kFatalSignals[index] != signal) ++index;
  // The first fatal signal claims the file; a second one, on another thread or during the write,
  // skips to the hand-over below.
  if (state != nullptr && !state->written.exchange(true)) {
    const int report = state->current.load();
    // With no text prepared the file is not even opened, because O_TRUNC would wipe a report left
    // there earlier.
    if (state->lengths[report] > 0) {
      ::mkdir(state->folder, 0700);  // made only when there is something to keep
      const int fd = ::open(state->path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (fd >= 0) {
        WriteAll(fd, state->reports[report], state->lengths[report]);
        ::close(fd);
      }
    }
  }
  // The signal goes on to what was there before: a sanitizer's report, or the default death. A
  // fault the processor raised comes again when the handler returns, now to that handler and with
  // its own context; a signal that was sent is sent again.
  if (state != nullptr && index < kSignalCount) {
    ::sigaction(signal, &state->previous[index], nullptr);
  } else {
    ::signal(signal, SIG_DFL);
  }
  // A code of zero or less marks a signal sent by a process, as abort does, which does not recur
  // by itself. The signal is blocked while its handler runs, so the raised one is delivered on
  // return, to the action restored above.
  if (info == nullptr || info->si_code <= 0) ::raise(signal);
}

}  // namespace

DesktopNativeCrashHandler::DesktopNativeCrashHandler(const std::filesystem::path& file) {
  const std::string path = file.string();
  const std::string folder = file.parent_path().string();
  // The exchange stands last so that a rejected path does not take the one armed slot. Sizes must
  // stay below PATH_MAX to leave room for the closing zero.
  if (path.empty() || path.size() >= PATH_MAX || folder.size() >= PATH_MAX || gArmed.exchange(true)) return;
  // Never freed: a signal may come until the process ends.
  static CrashState* state = new CrashState();
  // The state outlives each catcher, so a later one starts afresh: it may write again, and an old
  // text cannot land in the new file.
  state->written = false;
  state->lengths[0] = state->lengths[1] = 0;
  std::memcpy(state->path, path.c_str(), path.size() + 1);
  std::memcpy(state->folder, folder.c_str(), folder.size() + 1);
  // Published before the signals are hooked below, so the handler finds the state filled.
  gCrash = state;
  stack_t current{};
  // A stack that is already set up, such as a sanitizer's, is kept. The setting belongs to the
  // calling thread alone, and the buffer is sized once because the system holds its address.
  if (gAlternateStack.empty() && ::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    // A stack overflow leaves no room on the thread's own stack for the handler.
    gAlternateStack.resize(std::max<std::size_t>(SIGSTKSZ, 64 * 1024));
    stack_t stack{};
    stack.ss_sp = gAlternateStack.data();
    stack.ss_size = gAlternateStack.size();
    ::sigaltstack(&stack, nullptr);
  }
  struct sigaction action {};
  action.sa_sigaction = &OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_ONSTACK | SA_SIGINFO;
  for (std::size_t i = 0; i < kSignalCount; ++i) ::sigaction(kFatalSignals[i], &action, &state->previous[i]);
  _armed = true;
}

DesktopNativeCrashHandler::~DesktopNativeCrashHandler() {
  if (!_armed) return;
  // The old actions go back before the slot is freed; otherwise the next catcher could save this
  // handler as its own previous action.
  for (std::size_t i = 0; i < kSignalCount; ++i) ::sigaction(kFatalSignals[i], &gCrash->previous[i], nullptr);
  gArmed = false;
}

bool DesktopNativeCrashHandler::Prepare(const std::string& report) {
  // A refused text leaves the one prepared before in force; exactly MaxReportBytes still fits.
  if (!_armed || report.size() > MaxReportBytes) return false;
  // The index alternates between 0 and 1. It is stored after the text and its length, so a signal
  // during the copy still finds the earlier report whole.
  const int next = 1 - gCrash->current.load();
  std::memcpy(gCrash->reports[next], report.data(), report.size());
  gCrash->lengths[next] = report.size();
  gCrash->current.store(next);
  return true;
}

}  // namespace isle
