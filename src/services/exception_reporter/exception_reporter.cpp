#include "src/services/exception_reporter/exception_reporter.h"

#include "engine/core/log.h"
#include "sdk/crash_reporter/crash_reporter_sdk.h"

namespace isle {

void ExceptionReporter::ReportExceptionWithoutExit(const std::exception& exception) {
  engine::Log::Exception(exception);
  sdk::CrashReporterSdk::Get()->RecordException(exception.what());
}

}  // namespace isle
