// Font faces that cannot be opened: a shipped one is replaced by the system's, so texts still show.
#include "engine/ui/font_face.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"

namespace {

using engine::FontFace;
using engine::LogLevel;

// The first two cases need the system's DejaVu faces installed.
TEST(FontFaceTest, AMissingOrDamagedShippedFontIsReplacedByTheSystemsFace) {
  engine::testing::TempFolder data;
  std::filesystem::create_directories(data / "fonts");
  { std::ofstream(data / "fonts" / "DejaVuSans-Bold.ttf") << "not a font"; }
  // Must come before the loads, as the relative paths are looked up under this root.
  engine::Resources::SetRoot(data.path());
  struct Case {
    const char* path;
    const char* systemFile;  // none: no face serves
  };
  // A damaged file finds the system's face of the same name, a missing one with an unknown name
  // gets the plain face, and an absolute path gets no substitute.
  const Case cases[] = {
      {"fonts/DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf"},
      {"fonts/Missing.ttf", "DejaVuSans.ttf"},
      {"/nowhere/Missing.ttf", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Made anew for each case, so that a message from an earlier one cannot satisfy the checks.
    engine::testing::LogCapture log;
    const std::shared_ptr<FontFace> face = FontFace::Load(c.path);
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Font '") + c.path + "' could not be opened"));
    EXPECT_EQ(face->isValid(), c.systemFile != nullptr);
    EXPECT_EQ(face->HasGlyph(U'A'), c.systemFile != nullptr);
    EXPECT_EQ(face->AtSize(24) != nullptr, c.systemFile != nullptr);
    if (c.systemFile != nullptr) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.systemFile));
    }
  }
  // The root outlives the test, so it is reset before the temporary folder goes away.
  engine::Resources::SetRoot({});
}

}  // namespace
