/*
 * Builds the model's 4x4 matrices, indexed by row then column for column vectors: the identity, a
 * product, and a rotation about an axis through the origin.
 */
#include "model/vectors.hpp"

namespace model {

using detail::kPi;

Matrix identity()
{
    Matrix m{};
    for (int i = 0; i < 4; ++i)
        m[i][i] = 1.0;
    return m;
}

Matrix operator*(const Matrix& a, const Matrix& b)
{
    Matrix m{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                m[r][c] += a[r][k] * b[k][c];
    return m;
}

Matrix rotation(double degrees, double x, double y, double z)
{
    // The axis may have any length but zero, which would fill the result with NaN; 90 degrees
    // about z takes (1, 0, 0) to (0, 1, 0).
    const double length = std::sqrt(x * x + y * y + z * z);
    x /= length;
    y /= length;
    z /= length;
    const double c = std::cos(degrees * kPi / 180.0), s = std::sin(degrees * kPi / 180.0), t = 1.0 - c;
    Matrix m = identity();
    m[0][0] = x * x * t + c;
    m[0][1] = x * y * t - z * s;
    m[0][2] = x * z * t + y * s;
    m[1][0] = y * x * t + z * s;
    m[1][1] = y * y * t + c;
    m[1][2] = y * z * t - x * s;
    m[2][0] = x * z * t - y * s;
    m[2][1] = y * z * t + x * s;
    m[2][2] = z * z * t + c;
    return m;
}

} // namespace model
