/*
 * Tests animation curves and clips from the bottom up: sampling a curve built by hand, parsing a
 * clip from JSON text, then loading one through Resources. Two tables drive the sampling and
 * bad-file cases, and caseName() turns their labels into test names. The bad-file cases also fix
 * the error contract: no clip, and one logged error naming the file and the field. The loading
 * test changes the shared resource roots and clip cache, and resets both at its end.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Resources.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// A test name from a case label: letters and digits, the rest as underscores.
std::string caseName(std::string label, size_t index) {
  // Test names may hold only letters, digits and underscores and must be unique. The index keeps
  // repeated labels apart: "curves[0].keys[0]" at index 9 becomes "curves_0__keys_0__9".
  for (char& c : label)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return label + "_" + std::to_string(index);
}

// One row of the table: the curve is sampled at t under the given rule and must come within 1e-4
// of expected.
struct CurveCase {
  const char* label;
  Interpolation interp;
  float t;
  float expected;
};

// Keys 0:0, 1:10, 2:0 (a bump).
class CurveSampling : public ::testing::TestWithParam<CurveCase> {};

// The keys are added out of time order, so correct results also show that addKey() or the sampling
// puts them in order.
TEST_P(CurveSampling, FloatValueAtTime) {
  const CurveCase& c = GetParam();
  AnimationCurve curve("", CurveProperty::Float, "Value");
  curve.setInterpolation(c.interp);
  curve.addKey(2.0f, 0.0f);  // out of order on purpose
  curve.addKey(0.0f, 0.0f);
  curve.addKey(1.0f, 10.0f);
  EXPECT_NEAR(curve.sampleFloat(c.t), c.expected, 1e-4f) << c.label;
}

// Outside the keys the end value holds. Linear at 0.25 gives 0.25 * 10 = 2.5. Smooth uses 3u^2 -
// 2u^3 on each span: u = 0.25 gives 0.15625, times 10 is 1.5625. At 1.75 the curve is falling with
// u = 0.75, so 10 * (1 - 0.84375) is 1.5625 again.
INSTANTIATE_TEST_SUITE_P(Table, CurveSampling,
                         ::testing::Values(CurveCase{"before the first key", Interpolation::Linear, -1.0f, 0.0f},
                                           CurveCase{"on a key", Interpolation::Linear, 1.0f, 10.0f},
                                           CurveCase{"linear quarter", Interpolation::Linear, 0.25f, 2.5f},
                                           CurveCase{"linear falling", Interpolation::Linear, 1.5f, 5.0f},
                                           CurveCase{"after the last key", Interpolation::Linear, 5.0f, 0.0f},
                                           // Flat at the ends and at the peak (neighbours equal):
                                           // a smoothstep on each span.
                                           CurveCase{"smooth quarter", Interpolation::Smooth, 0.25f, 1.5625f},
                                           CurveCase{"smooth half", Interpolation::Smooth, 0.5f, 5.0f},
                                           CurveCase{"smooth on the peak", Interpolation::Smooth, 1.0f, 10.0f},
                                           CurveCase{"smooth falling", Interpolation::Smooth, 1.75f, 1.5625f}),
                         [](const auto& info) { return caseName(info.param.label, info.index); });

TEST(AnimationCurveTest, SmoothCurveFollowsTheSlopeThroughAMiddleKey) {
  // A straight ramp stays straight under the smooth rule: the middle key's slope is the
  // slope between its neighbours.
  AnimationCurve curve("", CurveProperty::Position);
  curve.setInterpolation(Interpolation::Smooth);
  curve.addKey(0.0f, Vector3{0, 0, 0});
  curve.addKey(1.0f, Vector3{1, 2, 3});
  curve.addKey(2.0f, Vector3{2, 4, 6});
  Vector3 v = curve.sampleVector(1.5f);
  // Second span: from 1 with slope 1 (per unit) to 2 with a flat end.
  // h00*1 + h10*1*1 + h01*2 at u = 0.5 = 0.5 + 0.125 + 1 = 1.625
  EXPECT_NEAR(v.x, 1.625f, 1e-4f);
  // The y keys are twice the x keys, so the result doubles too: 2 * 1.625 = 3.25.
  EXPECT_NEAR(v.y, 3.25f, 1e-4f);
}

TEST(AnimationCurveTest, RotationTakesTheShortWay) {
  AnimationCurve curve("Hips", CurveProperty::Rotation);
  curve.addKey(0.0f, Quaternion::euler(0, 10, 0));
  // The same as 350 degrees, written on the other hemisphere.
  Quaternion far = Quaternion::euler(0, 350, 0);
  // Negating all four components leaves the rotation unchanged, so the sign a key is written with
  // must not alter the path taken.
  curve.addKey(1.0f, Quaternion{-far.x, -far.y, -far.z, -far.w});
  Vector3 e = curve.sampleRotation(0.5f).eulerAngles();
  // deltaAngle wraps around, so an angle of 359.999 counts as close to 0 instead of 360 degrees
  // away.
  EXPECT_NEAR(Mathf::deltaAngle(0.0f, e.y), 0.0f, 1e-2f) << "halfway between 10 and -10 is 0, not 180";
}

// Rotation keys come in two forms, told apart by their length: a time with three Euler angles in
// degrees, or a time with four quaternion components. A property that is not a known channel, here
// "Alpha", becomes a float curve of that name.
TEST(AnimationClipTest, ParsesEveryChannelAndFloat) {
  auto clip = AnimationClip::parse(R"({
    "wrapMode": "Loop",
    "curves": [
      {"path": "Hips", "property": "position", "keys": [[0, 0, 1, 0], [0.5, 0, 2, 0]]},
      {"path": "Hips/Spine", "property": "rotation", "interpolation": "smooth",
       "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]},
      {"path": "Hips/Spine", "property": "rotation", "keys": [[0, 0, 0, 0, 1]]},
      {"property": "scale", "keys": [[0, 2, 2, 2]]},
      {"property": "Alpha", "keys": [[0, 1], [0.25, 0]]}
    ]})",
                                   "Run", "Run.anim");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "Run");
  EXPECT_EQ(clip->wrapMode(), WrapMode::Loop);
  // The first curve ends at 0.5 and the second at 1, so the latest key over all curves decides.
  EXPECT_FLOAT_EQ(clip->length(), 1.0f) << "no length given: the last key";
  ASSERT_EQ(clip->curves().size(), 5u);
  EXPECT_EQ(clip->curves()[1].interpolation(), Interpolation::Smooth);
  EXPECT_NEAR(clip->curves()[1].sampleRotation(1.0f).eulerAngles().y, 90.0f, 1e-3f);
  // The scale curve gives no path, which reads as an empty one.
  EXPECT_EQ(clip->curves()[3].path(), "");
  EXPECT_EQ(clip->curves()[4].property(), CurveProperty::Float);
  EXPECT_EQ(clip->curves()[4].floatName(), "Alpha");
  // Halfway between 1 at time 0 and 0 at 0.25; with no interpolation given, the curve is linear.
  EXPECT_FLOAT_EQ(clip->curves()[4].sampleFloat(0.125f), 0.5f);
}

// A clip text that must be refused, with the field name its error has to mention.
struct BadClip {
  const char* text;
  const char* field;
};

class BadClipFiles : public ::testing::TestWithParam<BadClip> {};

TEST_P(BadClipFiles, AreRefusedWithTheFileAndField) {
  LogCapture log;
  EXPECT_FALSE(AnimationClip::parse(GetParam().text, "Bad", "Anims/Bad.anim"));
  // Exactly one error is allowed, so parsing must not report the same fault twice or add follow-up
  // errors.
  ASSERT_EQ(log.count(LogLevel::Error), 1u) << log.dump();
  EXPECT_TRUE(log.contains("Anims/Bad.anim")) << log.dump();
  EXPECT_TRUE(log.contains(GetParam().field)) << log.dump();
}

// The rows set the limits of the format: the top level is an object, length and key times are not
// negative, and a curve needs a property and at least one key. Position keys need a time and three
// numbers, so [0, 1, 2] is too short. A rotation of four zeros is refused because it has no
// direction to normalise.
INSTANTIATE_TEST_SUITE_P(
    Table, BadClipFiles,
    ::testing::Values(BadClip{"{ not json", "(file)"}, BadClip{"[1, 2]", "(file)"},
                      BadClip{R"({"wrapMode": "Bounce"})", "wrapMode"},
                      BadClip{R"({"length": -1})", "length"}, BadClip{R"({"length": "long"})", "length"},
                      BadClip{R"({"curves": {}})", "curves"},
                      BadClip{R"({"curves": [{"keys": [[0, 1]]}]})", "curves[0].property"},
                      BadClip{R"({"curves": [{"property": "position", "path": 3, "keys": [[0,1,2,3]]}]})",
                              "curves[0].path"},
                      BadClip{R"({"curves": [{"property": "position", "keys": []}]})", "curves[0].keys"},
                      BadClip{R"({"curves": [{"property": "position", "keys": [[0, 1, 2]]}]})",
                              "curves[0].keys[0]"},
                      BadClip{R"({"curves": [{"property": "Alpha", "keys": [[0, 1], [1, "x"]]}]})",
                              "curves[0].keys[1]"},
                      BadClip{R"({"curves": [{"property": "Alpha", "keys": [[-1, 1]]}]})", "curves[0].keys[0]"},
                      BadClip{R"({"curves": [{"property": "rotation", "keys": [[0, 0, 0, 0, 0]]}]})",
                              "curves[0].keys[0]"},
                      BadClip{R"({"curves": [{"property": "scale", "interpolation": "cubic", "keys": [[0,1,1,1]]}]})",
                              "interpolation"}),
    [](const auto& info) { return caseName(info.param.field, info.index); });

TEST(AnimationClipTest, LoadsThroughResourcesByPathWithoutExtension) {
  rrtest::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Animations/Runner");
  std::ofstream(dir.path() / "Animations/Runner/Jump.anim")
      << R"({"length": 0.6, "curves": [{"path": "Hips", "property": "position", "keys": [[0, 0, 0, 0]]}]})";
  std::ofstream(dir.path() / "Animations/Runner/Broken.anim") << R"({"length": [})";
  Resources::setRoots({dir.path()});
  // Clears clips cached by earlier tests, so the loads below have to read from the new root.
  Resources::clearCache<AnimationClip>();

  auto clip = Resources::load<AnimationClip>("Animations/Runner/Jump");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "Jump");
  // The given length wins over the last key, which is at time 0 here.
  EXPECT_FLOAT_EQ(clip->length(), 0.6f);
  EXPECT_EQ(clip->wrapMode(), WrapMode::Once);
  // Lookup ignores letter case, and both spellings must return the same handle, not a second copy.
  EXPECT_EQ(Resources::load<AnimationClip>("animations/runner/jump"), clip) << "one shared handle";

  LogCapture log;
  // A file that does not parse gives a null handle and an error naming the file; a missing file
  // gives null as well.
  EXPECT_FALSE(Resources::load<AnimationClip>("Animations/Runner/Broken"));
  EXPECT_TRUE(log.contains("Broken.anim")) << log.dump();
  EXPECT_FALSE(Resources::load<AnimationClip>("Animations/Runner/Missing"));
  // Cache and roots are shared by the whole process, and the temporary directory goes away with
  // this test, so neither may keep pointing at it.
  Resources::clearCache<AnimationClip>();
  Resources::setRoots({});
}

}  // namespace
