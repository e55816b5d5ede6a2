#pragma once
#include "game/run/Runner.h"

namespace game {

// The runner's character for a run: the selected costume's model, borrowed from the model
// chooser and made the runner's child, with the attachments hung on its joints.
class RunnerModels {
 public:
  RunnerModels() = delete;

  static constexpr const char* kGunJoint =
      "CHAR:hip_joint/CHAR:spine1_joint/CHAR:spine2_joint/CHAR:R_arm_joint/CHAR:R_shoulder_joint/"
      "CHAR:R_elbow_joint/CHAR:R_wrist_joint/CHAR:R_weapon_joint/CHAR:AttachGun";
  static constexpr const char* kHangGliderJoint =
      "CHAR:hip_joint/CHAR:spine1_joint/CHAR:spine2_joint/CHAR:L_arm_joint/CHAR:L_shoulder_joint/"
      "CHAR:L_elbow_joint/CHAR:L_wrist_joint/CHAR:L_weapon_joint/CHAR:AttachHangGlider";
  static constexpr const char* kHelicopterJoint =
      "CHAR:hip_joint/CHAR:spine1_joint/CHAR:spine2_joint/CHAR:L_arm_joint/CHAR:L_shoulder_joint/"
      "CHAR:L_elbow_joint/CHAR:L_wrist_joint/CHAR:L_weapon_joint/CHAR:AttachHelicopter";
  static constexpr const char* kAuxJoint = "CHAR:AUX";

  // A name that matches no model falls back to the chooser's first model (logged), so a
  // stale or corrupt costume choice never leaves the run without a character.
  static void SelectRunnerModel(Runner& r);
  static void AttachAttachments(Runner& r, engine::SceneObject& model);
  static void DisableAllAttachments(Runner& r);
};

}  // namespace game
