/*
 * Checks the glyph tables of the bitmap fonts against their page images and against the localised
 * texts they have to display. fonts pairs each font with its languages, readGlyphTable parses the
 * table, and codeUnits splits the text files into character codes to look up. The last test feeds
 * the reader a literal, so it needs no assets.
 */
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace rrtest::assets;

struct FontCase {
    std::string name;
    std::vector<std::string> languages; // whose text files the font must cover
};

std::vector<FontCase> fonts() {
    const std::vector<std::string> western = {"English", "French", "Italian", "German", "Spanish", "Portuguese"};
    std::vector<FontCase> out;
    for (const std::string f : {"tamber", "futura"}) {
        out.push_back({f, western});
        for (const std::string l : {"Korean", "Japanese", "Chinese", "Russian"}) out.push_back({f + l, {l}});
    }
    return out;
}

TEST(BitmapFonts, GlyphTablesParseAndFitTheirPage) {
    for (const auto& f : fonts()) {
        const std::string text = readFile(assetDir() / (f.name + "2x.txt"));
        ASSERT_FALSE(text.empty()) << f.name << "2x.txt is missing";
        // Compares the first line break only. Without any break the two sides are npos and 0, so
        // the check fails too.
        EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << f.name << ": lines must end with CR LF";
        const GlyphTable t = readGlyphTable(text);
        // The message is evaluated only on failure, so front is never called on an empty list.
        EXPECT_TRUE(t.problems.empty()) << f.name << ": unreadable word " << t.problems.front();
        const auto page = pngSize(assetDir() / (f.name + "Tex2x.png"));
        ASSERT_TRUE(page);
        ASSERT_TRUE(t.glyphs.count(77)) << f.name << " has no M, which sets the line height";
        EXPECT_GT(t.glyphs.at(77).h, 10) << f.name;
        for (int c = 32; c < 127; ++c) EXPECT_TRUE(t.glyphs.count(c)) << f.name << " lacks '" << char(c) << "'";
        for (const auto& [code, g] : t.glyphs) {
            EXPECT_TRUE(g.x >= 0 && g.y >= 0 && g.x + g.w <= page->w && g.y + g.h <= page->h)
                << f.name << ": glyph " << code << " lies outside the page";
            // Space and control codes may have no advance.
            if (code > 32) {
                EXPECT_GT(g.xadvance, 0) << f.name << ": glyph " << code;
            }
        }
        // Typographic quotes are filed under their 8-bit codes.
        EXPECT_TRUE(t.glyphs.count(146)) << f.name;
        EXPECT_FALSE(t.glyphs.count(8217)) << f.name;
    }
}

TEST(BitmapFonts, CoverEveryCharacterOfTheirLanguagesTexts) {
    int filesSeen = 0;
    for (const auto& f : fonts()) {
        const GlyphTable t = readGlyphTable(readFile(assetDir() / (f.name + "2x.txt")));
        std::string missing;
        for (const auto& lang : f.languages) {
            const fs::path dir = dataDir() / "StreamingAssets" / lang;
            // A language without a folder is skipped; filesSeen makes the test fail if that leaves
            // nothing to check.
            if (!fs::is_directory(dir)) continue;
            for (const auto& e : fs::directory_iterator(dir)) {
                if (e.path().extension() != ".txt") continue;
                ++filesSeen;
                for (int c : codeUnits(readFile(e.path()))) {
                    // Must match the reader's own mapping: U+2019 is 8217 in the text but is filed
                    // as glyph 146.
                    static const std::map<int, int> low = {{8211, 150}, {8212, 151}, {8216, 145},
                                                           {8217, 146}, {8220, 147}, {8221, 148}};
                    const int code = low.count(c) ? low.at(c) : c;
                    // Control characters such as line breaks need no glyph. The length limit keeps
                    // the failure message short.
                    if (c >= 32 && !t.glyphs.count(code) && missing.size() < 200)
                        missing += " U+" + std::to_string(c) + " (" + e.path().filename().string() + ")";
                }
            }
        }
        EXPECT_TRUE(missing.empty()) << f.name << " lacks:" << missing;
    }
    EXPECT_GT(filesSeen, 0) << "no localised text files were found to check the fonts against";
}

TEST(BitmapFonts, ReaderRejectsBrokenWordsWithoutCrashing) {
    const GlyphTable t = readGlyphTable("x=3\r\nchar id=65 x=1.5 width=abc\r\nchar id=8217 x=2\r\n");
    // The three are x=3 before any id, the fraction 1.5 and the word abc. "char" has no equals
    // sign and is ignored.
    EXPECT_EQ(t.problems.size(), 3u);
    EXPECT_TRUE(t.glyphs.count(146));
    EXPECT_EQ(t.glyphs.at(146).x, 2);
}

} // namespace
