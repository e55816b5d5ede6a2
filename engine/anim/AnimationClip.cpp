/*
 * Reads animation clips from JSON text and holds the building side of the clip type. loadFromFile
 * reads the file and hands its text to parse, whose ClipReader checks each field before using it
 * and adds curves and keys to a new clip. The first problem logs one line and ends the read with
 * nullptr, so a half-filled clip never reaches the caller.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

struct ClipReader {
  std::string_view source;

  // Returns false so that a check can log and leave in one statement.
  bool fail(const std::string& field, std::string_view problem) const {
    Log::error(fmt::format("Animation clip \"{}\": {}: {}", source, field, problem));
    return false;
  }

  static bool finiteNumber(const json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

  // A missing key is fine and leaves `out` at the caller's default; a wrong type or unknown word
  // is an error. The result is the word's position in `names`, so that list must follow the order
  // of the enum it is cast to.
  bool readEnum(const json& doc, const char* key, const std::vector<std::string_view>& names, int& out) const {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (it->is_string()) {
      const std::string& s = it->get_ref<const std::string&>();
      for (size_t i = 0; i < names.size(); ++i)
        if (s == names[i]) {
          out = static_cast<int>(i);
          return true;
        }
    }
    std::string expected;
    for (auto n : names) expected += (expected.empty() ? "\"" : ", \"") + std::string(n) + "\"";
    return fail(key, "expected one of " + expected);
  }

  bool readCurve(const json& c, const std::string& field, AnimationClip& clip) const {
    if (!c.is_object()) return fail(field, "expected an object");
    std::string path;
    if (auto it = c.find("path"); it != c.end()) {
      if (!it->is_string()) return fail(field + ".path", "expected a string");
      path = it->get<std::string>();
    }
    auto prop = c.find("property");
    if (prop == c.end() || !prop->is_string() || prop->get_ref<const std::string&>().empty())
      return fail(field + ".property", "expected a non-empty string");
    // Refers into the parsed document, which outlives this call.
    const std::string& name = prop->get_ref<const std::string&>();
    int interp = 0;
    if (!readEnum(c, "interpolation", {"linear", "smooth"}, interp)) return false;
    const auto mode = static_cast<Interpolation>(interp);

    // The curve joins the clip before its keys are checked; that is harmless because read drops
    // the whole clip on failure. The pointer holds because no other curve is added during this
    // call.
    AnimationCurve* curve = nullptr;
    if (name == "position") curve = &clip.addCurve(path, CurveProperty::Position, mode);
    else if (name == "rotation") curve = &clip.addCurve(path, CurveProperty::Rotation, mode);
    else if (name == "scale") curve = &clip.addCurve(path, CurveProperty::Scale, mode);
    else curve = &clip.addFloatCurve(path, name, mode);

    auto keys = c.find("keys");
    if (keys == c.end() || !keys->is_array() || keys->empty())
      return fail(field + ".keys", "expected a non-empty array");
    const CurveProperty p = curve->property();
    for (size_t k = 0; k < keys->size(); ++k) {
      const json& key = (*keys)[k];
      const std::string kf = field + ".keys[" + std::to_string(k) + "]";
      if (!key.is_array()) return fail(kf, "expected an array [time, values...]");
      // Types are checked before any value is fetched, since get throws on a non-number.
      for (const json& n : key)
        if (!finiteNumber(n)) return fail(kf, "expected finite numbers");
      // Guards the subtraction, which would wrap around for an empty key; with 0 values such a key
      // is refused below.
      const size_t values = key.size() == 0 ? 0 : key.size() - 1;
      auto f = [&](size_t i) { return key[i].get<float>(); };
      bool ok = (p == CurveProperty::Float && values == 1) ||
                ((p == CurveProperty::Position || p == CurveProperty::Scale) && values == 3) ||
                (p == CurveProperty::Rotation && (values == 3 || values == 4));
      if (!ok) {
        const char* want = p == CurveProperty::Float      ? "a time and 1 value"
                           : p == CurveProperty::Rotation ? "a time and 3 (Euler degrees) or 4 (quaternion) values"
                                                          : "a time and 3 values";
        return fail(kf, std::string("expected ") + want);
      }
      const float t = f(0);
      if (t < 0.0f) return fail(kf, "time is negative");
      if (p == CurveProperty::Float) curve->addKey(t, f(1));
      else if (p != CurveProperty::Rotation) curve->addKey(t, Vector3{f(1), f(2), f(3)});
      else if (values == 3) curve->addKey(t, Quaternion::euler(f(1), f(2), f(3)));
      else {
        Quaternion q{f(1), f(2), f(3), f(4)};
        // The dot product is the squared length, so this refuses quaternions shorter than about
        // 0.000001, which give no usable rotation.
        if (Quaternion::dot(q, q) < 1e-12f) return fail(kf, "quaternion is zero");
        curve->addKey(t, q);
      }
    }
    return true;
  }

  std::shared_ptr<AnimationClip> read(std::string_view text, std::string_view name) const {
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
      fail("(file)", "not valid JSON");
      return nullptr;
    }
    if (!doc.is_object()) {
      fail("(file)", "expected an object");
      return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>(std::string(name));
    int wrap = 0;
    if (!readEnum(doc, "wrapMode", {"Once", "Loop", "ClampForever"}, wrap)) return nullptr;
    // The list of words leaves out Default, the enum's first value, hence the shift: "Loop" is
    // word 1 and becomes 2, WrapMode::Loop.
    clip->setWrapMode(static_cast<WrapMode>(wrap + 1));
    if (auto it = doc.find("curves"); it != doc.end()) {
      if (!it->is_array()) {
        fail("curves", "expected an array");
        return nullptr;
      }
      for (size_t i = 0; i < it->size(); ++i)
        if (!readCurve((*it)[i], "curves[" + std::to_string(i) + "]", *clip)) return nullptr;
    }
    // Without this field the clip keeps its negative marker and length() follows the keys.
    if (auto it = doc.find("length"); it != doc.end()) {
      if (!finiteNumber(*it) || it->get<double>() < 0.0) {
        fail("length", "expected a number >= 0");
        return nullptr;
      }
      clip->setLength(it->get<float>());
    }
    return clip;
  }
};

}  // namespace

float AnimationClip::length() const {
  if (length_ >= 0.0f) return length_;
  float last = 0.0f;
  for (const auto& c : curves_) last = std::max(last, c.lastKeyTime());
  return last;
}

// Negative, NaN and infinite values all become a fixed length of 0; passing -1 does not bring back
// the length taken from the keys.
void AnimationClip::setLength(float seconds) { length_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

// The reference lasts only until the next curve is added, because the vector may move its
// elements; fill in the keys first.
AnimationCurve& AnimationClip::addCurve(std::string path, CurveProperty property, Interpolation interp) {
  curves_.emplace_back(std::move(path), property);
  curves_.back().setInterpolation(interp);
  return curves_.back();
}

AnimationCurve& AnimationClip::addFloatCurve(std::string path, std::string floatName, Interpolation interp) {
  curves_.emplace_back(std::move(path), CurveProperty::Float, std::move(floatName));
  curves_.back().setInterpolation(interp);
  return curves_.back();
}

std::shared_ptr<AnimationClip> AnimationClip::parse(std::string_view text, std::string_view name,
                                                    std::string_view source) {
  return ClipReader{source}.read(text, name);
}

std::shared_ptr<AnimationClip> AnimationClip::loadFromFile(const std::filesystem::path& file) {
  // Binary mode passes the bytes to the parser without newline translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::error(fmt::format("Animation clip \"{}\": (file): cannot be read", file.string()));
    return nullptr;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  // The stem names the clip, so "Run.anim" becomes "Run", while the full path goes into error
  // messages.
  return parse(ss.str(), file.stem().string(), file.string());
}

}  // namespace engine
