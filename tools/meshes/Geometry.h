// The generator's geometry values: a point or direction (Vec3) and an affine transform
// (Transform: a 3×3 matrix and a translation) that places a shape in its model.
#pragma once

#include <cmath>

namespace meshes {

struct Vec3 {
  double x = 0, y = 0, z = 0;

  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  double dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  double length() const { return std::sqrt(dot(*this)); }
  Vec3 normalized() const {
    const double l = length();
    return l > 0 ? *this * (1.0 / l) : Vec3{};
  }
};

class Transform {
 public:
  Transform() = default;

  static Transform Translate(Vec3 offset) {
    Transform t;
    t.offset_ = offset;
    return t;
  }
  static Transform Scale(Vec3 factors) {
    Transform t;
    t.m_[0][0] = factors.x;
    t.m_[1][1] = factors.y;
    t.m_[2][2] = factors.z;
    return t;
  }
  // Degrees about one axis, turning as the engine's Euler angles do.
  static Transform RotateX(double degrees) { return Rotation(degrees, 1, 2); }
  static Transform RotateY(double degrees) { return Rotation(degrees, 2, 0); }
  static Transform RotateZ(double degrees) { return Rotation(degrees, 0, 1); }

  // (a * b) applies b first, then a.
  Transform operator*(const Transform& b) const {
    Transform r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        r.m_[i][j] = m_[i][0] * b.m_[0][j] + m_[i][1] * b.m_[1][j] + m_[i][2] * b.m_[2][j];
    r.offset_ = Point(b.offset_);
    return r;
  }

  Vec3 Point(Vec3 p) const { return Direction(p) + offset_; }
  Vec3 Direction(Vec3 d) const {
    return {m_[0][0] * d.x + m_[0][1] * d.y + m_[0][2] * d.z,
            m_[1][0] * d.x + m_[1][1] * d.y + m_[1][2] * d.z,
            m_[2][0] * d.x + m_[2][1] * d.y + m_[2][2] * d.z};
  }
  // A surface normal stays perpendicular under a non-uniform scale: the cofactor matrix (the
  // inverse transpose times the determinant) carries it, and a mirroring turns it back out.
  Vec3 Normal(Vec3 n) const {
    double c[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
        c[i][j] = m_[i1][j1] * m_[i2][j2] - m_[i1][j2] * m_[i2][j1];
      }
    const double det = m_[0][0] * c[0][0] + m_[0][1] * c[0][1] + m_[0][2] * c[0][2];
    const Vec3 r{c[0][0] * n.x + c[0][1] * n.y + c[0][2] * n.z,
                 c[1][0] * n.x + c[1][1] * n.y + c[1][2] * n.z,
                 c[2][0] * n.x + c[2][1] * n.y + c[2][2] * n.z};
    return (det < 0 ? -r : r).normalized();
  }

 private:
  static Transform Rotation(double degrees, int a, int b) {
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    Transform t;
    t.m_[a][a] = std::cos(radians);
    t.m_[a][b] = -std::sin(radians);
    t.m_[b][a] = std::sin(radians);
    t.m_[b][b] = std::cos(radians);
    return t;
  }

  double m_[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 offset_;
};

}  // namespace meshes
