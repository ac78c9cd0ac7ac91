// An MCP client built on the official TypeScript SDK drives the bridge over
// standard input and output. Arguments: the bridge's path, then the values of
// HOME and XDG_DATA_HOME for it, and optionally "list" to stop after listing
// the tools (for an application that has only its own). Prints one JSON
// summary line.
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StdioClientTransport } from '@modelcontextprotocol/sdk/client/stdio.js';

const [bridge, home, dataHome, mode] = process.argv.slice(2);
const transport = new StdioClientTransport({
  command: bridge,
  args: [],
  env: { PATH: process.env.PATH ?? '/usr/bin:/bin', HOME: home, XDG_DATA_HOME: dataHome },
  stderr: 'pipe',
});
const client = new Client({ name: 'sdk-test', version: '0.1' });
await client.connect(transport);

const summary = { server: client.getServerVersion() };
summary.tools = (await client.listTools()).tools.map((tool) => tool.name);
if (mode === 'list') {
  await client.close();
  console.log(JSON.stringify(summary));
  process.exit(0);
}

const progress = [];
const result = await client.callTool(
  // The SDK handles notifications a turn later than responses: a progress
  // notification right before the response would reach a finished request.
  { name: 'progress', arguments: { count: 3, messages: true, gapMs: 50 } },
  undefined,
  { onprogress: (update) => progress.push(update) },
);
summary.progress = progress;
summary.result = result;

const controller = new AbortController();
const waiting = client.callTool(
  { name: 'progress_then_wait', arguments: { ms: 20000 } },
  undefined,
  { signal: controller.signal, onprogress: () => controller.abort('no longer needed') },
);
try {
  await waiting;
  summary.cancelled = false;
} catch (error) {
  summary.cancelled = true;
}
// The bridge must stay silent about the cancelled call; a later call still works.
summary.after = await client.callTool({ name: 'echo', arguments: { after: true } });
await client.close();
console.log(JSON.stringify(summary));
