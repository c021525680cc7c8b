// A font file the interface draws at any size, with fallback faces for the characters it lacks:
// each script can name its own (Japanese, Devanagari, Arabic), so a label in any language finds a
// face that has its glyphs. The interface's default face and its fallbacks come from
// data/ui/fonts.json; a fallback whose file is not installed is skipped.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace engine {

class FontFace {
 public:
  // A path in the data folder or an absolute one. A shipped file (in the data folder) that cannot be
  // opened is replaced by the system's DejaVu face of its name, else the plain one; any other gives a
  // face that has no glyphs (its text falls back or draws nothing). The failure is logged once.
  static std::shared_ptr<FontFace> Load(const std::string& path);
  // The default face with its fallbacks, as data/ui/fonts.json names them; shared while in use.
  static std::shared_ptr<FontFace> Default();

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& path() const { return _path; }
  bool isValid() const { return _valid; }

  // scripts: ISO 15924 codes ("Hira", "Deva") this face is the fallback for; empty: any script.
  void AddFallback(std::shared_ptr<FontFace> face, std::vector<std::string> scripts = {});
  bool HasGlyph(char32_t codePoint) const;
  // This face when it has the glyph, else the first fallback that has it (those named for the
  // script first); this face when none has.
  const FontFace* FaceFor(char32_t codePoint, const char* script) const;

  // The font at a pixel size and in a style (the font library's style bits), opened once and kept;
  // null for a face without a file. Each style has its own, as changing one's style empties its
  // glyph cache.
  _TTF_Font* AtSize(int pixelSize, int style = 0) const;

 private:
  explicit FontFace(std::string path, std::string file);

  struct Fallback {
    std::shared_ptr<FontFace> face;
    std::vector<std::string> scripts;
  };

  std::string _path;
  std::string _file;
  bool _valid = false;
  std::vector<Fallback> _fallbacks;
  std::vector<unsigned char> _bytes;  // the whole file: fonts read glyphs from memory, not the disk
  mutable std::map<std::pair<int, int>, _TTF_Font*> _sizes;
  mutable std::unordered_map<char32_t, bool> _glyphs;
};

}  // namespace engine
