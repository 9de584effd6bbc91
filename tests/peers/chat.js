// A chat server. It writes every frame it gets, answers logins and histories, and takes a text to one of the players
// below as a command.
const {WebSocketServer} = require('ws');
const {listen} = require('./listen');

const say = (id, text) => JSON.stringify({type: 'say', chat_info: text, msg_id: id, time: '1700000000'});

const commands = {
  raw: (socket, text) => socket.send(text),
  binary: (socket, text) => socket.send(Buffer.from(text)),
  flood: (socket, count) => {
    for (let i = 1; i <= count; ++i) socket.send(say(i, `{"from":"1001","text":"message ${i}"}`));
  },
  close: (socket) => socket.close(),
  // Breaks the connection in the middle of the next message.
  cut: (socket, text, wire) => {
    wire.prependOnceListener('data', () => socket.terminate());
    socket.send(say(0, 'cutting'));
  },
};

function answer(socket, request, wire) {
  const {type} = request;
  if (type === 'login') socket.send(JSON.stringify({type, client_id: 5, group_info2client: {}}));
  else if (type.endsWith('msglist'))
    socket.send(JSON.stringify({type, msg_list: [1, 2].map((id) => ({chat_info: type, msg_id: id, time: 1700000000000}))}));
  else if (Object.hasOwn(commands, request.player_list[0])) commands[request.player_list[0]](socket, request.chat_info, wire);
  else socket.send(say(1, request.chat_info));
}

new WebSocketServer({server: listen()}).on('connection', (socket, {socket: wire}) => {
  console.log('opened');
  socket.on('message', (data, isBinary) => {
    console.log(`got ${isBinary ? 'binary' : `<${data.toString().slice(0, 300)}>`}`);
    if (data.length > 0) answer(socket, JSON.parse(data), wire);
  });
  socket.on('close', (code) => console.log(`closed ${code}`));
});
