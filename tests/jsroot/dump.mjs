// Reads a ROOT file with JSROOT, through the file's own StreamerInfo, and
// lists what it holds, so that a test can compare it with what was saved:
//   key <class> <name>;<cycle> <title>
//   streamer <class> <version>
// then for each canvas its primitives, one a line, indented by pad depth,
//   <class> "<name>" option "<option>"
// a histogram followed by "bins" and its contents (fArray, every cell),
// a graph by "points" and its x y pairs; and for each tree
//   tree <name> <entries>
//   leaf <name> <leaf class> <unsigned 0|1>
// then every entry's values, read by a TSelector, one entry a line.
//
//   node dump.mjs file.root
//
// Numbers are JavaScript's shortest form of the value read. Exit status 1
// and one line on standard error when the file cannot be read.
import { openFile, TSelector, treeProcess } from 'jsroot';

const out = [];

function listPrimitives(pad, depth) {
   const prims = pad.fPrimitives;
   if (!prims)
      return;
   prims.arr.forEach((obj, i) => {
      if (!obj)
         return;
      const indent = ' '.repeat(2 * depth);
      out.push(`${indent}${obj._typename} "${obj.fName ?? ''}" option "${prims.opt[i] ?? ''}"`);
      if (obj.fPrimitives)
         listPrimitives(obj, depth + 1);
      else if (obj._typename.startsWith('TH') && obj.fArray)
         out.push(`${indent}bins ${Array.from(obj.fArray).join(' ')}`);
      else if (obj._typename === 'TGraph')
         out.push(`${indent}points ${Array.from(obj.fX).map((x, k) => `${x} ${obj.fY[k]}`).join(' ')}`);
   });
}

async function listTree(tree) {
   out.push(`tree ${tree.fName} ${tree.fEntries}`);
   const names = tree.fBranches.arr.map(b => b.fName);
   tree.fBranches.arr.forEach(b => {
      const leaf = b.fLeaves.arr[0];
      out.push(`leaf ${leaf.fName} ${leaf._typename} ${leaf.fIsUnsigned ? 1 : 0}`);
   });
   if (!names.length || !tree.fEntries)
      return;
   const selector = new TSelector();
   names.forEach(name => selector.addBranch(name));
   selector.Process = function() {
      out.push(names.map(name => String(this.tgtobj[name])).join(' '));
   };
   await treeProcess(tree, selector);
}

async function main(argv) {
   if (argv.length !== 1) {
      console.error('usage: node dump.mjs FILE.root');
      return 2;
   }
   const file = await openFile(argv[0]);
   const keys = file.fKeys.filter(k => k.fName !== 'StreamerInfo');
   keys.forEach(k => out.push(`key ${k.fClassName} ${k.fName};${k.fCycle} ${k.fTitle}`));
   file.fStreamerInfos.arr.forEach(si => out.push(`streamer ${si.fName} ${si.fClassVersion}`));
   for (const k of keys) {
      const obj = await file.readObject(`${k.fName};${k.fCycle}`);
      if (!obj)
         throw new Error(`${k.fName}: not read`);
      if (k.fClassName === 'TCanvas') {
         out.push(`canvas ${obj.fName}`);
         listPrimitives(obj, 1);
      } else if (k.fClassName === 'TTree')
         await listTree(obj);
   }
   // A large listing reaches a pipe whole only if the process waits for it.
   await new Promise(resolve => process.stdout.write(out.join('\n') + '\n', resolve));
   return 0;
}

main(process.argv.slice(2)).then(code => process.exit(code), err => {
   console.error(`dump.mjs: ${err?.message ?? err}`);
   process.exit(1);
});
