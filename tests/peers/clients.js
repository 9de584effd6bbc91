// node's own clients doing what the benchmarks' scripts do: node clients.js WORK URL COUNT ROUNDS.
// Writes "seconds N", the time of the best round, and for requests in turn "median N", the least of the rounds' median
// request times.
const [work, url, countText, roundsText] = process.argv.slice(2);
const count = Number(countText);
let done, endRound, times;

function finishOne() {
  if (++done === count) endRound();
}

async function measure(begin) {
  let best = Infinity, bestMedian = Infinity;
  for (let round = 0; round < Number(roundsText); ++round) {
    const start = performance.now();
    times = [];
    await new Promise((resolve) => {
      done = 0;
      endRound = resolve;
      begin();
    });
    best = Math.min(best, performance.now() - start);
    if (times.length) bestMedian = Math.min(bestMedian, times.sort((a, b) => a - b)[times.length >> 1]);
  }
  if (bestMedian < Infinity) console.log(`median ${bestMedian / 1000}`);
  console.log(`seconds ${best / 1000}`);
  process.exit(0);
}

if (work === 'flood') {
  const socket = new (require('ws'))(url);
  socket.on('open', () => measure(() => socket.send(`flood ${count}`)));
  socket.on('message', (data) => data.toString() && finishOne());
} else if (work === 'chat') {
  const socket = new (require('ws'))(url, {ca: require('fs').readFileSync(process.env.SSL_CERT_FILE)});
  const request = JSON.stringify({type: 'say_playerlist', player_list: ['flood'], chat_info: countText});
  socket.on('open', () => measure(() => socket.send(request)));
  socket.on('message', (data) => JSON.parse(data) && finishOne());
} else if (work === 'in-turn-bare') {
  // Requests in turn with Socket.IO written by hand on a bare WebSocket: each reply is a packet and an attachment.
  const socket = new (require('ws'))(url);
  let id = 0, asked;
  const ask = () => {
    asked = performance.now();
    socket.send(`42${id++}["message","echo","{\\"id\\":1}",0]`);
  };
  socket.on('message', (data, isBinary) => {
    if (!isBinary && data.toString() === '40') {
      measure(ask);
    } else if (isBinary) {
      times.push(performance.now() - asked);
      finishOne();
      if (done < count) ask();
    }
  });
} else {
  const socket = require('socket.io-client')(url, {transports: ['websocket']});
  const ask = () => socket.emit('message', 'echo', '{"id":1}', 0, () => {
    finishOne();
    if (work === 'in-turn' && done < count) ask();
  });
  socket.on('connect', () => measure(() => {
    for (let i = 0; i < (work === 'in-turn' ? 1 : count); ++i) ask();
  }));
}
