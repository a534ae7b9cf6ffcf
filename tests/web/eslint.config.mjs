// The page's JavaScript, the tests' and the benchmark's, held to ESLint's
// recommended rules (pinned by this directory's lock file; the suite's lint
// test runs it from the source directory). The page's scripts share one
// global scope, loaded in order by index.html: each may use what the
// others declare at their top level, read from them here, and what model.js
// (built from the model) declares; a name declared at the top level is
// there for the others, so only names inside functions must be used.
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import js from "@eslint/js";
import globals from "globals";

const web = join(process.cwd(), "web");
const shared = { createLitconeModel: "readonly" };
for (const file of readdirSync(web).filter(f => f.endsWith(".js")))
    for (const line of readFileSync(join(web, file), "utf8").split("\n")) {
        const declared = /^(?:async\s+)?(?:function\*?|class)\s+([A-Za-z_$][\w$]*)/.exec(line);
        if (declared) shared[declared[1]] = "writable";
        const bound = /^(?:let|const|var)\s+(.*)$/.exec(line);
        if (bound) for (const name of bound[1].matchAll(/(?:^|,\s*)([A-Za-z_$][\w$]*)\s*=/g)) shared[name[1]] = "writable";
    }

export default [
    js.configs.recommended,
    {
        files: ["web/*.js"],
        languageOptions: { sourceType: "script", globals: { ...globals.browser, ...shared } },
        rules: { "no-unused-vars": ["error", { vars: "local" }], "no-redeclare": ["error", { builtinGlobals: false }] },
    },
    // The tests and the benchmark run on node and hand functions to the page.
    {
        files: ["tests/web/*.mjs", "bench/*.mjs"],
        languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser } },
    },
];
