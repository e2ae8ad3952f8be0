// One Chromium for all the browser test files of a ctest run: the fixture's first step starts it
// as a browser server and notes its address and process id in a file; each test file connects
// to it (launchBrowser in support.mjs) instead of starting a browser of its own; the last step
// stops it by its process id.
//
//   node browser_server.mjs start STATE    starts the server, returns once it is listening
//   node browser_server.mjs stop STATE     stops the server STATE names
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { ChromiumArgs, ChromiumPath } from './support.mjs';

// A server left behind (a run cut short before its last step) goes by itself.
const LifetimeMs = 30 * 60 * 1000;

const [command, state] = process.argv.slice(2);
if (!state) {
  console.error('usage: node browser_server.mjs start|stop STATE');
  process.exit(2);
}

async function serve() {
  const server = await chromium.launchServer({ executablePath: ChromiumPath, args: ChromiumArgs, timeout: 60_000 });
  const stop = async () => {
    await server.close();
    process.exit(0);
  };
  process.on('SIGTERM', stop);
  setTimeout(stop, LifetimeMs).unref();
  fs.writeFileSync(state + '.new', JSON.stringify({ endpoint: server.wsEndpoint(), pid: process.pid }));
  fs.renameSync(state + '.new', state);
  // The browser server keeps the process alive until it is closed.
}

async function start() {
  fs.rmSync(state, { force: true });
  const child = spawn(process.execPath, [fileURLToPath(import.meta.url), 'serve', state], { detached: true, stdio: 'ignore' });
  child.unref();
  for (let waited = 0; waited < 60_000; waited += 100) {
    if (fs.existsSync(state)) return;
    if (child.exitCode !== null) break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error('the browser server did not start');
}

function stopServer() {
  if (!fs.existsSync(state)) return;
  const { pid } = JSON.parse(fs.readFileSync(state, 'utf8'));
  fs.rmSync(state, { force: true });
  try {
    process.kill(pid, 'SIGTERM');
  } catch (error) {
    if (error.code !== 'ESRCH') throw error; // already gone
  }
}

if (command === 'serve') await serve();
else if (command === 'start') await start();
else if (command === 'stop') stopServer();
else {
  console.error(`unknown command ${command}`);
  process.exit(2);
}
