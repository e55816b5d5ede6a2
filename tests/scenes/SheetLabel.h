#pragma once
// The labels of the contact sheets (the model sheets of tools/modelsheet and the sheets the
// picture tests put together): one line of text in DejaVu Sans, grey level 0..1, its
// baseline starting at (x, y). Header-only, so that only the sheets' programs need cairo.
#include <cairo.h>

#include <string>

namespace rrtest {

inline void SheetLabel(cairo_t* cr, const std::string& text, double x, double y, double size, double grey) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_set_source_rgb(cr, grey, grey, grey);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

}  // namespace rrtest
