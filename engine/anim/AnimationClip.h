#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

// What a state does at the ends of its clip.
//   Default       take the clip's own mode (on a state)
//   Once          stop when the time runs past the end (or below 0 when playing backwards);
//                 the time goes back to 0
//   Loop          wrap around and keep playing
//   ClampForever  hold the last pose and keep playing until stopped
enum class WrapMode { Default, Once, Loop, ClampForever };

// A named set of keyframe curves on the transforms below an animated object, plus float
// curves for any other value. Clips are shared, read-only handles once built.
//
// Clip files are JSON with the extension ".anim", loaded by path without extension:
// Resources::load<AnimationClip>("Animations/Runner/Run"). The clip is named after the
// file ("Run"). Format:
//
//   {
//     "length": 0.8,             seconds, >= 0; optional, defaults to the last key's time
//     "wrapMode": "Loop",        "Once" (default), "Loop" or "ClampForever"
//     "curves": [
//       { "path": "Hips/Spine",  child by slash path below the animated object; "" or
//                                absent: the object itself
//         "property": "rotation",
//                                "position", "rotation", "scale" (local placement), or any
//                                other name for a float curve read back by that name
//         "interpolation": "smooth",
//                                "linear" (default) or "smooth"
//         "keys": [[0, 0, 0, 0], [0.4, 0, 30, 0]]
//                                each key is [time, values...]: position and scale take
//                                x, y, z; rotation takes Euler degrees x, y, z (applied z,
//                                then x, then y) or a quaternion x, y, z, w; a float takes
//                                one number. Times are >= 0; at least one key.
//       }
//     ]
//   }
//
// A malformed file is refused with one error line naming the file and the field.
class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name) : name_(std::move(name)) {}

  static std::vector<std::string> fileExtensions() { return {"anim"}; }
  // nullptr (and an error line) when the file cannot be read or is malformed.
  static std::shared_ptr<AnimationClip> loadFromFile(const std::filesystem::path& file);
  // Parses clip text; `source` names the file in messages.
  static std::shared_ptr<AnimationClip> parse(std::string_view text, std::string_view name, std::string_view source);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  // Never negative. Setting a length fixes it; otherwise it follows the last key.
  float length() const;
  void setLength(float seconds);
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode m) { wrapMode_ = m == WrapMode::Default ? WrapMode::Once : m; }

  // Adds an empty curve and returns it for its keys.
  AnimationCurve& addCurve(std::string path, CurveProperty property, Interpolation interp = Interpolation::Linear);
  AnimationCurve& addFloatCurve(std::string path, std::string floatName, Interpolation interp = Interpolation::Linear);
  const std::vector<AnimationCurve>& curves() const { return curves_; }

 private:
  std::string name_;
  float length_ = -1.0f;  // below 0: the last key's time
  WrapMode wrapMode_ = WrapMode::Once;
  std::vector<AnimationCurve> curves_;
};

}  // namespace engine
