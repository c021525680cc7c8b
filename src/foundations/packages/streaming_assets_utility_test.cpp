/*
 * Runs the loading routine on a component and steps the loop to check when the callback comes and
 * what it receives.
 */
#include "src/foundations/packages/streaming_assets_utility.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"

namespace isle {
namespace {

// A component with nothing of its own, needed only to start the coroutine.
class Host : public engine::Component {};

TEST(StreamingAssetsUtilityTest, CallsBackInALaterFrameWithTheTextOrNothing) {
  engine::testing::TempFolder data;
  std::filesystem::create_directories(data / "texts");
  std::ofstream(data / "texts" / "en.txt") << "key=Hello";
  engine::Resources::SetRoot(data.path());

  struct Case {
    const char* path;
    std::optional<std::string> text;
  };
  const Case cases[] = {{"texts/en.txt", "key=Hello"}, {"texts/missing.txt", std::nullopt}, {"../outside.txt", std::nullopt}};
  engine::Loop loop;
  Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::testing::LogCapture log;
    int calls = 0;
    // Differs from each expected answer, so a missing text must really be delivered as nothing.
    std::optional<std::string> text = "unset";
    host->StartCoroutine(StreamingAssetsUtility::LoadStreamingAssetAsync(c.path, [&](std::optional<std::string> answer) {
      ++calls;
      text = std::move(answer);
    }));
    // Starting the routine reads the file but must not yet call back.
    EXPECT_EQ(calls, 0);
    loop.Step(0.1);
    loop.Step(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text, c.text);
  }
  // The root is shared by the whole process, so it is reset before later tests could use this
  // temporary folder.
  engine::Resources::SetRoot({});
}

}  // namespace
}  // namespace isle
