// node web/serve.mjs DIR [--while-stdin-open]: serves the page's files from
// DIR on 127.0.0.1 at a port the system picks, printing the address, until
// interrupted (or, with --while-stdin-open, until its standard input closes,
// as it does when the process that started it ends, however it ends). It
// only reads: GET and HEAD of files whose real place (symbolic links
// followed) is inside DIR.
import { createServer } from "node:http";
import { readFile, realpath } from "node:fs/promises";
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

const server = createServer(async (request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
        response.writeHead(405, { Allow: "GET, HEAD" }).end();
        return;
    }
    let path;
    try {
        path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    } catch {
        response.writeHead(400).end();
        return;
    }
    let file;
    try {
        file = await realpath(join(root, path.endsWith("/") ? path + "index.html" : path));
    } catch {
        response.writeHead(404).end();
        return;
    }
    if (!inside(file)) {
        response.writeHead(403).end();
        return;
    }
    try {
        const body = await readFile(file);
        response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream",
                                  "Content-Length": body.length });
        response.end(request.method === "HEAD" ? undefined : body);
    } catch {
        response.writeHead(404).end();
    }
});
// The page's own address: the directory's, or its web/ where the page sits
// there beside the lesson.
const page = await realpath(join(root, "web", "index.html")).then(() => "web/", () => "");
server.listen(0, "127.0.0.1", () => console.log(`The lesson, live: http://127.0.0.1:${server.address().port}/${page}`));
