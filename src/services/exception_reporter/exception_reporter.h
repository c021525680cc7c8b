// Reports exceptions the game survives: to the log and to the crash reporter.
#pragma once

#include <exception>

namespace isle {

class ExceptionReporter {
 public:
  static void ReportExceptionWithoutExit(const std::exception& exception);
};

}  // namespace isle
