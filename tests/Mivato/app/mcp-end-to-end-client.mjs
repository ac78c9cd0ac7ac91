// An AI client on the official TypeScript SDK using the application's tools
// through the real bridge, in lockstep with the test that runs it: after each
// step it prints one JSON line {"step", ...} and waits for one line back before
// going on, so the test can look at the disk and answer confirmations between
// calls. Arguments: the bridge's path and the stage: one group of tools
// ("vocabulary", "models", "history", "transcription", "service"), or "short",
// two vocabulary_list calls (the first may have the bridge start the
// application). The environment (HOME, XDG folders, display) is passed on to
// the bridge unchanged.
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StdioClientTransport } from '@modelcontextprotocol/sdk/client/stdio.js';
import net from 'node:net';
import readline from 'node:readline';

const [bridge, stage] = process.argv.slice(2);
const lines = readline.createInterface({ input: process.stdin });
const replies = lines[Symbol.asyncIterator]();

async function report(step, fields) {
  console.log(JSON.stringify({ step, ...fields }));
  const answer = await replies.next();
  return answer.done ? {} : JSON.parse(answer.value);
}

async function call(name, args, options = {}) {
  try {
    return await client.callTool({ name, arguments: args }, undefined, options);
  } catch (error) {
    return { thrown: String(error) };
  }
}

// Every message on the wire, both ways, so the script can tell what the bridge
// answered to a call the SDK has already given up.
const transport = new StdioClientTransport({ command: bridge, args: [], env: process.env, stderr: 'pipe' });
const incoming = [];
const outgoing = [];
transport.onmessage = (message) => incoming.push(message);
const send = transport.send.bind(transport);
transport.send = (message, options) => {
  outgoing.push(message);
  return send(message, options);
};
const client = new Client({ name: 'e2e-client', version: '1.0' });
await client.connect(transport);
const bridgePid = transport.pid;

async function vocabulary() {
  await report('vocabulary_list', { result: await call('vocabulary_list', {}) });
  await report('vocabulary_add', {
    result: await call('vocabulary_add', {
      rules: [
        { word: 'gonna', replacement: 'going to' },
        { word: 'teh', replacement: 'THE' },
      ],
    }),
  });
  await report('vocabulary_add_malformed', {
    result: await call('vocabulary_add', {
      rules: [
        { word: 'gonna', replacement: 'gone' },
        { word: 'oops' },
      ],
    }),
  });
  await report('vocabulary_remove_denied', { result: await call('vocabulary_remove', { words: ['gonna'] }) });
  await report('vocabulary_remove_denied_again', { result: await call('vocabulary_remove', { words: ['gonna'] }) });
  await report('vocabulary_remove', { result: await call('vocabulary_remove', { words: ['teh', 'brb'] }) });
  await report('vocabulary_remove_again', { result: await call('vocabulary_remove', { words: ['teh', 'brb'] }) });
}

async function models() {
  await report('models_list', { result: await call('models_list', {}) });
  let next = await report('ready_to_install', {});
  const progress = [];
  const installed = await call('model_install', { identifier: next.identifier }, {
    onprogress: (update) => progress.push(update),
  });
  next = await report('model_install', { result: installed, progress });

  // A second installation, abandoned once its transfer is under way.
  const controller = new AbortController();
  const abortedProgress = [];
  const aborted = await call('model_install', { identifier: next.abortIdentifier }, {
    signal: controller.signal,
    onprogress: (update) => {
      abortedProgress.push(update);
      if (update.message?.startsWith('Downloading')) controller.abort('no longer needed');
    },
  });
  next = await report('model_install_aborted', { result: aborted, progress: abortedProgress, identifier: next.identifier });

  next = await report('model_remove', { result: await call('model_remove', { identifier: next.identifier }) });
  await report('model_remove_again', { result: await call('model_remove', { identifier: next.identifier }) });
}

// The history stays closed until the person at the computer opens it; then
// the test hands over a table of calls, made one after the other.
async function history() {
  const next = await report('history_refused', { result: await call('history_list', {}) });
  const results = [];
  for (const { name, arguments: args } of next.calls) results.push(await call(name, args));
  await report('calls', { results });
}

async function transcription() {
  let next = await report('ready_to_transcribe', {});
  const fileProgress = [];
  const transcribed = await call('transcribe_file', { path: next.speech }, {
    onprogress: (update) => fileProgress.push(update),
  });
  next = await report('transcribe_file', { result: transcribed, progress: fileProgress });

  // An hour of audio, given up as soon as the application reports on it.
  const stopper = new AbortController();
  const stopProgress = [];
  const stopped = await call('transcribe_file', { path: next.longAudio }, {
    signal: stopper.signal,
    onprogress: (update) => {
      stopProgress.push(update);
      stopper.abort('no longer needed');
    },
  });
  const stoppedRequest = outgoing.filter((message) => message.method === 'tools/call').at(-1);
  const cancelSent = outgoing.some((message) => message.method === 'notifications/cancelled'
    && message.params?.requestId === stoppedRequest.id);
  await report('transcribe_aborted', { result: stopped, progress: stopProgress, cancelSent });

  // Whatever the bridge sent for the given-up call arrived by now.
  const answersToStopped = incoming.filter((message) => message.id === stoppedRequest.id).length;
  await report('answers_to_stopped', { answersToStopped });
}

async function service() {
  await report('tools', { tools: (await client.listTools()).tools.map((tool) => tool.name), bridgePid });
  const next = await report('switched_off', { result: await call('vocabulary_list', {}) });

  // A program that is not the bridge, with a well-formed request frame.
  const foreign = await new Promise((resolve) => {
    const socket = net.createConnection(next.socketPath);
    let received = 0;
    socket.on('connect', () => {
      const payload = Buffer.from(JSON.stringify({
        kind: 'request',
        payload: {
          protocolVersion: 4, clientInfo: { name: 'stranger' }, tool: 'vocabulary_list', arguments: {},
          requestID: 'stranger-1',
        },
      }));
      const length = Buffer.alloc(4);
      length.writeUInt32BE(payload.length);
      socket.write(Buffer.concat([length, payload]));
    });
    socket.on('data', (chunk) => { received += chunk.length; });
    socket.on('error', () => {});
    const timer = setTimeout(() => { socket.destroy(); resolve({ closed: false, received }); }, 10000);
    socket.on('close', () => { clearTimeout(timer); resolve({ closed: true, received }); });
  });
  await report('foreign_peer', { foreign });
}

async function short() {
  await report('first', { result: await call('vocabulary_list', {}), bridgePid });
  await report('second', { result: await call('vocabulary_list', {}) });
}

const stages = { vocabulary, models, history, transcription, service, short };
await stages[stage]();
await client.close();
await report('closed', { bridgePid });
lines.close();
if (stage === 'short') process.exit(0);
