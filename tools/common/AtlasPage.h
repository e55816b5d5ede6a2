#pragma once
// Shared by the build-time generators: packing named images into one page and writing the
// page with its JSON frame table ("hash" layout: frames keyed by "<name>.png").

#include <cairo.h>

#include <string>
#include <vector>

namespace tools {

struct PackItem {
    std::string name;       // frame name without ".png"
    cairo_surface_t* image; // ARGB32, owned by the caller
    int x = 0, y = 0;       // placement, filled in by pack()
};

// Places every item (no rotation, no trimming) with `padding` pixels around each, on the
// smallest page that holds them all (power-of-two width, height in steps of up to 256),
// up to maxSize on each side. Items are
// placed in a fixed order (tallest first, then by name) so the result is reproducible.
// Returns false when they do not fit.
bool pack(std::vector<PackItem>& items, int padding, int maxSize, int& pageW, int& pageH);

// Draws the packed items onto a transparent page of the given size.
cairo_surface_t* composePage(const std::vector<PackItem>& items, int pageW, int pageH);

// Writes "<base>.png" and "<base>.json" (the frame table). Returns false on an I/O error.
bool writePage(const std::string& base, cairo_surface_t* page, const std::vector<PackItem>& items,
               const std::string& imageName);

// Writes a surface as PNG atomically (temporary file then rename).
bool writePng(cairo_surface_t* surface, const std::string& path);

// Writes text atomically.
bool writeText(const std::string& path, const std::string& text);

} // namespace tools
