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
    rotation(degrees, x, y, z) {  // glRotate
        const l = Math.hypot(x, y, z); x /= l; y /= l; z /= l;
        const a = degrees * Math.PI / 180, c = Math.cos(a), s = Math.sin(a), t = 1 - c;
        return new Float32Array([x * x * t + c, y * x * t + z * s, x * z * t - y * s, 0,
                                 x * y * t - z * s, y * y * t + c, y * z * t + x * s, 0,
                                 x * z * t + y * s, y * z * t - x * s, z * z * t + c, 0, 0, 0, 0, 1]);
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

// The modelview matrix after the presses, as turnByArrowKey builds it.
function turnsAfter(presses) {
    const turns = { Left: [-2, 0, 1, 0], Right: [2, 0, 1, 0], Up: [-2, 1, 0, 0], Down: [2, 1, 0, 0] };
    let m = Mat4.identity();
    for (const key of presses) m = Mat4.multiply(Mat4.rotation(...turns[key]), m);
    return m;
}

// The fan's vertices and normals, as litcone (or litcone-variant) sends them.
function coneGeometry(v) {
    const positions = [], normals = [];
    const n = v.segments, lean = v.normals === "slant" ? 0.5 : 1.0;
    const rim = i => {
        const a = (Math.PI + Math.PI) * i / n, c = Math.cos(a), s = Math.sin(a);
        let nx = lean * c, ny = 1, nz = lean * s;
        if (v.rimNormals !== "raw") { const l = Math.hypot(nx, ny, nz); nx /= l; ny /= l; nz /= l; }
        positions.push(c, 0, s); normals.push(nx, ny, nz);
    };
    if (v.apexNormal === "per-triangle") {
        for (let i = 0; i < n; ++i) {
            const a = (Math.PI + Math.PI) * (i + 0.5) / n, l = Math.hypot(0.5 * Math.cos(a), 1, 0.5 * Math.sin(a));
            positions.push(0, 0.5, 0); normals.push(0.5 * Math.cos(a) / l, 1 / l, 0.5 * Math.sin(a) / l);
            rim(i); rim(i + 1);
        }
        return { positions, normals, mode: "TRIANGLES", count: 3 * n };
    }
    positions.push(0, 0.5, 0); normals.push(0, 1, 0);
    for (let i = 0; i <= n; ++i) rim(i);
    return { positions, normals, mode: "TRIANGLE_FAN", count: n + 2 };
}

class FixedFunction {
    constructor(canvas) {
        const gl = canvas.getContext("webgl2", { antialias: false, preserveDrawingBuffer: true });
        if (!gl) throw new Error("this browser offers no WebGL 2");
        this.gl = gl;
        this.cone = this.program(FIXED_FUNCTION_SHADER, FIXED_FUNCTION_FRAGMENT);
        this.marker = this.program(MARKER_VERTEX, MARKER_FRAGMENT);
        this.positions = gl.createBuffer();
        this.normals = gl.createBuffer();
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

    // Draws the pose: the presses, one key name each, and the variant as the
    // page keeps it.
    draw(presses, v) {
        const gl = this.gl, width = gl.canvas.width, height = gl.canvas.height;
        gl.viewport(0, 0, width, height);
        gl.clearColor(0, 0, 0, 1);
        gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
        gl.enable(gl.DEPTH_TEST);
        gl.depthFunc(gl.LESS);
        const turns = turnsAfter(presses);
        const perspective = Mat4.perspective(60, height === 0 ? 1 : width / height, 1, 3);
        const back = Mat4.translation(0, 0, -2);
        const inModelview = v.stepBack === "modelview";
        const projection = inModelview ? perspective : Mat4.multiply(perspective, back);
        const modelview = inModelview ? Mat4.multiply(back, turns) : turns;
        const lightMatrix = v.lightFixedTo === "eye" ? (inModelview ? back : Mat4.identity()) : modelview;
        const lightEye = Mat4.transform(lightMatrix, [...v.lightPosition, v.lightW]);
        const spot = Mat4.transform(lightMatrix, [...v.spotDirection, 0]).slice(0, 3);
        const spotLength = Math.hypot(...spot);

        const secondLightEye = Mat4.transform(modelview, [...v.secondLightPosition, 1]);

        // The markers first, like litcone: depth-tested, unlit.
        gl.useProgram(this.marker);
        gl.uniformMatrix4fv(gl.getUniformLocation(this.marker, "projection"), false, projection);
        for (const marked of v.secondLight === "on" ? [lightEye, secondLightEye] : [lightEye]) {
            gl.uniform4fv(gl.getUniformLocation(this.marker, "lightEye"), marked);
            gl.drawArrays(gl.POINTS, 0, 1);
        }

        // The cone is scaled after the lights are given; GL_RESCALE_NORMAL's
        // factor makes the normal (0, 0, 1) unit length again.
        const coneModelview = Mat4.multiply(modelview, Mat4.scale(...v.scale));
        const normalMatrix = Mat4.normalMatrix(coneModelview);
        const normalScale = v.normalize === "rescale" ? 1 / Math.hypot(normalMatrix[6], normalMatrix[7], normalMatrix[8]) : 1;

        const p = this.cone, u = name => gl.getUniformLocation(p, name);
        gl.useProgram(p);
        gl.uniformMatrix4fv(u("modelview"), false, coneModelview);
        gl.uniformMatrix4fv(u("projection"), false, projection);
        gl.uniformMatrix3fv(u("normalMatrix"), false, normalMatrix);
        gl.uniform1f(u("normalScale"), normalScale);
        gl.uniform3fv(u("sceneAmbient"), v.sceneAmbient);
        gl.uniform1i(u("separateSpecular"), v.colorControl === "separate");
        gl.uniform1i(u("phongHighlight"), v.highlight === "phong");
        gl.uniform1i(u("secondLight"), v.secondLight === "on");
        gl.uniform3fv(u("secondLightEye"), secondLightEye.slice(0, 3));
        gl.uniform3fv(u("secondLightColour"), v.secondLightColour);
        gl.uniform4fv(u("lightEye"), lightEye);
        gl.uniform3fv(u("spotDirectionEye"), spot.map(x => x / spotLength));
        gl.uniform1f(u("spotCutoff"), v.spotCutoff);
        gl.uniform1f(u("spotExponent"), v.spotExponent);
        gl.uniform3fv(u("attenuation"), v.attenuation);
        gl.uniform3fv(u("lightAmbient"), v.lightAmbient);
        gl.uniform3fv(u("lightDiffuse"), v.lightDiffuse);
        gl.uniform3fv(u("lightSpecular"), v.lightSpecular);
        // GL_COLOR_MATERIAL: the current colour, the marker's red, is the
        // ambient and diffuse material.
        gl.uniform3fv(u("materialAmbient"), v.colorMaterial === "on" ? [1, 0, 0] : v.materialAmbient);
        gl.uniform3fv(u("materialDiffuse"), v.colorMaterial === "on" ? [1, 0, 0] : v.materialDiffuse);
        gl.uniform3fv(u("materialSpecular"), v.materialSpecular);
        gl.uniform3fv(u("materialEmission"), [0.1, 0, 0]);
        gl.uniform1f(u("shininess"), v.shininess);
        gl.uniform1i(u("localViewer"), v.viewer === "local");
        gl.uniform1i(u("normalize_"), v.normalize === "on");
        gl.uniform1i(u("twoSided"), v.twoSided === "on");
        gl.uniform1i(u("flatShading"), v.shading === "flat");
        gl.uniform1i(u("perPixel"), v.shading === "per-pixel");
        gl.frontFace(v.frontFace === "cw" ? gl.CW : gl.CCW);
        if (v.cull === "none") gl.disable(gl.CULL_FACE);
        else { gl.enable(gl.CULL_FACE); gl.cullFace(v.cull === "back" ? gl.BACK : gl.FRONT); }

        const cone = coneGeometry(v);
        for (const [buffer, data, name] of [[this.positions, cone.positions, "position"], [this.normals, cone.normals, "normal"]]) {
            gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
            gl.bufferData(gl.ARRAY_BUFFER, new Float32Array(data), gl.DYNAMIC_DRAW);
            const at = gl.getAttribLocation(p, name);
            gl.enableVertexAttribArray(at);
            gl.vertexAttribPointer(at, 3, gl.FLOAT, false, 0, 0);
        }
        gl.drawArrays(gl[cone.mode], 0, cone.count);
        gl.disable(gl.CULL_FACE);
    }
}
