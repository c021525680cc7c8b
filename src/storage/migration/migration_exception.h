// A save branch that could not be brought up to date: its version is corrupted or a step failed.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace isle {

class MigrationException : public std::runtime_error {
 public:
  explicit MigrationException(const std::string& message, std::exception_ptr cause = nullptr)
      : std::runtime_error(message), _cause(std::move(cause)) {}

  // The failure of the step, when a step failed.
  const std::exception_ptr& Cause() const { return _cause; }

 private:
  std::exception_ptr _cause;
};

}  // namespace isle
