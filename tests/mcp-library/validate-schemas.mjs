// Compiles every input and output schema of a tools/list result in a real JSON
// Schema validator, for both drafts MCP clients use, and checks sample
// structured results and arguments against them.
//   node validate-schemas.mjs <tools-list.json> <samples.json>
// samples.json: [{"tool": name, "schema": "output" | "input", "valid": bool, "value": any, "label": text}]
import { readFileSync } from "node:fs";
import Ajv from "ajv";
import Ajv2020 from "ajv/dist/2020.js";

const [toolsPath, samplesPath] = process.argv.slice(2);
const tools = JSON.parse(readFileSync(toolsPath, "utf8")).tools;
const samples = JSON.parse(readFileSync(samplesPath, "utf8"));

let passed = 0;
let failed = 0;
const fail = (message) => {
  failed += 1;
  console.log(`FAIL ${message}`);
};

for (const [draft, Validator] of [["draft-07", Ajv], ["2020-12", Ajv2020]]) {
  const ajv = new Validator({ strict: true, allErrors: true });
  const compiled = new Map();
  for (const tool of tools) {
    for (const kind of ["input", "output"]) {
      const schema = tool[`${kind}Schema`];
      if (schema === undefined) {
        fail(`${draft} ${tool.name}: no ${kind} schema`);
        continue;
      }
      try {
        compiled.set(`${tool.name}/${kind}`, ajv.compile(schema));
        passed += 1;
      } catch (error) {
        fail(`${draft} ${tool.name} ${kind} schema does not compile: ${error.message}`);
      }
    }
  }
  for (const sample of samples) {
    const validate = compiled.get(`${sample.tool}/${sample.schema}`);
    if (!validate) {
      fail(`${draft} ${sample.label}: no ${sample.schema} schema for ${sample.tool}`);
      continue;
    }
    const valid = validate(sample.value);
    if (valid === sample.valid) {
      passed += 1;
    } else {
      fail(`${draft} ${sample.label}: expected ${sample.valid ? "valid" : "invalid"}` +
        (valid ? "" : ` ${JSON.stringify(validate.errors)}`));
    }
  }
  const covered = new Set(samples.filter((s) => s.schema === "output" && s.valid).map((s) => s.tool));
  for (const tool of tools) {
    if (!covered.has(tool.name)) fail(`${draft} ${tool.name}: no valid sample result`);
  }
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
