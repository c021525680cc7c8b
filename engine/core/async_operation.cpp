#include "engine/core/async_operation.h"

#include <cmath>
#include <exception>

#include "engine/core/log.h"

namespace engine {

void AsyncOperation::SetProgress(float progress) {
  if (_done) return;
  if (!std::isfinite(progress)) return;
  _progress = progress < 0 ? 0 : (progress > 1 ? 1 : progress);
}

void AsyncOperation::Complete(std::string error) {
  if (_done) return;
  _done = true;
  _error = std::move(error);
  if (_error.empty()) _progress = 1;
  auto keepAlive = weak_from_this().lock();  // a handler may drop the last owner
  try {
    completed.Fire(*this);
  } catch (const std::exception& e) {
    Log::Error(Format("Exception in a completion handler: {0}", e.what()));
  } catch (...) {
    Log::Error("Exception in a completion handler: unknown");
  }
}

}  // namespace engine
