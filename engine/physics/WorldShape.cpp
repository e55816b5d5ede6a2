/*
 * Answers two questions about convex volumes: whether one touches another while sliding along a
 * line, and where a ray first enters one. shapesTouch picks a routine by the pair of kinds. With a
 * capsule involved, the squared distance from its core segment to the other volume is minimised
 * over the motion; two boxes are decided by separating axes alone. raycastShape chooses between a
 * slab test for boxes and a cylinder with two spherical ends for capsules. No state is kept
 * between calls, so their order does not matter.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Surfaces closer than this count as touching (float noise on exact contact).
constexpr float kTouchSlack = 1e-4f;
// Squared lengths up to this count as zero, so a segment or motion shorter than about 1e-6 is
// handled as a point and never divided by.
constexpr float kTiny = 1e-12f;

float sqDistPointBox(const Vector3& p, const WorldShape& b) {
  const Vector3 q = p - b.center;
  float d2 = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // Only the part beyond the face adds distance: a projection of 3 against a half extent of 1
    // adds 4. A point inside the box gets 0.
    const float excess = std::fabs(Vector3::dot(q, b.axis[i])) - b.half[i];
    if (excess > 0.0f) d2 += excess * excess;
  }
  return d2;
}

// Squared distance between segments p1-q1 and p2-q2 (closest points by clamped
// parameters).
float sqDistSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Vector3::dot(d1, d1), e = Vector3::dot(d2, d2), f = Vector3::dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= kTiny && e <= kTiny) return r.sqrMagnitude();
  if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Vector3::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Vector3::dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments have no single closest pair, so s starts at 0 and the steps below settle
      // t, then s again if t had to be clamped. With (0,0,0)-(4,0,0) and (2,1,0)-(6,1,0), t comes
      // out as -0.5, is clamped to 0, and s becomes 0.5, giving a squared distance of 1.
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

// The smallest value of a convex function on [0, 1] (golden-section search), stopping
// as soon as a value at or below `stopAt` is seen.
template <class F>
float minimizeConvex(F&& f, float stopAt) {
  // The ends are sampled first because the search below only looks at interior points and would
  // merely creep towards a minimum at 0 or 1.
  float best = std::min(f(0.0f), f(1.0f));
  if (best <= stopAt) return best;
  // With this ratio one of the two inner samples lands where the next, shorter interval needs it,
  // so each round costs one new call of f.
  constexpr float g = 0.61803399f;
  float a = 0.0f, b = 1.0f;
  float x1 = b - g * (b - a), x2 = a + g * (b - a);
  float f1 = f(x1), f2 = f(x2);
  best = std::min(best, std::min(f1, f2));
  // 36 rounds shrink the interval to about 3e-8 of its length, around the limit of float. After an
  // early stop the result only tells that stopAt was reached; it is not the minimum.
  for (int i = 0; i < 36 && best > stopAt; ++i) {
    if (f1 <= f2) {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - g * (b - a);
      f1 = f(x1);
      best = std::min(best, f1);
    } else {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + g * (b - a);
      f2 = f(x2);
      best = std::min(best, f2);
    }
  }
  return best;
}

// Half the width of the box's shadow on n, which must be a unit vector. A box with halves of 1,
// seen along the diagonal of a face, gives 0.707 + 0.707 = 1.414.
float boxExtentOn(const WorldShape& b, const Vector3& n) {
  return std::fabs(b.half.x * Vector3::dot(b.axis[0], n)) + std::fabs(b.half.y * Vector3::dot(b.axis[1], n)) +
         std::fabs(b.half.z * Vector3::dot(b.axis[2], n));
}

// Whether an axis separates [points..] (grown by `grow`) from the box by more than the slack.
bool separates(const Vector3& axis, const Vector3* pts, int count, float grow, const WorldShape& box) {
  const float len2 = axis.sqrMagnitude();
  // The cross of nearly parallel vectors has no usable direction. False means "not shown to be
  // apart", so the caller goes on to its other axes.
  if (len2 < 1e-10f) return false;
  const Vector3 n = axis / std::sqrt(len2);
  float lo = Vector3::dot(pts[0], n), hi = lo;
  for (int i = 1; i < count; ++i) {
    const float p = Vector3::dot(pts[i], n);
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
  const float c = Vector3::dot(box.center, n), e = boxExtentOn(box, n);
  return lo - grow > c + e + kTouchSlack || hi + grow < c - e - kTouchSlack;
}

bool capsuleTouchesBox(const WorldShape& cap, const Vector3& d, const WorldShape& box) {
  const Vector3 u = cap.p1 - cap.p0;
  const float reach = cap.radius + kTouchSlack;
  const float stop = reach * reach;
  // Quick rejection on the axes of the box and the crosses with the motion and the segment.
  const Vector3 pts[4] = {cap.p0, cap.p1, cap.p0 + d, cap.p1 + d};
  // One separating axis proves a miss, but finding none proves nothing here: a rounded end near a
  // box corner may need another direction. The distance search below decides those cases.
  for (int i = 0; i < 3; ++i) {
    if (separates(box.axis[i], pts, 4, cap.radius, box)) return false;
    if (separates(Vector3::cross(d, box.axis[i]), pts, 4, cap.radius, box)) return false;
    if (separates(Vector3::cross(u, box.axis[i]), pts, 4, cap.radius, box)) return false;
  }
  auto alongSegment = [&](const Vector3& start) {
    if (u.sqrMagnitude() <= kTiny) return sqDistPointBox(start, box);
    // Stopping early is fine inside the outer search: a value at or below stop ends that search at
    // once, so it never steers by a value that is not the true minimum.
    return minimizeConvex([&](float t) { return sqDistPointBox(start + u * t, box); }, stop);
  };
  if (d.sqrMagnitude() <= kTiny) return alongSegment(cap.p0) <= stop;
  // The distance over the swept parallelogram is convex in both parameters.
  return minimizeConvex([&](float s) { return alongSegment(cap.p0 + d * s); }, stop) <= stop;
}

bool capsuleTouchesCapsule(const WorldShape& a, const Vector3& d, const WorldShape& b) {
  const float reach = a.radius + b.radius + kTouchSlack;
  const float stop = reach * reach;
  // Both ends shift by the same d * s, so the segment slides without turning and the distance
  // stays convex in s.
  auto at = [&](float s) { return sqDistSegmentSegment(a.p0 + d * s, a.p1 + d * s, b.p0, b.p1); };
  if (d.sqrMagnitude() <= kTiny) return at(0.0f) <= stop;
  return minimizeConvex(at, stop) <= stop;
}

// Separating axes of box A swept by d against box B: the faces of both, the crosses of
// their edges, and the crosses of the motion with each box's edges.
bool boxTouchesBox(const WorldShape& a, const Vector3& d, const WorldShape& b) {
  auto apart = [&](const Vector3& axis) {
    const float len2 = axis.sqrMagnitude();
    if (len2 < 1e-10f) return false;
    const Vector3 n = axis / std::sqrt(len2);
    const float ca = Vector3::dot(a.center, n), ea = boxExtentOn(a, n), dn = Vector3::dot(d, n);
    // The interval covers the start, the end and all between: centre 0, extent 1 and a shift of 5
    // give -1 to 6, a shift of -5 gives -6 to 1.
    const float lo = std::min(ca - ea, ca - ea + dn), hi = std::max(ca + ea, ca + ea + dn);
    const float cb = Vector3::dot(b.center, n), eb = boxExtentOn(b, n);
    return lo > cb + eb + kTouchSlack || hi < cb - eb - kTouchSlack;
  };
  // A swept box is itself a convex solid whose edges run along its own axes and d, so these axes
  // are the full set, and finding no gap on them means contact.
  for (int i = 0; i < 3; ++i) {
    if (apart(a.axis[i]) || apart(b.axis[i])) return false;
    if (apart(Vector3::cross(d, a.axis[i])) || apart(Vector3::cross(d, b.axis[i]))) return false;
    for (int j = 0; j < 3; ++j)
      if (apart(Vector3::cross(a.axis[i], b.axis[j]))) return false;
  }
  return true;
}

}  // namespace

// The axes are stored as given; the tests rely on them being unit length and perpendicular.
WorldShape WorldShape::box(const Vector3& center, const Vector3 axes[3], const Vector3& half) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = center;
  for (int i = 0; i < 3; ++i) s.axis[i] = axes[i];
  s.half = half;
  return s;
}

WorldShape WorldShape::capsule(const Vector3& p0, const Vector3& p1, float radius) {
  WorldShape s;
  s.kind = Kind::Capsule;
  s.p0 = p0;
  s.p1 = p1;
  // The contact step measures a collider's movement by its centre, so a capsule needs one too.
  s.center = (p0 + p1) * 0.5f;
  s.radius = radius;
  return s;
}

Bounds WorldShape::bounds() const {
  if (kind == Kind::Capsule) {
    const Vector3 r{radius, radius, radius};
    return {Vector3::min(p0, p1) - r, Vector3::max(p0, p1) + r};
  }
  Vector3 e;
  // The extent along world axis k is the sum of what each box axis contributes to it, whatever its
  // sign.
  for (int k = 0; k < 3; ++k)
    e[k] = std::fabs(axis[0][k]) * half.x + std::fabs(axis[1][k]) * half.y + std::fabs(axis[2][k]) * half.z;
  return {center - e, center + e};
}

// Shifts the positions of both kinds, so no branch on kind is needed.
WorldShape WorldShape::translated(const Vector3& d) const {
  WorldShape s = *this;
  s.center += d;
  s.p0 += d;
  s.p1 += d;
  return s;
}

bool shapesTouch(const WorldShape& moving, const Vector3& motion, const WorldShape& fixed) {
  using K = WorldShape::Kind;
  if (moving.kind == K::Capsule && fixed.kind == K::Box) return capsuleTouchesBox(moving, motion, fixed);
  // Only relative motion matters: a box moving by motion past a capsule equals the capsule moving
  // by -motion past the box.
  if (moving.kind == K::Box && fixed.kind == K::Capsule)
    return capsuleTouchesBox(fixed, -motion, moving);
  // The mixed pairs are gone by now, so the kind of one shape tells that of both.
  if (moving.kind == K::Capsule) return capsuleTouchesCapsule(moving, motion, fixed);
  return boxTouchesBox(moving, motion, fixed);
}

namespace {

bool raySphere(const Vector3& o, const Vector3& dir, const Vector3& c, float r, float& t) {
  const Vector3 oc = o - c;
  const float b = Vector3::dot(oc, dir);
  const float cc = Vector3::dot(oc, oc) - r * r;
  const float h = b * b - cc;
  if (h < 0.0f) return false;
  // The nearer root, valid only for a unit dir. From 5 away with radius 1, b = -5, cc = 24 and h =
  // 1, so t = 4. A start inside, or a sphere behind, makes it negative.
  t = -b - std::sqrt(h);
  return t >= 0.0f;
}

bool rayCapsule(const WorldShape& s, const Vector3& o, const Vector3& dir, float& t, Vector3& normal) {
  const Vector3 ba = s.p1 - s.p0;
  const float r = s.radius;
  if (sqDistSegmentSegment(o, o, s.p0, s.p1) < r * r) return false;  // starts inside
  float best = INFINITY;
  const float baba = Vector3::dot(ba, ba);
  if (baba > kTiny) {
    const Vector3 oa = o - s.p0;
    const float bard = Vector3::dot(ba, dir), baoa = Vector3::dot(ba, oa), rdoa = Vector3::dot(dir, oa);
    // Near zero when the ray runs along the segment; it can then enter only through the round
    // ends.
    const float a = baba - bard * bard;
    if (a > 1e-8f) {
      const float b = baba * rdoa - baoa * bard;
      const float c = baba * Vector3::dot(oa, oa) - baoa * baoa - r * r * baba;
      const float h = b * b - a * c;
      if (h >= 0.0f) {
        const float tb = (-b - std::sqrt(h)) / a;
        const float y = baoa + tb * bard;
        // y runs from 0 at p0 to baba at p1. Beyond that the infinite cylinder is not part of the
        // capsule.
        if (tb >= 0.0f && y > 0.0f && y < baba) best = tb;
      }
    }
  }
  float tc;
  // Whole spheres can be tested: where a ray enters one from within the cylinder part, it met the
  // side earlier, and the smaller t wins.
  if (raySphere(o, dir, s.p0, r, tc)) best = std::min(best, tc);
  if (raySphere(o, dir, s.p1, r, tc)) best = std::min(best, tc);
  if (!std::isfinite(best)) return false;
  t = best;
  const Vector3 hit = o + dir * t;
  float k = baba > kTiny ? std::clamp(Vector3::dot(hit - s.p0, ba) / baba, 0.0f, 1.0f) : 0.0f;
  normal = (hit - (s.p0 + ba * k)).normalized();
  return true;
}

bool rayBox(const WorldShape& b, const Vector3& o, const Vector3& dir, float& t, Vector3& normal) {
  const Vector3 q = o - b.center;
  float tmin = -INFINITY, tmax = INFINITY;
  int face = -1;
  float faceSign = 1.0f;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    const float p = Vector3::dot(q, b.axis[i]);
    const float v = Vector3::dot(dir, b.axis[i]);
    if (std::fabs(p) > b.half[i]) inside = false;
    // Parallel to this pair of faces: the ray is between them for its whole length or never, and
    // dividing by v is avoided.
    if (std::fabs(v) < 1e-12f) {
      if (std::fabs(p) > b.half[i]) return false;
      continue;
    }
    float t1 = (-b.half[i] - p) / v, t2 = (b.half[i] - p) / v;
    float sign = -1.0f;  // entering through the face on the negative side
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    // The box is entered only once the last slab is, so the largest entry time gives both distance
    // and face. With half 1, p = -5 and v = 1, t1 is 4 and the normal points along the negative
    // axis.
    if (t1 > tmin) {
      tmin = t1;
      face = i;
      faceSign = sign;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  // An origin exactly on a face still counts as inside, so it gives no hit.
  if (inside || face < 0 || tmin < 0.0f) return false;
  t = tmin;
  normal = b.axis[face] * faceSign;
  return true;
}

}  // namespace

bool raycastShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
                  float& distance, Vector3& normal) {
  float t = 0.0f;
  Vector3 n;
  const bool hit = shape.kind == WorldShape::Kind::Box ? rayBox(shape, origin, direction, t, n)
                                                       : rayCapsule(shape, origin, direction, t, n);
  // The outputs are written only on a hit, and a hit at exactly maxDistance counts.
  if (!hit || t > maxDistance) return false;
  distance = t;
  normal = n;
  return true;
}

}  // namespace engine
