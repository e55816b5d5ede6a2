/*
 * Add lets the virtual check decide before it stores a path; sounds must resolve to an existing
 * audio file. Duplicates are kept.
 */
#include "game/core/FolderReferencer.h"

#include "engine/audio/AudioClip.h"
#include "engine/platform/Resources.h"

namespace game {

bool FolderReferencer::Add(std::string path) {
  if (!ObjectShouldBeAdded(path)) return false;
  dataList.push_back(std::move(path));
  return true;
}

bool SoundReferencer::ObjectShouldBeAdded(std::string_view path) const {
  return engine::Resources::find(path, engine::AudioClip::fileExtensions()).has_value();
}

}  // namespace game
