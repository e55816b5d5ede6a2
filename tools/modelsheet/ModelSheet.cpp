// Draws a contact sheet of every model of each family with the game's own GL renderer, in a
// window on a private Xvfb: <outDir>/Models_<Family>.png, one labelled cell per model (the
// character rig once per costume, on the Characters sheet), and <outDir>/Models.txt listing
// them. Without Xvfb it says so, writes the list with the reason, and succeeds.
//
//   modelsheet <assetDir> <outDir>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "tests/scenes/SheetLabel.h"
#include "tests/scenes/WindowSession.h"
#include "tests/scenes/XvfbServer.h"

// Mesa's driver leaks a little at exit; the sanitizer build would fail the tool for it.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace fs = std::filesystem;
using namespace engine;

namespace {

// The strip of kLabel pixels under a picture holds two text lines, with baselines 18 and 36 pixels
// down. renderCell's target and the picture buffer in drawSheet are both kCell square, so the
// sizes must change together.
constexpr int kCell = 360, kLabel = 44, kCols = 4, kTitle = 56;

// One picture on a sheet. The label is printed under it and is also what main sorts a family by.
struct Cell {
  std::string resource;  // "Models/<Family>/<Name>"
  std::string palette;   // "" = the model's own
  std::string label;
};

bool writeText(const fs::path& p, const std::string& text) {
  std::ofstream o(p, std::ios::binary | std::ios::trunc);
  o << text;
  return static_cast<bool>(o);
}

// The world box of everything the model draws.
bool bounds(SceneObject& root, Vector3& lo, Vector3& hi) {
  // When nothing drawable is found the result is false and lo and hi are left as they came in, so
  // the caller has to supply its own box.
  std::vector<MeshRenderer*> rs;
  root.getComponentsInChildren(rs, true);
  bool any = false;
  for (MeshRenderer* r : rs) {
    const Mesh* m = r->sharedMesh().get();
    if (!m || m->vertexCount() == 0) continue;
    const Matrix4x4 w = r->modelMatrix();
    const Vector3 a = m->boundsMin(), b = m->boundsMax();
    // A rotated model can have its extreme point at any corner of the mesh box, so eight corners
    // go through the matrix. The bits of k pick them: k = 5 (binary 101) is b.x, a.y, b.z.
    for (int k = 0; k < 8; ++k) {
      const Vector3 p = w.multiplyPoint3x4({k & 1 ? b.x : a.x, k & 2 ? b.y : a.y, k & 4 ? b.z : a.z});
      // The first corner seeds both ends. Starting from zero instead would stretch the box of an
      // off-centre model to the origin.
      lo = any ? Vector3::min(lo, p) : p;
      hi = any ? Vector3::max(hi, p) : p;
      any = true;
    }
  }
  return any;
}

// Renders one model into `rt`, seen from the front, right and above, framed to fit.
size_t renderCell(const Cell& c, Camera& cam, RenderTexture& rt, SceneObject& stage) {
  auto model = Model::load(c.resource);
  SceneObject& root = model->instantiate(&stage, c.palette);
  Vector3 lo, hi;
  // A model with no vertices is framed as a single point at the origin, and the 0.5 floor on the
  // radius below keeps the camera distance above zero.
  if (!bounds(root, lo, hi)) lo = hi = Vector3::zero();
  const Vector3 centre = (lo + hi) * 0.5f;
  // Half the box diagonal is the radius of a sphere around the whole box, so the framing holds
  // from whatever direction the camera looks.
  const float radius = std::max(0.5f, (hi - lo).magnitude() * 0.5f);
  const Vector3 dir = Vector3{0.75f, 0.55f, 1.0f}.normalized();
  // A sphere touches the edge of the view cone at radius / sin(half the angle). With radius 1 and
  // 15 degrees that is 3.86, and the 5% margin makes it 4.06.
  const float fov = 30.0f, dist = radius / std::sin(fov * 0.5f * 3.14159265f / 180.0f) * 1.05f;
  cam.setFieldOfView(fov);
  // The clip planes hug the sphere but leave slack: for radius 1 they lie at about 2.56 and 6.06,
  // while the sphere spans 3.06 to 5.06.
  cam.setNearClipPlane(std::max(0.05f, dist - radius * 1.5f));
  cam.setFarClipPlane(dist + radius * 2.0f);
  cam.transform().setPosition(centre + dir * dist);
  cam.transform().lookAt(centre);
  cam.render();
  // drawSheet takes the picture from rt.pixels(), so the read back has to follow the render and
  // come before the next cell draws over the target.
  rt.readBack();
  // The stage is shared by all cells; a model left active here would show up in the next picture.
  root.setActive(false);
  SceneObject::destroy(&root);
  return model->triangleCount();
}

// Renders the cells one after another through the shared target, pastes them into a grid and
// writes the PNG. The result is false when the file could not be written.
bool drawSheet(const std::string& family, const std::vector<Cell>& cells, Camera& cam, RenderTexture& rt,
               SceneObject& stage, const fs::path& file) {
  // Five cells give 4 columns and 2 rows, a sheet of 1440 by 864. A family with one model still
  // gets a sheet two cells wide, which leaves room for the title.
  const int cols = std::min<int>(kCols, static_cast<int>(cells.size()));
  const int rows = (static_cast<int>(cells.size()) + kCols - 1) / kCols;
  const int W = std::max(cols * kCell, 2 * kCell), H = kTitle + rows * (kCell + kLabel);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16f, 0.18f, 0.24f);
  cairo_paint(cr);
  rrtest::SheetLabel(cr, "Models/" + family + "  (" + std::to_string(cells.size()) + ", drawn by the game's renderer)",
                     16, 36, 22, 1.0);
  // One buffer serves the whole loop: a cell is painted onto the sheet before the next one
  // overwrites it.
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kCell, kCell);
  for (size_t i = 0; i < cells.size(); ++i) {
    const size_t tris = renderCell(cells[i], cam, rt, stage);
    // RGBA rows bottom first into cairo's top-first native-endian xRGB.
    cairo_surface_flush(img);
    unsigned char* dst = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    const auto& px = rt.pixels();
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        // The source row is counted from the end to turn the picture upright: y = 0 reads row 359,
        // y = 359 reads row 0.
        const uint8_t* s = &px[static_cast<size_t>(((kCell - 1 - y) * kCell + x) * 4)];
        // Rows are addressed by cairo's stride, which may be larger than the width times four.
        auto* d = reinterpret_cast<uint32_t*>(dst + y * stride) + x;
        *d = 0xff000000u | (uint32_t{s[0]} << 16) | (uint32_t{s[1]} << 8) | s[2];
      }
    // cairo has to be told that the pixels were changed behind its back before the buffer is used
    // as a source.
    cairo_surface_mark_dirty(img);
    // Cells fill row by row: i = 5 lands in column 1 of row 1, at x = 360 and y = 56 + 404 = 460.
    const double x = static_cast<double>((i % kCols) * kCell);
    const double y = kTitle + static_cast<double>((i / kCols) * (kCell + kLabel));
    cairo_set_source_surface(cr, img, x, y);
    cairo_paint(cr);
    rrtest::SheetLabel(cr, cells[i].label, x + 8, y + kCell + 18, 15, 1.0);
    rrtest::SheetLabel(cr, std::to_string(tris) + " triangles", x + 8, y + kCell + 36, 12, 0.7);
  }
  cairo_surface_destroy(img);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  return ok;
}

}  // namespace

// Collects the cells first, then opens the window, sets up one scene and draws a sheet per family.
// Exit code 2 is wrong usage, 1 a file that could not be written, 0 success or a skipped run.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: modelsheet <assetDir> <outDir>\n";
    return 2;
  }
  const fs::path in = argv[1], out = argv[2];
  fs::create_directories(out);
  // Families by folder; a model file straight under Models/ (the character rig) draws once
  // per costume with the characters.
  std::map<std::string, std::vector<Cell>> families;
  // Without a Models folder the map stays empty, and the run ends with an empty list and no
  // sheets.
  if (fs::is_directory(in / "Models"))
    for (const auto& e : fs::recursive_directory_iterator(in / "Models")) {
      if (e.path().extension() != ".json") continue;
      const fs::path rel = fs::relative(e.path(), in / "Models");
      const std::string name = rel.stem().string();
      if (rel.has_parent_path()) {
        families[rel.parent_path().generic_string()].push_back(
            {"Models/" + rel.parent_path().generic_string() + "/" + name, "", name});
        continue;
      }
      // The rig is loaded by file path because its palettes are needed here, before the resource
      // roots are set further down.
      auto rig = Model::loadFromFile(e.path());
      auto& cells = families["Characters"];
      if (rig->recipe().palettes.empty()) cells.push_back({"Models/" + name, "", name});
      for (const auto& [costume, pal] : rig->recipe().palettes) cells.push_back({"Models/" + name, costume, name + " (" + costume + ")"});
    }
  // Directory iteration has no defined order; sorting by label keeps a sheet's layout the same
  // from run to run.
  for (auto& [family, cells] : families)
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.label < b.label; });

  rrtest::WindowSession window;
  std::string why;
  // open() is not tried when Xvfb is absent, so an empty reason below stands for that case.
  if (!rrtest::XvfbServer::installed() || !window.open(why)) {
    if (why.empty()) why = "Xvfb is not installed";
    std::cout << "model contact sheets skipped: " << why << "\n";
    return writeText(out / "Models.txt", "skipped: " + why + "\n") ? 0 : 1;
  }
  Resources::setRoots({in});
  RenderSettings::setSky({0.16f, 0.36f, 0.78f, 1}, {0.93f, 0.86f, 0.76f, 1}, 25);
  RenderSettings::setFog(false);
  RenderSettings::setHemisphereAmbient({0.42f, 0.46f, 0.56f, 1}, {0.50f, 0.42f, 0.34f, 1});
  SceneObject& sun = SceneObject::create("Sun");
  sun.transform().setForward(Vector3{-0.35f, -0.8f, -0.5f}.normalized());
  sun.addComponent<Light>().setColor({0.85f, 0.78f, 0.66f, 1});
  SceneObject& stage = SceneObject::create("Stage");
  SceneObject& camObj = SceneObject::create("SheetCamera");
  Camera& cam = camObj.addComponent<Camera>();
  // The camera stays disabled because renderCell calls render() itself, once per cell and after
  // placing it.
  cam.setEnabled(false);
  cam.setClearFlags(ClearFlags::Sky);
  auto rt = std::make_shared<RenderTexture>(kCell, kCell, 24);
  cam.setTargetTexture(rt);

  std::string index;
  int errors = 0;
  for (const auto& [family, cells] : families) {
    std::string flat = family;
    // A nested family such as "A/B" becomes "A_B", so its sheet lands directly in the output
    // folder.
    std::replace(flat.begin(), flat.end(), '/', '_');
    const std::string file = "Models_" + flat + ".png";
    if (drawSheet(family, cells, cam, *rt, stage, out / file))
      index += file + "\n";
    else {
      std::cerr << "modelsheet: could not write " << file << "\n";
      ++errors;
    }
  }
  // The scene is torn down while the window it was drawn through is still open. The references to
  // stage, sun and camera are not to be used after this.
  World::reset();
  window.close();
  if (!writeText(out / "Models.txt", index)) ++errors;
  return errors ? 1 : 0;
}
