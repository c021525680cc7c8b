/*
 * Formats each message for stderr and passes it to the attached handlers, with one lock around
 * both steps. The other logging calls end up in Write, and the settings and the handler list are
 * changed under the same lock. All of it lives in a single state made on first use.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct LogState {
  std::recursive_mutex mutex;  // a handler may log in turn
  Event<LogLevel, const std::string&> handlers;
  LogLevel echoLevel = LogLevel::Info;
  bool echoEnabled = true;
};

// Never destroyed: whatever runs during the process's exit (a static's destructor, a thread
// still ending) may still log.
LogState& State() {
  static LogState* const state = new LogState;
  return *state;
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  // A string_view need not end in a null character, which the %s below relies on.
  std::string text(message);
  std::lock_guard lock(state.mutex);
  if (state.echoEnabled && level >= state.echoLevel) std::fprintf(stderr, "[%s] %s\n", ToString(level), text.c_str());
  // Handlers run with the lock held, so a slow one holds up logging on other threads.
  state.handlers.Fire(level, text);
}

void Log::Exception(const std::exception& error) { Error(Format("Exception: {0}", error.what())); }

EventHandle Log::AddHandler(Handler handler) {
  std::lock_guard lock(State().mutex);
  return State().handlers.Add(std::move(handler));
}

void Log::RemoveHandler(EventHandle handle) {
  std::lock_guard lock(State().mutex);
  State().handlers.Remove(handle);
}

void Log::SetEchoLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().echoLevel = level;
}

void Log::SetEchoEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().echoEnabled = enabled;
}

}  // namespace engine
