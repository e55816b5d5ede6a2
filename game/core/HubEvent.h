#pragma once
// Declares one event of a static hub: the listener list, named as the event (and so named in
// debug output), and its raise operation.
#define RR_HUB_EVENT0(Type, Name, Raise) \
  static inline Type Name{#Name};        \
  static void Raise() { Name.raise(); }
#define RR_HUB_EVENT1(Type, Name, Raise, A) \
  static inline Type Name{#Name};           \
  static void Raise(A a) { Name.raise(a); }
#define RR_HUB_EVENT2(Type, Name, Raise, A, B) \
  static inline Type Name{#Name};              \
  static void Raise(A a, B b) { Name.raise(a, b); }
