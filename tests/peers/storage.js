// An object store and its CDN. It works out each signature by itself, and writes "METHOD target" for each request.
// Listings have two entries a page; a prefix that names one of the ODD_PAGES gets that page instead.
const crypto = require('crypto');
const {listen} = require('./listen');

const SECRET_ID = 'the-id';
const SECRET_KEY = 'the-secret-key';
const objects = new Map();

const hmac = (key, text) => crypto.createHmac('sha1', key).update(text).digest('hex');
const hash = (kind, data) => crypto.createHash(kind).update(data).digest('hex');
const encode = (text) => encodeURIComponent(text).replace(/[!'()*]/g, (mark) => `%${mark.charCodeAt(0).toString(16).toUpperCase()}`);
const xml = (text) => text.replace(/[&<"]/g, (mark) => `&#${mark.charCodeAt(0)};`);

function isSigned({method, headers: {authorization = ''}}, path, query) {
  const [, first, last] = authorization.match(/q-key-time=(\d+);(\d+)/) ?? [];
  const time = `${first};${last}`;
  const now = Date.now() / 1000;
  const keys = [...query.keys()].sort();
  const request = `${method.toLowerCase()}\n${path}\n${keys.map((key) => `${key}=${encode(query.get(key))}`).join('&')}\n\n`;
  const signature = hmac(hmac(SECRET_KEY, time), `sha1\n${time}\n${hash('sha1', request)}\n`);
  return first <= now && now <= last && authorization === `q-sign-algorithm=sha1&q-ak=${SECRET_ID}&q-sign-time=${time}` +
    `&q-key-time=${time}&q-header-list=&q-url-param-list=${keys.join(';')}&q-signature=${signature}`;
}

function page(keys, isTruncated, nextMarker) {
  const entry = (key) => `<Contents><Key>${xml(key)}</Key><ETag>${xml(`"${hash('md5', objects.get(key) ?? '')}"`)}</ETag></Contents>`;
  return `<?xml version="1.0"?><ListBucketResult><IsTruncated>${isTruncated}</IsTruncated>` +
    `${nextMarker ? `<NextMarker>${xml(nextMarker)}</NextMarker>` : ''}${keys.map(entry).join('')}</ListBucketResult>`;
}

const ODD_PAGES = {
  'no-marker': (marker) => (marker === 'b/' ? page(['c'], false) : page(['a', 'b/'], 'TRUE')),
  'no-key': () => page([], true),
  'circle': (marker) => page(['a'], true, marker === 'x' ? 'y' : 'x'),
  'html': () => '<html>Sign in to this network</html>',
  'cut': () => page(['a'], false).slice(0, -5),
  'empty': () => '',
  'late-error': (marker) => (marker ? null : page(['a'], true, 'a')),
};

function list(prefix, marker) {
  if (ODD_PAGES[prefix]) return ODD_PAGES[prefix](marker);
  const keys = [...objects.keys()].filter((key) => key.startsWith(prefix) && key > marker).sort();
  return page(keys.slice(0, 2), keys.length > 2, keys[1]);
}

listen(async (request, reply) => {
  console.log(`${request.method} ${request.url}`);
  const {pathname, searchParams: query} = new URL(request.url, 'http://127.0.0.1');
  const path = decodeURIComponent(pathname);
  const body = Buffer.concat(await request.toArray());
  const answer = (content, failure) => reply.writeHead(content == null ? failure : 200).end(content ?? 'an error page');

  if (path === '/cdn/stall') return;
  if (path.startsWith('/cdn/')) return answer(request.headers.authorization ? null : objects.get(path.slice(5)), 404);
  if (!isSigned(request, path, query)) return answer(null, 403);
  if (request.method === 'GET') return answer(list(query.get('prefix'), query.get('marker')), 500);
  objects.set(path.slice(1), body);
  answer('');
});
