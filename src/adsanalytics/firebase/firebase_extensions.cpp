/*
 * Turns a failed task's exception tree into indented text and picks the log level from what the
 * tree holds. One flag travels by reference through the recursion, which can raise it but not
 * lower it, so a single serious entry makes the whole text an error.
 */
#include "src/adsanalytics/firebase/firebase_extensions.h"

#include "src/foundations/packages/debug_utility.h"

namespace isle {

namespace {

void Append(const sdk::TaskException& exception, int depth, std::string& text, bool& logAsError) {
  const std::string message = exception.message.empty() ? "No message" : exception.message;
  if (!text.empty()) text += '\n';
  text += std::string(static_cast<std::size_t>(depth) * 4, ' ');
  switch (exception.kind) {
    case sdk::TaskException::Kind::Aggregate:
      text += "Encountered AggregateException with " + std::to_string(exception.inner.size()) +
              " inner exceptions with message: " + message;
      // An aggregate's children are siblings, each one level deeper. The return keeps the first
      // child from being printed again by the step after the switch.
      for (const sdk::TaskException& inner : exception.inner) Append(inner, depth + 1, text, logAsError);
      return;
    case sdk::TaskException::Kind::Service:
      text += "Encountered FirebaseException with error code " + std::to_string(exception.errorCode) +
              " and message: " + message;
      if (exception.errorCode != 1) logAsError = true;
      break;
    case sdk::TaskException::Kind::Other:
      text += "Encountered exception of type " + exception.typeName + " with message: " + message;
      logAsError = true;
      break;
  }
  // Outside aggregates only the first inner exception is followed.
  if (!exception.inner.empty()) Append(exception.inner.front(), depth + 1, text, logAsError);
}

}  // namespace

std::string FirebaseExtensions::ExceptionToString(const sdk::TaskException* exception, bool& logAsError) {
  logAsError = false;
  if (exception == nullptr) return "No exception";
  std::string text;
  Append(*exception, 0, text, logAsError);
  return text;
}

void FirebaseExtensions::LogTaskFailure(const DebugUtility& log, std::string_view task, sdk::TaskStatus status,
                                        const sdk::TaskException* exception) {
  bool logAsError = false;
  // The text has to be built before the level is chosen, because building it sets the flag. A null
  // exception leaves the flag false and so gives a warning, whatever the status.
  const std::string text = std::string(task) + " failed with the '" + sdk::TaskStatusName(status) +
                           "' status and exception:\n" + ExceptionToString(exception, logAsError);
  if (logAsError) {
    log.LogError(text);
  } else {
    log.LogWarning(text);
  }
}

}  // namespace isle
