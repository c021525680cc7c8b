// Lays out a string for the interface: rich-text tags (<b>, <i>, <color=...>, <size=...>), a face per
// character from the font's fallbacks, lines broken where the language allows (ICU's line
// breaking, so Japanese breaks between characters), each line reordered for right-to-left scripts
// (ICU's bidi) and shaped by SDL_ttf with HarfBuzz, then aligned in the box; with best fit, the
// largest size between the minimum and maximum that fits. The result is a list of pieces, each one
// stretch of a line drawn from one face at one size in one style and colour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/vector.h"
#include "engine/render/color.h"
#include "engine/render/rect.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class FontFace;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
  std::shared_ptr<FontFace> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  bool richText = true;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  // The box, in interface units.
  Vector2 generationExtents;
  // Screen pixels per interface unit: glyphs are drawn at this density so they stay crisp.
  float scaleFactor = 1;
  Color color = Color::White();

  friend bool operator==(const TextGenerationSettings&, const TextGenerationSettings&) = default;
};

struct TextPiece {
  std::string text;  // what the font library draws (UTF-8)
  const FontFace* face = nullptr;
  int pixelSize = 0;
  int style = 0;  // the font library's style bits
  bool rightToLeft = false;
  bool shaped = false;  // drawn with the font library's shaping (else pre-shaped by ICU)
  std::string script;   // ISO 15924, for shaping
  Color color;
  bool colored = false;  // a <color> tag set it
  // Interface units from the box's top-left corner, y downwards; the font's full height.
  Rect rect;
};

struct TextLine {
  float top = 0;
  float height = 0;
  float width = 0;
  int firstPiece = 0;
  int pieceCount = 0;
};

class TextGenerator {
 public:
  // False (and nothing laid out) without a usable font.
  bool Populate(std::string_view text, const TextGenerationSettings& settings);

  const std::vector<TextPiece>& pieces() const { return _pieces; }
  const std::vector<TextLine>& lines() const { return _lines; }
  // The size the pieces were laid out at (the best fit's choice when it is on).
  int fontSizeUsedForBestFit() const { return _fontSizeUsed; }
  // The laid-out text's width (its widest line) and height, in units.
  Vector2 extents() const { return _extents; }
  // Whether some line was cut off by the box (truncated vertically).
  bool truncated() const { return _truncated; }
  // The string without its rich-text tags.
  const std::string& plainText() const { return _plain; }

  // The width of the text on one line per paragraph, and its height when wrapped to the
  // settings' width, both at the settings' font size.
  float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
  float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

  // Whether the font library shapes text (HarfBuzz); without it right-to-left runs are shaped and
  // reversed with ICU instead.
  static bool ShapingAvailable();

 private:
  std::vector<TextPiece> _pieces;
  std::vector<TextLine> _lines;
  std::string _plain;
  Vector2 _extents;
  int _fontSizeUsed = 0;
  bool _truncated = false;
};

}  // namespace engine
