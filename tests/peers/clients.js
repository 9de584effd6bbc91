// node's own clients doing what the benchmarks' scripts do: node clients.js WORK URL COUNT. Writes "seconds N".
const [work, url, countText] = process.argv.slice(2);
const count = Number(countText);
let start, done = 0;

function finishOne() {
  if (++done < count) return;
  console.log(`seconds ${(performance.now() - start) / 1000}`);
  process.exit(0);
}

if (work === 'flood') {
  const socket = new (require('ws'))(url);
  socket.on('open', () => {
    start = performance.now();
    socket.send(`flood ${count}`);
  });
  socket.on('message', (data) => data.toString() && finishOne());
} else if (work === 'chat') {
  const socket = new (require('ws'))(url, {ca: require('fs').readFileSync(process.env.SSL_CERT_FILE)});
  socket.on('open', () => {
    start = performance.now();
    socket.send(JSON.stringify({type: 'say_playerlist', player_list: ['flood'], chat_info: countText}));
  });
  socket.on('message', (data) => JSON.parse(data) && finishOne());
} else {
  const socket = require('socket.io-client')(url, {transports: ['websocket']});
  const ask = () => socket.emit('message', 'echo', '{"id":1}', 0, () => {
    finishOne();
    if (work === 'in-turn') ask();
  });
  socket.on('connect', () => {
    start = performance.now();
    for (let i = 0; i < (work === 'in-turn' ? 1 : count); ++i) ask();
  });
}
