// What GL 1.x did for you, in one shader: litcone's scene drawn with WebGL 2,
// lit per vertex by the fixed-function lighting equation (a positional or
// directional light, attenuation, a spot cone, a second light, the light
// model's ambient light, the infinite or the local viewer, one or two sides,
// the specular colour kept separate or not, flat or smooth shading), or per
// pixel, or with Phong's own highlight, for the variants that GL 1.x cannot
// draw.
"use strict";

// The lighting equation, as both stages evaluate it: the vertex shader at
// every vertex (GL 1.x), the fragment shader at every pixel (per-pixel
// lighting, which GL 1.x cannot do).
const LIGHTING = `precision highp float;
uniform vec4 lightEye;          // the light's position (w = 1) or direction (w = 0), in eye space
uniform vec3 spotDirectionEye;  // unit length
uniform float spotCutoff, spotExponent;
uniform vec3 attenuation;       // constant, linear, quadratic
uniform vec3 lightAmbient, lightDiffuse, lightSpecular;
uniform vec3 materialAmbient, materialDiffuse, materialSpecular, materialEmission;
uniform float shininess;
uniform bool localViewer, phongHighlight, separateSpecular;
uniform vec3 sceneAmbient;
uniform bool secondLight;
uniform vec3 secondLightEye, secondLightColour;  // positional, no attenuation or spot, black ambient

// One light's diffuse factor and specular factor at p.
vec2 factors(vec3 p, vec3 n, vec3 toLight) {
    vec3 toViewer = localViewer ? normalize(-p) : vec3(0.0, 0.0, 1.0);
    float nDotL = dot(n, toLight);
    float highlight = phongHighlight ? dot(reflect(-toLight, n), toViewer) : dot(n, normalize(toLight + toViewer));
    return vec2(max(nDotL, 0.0), nDotL > 0.0 ? pow(max(highlight, 0.0), shininess) : 0.0);
}

// The colour at p: the primary colour and the secondary one (the specular,
// when it is kept separate), each clamped.
void lighting(vec3 p, vec3 n, out vec3 primary, out vec3 secondary) {
    vec3 toLight;
    float reach = 1.0;
    if (lightEye.w != 0.0) {
        vec3 offset = lightEye.xyz / lightEye.w - p;
        float d = length(offset);
        toLight = offset / d;
        reach = 1.0 / (attenuation.x + attenuation.y * d + attenuation.z * d * d);
    } else {
        toLight = normalize(lightEye.xyz);
    }
    if (spotCutoff != 180.0) {
        float along = -dot(toLight, spotDirectionEye);
        reach *= along >= cos(radians(spotCutoff)) ? pow(max(along, 0.0), spotExponent) : 0.0;
    }
    vec2 f = factors(p, n, toLight);
    vec3 rest = materialEmission + materialAmbient * sceneAmbient
              + reach * (materialAmbient * lightAmbient + f.x * materialDiffuse * lightDiffuse);
    vec3 specular = reach * f.y * materialSpecular * lightSpecular;
    if (secondLight) {
        vec2 g = factors(p, n, normalize(secondLightEye - p));
        rest += g.x * materialDiffuse * secondLightColour;
        specular += g.y * materialSpecular * secondLightColour;
    }
    if (separateSpecular) {
        primary = clamp(rest, 0.0, 1.0);
        secondary = clamp(specular, 0.0, 1.0);
    } else {
        primary = clamp(rest + specular, 0.0, 1.0);
        secondary = vec3(0.0);
    }
}
`;

const FIXED_FUNCTION_SHADER = `#version 300 es
// ---- vertex shader ----
${LIGHTING}
uniform mat4 modelview, projection;
uniform mat3 normalMatrix;      // inverse transpose of the modelview's upper 3x3
uniform bool normalize_;        // GL_NORMALIZE: GL uses the normal as it comes otherwise
uniform float normalScale;      // GL_RESCALE_NORMAL's factor, or 1
in vec3 position, normal;
out vec3 eyePosition, eyeNormal;
out vec3 frontColour, backColour, frontSecondary, backSecondary;
flat out vec3 frontFlat, backFlat;  // the last vertex's, as GL_FLAT takes it

void main() {
    vec4 eye = modelview * vec4(position, 1.0);
    eyePosition = eye.xyz;
    eyeNormal = normalScale * (normalMatrix * normal);
    vec3 n = normalize_ ? normalize(eyeNormal) : eyeNormal;
    lighting(eye.xyz, n, frontColour, frontSecondary);
    lighting(eye.xyz, -n, backColour, backSecondary);
    frontFlat = frontColour + frontSecondary;
    backFlat = backColour + backSecondary;
    gl_Position = projection * eye;
}
`;

const FIXED_FUNCTION_FRAGMENT = `#version 300 es
// ---- fragment shader: picks the side, and lights here for per-pixel lighting ----
${LIGHTING}
uniform bool twoSided, flatShading, perPixel;
in vec3 eyePosition, eyeNormal;
in vec3 frontColour, backColour, frontSecondary, backSecondary;
flat in vec3 frontFlat, backFlat;
out vec4 colour;

void main() {
    bool back = twoSided && !gl_FrontFacing;
    vec3 c;
    if (perPixel) {
        vec3 n = normalize(eyeNormal), primary, secondary;
        lighting(eyePosition, back ? -n : n, primary, secondary);
        c = primary + secondary;
    } else if (flatShading) {
        c = back ? backFlat : frontFlat;
    } else {
        c = back ? backColour + backSecondary : frontColour + frontSecondary;
    }
    colour = vec4(clamp(c, 0.0, 1.0), 1.0);
}
`;

const MARKER_VERTEX = `#version 300 es
uniform mat4 projection;
uniform vec4 lightEye;
void main() { gl_Position = projection * lightEye; gl_PointSize = 4.0; }
`;
const MARKER_FRAGMENT = `#version 300 es
precision highp float;
out vec4 colour;
void main() { colour = vec4(1.0, 0.0, 0.0, 1.0); }
`;

// 4x4 matrices as GL keeps them: column-major Float32Arrays.
const Mat4 = {
    identity() { return new Float32Array([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]); },
    multiply(a, b) {
        const m = new Float32Array(16);
        for (let c = 0; c < 4; ++c)
            for (let r = 0; r < 4; ++r) {
                let s = 0;
                for (let k = 0; k < 4; ++k) s += a[k * 4 + r] * b[c * 4 + k];
                m[c * 4 + r] = s;
            }
        return m;
    },
    translation(x, y, z) { const m = Mat4.identity(); m[12] = x; m[13] = y; m[14] = z; return m; },
    scale(x, y, z) { const m = Mat4.identity(); m[0] = x; m[5] = y; m[10] = z; return m; },
    perspective(fovy, aspect, near, far) {  // gluPerspective
        const f = 1 / Math.tan(fovy * Math.PI / 360), m = new Float32Array(16);
        m[0] = f / aspect; m[5] = f; m[10] = (far + near) / (near - far); m[11] = -1;
        m[14] = 2 * far * near / (near - far);
        return m;
    },
    transform(m, v) {
        const out = [0, 0, 0, 0];
        for (let r = 0; r < 4; ++r) out[r] = m[r] * v[0] + m[4 + r] * v[1] + m[8 + r] * v[2] + m[12 + r] * v[3];
        return out;
    },
    normalMatrix(m) {  // inverse transpose of the upper 3x3
        const a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
        const det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
        // Column-major rows of the inverse transpose are the cofactors.
        return new Float32Array([(e * i - f * h) / det, -(b * i - c * h) / det, (b * f - c * e) / det,
                                 -(d * i - f * g) / det, (a * i - c * g) / det, -(a * f - c * d) / det,
                                 (d * h - e * g) / det, -(a * h - b * g) / det, (a * e - b * d) / det]);
    },
};

class FixedFunction {
    // The canvas's WebGL 2, or null where the browser offers none.
    static contextOf(canvas) {
        return canvas.getContext("webgl2", { antialias: false, preserveDrawingBuffer: true });
    }

    constructor(gl) {
        this.gl = gl;
        this.cone = this.program(FIXED_FUNCTION_SHADER, FIXED_FUNCTION_FRAGMENT);
        this.marker = this.program(MARKER_VERTEX, MARKER_FRAGMENT);
        this.positions = gl.createBuffer();
        this.normals = gl.createBuffer();
        this.corners = gl.createBuffer();
    }

    program(vertex, fragment) {
        const gl = this.gl, p = gl.createProgram();
        for (const [type, source] of [[gl.VERTEX_SHADER, vertex], [gl.FRAGMENT_SHADER, fragment]]) {
            const s = gl.createShader(type);
            gl.shaderSource(s, source);
            gl.compileShader(s);
            if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(s));
            gl.attachShader(p, s);
        }
        gl.linkProgram(p);
        if (!gl.getProgramParameter(p, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(p));
        return p;
    }

    // Draws a state: its WebGL state (gl_state.js) and the fan, as the model
    // gives it (positions and normals, three numbers a vertex, and the
    // triangles' corners).
    draw(setting, fan) {
        const gl = this.gl, u = setting.uniforms;
        gl.viewport(0, 0, gl.canvas.width, gl.canvas.height);
        gl.clearColor(0, 0, 0, 1);
        gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
        gl.enable(gl.DEPTH_TEST);
        gl.depthFunc(gl.LESS);

        // The markers first, like litcone: depth-tested, unlit.
        gl.useProgram(this.marker);
        gl.uniformMatrix4fv(gl.getUniformLocation(this.marker, "projection"), false, u.projection);
        for (const marked of u.secondLight ? [u.lightEye, [...u.secondLightEye, 1]] : [u.lightEye]) {
            gl.uniform4fv(gl.getUniformLocation(this.marker, "lightEye"), marked);
            gl.drawArrays(gl.POINTS, 0, 1);
        }

        const p = this.cone;
        gl.useProgram(p);
        // litcone's material emission, which no option changes.
        for (const [name, value] of Object.entries({ materialEmission: [0.1, 0, 0], ...u })) {
            const at = gl.getUniformLocation(p, name);
            if (at === null) continue;
            if (typeof value === "boolean") gl.uniform1i(at, value);
            else if (typeof value === "number") gl.uniform1f(at, value);
            else if (value.length === 16) gl.uniformMatrix4fv(at, false, value);
            else if (value.length === 9) gl.uniformMatrix3fv(at, false, value);
            else gl[`uniform${value.length}fv`](at, value);
        }
        for (const [call, argument] of setting.calls) gl[call](gl[argument]);
        for (const capability of setting.enable) gl.enable(gl[capability]);
        for (const capability of setting.disable) gl.disable(gl[capability]);

        for (const [buffer, data, name] of [[this.positions, fan.positions, "position"], [this.normals, fan.normals, "normal"]]) {
            gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
            gl.bufferData(gl.ARRAY_BUFFER, new Float32Array(data), gl.DYNAMIC_DRAW);
            const at = gl.getAttribLocation(p, name);
            gl.enableVertexAttribArray(at);
            gl.vertexAttribPointer(at, 3, gl.FLOAT, false, 0, 0);
        }
        gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, this.corners);
        gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, new Uint16Array(fan.triangles), gl.DYNAMIC_DRAW);
        gl.drawElements(gl.TRIANGLES, fan.triangles.length, gl.UNSIGNED_SHORT, 0);
        for (const capability of setting.enable) gl.disable(gl[capability]);
    }
}
