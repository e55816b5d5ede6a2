/*
 * Packs images onto one page, paints them there and writes the page with its frame table. pack
 * must run first, because composePage and writePage both read the positions it stores in the
 * items. Sizes are read from the images each time, so the images must stay alive and unchanged
 * until the page is written. Both file writers go through a temporary file and a rename.
 */
#include "tools/common/AtlasPage.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tools {

namespace {

// Tries one page size. Positions are stored only when everything fits, so a failed try leaves the
// items as they were.
bool tryPack(std::vector<PackItem>& items, int padding, int w, int h) {
    std::vector<stbrp_rect> rects(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // The id leads back to the item, whatever order the rectangles are in afterwards.
        rects[i].id = static_cast<int>(i);
        // Padding is reserved on both sides and skipped again when the position is stored. A 30
        // pixel image with padding 2 takes 34 pixels and starts 2 in, so neighbours are at least 4
        // apart.
        rects[i].w = cairo_image_surface_get_width(items[i].image) + 2 * padding;
        rects[i].h = cairo_image_surface_get_height(items[i].image) + 2 * padding;
    }
    // One node per pixel column is enough for stb to pack at full precision without running out of
    // nodes.
    std::vector<stbrp_node> nodes(static_cast<size_t>(w));
    stbrp_context ctx;
    stbrp_init_target(&ctx, w, h, nodes.data(), static_cast<int>(nodes.size()));
    // stb sorts internally with a stable tie-break on the original order.
    if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) return false;
    for (const auto& r : rects) {
        items[static_cast<size_t>(r.id)].x = r.x + padding;
        items[static_cast<size_t>(r.id)].y = r.y + padding;
    }
    return true;
}

} // namespace

// Reorders the caller's vector, so indices taken earlier no longer match. The page size is written
// only on success.
bool pack(std::vector<PackItem>& items, int padding, int maxSize, int& pageW, int& pageH) {
    std::stable_sort(items.begin(), items.end(), [](const PackItem& a, const PackItem& b) {
        const int ha = cairo_image_surface_get_height(a.image), hb = cairo_image_surface_get_height(b.image);
        if (ha != hb) return ha > hb;
        return a.name < b.name;
    });
    // Smallest page first: power-of-two widths, heights in steps of up to 256.
    std::vector<std::pair<int, int>> sizes;
    // Width 64 gives heights 16 to 128 in steps of 16; width 2048 starts at 512 and steps by 256.
    // A maxSize below 64 gives no candidates, so packing fails.
    for (int w = 64; w <= maxSize; w *= 2)
        for (int h = w / 4; h <= std::min(maxSize, w * 2); h += std::min(256, std::max(16, w / 4))) sizes.push_back({w, h});
    // Ordered by area, and the narrower page wins a tie: 64x64 comes before 128x32. The first size
    // that fits is therefore the smallest candidate that works.
    std::stable_sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        return a.first * a.second != b.first * b.second ? a.first * a.second < b.first * b.second : a.first < b.first;
    });
    for (const auto& [w, h] : sizes) {
        if (tryPack(items, padding, w, h)) {
            pageW = w;
            pageH = h;
            return true;
        }
    }
    return false;
}

// The caller must destroy the returned surface.
cairo_surface_t* composePage(const std::vector<PackItem>& items, int pageW, int pageH) {
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pageW, pageH);
    cairo_t* cr = cairo_create(page);
    // Copies pixels with their alpha instead of blending them with the page.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const auto& it : items) {
        cairo_set_source_surface(cr, it.image, it.x, it.y);
        cairo_rectangle(cr, it.x, it.y, cairo_image_surface_get_width(it.image),
                        cairo_image_surface_get_height(it.image));
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(page);
    return page;
}

bool writeText(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    {
        // Binary mode keeps line ends as written. The enclosing scope closes the file before the
        // rename moves it into place.
        std::ofstream out(tmp, std::ios::binary);
        if (!out) return false;
        out << text;
        if (!out) return false;
    }
    std::error_code ec;
    // With the error code overload a failed rename becomes a false result instead of an exception.
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

bool writePng(cairo_surface_t* surface, const std::string& path) {
    const std::string tmp = path + ".tmp";
    if (cairo_surface_write_to_png(surface, tmp.c_str()) != CAIRO_STATUS_SUCCESS) return false;
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

bool writePage(const std::string& base, cairo_surface_t* page, const std::vector<PackItem>& items,
               const std::string& imageName) {
    std::vector<const PackItem*> sorted;
    for (const auto& it : items) sorted.push_back(&it);
    // Sorts pointers by name, so the table has a steady order while the items keep their packing
    // order.
    std::sort(sorted.begin(), sorted.end(), [](const PackItem* a, const PackItem* b) { return a->name < b->name; });
    std::ostringstream js;
    js << "{\"frames\": {\n";
    for (size_t i = 0; i < sorted.size(); ++i) {
        const PackItem& it = *sorted[i];
        const int w = cairo_image_surface_get_width(it.image), h = cairo_image_surface_get_height(it.image);
        // Names are written without escaping, so they must not contain quotes or backslashes.
        // Nothing is trimmed, so the source size equals the frame size.
        js << "  \"" << it.name << ".png\": {\n"
           << "    \"frame\": {\"x\": " << it.x << ", \"y\": " << it.y << ", \"w\": " << w << ", \"h\": " << h << "},\n"
           << "    \"rotated\": false,\n    \"trimmed\": false,\n"
           << "    \"spriteSourceSize\": {\"x\": 0, \"y\": 0, \"w\": " << w << ", \"h\": " << h << "},\n"
           << "    \"sourceSize\": {\"w\": " << w << ", \"h\": " << h << "}\n  }"
           << (i + 1 < sorted.size() ? ",\n" : "\n");
    }
    js << "},\n\"meta\": {\"image\": \"" << imageName << "\", \"format\": \"RGBA8888\", \"size\": {\"w\": "
       << cairo_image_surface_get_width(page) << ", \"h\": " << cairo_image_surface_get_height(page)
       << "}, \"scale\": \"1\"}\n}\n";
    // The image goes first; if that fails, the table is not written.
    return writePng(page, base + ".png") && writeText(base + ".json", js.str());
}

} // namespace tools
