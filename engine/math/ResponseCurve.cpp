/*
 * Sorts keyframes by time once, then evaluates a cubic Hermite segment between the two keys around
 * the requested time.
 */
#include "engine/math/ResponseCurve.h"

#include <algorithm>

namespace engine {

ResponseCurve::ResponseCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep their given order.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float ResponseCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const CurveKey& key) { return t < key.time; });
  const CurveKey& k1 = *next;
  const CurveKey& k0 = *(next - 1);
  float span = k1.time - k0.time;
  if (span <= 0.0f) return k1.value;
  float t = (time - k0.time) / span;
  float t2 = t * t, t3 = t2 * t;
  float h00 = 2 * t3 - 3 * t2 + 1;
  float h10 = t3 - 2 * t2 + t;
  float h01 = -2 * t3 + 3 * t2;
  float h11 = t3 - t2;
  // Tangents are slopes per unit of time, hence the factor span. Keys (0, 0) and (2, 4) with
  // tangents 2 give 0.5 + 2 - 0.5 = 2 at time 1.
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace engine
