// A static server for a built site folder on 127.0.0.1, on a free port. It can stop answering
// (every connection is dropped, as on a lost network) and, for the benchmarks, send the files
// gzip-compressed at level 9 and serve extra pages held in memory.
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, resolve, sep } from 'node:path';
import { createHash } from 'node:crypto';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
};

// The file under root that a request path names, or null for one outside it: the path is
// decoded and resolved first, so "..", encoded slashes and the like never leave the folder.
export function fileFor(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (path.includes('\0')) {
    return null;
  }
  const base = resolve(root);
  const file = resolve(base, `.${path.endsWith('/') ? `${path}index.html` : path}`);
  return file === base || file.startsWith(base + sep) ? file : null;
}

const packedCopies = new Map();
function packedCopy(body) {
  const key = createHash('sha1').update(body).digest('hex');
  if (!packedCopies.has(key)) {
    packedCopies.set(key, gzipSync(body, { level: 9 }));
  }
  return packedCopies.get(key);
}

export async function serve(root, { gzip = false, extra = {} } = {}) {
  const log = [];
  const sockets = new Set();
  let offline = false;
  let refused = 0;

  const server = createServer(async (request, response) => {
    const path = request.url.split('?')[0];
    const send = (status, type, body) => {
      const headers = { 'Content-Type': type, 'Cache-Control': 'no-store' };
      let payload = body;
      if (gzip && status === 200 && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        // As a server configured for it would: files that are compressed already (fonts,
        // pictures) go as they are when gzip does not make them smaller.
        // Each file is compressed once, as a server that keeps its compressed copies does.
        const packed = packedCopy(body);
        if (packed.length < body.length) {
          payload = packed;
          headers['Content-Encoding'] = 'gzip';
        }
      }
      headers['Content-Length'] = payload.length;
      response.writeHead(status, headers);
      response.end(request.method === 'HEAD' ? undefined : payload);
      log.push({ path, status, bytes: body.length, sent: payload.length });
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      send(405, 'text/plain', Buffer.from('method not allowed\n'));
      return;
    }
    if (Object.hasOwn(extra, path)) {
      send(200, types[extname(path)] || 'application/octet-stream', Buffer.from(extra[path]));
      return;
    }
    const file = fileFor(root, path);
    try {
      if (!file || !(await stat(file)).isFile()) {
        throw new Error('not a file');
      }
      send(200, types[extname(file)] || 'application/octet-stream', await readFile(file));
    } catch {
      send(404, 'text/plain', Buffer.from('not found\n'));
    }
  });
  server.on('connection', (socket) => {
    if (offline) {
      refused += 1;
      socket.destroy();
      return;
    }
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', done);
  });
  const { port } = server.address();

  return {
    url: `http://127.0.0.1:${port}/`,
    log,
    get refused() {
      return refused;
    },
    // Offline: open connections are cut and new ones dropped at once.
    setOffline(on) {
      offline = on;
      if (on) {
        for (const socket of sockets) {
          socket.destroy();
        }
      }
    },
    close() {
      for (const socket of sockets) {
        socket.destroy();
      }
      return new Promise((done) => server.close(() => done()));
    },
  };
}
