// node_bench.mjs - times scripts in the WebAssembly build under node: each
// file is copied into the module's file system and run with ZelmarExecuteFile
// in a fresh instance, best of RUNS; prints the milliseconds of the run and of
// the instance's start. Usage: node node_bench.mjs BUILD_DIR RUNS FILE...
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';
import { createRequire } from 'node:module';

const [build, runsText, ...files] = process.argv.slice(2);
const createZelmar = createRequire(import.meta.url)(`${build}/zelmar.js`);
const wasmBinary = readFileSync(`${build}/zelmar.wasm`);
const runs = Number(runsText) || 3;

for (const file of files) {
  let best = Infinity;
  let startBest = Infinity;
  let output = '';
  for (let r = 0; r < runs; ++r) {
    output = '';
    const t0 = performance.now();
    const zelmar = await createZelmar({ wasmBinary, zelmarWrite: (text) => { output += text; } });
    const t1 = performance.now();
    const path = '/tmp/' + basename(file);
    zelmar.FS.writeFile(path, readFileSync(file));
    const t2 = performance.now();
    zelmar.ccall('ZelmarExecuteFile', 'number', ['string'], [path]);
    const t3 = performance.now();
    best = Math.min(best, t3 - t2);
    startBest = Math.min(startBest, t1 - t0);
  }
  const lines = output.replace(/\x1b\][^\x07]*\x07|\x1b\[[0-9;]*m/g, '').trim().split('\n');
  console.log(`${basename(file)}\trun_ms=${best.toFixed(1)}\tstart_ms=${startBest.toFixed(1)}\t${lines.slice(-1)[0]}`);
}
