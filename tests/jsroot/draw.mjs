// Reads a canvas (or any object) in ROOT's JSON form with JSROOT, draws it
// as JSROOT draws it in a browser and writes the picture as SVG. On
// standard output it lists what JSROOT drew, one painter a line:
//   pad <pad name>
//   <depth blanks><class> "<object name>" option "<draw option>"
//   text <each text of the picture, in order>
// so that a test can compare it with the scene that was saved.
//
//   node draw.mjs canvas.json canvas.svg [width height]
//   node draw.mjs canvas.json canvas.png [width height]
//   node draw.mjs file.root[:name] canvas.svg [width height]
//
// A ROOT file is read through its StreamerInfo; without a name the first
// canvas of its keys is drawn.
//
// Without a size the canvas's own (fCw x fCh) is used. Exit status 1 and
// one line on standard error when the file cannot be read, parsed or drawn.
import { readFileSync, writeFileSync } from 'node:fs';
import { parse, draw, cleanup, makeSVG, settings, openFile, _loadJSDOM } from 'jsroot';
import { Resvg } from '@resvg/resvg-js';

// The named object of a ROOT file ("file.root:name"), or its first canvas.
async function readRootFile(input) {
   const colon = input.lastIndexOf(':'),
         path = colon > input.lastIndexOf('.root') ? input.slice(0, colon) : input,
         file = await openFile(path);
   let name = colon > input.lastIndexOf('.root') ? input.slice(colon + 1) : '';
   if (!name) {
      const key = file.fKeys.find(k => k.fClassName === 'TCanvas');
      if (!key)
         throw new Error(`${path}: no canvas in it`);
      name = `${key.fName};${key.fCycle}`;
   }
   return file.readObject(name);
}

async function main(argv) {
   if (argv.length < 2) {
      console.error('usage: node draw.mjs INPUT.json OUTPUT.svg [WIDTH HEIGHT]');
      return 2;
   }
   const [input, output] = argv;
   const obj = /\.root(:|$)/.test(input) ? await readRootFile(input) : parse(readFileSync(input, 'utf8'));
   if (!obj?._typename)
      throw new Error(`${input}: no ROOT object in it`);

   const width = Number(argv[2]) || obj.fCw || 800,
         height = Number(argv[3]) || obj.fCh || 600;

   // Functions are drawn from the samples ROOT saved with them, as ROOT
   // itself would show them, not from a re-evaluated formula.
   settings.PreferSavedPoints = true;

   // One drawing into a page of our own, to see which painters it made.
   const page = await _loadJSDOM(),
         main = page.body.append('div');
   main.attr('width', width).attr('height', height)
       .style('width', `${width}px`).style('height', `${height}px`)
       .property('_batch_mode', true);
   const painter = await draw(main.node(), obj, '');
   const lines = [];
   const depth = p => {
      let n = 0;
      for (let pp = p.getPadPainter?.(); pp && pp !== p; pp = pp.getPadPainter?.()) {
         ++n;
         if (pp === painter) break;
      }
      return n;
   };
   painter.forEachPainterInPad(p => {
      // A function's painter draws a histogram of its own; name the function.
      const o = p.getPrimaryObject?.() ?? p.getObject(),
            indent = ' '.repeat(2 * depth(p));
      if (typeof p.forEachPainterInPad === 'function')
         lines.push(`${indent}pad ${o?.fName ?? ''}`);
      else if (o)
         lines.push(`${indent}${o._typename} "${o.fName ?? ''}" option "${p.getDrawOpt?.() ?? ''}"`);
      else
         lines.push(`${indent}(${p.constructor.name})`);
   });
   cleanup(main.node());
   main.remove();

   // The picture itself as JSROOT's node rendering gives it.
   const svg = await makeSVG({ object: obj, width, height });
   if (output.endsWith('.png')) {
      // The SVG rendered by resvg, the library JSROOT itself uses in node,
      // given the text as it is (JSROOT's own PNG path garbles non-ASCII
      // text such as the "×10" of an axis exponent). Its fonts are
      // Arial's metric twin when no Arial is installed.
      const png = new Resvg(svg, { font: { loadSystemFonts: true, defaultFontFamily: 'Liberation Sans' } });
      writeFileSync(output, png.render().asPng());
   } else
      writeFileSync(output, svg);
   const doc = new page.doc.defaultView.DOMParser().parseFromString(svg, 'image/svg+xml');
   if (doc.getElementsByTagName('parsererror').length)
      throw new Error(`${output}: the SVG does not parse`);
   for (const t of doc.getElementsByTagName('text'))
      lines.push(`text ${t.textContent}`);
   console.log(lines.join('\n'));
   return 0;
}

main(process.argv.slice(2)).then(code => process.exit(code), err => {
   console.error(`draw.mjs: ${err?.message ?? err}`);
   process.exit(1);
});
