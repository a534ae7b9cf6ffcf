// The model on its own, linked with nothing but the picture type (the suite
// checks that it loads no X and no libpng): where the lighting equation has
// no answer, it says so instead of drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "cone_model.hpp"

namespace {

// A positional light exactly at a vertex leaves L, the direction from the
// vertex to the light, undefined: GL divides by a distance of 0. Every
// vertex of the fan is refused, at any number of segments and turned or
// not (the light turns with the cone); a light a hair off the vertex is
// lit as usual.
TEST(Model, RefusesALightAtAVertex)
{
    const double pi = std::acos(-1.0);
    for (const int segments : {3, 10, 17}) {
        for (const char* turns : {"", "Right"}) {
            const model::Matrix modelview =
                model::turnsAfter(turns[0] ? std::vector<std::string>{turns} : std::vector<std::string>{});
            for (int i = -1; i < segments; ++i) {
                model::Variant variant;
                variant.segments = segments;
                const double a = 2.0 * pi * i / segments;
                variant.lightPosition =
                    i < 0 ? model::Triple{0.0, 0.5, 0.0} : model::Triple{std::cos(a), 0.0, std::sin(a)};
                const std::string where = (i < 0 ? std::string("the apex") : "rim vertex " + std::to_string(i)) + " of "
                                          + std::to_string(segments) + " segments, "
                                          + (turns[0] ? "turned" : "not turned");
                EXPECT_THROW(model::explain(modelview, 40, 30, variant), std::domain_error) << "the light at " << where;
                variant.lightPosition[1] += 1e-6;
                EXPECT_NO_THROW(model::explain(modelview, 40, 30, variant)) << "the light just above " << where;
            }
        }
    }
}

} // namespace
