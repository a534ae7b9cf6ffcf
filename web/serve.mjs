// node web/serve.mjs DIR [--while-stdin-open]: serves the page's files from
// DIR on 127.0.0.1 at a port the system picks, printing the address, until
// interrupted (or, with --while-stdin-open, until its standard input closes,
// as it does when the process that started it ends, however it ends). It
// only reads: GET and HEAD of files whose real place (symbolic links
// followed) is inside DIR. A directory's address without its closing slash
// is sent on to the one with it; a directory answers with its index.html,
// and DIR itself, where it has none but holds the lesson, sends the reader
// on to the lesson.
import { STATUS_CODES, createServer } from "node:http";
import { readFile, realpath, stat } from "node:fs/promises";
import { extname, join, sep } from "node:path";

const root = await realpath(process.argv[2] ?? ".");
if (process.argv.includes("--while-stdin-open")) {
    process.stdin.on("end", () => process.exit(0));
    process.stdin.on("error", () => process.exit(0));
    process.stdin.resume();
}
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".md": "text/markdown",
                ".png": "image/png", ".gif": "image/gif" };
const inside = file => file === root || file.startsWith(root.endsWith(sep) ? root : root + sep);

// An answer with no file: its status, and its reason in a line of text.
function answer(request, response, status, headers = {}) {
    const body = `${status} ${STATUS_CODES[status]}\n`;
    response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8", "Content-Length": Buffer.byteLength(body),
                                 "X-Content-Type-Options": "nosniff", ...headers });
    response.end(request.method === "HEAD" ? undefined : body);
}

// The real place of a path inside DIR and whether it is a directory, or
// why there is none (404, 403).
async function placeOf(path) {
    try {
        const file = await realpath(join(root, path));
        return inside(file) ? { file, directory: (await stat(file)).isDirectory() } : { status: 403 };
    } catch {
        return { status: 404 };
    }
}

const server = createServer(async (request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
        answer(request, response, 405, { Allow: "GET, HEAD" });
        return;
    }
    let url, path;
    try {
        // The path as the request gives it ("//web" is a path here, not a host).
        if (!request.url.startsWith("/")) throw new URIError(request.url);
        url = new URL(`http://127.0.0.1${request.url}`);
        path = decodeURIComponent(url.pathname);
    } catch {
        answer(request, response, 400);
        return;
    }
    let place = await placeOf(path);
    if (place.directory && !path.endsWith("/")) {
        // Sent on within this server only: one slash before the path, never two.
        answer(request, response, 301, { Location: `${url.pathname.replace(/^\/+/, "/")}/${url.search}` });
        return;
    }
    if (place.directory) place = await placeOf(join(path, "index.html"));
    if (place.status === 404 && path === "/" && (await placeOf("lesson.html")).file) {
        answer(request, response, 302, { Location: `/lesson.html${url.search}` });
        return;
    }
    if (place.status || place.directory) {
        answer(request, response, place.status ?? 404);
        return;
    }
    const { file } = place;
    try {
        const body = await readFile(file);
        response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream",
                                  "Content-Length": body.length });
        response.end(request.method === "HEAD" ? undefined : body);
    } catch {
        answer(request, response, 404);
    }
});
// The page's own address: the directory's, or its web/ where the page sits
// there beside the lesson.
const page = await realpath(join(root, "web", "index.html")).then(() => "web/", () => "");
server.listen(0, "127.0.0.1", () => console.log(`The lesson, live: http://127.0.0.1:${server.address().port}/${page}`));
