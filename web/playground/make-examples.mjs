// make-examples.mjs - the playground's menu: the examples, the classic
// programs and every code block of the English tutorials, as examples.json.
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [root, out] = process.argv.slice(2);
const examples = [];
const read = (path) => readFileSync(path, 'utf8').replace(/\r\n/g, '\n');

examples.push({ group: 'Examples', name: 'A short tour', code: read(join(root, 'examples/tour.zs')) });
const classic = join(root, 'bench/programs/real');
for (const file of readdirSync(classic).filter((f) => f.endsWith('.zs')).sort())
  examples.push({ group: 'Classic programs', name: file.replace(/\.zs$/, ''), code: read(join(classic, file)) });

// A lesson's steps start with #TITLE and its title line; the code of a step
// is what stands between #CODE and #ENDCODE.
const lessons = join(root, 'resources/Tutorials/English');
for (const file of readdirSync(lessons).filter((f) => /^\d+-.*\.txt$/.test(f)).sort()) {
  const lines = read(join(lessons, file)).split('\n');
  let lesson = null;
  let title = null;
  for (let i = 0; i < lines.length; ++i) {
    if (lines[i] === '#TITLE') {
      title = lines[i + 1] || '';
      if (lesson === null) lesson = title;
    } else if (lines[i] === '#CODE') {
      const code = [];
      for (++i; i < lines.length && lines[i] !== '#ENDCODE'; ++i) code.push(lines[i]);
      examples.push({ group: lesson, name: title, code: code.join('\n') + '\n' });
    }
  }
}
writeFileSync(out, JSON.stringify(examples));
console.log(`${examples.length} examples`);
