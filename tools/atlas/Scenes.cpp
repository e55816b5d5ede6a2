/*
 * Turns a JSON recipe into a picture on a new cairo surface. drawScene chooses by kind: logo,
 * background and appicon are painted here, and other kinds go to drawSprite. The helpers draw
 * straight onto the context they are given and share its path, source colour and line settings, so
 * the order of calls decides what covers what. The recipe's two colours are parsed once, before
 * any painting. The caller owns the surface that comes back.
 */
#include "tools/atlas/Scenes.h"

#include "tools/atlas/Draw.h"

#include <cmath>

namespace tools {

namespace {

constexpr double kPi = 3.14159265358979323846;

void set(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The baseline is at y, and the visible ink, not the advance width, is centred on cx. With ink
// width 100, bearing 4 and cx 200 the pen starts at 146, so the ink covers 150 to 250. The font
// and size must be set before measuring.
void centredText(cairo_t* cr, const std::string& s, double cx, double y, double size, const Rgba& c, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, y);
    set(cr, c);
    cairo_show_text(cr, s.c_str());
}

// A kite: the studio's emblem.
void kite(cairo_t* cr, double cx, double cy, double s, const Rgba& a, const Rgba& b) {
    // For s = 100 the body reaches from cy - 100 to cy + 90 and is 124 wide at the crossbar.
    cairo_move_to(cr, cx, cy - s);
    cairo_line_to(cr, cx + s * 0.62, cy - s * 0.1);
    cairo_line_to(cr, cx, cy + s * 0.9);
    cairo_line_to(cr, cx - s * 0.62, cy - s * 0.1);
    cairo_close_path(cr);
    set(cr, a);
    // The path is kept so that the same outline can be stroked; a plain fill would clear it.
    cairo_fill_preserve(cr);
    set(cr, {0.13, 0.15, 0.24, 1});
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    // The upper right and lower left quarters go into one path and are filled together in the
    // second colour. They come after the stroke, so they cover its inner half along their outer
    // edges.
    cairo_move_to(cr, cx, cy - s);
    cairo_line_to(cr, cx + s * 0.62, cy - s * 0.1);
    cairo_line_to(cr, cx, cy - s * 0.1);
    cairo_close_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_line_to(cr, cx - s * 0.62, cy - s * 0.1);
    cairo_line_to(cr, cx, cy - s * 0.1);
    cairo_close_path(cr);
    set(cr, b);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx + s * 0.3, cy + s * 1.2, cx - s * 0.3, cy + s * 1.4, cx + s * 0.1, cy + s * 1.7);
    set(cr, {0.13, 0.15, 0.24, 1});
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    // Three bows beside the tail, at t = 0.25, 0.5 and 0.75, which puts them 1.1s, 1.3s and 1.5s
    // below the centre. Their sideways offset comes from a sine, not from the tail's curve.
    for (int i = 0; i < 3; ++i) {
        const double t = 0.25 + 0.25 * i;
        const double x = cx + s * (0.3 * std::sin(t * 6)), y = cy + s * (0.9 + 0.8 * t);
        // The corners are visited crosswise, so the outline crosses itself and fills as two
        // triangles that meet in the middle.
        cairo_move_to(cr, x - s * 0.1, y - s * 0.06);
        cairo_line_to(cr, x + s * 0.1, y + s * 0.06);
        cairo_line_to(cr, x + s * 0.1, y - s * 0.06);
        cairo_line_to(cr, x - s * 0.1, y + s * 0.06);
        cairo_close_path(cr);
        set(cr, {0.95, 0.35, 0.35, 1});
        cairo_fill(cr);
    }
}

// A lark in flight over an anvil spark: the developer's emblem.
void lark(cairo_t* cr, double cx, double cy, double s, const Rgba& a, const Rgba& b) {
    cairo_arc(cr, cx, cy, s, 0, 2 * kPi);
    set(cr, a);
    cairo_fill_preserve(cr);
    set(cr, {0.13, 0.15, 0.24, 1});
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    // The wings are one closed shape, mirrored about cx: along the top from the left tip to the
    // right, then back underneath.
    cairo_move_to(cr, cx - s * 0.75, cy - s * 0.05);
    cairo_curve_to(cr, cx - s * 0.4, cy - s * 0.55, cx - s * 0.15, cy - s * 0.3, cx, cy - s * 0.02);
    cairo_curve_to(cr, cx + s * 0.15, cy - s * 0.3, cx + s * 0.4, cy - s * 0.55, cx + s * 0.75, cy - s * 0.05);
    cairo_curve_to(cr, cx + s * 0.4, cy - s * 0.2, cx + s * 0.2, cy + s * 0.05, cx, cy + s * 0.3);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.05, cx - s * 0.4, cy - s * 0.2, cx - s * 0.75, cy - s * 0.05);
    cairo_close_path(cr);
    set(cr, b);
    cairo_fill(cr);
    // Five rays at 36, 63, 90, 117 and 144 degrees. In cairo y grows downwards, so they fan out
    // below the centre. They collect in one path that is stroked once after the loop.
    for (int i = 0; i < 5; ++i) {
        const double ang = kPi * (0.2 + 0.15 * i);
        cairo_move_to(cr, cx + std::cos(ang) * s * 0.45, cy + std::sin(ang) * s * 0.45);
        cairo_line_to(cr, cx + std::cos(ang) * s * 0.75, cy + std::sin(ang) * s * 0.75);
    }
    set(cr, {1, 0.78, 0.2, 1});
    cairo_set_line_width(cr, s * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Paints from back to front over the whole surface, so the blocks must keep this order.
void skyline(cairo_t* cr, int w, int h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.32, 0.7, 0.98);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 0.62, 0.86, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.86, 0.66);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this only drops ours.
    cairo_pattern_destroy(g);
    // Sun and clouds.
    cairo_arc(cr, w * 0.78, h * 0.16, w * 0.09, 0, 2 * kPi);
    set(cr, {1, 0.95, 0.6, 1});
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // The factor (i * 3) % 4 runs 0, 3, 2, 1, 0, which staggers the cloud heights.
        const double x = w * (0.1 + 0.21 * i), y = h * (0.1 + 0.07 * ((i * 3) % 4));
        // The three puffs share one path and one fill, so the translucent white does not double
        // where they overlap.
        for (int k = 0; k < 3; ++k) cairo_arc(cr, x + k * w * 0.05, y - (k == 1) * w * 0.02, w * 0.045, 0, 2 * kPi);
        set(cr, {1, 1, 1, 0.85});
        cairo_fill(cr);
    }
    // Three layers of rooftops, far to near; widths and heights from a fixed sequence.
    const Rgba layers[3] = {{0.55, 0.66, 0.86, 1}, {0.36, 0.46, 0.72, 1}, {0.2, 0.26, 0.46, 1}};
    // The fixed seed gives the same skyline on each run for a given size. Unsigned arithmetic
    // wraps by definition, and results lie between 0 and 1 inclusive.
    unsigned seed = 12345;
    auto rnd = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 16) & 0x7fff) / 32767.0;
    };
    for (int l = 0; l < 3; ++l) {
        double x = -20;
        const double base = h * (0.62 + 0.1 * l);
        while (x < w) {
            // A building is at least a tenth of the picture wide, so the loop ends for any
            // positive w. Nearer layers have lower buildings on a lower base line.
            const double bw = w * (0.1 + 0.12 * rnd()), bh = h * (0.1 + 0.2 * rnd()) * (1.0 - 0.2 * l);
            // The rectangle reaches down to the bottom edge, and the 4 pixels taken off the width
            // leave a gap to the next building.
            cairo_rectangle(cr, x, base - bh, bw - 4, h - base + bh);
            set(cr, layers[l]);
            cairo_fill(cr);
            if (l == 2) {
                // Window size and spacing are fixed in pixels. Each window takes a number from the
                // shared sequence, so changing the spacing also changes the buildings that follow.
                for (double wy = base - bh + 20; wy < h - 30; wy += 46)
                    for (double wx = x + 14; wx < x + bw - 30; wx += 36) {
                        cairo_rectangle(cr, wx, wy, 18, 24);
                        set(cr, rnd() > 0.5 ? Rgba{1, 0.9, 0.5, 0.9} : Rgba{0.3, 0.38, 0.6, 1});
                        cairo_fill(cr);
                    }
            }
            x += bw;
        }
    }
}

} // namespace

cairo_surface_t* drawScene(const nlohmann::json& j, std::string& error) {
    const std::string kind = j.value("kind", "");
    const int w = j.value("w", 0), h = j.value("h", 0);
    if (kind != "logo" && kind != "background" && kind != "appicon") return drawSprite(j, false, error);
    // A rejected size still yields a valid 1x1 surface along with the error, so the caller has a
    // surface to release here too.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) {
        error = "bad size";
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    }
    bool ok = true;
    const Rgba a = parseColor(j.value("color", "#3fa9f5"), &ok);
    const Rgba b = parseColor(j.value("color2", "#ffffff"), &ok);
    // A bad colour is reported but does not stop the drawing.
    if (!ok) error = "bad colour";
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surf);
    if (kind == "logo") {
        // The emblem scales with the width. For 1000x1000, s is 200, the kite's tail ends at y =
        // 700, and the text baselines are at 800 and 900.
        const double s = w * 0.2;
        const std::string emblem = j.value("emblem", "kite");
        if (emblem == "lark") lark(cr, w / 2.0, h * 0.4, s, a, b);
        else kite(cr, w / 2.0, h * 0.36, s, a, b);
        const Rgba ink = parseColor(j.value("ink", "#212640"));
        centredText(cr, j.value("title", ""), w / 2.0, h * 0.4 + s * 2.0, w * 0.1, ink, true);
        centredText(cr, j.value("subtitle", ""), w / 2.0, h * 0.4 + s * 2.5, w * 0.045, shade(ink, 1.6), false);
    } else if (kind == "background") {
        skyline(cr, w, h);
    } else {
        // Units become fractions of the picture. Radius 0.47 plus half the 0.04 line reaches 0.49,
        // just inside the edge.
        cairo_scale(cr, w, h);
        cairo_arc(cr, 0.5, 0.5, 0.47, 0, 2 * kPi);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
        const Rgba d = shade(a, 0.6);
        cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        set(cr, {0.13, 0.15, 0.24, 1});
        cairo_set_line_width(cr, 0.04);
        cairo_stroke(cr);
        // Back to pixels, because the icon's position and size below are given in pixels and would
        // otherwise be scaled twice.
        cairo_identity_matrix(cr);
        drawIcon(cr, j.value("icon", "fedora"), w / 2.0, h / 2.0, w * 0.7, b, {0.13, 0.15, 0.24, 1});
    }
    cairo_destroy(cr);
    // Finishes pending drawing so that the pixels can be read directly.
    cairo_surface_flush(surf);
    return surf;
}

} // namespace tools
