/*
 * Builds, combines, applies and inverts 4x4 matrices. A new matrix starts as the identity, so the
 * builders set only the entries that differ. Translation sits in the last column, and the last row
 * yields the w of a transformed point. Perspective makes that row depend on z, so its points must
 * go through MultiplyPoint; MultiplyPoint3x4 ignores the row.
 */
#include "engine/base/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace engine {

// Scales first, then rotates, then translates. The quaternion must have unit length, as nothing
// here normalises it. With t = (5, 0, 0), no rotation and a scale of 2, the point (1, 0, 0) goes
// to (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // The rotation matrix of the quaternion. For 90 degrees about z, z and w are both 0.7071, so
    // r00 = 1 - 2 * 0.5 = 0 and r10 = 2 * 0.5 = 1: the x axis turns onto y.
    const float r00 = 1 - 2 * (y * y + z * z), r01 = 2 * (x * y - w * z), r02 = 2 * (x * z + w * y);
    const float r10 = 2 * (x * y + w * z), r11 = 1 - 2 * (x * x + z * z), r12 = 2 * (y * z - w * x);
    const float r20 = 2 * (x * z - w * y), r21 = 2 * (y * z + w * x), r22 = 1 - 2 * (x * x + y * y);
    Matrix4x4 r;
    // Each column is multiplied by the scale of its own axis, which is what makes the scale act
    // before the rotation.
    r.m[0][0] = r00 * s.x;
    r.m[0][1] = r01 * s.y;
    r.m[0][2] = r02 * s.z;
    r.m[0][3] = t.x;
    r.m[1][0] = r10 * s.x;
    r.m[1][1] = r11 * s.y;
    r.m[1][2] = r12 * s.z;
    r.m[1][3] = t.y;
    r.m[2][0] = r20 * s.x;
    r.m[2][1] = r21 * s.y;
    r.m[2][2] = r22 * s.z;
    r.m[2][3] = t.z;
    return r;
}

// Maps the box to -1..1 on each axis, with z = -n going to -1 and z = -f to 1. Opposite bounds
// must differ, as their differences are divisors. With l = 0 and r = 800 the x scale is 0.0025 and
// the offset -1, so x = 400 lands on 0.
Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 o;
    o.m[0][0] = 2 / (r - l);
    o.m[1][1] = 2 / (t - b);
    o.m[2][2] = -2 / (f - n);
    o.m[0][3] = -(r + l) / (r - l);
    o.m[1][3] = -(t + b) / (t - b);
    o.m[2][3] = -(f + n) / (f - n);
    return o;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f) {
    // Dividing by 360 rather than 180 turns degrees into radians and halves the angle at once. A
    // field of view of 90 gives tan(45 degrees) = 1, so c = 1.
    const float c = 1.0f / std::tan(fov * std::numbers::pi_v<float> / 360.0f);
    Matrix4x4 p;
    p.m[0][0] = c / aspect;
    p.m[1][1] = c;
    p.m[2][2] = -(f + n) / (f - n);
    // With the entry before it, this sends z = -n to -1 and z = -f to 1 once the point is divided
    // by w.
    p.m[2][3] = -2 * f * n / (f - n);
    p.m[3][2] = -1;
    // Clears the identity's 1, so that w is exactly -z; left in place, w would be 1 - z.
    p.m[3][3] = 0;
    return p;
}

// The product applies `o` first and this matrix second.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[i][k] * o.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector3 a = MultiplyPoint3x4(p);
    const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    // A w of 1 needs no division, and a w of 0 leaves the point undivided instead of making it
    // infinite.
    return w != 0 && w != 1 ? a / w : a;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // General 4x4 inverse by cofactors; degenerate matrices give the identity.
    const float* a = &m[0][0];
    float inv[16];
    // `a` is indexed as row * 4 + column, so a[6] is m[1][2]. `inv` collects the transposed
    // cofactors, which become the inverse once divided by the determinant.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first row, reusing the cofactors already computed for the first column of
    // `inv`.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // `r` is still the identity here. The bound is absolute, so very small scales fall under it
    // too: a uniform 0.00005 has the determinant 1.25e-13.
    if (std::fabs(det) < 1e-12f) return r;
    const float invDet = 1.0f / det;
    for (int i = 0; i < 16; ++i)
        (&r.m[0][0])[i] = inv[i] * invDet;
    return r;
}

}  // namespace engine
