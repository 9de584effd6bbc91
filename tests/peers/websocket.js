// A WebSocket server that echoes, apart from a few commands.
const {WebSocketServer} = require('ws');
const {listen} = require('./listen');

const commands = {
  binary: (socket) => socket.send(Buffer.from([0, 255, 7])),
  flood: (socket, count) => {
    for (let i = 1; i <= count; ++i) socket.send(`message ${i}`);
  },
  // Binary messages of a megabyte each; once the last has left for the kernel, says "poured".
  pour: (socket, count) => {
    for (let i = 1; i <= count; ++i) socket.send(Buffer.alloc(1 << 20), i < count ? undefined : () => console.log('poured'));
  },
  bye: (socket) => {
    socket.send('last');
    socket.close(4001, 'enough');
  },
  // A close frame with the code 4002, after which the line is cut, or left open for ever.
  rude: (socket, keepsLine, wire) => {
    socket.pause();
    wire.write(Buffer.from([0x88, 2, 0x0f, 0xa2]), () => keepsLine || wire.destroy());
  },
  drop: (socket) => socket.terminate(),
  deaf: (socket) => socket.send('deaf', () => socket.pause()),
};

new WebSocketServer({server: listen()}).on('connection', (socket, {socket: wire}) => {
  socket.on('message', (data) => {
    const [command, argument] = data.toString().split(' ');
    console.log(`got ${command.slice(0, 20)}`);
    if (Object.hasOwn(commands, command)) commands[command](socket, Number(argument), wire);
    else socket.send(data.toString());
  });
  socket.on('close', (code) => console.log(`closed ${code}`));
});
