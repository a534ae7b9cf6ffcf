// The model's vectors and the matrix products it needs: points and
// normals in homogeneous eye coordinates, as GL carries them. Internal to
// the model; the matrices themselves are declared in cone_model.hpp.
#pragma once

#include <cmath>

#include "model/cone_model.hpp"

namespace model::detail {

constexpr double kPi = 3.14159265358979323846;

// Matrix products, declared in cone_model.hpp, alongside the vector ones below.
using model::operator*;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(double k, Vec3 a)
{
    return {k * a.x, k * a.y, k * a.z};
}
inline Vec3 operator*(Vec3 a, Vec3 b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 normalized(Vec3 a)
{
    return (1.0 / std::sqrt(dot(a, a))) * a;
}

struct Vec4 {
    double x = 0, y = 0, z = 0, w = 1;
};

inline Vec4 operator*(const Matrix& m, Vec4 v)
{
    const double in[4] = {v.x, v.y, v.z, v.w};
    double out[4] = {0, 0, 0, 0};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out[r] += m[r][c] * in[c];
    return {out[0], out[1], out[2], out[3]};
}

// Normals go through the inverse transpose of the modelview's upper 3x3.
// With normalisation off, GL uses the result as it comes out.
inline Vec3 transformNormal(const Matrix& m, Vec3 n)
{
    const double a = m[0][0], b = m[0][1], c = m[0][2];
    const double d = m[1][0], e = m[1][1], f = m[1][2];
    const double g = m[2][0], h = m[2][1], i = m[2][2];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // Rows of the inverse transpose are the cofactors divided by the determinant.
    const double it[3][3] = {{(e * i - f * h), -(d * i - f * g), (d * h - e * g)},
                             {-(b * i - c * h), (a * i - c * g), -(a * h - b * g)},
                             {(b * f - c * e), -(a * f - c * d), (a * e - b * d)}};
    return {(it[0][0] * n.x + it[0][1] * n.y + it[0][2] * n.z) / det,
            (it[1][0] * n.x + it[1][1] * n.y + it[1][2] * n.z) / det,
            (it[2][0] * n.x + it[2][1] * n.y + it[2][2] * n.z) / det};
}

// GL_RESCALE_NORMAL's factor: one over the length of the third row of the
// inverse of the modelview's upper 3x3, which is the third column of the
// inverse transpose: the factor that makes the normal (0, 0, 1) unit length
// again. For a rotation times a uniform scale k it is k, which makes every
// unit normal unit again; a non-uniform scale it cannot undo.
inline double rescaleFactor(const Matrix& m)
{
    const double a = m[0][0], b = m[0][1], c = m[0][2];
    const double d = m[1][0], e = m[1][1], f = m[1][2];
    const double g = m[2][0], h = m[2][1], i = m[2][2];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    const double row[3] = {(d * h - e * g) / det, -(a * h - b * g) / det, (a * e - b * d) / det};
    return 1.0 / std::sqrt(row[0] * row[0] + row[1] * row[1] + row[2] * row[2]);
}

inline Vec3 vec(const Triple& t)
{
    return {t[0], t[1], t[2]};
}

inline Triple triple(Vec3 v)
{
    return {v.x, v.y, v.z};
}

}  // namespace model::detail
