// Bakes one bitmap font: a glyph page, its one-frame atlas table and the glyph table text.
//
//   fontbake <font file> <face index> <pixel size> <embolden px> <name> <outDir>
//            [--ascii <font file> <pixel size>] [[+]text folder ...]
//
// Writes <outDir>/<name>2x.txt (the glyph table, "\r\n" line ends), <outDir>/<name>Tex2x.png
// and <outDir>/<name>Tex2x.json (an atlas whose only frame is "<name>.png", the page).
// The glyph set is ASCII plus every character of the *.txt files in the text folders; with
// no text at all it is ASCII, Latin-1 and Cyrillic. A folder written "+folder" holds characters
// the font always carries. With --ascii, the printable ASCII glyphs (digits, Latin names) come
// from that face at that size, on the main face's baseline: a CJK face's own Latin glyphs are
// much smaller than the Western fonts', and counts and prices must read alike in every language.

#include "engine/core/Utf8.h"
#include "tools/common/AtlasPage.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The code points a UTF-16 unit can hold; bad bytes (read as U+FFFD) are left out.
void collect(const std::string& text, std::set<uint32_t>& out) {
    for (char32_t cp : engine::Utf8::toCodePoints(text))
        if (cp >= 32 && cp <= 0xFFFF && cp != 0xFFFD) out.insert(cp);
}

struct Glyph {
    uint32_t code;
    int w = 0, h = 0, left = 0, top = 0, advance = 0;
    cairo_surface_t* image = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::cerr << "usage: fontbake <font> <face> <px> <embolden> <name> <outDir> [textDir...]\n";
        return 2;
    }
    const std::string fontPath = argv[1];
    const int face = std::atoi(argv[2]);
    const int px = std::atoi(argv[3]);
    const int embolden = std::atoi(argv[4]);
    const std::string name = argv[5];
    const std::string outDir = argv[6];
    if (px < 8 || px > 256) {
        fmt::print(stderr, "fontbake: pixel size {} out of range\n", px);
        return 2;
    }

    std::string asciiPath;
    int asciiPx = 0;
    int firstDir = 7;
    if (argc >= 10 && std::string(argv[7]) == "--ascii") {
        asciiPath = argv[8];
        asciiPx = std::atoi(argv[9]);
        firstDir = 10;
        if (asciiPx < 8 || asciiPx > 256) {
            fmt::print(stderr, "fontbake: ASCII pixel size {} out of range\n", asciiPx);
            return 2;
        }
    }

    std::set<uint32_t> codes;
    for (uint32_t c = 32; c < 127; ++c) codes.insert(c);
    bool anyText = false;
    for (int a = firstDir; a < argc; ++a) {
        // "+dir": characters the font always holds, not the text of a language.
        const bool always = argv[a][0] == '+';
        const fs::path dir = always ? fs::path(argv[a] + 1) : fs::path(argv[a]);
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            std::ifstream in(f, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            collect(ss.str(), codes);
            anyText = anyText || !always;
        }
    }
    if (!anyText) {
        for (uint32_t c = 0xA0; c <= 0xFF; ++c) codes.insert(c);
        for (uint32_t c = 0x400; c <= 0x45F; ++c) codes.insert(c);
    }
    // Typographic dashes and quotes: read back under their 8-bit codes.
    for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du}) codes.insert(c);

    FT_Library lib;
    FT_Face ft;
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, fontPath.c_str(), face, &ft)) {
        fmt::print(stderr, "fontbake: cannot open font {}\n", fontPath);
        return 1;
    }
    FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(px));
    int ascender = static_cast<int>(ft->size->metrics.ascender >> 6);
    int lineHeight = static_cast<int>(ft->size->metrics.height >> 6);
    FT_Face asciiFace = nullptr;
    if (!asciiPath.empty()) {
        if (FT_New_Face(lib, asciiPath.c_str(), 0, &asciiFace)) {
            fmt::print(stderr, "fontbake: cannot open font {}\n", asciiPath);
            return 1;
        }
        FT_Set_Pixel_Sizes(asciiFace, 0, static_cast<FT_UInt>(asciiPx));
        // The taller ascender of the two sets the baseline; the line grows by the difference.
        const int asciiAscender = static_cast<int>(asciiFace->size->metrics.ascender >> 6);
        if (asciiAscender > ascender) {
            lineHeight += asciiAscender - ascender;
            ascender = asciiAscender;
        }
    }

    std::vector<Glyph> glyphs;
    std::vector<tools::PackItem> items;
    int missing = 0;
    for (uint32_t code : codes) {
        const bool fromAscii = asciiFace && code < 127 && FT_Get_Char_Index(asciiFace, code) != 0;
        FT_Face src = fromAscii ? asciiFace : ft;
        const int bold = fromAscii ? 0 : embolden;
        const FT_UInt index = FT_Get_Char_Index(src, code);
        if (index == 0) {
            ++missing;
            continue;
        }
        if (FT_Load_Glyph(src, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP)) continue;
        if (bold > 0 && src->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Embolden(&src->glyph->outline, bold * 64);
        if (FT_Render_Glyph(src->glyph, FT_RENDER_MODE_NORMAL)) continue;
        const FT_Bitmap& bm = src->glyph->bitmap;
        Glyph g;
        g.code = code;
        g.w = static_cast<int>(bm.width);
        g.h = static_cast<int>(bm.rows);
        g.left = src->glyph->bitmap_left;
        g.top = src->glyph->bitmap_top;
        g.advance = static_cast<int>((src->glyph->advance.x + 32) >> 6) + bold;
        if (g.w > 0 && g.h > 0) {
            g.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, g.w, g.h);
            unsigned char* dst = cairo_image_surface_get_data(g.image);
            const int stride = cairo_image_surface_get_stride(g.image);
            for (int y = 0; y < g.h; ++y)
                for (int x = 0; x < g.w; ++x) {
                    const uint8_t a = bm.buffer[y * bm.pitch + x];
                    // White glyph, premultiplied: every channel equals the coverage.
                    uint32_t* p = reinterpret_cast<uint32_t*>(dst + y * stride) + x;
                    *p = (uint32_t(a) << 24) | (uint32_t(a) << 16) | (uint32_t(a) << 8) | a;
                }
            cairo_surface_mark_dirty(g.image);
        }
        glyphs.push_back(g);
    }
    for (const auto& g : glyphs)
        if (g.image) items.push_back({std::to_string(g.code), g.image});

    int w = 0, h = 0;
    if (!tools::pack(items, 1, 4096, w, h)) {
        fmt::print(stderr, "fontbake: glyphs of {} do not fit a 4096 page\n", name);
        return 1;
    }
    std::map<uint32_t, std::pair<int, int>> at;
    for (const auto& it : items) at[static_cast<uint32_t>(std::stoul(it.name))] = {it.x, it.y};

    std::ostringstream cfg;
    const auto family = std::string(ft->family_name ? ft->family_name : "font");
    std::string face_name = family;
    std::replace(face_name.begin(), face_name.end(), ' ', '_');
    cfg << "info face=\"" << face_name << "\" size=" << px << " bold=" << ((embolden > 0 || (ft->style_flags & FT_STYLE_FLAG_BOLD)) ? 1 : 0)
        << " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\r\n";
    cfg << "common lineHeight=" << lineHeight << " base=" << ascender << " scaleW=" << w << " scaleH=" << h
        << " pages=1 packed=0\r\n";
    cfg << "page id=0 file=\"" << name << ".png\"\r\n";
    cfg << "chars count=" << glyphs.size() << "\r\n";
    for (const auto& g : glyphs) {
        const auto pos = g.image ? at[g.code] : std::pair<int, int>{0, 0};
        cfg << "char id=" << g.code << " x=" << pos.first << " y=" << pos.second << " width=" << g.w
            << " height=" << g.h << " xoffset=" << g.left << " yoffset=" << (ascender - g.top)
            << " xadvance=" << g.advance << " page=0 chnl=15\r\n";
    }
    cfg << "kernings count=0\r\n";

    cairo_surface_t* page = tools::composePage(items, w, h);
    std::vector<tools::PackItem> pageFrame = {{name, page, 0, 0}};
    bool ok = tools::writeText(outDir + "/" + name + "2x.txt", cfg.str());
    ok = ok && tools::writePage(outDir + "/" + name + "Tex2x", page, pageFrame, name + "Tex2x.png");
    cairo_surface_destroy(page);
    for (auto& g : glyphs)
        if (g.image) cairo_surface_destroy(g.image);
    if (asciiFace) FT_Done_Face(asciiFace);
    FT_Done_Face(ft);
    FT_Done_FreeType(lib);
    if (!ok) {
        fmt::print(stderr, "fontbake: cannot write {} into {}\n", name, outDir);
        return 1;
    }
    if (missing) std::cout << "fontbake: " << name << ": " << missing << " characters not in " << fontPath << "\n";
    return 0;
}
