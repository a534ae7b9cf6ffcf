// What the page's WebGL drawing (fixed_function.js) sets for a state, made
// from the option table alone: each option's row names what it sets (a
// uniform of the shader, a part of GL's state, the fan's geometry) and in
// which way, its "webgl" uses; here each way is done with the option's
// value, on the turns and the fan that the model computes. An option with
// no use changes what WebGL cannot draw.
"use strict";

// litcone's view: the step back of 2 units, and the camera's field of view
// of 60 degrees between the planes at 1 and 3 units.
const STEP_BACK = 2;
const perspectiveOf = (width, height) => Mat4.perspective(60, height === 0 ? 1 : width / height, 1, 3);

// Each option's uses with its value, gathered by way, for the options of a
// state: the value as the tools take it, and whether it is the use's
// choice.
function usesOf(options) {
    const byWay = {};
    for (const o of OPTIONS)
        for (const use of o.webgl) {
            const value = options[o.name];
            (byWay[use.way] ??= []).push({ ...use, option: o, value, chosen: use.choice !== undefined
                && sameValue(o, value, use.choice), numbers: String(value).split(",").map(Number) });
        }
    return byWay;
}

// The ways glStateOf does, in the order it does them: the matrices first,
// which the lights' places and directions go through. A row with a way
// not among them needs its code here.
const GL_WAYS = ["step-back", "light-matrix", "cone-matrix", "rescale-factor", "eye-position", "eye-direction",
                 "turned-point", "value", "when", "marker-red-when", "geometry", "gl-call", "enabled-unless"];

// The WebGL state of a state: its uniforms by name, the calls on GL's state
// ([function, argument]) and the capabilities enabled and disabled, the
// words of the options that make the fan, the matrix each light target is
// given with (for a light dragged on the picture), where the camera is in
// eye coordinates, and whether WebGL can draw it at all.
function glStateOf(s) {
    const uses = usesOf(s.options);
    for (const way of Object.keys(uses)) if (!GL_WAYS.includes(way)) throw new Error(`no WebGL way "${way}"`);
    const turns = new Float32Array(JSON.parse(model.turns(keyWords(s.presses), language)).matrix);
    const back = Mat4.translation(0, 0, -STEP_BACK), perspective = perspectiveOf(s.width, s.height);
    const gl = { uniforms: {}, calls: [], enable: [], disable: [], givenWith: {}, fanWords: [], camera: [0, 0, 0] };
    const u = gl.uniforms, each = way => uses[way] ?? [];
    // The step back goes into the matrix its chosen use names.
    const backIn = new Set(each("step-back").filter(x => x.chosen).map(x => x.target));
    u.projection = backIn.has("projection") ? Mat4.multiply(perspective, back) : perspective;
    if (backIn.has("projection")) gl.camera = [0, 0, STEP_BACK];
    const modelview = backIn.has("modelview") ? Mat4.multiply(back, turns) : turns;
    const withoutTurns = backIn.has("modelview") ? back : Mat4.identity();
    // The matrix each light target is given with: the modelview, or without
    // the turns where its chosen use says so.
    const matrixOf = target => each("light-matrix").some(x => x.target === target && x.chosen) ? withoutTurns : modelview;
    // The cone's modelview, scaled after the lights are given, and the
    // normals' matrix, its inverse transpose.
    const scaled = each("cone-matrix")[0], cone = scaled ? Mat4.multiply(modelview, Mat4.scale(...scaled.numbers)) : modelview;
    u.modelview = cone;
    u.normalMatrix = Mat4.normalMatrix(cone);
    for (const x of each("rescale-factor"))
        u[x.target] = x.chosen ? 1 / Math.hypot(u.normalMatrix[6], u.normalMatrix[7], u.normalMatrix[8]) : 1;
    // A position (x, y, z) from its triple and its w from the other option.
    const targets = way => [...new Set(each(way).map(x => x.target))];
    for (const target of targets("eye-position")) {
        const parts = each("eye-position").filter(x => x.target === target);
        const xyz = parts.find(x => x.numbers.length === 3).numbers, w = parts.find(x => x.numbers.length === 1)?.numbers[0] ?? 1;
        gl.givenWith[target] = matrixOf(target);
        u[target] = Mat4.transform(matrixOf(target), [...xyz, w]);
    }
    for (const x of each("eye-direction")) {
        const d = Mat4.transform(matrixOf(x.target), [...x.numbers, 0]).slice(0, 3), length = Math.hypot(...d);
        u[x.target] = d.map(c => c / length);
    }
    for (const x of each("turned-point")) {
        gl.givenWith[x.target] = modelview;
        u[x.target] = Mat4.transform(modelview, [...x.numbers, 1]).slice(0, 3);
    }
    for (const x of each("value")) u[x.target] = x.numbers.length === 3 ? x.numbers : x.numbers[0];
    for (const target of targets("when")) u[target] = each("when").some(x => x.target === target && x.chosen);
    // The marker's red, the current colour, in place of the material's own.
    for (const x of each("marker-red-when")) if (x.chosen) u[x.target] = [1, 0, 0];
    gl.fanWords = [...new Set(each("geometry").map(x => `--${x.option.name} ${x.value}`))].join(" ");
    for (const x of each("gl-call")) if (x.chosen) gl.calls.push([x.target, x.gl]);
    for (const x of each("enabled-unless")) (x.chosen ? gl.disable : gl.enable).push(x.target);
    gl.drawable = OPTIONS.every(o => o.webgl.length || sameValue(o, s.options[o.name], DEFAULTS[o.name]));
    return gl;
}
