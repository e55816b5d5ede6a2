#pragma once
#include <cstddef>
#include <deque>
#include <vector>

namespace game {

class Platform;

// A doubly linked list of live pieces whose nodes stay put while others come and go, so that
// the fork lists and the current piece can hold them. Nodes are recycled: once the list has
// held its largest number of pieces, adding and removing allocate nothing.
class PlatformList {
 public:
  struct Node {
    Platform* Value = nullptr;
    Node* Previous = nullptr;
    Node* Next = nullptr;
  };

  PlatformList() = default;
  PlatformList(const PlatformList&) = delete;
  PlatformList& operator=(const PlatformList&) = delete;

  Node* First() const { return first_; }
  Node* Last() const { return last_; }
  size_t Count() const { return count_; }
  bool Contains(const Node* n) const;

  Node* AddLast(Platform* p);
  void Remove(Node* n);
  void RemoveFirst() {
    if (first_) Remove(first_);
  }
  void Clear();
  // The node at position i (0 = first), or none.
  Node* At(size_t i) const;

 private:
  std::deque<Node> storage_;
  std::vector<Node*> free_;
  Node* first_ = nullptr;
  Node* last_ = nullptr;
  size_t count_ = 0;
};

}  // namespace game
