/*
 * Builds a small template tree, instantiates it and checks what the copies hold and which hooks
 * ran. Linker carries pointers into and out of the tree, so comparing a copy's pointers with the
 * source's shows which were remapped. Probe hooks write to a shared record that takeRecord returns
 * and empties, so a check on it covers just what happened since the previous call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/WorldTest.h"

namespace {
using engine::CloneMap;
using engine::SceneObject;
using engine::TemplateLibrary;
using engine::Transform;
using engine::Vector3;
using rrtest::Probe;
using rrtest::takeRecord;
using Strings = std::vector<std::string>;

// Points at things inside and outside its own tree.
class Linker : public engine::Cloneable<Linker> {
 public:
  int tuning = 0;
  std::vector<float> table;
  Transform* joint = nullptr;
  SceneObject* root = nullptr;
  Probe* sibling = nullptr;
  SceneObject* outside = nullptr;
  // A pointer the map has no counterpart for has to keep its value, so the same call serves
  // targets inside and outside the tree.
  void remapReferences(const CloneMap& map) override {
    map.remapInPlace(joint);
    map.remapInPlace(root);
    map.remapInPlace(sibling);
    map.remapInPlace(outside);
  }
};

class Cloning : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Drops anything recorded earlier, so that the tests see only their own hooks.
    takeRecord();
    // Crate { Probe "crate", Linker } / Lid { Probe "lid" } / Hinge (inactive) { Probe "hinge" }
    SceneObject& t = TemplateLibrary::create("Crate");
    t.setTag("wooden");
    t.setLayer(8);
    t.transform().setLocalScale({2, 1, 1});
    probe = &t.addComponent<Probe>("crate");
    linker = &t.addComponent<Linker>();
    // Parenting Lid to the template makes it part of the template, so it stays dormant and hidden
    // from finds as well.
    SceneObject& lid = SceneObject::create("Lid", &t);
    lid.transform().setLocalPosition({0, 1, 0});
    lid.addComponent<Probe>("lid");
    SceneObject& hinge = SceneObject::create("Hinge", &lid);
    hinge.setActive(false);
    hinge.addComponent<Probe>("hinge");
    outsider = &SceneObject::create("Outsider");
    linker->tuning = 7;
    linker->table = {1.5f, 2.5f};
    // The four pointers cover a transform two levels down, the owning object, a component beside
    // this one and an object outside the tree.
    linker->joint = &hinge.transform();
    linker->root = &t;
    linker->sibling = probe;
    linker->outside = outsider;
    tmpl = &t;
  }
  SceneObject* tmpl = nullptr;
  SceneObject* outsider = nullptr;
  Probe* probe = nullptr;
  Linker* linker = nullptr;
};

TEST_F(Cloning, TemplatesAreDormantAndInvisible) {
  // A frame gives the template's probes the chance to run, so an empty record means that they are
  // dormant and not merely waiting.
  step();
  EXPECT_TRUE(takeRecord().empty());
  EXPECT_EQ(SceneObject::find("Crate"), nullptr);
  EXPECT_EQ(SceneObject::find("Lid"), nullptr);
  EXPECT_EQ(TemplateLibrary::get("Crate"), tmpl);
  EXPECT_FALSE(tmpl->isLive());
}

TEST_F(Cloning, ACloneCopiesEverythingAndRemapsReferencesIntoItsOwnTree) {
  SceneObject* c = SceneObject::instantiate(*tmpl, Vector3{5, 0, 0}, engine::Quaternion::euler(0, 90, 0));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name(), "Crate(Clone)");
  EXPECT_EQ(c->tag(), "wooden");
  EXPECT_EQ(c->layer(), 8);
  // Scale comes from the template, while position is replaced by the argument.
  EXPECT_EQ(c->transform().localScale(), (Vector3{2, 1, 1}));
  EXPECT_EQ(c->transform().position(), (Vector3{5, 0, 0}));
  ASSERT_NE(c->transform().find("Lid/Hinge"), nullptr);
  EXPECT_EQ(c->child(0)->name(), "Lid");
  EXPECT_FALSE(c->transform().find("Lid/Hinge")->sceneObject().activeSelf());

  Linker* l = c->getComponent<Linker>();
  ASSERT_NE(l, nullptr);
  EXPECT_NE(l, linker);
  EXPECT_EQ(l->tuning, 7);
  EXPECT_EQ(l->table, (std::vector<float>{1.5f, 2.5f}));
  EXPECT_EQ(l->joint, c->transform().find("Lid/Hinge"));
  EXPECT_EQ(l->root, c);
  EXPECT_EQ(l->sibling, c->getComponent<Probe>());
  EXPECT_EQ(l->outside, outsider) << "references out of the tree stay";
  EXPECT_EQ(linker->joint, tmpl->transform().find("Lid/Hinge")) << "the template is untouched";

  // Creation (and enable where active) run during the clone; start waits for the frame.
  EXPECT_EQ(takeRecord(), (Strings{"crate:create", "crate:enable", "lid:create", "lid:enable", "hinge:create"}));
  EXPECT_EQ(SceneObject::find("Crate(Clone)"), c);
  // Hinge is inactive, so its probe was created but gets no enable, start or update here.
  step();
  EXPECT_EQ(takeRecord(), (Strings{"crate:start", "lid:start", "crate:update", "lid:update", "crate:late", "lid:late",
                                   "crate:overlay", "lid:overlay"}));
}

TEST_F(Cloning, ACloneUnderAParentAndACloneOfALiveObject) {
  SceneObject& parent = SceneObject::create("Pool");
  // An inactive parent makes the whole clone inactive, so its probes record create and no enable,
  // although Crate and Lid are active themselves.
  parent.setActive(false);
  SceneObject* parked = SceneObject::instantiate(*tmpl, &parent);
  EXPECT_EQ(parked->parent(), &parent);
  EXPECT_EQ(takeRecord(), (Strings{"crate:create", "lid:create", "hinge:create"}));

  // Cloning a live copy skips what is pending destruction in it.
  SceneObject::destroy(parked->child(0));
  // Lid is only marked at this point, since no frame has run. The copy leaves it out together with
  // Hinge below it, which gives a child count of 0.
  SceneObject* again = SceneObject::instantiate(*parked);
  EXPECT_EQ(again->name(), "Crate(Clone)(Clone)");
  EXPECT_EQ(again->childCount(), 0u);
  // The pointer still leads to the Hinge under parked, which exists only until a frame ends the
  // pending destruction, so the comparison has to come before any step.
  EXPECT_EQ(again->getComponent<Linker>()->joint, parked->getComponent<Linker>()->joint)
      << "a reference into a part left out of the copy is not remapped";
}

}  // namespace
