// The values GL itself refuses: a shininess or a spot exponent outside 0 to
// 128, a spot cutoff outside 0 to 90 that is not 180, a negative
// attenuation. GL answers each with GL_INVALID_VALUE and keeps the value it
// had; the tools' option table must refuse exactly the same values, with
// GL's rule in the message, so that no tool draws a value that GL would
// have dropped in silence.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include <GL/freeglut.h>

#include "options/variant_options.hpp"
#include "tests/gl_context.hpp"

namespace {

using GlRules = GlContext;

// One GL parameter: how to set it, how to read it back, and litcone's value.
enum class Parameter { Shininess, SpotCutoff, SpotExponent, LinearAttenuation };

struct Value {
    Parameter parameter;
    const char* option;  // the tools' option and value that set it
    const char* text;
    bool glTakesIt;
    const char* glValue = nullptr;  // what GL gets, when it is not the whole text
};

void PrintTo(const Value& v, std::ostream* out)
{
    *out << v.option << " " << v.text;
}

void set(Parameter p, GLfloat value)
{
    switch (p) {
    case Parameter::Shininess:
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, value);
        break;
    case Parameter::SpotCutoff:
        glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, value);
        break;
    case Parameter::SpotExponent:
        glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, value);
        break;
    case Parameter::LinearAttenuation:
        glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, value);
        break;
    }
}

GLfloat get(Parameter p)
{
    GLfloat value[4] = {};
    switch (p) {
    case Parameter::Shininess:
        glGetMaterialfv(GL_FRONT, GL_SHININESS, value);
        break;
    case Parameter::SpotCutoff:
        glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, value);
        break;
    case Parameter::SpotExponent:
        glGetLightfv(GL_LIGHT0, GL_SPOT_EXPONENT, value);
        break;
    case Parameter::LinearAttenuation:
        glGetLightfv(GL_LIGHT0, GL_LINEAR_ATTENUATION, value);
        break;
    }
    return value[0];
}

// A value that both GL and the table take, set before each case.
GLfloat before(Parameter p)
{
    return p == Parameter::SpotCutoff ? 45.0f : 20.0f;
}

class GlRefuses : public GlRules, public ::testing::WithParamInterface<Value> { };

TEST_P(GlRefuses, WhatTheToolsRefuse)
{
    const Value& v = GetParam();
    const GLfloat value = std::stof(v.glValue ? v.glValue : v.text);
    while (glGetError() != GL_NO_ERROR) { }
    set(v.parameter, before(v.parameter));
    set(v.parameter, value);
    const GLenum error = glGetError();
    const GLfloat kept = get(v.parameter);
    if (v.glTakesIt) {
        EXPECT_EQ(error, static_cast<GLenum>(GL_NO_ERROR)) << "GL refused " << v.option << " " << v.text;
        EXPECT_FLOAT_EQ(kept, value) << "GL holds another value after " << v.option << " " << v.text;
    } else {
        EXPECT_EQ(error, static_cast<GLenum>(GL_INVALID_VALUE))
            << "expected GL_INVALID_VALUE for " << v.option << " " << v.text << ", GL said " << error;
        EXPECT_FLOAT_EQ(kept, before(v.parameter))
            << "expected GL to keep " << before(v.parameter) << " after refusing " << v.text;
    }
    try {
        options::variantOf({v.option, v.text});
        EXPECT_TRUE(v.glTakesIt) << "the tools take " << v.option << " " << v.text << ", which GL refuses";
    } catch (const std::invalid_argument& refusal) {
        EXPECT_FALSE(v.glTakesIt) << "the tools refuse " << v.option << " " << v.text
                                  << ", which GL takes: " << refusal.what();
        EXPECT_NE(std::string(refusal.what()).find("GL refuses"), std::string::npos)
            << "expected GL's rule in the message, saw: " << refusal.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Values, GlRefuses,
                         ::testing::Values(Value{Parameter::Shininess, "--shininess", "0", true},
                                           Value{Parameter::Shininess, "--shininess", "128", true},
                                           Value{Parameter::Shininess, "--shininess", "12.5", true},
                                           Value{Parameter::Shininess, "--shininess", "128.5", false},
                                           Value{Parameter::Shininess, "--shininess", "200", false},
                                           Value{Parameter::Shininess, "--shininess", "-1", false},
                                           Value{Parameter::SpotCutoff, "--spot-cutoff", "0", true},
                                           Value{Parameter::SpotCutoff, "--spot-cutoff", "90", true},
                                           Value{Parameter::SpotCutoff, "--spot-cutoff", "180", true},
                                           Value{Parameter::SpotCutoff, "--spot-cutoff", "90.5", false},
                                           Value{Parameter::SpotCutoff, "--spot-cutoff", "120", false},
                                           Value{Parameter::SpotCutoff, "--spot-cutoff", "179.9", false},
                                           Value{Parameter::SpotCutoff, "--spot-cutoff", "-1", false},
                                           Value{Parameter::SpotExponent, "--spot-exponent", "128", true},
                                           Value{Parameter::SpotExponent, "--spot-exponent", "129", false},
                                           Value{Parameter::SpotExponent, "--spot-exponent", "-0.5", false},
                                           Value{Parameter::LinearAttenuation, "--attenuation", "1,-1,0", false, "-1"},
                                           Value{Parameter::LinearAttenuation, "--attenuation", "1,-0.000001,0", false,
                                                 "-0.000001"},
                                           Value{Parameter::LinearAttenuation, "--attenuation", "1,0,0", true, "0"}),
                         [](const auto& test) {
                             std::string name = std::string(test.param.option).substr(2) + "_" + test.param.text;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// What the lesson says of GL's starting state: at least eight lights, only
// GL_LIGHT0 white in its diffuse and specular colour (the others black),
// every light's ambient black, and the light model's ambient light 0.2 grey.
// Each case runs in a process of its own, so nothing is set before it.
TEST_F(GlRules, StartsWithTheLessonsDefaults)
{
    GLint lights = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &lights);
    ASSERT_GE(lights, 8) << "GL_MAX_LIGHTS";
    for (GLint i = 0; i < lights; ++i) {
        const GLenum light = static_cast<GLenum>(GL_LIGHT0 + i);
        const GLfloat expected = i == 0 ? 1.0f : 0.0f;
        for (const auto& [name, which] : {std::pair{"diffuse", GL_DIFFUSE}, std::pair{"specular", GL_SPECULAR}}) {
            GLfloat c[4] = {-1, -1, -1, -1};
            glGetLightfv(light, static_cast<GLenum>(which), c);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(c[k], expected) << "GL_LIGHT" << i << "'s " << name << " colour, channel " << k;
        }
        GLfloat ambient[4] = {-1, -1, -1, -1};
        glGetLightfv(light, GL_AMBIENT, ambient);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(ambient[k], 0.0f) << "GL_LIGHT" << i << "'s ambient colour, channel " << k;
    }
    GLfloat scene[4] = {-1, -1, -1, -1};
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, scene);
    for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(scene[k], 0.2f) << "GL_LIGHT_MODEL_AMBIENT, channel " << k;
}

}  // namespace
