// The BI endpoint. It answers uploads with the --replies in turn, the last one repeating, keeps the files it accepts in
// the --folder, and writes one line for each upload: "upload POST /SDKServer field file type".
const busboy = require('busboy');
const fs = require('fs');
const {listen, option} = require('./listen');

const ACCEPT = '{"success":true}';
const replies = JSON.parse(option('replies') ?? '[]');

listen((request, reply) => {
  const parts = [];
  request.pipe(busboy({headers: request.headers}))
    .on('file', (field, stream, info) => parts.push(stream.toArray().then((chunks) => ({field, chunks, ...info}))))
    .on('close', async () => {
      const answer = (replies.length > 1 ? replies.shift() : replies[0]) ?? ACCEPT;
      for (const {field, chunks, filename, mimeType} of await Promise.all(parts)) {
        if (answer === ACCEPT) fs.writeFileSync(`${option('folder')}/${filename}`, Buffer.concat(chunks));
        console.log('upload', request.method, request.url, field, filename, mimeType);
      }
      if (answer === 'hang up') request.socket.destroy();
      else if (answer === 'cut') reply.writeHead(200, {'Content-Length': 99}).write(ACCEPT, () => reply.socket.end());
      else if (answer === 500) reply.writeHead(500).end(ACCEPT);
      else reply.end(answer);
    });
});
