// A curve authored as keyframes (time, value, in and out tangents), mapping one float to another.
// Between keys it is a cubic Hermite spline; outside them it holds the first or last value.
#pragma once

#include <vector>

namespace engine {

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class ResponseCurve {
 public:
  ResponseCurve() = default;
  // Keys are sorted by time on construction.
  explicit ResponseCurve(std::vector<CurveKey> keys);

  float Evaluate(float time) const;
  const std::vector<CurveKey>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace engine
