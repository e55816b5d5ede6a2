#pragma once
// Readers for the generated asset files, written from the rules the game's loaders follow
// (frame tables, glyph tables, PNG and WAV headers), so the tests check the files on their own.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rrtest::assets {

std::filesystem::path assetDir();  // <build>/assets
std::filesystem::path dataDir();   // <source>/data
std::filesystem::path toolPath(const std::string& name);
std::string readFile(const std::filesystem::path& p);

struct Size {
    int w = 0, h = 0;
};
std::optional<Size> pngSize(const std::filesystem::path& p);

struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool rotated = true, trimmed = true;
};
// Frame table of an atlas: "<frame name>.png" -> rect; nullopt when the text is not a table.
std::optional<std::map<std::string, FrameRect>> readFrameTable(const std::string& json);

struct Glyph {
    int x = 0, y = 0, w = 0, h = 0, xoffset = 0, yoffset = 0, xadvance = 0;
};
struct GlyphTable {
    std::map<int, Glyph> glyphs;
    std::vector<std::string> problems; // words that would not parse
};
// Lines end with "\r\n"; words split on single spaces; only id, x, y, width, height,
// xoffset, yoffset, xadvance are read; dashes and curly quotes map to their 8-bit codes.
GlyphTable readGlyphTable(const std::string& text);

struct Wav {
    int rate = 0, channels = 0, bits = 0;
    std::vector<int16_t> samples;
};
std::optional<Wav> readWav(const std::filesystem::path& p);

// Runs a program with arguments (no shell) and returns its exit status; `env`, when given,
// replaces the environment.
int run(const std::vector<std::string>& argv, const std::vector<std::string>* env = nullptr);

// UTF-16 code units of the characters in UTF-8 text (BMP only).
std::vector<int> codeUnits(const std::string& utf8);

} // namespace rrtest::assets
