// An HTTP server with good and bad replies. It writes one line for each request: "GET /path bytes=0-".
const busboy = require('busboy');
const {listen} = require('./listen');

// The file that the downloads ask for.
const FILE = Buffer.from('0123456789'.repeat(10000));
const visits = {};

function whole(reply, body = FILE) {
  reply.writeHead(200, {'Content-Length': body.length}).end(body);
}

function partialHead(reply, from, to = FILE.length) {
  return reply.writeHead(206, {'Content-Length': to - from, 'Content-Range': `bytes ${from}-${to - 1}/${FILE.length}`});
}

function partial(reply, from, to) {
  partialHead(reply, from, to).end(FILE.subarray(from, to));
}

function cut(reply, from) {
  partialHead(reply, from).write(FILE.subarray(from, from + 1000), () => reply.socket.end());
}

// Each answers HEAD with the file's length, and GET like this.
const downloads = {
  '/file': (reply, from) => partial(reply, from),
  '/range-ignored': (reply) => whole(reply),
  '/wrong-range': (reply, from) => partial(reply, from + 5),
  '/no-range': (reply, from) => reply.writeHead(206).end(FILE.subarray(from)),
  '/416': (reply) => reply.writeHead(416).end('an error page'),
  '/404': (reply) => reply.writeHead(404).end('an error page'),
  '/500': (reply) => reply.writeHead(500).end('an error page'),
  '/302-nowhere': (reply) => reply.writeHead(302).end('a redirect page'),
  '/redirect': (reply) => reply.writeHead(302, {Location: '/file'}).end('a redirect page'),
  '/redirect-loop': (reply) => reply.writeHead(302, {Location: '/redirect-loop'}).end('a redirect page'),
  '/redirect-file': (reply) => reply.writeHead(302, {Location: `file://${__filename}`}).end(),
  '/cut': cut,
  '/cut-twice': (reply, from, visit) => (visit <= 2 ? cut(reply, from) : partial(reply, from)),
  '/short': (reply, from) => partial(reply, from, from + 1000),
  '/long': (reply) => whole(reply, Buffer.concat([FILE, FILE])),
  '/shrunk': (reply) => whole(reply, FILE.subarray(0, 700)),
  '/stall': (reply, from) => partialHead(reply, from).write(FILE.subarray(from, from + 1000)),
  '/stall-once': (reply, from, visit) => downloads[visit === 1 ? '/stall' : '/file'](reply, from),
};

const others = {
  '/no-length': (request, reply) => reply.writeHead(200, {'Transfer-Encoding': 'chunked'}).end(FILE),
  '/empty': (request, reply) => whole(reply, ''),
  '/text': (request, reply) => reply.end('héllo'),
  '/hang-up': (request) => request.socket.destroy(),
  '/overflowing-length': (request) =>
    request.socket.end(`HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n${'x'.repeat(1000)}`),
  '/307': (request, reply) => request.resume().on('end', () => reply.writeHead(307, {Location: '/echo'}).end()),
  '/echo': async (request, reply) => {
    const body = Buffer.concat(await request.toArray()).toString();
    reply.setHeader('X-Echo', 'yes').end(JSON.stringify({method: request.method, ...request.headers, body}));
  },
  '/form': (request, reply) => {
    const parts = [];
    request.pipe(busboy({headers: request.headers}))
      .on('file', (name, stream, {filename, mimeType}) =>
        parts.push(stream.toArray().then((chunks) => [name, filename, mimeType, Buffer.concat(chunks).toString('hex')])))
      .on('close', async () => reply.end((await Promise.all(parts)).join(';')));
  },
};

listen((request, reply) => {
  const {method, url, headers} = request;
  console.log(`${method} ${url} ${headers.range ?? '-'}`);
  if (others[url]) return others[url](request, reply);
  if (!downloads[url]) return reply.writeHead(404).end();
  if (method === 'HEAD') return whole(reply);
  visits[url] = (visits[url] ?? 0) + 1;
  downloads[url](reply, Number(headers.range?.match(/\d+/)[0] ?? 0), visits[url]);
});
