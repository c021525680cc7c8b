// Collects what is logged while it lives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

// Registers a log handler for its own lifetime. The handler holds this object's address, so the
// destructor has to remove it, and copying is disabled because a copy would remove the same
// handler a second time.
class LogCapture {
 public:
  LogCapture() {
    handle_ = Log::AddHandler([this](LogLevel level, const std::string& text) { lines_.emplace_back(level, text); });
  }
  ~LogCapture() { Log::RemoveHandler(handle_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(LogLevel level, std::string_view part) const { return Count(level, part) > 0; }
  // The level must match exactly and the text only in part. A line counts once even if the part
  // occurs in it twice.
  std::size_t Count(LogLevel level, std::string_view part) const {
    std::size_t count = 0;
    for (const auto& [lineLevel, text] : lines_) {
      if (lineLevel == level && text.find(part) != std::string::npos) ++count;
    }
    return count;
  }
  bool Any(LogLevel level) const {
    for (const auto& line : lines_) {
      if (line.first == level) return true;
    }
    return false;
  }

 private:
  EventHandle handle_ = 0;
  std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace engine::testing
