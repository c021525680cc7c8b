/*
 * Compares the text and the error flag that ExceptionToString gives with expected ones for a null
 * exception, an aggregate and a wrapped exception, then checks the flag alone for a service error.
 */
#include "src/adsanalytics/firebase/firebase_extensions.h"

#include <gtest/gtest.h>

namespace isle {
namespace {

using Kind = sdk::TaskException::Kind;

sdk::TaskException Service(int code, std::string message, std::vector<sdk::TaskException> inner = {}) {
  return {Kind::Service, "FirebaseException", code, std::move(message), std::move(inner)};
}

TEST(FirebaseExceptionTextTest, FollowsTheChainAndLogsAsErrorAnythingButTheServicesCodeOne) {
  // The second child has an empty message, printed as "No message", and an inner exception at
  // depth 2, which is indented by eight spaces.
  const sdk::TaskException aggregate{Kind::Aggregate, "", 0, "two failed",
                                     {Service(1, "offline"), Service(1, "", {Service(1, "deeper")})}};
  // The outer kind alone raises the flag; the code 1 inside does not lower it again.
  const sdk::TaskException other{Kind::Other, "InvalidOperationException", 0, "bad state", {Service(1, "offline")}};
  const struct {
    const char* name;
    const sdk::TaskException* exception;
    std::string text;
    bool logAsError;
  } cases[] = {
      {"none", nullptr, "No exception", false},
      {"aggregate of code 1",
       &aggregate,
       "Encountered AggregateException with 2 inner exceptions with message: two failed\n"
       "    Encountered FirebaseException with error code 1 and message: offline\n"
       "    Encountered FirebaseException with error code 1 and message: No message\n"
       "        Encountered FirebaseException with error code 1 and message: deeper",
       false},
      {"other wrapping code 1",
       &other,
       "Encountered exception of type InvalidOperationException with message: bad state\n"
       "    Encountered FirebaseException with error code 1 and message: offline",
       true},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected value, so a function that left the flag untouched
    // would fail.
    bool logAsError = !c.logAsError;
    EXPECT_EQ(FirebaseExtensions::ExceptionToString(c.exception, logAsError), c.text) << c.name;
    EXPECT_EQ(logAsError, c.logAsError) << c.name;
  }
  // Code 3 shows that a service error other than 1 raises the flag without any wrapper around it.
  const sdk::TaskException failed = Service(3, "quota");
  bool logAsError = false;
  FirebaseExtensions::ExceptionToString(&failed, logAsError);
  EXPECT_TRUE(logAsError);
}

}  // namespace
}  // namespace isle
