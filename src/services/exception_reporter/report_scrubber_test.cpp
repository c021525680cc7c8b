/*
 * Passes whole texts through the scrubber and compares the exact output, so a case fails both when
 * a secret survives and when ordinary words or punctuation change. A second test checks the length
 * cap.
 */
#include "src/services/exception_reporter/report_scrubber.h"

#include <gtest/gtest.h>

#include <string>

namespace isle {
namespace {

TEST(ReportScrubberTest, PersonalDataLeavesNoTraceAndOrdinaryTextStays) {
  struct Case {
    std::string text;
    std::string scrubbed;
  };
  // The "saw" case names no secret: its run of 35 letters and digits is replaced for its length
  // and mixture alone.
  const Case cases[] = {
      {"Exception in Update of 'Shop': index 3 out of range", "Exception in Update of 'Shop': index 3 out of range"},
      {"mail ana.b+x@example.co.uk failed", "mail [email] failed"},
      {"password=hunter2 rest", "password=[redacted] rest"},
      {"{\"sessionToken\":\"abc\"}", "{\"sessionToken\":\"[redacted]\"}"},
      {"Authorization: Bearer eyJhbGciOiJI", "Authorization: [redacted] [redacted]"},
      {"key 0123456789abcdef0123456789abcdef", "key [redacted]"},
      {"saw 0123456789abcdef0123456789abcdefXYZ in body", "saw [redacted] in body"},
      {"version 1.4.1 on island IslandA", "version 1.4.1 on island IslandA"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(ReportScrubber::Scrub(test.text), test.scrubbed);
  }
}

// A run of 'a' has no digit and is not taken for a key, so the output length shows the cap alone:
// 32768 characters in, 16384 out.
TEST(ReportScrubberTest, LongTextsAreCapped) {
  EXPECT_EQ(ReportScrubber::Scrub(std::string(ReportScrubber::MaxTextBytes * 2, 'a')).size(),
            ReportScrubber::MaxTextBytes);
}

}  // namespace
}  // namespace isle
