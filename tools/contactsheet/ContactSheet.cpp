// Writes a contact sheet PNG for every atlas in an asset folder, for people to look at:
// each frame in a labelled cell; for a font atlas, the page and sample lines set with the
// font's own glyph table; the stand-alone textures. (Models have sheets of their own, drawn by
// the game's renderer: see tools/modelsheet.)
//
//   contactsheet <assetDir> <outDir> [sample text file]

#include "engine/core/Utf8.h"
#include "tools/common/AtlasPage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fmt/format.h>
#include <functional>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A rectangle to show from an image, in that image's pixels.
struct Frame {
    std::string name;
    int x, y, w, h;
    // When set, main owns the surface and destroys it after the sheet is written.
    cairo_surface_t* source = nullptr; // the frame's own image; null: the atlas page
};

// One glyph record: its rectangle on the font page, the offset from the pen to where it is drawn,
// and how far the pen then moves.
struct GlyphInfo {
    int x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0, adv = 0;
};

// A file that cannot be opened gives an empty string, which main's JSON parse then rejects.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Reads key=value words. An id starts a record and the keys after it fill that record, even across
// lines: "id=65 x=10 width=30" gives glyph 65 with x 10 and w 30. Keys before the first id are
// ignored, and a repeated id overwrites the earlier values.
std::map<int, GlyphInfo> readGlyphs(const std::string& text) {
    std::map<int, GlyphInfo> out;
    // Points into the map. Inserting into a std::map does not move its elements, so the pointer
    // stays valid as records are added.
    GlyphInfo* cur = nullptr;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            const auto eq = word.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = word.substr(0, eq);
            int v = 0;
            try {
                // Values that do not start with a number, such as quoted names, throw and are
                // skipped.
                v = std::stoi(word.substr(eq + 1));
            } catch (...) {
                continue;
            }
            if (key == "id") cur = &out[v];
            else if (!cur) continue;
            else if (key == "x") cur->x = v;
            else if (key == "y") cur->y = v;
            else if (key == "width") cur->w = v;
            else if (key == "height") cur->h = v;
            else if (key == "xoffset") cur->ox = v;
            else if (key == "yoffset") cur->oy = v;
            else if (key == "xadvance") cur->adv = v;
        }
    }
    return out;
}

std::vector<uint32_t> decode(const std::string& s) {
    const std::u32string cps = engine::Utf8::toCodePoints(s);
    return std::vector<uint32_t>(cps.begin(), cps.end());
}

// The position is the left end of the baseline, not the top corner.
void label(cairo_t* cr, const std::string& s, double x, double y, double size, double r, double g, double b) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

// Lays 12 pixel squares behind a frame so that its transparent parts show. The clip cuts the last
// row and column: a height of 188 takes 16 rows, the last one 8 pixels high. Restoring removes the
// clip again.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 12 < h; ++j)
        for (int i = 0; i * 12 < w; ++i) {
            const double v = ((i + j) % 2) ? 0.86 : 0.94;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// Draws ten frames to a row, each in a labelled cell. The page may be null only if each frame
// brings its own source.
bool atlasSheet(const std::string& base, cairo_surface_t* page, const std::vector<Frame>& frames, const fs::path& out) {
    const int cell = 200, cols = 10, labelH = 22;
    // Rounds up: 23 frames need 3 rows, which makes the sheet 60 + 3 * 222 = 726 pixels high.
    const int rows = static_cast<int>((frames.size() + cols - 1) / cols);
    const int W = cols * cell, H = 60 + rows * (cell + labelH);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.18, 0.2, 0.27);
    cairo_paint(cr);
    label(cr, base + "  (" + std::to_string(frames.size()) + " frames" +
              (page ? ", page " + std::to_string(cairo_image_surface_get_width(page)) + "x" +
                          std::to_string(cairo_image_surface_get_height(page))
                    : std::string()) +
              ")",
          16, 38, 24, 1, 1, 1);
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        // The row uses integer division before the conversion. Frame 13 is in column 3 of row 1,
        // at x = 600 and y = 282.
        const double cx = static_cast<double>(i % cols) * cell, cy = 60 + static_cast<double>(i / cols) * (cell + labelH);
        checker(cr, cx + 6, cy + 6, cell - 12, cell - 12);
        // Shrinks large frames to fit 180 pixels but never enlarges small ones. A 360x90 frame
        // gets scale 0.5 and is drawn as 180x45. The lower bound of 1 avoids dividing by zero for
        // an empty frame.
        const double s = std::min(1.0, std::min((cell - 20.0) / std::max(1, f.w), (cell - 20.0) / std::max(1, f.h)));
        cairo_save(cr);
        cairo_translate(cr, cx + cell / 2.0 - f.w * s / 2, cy + cell / 2.0 - f.h * s / 2);
        cairo_scale(cr, s, s);
        // Shifts the image so that the frame's corner falls on the origin; the rectangle then
        // keeps neighbouring frames out. The source is set after the scaling so that it shrinks
        // with the frame.
        cairo_set_source_surface(cr, f.source ? f.source : page, -f.x, -f.y);
        cairo_rectangle(cr, 0, 0, f.w, f.h);
        cairo_fill(cr);
        cairo_restore(cr);
        // Shows only the part after the last slash. Without a slash rfind returns npos, which
        // wraps to 0 when 1 is added, so the whole name is used.
        label(cr, f.name.substr(f.name.rfind('/') + 1) + " " + std::to_string(f.w) + "x" + std::to_string(f.h), cx + 6, cy + cell + 14, 11, 0.95,
              0.95, 0.8);
    }
    cairo_destroy(cr);
    const bool ok = tools::writePng(sheet, out.string());
    cairo_surface_destroy(sheet);
    return ok;
}

// Shows the font page on top and the sample lines below it, set by hand from the glyph table so
// that offsets and advances can be judged by eye.
bool fontSheet(const std::string& base, cairo_surface_t* page, const std::string& glyphText,
               const std::vector<std::string>& samples, const fs::path& out) {
    const auto glyphs = readGlyphs(glyphText);
    // Beyond the fixed lines, show the font's own non-ASCII glyphs, 40 to a line.
    std::vector<std::string> lines = samples;
    std::string extra;
    int n = 0;
    for (const auto& [code, g] : glyphs) {
        // The map is ordered by code, so the glyphs from 160 upwards are taken in ascending order,
        // at most 200 of them or five lines.
        if (code < 160) continue;
        extra += engine::Utf8::fromCodePoint(code);
        if (++n % 40 == 0) { lines.push_back(extra); extra.clear(); }
        if (n >= 200) break;
    }
    if (!extra.empty()) lines.push_back(extra);
    const int pw = cairo_image_surface_get_width(page), ph = cairo_image_surface_get_height(page);
    // A page wider than 1600 is shrunk to that width; a narrower one keeps its size.
    const double scale = std::min(1.0, 1600.0 / pw);
    // Line height follows the glyph with code 77, the capital M: a height of 40 gives 48 + 24 =
    // 72. Fonts without it use 80.
    const int lineH = glyphs.count(77) ? static_cast<int>(glyphs.at(77).h * 1.2) + 24 : 80;
    const int W = 1640, H = static_cast<int>(80 + ph * scale + 40 + lineH * lines.size());
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.18, 0.2, 0.27);
    cairo_paint(cr);
    label(cr, base + "  (" + std::to_string(glyphs.size()) + " glyph records, page " + std::to_string(pw) + "x" +
              std::to_string(ph) + ")",
          16, 38, 24, 1, 1, 1);
    cairo_save(cr);
    cairo_translate(cr, 20, 60);
    cairo_scale(cr, scale, scale);
    // A dark ground goes under the page, since white glyphs need contrast to be seen.
    cairo_set_source_rgb(cr, 0.1, 0.11, 0.16);
    cairo_rectangle(cr, 0, 0, pw, ph);
    cairo_fill(cr);
    cairo_set_source_surface(cr, page, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    double y = 80 + ph * scale + 20;
    int lineNo = 0;
    for (const auto& sample : lines) {
        double x = 20;
        // Cycles through three tints, 0.3, 0.5 and 0.7. The last gives a green of 1.06, which
        // cairo clamps to 1.
        const double hue = 0.3 + 0.2 * (lineNo++ % 3);
        for (uint32_t cp : decode(sample)) {
            auto it = glyphs.find(static_cast<int>(cp));
            if (it == glyphs.end()) {
                // A character the font lacks leaves a 20 pixel gap, so it shows up as a hole in
                // the line.
                x += 20;
                continue;
            }
            const GlyphInfo& g = it->second;
            // Glyphs without a picture, such as a space, only move the pen. Lines do not wrap: a
            // glyph that would reach the right edge is left out.
            if (g.w > 0 && g.h > 0 && x + g.ox + g.w < W) {
                // The page is white: tint by masking a colour with it.
                cairo_save(cr);
                // Without this clip the mask would paint the whole font page, not just this glyph.
                cairo_rectangle(cr, x + g.ox, y + g.oy, g.w, g.h);
                cairo_clip(cr);
                cairo_set_source_rgb(cr, 1, 0.85 + hue * 0.3, hue);
                // Places the page so that the glyph lands at the pen plus its offset. With the pen
                // at 100, offset 2 and glyph x 300, the page starts at -198 and the glyph shows at
                // 102.
                cairo_mask_surface(cr, page, x + g.ox - g.x, y + g.oy - g.y);
                cairo_restore(cr);
            }
            x += g.adv;
        }
        y += lineH;
    }
    cairo_destroy(cr);
    const bool ok = tools::writePng(sheet, out.string());
    cairo_surface_destroy(sheet);
    return ok;
}

} // namespace

// Exits with 2 for missing arguments, 1 if anything could not be read or written, and 0 otherwise.
// A bad atlas or texture is counted and passed over, so the remaining sheets are still made.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: contactsheet <assetDir> <outDir> [samples.txt]\n";
        return 2;
    }
    const fs::path in = argv[1], outDir = argv[2];
    std::vector<std::string> samples = {"The quick brown fox jumps over the lazy dog 0123456789",
                                        "MISSIONS  SHOP  PLAY  +1  x2  !?.,:;'\"()-"};
    if (argc > 3) {
        std::istringstream s(readAll(argv[3]));
        std::string line;
        while (std::getline(s, line))
            if (!line.empty()) samples.push_back(line);
    }
    fs::create_directories(outDir);
    std::vector<fs::path> tables;
    for (const auto& e : fs::directory_iterator(in))
        if (e.path().extension() == ".json" && e.path().stem().string().size() > 2 &&
            e.path().stem().string().ends_with("2x"))
            tables.push_back(e.path());
    // Directory iteration has no set order, so sorting keeps the index the same between runs.
    std::sort(tables.begin(), tables.end());
    int errors = 0;
    std::string index;
    for (const auto& t : tables) {
        const std::string base = t.stem().string();
        const fs::path png = in / (base + ".png");
        // Cairo returns an error surface rather than null on failure, so the status must be
        // checked and the surface destroyed either way.
        cairo_surface_t* page = cairo_image_surface_create_from_png(png.c_str());
        // Exceptions are turned off here; malformed text gives a discarded value, tested below.
        const auto json = nlohmann::json::parse(readAll(t), nullptr, false);
        if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS || json.is_discarded()) {
            fmt::print(stderr, "contactsheet: cannot read {}\n", base);
            ++errors;
            cairo_surface_destroy(page);
            continue;
        }
        std::vector<Frame> frames;
        // Kept in a named variable because items() refers to the object it is called on, which
        // must outlive the loop.
        const nlohmann::json table = json.value("frames", nlohmann::json::object());
        for (const auto& [name, f] : table.items()) {
            const nlohmann::json r = f.value("frame", nlohmann::json::object());
            frames.push_back({name, r.value("x", 0), r.value("y", 0), r.value("w", 0), r.value("h", 0)});
        }
        bool ok;
        // Drops the "2x" ending, which the filter above guarantees. For a table "FooTex2x" this
        // leaves "FooTex", and the glyph file looked for is "Foo2x.txt". If that file does not
        // exist, the page is shown as an ordinary atlas.
        const std::string fontName = base.substr(0, base.size() - 2);
        if (fontName.ends_with("Tex") && fs::exists(in / (fontName.substr(0, fontName.size() - 3) + "2x.txt"))) {
            const std::string glyphText = readAll(in / (fontName.substr(0, fontName.size() - 3) + "2x.txt"));
            ok = fontSheet(base, page, glyphText, samples, outDir / (base + ".png"));
        } else {
            ok = atlasSheet(base, page, frames, outDir / (base + ".png"));
        }
        if (!ok) ++errors;
        else index += base + ".png\n";
        cairo_surface_destroy(page);
    }
    // The stand-alone textures (splash art, icon, backgrounds) on one more sheet.
    std::vector<fs::path> loose;
    for (const auto& e : fs::recursive_directory_iterator(in)) {
        // Sheets stored under a ContactSheets folder inside the asset folder are not taken for
        // textures.
        if (e.path().extension() != ".png" || e.path().string().find("ContactSheets") != std::string::npos) continue;
        const std::string stem = e.path().stem().string();
        if (fs::exists(e.path().parent_path() / (stem + ".json"))) continue; // an atlas page
        loose.push_back(e.path());
    }
    std::sort(loose.begin(), loose.end());
    std::vector<Frame> frames;
    for (const auto& p : loose) {
        cairo_surface_t* img = cairo_image_surface_create_from_png(p.c_str());
        if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(img);
            ++errors;
            continue;
        }
        // The frame takes over the surface, so it is not destroyed in this loop.
        frames.push_back({fs::relative(p, in).replace_extension().string(), 0, 0, cairo_image_surface_get_width(img),
                          cairo_image_surface_get_height(img), img});
    }
    if (!frames.empty()) {
        if (atlasSheet("Textures", nullptr, frames, outDir / "Textures.png")) index += "Textures.png\n";
        else ++errors;
    }
    // The sheet reads these surfaces while it is drawn, so they are released only now.
    for (auto& f : frames) cairo_surface_destroy(f.source);
    // The index lists only the sheets that were written successfully.
    if (!tools::writeText((outDir / "index.txt").string(), index)) ++errors;
    return errors ? 1 : 0;
}
