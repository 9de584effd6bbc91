// A game server on socket.io 2.x, or with --generation 3 or 4 on 3.x or 4.x. The first argument of a request says what
// to do. With --on-demand it makes every other namespace when a client asks for it, and admits a client to the default
// one only after 100 ms, as a server that looks the client up somewhere would.
const {listen, option} = require('./listen');

const generation = option('generation') ?? '2';
const io = require(generation === '2' ? 'socket.io' : `socket.io-v${generation}`)(listen(), {
  pingInterval: Number(option('ping-interval') ?? 25000),
  pingTimeout: Number(option('ping-timeout') ?? 60000),
});
let connections = 0;

if (process.argv.includes('--on-demand')) {
  io.use((socket, next) => setTimeout(next, 100));
  io.of(/^\/.+$/).on('connection', (socket) => {
    console.log(`joined ${socket.nsp.name}`);
    socket.on('disconnect', () => console.log(`left ${socket.nsp.name}`));
  });
}

io.on('connection', (socket) => {
  const number = ++connections;
  console.log(`connected ${socket.request.url}`);
  socket.conn.on('heartbeat', () => option('ping-interval') && console.log('heartbeat'));
  socket.on('disconnect', (reason) => console.log(`disconnected ${number}: ${reason}`));
  socket.use(([name], next) => {
    if (name !== 'message')
      console.log(`event ${name}`);
    next();
  });
  socket.on('message', (mq, json, zero, reply) => ({
    echo: () => reply(Buffer.from(json)),
    arguments: () => reply(Buffer.from(JSON.stringify([mq, json, zero]))),
    bytes: () => reply(Buffer.from([0, 4, 255]), Buffer.from('second')),
    plain: () => reply('no attachment'),
    number: () => reply(Buffer.from(String(number))),
    push: () => {
      socket.emit('text only', 'dropped');
      socket.emit(json, {nested: Buffer.from('first')}, Buffer.from('second'));
      reply();
    },
    kick: () => socket.disconnect(),
    drop: () => socket.conn.transport.socket.terminate(),
    // Writes the bytes of a hexadecimal text on the line, outside any frame, and hangs up.
    wire: () => socket.conn.transport.socket._socket.end(Buffer.from(json, 'hex')),
    // Sends the frames of a JSON list as they are; a list of numbers is a binary frame.
    raw: () => {
      for (const frame of JSON.parse(json))
        socket.conn.transport.socket.send(Array.isArray(frame) ? Buffer.from(frame) : frame);
      reply();
    },
  })[mq]());
});
