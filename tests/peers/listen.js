// What every node peer shares. The options --cert FILE --key FILE make it speak TLS; --port N asks for that port.
const fs = require('fs');

function option(name) {
  const at = process.argv.indexOf(`--${name}`);
  return at < 0 ? undefined : process.argv[at + 1];
}

// Starts an HTTP or HTTPS server on 127.0.0.1 and announces its port.
function listen(onRequest) {
  const server = option('cert')
    ? require('https').createServer({cert: fs.readFileSync(option('cert')), key: fs.readFileSync(option('key'))}, onRequest)
    : require('http').createServer(onRequest);
  return server.listen(Number(option('port') ?? 0), '127.0.0.1', () => console.log(`port ${server.address().port}`));
}

module.exports = {listen, option};
