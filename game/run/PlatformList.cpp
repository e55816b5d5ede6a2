/*
 * Links, unlinks and looks up nodes that live in a deque, where growth at the end leaves their
 * addresses valid; removed nodes go to a free list that AddLast draws on first.
 */
#include "game/run/PlatformList.h"

namespace game {

bool PlatformList::Contains(const Node* n) const {
  for (const Node* it = first_; it; it = it->Next)
    if (it == n) return true;
  return false;
}

PlatformList::Node* PlatformList::AddLast(Platform* p) {
  Node* n;
  if (!free_.empty()) {
    n = free_.back();
    free_.pop_back();
  } else {
    storage_.emplace_back();
    n = &storage_.back();
    // Makes room for as many entries as there are nodes, so the push_back in Remove never has to
    // allocate.
    free_.reserve(storage_.size());
  }
  n->Value = p;
  n->Previous = last_;
  n->Next = nullptr;
  if (last_) last_->Next = n;
  else first_ = n;
  last_ = n;
  ++count_;
  return n;
}

void PlatformList::Remove(Node* n) {
  if (!n) return;
  if (n->Previous) n->Previous->Next = n->Next;
  else first_ = n->Next;
  if (n->Next) n->Next->Previous = n->Previous;
  else last_ = n->Previous;
  *n = Node{};
  free_.push_back(n);
  --count_;
}

void PlatformList::Clear() {
  while (first_) Remove(first_);
}

PlatformList::Node* PlatformList::At(size_t i) const {
  Node* n = first_;
  while (n && i-- > 0) n = n->Next;
  return n;
}

}  // namespace game
