// An HTTP server, or with --cert and --key an HTTPS one, that keeps connections alive and whose reply to /longer-than-said is longer than its Content-Length
// says. Every other path gets "ok". It writes a line for each request, "POST /path body", and "tail sent" once it has sent
// the bytes too many.
const fs = require('fs');
const net = require('net');
const tls = require('tls');
const {option} = require('./listen');

const head = (length) => `HTTP/1.1 200 OK\r\nContent-Length: ${length}\r\n\r\n`;

// The tail comes apart from the rest, once the client has taken the reply as whole.
function longerThanSaid(socket) {
  socket.write(head(5) + '12345', () => setTimeout(() => socket.write('67890', () => console.log('tail sent')), 20));
}

const serve = (socket) => {
  let received = '';
  socket.setNoDelay(true); // So that the tail is not held back until the reply is acknowledged.
  socket.on('error', () => {});
  socket.on('data', (data) => {
    received += data;
    for (let end; (end = received.indexOf('\r\n\r\n')) >= 0;) {
      const [method, path] = received.split(' ');
      const length = Number(received.slice(0, end).match(/content-length: *(\d+)/i)?.[1] ?? 0);
      if (received.length < end + 4 + length) return;
      console.log(`${method} ${path} ${received.slice(end + 4, end + 4 + length)}`.trim());
      received = received.slice(end + 4 + length);
      path === '/longer-than-said' ? longerThanSaid(socket) : socket.write(head(2) + 'ok');
    }
  });
};
const server = option('cert')
  ? tls.createServer({cert: fs.readFileSync(option('cert')), key: fs.readFileSync(option('key'))}, serve)
  : net.createServer(serve);
server.listen(Number(option('port') ?? 0), '127.0.0.1', () => console.log(`port ${server.address().port}`));
