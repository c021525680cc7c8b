// Texts laid out with the interface's default face (DejaVu Sans and the installed fallbacks) and
// drawn offscreen on a 400x200 overlay canvas.
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <unicode/unistr.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_face.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Drives the text component through real canvas updates and compares the resulting layout, and
// often the drawn pixels, with what each case expects. The shared fixture builds a loop, an
// offscreen renderer, a camera with a black background and a canvas, and each test places one
// label on it. Tests that read pixels or textures advance the loop by a frame first, while several
// that need only the layout force a canvas update instead. The layout is then read from the
// label's own generator, and some tests fill a separate generator to have something to compare it
// with.
constexpr double kFrame = 1.0 / 60;
constexpr Color32 kBlack{0, 0, 0, 255};

class TextTest : public testing::Test {
 protected:
  // Runs before each test body. A failed ASSERT here makes GoogleTest skip the body, so the tests
  // use the renderer without checking it for null.
  void SetUp() override {
    renderer = OffscreenRenderer::Create(400, 200);
    ASSERT_NE(renderer, nullptr);
    frames = std::make_unique<FrameRenderer>(loop, *renderer);
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::FromColor32(kBlack));
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }

  // Anchors and pivot are all zero, so the area's x and y become the position and its width and
  // height the size. The tests pass the same rectangles to InkWhere, which works because both
  // count from the same corner at one unit per pixel.
  Text* Label(std::string content, Rect area, int size = 24) {
    RectTransform* rect = RectTransform::Create("Label", canvas->rectTransform());
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({area.x, area.y});
    rect->SetSizeDelta({area.width, area.height});
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetText(std::move(content));
    return text;
  }

  // Pixels of the screen that are clearly lit, with their mean x.
  struct Ink {
    int count = 0;
    double meanX = 0;
  };
  // Reads back the whole frame on each call, so a loop step has to come first. The area must lie
  // within the 400x200 screen, as no index is checked. The filter is a plain function pointer,
  // which means a lambda passed here cannot capture.
  Ink InkWhere(Rect area, bool (*pick)(Color32)) {
    Ink ink;
    const std::vector<Color32> pixels = renderer->ReadPixels();
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
        // The 400 is the row length and must match the width given to OffscreenRenderer::Create.
        if (pick(pixels[static_cast<size_t>(y) * 400 + x])) {
          ++ink.count;
          ink.meanX += x;
        }
      }
    }
    // Until here meanX holds the sum of the x positions. With no matching pixel it stays 0, so
    // callers check the count before relying on the mean.
    if (ink.count > 0) ink.meanX /= ink.count;
    return ink;
  }

  // ICU strings are UTF-16, so the index moves by one unit for most characters and by two for a
  // surrogate pair. That way a character beyond U+FFFF comes out once, not as two halves.
  static std::u32string CodePoints(const std::string& utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    std::u32string out;
    for (int32_t i = 0; i < text.length(); i += U16_LENGTH(text.char32At(i))) {
      out.push_back(static_cast<char32_t>(text.char32At(i)));
    }
    return out;
  }

  // Members are destroyed in reverse order: the frame renderer goes first, then the offscreen
  // renderer and the loop it was built from. Keep this order when adding members.
  Loop loop;
  std::unique_ptr<OffscreenRenderer> renderer;
  std::unique_ptr<FrameRenderer> frames;
  Canvas* canvas = nullptr;
};

const char* const kLongEnglish =
    "The harbour master asks every captain to moor at the northern pier before the evening tide comes in.";

TEST_F(TextTest, LongEnglishLabelWrapsInsideItsBox) {
  Text* text = Label(kLongEnglish, {10, 10, 300, 180}, 24);
  loop.Step(kFrame);
  const TextGenerator& layout = text->cachedTextGenerator();
  ASSERT_GT(layout.lines().size(), 2u);
  for (const TextLine& line : layout.lines()) EXPECT_LE(line.width, 300.01f);
  EXPECT_FALSE(layout.truncated());
  // Lines follow each other downwards.
  for (size_t i = 1; i < layout.lines().size(); ++i) EXPECT_GT(layout.lines()[i].top, layout.lines()[i - 1].top);
  EXPECT_GT(InkWhere({10, 10, 300, 180}, [](Color32 c) { return c.r > 128; }).count, 500);
  // The box ends at x = 310, so the strip from 320 to 399 stays dark unless a line runs out of it.
  EXPECT_EQ(InkWhere({320, 0, 80, 200}, [](Color32 c) { return c.r > 128; }).count, 0);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  Text* text = Label(kLongEnglish, {0, 0, 300, 90}, 24);
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(8);
  text->SetResizeTextMaxSize(60);
  loop.Step(kFrame);
  const TextGenerator& layout = text->cachedTextGenerator();
  const int used = layout.fontSizeUsedForBestFit();
  // Strictly between the limits, so the size comes from the fitting and not from a clamp at 8 or
  // 60.
  EXPECT_GT(used, 8);
  EXPECT_LT(used, 60);
  EXPECT_LE(layout.extents().y, 90.01f);
  EXPECT_FALSE(layout.truncated());

  // Lays the same text out in the same box with a fixed size one above the chosen one. It must
  // fail to fit, either by losing lines at the bottom or by being wider than 300, which shows that
  // the choice was not merely a size that fits.
  TextGenerationSettings larger = text->GetGenerationSettings({300, 90});
  larger.resizeTextForBestFit = false;
  larger.fontSize = used + 1;
  TextGenerator check;
  check.Populate(kLongEnglish, larger);
  EXPECT_TRUE(check.truncated() || check.extents().x > 300.01f) << "one size up still fits";

  // The same text in a box too small for the minimum keeps the minimum.
  text->rectTransform()->SetSizeDelta({40, 10});
  loop.Step(kFrame);
  EXPECT_EQ(text->cachedTextGenerator().fontSizeUsedForBestFit(), 8);
}

// One pair of wrap modes with the outcome expected of the long sentence in a 200x60 box at size
// 20, where it fits neither on one line nor, once wrapped, in the height.
struct OverflowCase {
  const char* name;
  HorizontalWrapMode horizontal;
  VerticalWrapMode vertical;
  bool oneLine;    // the text stays on one line, wider than the box
  bool truncated;  // lines below the box are dropped
};

class TextOverflowTest : public TextTest, public testing::WithParamInterface<OverflowCase> {};

TEST_P(TextOverflowTest, WrapAndTruncateAsAsked) {
  const OverflowCase& c = GetParam();
  Text* text = Label(kLongEnglish, {0, 0, 200, 60}, 20);
  text->SetHorizontalOverflow(c.horizontal);
  text->SetVerticalOverflow(c.vertical);
  Canvas::ForceUpdateCanvases();
  const TextGenerator& layout = text->cachedTextGenerator();
  EXPECT_EQ(layout.lines().size() == 1, c.oneLine);
  if (c.oneLine) {
    EXPECT_GT(layout.extents().x, 200);
  }
  EXPECT_EQ(layout.truncated(), c.truncated);
  if (c.truncated) {
    // The extents cover the lines that were kept, so truncated text stays within 60, while wrapped
    // text that may overflow must reach past it.
    EXPECT_LE(layout.extents().y, 60.01f);
  } else if (!c.oneLine) {
    EXPECT_GT(layout.extents().y, 60);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextOverflowTest,
    testing::Values(OverflowCase{"WrapTruncate", HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, false, true},
                    OverflowCase{"WrapOverflow", HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, false, false},
                    OverflowCase{"OverflowOverflow", HorizontalWrapMode::Overflow, VerticalWrapMode::Overflow, true,
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, LineSpacingSpreadsTheLines) {
  Text* text = Label("one\ntwo\nthree", {0, 0, 200, 200}, 20);
  Canvas::ForceUpdateCanvases();
  // The top is copied as a number because the next update lays the text out again in the same
  // generator. Doubling the spacing doubles this value only if the first line starts at 0: with a
  // line step of 24, the second top goes from 24 to 48.
  const float single = text->cachedTextGenerator().lines().at(1).top;
  text->SetLineSpacing(2);
  Canvas::ForceUpdateCanvases();
  ASSERT_EQ(text->cachedTextGenerator().lines().size(), 3u);
  EXPECT_NEAR(text->cachedTextGenerator().lines().at(1).top, single * 2, 0.01f);
}

struct AlignCase {
  const char* name;
  TextAnchor anchor;
  float left;  // where the single line starts: 0 left, 1 right end at the box's edge
  float top;   // its top: 0 at the box's top, 1 its bottom at the box's bottom
};

class TextAlignTest : public TextTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, LineSitsWhereTheAlignmentSays) {
  const AlignCase& c = GetParam();
  Text* text = Label("Harbour", {0, 0, 300, 100}, 20);
  text->SetAlignment(c.anchor);
  Canvas::ForceUpdateCanvases();
  const TextLine& line = text->cachedTextGenerator().lines().at(0);
  const TextPiece& piece = text->cachedTextGenerator().pieces().at(0);
  EXPECT_NEAR(piece.rect.x, (300 - line.width) * c.left, 0.5f);
  EXPECT_NEAR(line.top, (100 - line.height) * c.top, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignTest,
                         testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, 0, 0},
                                         AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                         AlignCase{"LowerRight", TextAnchor::LowerRight, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, ArabicIsShapedAndRunsRightToLeft) {
  ASSERT_TRUE(TextGenerator::ShapingAvailable());
  // "Peace be upon you": the first word (logically) red, the second blue.
  Text* text = Label("<color=#FF0000>السلام</color> <color=#0000FF>عليكم</color>", {0, 100, 400, 100}, 40);
  loop.Step(kFrame);
  const TextGenerator& layout = text->cachedTextGenerator();
  ASSERT_EQ(layout.lines().size(), 1u);
  // The space between the words lies outside both colour tags and has no strong direction of its
  // own, so only the word pieces are checked.
  for (const TextPiece& piece : layout.pieces()) {
    if (piece.text != " ") {
      EXPECT_TRUE(piece.rightToLeft) << piece.text;
    }
  }
  // Each filter wants one channel bright and the other dark, which leaves out white and the faint
  // edges of glyphs.
  const Ink red = InkWhere({0, 100, 400, 100}, [](Color32 c) { return c.r > 100 && c.b < 60; });
  const Ink blue = InkWhere({0, 100, 400, 100}, [](Color32 c) { return c.b > 100 && c.r < 60; });
  // These stop the test if a colour is missing, since an empty result has a mean of 0 and would
  // make the comparison below meaningless.
  ASSERT_GT(red.count, 50);
  ASSERT_GT(blue.count, 50);
  EXPECT_GT(red.meanX, blue.meanX) << "the first word is read first, at the right";

  // Joined letters: the shaped word is not its letters drawn one by one.
  const std::string word = "سلام";
  TextGenerationSettings settings = text->GetGenerationSettings({400, 100});
  // Overflow keeps the word on one line, so its width is compared whole.
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  TextGenerator joined;
  joined.Populate(word, settings);
  float isolated = 0;
  // Each letter gets its own generator and so has no neighbours to join with. The sum of these
  // widths is what the word would take without joining.
  for (char32_t c : CodePoints(word)) {
    std::string letter;
    icu::UnicodeString(static_cast<UChar32>(c)).toUTF8String(letter);
    TextGenerator one;
    one.Populate(letter, settings);
    isolated += one.extents().x;
  }
  // Rounded to whole units, so that tiny floating-point differences in the sum cannot pass for
  // shaping.
  EXPECT_NE(std::lround(joined.extents().x), std::lround(isolated));
}

struct ScriptCase {
  const char* name;
  const char* text;
};

class TextScriptTest : public TextTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(TextScriptTest, RendersWithAFaceThatHasTheGlyphs) {
  const ScriptCase& c = GetParam();
  const std::shared_ptr<FontFace> primary = FontFace::Default();
  bool primaryLacks = false;
  // ASCII is left out so that the space in the Hindi text does not count. If the default face had
  // all the glyphs, the checks below would pass without any fallback being used.
  for (char32_t cp : CodePoints(c.text)) primaryLacks = primaryLacks || (cp > 0x7f && !primary->HasGlyph(cp));
  EXPECT_TRUE(primaryLacks) << "the test means to exercise a fallback";

  Text* text = Label(c.text, {0, 0, 400, 200}, 32);
  loop.Step(kFrame);
  const TextGenerator& layout = text->cachedTextGenerator();
  ASSERT_FALSE(layout.pieces().empty());
  for (const TextPiece& piece : layout.pieces()) {
    ASSERT_NE(piece.face, nullptr);
    for (char32_t cp : CodePoints(piece.text)) {
      EXPECT_TRUE(piece.face->HasGlyph(cp)) << "U+" << std::hex << static_cast<unsigned>(cp) << " in " << piece.face->path();
    }
  }
  EXPECT_GT(InkWhere({0, 0, 400, 200}, [](Color32 p) { return p.r > 128; }).count, 200);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextScriptTest,
                         testing::Values(ScriptCase{"Japanese", "こんにちは、世界"},
                                         ScriptCase{"Hindi", "नमस्ते दुनिया"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, RichTextSizesBoldAndColours) {
  Text* text = Label("plain <size=40>big</size> <b>bold</b> <color=lime>green</color> <oops>", {0, 0, 400, 200}, 20);
  // Keeps everything on one line, which the comparison of heights and tops at the end depends on.
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  Canvas::ForceUpdateCanvases();
  const TextGenerator& layout = text->cachedTextGenerator();
  EXPECT_EQ(layout.plainText(), "plain big bold green <oops>");
  // These point into the generator's vector of pieces and hold only until the next layout, so
  // nothing may update the canvas before the last check.
  const TextPiece* big = nullptr;
  const TextPiece* bold = nullptr;
  const TextPiece* green = nullptr;
  const TextPiece* plain = nullptr;
  for (const TextPiece& piece : layout.pieces()) {
    if (piece.text == "big") big = &piece;
    if (piece.text == "bold") bold = &piece;
    if (piece.text == "green") green = &piece;
    // The other words are cut off exactly by their tags, but this piece may carry the space that
    // follows it, hence the match on its beginning.
    if (piece.text.starts_with("plain")) plain = &piece;
  }
  ASSERT_TRUE(big && bold && green && plain);
  EXPECT_EQ(big->pixelSize, 40);
  EXPECT_EQ(plain->pixelSize, 20);
  EXPECT_GT(big->rect.height, plain->rect.height);
  EXPECT_NE(bold->style, plain->style);
  EXPECT_TRUE(green->colored);
  // The extra parentheses keep the preprocessor from splitting the braces at their commas into
  // several macro arguments.
  EXPECT_EQ(green->color.ToColor32(), (Color32{0, 255, 0, 255}));
  // Baselines line up: the big piece reaches higher, not lower.
  EXPECT_LT(big->rect.y, plain->rect.y);
}

TEST_F(TextTest, PictureIsMadeOnceAndKeptWhileOnlyTheColourChanges) {
  Text* text = Label("Coins", {0, 0, 200, 50}, 24);
  loop.Step(kFrame);
  // Holding a shared pointer keeps the first texture alive, so a later one cannot land at the same
  // address and the comparisons by pointer stay reliable.
  const std::shared_ptr<Texture> first = text->mainTexture();
  ASSERT_NE(first, nullptr);
  loop.Step(kFrame);
  // Colour and position change together here, and the texture must survive both. Only the new
  // string further down may replace it.
  text->SetColor({1, 0.5f, 0, 1});
  text->rectTransform()->SetAnchoredPosition({50, 50});
  loop.Step(kFrame);
  EXPECT_EQ(text->mainTexture(), first);
  text->SetText("Gems");
  loop.Step(kFrame);
  EXPECT_NE(text->mainTexture(), first);
}

TEST_F(TextTest, PreferredSizeDrivesLayout) {
  Text* text = Label("Harbour", {0, 0, 10, 10}, 20);
  // The box is only 10 wide, so a result above 40 shows that the preferred width does not depend
  // on the box. No canvas update is needed before asking.
  const float width = text->preferredWidth();
  EXPECT_GT(width, 40);
  EXPECT_LT(width, 120);
  text->SetText("Harbour master");
  EXPECT_GT(text->preferredWidth(), width);
  text->rectTransform()->SetSizeDelta({60, 10});
  EXPECT_GT(text->preferredHeight(), 40);  // wrapped onto two lines
}

// Set in a box exactly as wide as it asks for, a text stays whole on one line, whatever its scripts
// and directions: the box is measured as the line is drawn.
class TextPreferredWidthTest : public TextTest, public testing::WithParamInterface<const char*> {};

TEST_P(TextPreferredWidthTest, FitsOnOneLineInABoxOfItsPreferredWidth) {
  Text* text = Label(GetParam(), {0, 0, 10, 60});
  // Set before the width is measured, because bold changes the width. The box has no slack, so if
  // measuring and laying out disagree the line can break in two.
  text->SetFontStyle(FontStyle::Bold);
  text->rectTransform()->SetSizeDelta({text->preferredWidth(), 60});
  loop.Step(kFrame);
  const TextGenerator& laid = text->cachedTextGenerator();
  EXPECT_EQ(laid.lines().size(), 1u);
  EXPECT_FALSE(laid.truncated());
  // The cases contain no tags, so the plain text must equal the input, compared by content.
  EXPECT_EQ(laid.plainText(), GetParam());
}

// Without a name function the cases are numbered from 0 to 4 in this order, so adding new ones at
// the end keeps the existing test names.
INSTANTIATE_TEST_SUITE_P(Cases, TextPreferredWidthTest,
                         testing::Values("$\u0661\u0669.\u0669\u0669",                            // a price in Arabic digits
                                         "\u0662\u0665 \u0630\u0647\u0628 $\u0664.\u0669\u0669",  // words and figures
                                         "\u05E9\u05DC\u05D5\u05DD 12.50",                        // Hebrew beside Western digits
                                         "1.299,99\u00A0\u20AC", "AVAWAY To tAV"));

}  // namespace
}  // namespace engine
