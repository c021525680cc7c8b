// Deletes the player's accounts on request, through the forever routine runner.
#pragma once

namespace isle {

class RoutineRunner;

class AccountsDeleter {
 public:
  explicit AccountsDeleter(RoutineRunner& routineRunner) : _routineRunner(routineRunner) {}

 private:
  [[maybe_unused]] RoutineRunner& _routineRunner;
};

}  // namespace isle
