/*
 * Checks the built models from three sides: the engine's loader, the contact sheets made from
 * them, and the tool that writes them. The fixture points the resource roots at the data and built
 * asset directories, so its tests load models by resource path as the engine does. The sheet and
 * tool tests need no world and work on plain files and exit codes.
 */
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Resources.h"
#include "engine/render/Model.h"
#include "tests/assets/AssetFiles.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace rrtest::assets;

class ModelFiles : public rrtest::WorldTest {
 protected:
    // The base world is set up first and the roots are cleared before it is torn down, so the
    // roots are set only while the world exists.
    void SetUp() override {
        WorldTest::SetUp();
        engine::Resources::setRoots({dataDir(), assetDir()});
    }
    void TearDown() override {
        engine::Resources::setRoots({});
        WorldTest::TearDown();
    }
};

TEST_F(ModelFiles, EveryModelFileLoadsThroughTheLoader) {
    size_t seen = 0;
    // The walk is recursive, so a new model in any subdirectory is covered without editing this
    // test.
    for (const auto& e : fs::recursive_directory_iterator(assetDir() / "Models")) {
        if (e.path().extension() != ".json") continue;
        // Turns a file into a resource path: Models/Pieces/Good.json below assetDir() becomes
        // "Models/Pieces/Good".
        const std::string path = "Models/" + fs::relative(e.path(), assetDir() / "Models").replace_extension().generic_string();
        // A new capture for each file ties the error count to that model. It is read after
        // instantiate and destroy, so errors from those steps count too.
        engine::LogCapture log;
        auto model = engine::Model::load(path);
        EXPECT_FALSE(model->empty()) << path;
        engine::SceneObject::destroy(&model->instantiate(nullptr));
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << path << "\n" << log.dump();
        ++seen;
    }
    // Guards against an empty directory, where the loop would check nothing and still pass.
    EXPECT_GT(seen, 0u);
}

TEST_F(ModelFiles, TheRunnerRigKeepsItsJointPathsAndCostumes) {
    auto rig = engine::Model::load("Models/Runner");
    for (const char* costume : {"zorvin", "quennet", "bodrick", "gullen"}) {
        // One loaded model is instantiated once per costume, and the paths are looked up from each
        // new root.
        engine::SceneObject& root = rig->instantiate(nullptr, costume);
        for (const char* path : {"CHAR:hip_joint/CHAR:spine1_joint/CHAR:spine2_joint/CHAR:R_arm_joint/CHAR:R_shoulder_joint/"
                                 "CHAR:R_elbow_joint/CHAR:R_wrist_joint/CHAR:R_weapon_joint/CHAR:AttachGun",
                                 "CHAR:AUX"})
            EXPECT_NE(root.transform().find(path), nullptr) << costume << ": " << path;
        engine::SceneObject::destroy(&root);
    }
}

TEST(ModelContactSheets, EachFamilyHasItsSheetUnlessTheBuildHadNoXvfb) {
    const std::string list = readFile(assetDir() / "ContactSheets" / "Models.txt");
    ASSERT_FALSE(list.empty()) << "ContactSheets/Models.txt is missing";
    // The list file doubles as a status note: text starting with "skipped" is shown as the reason
    // for skipping.
    if (list.starts_with("skipped")) GTEST_SKIP() << list;
    std::set<std::string> families = {"Characters"};  // the rig draws with the characters
    for (const auto& e : fs::directory_iterator(assetDir() / "Models"))
        if (e.is_directory()) families.insert(e.path().filename().string());
    for (const auto& f : families) {
        const auto size = pngSize(assetDir() / "ContactSheets" / ("Models_" + f + ".png"));
        ASSERT_TRUE(size) << f;
        EXPECT_GE(size->w, 720) << f;
        EXPECT_NE(list.find("Models_" + f + ".png"), std::string::npos) << f;
    }
}

TEST(ModelTool, ABadRecipeFailsTheRunAndWritesNothing) {
    rrtest::TempDir tmp;
    fs::create_directories(tmp.path() / "Pieces");
    fs::create_directories(tmp.path() / "Nowhere");
    const fs::path good = tmp.path() / "Pieces" / "Good.json";
    const fs::path bad = tmp.path() / "Pieces" / "Bad.json";
    const fs::path lost = tmp.path() / "Nowhere" / "Good.json";
    std::ofstream(good) << R"({"name":"Good","parts":[{"name":"a","shape":"box","size":[1,1,1]}]})";
    std::ofstream(bad) << R"({"name":"Bad","parts":[{"name":"a","shape":"box","size":[1,-1,1]}]})";
    // The same recipe as Good.json in Pieces; only the parent directory differs, so a refusal must
    // come from the directory name.
    std::ofstream(lost) << R"({"name":"Good","parts":[{"name":"a","shape":"box","size":[1,1,1]}]})";
    const fs::path out = tmp.path() / "out";
    const std::string tool = toolPath("rr_model").string();
    // The good recipe runs first to show that the tool creates out and its family directory;
    // otherwise the missing Bad.json below would prove little.
    EXPECT_EQ(run({tool, out.string(), good.string()}), 0);
    EXPECT_TRUE(fs::exists(out / "Pieces" / "Good.json"));
    EXPECT_EQ(run({tool, out.string(), bad.string()}), 1);
    EXPECT_FALSE(fs::exists(out / "Pieces" / "Bad.json"));
    EXPECT_EQ(run({tool, out.string(), lost.string()}), 1);  // not a model family
    EXPECT_EQ(run({tool}), 2);
}

} // namespace
