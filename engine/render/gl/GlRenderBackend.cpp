/*
 * Draws camera passes with OpenGL. beginCamera() binds the target and clears it, draw() only
 * queues items, and endCamera() uploads all model matrices, then issues the queue in the order
 * given, merging neighbours that share mesh, submesh and material into instanced draws. Shader
 * variants, mesh buffers and textures are created on first use and found again through ids kept in
 * each object's GpuSlot. current_ and depthWrite_ mirror GL state, so code that changes the
 * program or the depth mask must update them as well.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Compiled per variant with LIT, FOG (0 none, 1 linear, 2 exp, 3 exp2), CUTOFF and TEX defined.
// What is the same across a face or linear along it is worked out per vertex: the lighting of a
// flat face, the material colour and the linear fog amount, so that a pixel costs little.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;  // per instance
uniform mat4 uViewProj;
uniform vec4 uTexST;
uniform vec4 uColor;
out vec4 vColor;
#if TEX
out vec2 vUV;
#endif
#if FOG > 0
uniform vec3 uFogParams;  // density, start, end
out float vFog;
#endif
#if LIT
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uAmbientGround;
// Flat: one normal per face (its last vertex's), which is what gives the faceted look; so the
// light of a face is one colour, and per pixel it is the same as here.
flat out vec3 vLight;
#endif
void main() {
  vec4 w = aModel * vec4(aPos, 1.0);
  vColor = aColor * uColor;
#if TEX
  vUV = aUV * uTexST.xy + uTexST.zw;
#endif
#if LIT
  // The inverse transpose of a rotation-and-scale matrix, without inverting it: M * (n / scale^2).
  mat3 m = mat3(aModel);
  vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vec3 n = normalize(m * (aNormal / max(s2, vec3(1e-12))));
  // The sun plus a hemisphere ambient, sky colour above and ground colour below.
  vLight = mix(uAmbientGround, uAmbient, n.y * 0.5 + 0.5) + uLightColor * max(dot(n, -uLightDir), 0.0);
#endif
  gl_Position = uViewProj * w;
#if FOG == 1
  // Fog runs on the distance along the view axis (clip w of a perspective camera). Linear fog
  // is linear in it, so the unclamped amount interpolates exactly; the pixel clamps it.
  vFog = (uFogParams.z - gl_Position.w) / max(uFogParams.z - uFogParams.y, 1e-4);
#elif FOG > 1
  vFog = gl_Position.w;
#endif
}
)";

// In the linear variant vFog is already the visible share; in the exponential ones it is the
// distance, and the curve is worked out here because it does not interpolate linearly. In all of
// them f = 1 means no fog. The alpha test comes first, so discarded pixels skip the rest.
const char* kFragment = R"(
in vec4 vColor;
#if TEX
in vec2 vUV;
uniform sampler2D uTex;
#endif
#if LIT
flat in vec3 vLight;
#endif
#if FOG > 0
in float vFog;
uniform vec4 uFogColor;
uniform vec3 uFogParams;  // density, start, end
#endif
uniform float uCutoff;
out vec4 fragColor;
void main() {
#if TEX
  vec4 c = texture(uTex, vUV) * vColor;
#else
  vec4 c = vColor;
#endif
#if CUTOFF
  if (c.a < uCutoff) discard;
#endif
#if LIT
  c.rgb *= vLight;
#endif
#if FOG == 1
  float f = vFog;
#elif FOG == 2
  float f = exp(-uFogParams.x * vFog);
#elif FOG == 3
  float e = uFogParams.x * vFog;
  float f = exp(-e * e);
#endif
#if FOG > 0
  c.rgb = mix(uFogColor.rgb, c.rgb, clamp(f, 0.0, 1.0));
#endif
  fragColor = c;
}
)";

// The sky: the part of the viewport above the horizon (a fan of up to five corners at the far
// plane), drawn after the opaque things so that only the pixels they leave are shaded. Below
// the horizon the sky is the horizon colour, which the pass clears to.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInvViewProj;
uniform vec3 uEye;
uniform vec2 uCorner[5];
noperspective out vec3 vDir;
void main() {
  vec2 p = uCorner[gl_VertexID];
  vec4 w = uInvViewProj * vec4(p, 1.0, 1.0);
  vDir = w.xyz / w.w - uEye;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The same curve as RenderSettings::skyColor(): at half of uTopSine, t is 0.75. The direction is
// normalized per pixel because interpolating between corners changes its length.
const char* kSkyFragment = R"(#version 330 core
noperspective in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform float uTopSine;
out vec4 fragColor;
void main() {
  float t = clamp(normalize(vDir).y / uTopSine, 0.0, 1.0);
  t = t * (2.0 - t);
  fragColor = vec4(mix(uHorizon, uTop, t), 1.0);
}
)";

// The interleaved layout of the vertex buffer, 36 bytes with offsets 0, 12, 24 and 32. The
// attribute pointers in meshFor() and the shader's locations 0 to 3 depend on it.
struct Vertex {
  float pos[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
};

struct GlMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  // Allocated sizes, which may exceed what the current contents need; refill() compares against
  // them.
  size_t vboBytes = 0, iboBytes = 0;
  std::vector<std::pair<size_t, size_t>> submeshes;  // first index, count
  bool used = false;
};

// fbo and depth stay 0 for ordinary textures; a render target gets an fbo, and a depth buffer if
// it asks for one.
struct GlTexture {
  GLuint tex = 0, fbo = 0, depth = 0;
  bool used = false;
};

GLuint compile(GLenum kind, const std::string& defines, const char* body) {
  GLuint s = glCreateShader(kind);
  // GL joins the two strings. GLSL wants the version directive first, so the defines must begin
  // with it, unless the body brings its own as the sky shaders do with empty defines.
  const char* parts[2] = {defines.c_str(), body};
  glShaderSource(s, 2, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024];
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    Log::error(std::string("shader compile failed: ") + info);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// A fresh record in `items` (reusing a freed one); returns its 1-based id.
template <class T>
uint32_t takeSlot(std::vector<T>& items, std::vector<uint32_t>& freeIds) {
  // Ids are 1-based so that 0 in a GpuSlot can mean "none": the record for id 4 is at index 3.
  // Growing the vector may move its records, so a reference obtained earlier must not be used
  // after this call.
  uint32_t id;
  if (!freeIds.empty()) {
    id = freeIds.back();
    freeIds.pop_back();
  } else {
    items.emplace_back();
    id = static_cast<uint32_t>(items.size());
  }
  items[id - 1] = T{};
  items[id - 1].used = true;
  return id;
}

// The clamp comes first because converting an out-of-range float to uint8_t is undefined.
uint8_t byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

class GlRenderBackend final : public RenderBackend {
 public:
  bool init() {
    // Variant 0 is the plainest one: no texture, light, fog or cutoff. Building it now reports a
    // driver that cannot compile the shaders before anything is drawn.
    if (!program(0) || !buildSky()) return false;
    // The sky has no vertex attributes, but the core profile still needs a vertex array bound to
    // draw.
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &instanceVbo_);
    overlayMesh_ = std::make_unique<Mesh>();
    overlayMaterial_.setShader(Shader::find("Unlit/Transparent"));
    // Overlays ignore scene depth and simply cover what was drawn before them.
    overlayMaterial_.setDepthTest(false);
    overlayMaterial_.setFog(false);
    glFrontFace(GL_CW);  // the engine's triangles are clockwise seen from the front
    return glGetError() == GL_NO_ERROR;
  }

  ~GlRenderBackend() override {
    // Released records stay in the vector with used false, and their GL names are already gone.
    for (auto& m : meshes_)
      if (m.used) freeMesh(m);
    overlayMesh_->gpu() = {};
    for (auto& t : textures_)
      if (t.used) freeTexture(t);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &skyVao_);
    if (sky_.id) glDeleteProgram(sky_.id);
    for (auto& p : programs_)
      if (p.id) glDeleteProgram(p.id);
  }

  const char* name() const override { return "gl"; }
  bool isReal() const override { return true; }

  void beginFrame(int w, int h, const Rect& screen, const Color& clear) override {
    drawW_ = w;
    drawH_ = h;
    screen_ = screen;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor box and the depth mask, so both must be open before the clears
    // below.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glDepthMask(GL_TRUE);
    depthWrite_ = 1;
    // Example: a 1440x1080 screen at x = 240 in a 1920x1080 drawable. The whole drawable is
    // cleared to black, then the scissor limits the second clear to the screen and leaves black
    // bars at the sides.
    const bool bars = screen.x > 0 || screen.y > 0 || screen.width < w || screen.height < h;
    if (bars) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(screen.x), static_cast<GLint>(screen.y), static_cast<GLsizei>(screen.width),
                static_cast<GLsizei>(screen.height));
    }
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    // With bars, the first clear has already reset the depth of the whole drawable.
    glClear(bars ? GL_COLOR_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  void beginCamera(const CameraPass& p) override {
    // The pass is copied because endCamera() needs it after the caller's object may have gone.
    pass_ = p;
    items_.clear();
    if (p.target) {
      // Creating a framebuffer inside textureFor() ends with framebuffer 0 bound, so the target is
      // bound after that call.
      GlTexture& t = textureFor(*p.target);
      glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    GLint x = static_cast<GLint>(p.viewport.x), y = static_cast<GLint>(p.viewport.y);
    GLsizei w = static_cast<GLsizei>(p.viewport.width), h = static_cast<GLsizei>(p.viewport.height);
    glViewport(x, y, w, h);
    // The viewport does not limit glClear; the scissor box does, and protects the rest of the
    // target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    skyPending_ = p.clear == ClearFlags::Sky;
    if (p.clear != ClearFlags::Nothing) {
      // A previous material may have left depth writes off, which would make the depth clear do
      // nothing.
      setDepthWrite(true);
      GLbitfield bits = GL_DEPTH_BUFFER_BIT;
      if (p.clear == ClearFlags::SolidColor) {
        glClearColor(p.background.r, p.background.g, p.background.b, p.background.a);
        bits |= GL_COLOR_BUFFER_BIT;
      } else if (p.clear == ClearFlags::Sky) {
        // drawSky() covers just the part above the horizon, so this colour remains visible below
        // it.
        glClearColor(p.skyHorizon.r, p.skyHorizon.g, p.skyHorizon.b, 1.0f);
        bits |= GL_COLOR_BUFFER_BIT;
      }
      glClear(bits);
    }
  }

  // The item is copied but its mesh and material are not; both must stay alive and unchanged until
  // endCamera().
  void draw(const DrawItem& item) override { items_.push_back(item); }

  void endCamera() override {
    if (items_.empty()) {
      if (skyPending_) drawSky();
      return finishPass();
    }
    // A new serial makes use() send the camera, light and fog values again to each variant this
    // pass uses.
    ++passSerial_;
    current_ = nullptr;
    // Every instance matrix of the pass in one upload.
    matrices_.resize(items_.size() * 16);
    for (size_t i = 0; i < items_.size(); ++i) std::memcpy(&matrices_[i * 16], items_[i].model.data(), 64);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    size_t bytes = matrices_.size() * sizeof(float);
    // The buffer keeps its largest size so far, so a smaller pass does not shrink it.
    instanceBytes_ = std::max(bytes, instanceBytes_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), nullptr, GL_STREAM_DRAW);  // orphan
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), matrices_.data());

    const Material* lastMat = nullptr;
    for (size_t i = 0; i < items_.size();) {
      const DrawItem& it = items_[i];
      size_t n = 1;
      // Only neighbours merge: the sequence A A B A becomes three draws of 2, 1 and 1 instances.
      // Merging further apart would change the drawing order, which blended items depend on.
      while (i + n < items_.size() && items_[i + n].mesh == it.mesh && items_[i + n].submesh == it.submesh &&
             items_[i + n].material == it.material)
        ++n;
      // Blended items mix with what is behind them, so the sky has to be there before the first of
      // them.
      if (skyPending_ && it.material->isTransparent()) {
        drawSky();
        // drawSky() changed the program, blending, culling and depth state, so the material must
        // be applied again even if it is the same one.
        lastMat = nullptr;
      }
      if (it.material != lastMat) {
        applyMaterial(*it.material);
        lastMat = it.material;
      }
      GlMesh& m = meshFor(*it.mesh);
      // Bound after meshFor(), which leaves no vertex array bound when it creates or uploads a
      // mesh.
      glBindVertexArray(m.vao);
      // glVertexAttribPointer records the buffer bound at this moment, and meshFor() may have
      // bound the mesh's own.
      glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
      // The model matrix takes locations 4 to 7, one column of 16 bytes each. The pointers are
      // moved to the run's first matrix instead of using a base instance: for i = 3, column 2
      // starts at byte 3 * 64 + 2 * 16 = 224.
      for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, 64, reinterpret_cast<void*>(i * 64 + c * 16));
      // A submesh number out of range draws nothing; a negative one becomes huge in the cast and
      // fails the test too.
      if (static_cast<size_t>(it.submesh) < m.submeshes.size()) {
        auto [first, count] = m.submeshes[static_cast<size_t>(it.submesh)];
        if (count)
          glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                                  reinterpret_cast<void*>(first * 4), static_cast<GLsizei>(n));
      }
      i += n;
    }
    glBindVertexArray(0);
    // Reached with the sky still pending when the pass had no transparent item.
    if (skyPending_) drawSky();
    finishPass();
  }

  void drawOverlay(const Texture& tex, const Rect& r, const Rect& uv, const Color& tint) override {
    // One quad in screen pixels, drawn with an orthographic projection over the game screen.
    Vector3 v[4] = {{r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.y, 0}};
    // Corners run clockwise from the bottom left, in step with the positions above.
    Vector2 t[4] = {{uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
    static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    Mesh& m = *overlayMesh_;
    m.setVertices(v);
    m.setUV(t);
    // Colours are rewritten only when the tint changes.
    if (m.colors().size() != 4 || !(m.colors()[0] == tint)) {
      Color c[4] = {tint, tint, tint, tint};
      m.setColors(c);
    }
    if (m.triangles().empty()) m.setTriangles(idx);
    // Takes the place of the overlay material's own texture in applyMaterial(). The pointer is
    // borrowed for this one pass and reset at the end.
    overlayTexture_ = &tex;
    CameraPass p;
    float sw = screen_.width, sh = screen_.height;
    p.view = Matrix4x4::identity();
    // Positions are relative to the game screen's corner; the viewport adds its offset. On a 1440
    // wide screen at x = 240, x = 720 lands at drawable pixel 960.
    p.projection = Matrix4x4::ortho(0, sw, 0, sh, -1, 1);
    p.viewport = screen_;
    p.clear = ClearFlags::Nothing;
    // The quad goes through an ordinary pass, which replaces pass_ and empties items_, so an
    // overlay must not be drawn between beginCamera() and its endCamera().
    beginCamera(p);
    DrawItem item;
    item.mesh = &m;
    item.material = &overlayMaterial_;
    items_.push_back(item);
    endCamera();
    overlayTexture_ = nullptr;
  }

  bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h) override {
    if (drawW_ <= 0 || drawH_ <= 0) return false;
    w = drawW_;
    h = drawH_;
    // Empties the error queue first, so that the check at the end reflects this read alone.
    for (GLenum e; (e = glGetError()) != GL_NO_ERROR;) Log::warning("GL error before a read: " + std::to_string(e));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The back buffer is undefined after a swap, so the read has to come before it.
    glReadBuffer(GL_BACK);
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> tmp(row);
    // GL returns the bottom row first and the caller wants the top one first. With five rows, 0
    // and 4 swap, 1 and 3 swap, and row 2 stays.
    for (int y = 0; y < h / 2; ++y) {
      uint8_t* a = &rgba[static_cast<size_t>(y) * row];
      uint8_t* b = &rgba[static_cast<size_t>(h - 1 - y) * row];
      std::memcpy(tmp.data(), a, row);
      std::memcpy(a, b, row);
      std::memcpy(b, tmp.data(), row);
    }
    return glGetError() == GL_NO_ERROR;
  }

  bool readRenderTexture(RenderTexture& rt) override {
    GlTexture& t = textureFor(rt);
    // No row flip here, because textures are stored bottom row first as well.
    std::vector<uint8_t> px(static_cast<size_t>(rt.width()) * static_cast<size_t>(rt.height()) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, rt.width(), rt.height(), GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // setPixels() raises the version. Left at that, the next use would upload again, and for a
    // render target that allocates empty storage and loses the image.
    rt.setPixels(rt.width(), rt.height(), std::move(px));
    rt.gpu().uploadedVersion = rt.version();  // the GPU already holds these pixels
    return true;
  }

  void releaseMesh(Mesh::GpuSlot& s) override {
    // An id from another backend generation would point at an unrelated record here, so such a
    // slot is left alone.
    if (s.backendGeneration != generation() || s.id == 0 || s.id > meshes_.size()) return;
    freeMesh(meshes_[s.id - 1]);
    // takeSlot() hands the id out again; clearing the slot makes a later use of the mesh create
    // new buffers.
    freeMeshIds_.push_back(s.id);
    s = {};
  }

  void releaseTexture(Texture::GpuSlot& s) override {
    // The same generation and range check as for meshes.
    if (s.backendGeneration != generation() || s.id == 0 || s.id > textures_.size()) return;
    freeTexture(textures_[s.id - 1]);
    freeTextureIds_.push_back(s.id);
    s = {};
  }

 private:
  bool buildSky() {
    GLuint vs = compile(GL_VERTEX_SHADER, "", kSkyVertex), fs = compile(GL_FRAGMENT_SHADER, "", kSkyFragment);
    GLint ok = 0;
    if (vs && fs) {
      sky_.id = glCreateProgram();
      glAttachShader(sky_.id, vs);
      glAttachShader(sky_.id, fs);
      glLinkProgram(sky_.id);
      glGetProgramiv(sky_.id, GL_LINK_STATUS, &ok);
    }
    // The linked program no longer needs the shader objects; GL keeps attached ones until the
    // program is deleted.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!ok) {
      Log::error("sky shader link failed");
      return false;
    }
    sky_.invViewProj = glGetUniformLocation(sky_.id, "uInvViewProj");
    sky_.eye = glGetUniformLocation(sky_.id, "uEye");
    sky_.top = glGetUniformLocation(sky_.id, "uTop");
    sky_.horizon = glGetUniformLocation(sky_.id, "uHorizon");
    sky_.topSine = glGetUniformLocation(sky_.id, "uTopSine");
    sky_.corner = glGetUniformLocation(sky_.id, "uCorner");
    return true;
  }

  // Fills what the opaque draws left of this pass above the horizon with the sky gradient.
  void drawSky() {
    // Cleared first, so the early return below also counts as done and endCamera() does not try
    // again.
    skyPending_ = false;
    const Matrix4x4 inv = (pass_.projection * pass_.view).inverse();
    // A far-plane point (x, y) of the viewport is above the eye where h(x, y) > 0: the world
    // height over the eye's, times the (positive) homogeneous w. h is linear, so the region is
    // the viewport square cut by a line.
    auto h = [&](float x, float y) {
      // Rows 1 and 3 of the inverse applied to (x, y, 1, 1) give the world height and w of the
      // far-plane point.
      const float wy = inv(1, 0) * x + inv(1, 1) * y + inv(1, 2) + inv(1, 3);
      const float ww = inv(3, 0) * x + inv(3, 1) * y + inv(3, 2) + inv(3, 3);
      return wy - pass_.eye.y * ww;
    };
    const float square[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // Cutting a square with one line leaves at most five corners: five when a tilted horizon cuts
    // off a single one.
    float corners[10];
    int n = 0;
    // Walks the edges, keeping corners above the horizon and adding the crossings. For a level
    // camera with the horizon at y = 0 this yields (1, 0), (1, 1), (-1, 1) and (-1, 0).
    for (int i = 0; i < 4; ++i) {
      const float* a = square[i];
      const float* b = square[(i + 1) % 4];
      const float ha = h(a[0], a[1]), hb = h(b[0], b[1]);
      if (ha >= 0) {
        corners[2 * n] = a[0];
        corners[2 * n + 1] = a[1];
        ++n;
      }
      if ((ha >= 0) != (hb >= 0)) {
        // The signs differ here, so the divisor is not zero. With ha = -1 and hb = 1, t is 0.5,
        // the middle of the edge.
        const float t = ha / (ha - hb);
        corners[2 * n] = a[0] + (b[0] - a[0]) * t;
        corners[2 * n + 1] = a[1] + (b[1] - a[1]) * t;
        ++n;
      }
    }
    if (n < 3) return;  // looking down: no sky in view
    glUseProgram(sky_.id);
    // The sky program is bound without going through use(), so the next material must bind its own
    // again.
    current_ = nullptr;
    glUniform2fv(sky_.corner, n, corners);
    glUniformMatrix4fv(sky_.invViewProj, 1, GL_FALSE, inv.data());
    glUniform3f(sky_.eye, pass_.eye.x, pass_.eye.y, pass_.eye.z);
    glUniform3f(sky_.top, pass_.skyTop.r, pass_.skyTop.g, pass_.skyTop.b);
    glUniform3f(sky_.horizon, pass_.skyHorizon.r, pass_.skyHorizon.g, pass_.skyHorizon.b);
    glUniform1f(sky_.topSine, pass_.skyTopSine);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, the value the depth buffer is normally cleared to; GL_LESS would
    // reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    setDepthWrite(false);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLE_FAN, 0, n);
    glBindVertexArray(0);
  }

  void finishPass() {
    // Otherwise the next clear outside a pass would be confined to this viewport.
    glDisable(GL_SCISSOR_TEST);
    if (pass_.target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Drops the pointers to the camera and the target, which the backend does not own.
    pass_ = {};
  }

  void setDepthWrite(bool on) {
    // Skips redundant GL calls. This holds only while every change of the mask also updates
    // depthWrite_.
    if (depthWrite_ == static_cast<int>(on)) return;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
    depthWrite_ = on;
  }

  void applyMaterial(const Material& m) {
    switch (m.blend()) {
      case BlendMode::Opaque: glDisable(GL_BLEND); break;
      case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target's alpha adds up as coverage:
        // half-transparent over opaque stays 1, where the colour factors would give 0.5 * 0.5 +
        // 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds light without dimming what is behind, so the order among additive items does not
        // matter.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    }
    if (m.depthTest()) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    setDepthWrite(m.depthWrite());
    if (m.cull() == CullMode::Off) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(m.cull() == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    const Texture* t = overlayTexture_ ? overlayTexture_ : m.mainTexture().get();
    // Packs the variant number. Textured, lit, fogMode 2 and no cutoff gives 16 + 8 + 3 * 2 = 30.
    // The + 1 keeps 0 free for "no fog", which applies if either the material or the pass turns
    // fog off.
    int key = (t ? 16 : 0) + (m.shader()->program() == Shader::Program::Lit ? 8 : 0) +
              (m.fog() && pass_.fog ? pass_.fogMode + 1 : 0) * 2 + (m.alphaCutoff() > 0 ? 1 : 0);
    Program* p = use(key);
    if (!p) return;
    Color c = m.color();
    glUniform4f(p->color, c.r, c.g, c.b, c.a);
    glUniform1f(p->cutoff, m.alphaCutoff());
    Vector2 s = m.mainTextureScale(), o = m.mainTextureOffset();
    glUniform4f(p->texST, s.x, s.y, o.x, o.y);
    if (t) {  // an untextured material samples nothing
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, textureFor(*t).tex);
    }
  }

  struct Program {
    GLuint id = 0;
    // Remembers a failed build, so it is not compiled and logged again on each draw.
    bool failed = false;
    // The pass whose camera, light and fog values the program holds.
    uint64_t serial = 0;
    // A variant without some uniform gets location -1 for it, which glUniform calls ignore; use()
    // can therefore set them all without checks.
    GLint viewProj = -1, texST = -1, color = -1, cutoff = -1, lightDir = -1, lightColor = -1, ambient = -1,
          ambientGround = -1, fogColor = -1, fogParams = -1;
  };
  struct SkyProgram {
    GLuint id = 0;
    GLint invViewProj = -1, eye = -1, top = -1, horizon = -1, topSine = -1, corner = -1;
  };

  // The variant for `key` (textured * 16 + lit * 8 + fog * 2 + cutoff), built on first use.
  Program* program(int key) {
    Program& p = programs_[static_cast<size_t>(key)];
    if (p.id || p.failed) return p.id ? &p : nullptr;
    // Unpacks the key into defines: 30 gives TEX 1, LIT 1, FOG 3 and CUTOFF 0. The version line
    // must stay first.
    std::string defines = "#version 330 core\n#define TEX " + std::to_string(key / 16) + "\n#define LIT " +
                          std::to_string((key / 8) % 2) + "\n#define FOG " +
                          std::to_string((key / 2) % 4) + "\n#define CUTOFF " + std::to_string(key % 2) + "\n";
    GLuint vs = compile(GL_VERTEX_SHADER, defines, kVertex), fs = compile(GL_FRAGMENT_SHADER, defines, kFragment);
    GLint ok = 0;
    if (vs && fs) {
      p.id = glCreateProgram();
      glAttachShader(p.id, vs);
      glAttachShader(p.id, fs);
      glLinkProgram(p.id);
      glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    }
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!ok) {
      Log::error("shader link failed");
      if (p.id) glDeleteProgram(p.id);
      p.id = 0;
      p.failed = true;
      return nullptr;
    }
    auto loc = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.viewProj = loc("uViewProj");
    p.texST = loc("uTexST");
    p.color = loc("uColor");
    p.cutoff = loc("uCutoff");
    p.lightDir = loc("uLightDir");
    p.lightColor = loc("uLightColor");
    p.ambient = loc("uAmbient");
    p.ambientGround = loc("uAmbientGround");
    p.fogColor = loc("uFogColor");
    p.fogParams = loc("uFogParams");
    // glUniform1i acts on the bound program, so it is bound here, and current_ is updated to
    // match. The sampler stays on unit 0 from then on.
    glUseProgram(p.id);
    glUniform1i(loc("uTex"), 0);
    current_ = &p;
    return &p;
  }

  // Binds a variant and gives it this pass's camera, light and fog.
  Program* use(int key) {
    Program* p = program(key);
    if (!p) return nullptr;
    if (p != current_) {
      glUseProgram(p->id);
      current_ = p;
    }
    // Uniform values stay with their program, so once per pass is enough even when materials
    // alternate between variants.
    if (p->serial == passSerial_) return p;
    p->serial = passSerial_;
    Matrix4x4 vp = pass_.projection * pass_.view;
    glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, vp.data());
    Vector3 ld = pass_.lightDirection.normalized();
    glUniform3f(p->lightDir, ld.x, ld.y, ld.z);
    // Without a light, a black sun and white ambient on both halves make vLight exactly 1, so lit
    // materials show their plain colour.
    Color lc = pass_.hasLight ? pass_.lightColor : Color::black();
    glUniform3f(p->lightColor, lc.r, lc.g, lc.b);
    Color amb = pass_.hasLight ? pass_.ambient : Color::white();
    glUniform3f(p->ambient, amb.r, amb.g, amb.b);
    Color ground = pass_.hasLight ? pass_.ambientGround : Color::white();
    glUniform3f(p->ambientGround, ground.r, ground.g, ground.b);
    glUniform4f(p->fogColor, pass_.fogColor.r, pass_.fogColor.g, pass_.fogColor.b, pass_.fogColor.a);
    glUniform3f(p->fogParams, pass_.fogDensity, pass_.fogStart, pass_.fogEnd);
    return p;
  }

  GlMesh& meshFor(const Mesh& mesh) {
    Mesh::GpuSlot& s = mesh.gpu();
    // The slot is empty or belongs to another backend generation, so new GL objects are made and
    // the slot is overwritten.
    if (s.backendGeneration != generation() || s.id == 0) {
      uint32_t id = takeSlot(meshes_, freeMeshIds_);
      GlMesh& m = meshes_[id - 1];
      glGenVertexArrays(1, &m.vao);
      glGenBuffers(1, &m.vbo);
      glGenBuffers(1, &m.ibo);
      glBindVertexArray(m.vao);
      glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, pos)));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
      glEnableVertexAttribArray(3);
      // GL_TRUE scales the bytes 0..255 to 0..1 for the shader.
      glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
      glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
      for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(4 + c);
        // Advances the matrix once per instance instead of once per vertex. Its pointers are set
        // at draw time, as the offset depends on the run.
        glVertexAttribDivisor(4 + c, 1);
      }
      // The index buffer binding is stored in the vertex array, so it is made while that array is
      // bound.
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
      glBindVertexArray(0);
      s.id = id;
      s.backendGeneration = generation();
      // A version no mesh is expected to have, which forces the first upload.
      s.uploadedVersion = ~uint64_t{0};
    }
    GlMesh& m = meshes_[s.id - 1];
    if (s.uploadedVersion != mesh.version()) upload(mesh, m);
    s.uploadedVersion = mesh.version();
    return m;
  }

  void upload(const Mesh& mesh, GlMesh& m) {
    const size_t n = mesh.vertexCount();
    staging_.resize(n);
    const auto& pos = mesh.vertices();
    const auto& nor = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& col = mesh.colors();
    for (size_t i = 0; i < n; ++i) {
      Vertex& v = staging_[i];
      v.pos[0] = pos[i].x, v.pos[1] = pos[i].y, v.pos[2] = pos[i].z;
      // Missing attributes get defaults: an upward normal, zero uv and white. A mesh may therefore
      // leave its normals, uv or colours empty or short.
      Vector3 nn = i < nor.size() ? nor[i] : Vector3{0, 1, 0};
      v.normal[0] = nn.x, v.normal[1] = nn.y, v.normal[2] = nn.z;
      Vector2 t = i < uv.size() ? uv[i] : Vector2{};
      v.uv[0] = t.x, v.uv[1] = t.y;
      Color c = i < col.size() ? col[i] : Color::white();
      v.color[0] = byte(c.r), v.color[1] = byte(c.g), v.color[2] = byte(c.b), v.color[3] = byte(c.a);
    }
    indices_.clear();
    m.submeshes.clear();
    for (int k = 0; k < mesh.subMeshCount(); ++k) {
      const auto& t = mesh.triangles(k);
      // All submeshes share one index buffer, and each records its start and count: 6 and 3
      // indices give (0, 6) and (6, 3).
      m.submeshes.emplace_back(indices_.size(), t.size());
      for (uint32_t i : t) indices_.push_back(i < n ? i : 0);  // an index past the end would read outside the buffer
    }
    // Binding an index buffer changes whichever vertex array is bound, so another mesh's array
    // must not be bound here.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    size_t vb = n * sizeof(Vertex);
    refill(GL_ARRAY_BUFFER, m.vboBytes, vb, staging_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    size_t ib = indices_.size() * 4;
    refill(GL_ELEMENT_ARRAY_BUFFER, m.iboBytes, ib, indices_.data());
  }

  // New contents for a bound buffer. A buffer the GPU may still read is orphaned first, so a
  // mesh rebuilt every frame never waits for the previous frame's draws.
  static void refill(GLenum target, size_t& capacity, size_t bytes, const void* data) {
    // Grows to the exact size needed. Smaller contents keep the allocation: 300 bytes into a
    // capacity of 400 reallocates 400 and writes 300. Zero bytes leave the buffer untouched.
    if (bytes > capacity) {
      capacity = bytes;
      glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
    } else if (bytes) {
      glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
      glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    }
  }

  GlTexture& textureFor(const Texture& tex) {
    Texture::GpuSlot& s = tex.gpu();
    if (s.backendGeneration != generation() || s.id == 0) {
      uint32_t id = takeSlot(textures_, freeTextureIds_);
      GlTexture& t = textures_[id - 1];
      glGenTextures(1, &t.tex);
      // Resetting the slot also sets uploadedVersion back to its "never" value, so the upload
      // below runs.
      s = {};
      s.id = id;
      s.backendGeneration = generation();
    }
    GlTexture& t = textures_[s.id - 1];
    if (s.uploadedVersion != tex.version()) {
      glBindTexture(GL_TEXTURE_2D, t.tex);
      const bool rt = tex.isRenderTarget();
      // A render target needs storage only; its contents come from drawing.
      const void* data = rt ? nullptr : tex.pixels().data();
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width(), tex.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   tex.width() > 0 ? data : nullptr);
      // Only trilinear textures get mipmaps, and render targets go without, since drawing into one
      // would not refresh its smaller levels.
      bool mip = tex.filterMode() == FilterMode::Trilinear && !rt;
      if (mip) glGenerateMipmap(GL_TEXTURE_2D);
      GLint mag = tex.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
      GLint min = mip ? GL_LINEAR_MIPMAP_LINEAR : mag;
      // GL's default minifying filter expects mipmaps, so a texture without them must have this
      // set to be usable.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
      GLint wrap = tex.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
      if (rt && !t.fbo) {
        glGenFramebuffers(1, &t.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.tex, 0);
        // The cast relies on renderTarget_ being set by the RenderTexture constructor.
        if (static_cast<const RenderTexture&>(tex).depthBits() > 0) {
          glGenRenderbuffers(1, &t.depth);
          glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
          glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, tex.width(), tex.height());
          glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
          Log::warning("render texture framebuffer incomplete");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
      }
      s.uploadedVersion = tex.version();
    }
    return t;
  }

  void freeMesh(GlMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    // Resets used and the recorded capacities, so a reused record allocates its buffers afresh.
    m = GlMesh{};
  }
  void freeTexture(GlTexture& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    glDeleteTextures(1, &t.tex);
    t = GlTexture{};
  }

  GLuint instanceVbo_ = 0;
  GLuint skyVao_ = 0;
  SkyProgram sky_;
  bool skyPending_ = false;
  size_t instanceBytes_ = 0;
  // One entry per possible key, 0 to 31. A fixed array keeps the addresses held in current_ valid.
  std::array<Program, 32> programs_;
  Program* current_ = nullptr;
  // Raised before the first draw of a pass, so it never equals the serial of 0 in a program not
  // used yet.
  uint64_t passSerial_ = 0;
  std::vector<GlMesh> meshes_;
  std::vector<GlTexture> textures_;
  std::vector<uint32_t> freeMeshIds_, freeTextureIds_;
  // Scratch buffers kept between uploads and passes so that their memory is reused.
  std::vector<Vertex> staging_;
  std::vector<uint32_t> indices_;
  std::vector<float> matrices_;
  std::vector<DrawItem> items_;
  CameraPass pass_;
  std::unique_ptr<Mesh> overlayMesh_;
  Material overlayMaterial_;
  const Texture* overlayTexture_ = nullptr;
  int drawW_ = 0, drawH_ = 0;
  Rect screen_;
  // -1 means the GL state is not known yet, so the first setDepthWrite() always reaches GL.
  int depthWrite_ = -1;
};

}  // namespace

// Needs a current GL context, because init() compiles shaders at once.
std::unique_ptr<RenderBackend> makeGlRenderBackend() {
  auto b = std::make_unique<GlRenderBackend>();
  if (!b->init()) return nullptr;
  return b;
}

}  // namespace engine
