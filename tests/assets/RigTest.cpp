/*
 * Cross-checks the built runner rig against its animation clips and the joint paths listed here.
 * Joints are identified by their full slash-separated path, and rigJointPaths() builds the set
 * that attach points, parts and clip curves are looked up in. Renaming or moving a joint therefore
 * has to be matched in the clips, the parts and these tables.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace {

using namespace rrtest::assets;

// The runner's clips; true for the ones that loop.
const std::vector<std::pair<std::string, bool>> kRunnerClips = {
    {"Run", true}, {"JumpStart1", false}, {"JumpUpLoop1", true}, {"JumpUpToDown1", false},
    {"JumpDownLoop1", true}, {"JumpEnd1", false}, {"JumpEndToRun", false}, {"SlideStart", false},
    {"SlideLoop", true}, {"SideHopL", false}, {"SideHopR", false}, {"SideBounceL", false}, {"SideBounceR", false},
    {"HitObstacle", false}, {"Fall", false}, {"HelicopterLoop", true}, {"EagleRideLoop", true},
    {"WeaponDraw", false}, {"WeaponDrawnLoop", true}, {"WeaponDrawnToAim", false}, {"WeaponRecoil", false},
    {"WeaponAimToDrawn", false}, {"WeaponAimLoop", true}, {"WeaponAimToHolstered", false},
    {"WeaponDrawnToHolstered", false}, {"HGBankL", false}, {"HGBankR", false}, {"HGLoop", true},
    {"RoofToHGStart", false}, {"RoofToHGLoop", true}, {"RoofToHGEnd", false}, {"LiftStart", false},
    {"LiftLoop", true}, {"LiftEnd", false}, {"DiveStart", false}, {"DiveLoop", true}, {"DiveEnd", false},
    {"HGToRoofStart", false}, {"RunnerTubeLoop", true}, {"RunnerTubeEnd", false}, {"RunnerCapsuleLoop", true},
    {"RunnerCapsuleEnd", false}};

// Joint paths below the model root that the runner looks up.
const std::vector<std::string> kAttachPaths = {
    "CHAR:hip_joint/CHAR:spine1_joint/CHAR:spine2_joint/CHAR:R_arm_joint/CHAR:R_shoulder_joint/CHAR:R_elbow_joint/"
    "CHAR:R_wrist_joint/CHAR:R_weapon_joint/CHAR:AttachGun",
    "CHAR:hip_joint/CHAR:spine1_joint/CHAR:spine2_joint/CHAR:L_arm_joint/CHAR:L_shoulder_joint/CHAR:L_elbow_joint/"
    "CHAR:L_wrist_joint/CHAR:L_weapon_joint/CHAR:AttachHangGlider",
    "CHAR:hip_joint/CHAR:spine1_joint/CHAR:spine2_joint/CHAR:L_arm_joint/CHAR:L_shoulder_joint/CHAR:L_elbow_joint/"
    "CHAR:L_wrist_joint/CHAR:L_weapon_joint/CHAR:AttachHelicopter",
    "CHAR:AUX"};

// A joint's "parent" already holds the full path, so one join is enough and the order of joints
// does not matter. Parent "CHAR:hip_joint" with name "CHAR:spine1_joint" gives
// "CHAR:hip_joint/CHAR:spine1_joint"; a joint without a parent, such as "CHAR:AUX", keeps its bare
// name.
std::set<std::string> rigJointPaths(const nlohmann::json& rig) {
    std::set<std::string> out;
    for (const auto& j : rig["joints"]) {
        const std::string parent = j.value("parent", "");
        out.insert(parent.empty() ? j.value("name", "") : parent + "/" + j.value("name", ""));
    }
    return out;
}

TEST(CharacterRig, HasEveryJointTheRunnerLooksUpAndPartsOnRealJoints) {
    // The last argument turns off exceptions, so bad text yields a discarded value that the next
    // line reports.
    const auto rig = nlohmann::json::parse(readFile(assetDir() / "Models" / "Runner.json"), nullptr, false);
    ASSERT_FALSE(rig.is_discarded()) << "Models/Runner.json is missing or not JSON";
    const auto joints = rigJointPaths(rig);
    for (const auto& p : kAttachPaths) EXPECT_TRUE(joints.count(p)) << p;
    for (const auto& j : rig["joints"]) {
        const std::string parent = j.value("parent", "");
        // rigJointPaths() adds a joint even when its parent does not exist, so a misspelt parent
        // shows up only here.
        EXPECT_TRUE(parent.empty() || joints.count(parent)) << j.value("name", "") << " hangs on a missing parent";
    }
    const auto& palettes = rig["palettes"];
    for (const std::string model : {"zorvin", "quennet", "bodrick", "gullen"}) EXPECT_TRUE(palettes.contains(model));
    for (const auto& part : rig["parts"]) {
        EXPECT_TRUE(joints.count(part.value("joint", ""))) << part.dump();
        // Each part colour must be in each palette the file has, including palettes beyond the
        // four named above. A part without a "color" is looked up as an empty name.
        for (const auto& [model, colours] : palettes.items())
            EXPECT_TRUE(colours.contains(part.value("color", ""))) << model << " lacks colour " << part.value("color", "");
    }
}

TEST(CharacterRig, RunnerClipsLoadAndAnimateRigJoints) {
    const auto rig = nlohmann::json::parse(readFile(assetDir() / "Models" / "Runner.json"), nullptr, false);
    ASSERT_FALSE(rig.is_discarded());
    const auto joints = rigJointPaths(rig);
    // Created before the loop, so the final count covers the parsing of all clips.
    engine::LogCapture log;
    for (const auto& [name, loops] : kRunnerClips) {
        const auto file = assetDir() / "Animations" / "Runner" / (name + ".anim");
        const auto clip = engine::AnimationClip::parse(readFile(file), name, file.string());
        ASSERT_TRUE(clip) << name << ": missing or malformed";
        // Both bounds are exclusive: a clip of exactly 0.1 or 3 seconds fails.
        EXPECT_GT(clip->length(), 0.1f) << name;
        EXPECT_LT(clip->length(), 3.f) << name;
        // Fails in both directions: a looping clip marked as a one-shot, and a one-shot marked as
        // looping.
        EXPECT_EQ(clip->wrapMode() == engine::WrapMode::Loop, loops) << name;
        EXPECT_FALSE(clip->curves().empty()) << name;
        // A curve must name a joint by its full path from the model root; the bare joint name is
        // not enough for a nested joint.
        for (const auto& c : clip->curves()) EXPECT_TRUE(joints.count(c.path())) << name << ": " << c.path();
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

} // namespace
