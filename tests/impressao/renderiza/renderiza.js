// Renders the labels the printing tests wrote (FOLDER/*.zpl) with an independent ZPL renderer
// and checks what a printer would make of them: each file is exactly one label, it prints
// something, and a label that has a reference beside it (NAME.referencia.zpl, the same text
// written by hand) looks exactly like it. The pictures are left beside the files (NAME.png)
// to be looked at. With --testes the labels the tests must have written are required too.
//   node renderiza.js FOLDER [--testes]
'use strict';
const fs = require('fs');
const path = require('path');
const { ready } = require('zpl-renderer-js');

// Labels the tests must have written: a missing one means a test stopped writing it.
const ESPERADAS = [
  'escape_valor', 'escape_valor.referencia', 'tres_linhas_1', 'tres_linhas_2', 'tres_linhas_3',
  'cliente_automatica', 'arquivo_caixa', 'demo_cliente', 'demo_cliente.referencia',
];
const LARGURA_MM = 101.6, ALTURA_MM = 76.2, PONTOS_MM = 8; // 4 x 3 in at 203 dpi

async function main() {
  const pasta = process.argv[2];
  if (!pasta) throw new Error('usage: node renderiza.js FOLDER [--testes]');
  const testes = process.argv.includes('--testes');
  const { api } = await ready;
  const falhas = [];
  const arquivos = fs.readdirSync(pasta).filter((f) => f.endsWith('.zpl')).sort();
  const nomes = arquivos.map((f) => f.slice(0, -4));
  for (const n of testes ? ESPERADAS : [])
    if (!nomes.includes(n)) falhas.push(`${n}.zpl was not written by the tests`);

  // an empty label (a blank field: the renderer parses no label without one)
  const vazia = await api.zplToBase64Async('^XA^FO0,0^FD ^FS^XZ', LARGURA_MM, ALTURA_MM, PONTOS_MM);
  const imagens = {};
  for (const nome of nomes) {
    const zpl = fs.readFileSync(path.join(pasta, `${nome}.zpl`), 'utf8');
    let etiquetas;
    try {
      etiquetas = await api.zplToBase64MultipleAsync(zpl, LARGURA_MM, ALTURA_MM, PONTOS_MM);
    } catch (e) {
      falhas.push(`${nome}: not rendered (${e.message || e})`);
      continue;
    }
    if (etiquetas.length !== 1) falhas.push(`${nome}: ${etiquetas.length} labels instead of one`);
    if (etiquetas.length === 0) continue;
    imagens[nome] = etiquetas[0];
    if (etiquetas[0] === vazia) falhas.push(`${nome}: an empty label`);
    fs.writeFileSync(path.join(pasta, `${nome}.png`), Buffer.from(etiquetas[0], 'base64'));
  }
  for (const nome of nomes.filter((n) => n.endsWith('.referencia'))) {
    const original = nome.slice(0, -'.referencia'.length);
    if (!(original in imagens) || !(nome in imagens)) continue;
    if (imagens[original] !== imagens[nome])
      falhas.push(`${original}: does not print as ${nome}.zpl (compare the two .png files)`);
  }
  console.log(`${nomes.length} labels rendered into ${pasta}`);
  if (falhas.length) {
    for (const f of falhas) console.error(`FAILED: ${f}`);
    process.exit(1);
  }
}

main().catch((e) => {
  console.error(`FAILED: ${e.stack || e}`);
  process.exit(1);
});
