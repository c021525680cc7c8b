/*
 * Lays a UTF-8 string out into styled pieces and lines, in interface units with y running down
 * from the top of the box. The text goes through Parse, which turns tags into styles, then
 * Classify, which finds a script and a face for each character, then LayoutPass, which breaks
 * paragraphs into lines and puts each line's runs in drawing order. Populate runs one pass, or
 * several when it searches for the best size, then drops lines that do not fit and aligns the
 * rest. The preferred-size methods take the same path but keep only a width or a height. Positions
 * in the text are UTF-16 units, as ICU counts them, and the tables beside it are indexed the same
 * way.
 */
#include "engine/ui/text_generator.h"

#include <SDL_ttf.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/ushape.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/ui/font_face.h"

namespace engine {

namespace {

// Stands for no wrapping: no finite width exceeds it, so neither a line break nor the overflow
// flag is triggered by width.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Slack in interface units for rounding in summed widths and heights; without it a text in a box
// of exactly its preferred width could still wrap.
constexpr float kFitSlack = 0.01f;

// --- rich text ---

struct Style {
  // Counts only while colored is set; otherwise the piece takes the colour of the settings.
  Color color;
  bool colored = false;
  int size = 0;  // 0: the text's size
  bool bold = false;
  bool italic = false;
  friend bool operator==(const Style&, const Style&) = default;
};

// The text without its accepted tags. Each UTF-16 unit holds an index into the list of distinct
// styles, where entry 0 is the plain one.
struct Parsed {
  icu::UnicodeString text;
  std::vector<int> styleOf;  // per UTF-16 unit
  std::vector<Style> styles;
};

// Takes a name or a # value, bare or in quotes of either kind. Names are compared exactly, so
// "red" is found and "Red" is not; nullopt makes Parse leave the tag in the text.
std::optional<Color> ParseColor(std::string_view value) {
  if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value.remove_prefix(1);
  if (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.remove_suffix(1);
  if (!value.empty() && value.front() == '#') return ParseHexColor(value);
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named kNames[] = {
      {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},        {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},      {"lime", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 1, 0, 1}},        {"cyan", {0, 1, 1, 1}},         {"magenta", {1, 0, 1, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
      {"purple", {0.5f, 0, 0.5f, 1}},  {"brown", {0.65f, 0.16f, 0.16f, 1}}};
  for (const Named& named : kNames) {
    if (named.name == value) return named.color;
  }
  return std::nullopt;
}

// Tags that do not parse, or close nothing, stay in the text as written.
Parsed Parse(std::string_view source, bool rich) {
  Parsed parsed;
  parsed.styles.push_back({});
  std::string plain;
  // One style index per byte of plain, turned into one per UTF-16 unit at the end.
  std::vector<int> byteStyle;
  // The plain style stays at the bottom. Tags push and pop this stack and the open list together,
  // so the stack is always one longer and back() always has an element.
  std::vector<Style> stack{Style{}};
  struct Open {
    char kind;
  };
  std::vector<Open> open;
  // Gives the index of the innermost style and adds it only if it is new. In a<b>b</b>c both a and
  // c get 0, so equal styles can later be recognised by index.
  auto current = [&]() -> int {
    const Style& style = stack.back();
    for (size_t i = 0; i < parsed.styles.size(); ++i) {
      if (parsed.styles[i] == style) return static_cast<int>(i);
    }
    parsed.styles.push_back(style);
    return static_cast<int>(parsed.styles.size() - 1);
  };
  int style = 0;
  size_t i = 0;
  while (i < source.size()) {
    if (rich && source[i] == '<') {
      const size_t close = source.find('>', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view tag = source.substr(i + 1, close - i - 1);
        bool taken = true;
        // Starts from the enclosing style, so nested tags add up: <b><i> is bold and italic, and
        // an inner size replaces the outer one until it is closed.
        Style next = stack.back();
        char kind = 0;
        if (tag == "b") {
          next.bold = true;
          kind = 'b';
        } else if (tag == "i") {
          next.italic = true;
          kind = 'i';
        } else if (tag.starts_with("color=")) {
          if (const auto color = ParseColor(tag.substr(6))) {
            next.color = *color;
            next.colored = true;
            kind = 'c';
          } else {
            taken = false;
          }
        } else if (tag.starts_with("size=")) {
          int size = 0;
          const std::string_view digits = tag.substr(5);
          for (char c : digits) {
            // Only digits count. The bound stops the number long before an int overflows: 10000
            // may still grow to 100009, but one more digit rejects the tag. Zero and an empty
            // value are rejected below.
            if (c < '0' || c > '9' || size > 10000) {
              size = -1;
              break;
            }
            size = size * 10 + (c - '0');
          }
          if (size > 0 && !digits.empty()) {
            next.size = size;
            kind = 's';
          } else {
            taken = false;
          }
        } else if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size") {
          const char closing = tag == "/b" ? 'b' : tag == "/i" ? 'i' : tag == "/color" ? 'c' : 's';
          // Only the innermost open tag can be closed. In <b><i>x</b> the closing tag stays in the
          // text, and both styles go on.
          if (!open.empty() && open.back().kind == closing) {
            open.pop_back();
            stack.pop_back();
            style = current();
          } else {
            taken = false;
          }
          if (taken) {
            i = close + 1;
            continue;
          }
        } else {
          taken = false;
        }
        if (taken) {
          stack.push_back(next);
          open.push_back({kind});
          style = current();
          i = close + 1;
          continue;
        }
      }
    }
    // Only the one byte is copied, even where a tag was rejected, so a tag further inside is still
    // found: in "a < b <b>c" the first < stays as text and the <b> after it takes effect.
    plain.push_back(source[i]);
    byteStyle.push_back(style);
    ++i;
  }
  parsed.text = icu::UnicodeString::fromUTF8(plain);
  // Map byte styles onto UTF-16 units by walking both encodings together.
  parsed.styleOf.resize(static_cast<size_t>(parsed.text.length()), 0);
  size_t byte = 0;
  for (int32_t unit = 0; unit < parsed.text.length();) {
    const UChar32 c = parsed.text.char32At(unit);
    const int units = U16_LENGTH(c);
    // The character's length in UTF-8, to step through the byte styles: é is one unit and two
    // bytes, an emoji outside the basic plane two units and four bytes.
    const int bytes = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    // Malformed input is replaced by U+FFFD, counted as three bytes, so the walk may pass the end
    // of the list; characters there get the plain style.
    const int s = byte < byteStyle.size() ? byteStyle[byte] : 0;
    for (int k = 0; k < units; ++k) parsed.styleOf[static_cast<size_t>(unit + k)] = s;
    unit += units;
    byte += static_cast<size_t>(bytes);
  }
  return parsed;
}

// --- characters ---

struct CharInfo {
  const FontFace* face = nullptr;
  UScriptCode script = USCRIPT_COMMON;
};

// The scripts are settled in a first loop, because the second passes them on when it asks for a
// face.
std::vector<CharInfo> Classify(const Parsed& parsed, const FontFace& root) {
  const icu::UnicodeString& text = parsed.text;
  std::vector<CharInfo> info(static_cast<size_t>(text.length()));
  // Script of each character; common ones (spaces, digits, punctuation) take their neighbour's.
  UScriptCode previous = USCRIPT_COMMON;
  // Common characters at the start wait here for the first real script: in "12 abc" the digits and
  // the space become Latin. If none follows, they stay common.
  std::vector<int32_t> pending;
  for (int32_t i = 0; i < text.length(); i += U16_LENGTH(text.char32At(i))) {
    UErrorCode error = U_ZERO_ERROR;
    UScriptCode script = uscript_getScript(text.char32At(i), &error);
    if (U_FAILURE(error)) script = USCRIPT_COMMON;
    if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED) {
      if (previous == USCRIPT_COMMON) {
        pending.push_back(i);
        continue;
      }
      script = previous;
    } else {
      for (int32_t p : pending) info[static_cast<size_t>(p)].script = script;
      pending.clear();
      previous = script;
    }
    info[static_cast<size_t>(i)].script = script;
  }
  const FontFace* last = nullptr;
  for (int32_t i = 0; i < text.length();) {
    const UChar32 c = text.char32At(i);
    const int units = U16_LENGTH(c);
    CharInfo& ci = info[static_cast<size_t>(i)];
    // Spaces, punctuation, digits and combining marks stay in the face of the character before
    // them if it has the glyph, so a comma or an accent does not start a new piece.
    const bool common = u_isWhitespace(c) || u_ispunct(c) || u_isdigit(c) || u_getCombiningClass(c) != 0;
    if (common && last != nullptr && last->HasGlyph(static_cast<char32_t>(c))) {
      ci.face = last;
    } else {
      ci.face = root.FaceFor(static_cast<char32_t>(c), uscript_getShortName(ci.script));
    }
    last = ci.face;
    // The second half of a surrogate pair gets the same entry; otherwise Uniform would see a
    // change there and cut the pair in two.
    for (int k = 1; k < units; ++k) info[static_cast<size_t>(i + k)] = ci;
    i += units;
  }
  return info;
}

// --- measuring ---

struct Metrics {
  int width = 0;
  int height = 0;
  int ascent = 0;
  int lineSkip = 0;
};

// From interface units to whole pixels: 14 units at scale 1.5 are 21. The clamp also bounds sizes
// that come from tags.
int PixelSize(float units, float scale) {
  return std::clamp(static_cast<int>(std::lround(units * scale)), 1, 1000);
}

// Shaped widths depend on direction and script, so both are set before measuring, as they are
// before drawing.
void Prepare(TTF_Font* font, const TextPiece& piece) {
  if (piece.shaped) {
    TTF_SetFontDirection(font, piece.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, piece.script.size() == 4 ? piece.script.c_str() : "Zyyy");
  }
}

// The results are in pixels. Without a font they are all zero; if only the width cannot be found,
// the heights remain.
Metrics Measure(const TextPiece& piece) {
  Metrics m;
  TTF_Font* font = piece.face != nullptr ? piece.face->AtSize(piece.pixelSize, piece.style) : nullptr;
  if (font == nullptr) return m;
  Prepare(font, piece);
  m.height = TTF_FontHeight(font);
  m.ascent = TTF_FontAscent(font);
  m.lineSkip = TTF_FontLineSkip(font);
  if (!piece.text.empty() && TTF_SizeUTF8(font, piece.text.c_str(), &m.width, nullptr) != 0) m.width = 0;
  return m;
}

std::string Utf8(const icu::UnicodeString& text, int32_t start, int32_t length) {
  std::string out;
  text.tempSubString(start, length).toUTF8String(out);
  return out;
}

// Without the font library's shaping, ICU joins the Arabic letters and the run is reversed here.
std::string PreShaped(const icu::UnicodeString& text, int32_t start, int32_t length) {
  std::vector<UChar> shaped(static_cast<size_t>(length) * 2 + 4);
  UErrorCode error = U_ZERO_ERROR;
  const int32_t shapedLength = u_shapeArabic(text.getBuffer() + start, length, shaped.data(),
                                             static_cast<int32_t>(shaped.size()),
                                             U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL, &error);
  // An error, such as a buffer too small, falls back to the letters as they were written, in
  // logical order.
  if (U_FAILURE(error)) return Utf8(text, start, length);
  std::vector<UChar> reversed(static_cast<size_t>(shapedLength) + 4);
  error = U_ZERO_ERROR;
  // The options keep accents behind their base letter and swap paired signs such as brackets,
  // which would face the wrong way in a reversed run.
  const int32_t reversedLength = ubidi_writeReverse(shaped.data(), shapedLength, reversed.data(),
                                                    static_cast<int32_t>(reversed.size()),
                                                    UBIDI_KEEP_BASE_COMBINING | UBIDI_DO_MIRRORING, &error);
  if (U_FAILURE(error)) return Utf8(text, start, length);
  std::string out;
  icu::UnicodeString(reversed.data(), reversedLength).toUTF8String(out);
  return out;
}

// One layout of a parsed text at one font size. It holds references to its arguments, which must
// outlive it. Run does not reset the overflow flag, so the callers make a new pass for each Run.
class LayoutPass {
 public:
  // A scale that is zero, negative or not finite counts as 1, since pixel sizes are divided by it.
  LayoutPass(const Parsed& parsed, const std::vector<CharInfo>& chars, const TextGenerationSettings& settings,
             int fontSize)
      : _parsed(parsed), _chars(chars), _settings(settings), _fontSize(fontSize),
        _scale(settings.scaleFactor > 0 && std::isfinite(settings.scaleFactor) ? settings.scaleFactor : 1) {}

  struct Result {
    std::vector<TextPiece> pieces;
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
    bool overflow = false;  // something did not fit across, wrapping or not
  };

  // Lays the paragraphs out one below the other; top is passed along by reference and ends up as
  // the full height.
  Result Run(float widthLimit) {
    Result result;
    _limit = widthLimit;
    const icu::UnicodeString& text = _parsed.text;
    int32_t start = 0;
    float top = 0;
    // An equal start is let in so that an empty text gets one line and "a\n" gets two, the second
    // one empty.
    while (start <= text.length()) {
      int32_t end = text.indexOf(static_cast<UChar>('\n'), start);
      if (end < 0) end = text.length();
      int32_t contentEnd = end;
      // A carriage return at the end of a paragraph is left out, so "\r\n" counts as one break and
      // draws nothing.
      if (contentEnd > start && text.charAt(contentEnd - 1) == '\r') --contentEnd;
      Paragraph(start, contentEnd, top, result);
      if (end >= text.length()) break;
      start = end + 1;
    }
    result.height = top;
    return result;
  }

 private:
  int StyleAt(int32_t i) const { return _parsed.styleOf[static_cast<size_t>(i)]; }

  // Reads style, face and script at the first unit only, so the range must not be empty and must
  // be uniform, as Uniform delivers it.
  TextPiece PieceFor(int32_t start, int32_t length, bool rtl) const {
    const Style& style = _parsed.styles[static_cast<size_t>(StyleAt(start))];
    const CharInfo& ci = _chars[static_cast<size_t>(start)];
    TextPiece piece;
    piece.face = ci.face;
    // A size from a tag does not follow the font size of the pass, so best fit scales only the
    // text outside such tags.
    const float units = style.size > 0 ? static_cast<float>(style.size) : static_cast<float>(_fontSize);
    piece.pixelSize = PixelSize(units, _scale);
    // Tags add to the style of the whole text and cannot take it away: a bold text stays bold
    // outside <b>.
    const bool bold = style.bold || _settings.fontStyle == FontStyle::Bold || _settings.fontStyle == FontStyle::BoldAndItalic;
    const bool italic =
        style.italic || _settings.fontStyle == FontStyle::Italic || _settings.fontStyle == FontStyle::BoldAndItalic;
    piece.style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    piece.rightToLeft = rtl;
    piece.shaped = TextGenerator::ShapingAvailable();
    piece.script = uscript_getShortName(ci.script);
    piece.color = style.colored ? style.color : _settings.color;
    piece.colored = style.colored;
    // Without shaping, a right-to-left run is put in visual order here. With it the text stays in
    // logical order, and the font library orders it by the direction set in Prepare.
    piece.text = rtl && !piece.shaped ? PreShaped(_parsed.text, start, length) : Utf8(_parsed.text, start, length);
    return piece;
  }

  // Splits [start, end) where the style, face or script changes.
  template <class F>
  void Uniform(int32_t start, int32_t end, F&& f) const {
    int32_t runStart = start;
    // Runs up to end itself, where a split is forced, so that the last run is handed on too.
    for (int32_t i = start + 1; i <= end; ++i) {
      bool split = i == end;
      if (!split) {
        const CharInfo& a = _chars[static_cast<size_t>(runStart)];
        const CharInfo& b = _chars[static_cast<size_t>(i)];
        split = StyleAt(i) != StyleAt(runStart) || a.face != b.face || a.script != b.script;
      }
      if (split) {
        f(runStart, i);
        runStart = i;
      }
    }
  }

  // The width of [start, end) were it a line of its own, measured in the pieces it would be drawn in,
  // so that a text set in a box of its preferred width fits it on one line.
  float WidthOf(UBiDi* bidi, int32_t offset, int32_t start, int32_t end) const {
    float width = 0;
    for (const TextPiece& piece : LinePieces(bidi, offset, start, end)) {
      width += static_cast<float>(Measure(piece).width) / _scale;
    }
    return width;
  }

  // Spaces at the end of a line count neither for its width nor for drawing, so "ab " still fits a
  // box as wide as "ab". A line of spaces alone becomes empty.
  int32_t TrimTrailingSpace(int32_t start, int32_t end) const {
    while (end > start && u_isWhitespace(_parsed.text.charAt(end - 1))) --end;
    return end;
  }

  // The direction of a character can depend on the text around it, so the whole paragraph is
  // analysed once and the lines are cut from that. If this fails, bidi is null and the lines are
  // taken as left-to-right.
  void Paragraph(int32_t start, int32_t end, float& top, Result& result) {
    const icu::UnicodeString& text = _parsed.text;
    const int32_t length = end - start;
    UErrorCode error = U_ZERO_ERROR;
    UBiDi* bidi = length > 0 ? ubidi_openSized(length, 0, &error) : nullptr;
    if (bidi != nullptr) {
      // ICU keeps a pointer to the text and makes no copy, so the parsed text must stay unchanged
      // until ubidi_close. The first strongly directed character decides the paragraph's
      // direction; without one it is left-to-right.
      ubidi_setPara(bidi, text.getBuffer() + start, length, UBIDI_DEFAULT_LTR, nullptr, &error);
      if (U_FAILURE(error)) {
        ubidi_close(bidi);
        bidi = nullptr;
      }
    }
    std::vector<std::pair<int32_t, int32_t>> lines;
    // An empty paragraph still gets a line, which keeps blank lines visible as height.
    if (length == 0) {
      lines.push_back({start, start});
    } else {
      BreakLines(bidi, start, end, lines);
    }
    for (auto [lineStart, lineEnd] : lines) EmitLine(bidi, start, lineStart, TrimTrailingSpace(lineStart, lineEnd), top, result);
    if (bidi != nullptr) ubidi_close(bidi);
  }

  // Fills each line with as many segments as fit before starting the next.
  void BreakLines(UBiDi* bidi, int32_t start, int32_t end, std::vector<std::pair<int32_t, int32_t>>& lines) {
    const icu::UnicodeString& text = _parsed.text;
    std::vector<int32_t> breaks;
    UErrorCode error = U_ZERO_ERROR;
    // ICU returns the places where a line may end, so a segment is typically a word with the space
    // after it.
    UBreakIterator* iterator = ubrk_open(UBRK_LINE, "", text.getBuffer() + start, end - start, &error);
    if (U_SUCCESS(error)) {
      for (int32_t b = ubrk_first(iterator); b != UBRK_DONE; b = ubrk_next(iterator)) breaks.push_back(start + b);
      ubrk_close(iterator);
    } else {
      breaks = {start, end};
    }
    // The loop below covers the paragraph only if the list runs from start to end, so both are
    // added where they are missing.
    if (breaks.empty() || breaks.front() != start) breaks.insert(breaks.begin(), start);
    if (breaks.back() != end) breaks.push_back(end);

    // With "aa bb cc" and room for two words, the segments are [0,3), [3,6) and [6,8). The third
    // no longer fits, so [0,6) becomes a line and [6,8) is added after the loop.
    int32_t lineStart = start;
    for (size_t k = 0; k + 1 < breaks.size(); ++k) {
      const int32_t segStart = breaks[k], segEnd = breaks[k + 1];
      // The line with this segment is measured whole: its segments measured apart can add up to
      // more than the line (kerning and shaping across them).
      if (lineStart < segStart &&
          WidthOf(bidi, start, lineStart, TrimTrailingSpace(lineStart, segEnd)) > _limit + kFitSlack) {
        lines.push_back({lineStart, segStart});
        lineStart = segStart;
      }
      // Also reached just after the wrap above, as the segment then opens a new line. If the word
      // is broken, lineStart moves into it and the next segment can join its last part.
      if (lineStart == segStart &&
          WidthOf(bidi, start, segStart, TrimTrailingSpace(segStart, segEnd)) > _limit + kFitSlack) {
        // A word wider than the box: broken between its characters.
        lineStart = BreakWord(bidi, start, segStart, segEnd, lines);
      }
    }
    lines.push_back({lineStart, end});
  }

  // Puts all but the last part of a too-wide word on lines of their own; returns where the last
  // part starts.
  int32_t BreakWord(UBiDi* bidi, int32_t offset, int32_t start, int32_t end,
                    std::vector<std::pair<int32_t, int32_t>>& lines) {
    const icu::UnicodeString& text = _parsed.text;
    std::vector<int32_t> cuts;
    UErrorCode error = U_ZERO_ERROR;
    // Cuts lie between whole user-perceived characters, so a letter keeps its accents and a
    // surrogate pair stays together.
    UBreakIterator* iterator = ubrk_open(UBRK_CHARACTER, "", text.getBuffer() + start, end - start, &error);
    if (U_SUCCESS(error)) {
      for (int32_t b = ubrk_first(iterator); b != UBRK_DONE; b = ubrk_next(iterator)) cuts.push_back(start + b);
      ubrk_close(iterator);
    }
    int32_t lineStart = start;
    for (size_t k = 1; k < cuts.size(); ++k) {
      const float width = WidthOf(bidi, offset, lineStart, TrimTrailingSpace(lineStart, cuts[k]));
      if (width > _limit + kFitSlack) {
        // The line ends at the last cut that still fitted. If not even the first character fits,
        // the loop goes on, and that character gets its own line at the next cut.
        if (cuts[k - 1] > lineStart) {
          lines.push_back({lineStart, cuts[k - 1]});
          lineStart = cuts[k - 1];
        } else {
          _overflow = true;  // a single character wider than the box
        }
      }
    }
    return lineStart;
  }

  // The pieces of the line [start, end) of a paragraph starting at offset, in the order they are drawn.
  std::vector<TextPiece> LinePieces(UBiDi* paragraph, int32_t offset, int32_t start, int32_t end) const {
    std::vector<TextPiece> pieces;
    UBiDi* bidi = nullptr;
    UErrorCode error = U_ZERO_ERROR;
    if (paragraph != nullptr && end > start) {
      bidi = ubidi_openSized(end - start, 0, &error);
      // Order on screen is decided line by line. The limits count from the paragraph's start: for
      // a paragraph at 10, the line [14,20) is passed as 4 to 10.
      if (bidi != nullptr) ubidi_setLine(paragraph, start - offset, end - offset, bidi, &error);
      if (U_FAILURE(error) && bidi != nullptr) {
        ubidi_close(bidi);
        bidi = nullptr;
      }
    }
    if (bidi != nullptr) {
      error = U_ZERO_ERROR;
      const int32_t runs = ubidi_countRuns(bidi, &error);
      for (int32_t r = 0; U_SUCCESS(error) && r < runs; ++r) {
        int32_t logicalStart = 0, length = 0;
        // Runs come from left to right as seen, while logicalStart counts from the line's start in
        // reading order.
        const UBiDiDirection direction = ubidi_getVisualRun(bidi, r, &logicalStart, &length);
        std::vector<TextPiece> run;
        Uniform(start + logicalStart, start + logicalStart + length,
                [&](int32_t s, int32_t e) { run.push_back(PieceFor(s, e - s, direction == UBIDI_RTL)); });
        // Within a right-to-left run the logically first piece is drawn rightmost.
        if (direction == UBIDI_RTL) std::reverse(run.begin(), run.end());
        for (TextPiece& piece : run) pieces.push_back(std::move(piece));
      }
      ubidi_close(bidi);
    } else if (end > start) {
      // Without direction data the line is treated as a single left-to-right run.
      Uniform(start, end, [&](int32_t s, int32_t e) { pieces.push_back(PieceFor(s, e - s, false)); });
    }
    return pieces;
  }

  // Puts the pieces side by side from x 0 and moves top down by the line's height. Alignment is
  // left to Populate, which knows the height of all lines.
  void EmitLine(UBiDi* paragraph, int32_t offset, int32_t start, int32_t end, float& top, Result& result) {
    TextLine line;
    line.top = top;
    line.firstPiece = static_cast<int>(result.pieces.size());
    std::vector<TextPiece> pieces = LinePieces(paragraph, offset, start, end);
    std::vector<Metrics> metrics;
    int ascent = 0, lineSkip = 0;
    for (const TextPiece& piece : pieces) {
      metrics.push_back(Measure(piece));
      ascent = std::max(ascent, metrics.back().ascent);
      lineSkip = std::max(lineSkip, metrics.back().lineSkip);
    }
    if (pieces.empty()) {
      // An empty line is as tall as the text's own font.
      TextPiece probe;
      probe.face = _settings.font.get();
      probe.pixelSize = PixelSize(static_cast<float>(_fontSize), _scale);
      const Metrics m = Measure(probe);
      // If the font gives no line height either, the pixel size stands in, so the line does not
      // collapse to nothing.
      lineSkip = m.lineSkip > 0 ? m.lineSkip : probe.pixelSize;
    }
    float x = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      TextPiece& piece = pieces[i];
      const Metrics& m = metrics[i];
      // All pieces sit on one baseline: beside an ascent of 20 pixels, a piece with an ascent of
      // 12 starts 8 pixels lower.
      piece.rect = {x, top + static_cast<float>(ascent - m.ascent) / _scale, static_cast<float>(m.width) / _scale,
                    static_cast<float>(m.height) / _scale};
      x += piece.rect.width;
      result.pieces.push_back(std::move(piece));
    }
    line.width = x;
    // The tallest piece sets the line's height, and the spacing scales all of it: 20 units at 1.5
    // are 30.
    line.height = static_cast<float>(lineSkip) / _scale * _settings.lineSpacing;
    line.pieceCount = static_cast<int>(result.pieces.size()) - line.firstPiece;
    top += line.height;
    result.width = std::max(result.width, line.width);
    if (line.width > _limit + kFitSlack) result.overflow = true;
    // Carries over the flag that BreakWord sets for a character wider than the box, which makes
    // best fit refuse this size.
    result.overflow = result.overflow || _overflow;
    result.lines.push_back(line);
  }

  const Parsed& _parsed;
  const std::vector<CharInfo>& _chars;
  const TextGenerationSettings& _settings;
  int _fontSize;
  float _scale;
  float _limit = kUnlimited;
  bool _overflow = false;
};

bool Usable(const TextGenerationSettings& settings) { return settings.font != nullptr && settings.font->isValid(); }

// A negative box width counts as zero.
float WrapWidth(const TextGenerationSettings& settings) {
  return settings.horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(settings.generationExtents.x, 0.0f)
                                                                : kUnlimited;
}

}  // namespace

// SDL_ttf reports version 0.0.0 when it was built without HarfBuzz. The answer cannot change while
// the program runs, so it is asked for once.
bool TextGenerator::ShapingAvailable() {
  static const bool available = [] {
    int major = 0, minor = 0, patch = 0;
    TTF_GetHarfBuzzVersion(&major, &minor, &patch);
    return major > 0 || minor > 0;
  }();
  return available;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  _pieces.clear();
  _lines.clear();
  _extents = {};
  _truncated = false;
  _fontSizeUsed = settings.fontSize;
  // Earlier results are cleared by now, so without a usable font the layout is empty. The plain
  // text is then the source with its tags, as nothing was parsed.
  if (!Usable(settings)) {
    _plain = std::string(text);
    return false;
  }
  const Parsed parsed = Parse(text, settings.richText);
  _plain.clear();
  parsed.text.toUTF8String(_plain);
  const std::vector<CharInfo> chars = Classify(parsed, *settings.font);
  const float wrap = WrapWidth(settings);
  const Vector2 box = settings.generationExtents;

  int size = std::max(settings.fontSize, 1);
  LayoutPass::Result result;
  // Searches by halving for the largest size that fits; the set font size plays no part. From 10
  // to 40 it tries 25 first, then goes on in the upper or lower half.
  if (settings.resizeTextForBestFit) {
    int low = std::max(1, std::min(settings.resizeTextMinSize, settings.resizeTextMaxSize));
    int high = std::max(low, settings.resizeTextMaxSize);
    auto fits = [&](const LayoutPass::Result& r) {
      // Height matters only where lines would be cut; a text that may run over the bottom is
      // judged by its width alone.
      const bool tall = settings.verticalOverflow == VerticalWrapMode::Truncate && r.height > box.y + kFitSlack;
      return !tall && !r.overflow && r.width <= box.x + kFitSlack;
    };
    size = low;
    // The smallest size is laid out first and kept if no larger one fits, even when it does not
    // fit itself.
    result = LayoutPass(parsed, chars, settings, low).Run(wrap);
    while (low < high) {
      // Rounded up so that the range always shrinks: with 10 and 11 left this tries 11, while
      // rounding down would give 10 and never end if 10 fits.
      const int middle = (low + high + 1) / 2;
      LayoutPass::Result candidate = LayoutPass(parsed, chars, settings, middle).Run(wrap);
      if (fits(candidate)) {
        low = middle;
        size = middle;
        result = std::move(candidate);
      } else {
        high = middle - 1;
      }
    }
  } else {
    result = LayoutPass(parsed, chars, settings, size).Run(wrap);
  }
  _fontSizeUsed = size;

  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    size_t kept = 0;
    // Only whole lines are kept: three lines of 20 units in a box of 50 leave two.
    while (kept < result.lines.size() && result.lines[kept].top + result.lines[kept].height <= box.y + kFitSlack) {
      ++kept;
    }
    if (kept < result.lines.size()) {
      _truncated = true;
      // Pieces are stored line by line, so the end of the last kept line is also the number of
      // pieces to keep.
      const int pieces = kept > 0 ? result.lines[kept - 1].firstPiece + result.lines[kept - 1].pieceCount : 0;
      result.pieces.resize(static_cast<size_t>(pieces));
      result.lines.resize(kept);
      // Height and width are taken again from the lines left, since the alignment below works on
      // them: 40 units in a box of 50, set in the middle, start at 5.
      result.height = kept > 0 ? result.lines.back().top + result.lines.back().height : 0;
      result.width = 0;
      for (const TextLine& line : result.lines) result.width = std::max(result.width, line.width);
    }
  }

  const float h = HorizontalAlignment(settings.textAnchor);
  // Negative when the text is taller than the box: 140 units in a box of 100, set in the middle,
  // start at -20 and stick out equally above and below.
  const float dy = (box.y - result.height) * VerticalAlignment(settings.textAnchor);
  for (TextLine& line : result.lines) {
    // Each line is shifted by its own free width, so lines of different lengths are centred or set
    // right one by one.
    const float dx = (box.x - line.width) * h;
    line.top += dy;
    for (int i = line.firstPiece; i < line.firstPiece + line.pieceCount; ++i) {
      Rect& r = result.pieces[static_cast<size_t>(i)].rect;
      r.x += dx;
      r.y += dy;
    }
  }
  _pieces = std::move(result.pieces);
  _lines = std::move(result.lines);
  _extents = {result.width, result.height};
  return true;
}

// Line breaks in the text still count, so the widest paragraph decides. The set font size is used
// even when best fit is on.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
  if (!Usable(settings)) return 0;
  const Parsed parsed = Parse(text, settings.richText);
  const std::vector<CharInfo> chars = Classify(parsed, *settings.font);
  return LayoutPass(parsed, chars, settings, std::max(settings.fontSize, 1)).Run(kUnlimited).width;
}

// Uses only the width of the box, and only when wrapping is on. Nothing is cut here, so the height
// covers all lines even where Populate would drop some.
float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
  if (!Usable(settings)) return 0;
  const Parsed parsed = Parse(text, settings.richText);
  const std::vector<CharInfo> chars = Classify(parsed, *settings.font);
  return LayoutPass(parsed, chars, settings, std::max(settings.fontSize, 1)).Run(WrapWidth(settings)).height;
}

}  // namespace engine
