#include "model/raster.hpp"

namespace model {
namespace detail {

WindowVertex toWindow(const Matrix& project, Vec4 eye, int width, int height)
{
    const Vec4 clip = project * eye;
    WindowVertex v;
    v.clipped = !(std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w && std::abs(clip.z) <= clip.w);
    v.inverseW = 1.0 / clip.w;
    v.x = (clip.x * v.inverseW + 1.0) * width / 2.0;
    v.y = (clip.y * v.inverseW + 1.0) * height / 2.0;
    v.z = (clip.z * v.inverseW + 1.0) / 2.0;
    v.eye = {eye.x, eye.y, eye.z};
    return v;
}

ScreenPoint place(const WindowVertex& v, const Picture& picture, double allowance)
{
    ScreenPoint point;
    point.x = v.x;
    point.y = picture.image.height() - v.y;
    const int px = static_cast<int>(std::floor(point.x)), py = static_cast<int>(std::floor(point.y));
    if (v.clipped || px < 0 || py < 0 || px >= picture.image.width() || py >= picture.image.height())
        return point;
    point.placement = picture.depthAt(px, py) < v.z - allowance ? Placement::Hidden : Placement::Shown;
    return point;
}

bool continuous(const Picture& picture, int a, int b)
{
    if (a == b)
        return true;
    if (a < 0 || b < 0 || !picture.smooth)
        return false;
    const int apart = std::abs(a - b);
    return apart == 1 || apart == picture.segments - 1;
}

} // namespace detail

using detail::continuous;

bool isEdge(const Picture& expected, int x, int y)
{
    const int here = expected.surfaceAt(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= expected.image.width() || ny >= expected.image.height())
                continue;
            if (!continuous(expected, here, expected.surfaceAt(nx, ny)))
                return true;
        }
    }
    return false;
}

} // namespace model
