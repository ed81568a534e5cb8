// SPDX-License-Identifier: GPL-3.0-or-later
// The page of the browser edition: painting, input, dialogs and the browser's
// files. The page is a view of the core's sessions, reached through the
// Maquina object of the WebAssembly module: every rule of the machine and of
// the editing (labels, transitions, each edit with its undo and its name, the
// file's identity, verification, runs, steps, the trace, the file format, the
// program as text, the figure, exercises and whether their answer is out of
// date) is the core's; the page draws what they say.

const $ = (id) => document.getElementById(id);
const DADOS = window.VREN_DADOS || { exercicios: [], exemplos: [] };
// The core's WebAssembly travels in the page deflated; the browser inflates it.
const wasmBinary = new Uint8Array(await new Response(new Blob([Uint8Array.from(atob(DADOS.nucleo), (c) => c.charCodeAt(0))])
  .stream().pipeThrough(new DecompressionStream('deflate-raw'))).arrayBuffer());
const Modulo = await CriaVren({ wasmBinary });
const M = new Modulo.Maquina();
// A run goes in slices of 25 ms: the page answers input between two of them
// (within the 100 ms a user feels as at once) and spends little on the hops.
M.defineFatia(25);

const CHAVE = 'vren.trabalho';

const ui = {
  est: null, // the program as the core describes it
  modo: 'edicao', // or 'execucao'
  ferramenta: null, // 0..3 (label kinds), 'ex', 'tr'
  simboloAtrib: '',
  paradaAceita: false,
  arquivo: null, // the browser's handle of the file, when it gives one
  gesto: null, // { tipo: 'arrasto'|'seta', indice, x, y }
  cursor: { x: 100, y: 80, visivel: false },
  pendente: null, // read transition waiting for its symbol
  ciclo: false, // a call back of the run session is scheduled
  player: false,
};

// --- Text helpers ---------------------------------------------------------

// The characters of the file's code page, by byte, as the core has them.
const CARACTERES = JSON.parse(Modulo.Maquina.caracteres());
const BYTE_DE = new Map(CARACTERES.map((c, b) => [c, b]));
const caractere = (b) => CARACTERES[b];

function medeFontes() {
  const ctx = document.createElement('canvas').getContext('2d');
  const familia = '"DejaVu Sans", Verdana, Arial, sans-serif';
  const larguras = (px) => {
    ctx.font = `${px}px ${familia}`;
    const l = [];
    for (let b = 0; b < 256; b++) l.push(b < 32 ? 0 : Math.round(ctx.measureText(caractere(b)).width));
    return l;
  };
  fontes.R.larg = larguras(8);
  fontes.T.larg = larguras(11);
  M.defineMedidas('DejaVu Sans', 8, 8, 10, fontes.R.larg.join(','), 11, 11, 13, fontes.T.larg.join(','));
}

const base64 = (bytes) => {
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(s);
};
const deBase64 = (b64) => Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
const base64url = (bytes) => base64(bytes).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
const deBase64url = (s) => deBase64(s.replace(/-/g, '+').replace(/_/g, '/') + '==='.slice((s.length + 3) % 4));

async function transforma(bytes, fluxo) {
  const resposta = new Response(new Blob([bytes]).stream().pipeThrough(fluxo));
  return new Uint8Array(await resposta.arrayBuffer());
}
const comprime = (b) => transforma(b, new CompressionStream('deflate-raw'));

// What a link may inflate to: far more than any program drawn by hand, far
// less than what would exhaust the tab; the inflation stops as soon as it is
// passed.
const LIMITE_LINK = 16 << 20;
async function descomprime(bytes, limite = LIMITE_LINK) {
  const leitor = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const partes = [];
  let total = 0;
  for (;;) {
    const { done, value } = await leitor.read();
    if (done) break;
    total += value.length;
    if (total > limite) {
      await leitor.cancel();
      throw new Error(`o programa passaria de ${limite >> 20} MiB`);
    }
    partes.push(value);
  }
  const saida = new Uint8Array(total);
  let i = 0;
  for (const p of partes) { saida.set(p, i); i += p.length; }
  return saida;
}

// A share link's program: its bytes, or an error that says what is wrong
// with the link.
async function leLink(codigo) {
  if (!codigo) throw new Error('não há programa depois de "="');
  if (!/^[A-Za-z0-9_-]+$/.test(codigo)) throw new Error('há caracteres que um link do simulador não tem');
  let comprimido;
  try { comprimido = deBase64url(codigo); } catch { throw new Error('o código do programa está cortado'); }
  try {
    return await descomprime(comprimido);
  } catch (e) {
    if (e instanceof Error && e.message.startsWith('o programa passaria')) throw e;
    throw new Error('o programa comprimido está cortado ou não é de um link do simulador');
  }
}

function baixa(nome, dados, tipo) {
  const url = URL.createObjectURL(new Blob([dados], { type: tipo }));
  const a = document.createElement('a');
  a.href = url;
  a.download = nome;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

const status = (texto) => { $('status').textContent = texto; };

// --- Messages ---------------------------------------------------------------

function mensagem(texto, botoes = ['OK']) {
  return new Promise((resolve) => {
    const d = $('dMensagem');
    $('mTexto').textContent = texto;
    const caixa = $('mBotoes');
    caixa.replaceChildren();
    for (const nome of botoes) {
      const b = document.createElement('button');
      b.textContent = nome;
      b.addEventListener('click', () => { d.close(); resolve(nome); });
      caixa.append(b);
    }
    d.onclose = () => resolve(null);
    d.onkeydown = (e) => { if (e.key === 'Escape' && botoes.length > 1) { e.preventDefault(); d.close(); resolve(botoes[botoes.length - 1]); } };
    d.showModal();
    caixa.firstChild.focus();
  });
}

// --- The program and its edits ----------------------------------------------

function atualizaEstado() {
  ui.est = JSON.parse(M.estado());
  ui.versao = M.versao();
}

// Every edit is the editing session's (one undoable step each); the page then
// keeps the work for the next visit and draws what changed.
function edita(faz) {
  const r = faz();
  mudou();
  return r;
}

function mudou() {
  const versao = M.versao();
  if (versao !== ui.versao || !ui.est) {
    atualizaEstado();
    if (ui.est.modificado) {
      guardaTrabalho();
    } else if (ui.guardado) {
      // Saved (or undone back to what was saved): nothing left to recover.
      localStorage.removeItem(CHAVE);
      ui.guardado = false;
    }
  }
  atualizaControles();
  mostraExercicio();
  desenha();
  escreveTexto();
}

function desfaz() {
  if (ui.modo !== 'edicao' || !ui.est.podeDesfazer) return;
  const nome = ui.est.nomeDesfazer;
  M.desfaz();
  mudou();
  status(`Desfeito: ${nome}`);
}

function refaz() {
  if (ui.modo !== 'edicao' || !ui.est.podeRefazer) return;
  const nome = ui.est.nomeRefazer;
  M.refaz();
  mudou();
  status(`Refeito: ${nome}`);
}

function guardaTrabalho() {
  if (ui.player) return;
  ui.guardado = true;
  try {
    localStorage.setItem(CHAVE, JSON.stringify({
      vrn: base64(M.grava()), nome: ui.est.arquivo, quando: new Date().toISOString(),
    }));
  } catch { /* storage full or refused: the work stays in the page */ }
}

// --- Drawing ----------------------------------------------------------------

function tamanhoFigura() {
  let w = ui.est.largura, h = ui.est.altura;
  for (const r of ui.est.rotulos) {
    w = Math.max(w, r.x + 110);
    h = Math.max(h, r.y + 90);
  }
  return [w, h];
}

// The figure is the core's (the items of its geometry, as every target of
// the desktop draws them), painted on a canvas: boxes and lines through pixel
// centres, captions on their opaque cells, as the vector drawing does.
const fontes = { R: { px: 8, asc: 8, alt: 10, larg: [] }, T: { px: 11, asc: 11, alt: 13, larg: [] } };
const FAMILIA = '"DejaVu Sans", Verdana, Arial, sans-serif';
const byteDe = (c) => BYTE_DE.get(c) ?? 0x3f;
const largura = (texto, f) => { let w = 0; for (const c of texto) w += f.larg[byteDe(c)] || 0; return w; };

// A label box is painted once into a 60 x 40 image per caption, kind and
// colour, then copied, as the desktop's label painting does; a transition
// caption likewise. Runs of lines and arrowheads are stroked together.
const cacheRotulos = new Map();
const cacheLegendas = new Map();
let escalaCache = 0;

function imagem(w, h, r) {
  const c = document.createElement('canvas');
  c.width = Math.ceil(w * r);
  c.height = Math.ceil(h * r);
  const ctx = c.getContext('2d');
  ctx.setTransform(r, 0, 0, r, 0, 0);
  return [c, ctx];
}

function imagemRotulo(it, r) {
  const chave = `${it[3]}|${it[4]}|${it[5]}|${it[6]}|${it[7]}|${it[8]}|${it[10]}|${it[11]}|${it[12]}`;
  let img = cacheRotulos.get(chave);
  if (img) return img;
  const [, , , cor, arred, esq, topo, dir, base, hastes, lx, ly, texto] = it;
  const [c, ctx] = imagem(60, 40, r);
  ctx.lineWidth = 1;
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, 60, 40);
  ctx.beginPath();
  if (arred) ctx.roundRect(esq + 0.5, topo + 0.5, dir - esq - 1, base - topo - 1, 5);
  else ctx.rect(esq + 0.5, topo + 0.5, dir - esq - 1, base - topo - 1);
  ctx.fillStyle = `#${cor}`;
  ctx.fill();
  ctx.strokeStyle = '#000';
  ctx.stroke();
  ctx.beginPath();
  for (const [a, b, c2, d] of hastes) { ctx.moveTo(a + 0.5, b + 0.5); ctx.lineTo(c2 + 0.5, d + 0.5); }
  ctx.stroke();
  const lw = texto ? largura(texto, fontes.R) : 0;
  if (lw > 0) texto_(ctx, lx, ly, texto, fontes.R, `#${cor}`, lw);
  if (cacheRotulos.size > 5000) cacheRotulos.clear();
  cacheRotulos.set(chave, c);
  return c;
}

function imagemLegenda(texto, r) {
  let img = cacheLegendas.get(texto);
  if (img) return img;
  const lw = largura(texto, fontes.T);
  const [c, ctx] = imagem(Math.max(1, lw), fontes.T.alt, r);
  texto_(ctx, 0, 0, texto, fontes.T, '#fff', lw);
  if (cacheLegendas.size > 5000) cacheLegendas.clear();
  cacheLegendas.set(texto, c);
  return c;
}

// Whether an item lies (partly) within the visible part of the canvas.
function visivel(it, v) {
  let x0, y0, x1, y1;
  if (it[0] === 'M') return true;
  if (it[0] === 'R') { x0 = it[1]; y0 = it[2]; x1 = x0 + 60; y1 = y0 + 40; } else if (it[0] === 'T') {
    x0 = it[1]; y0 = it[2]; x1 = x0 + largura(it[3], fontes.T); y1 = y0 + fontes.T.alt;
  } else {
    const p = it[0] === 'L' ? it[1] : it.slice(1);
    x0 = x1 = p[0]; y0 = y1 = p[1];
    for (let i = 2; i < p.length; i += 2) {
      x0 = Math.min(x0, p[i]); x1 = Math.max(x1, p[i]); y0 = Math.min(y0, p[i + 1]); y1 = Math.max(y1, p[i + 1]);
    }
    x1 += 1; y1 += 1;
  }
  return x1 >= v.x && y1 >= v.y && x0 <= v.x + v.w && y0 <= v.y + v.h;
}

function pintaItens(ctx, itens, r, v) {
  if (r !== escalaCache) {
    cacheRotulos.clear();
    cacheLegendas.clear();
    escalaCache = r;
  }
  ctx.lineWidth = 1;
  let traco = null; // the run of lines being gathered: 'cor|dotted'
  let pontas = false;
  const fecha = () => {
    if (traco) {
      const [cor, pont] = traco.split('|');
      ctx.strokeStyle = `#${cor}`;
      ctx.setLineDash(pont === '1' ? [1, 1] : []);
      ctx.stroke();
      ctx.setLineDash([]);
      traco = null;
    }
    if (pontas) {
      ctx.fillStyle = '#000';
      ctx.strokeStyle = '#000';
      ctx.lineJoin = 'round';
      ctx.fill();
      ctx.stroke();
      pontas = false;
    }
  };
  for (const it of itens) {
    const tipo = it[0];
    // Only what the window shows is painted; scrolling repaints.
    if (!visivel(it, v)) continue;
    if (tipo === 'L') {
      const chave = `${it[2]}|${it[3]}`;
      if (pontas || traco !== chave) { fecha(); ctx.beginPath(); traco = chave; }
      const p = it[1];
      ctx.moveTo(p[0] + 0.5, p[1] + 0.5);
      for (let i = 2; i < p.length; i += 2) ctx.lineTo(p[i] + 0.5, p[i + 1] + 0.5);
      continue;
    }
    if (tipo === 'P') {
      if (traco || !pontas) { fecha(); ctx.beginPath(); pontas = true; }
      ctx.moveTo(it[1] + 0.5, it[2] + 0.5);
      ctx.lineTo(it[3] + 0.5, it[4] + 0.5);
      ctx.lineTo(it[5] + 0.5, it[6] + 0.5);
      ctx.closePath();
      continue;
    }
    fecha();
    if (tipo === 'R') {
      ctx.drawImage(imagemRotulo(it, r), it[1], it[2], 60, 40);
    } else if (tipo === 'M') {
      // A breakpoint: a red octagon outlined in black with a white bar.
      const [, p, bx, by, bw, bh] = it;
      ctx.beginPath();
      ctx.moveTo(p[0], p[1]);
      for (let i = 2; i < p.length; i += 2) ctx.lineTo(p[i], p[i + 1]);
      ctx.closePath();
      ctx.fillStyle = '#dc0000';
      ctx.fill();
      ctx.lineWidth = 1.5;
      ctx.strokeStyle = '#000';
      ctx.stroke();
      ctx.lineWidth = 1;
      ctx.fillStyle = '#fff';
      ctx.fillRect(bx, by, bw, bh);
    } else if (tipo === 'T' && it[3]) {
      const img = imagemLegenda(it[3], r);
      ctx.drawImage(img, it[1], it[2], img.width / r, img.height / r);
    }
  }
  fecha();
}

function texto_(ctx, x, y, texto, f, fundo, lw) {
  ctx.fillStyle = fundo;
  ctx.fillRect(x, y, lw, f.alt);
  ctx.fillStyle = '#000';
  ctx.font = `${f.px}px ${FAMILIA}`;
  ctx.fillText(texto, x, y + f.asc, lw + 1);
}

function desenha() {
  const [w, h] = tamanhoFigura();
  const tela = $('tela');
  let canvas = tela.querySelector('canvas');
  if (!canvas) {
    canvas = document.createElement('canvas');
    canvas.setAttribute('aria-hidden', 'true');
    tela.append(canvas);
  }
  // The zoom scales the figure as the screen's density does: the same items,
  // drawn at more pixels.
  const z = escalaZoom();
  const r = (window.devicePixelRatio || 1) * z;
  if (canvas.width !== Math.round(w * r) || canvas.height !== Math.round(h * r)) {
    canvas.width = Math.round(w * r);
    canvas.height = Math.round(h * r);
    canvas.style.width = `${w * z}px`;
    canvas.style.height = `${h * z}px`;
  }
  const ctx = canvas.getContext('2d', { alpha: false });
  ctx.setTransform(r, 0, 0, r, 0, 0);
  const v = { x: tela.scrollLeft / z, y: tela.scrollTop / z, w: (tela.clientWidth || w * z) / z, h: (tela.clientHeight || h * z) / z };
  ctx.save();
  ctx.beginPath();
  ctx.rect(v.x, v.y, v.w, v.h);
  ctx.clip();
  ctx.fillStyle = '#fff';
  ctx.fillRect(v.x, v.y, v.w, v.h);
  const g = ui.gesto;
  // While a label is dragged only the labels are drawn, as on the desktop.
  // The figure's items change with the program and the view state only (the
  // run's colours, the verification's and the exercise's marks, the
  // breakpoints): a rubber band or the keyboard cursor repaints the same
  // figure.
  const arrasto = !!(g && g.tipo === 'arrasto');
  const chave = `${M.versao()}|${M.versaoVista()}|${arrasto}`;
  if (chave !== ui.chaveItens) {
    ui.itens = JSON.parse(M.itens(arrasto));
    ui.chaveItens = chave;
  }
  pintaItens(ctx, ui.itens, r, v);
  ctx.lineWidth = 1;
  if (g && g.tipo === 'seta') {
    const o = ui.est.rotulos[g.indice];
    ctx.beginPath();
    ctx.moveTo(o.x + 30.5, o.y + 40.5);
    ctx.lineTo(g.x + 0.5, g.y + 0.5);
    ctx.setLineDash([1, 1]);
    ctx.strokeStyle = '#000';
    ctx.stroke();
    ctx.setLineDash([]);
  }
  if (g && g.tipo === 'arrasto') {
    ctx.setLineDash([4, 2]);
    ctx.strokeStyle = '#000';
    ctx.strokeRect(g.x - 30 + 0.5, g.y - 20 + 0.5, 60, 40);
    ctx.setLineDash([]);
  }
  if (ui.cursor.visivel) {
    const { x, y } = ui.cursor;
    ctx.beginPath();
    ctx.moveTo(x - 8, y + 0.5); ctx.lineTo(x + 9, y + 0.5);
    ctx.moveTo(x + 0.5, y - 8); ctx.lineTo(x + 0.5, y + 9);
    ctx.strokeStyle = '#0060df';
    ctx.stroke();
  }
  ctx.restore();
}

// The program as text beside the drawing, for a screen reader and the
// keyboard: the core's lines, as the desktop's "Programa em Texto" has them.
function escreveTexto() {
  const div = $('textoPrograma');
  const t = JSON.parse(M.texto());
  let html = `<p id="textoResumo">${esc(t.resumo)}</p>`;
  // Each line says its own number: no list markers.
  html += `<h3>Rótulos (${t.rotulos.length})</h3><ol class="linhas">`;
  t.rotulos.forEach((linha, i) => {
    html += `<li><button data-rotulo="${i}" aria-label="${esc(linha)}">${esc(linha)}</button></li>`;
  });
  html += `</ol><h3>Transições (${t.transicoes.length})</h3><ol class="linhas">`;
  t.transicoes.forEach((tr, i) => {
    html += `<li><span>${esc(tr.texto)}</span> <button data-transicao="${i}" aria-label="Excluir transição ${i + 1}: ${esc(tr.texto)}" ${ui.modo !== 'edicao' ? 'disabled' : ''}>Excluir</button></li>`;
  });
  html += '</ol>';
  if (t.executado) html += `<p id="textoExecucao" role="status">${esc(t.executado)}</p>`;
  div.innerHTML = html;
}
const esc = (s) => String(s).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// X as one row of cells that grows with its word, and one empty cell where
// the next symbol goes; the row shows the cells in view only (a word of a
// million symbols paints as fast as one of ten), scrolled as a whole.
const CELULA_X = 16; // px, as the style has it
function mostraX() {
  const celulas = $('celulas');
  const faixa = $('faixaX');
  const n = M.tamanhoX();
  const de = Math.min(n, Math.floor(celulas.scrollLeft / CELULA_X));
  // As many cells as the row could show at its widest.
  const cabem = Math.ceil(($('variavel').clientWidth || window.innerWidth) / CELULA_X) + 2;
  const simbolos = [...M.xFaixa(de, cabem)];
  const chave = `${n}|${de}|${simbolos.join('')}`;
  if (chave === ui.chaveX) return;
  ui.chaveX = chave;
  let html = '';
  for (const c of simbolos) html += `<span>${esc(c)}</span>`;
  if (de + simbolos.length >= n) html += '<span class="proxima"></span>';
  faixa.style.width = `${(n + 1) * CELULA_X}px`;
  faixa.style.paddingLeft = `${de * CELULA_X}px`;
  faixa.innerHTML = html;
  const inicio = n <= 200 ? M.xFaixa(0, n) : `${M.xFaixa(0, 200)}… (${n.toLocaleString('pt-BR')} símbolos)`;
  celulas.setAttribute('aria-label', `Variável X: ${n === 0 ? 'vazia' : inicio}`);
}

function atualizaControles() {
  const edicao = ui.modo === 'edicao';
  const e = ui.est;
  const temPartida = e.rotulos.some((r) => r.tipo === 0);
  for (const b of document.querySelectorAll('#instrucoes button')) {
    const t = b.dataset.tool;
    const armado = String(ui.ferramenta) === t;
    b.disabled = !ui.est.definido || !edicao;
    b.setAttribute('aria-pressed', armado ? 'true' : 'false');
    if (t === '0') b.hidden = temPartida;
  }
  $('tela').classList.toggle('armado', ui.ferramenta !== null);
  $('bVerifica').disabled = !ui.est.definido || !edicao;
  $('bDesfaz').disabled = !ui.est.podeDesfazer || !edicao;
  $('bRefaz').disabled = !ui.est.podeRefazer || !edicao;
  $('bDesfaz').title = ui.est.nomeDesfazer ? `Desfazer ${ui.est.nomeDesfazer}` : 'Desfazer';
  $('bRefaz').title = ui.est.nomeRefazer ? `Refazer ${ui.est.nomeRefazer}` : 'Refazer';
  $('bTesta').disabled = !ui.est.definido;
  $('instrucoes').hidden = !edicao;
  $('execucao').hidden = edicao;
  $('titulo').textContent = ui.est.temArquivo ? `Fluxograma - ${ui.est.nomePrograma}` : 'Fluxograma';
  for (const id of ['bNovo', 'bAbrir', 'bDefine']) $(id).disabled = !edicao;
  atualizaMenus();
}

// --- Long lists ---------------------------------------------------------------

// A long list shown as a view, as the desktop's list views are: only the rows
// in sight (and a few around them) are in the document, in a box as tall as
// all of them, so that 20,000 rows open as fast as ten. Every row has the same
// height. The keyboard walks the rows (arrows, Page Up, Page Down, Home, End)
// and the row it is on holds the focus; each row tells a screen reader its
// place in the whole list.
class VistaLonga {
  // caixa: the element that scrolls; conteudo: the element as tall as all the
  // rows; linhas: the element that holds the rows shown; linha(i, foco): the
  // HTML of row i (`foco`: tabindex 0 on it, -1 otherwise).
  constructor(caixa, conteudo, linhas, linha, { aoEnter } = {}) {
    Object.assign(this, { caixa, conteudo, linhas, linha, aoEnter, total: 0, atual: 0, altura: 0, faixa: '' });
    caixa.addEventListener('scroll', () => this.mostra(), { passive: true });
    linhas.addEventListener('keydown', (e) => this.tecla(e));
    linhas.addEventListener('focusin', (e) => {
      const i = e.target.closest('[data-i]')?.dataset.i;
      if (i !== undefined && +i !== this.atual) { this.atual = +i; this.faixa = ''; this.mostra(); }
    });
  }

  define(total) {
    // A new list opens at its first row.
    this.total = total;
    this.caixa.scrollTop = 0;
    this.atual = 0;
    this.altura = 0;
    this.faixa = '';
    this.mostra();
  }

  mostra() {
    if (!this.altura && this.total) {
      // One row's height, as the style draws it.
      this.linhas.innerHTML = this.linha(0, true);
      this.altura = this.linhas.firstElementChild.getBoundingClientRect().height || 18;
    }
    const h = this.altura || 18;
    const visiveis = Math.ceil((this.caixa.clientHeight || 400) / h);
    const de = Math.max(0, Math.floor(this.caixa.scrollTop / h) - 10);
    const ate = Math.min(this.total, de + visiveis + 20);
    const focado = this.linhas.contains(document.activeElement);
    // Scrolled away from the row the keyboard is on: the keyboard goes on
    // from the first row in view.
    if (focado && (this.atual < de || this.atual >= ate)) this.atual = Math.min(this.total - 1, Math.ceil(this.caixa.scrollTop / h));
    const faixa = `${de}|${ate}|${this.atual}`;
    if (faixa === this.faixa) return;
    this.faixa = faixa;
    this.conteudo.style.height = `${this.total * h + (this.conteudo.dataset.extra ? +this.conteudo.dataset.extra : 0)}px`;
    this.conteudo.style.paddingTop = `${de * h}px`;
    let html = '';
    for (const [i, t] of this.linhasDe(de, ate)) html += this.linha(i, i === this.atual, t);
    this.linhas.innerHTML = html;
    if (focado) this.linhas.querySelector(`[data-i="${this.atual}"]`)?.focus({ preventScroll: true });
  }

  // The rows' data, fetched a window at a time when a source gives it.
  linhasDe(de, ate) {
    const dados = this.fonte ? this.fonte(de, ate - de) : null;
    const r = [];
    for (let i = de; i < ate; i++) r.push([i, dados ? dados[i - de] : undefined]);
    return r;
  }

  vaiPara(i) {
    if (!this.total) return;
    this.atual = Math.max(0, Math.min(this.total - 1, i));
    const h = this.altura || 18;
    const topo = this.atual * h, cabe = this.caixa.clientHeight - h - (+this.conteudo.dataset.extra || 0);
    if (topo < this.caixa.scrollTop) this.caixa.scrollTop = topo;
    else if (topo > this.caixa.scrollTop + cabe) this.caixa.scrollTop = topo - cabe;
    this.faixa = '';
    this.mostra();
    this.linhas.querySelector(`[data-i="${this.atual}"]`)?.focus({ preventScroll: true });
  }

  tecla(e) {
    const pagina = Math.max(1, Math.floor(this.caixa.clientHeight / (this.altura || 18)) - 1);
    const passos = { ArrowDown: 1, ArrowUp: -1, PageDown: pagina, PageUp: -pagina, Home: -Infinity, End: Infinity };
    if (e.key in passos) {
      e.preventDefault();
      const d = passos[e.key];
      this.vaiPara(d === -Infinity ? 0 : d === Infinity ? this.total - 1 : this.atual + d);
    } else if (e.key === 'Enter' && this.aoEnter) {
      e.preventDefault();
      this.aoEnter(this.atual);
    }
  }
}

// --- Tools and the canvas -----------------------------------------------------

function arma(t) {
  if (!ui.est.definido || ui.modo !== 'edicao') return;
  if (t === 2) {
    preencheLista('aLista', false);
    $('aSimbolo').value = '';
    $('dAtrib').showModal();
    return;
  }
  if (t === 3) {
    $('dParada').showModal();
    return;
  }
  ui.ferramenta = t;
  atualizaControles();
  status(`Ferramenta armada: ${document.querySelector(`[data-tool="${t}"]`).getAttribute('aria-label')}`);
}

function desarma() {
  if (ui.ferramenta !== null) status('');
  ui.ferramenta = null;
  atualizaControles();
}

function preencheLista(id, comVazio) {
  const l = $(id);
  const simbolos = [...ui.est.alfabeto, ui.est.auxiliar];
  if (comVazio) simbolos.push(ui.est.vazio);
  l.innerHTML = simbolos.map((s) => `<option value="${esc(s)}">`).join('');
}

async function pressiona(x, y) {
  if (ui.modo !== 'edicao') return;
  const t = ui.ferramenta;
  if (t === 0 || t === 1 || t === 2 || t === 3) {
    desarma();
    edita(() => M.criaRotulo(t, x, y, ui.simboloAtrib, ui.paradaAceita) >= 0);
    return;
  }
  if (t === 'tr') {
    desarma();
    const i = M.arrastar(x, y);
    if (i >= 0) ui.gesto = { tipo: 'seta', indice: i, x, y };
    desenha();
    return;
  }
  if (t === 'ex') {
    desarma();
    if (!ui.est.rotulos.length) {
      await mensagem('Não existe Rótulo');
      return;
    }
    const i = M.arrastar(x, y);
    if (i >= 0) edita(() => M.excluiRotulo(i));
    return;
  }
  const i = M.arrastar(x, y);
  if (i >= 0) {
    ui.gesto = { tipo: 'arrasto', indice: i, x, y };
    desenha();
  }
}

function move(x, y) {
  if (!ui.gesto) return;
  ui.gesto.x = x;
  ui.gesto.y = y;
  desenha();
}

function solta(x, y) {
  const g = ui.gesto;
  ui.gesto = null;
  if (!g) return;
  if (g.tipo === 'arrasto') {
    edita(() => M.moveRotulo(g.indice, x - 30, y - 20));
    return;
  }
  const j = M.arrastar(x, y);
  const origem = ui.est.rotulos[g.indice];
  if (j < 0 || (j === g.indice && origem.tipo !== 1)) {
    desenha();
    return;
  }
  if (origem.tipo === 1) {
    ui.pendente = { origem: g.indice, destino: j };
    preencheLista('tLista', true);
    $('tSimbolo').value = '';
    desenha();
    $('dTransLer').showModal();
    return;
  }
  edita(() => M.criaTransicao(g.indice, j, '') >= 0);
}

// A pointer's place in the drawing's own pixels, whatever the zoom.
function pontoDo(evento) {
  const r = $('tela').querySelector('canvas').getBoundingClientRect();
  const z = escalaZoom();
  return [Math.floor((evento.clientX - r.left) / z), Math.floor((evento.clientY - r.top) / z)];
}

// The zoom is the view's: the core's steps from the real size up, as on the
// desktop, and below it the page's own, so that a large figure fits a small
// window.
const NIVEIS_MENORES = [25, 33, 50, 67, 75];
const zoomAtual = () => ui.zoomMenor || ui.est?.zoom || 100;
const escalaZoom = () => zoomAtual() / 100;
function zoomSeguinte(z, aumenta) {
  if (aumenta) return z < 100 ? NIVEIS_MENORES.find((n) => n > z) ?? 100 : Modulo.Maquina.zoomSeguinte(z, true);
  if (z <= 100) return [...NIVEIS_MENORES].reverse().find((n) => n < z) ?? z;
  return Modulo.Maquina.zoomSeguinte(z, false);
}

// The zoom steps are the core's, as on the desktop: Ctrl++ and Ctrl+- step,
// Ctrl+0 goes back to the real size, Ctrl + wheel steps about the pointer.
function defineZoom(z, fixo) {
  const tela = $('tela');
  const antes = escalaZoom();
  const [fx, fy] = fixo || [tela.scrollLeft / antes, tela.scrollTop / antes];
  const dx = fx * antes - tela.scrollLeft, dy = fy * antes - tela.scrollTop;
  ui.zoomMenor = z < 100 ? z : 0;
  M.defineZoom(Math.max(100, z));
  mudou();
  const depois = escalaZoom();
  tela.scrollLeft = fx * depois - dx;
  tela.scrollTop = fy * depois - dy;
  mostraZoom();
  status(`Zoom: ${zoomAtual()}%`);
}
const aumentaZoom = (fixo) => defineZoom(zoomSeguinte(zoomAtual(), true), fixo);
const diminuiZoom = (fixo) => defineZoom(zoomSeguinte(zoomAtual(), false), fixo);

function mostraZoom() {
  const z = zoomAtual();
  $('indicadorZoom').textContent = `${z} %`;
  $('indicadorZoom').setAttribute('aria-label', `Zoom ${z} %, Tamanho Real`);
}

// The zoom at which the whole figure fits the window.
function ajustaZoom() {
  const tela = $('tela');
  const [w, h] = tamanhoFigura();
  const cabe = Math.min((tela.clientWidth - 2) / w, (tela.clientHeight - 2) / h) * 100;
  // Smaller than the real size: exactly what fits; larger: the core's step.
  let z = cabe < 100 ? Math.max(10, Math.floor(cabe)) : 100;
  for (let maior = zoomSeguinte(z, true); z >= 100 && maior > z && maior <= cabe; maior = zoomSeguinte(z, true)) z = maior;
  defineZoom(z, [0, 0]);
  tela.scrollLeft = 0;
  tela.scrollTop = 0;
}

function ligaTela() {
  const tela = $('tela');
  // Pointers (mouse, pen, touch): a press on a label or with a tool armed
  // edits as the desktop's mouse does; a press on empty space drags the view;
  // two fingers pinch the zoom.
  const toques = new Map();
  const distancia = () => { const [a, b] = [...toques.values()]; return Math.hypot(a[0] - b[0], a[1] - b[1]) || 1; };
  tela.addEventListener('pointerdown', (e) => {
    if (e.button !== 0) return;
    tela.setPointerCapture(e.pointerId);
    toques.set(e.pointerId, [e.clientX, e.clientY]);
    if (toques.size === 2) {
      ui.gesto = null;
      ui.panorama = null;
      ui.pinca = { d: distancia() };
      desenha();
      return;
    }
    if (toques.size > 2) return;
    ui.cursor.visivel = false;
    const [x, y] = pontoDo(e);
    if (ui.ferramenta === null && (ui.modo !== 'edicao' || M.arrastar(x, y) < 0)) {
      ui.panorama = { x: e.clientX, y: e.clientY, l: tela.scrollLeft, t: tela.scrollTop };
      tela.classList.add('panorama');
      return;
    }
    pressiona(x, y);
  });
  tela.addEventListener('pointermove', (e) => {
    if (toques.has(e.pointerId)) toques.set(e.pointerId, [e.clientX, e.clientY]);
    if (ui.pinca && toques.size === 2) {
      const d = distancia(), razao = d / ui.pinca.d;
      if (razao > 1.2 || razao < 1 / 1.2) {
        const [a, b] = [...toques.values()];
        const fixo = pontoDo({ clientX: (a[0] + b[0]) / 2, clientY: (a[1] + b[1]) / 2 });
        if (razao > 1) aumentaZoom(fixo); else diminuiZoom(fixo);
        ui.pinca.d = d;
      }
      return;
    }
    if (ui.panorama) {
      tela.scrollLeft = ui.panorama.l - (e.clientX - ui.panorama.x);
      tela.scrollTop = ui.panorama.t - (e.clientY - ui.panorama.y);
      return;
    }
    if (ui.gesto) move(...pontoDo(e));
  });
  const fim = (e) => {
    toques.delete(e.pointerId);
    if (ui.pinca) { if (toques.size < 2) ui.pinca = null; return; }
    if (ui.panorama) { ui.panorama = null; tela.classList.remove('panorama'); return; }
    if (e.type === 'pointercancel') { ui.gesto = null; desenha(); return; }
    solta(...pontoDo(e));
  };
  tela.addEventListener('pointerup', fim);
  tela.addEventListener('pointercancel', fim);
  tela.addEventListener('keydown', async (e) => {
    const c = ui.cursor;
    const passo = e.shiftKey ? 1 : 10;
    const setas = { ArrowLeft: [-passo, 0], ArrowRight: [passo, 0], ArrowUp: [0, -passo], ArrowDown: [0, passo] };
    if (setas[e.key]) {
      e.preventDefault();
      c.x = Math.max(0, c.x + setas[e.key][0]);
      c.y = Math.max(0, c.y + setas[e.key][1]);
      c.visivel = true;
      if (ui.gesto) move(c.x, c.y); else desenha();
      const i = M.arrastar(c.x, c.y);
      status(`Cursor em ${c.x}, ${c.y}${i >= 0 ? `, sobre o rótulo ${i}: ${ui.est.rotulos[i].texto}` : ''}`);
      return;
    }
    if (e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      c.visivel = true;
      if (ui.gesto) {
        solta(c.x, c.y);
        return;
      }
      const ferramenta = ui.ferramenta;
      await pressiona(c.x, c.y);
      // A placed label, a deletion: one press and release. A drag or a
      // transition goes on until the next Enter.
      if (!ui.gesto && ferramenta === null) desenha();
      if (ui.gesto) status(ui.gesto.tipo === 'arrasto' ? 'Movendo o rótulo: setas e Enter para soltar' : 'Transição: leve o cursor ao destino e pressione Enter');
      return;
    }
    if (e.key === 'Escape' && ui.gesto) {
      ui.gesto = null;
      desenha();
      return;
    }
    // F9: a breakpoint on the label under the cursor, or off it, as on the
    // desktop (in the run too).
    if (e.key === 'F9') {
      e.preventDefault();
      const i = M.arrastar(c.x, c.y);
      if (i >= 0) {
        M.alternaPonto(i);
        escreveTexto();
        desenha();
        status(M.temPonto(i) ? `Ponto de parada no rótulo ${i + 1}` : `Sem ponto de parada no rótulo ${i + 1}`);
      }
      return;
    }
    if (e.key === 'Delete' && ui.modo === 'edicao' && ui.est.definido) {
      const i = M.arrastar(c.x, c.y);
      if (i >= 0) edita(() => M.excluiRotulo(i));
    }
  });
  tela.addEventListener('scroll', () => requestAnimationFrame(desenha), { passive: true });
  $('celulas').addEventListener('scroll', () => requestAnimationFrame(mostraX), { passive: true });
  tela.addEventListener('focus', () => { ui.cursor.visivel = true; desenha(); });
  tela.addEventListener('blur', () => { ui.cursor.visivel = false; if (!ui.gesto) desenha(); });
}

// --- Dialogs of the editor ------------------------------------------------------

function ligaDialogos() {
  let alfabeto = [];
  let escolhido = -1;
  const mostraAlfabeto = () => {
    $('fAlfabeto').innerHTML = alfabeto.map((s, i) => `<span role="option" aria-selected="${i === escolhido}" data-i="${i}">${esc(s)}</span>`).join('');
  };
  $('bDefine').addEventListener('click', () => {
    alfabeto = [...ui.est.alfabeto];
    escolhido = -1;
    $('fAux').value = ui.est.auxiliar;
    $('fVazio').value = ui.est.vazio;
    $('fNome').value = ui.est.nome;
    mostraAlfabeto();
    $('dDefine').showModal();
  });
  $('fInserir').addEventListener('click', () => {
    const s = $('fSimbolo').value;
    if (!s) return;
    alfabeto.push(s);
    $('fSimbolo').value = '';
    mostraAlfabeto();
    $('fSimbolo').focus();
  });
  $('fSimbolo').addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); $('fInserir').click(); } });
  const exclui = () => {
    if (alfabeto.length <= 1 || escolhido < 0) return;
    alfabeto.splice(escolhido, 1);
    escolhido = Math.min(escolhido, alfabeto.length - 1);
    mostraAlfabeto();
  };
  $('fAlfabeto').addEventListener('click', (e) => { const i = e.target.dataset?.i; if (i !== undefined) { escolhido = +i; mostraAlfabeto(); } });
  $('fAlfabeto').addEventListener('dblclick', exclui);
  $('fAlfabeto').addEventListener('keydown', (e) => {
    if (e.key === 'ArrowRight') escolhido = Math.min(alfabeto.length - 1, escolhido + 1);
    else if (e.key === 'ArrowLeft') escolhido = Math.max(0, escolhido - 1);
    else if (e.key === 'Delete') exclui();
    else return;
    e.preventDefault();
    mostraAlfabeto();
  });
  $('fOk').addEventListener('click', async () => {
    if (!alfabeto.length || alfabeto[0] === '') {
      await mensagem('Insira o alfabeto de entrada');
      return;
    }
    const erro = edita(() => M.defineDefinicao(alfabeto.join('\n'), $('fAux').value, $('fVazio').value, $('fNome').value));
    if (erro) { await mensagem(erro); return; }
    $('dDefine').close();
  });
  $('fCancela').addEventListener('click', () => $('dDefine').close());

  $('aOk').addEventListener('click', () => {
    ui.simboloAtrib = $('aSimbolo').value;
    $('dAtrib').close('ok');
    ui.ferramenta = 2;
    atualizaControles();
    $('tela').focus();
  });
  $('aCancela').addEventListener('click', () => $('dAtrib').close());
  $('aSimbolo').addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); $('aOk').click(); } });
  $('qOk').addEventListener('click', () => {
    ui.paradaAceita = document.querySelector('input[name="parada"]:checked')?.value === 'Aceita';
    $('dParada').close('ok');
    ui.ferramenta = 3;
    atualizaControles();
    $('tela').focus();
  });
  $('qCancela').addEventListener('click', () => $('dParada').close());
  $('tOk').addEventListener('click', () => {
    const p = ui.pendente;
    ui.pendente = null;
    $('dTransLer').close();
    if (p) edita(() => M.criaTransicao(p.origem, p.destino, $('tSimbolo').value) >= 0);
    $('tela').focus();
  });
  $('tSimbolo').addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); $('tOk').click(); } });
  $('tCancela').addEventListener('click', () => { ui.pendente = null; $('dTransLer').close(); desenha(); });

  $('bX').addEventListener('click', () => { $('pPalavra').value = ''; $('dPalavra').showModal(); });
  $('pOk').addEventListener('click', async () => {
    const erro = M.defineX($('pPalavra').value);
    if (erro) { await mensagem(erro); return; }
    $('dPalavra').close();
    mostraX();
  });
  $('pPalavra').addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); $('pOk').click(); } });
}

// --- Verification and execution ------------------------------------------------

function ligaExecucao() {
  $('bVerifica').addEventListener('click', () => {
    const v = JSON.parse(M.verifica());
    $('vMemo').value = v.linhas.join('\n');
    $('vBotao').textContent = v.ok ? 'OK!' : 'Erro!';
    $('vBotao').onclick = () => {
      $('dVerifica').close();
      if (v.ok) entraExecucao();
      else if (v.erro >= 0) {
        M.marcaErro(v.erro);
        desenha();
      }
    };
    $('dVerifica').showModal();
    $('vBotao').focus();
  });
  $('eExec').addEventListener('click', () => executa());
  $('ePasso').addEventListener('click', () => passo());
  $('eVolta').addEventListener('click', () => volta());
  $('eAnima').addEventListener('click', () => anima());
  $('ePara').addEventListener('click', () => para());
  $('eVoltar').addEventListener('click', () => saiExecucao());
  // The trace window's rows come from the core a window at a time.
  const traco = new VistaLonga($('lTraco'), $('lConteudo'), $('lLinhas'),
    (i, foco, l = JSON.parse(M.tracoFaixa(i, 1))[0]) => `<div role="listitem" data-i="${i}" aria-posinset="${i + 1}" aria-setsize="${traco.total}" tabindex="${foco ? 0 : -1}">${l === '' ? '&nbsp;' : esc(l)}</div>`);
  traco.fonte = (de, n) => JSON.parse(M.tracoFaixa(de, n));
  $('eLista').addEventListener('click', () => {
    $('dLista').showModal();
    traco.define(M.tracoTamanho());
    $('lLinhas').querySelector('[data-i]')?.focus();
  });
  $('lOk').addEventListener('click', () => $('dLista').close());
  $('lSalvar').addEventListener('click', () => baixa('semnome.txt', M.tracoArquivo(), 'text/plain'));
  $('lImprimir').addEventListener('click', () => imprimeTraco(JSON.parse(M.traco())));
}

// The trace printed as the desktop prints it: one printed line per line, in
// 12 points, the job titled "Arquivo VREN". The browser's own print dialog
// chooses the printer (or a PDF); a frame of its own holds only the lines.
function imprimeTraco(linhas) {
  const quadro = document.createElement('iframe');
  quadro.setAttribute('aria-hidden', 'true');
  quadro.style.cssText = 'position:fixed;width:0;height:0;border:0;visibility:hidden';
  document.body.appendChild(quadro);
  const doc = quadro.contentDocument;
  doc.open();
  doc.write('<!doctype html><html><head><meta charset="utf-8"><title>Arquivo VREN</title>' +
            '<style>@page{margin:2cm}body{margin:0}pre{font:12pt monospace;white-space:pre-wrap;' +
            'overflow-wrap:anywhere;margin:0}</style></head><body><pre></pre></body></html>');
  doc.close();
  doc.querySelector('pre').textContent = linhas.join('\n');
  ui.impressao = {titulo: doc.title, texto: doc.querySelector('pre').textContent};
  const janela = quadro.contentWindow;
  const fim = () => quadro.remove();
  janela.addEventListener('afterprint', fim, {once: true});
  janela.focus();
  janela.print();
  // A browser whose print() returns at once still gets its copy; the frame
  // goes once it is no longer needed.
  setTimeout(() => { if (quadro.isConnected && !janela.matchMedia('print').matches) fim(); }, 60000);
}

function entraExecucao() {
  ui.modo = 'execucao';
  desarma();
  M.prepara();
  atualizaControles();
  escreveTexto();
  desenha();
  $('eExec').focus();
  contador();
  botoesExecucao();
}

function saiExecucao() {
  M.sai();
  ui.modo = 'edicao';
  atualizaControles();
  escreveTexto();
  desenha();
}

function contador() {
  $('eContador').textContent = `Rótulos executados: ${M.executados()}`;
}

function botoesExecucao() {
  const rodando = M.rodando();
  for (const id of ['eExec', 'ePasso', 'eVolta', 'eAnima', 'eVoltar', 'eLista']) $(id).disabled = rodando;
  $('ePara').disabled = !rodando;
}

// The run session's call back: at once through a message (no timer's
// clamp), or after the time it asks for (an animation's next label).
const canal = new MessageChannel();
let aoCanal = null;
canal.port1.onmessage = () => { const f = aoCanal; aoCanal = null; if (f) f(); };
function chamaEm(ms, f) {
  if (ms <= 0) { aoCanal = f; canal.port2.postMessage(0); } else setTimeout(f, ms);
}

// While a run or an animation goes: the session does what is due, the page
// shows it (at screen rate: the session paces its own notices) and tells its
// end or pause.
function ciclo() {
  if (ui.ciclo) return;
  const vez = async () => {
    ui.ciclo = false;
    M.avanca();
    // The counter, X and the figure follow the run at most every 50 ms (and
    // in a frame of the screen), not at the slices' rate: painting a long X
    // and the figure at every slice would halve the run's speed.
    const agora = performance.now();
    if (!ui.pintura && agora - (ui.pintadoEm || 0) >= 50) {
      ui.pintura = requestAnimationFrame(() => {
        ui.pintura = 0;
        ui.pintadoEm = performance.now();
        contador();
        mostraX();
        desenha();
      });
    }
    await trataEventos();
    const ms = M.agenda();
    if (ms >= 0) {
      ui.ciclo = true;
      chamaEm(ms, vez);
    } else {
      botoesExecucao();
    }
  };
  const ms = M.agenda();
  if (ms >= 0) {
    ui.ciclo = true;
    chamaEm(ms, vez);
  }
  botoesExecucao();
}

// What the run told: its end (with the window's message) or a pause.
async function trataEventos() {
  for (const e of JSON.parse(M.eventos())) {
    mostraX();
    contador();
    escreveTexto();
    desenha();
    botoesExecucao();
    if (e.tipo === 'terminada') {
      await mensagem(Modulo.Maquina.mensagem(e.resultado));
      M.aposMensagem(e.resultado);
      desenha();
    } else if (e.tipo === 'suspendida') {
      status(e.ponto ? 'Parado antes de um ponto de parada' : 'Computação suspensa: Passo a Passo, Animar ou Realiza Computação continuam');
    }
  }
}

function executa() {
  if (M.rodando()) return;
  if (M.suspensa()) M.prossegue(); else M.executa();
  ciclo();
  trataEventos();
}

async function passo() {
  const p = JSON.parse(M.passo());
  desenha();
  mostraX();
  contador();
  escreveTexto();
  // A halt, an undefined read or no start label ends the step with its
  // message; a label without an exit says nothing.
  if (['ACEITA', 'REJEITADA', 'INDEFINICAO', 'SEM_PARTIDA'].includes(p.resultado)) {
    await mensagem(Modulo.Maquina.mensagem(p.resultado));
    M.aposMensagem(p.resultado);
    desenha();
  }
  return p.resultado;
}

function volta() {
  const p = JSON.parse(M.volta());
  desenha();
  mostraX();
  contador();
  escreveTexto();
  if (!p.resultado) status('Não há passo para voltar');
}

function anima() {
  if (M.rodando()) return;
  M.defineVelocidade(Math.min(50, Math.max(1, +$('eVel').value || 5)));
  M.anima();
  ciclo();
  trataEventos();
}

function para() {
  M.para();
  trataEventos();
  botoesExecucao();
}

// --- Files, figures, links --------------------------------------------------------

const temAcessoArquivos = () => typeof window.showOpenFilePicker === 'function' && typeof window.showSaveFilePicker === 'function';

// The save question before a command that would throw the work away: false
// when the user cancels (or the save failed).
async function podeDescartar() {
  if (!ui.est.modificado || !ui.est.rotulos.length) return true;
  const r = await mensagem('Deseja Salvar o Fluxograma VREN?', ['Sim', 'Não']);
  if (r === null) return false;
  if (r === 'Sim') return salva(false);
  return true;
}

// Opens a .vrn's bytes: a new history, X empty. An example or a link is no
// file's (`comoNovo`): Save then asks for a name.
async function abreBytes(bytes, nome, { comoNovo = false } = {}) {
  const erro = M.abre(bytes, comoNovo ? '' : nome);
  if (erro) {
    await mensagem(`Não foi possível abrir ${nome}: ${erro}`);
    return false;
  }
  if (comoNovo) ui.arquivo = null;
  M.defineX('');
  mudou();
  mostraX();
  return true;
}

async function abre() {
  if (temAcessoArquivos()) {
    try {
      if (!(await podeDescartar())) return;
      const [handle] = await showOpenFilePicker({ types: [{ description: 'Fluxogramas VREN (*.vrn)', accept: { 'application/octet-stream': ['.vrn'] } }] });
      const f = await handle.getFile();
      if (await abreBytes(new Uint8Array(await f.arrayBuffer()), f.name)) ui.arquivo = handle;
      atualizaControles();
    } catch (e) { if (e.name !== 'AbortError') await mensagem(String(e.message || e)); }
    return;
  }
  if (!(await podeDescartar())) return;
  $('arquivo').value = '';
  $('arquivo').click();
}

async function salva(comoNovo) {
  const erro = M.erroGravacao();
  if (erro) { await mensagem(erro); return false; }
  const bytes = M.grava();
  // The file opened or saved keeps its name (as the desktop's Save); a new
  // program takes its own name.
  let nome = ui.est.temArquivo && ui.est.arquivo ? ui.est.arquivo.replace(/^.*[\\/]/, '') : `${ui.est.nome || 'semnome'}.vrn`;
  if (temAcessoArquivos()) {
    try {
      let handle = comoNovo ? null : ui.arquivo;
      if (!handle) handle = await showSaveFilePicker({ suggestedName: nome, types: [{ description: 'Fluxograma VREN (*.vrn)', accept: { 'application/octet-stream': ['.vrn'] } }] });
      const w = await handle.createWritable();
      await w.write(bytes);
      await w.close();
      ui.arquivo = handle;
      nome = handle.name;
    } catch (e) {
      if (e.name !== 'AbortError') await mensagem(String(e.message || e));
      return false;
    }
  } else {
    baixa(nome, bytes, 'application/octet-stream');
  }
  M.salvo(nome);
  mudou();
  status(`Programa salvo: ${nome}`);
  return true;
}

async function novo() {
  if (!(await podeDescartar())) return;
  M.novo();
  ui.arquivo = null;
  mudou();
  desarma();
  mostraX();
  atualizaControles();
}

async function figuraPng() {
  baixa(`${ui.est.nome || 'semnome'}.png`, await pngFigura(), 'image/png');
}

async function link(player) {
  const codigo = base64url(await comprime(M.grava()));
  const base = location.href.replace(/#.*$/, '');
  return `${base}#${player ? 'player' : 'p'}=${codigo}`;
}

// The share links in a dialog of their own: one line each, with a button
// that copies it (the clipboard may be refused on file://: the line is then
// selected for the user to copy).
async function copiaLink() {
  $('kPrograma').value = await link(false);
  $('kPlayer').value = await link(true);
  $('kAviso').textContent = '';
  $('dLink').showModal();
  $('kCopiaPrograma').focus();
}

async function copia(campo) {
  try {
    await navigator.clipboard.writeText(campo.value);
    $('kAviso').textContent = 'Link copiado.';
  } catch {
    campo.focus();
    campo.select();
    $('kAviso').textContent = 'Copie o link selecionado (Ctrl+C).';
  }
}

// --- Many words, exercises ---------------------------------------------------------

function ligaLotes() {
  $('bTesta').addEventListener('click', () => $('dTesta').showModal());
  $('wFecha').addEventListener('click', () => $('dTesta').close());
  $('wTestar').addEventListener('click', async () => {
    // The rows, their agreement and the summary are the test-words session's.
    const r = JSON.parse(M.testaPalavras($('wPalavras').value));
    if (r.erro) { await mensagem(r.erro); return; }
    $('wTabela').setAttribute('aria-rowcount', String(r.total + 1));
    tabela.define(r.total);
    $('wResumo').textContent = r.resumo;
  });
  // The table shows only the rows in view, which come from the test-words
  // session a window at a time; double click or Enter on a row puts its word
  // in X.
  const linhaDe = (i) => JSON.parse(M.palavrasFaixa(i, 1))[0];
  const linhaTeste = (i, foco, l = linhaDe(i)) => {
    return `<tr data-i="${i}" aria-rowindex="${i + 2}" tabindex="${foco ? 0 : -1}"><td>${l.palavra === '' ? '(vazia)' : esc(l.palavra)}</td><td>${esc(l.mensagem)}</td><td>${l.passos}</td><td>${esc(l.x)}</td><td>${esc(l.esperado)}</td><td>${l.confere === null ? '' : l.confere ? 'Sim' : 'NÃO'}</td></tr>`;
  };
  const poeEmX = (i) => {
    M.defineX(linhaDe(i).palavra);
    mostraX();
    $('dTesta').close();
  };
  const tabela = new VistaLonga($('wCaixa'), $('wConteudo'), $('wTabela').tBodies[0], linhaTeste, { aoEnter: poeEmX });
  tabela.fonte = (de, n) => JSON.parse(M.palavrasFaixa(de, n));
  $('wTabela').addEventListener('dblclick', (e) => {
    const tr = e.target.closest('tr[data-i]');
    if (tr) poeEmX(+tr.dataset.i);
  });
  $('wGerar').addEventListener('click', async () => {
    const r = JSON.parse(M.passosPorComprimento(+$('wMax').value));
    if (r.erro) { await mensagem(r.erro); return; }
    $('wGrafico').innerHTML = graficoPassos(r.linhas);
    $('wResumo').textContent = r.linhas.map((l) => `comprimento ${l.comprimento}: ${l.palavras} palavras, máximo ${l.maximo}, média ${(+l.media).toFixed(2)}`).join('; ');
  });

  // The bundled exercises and examples, as items of their menus.
  const lista = $('lExercicios');
  for (const e of DADOS.exercicios) {
    const b = document.createElement('button');
    b.setAttribute('role', 'menuitem');
    b.dataset.exercicio = e.nome;
    b.textContent = e.nome;
    lista.append(b);
  }
  const exemplos = $('lExemplos');
  for (const e of DADOS.exemplos) {
    const b = document.createElement('button');
    b.setAttribute('role', 'menuitem');
    b.dataset.exemplo = e.nome;
    b.textContent = e.nome;
    exemplos.append(b);
  }
  $('bConfere').addEventListener('click', confere);
  $('bPoeX').addEventListener('click', () => { if (M.poeDiferencaEmX()) mostraX(); });
}

function graficoPassos(linhas) {
  const maior = Math.max(1, ...linhas.map((l) => l.maximo));
  const w = 24, h = 120;
  let s = `<svg width="${linhas.length * w + 40}" height="${h + 30}" role="img" aria-label="Passos por Comprimento: ${linhas.map((l) => `${l.comprimento}: máximo ${l.maximo}`).join(', ')}">`;
  let mediaPath = '';
  linhas.forEach((l, i) => {
    const a = (l.maximo / maior) * h;
    const m = h - (l.media / maior) * h + 5;
    s += `<rect class="barra-grafico" x="${30 + i * w}" y="${h - a + 5}" width="${w - 6}" height="${a}"/><text x="${30 + i * w + 6}" y="${h + 20}" font-size="10">${l.comprimento}</text>`;
    mediaPath += `${i ? 'L' : 'M'}${30 + i * w + (w - 6) / 2} ${m}`;
  });
  s += `<path d="${mediaPath}" stroke="#c00000" fill="none" stroke-width="2"/><text x="0" y="12" font-size="10">${maior}</text></svg>`;
  return s;
}

function abreArquivoExercicio() {
  const inp = document.createElement('input');
  inp.type = 'file';
  inp.accept = '.vrnx';
  inp.onchange = async () => abreExercicio(new Uint8Array(await inp.files[0].arrayBuffer()), inp.files[0].name.replace(/\.vrnx$/i, ''));
  inp.click();
}

async function abreExemplo(nome) {
  if (ui.modo === 'edicao' && (await podeDescartar())) await abreBytes(deBase64(DADOS.exemplos.find((e) => e.nome === nome).dados), nome, { comoNovo: true });
}

async function abreExercicio(bytes, nome) {
  const erro = M.abreExercicio(bytes, nome);
  if (erro) { await mensagem(`${nome}: ${erro}`); return; }
  $('exercicio').hidden = false;
  abreLado(true);
  mostraExercicio();
}

async function confere() {
  $('resposta').textContent = 'Conferindo...';
  await new Promise((ok) => setTimeout(ok, 0));
  const erro = M.confere();
  if (erro) { await mensagem(`${erro.charAt(0).toUpperCase()}${erro.slice(1)}.`); mostraExercicio(); return; }
  mostraExercicio();
  desenha();
}

// The exercise pane shows what the exercise session holds: an answer about a
// program that has changed since is greyed, with no highlight and no word for X.
function mostraExercicio() {
  const v = M.versaoExercicio();
  if (v === ui.versaoExercicio) return;
  ui.versaoExercicio = v;
  const r = JSON.parse(M.exercicio());
  $('enunciado').textContent = r.aberto ? `${r.titulo}\n\n${r.enunciado}` : '';
  $('resposta').textContent = r.resposta || r.detalhes;
  $('resposta').classList.toggle('desatualizada', r.desatualizada);
  $('bPoeX').hidden = !r.podePorEmX;
  $('graficoNota').innerHTML = r.porComprimento ? graficoNota(r.porComprimento) : '';
  $('graficoNota').classList.toggle('desatualizada', r.desatualizada);
}

function graficoNota(linhas) {
  const w = 16, h = 60;
  let s = `<svg width="${linhas.length * w + 10}" height="${h + 20}" role="img" aria-label="Palavras que conferem, por comprimento: ${linhas.map((l) => `${l.comprimento}: ${l.concordam} de ${l.palavras}`).join(', ')}">`;
  linhas.forEach((l, i) => {
    const a = l.palavras ? (l.concordam / l.palavras) * h : h;
    s += `<rect class="barra-grafico" x="${5 + i * w}" y="${h - a}" width="${w - 4}" height="${a}"/><text x="${5 + i * w}" y="${h + 12}" font-size="9">${l.comprimento}</text>`;
  });
  return s + '</svg>';
}


// --- The app bar: menus, shortcuts, themes, the side column -------------------

const emEdicao = () => ui.modo === 'edicao';
// A command of the run bar can be given while its button can be pressed.
const botaoAtivo = (id) => !$(id).disabled && !$('execucao').hidden;
const temPartida = () => ui.est.rotulos.some((r) => r.tipo === 0);
const ferramenta = (t) => ({
  faz: () => { arma(t); if (ui.ferramenta !== null) $('tela').focus(); },
  pode: () => emEdicao() && ui.est.definido && !(t === 0 && temPartida()),
});

// The menus' commands, as the desktop's menus have them; `pode`: whether the
// command can be given now.
const ACOES = {
  novo: { faz: novo, pode: emEdicao },
  abrir: { faz: abre, pode: emEdicao },
  salvar: { faz: () => salva(false) },
  salvarComo: { faz: () => salva(true) },
  imprimir: { faz: imprimeFigura },
  copiaFigura: { faz: copiaFigura },
  salvaFigura: { faz: () => $('dFigura').showModal() },
  link: { faz: copiaLink },
  desfaz: { faz: desfaz, pode: () => emEdicao() && ui.est.podeDesfazer },
  refaz: { faz: refaz, pode: () => emEdicao() && ui.est.podeRefazer },
  programa: { faz: () => $('bDefine').click(), pode: emEdicao },
  variavelX: { faz: () => $('bX').click() },
  testa: { faz: () => $('bTesta').click(), pode: () => ui.est.definido },
  irFluxograma: { faz: () => $('tela').focus() },
  ferramenta0: ferramenta(0),
  ferramenta1: ferramenta(1),
  ferramenta2: ferramenta(2),
  ferramenta3: ferramenta(3),
  ferramentaex: ferramenta('ex'),
  ferramentatr: ferramenta('tr'),
  textoPrograma: { faz: () => { abreLado(true); $('secaoTexto').scrollIntoView(); $('textoPrograma').querySelector('button')?.focus(); } },
  copiaTexto: { faz: copiaTexto },
  zoomMais: { faz: () => aumentaZoom() },
  zoomMenos: { faz: () => diminuiZoom() },
  zoomReal: { faz: () => defineZoom(100) },
  zoomAjusta: { faz: ajustaZoom },
  verifica: { faz: () => $('bVerifica').click(), pode: () => !$('bVerifica').disabled },
  executa: { faz: executa, pode: () => botaoAtivo('eExec') },
  passo: { faz: passo, pode: () => botaoAtivo('ePasso') },
  volta: { faz: volta, pode: () => botaoAtivo('eVolta') },
  anima: { faz: anima, pode: () => botaoAtivo('eAnima') },
  para: { faz: para, pode: () => botaoAtivo('ePara') },
  lista: { faz: () => $('eLista').click(), pode: () => botaoAtivo('eLista') },
  voltar: { faz: () => $('eVoltar').click(), pode: () => botaoAtivo('eVoltar') && !ui.player },
  ponto: { faz: pontoNoCursor, pode: () => ui.est.rotulos.length > 0 },
  abreExercicio: { faz: abreArquivoExercicio },
  teclado: { faz: mostraTeclado },
  sobre: { faz: () => { $('dSobre').showModal(); $('sOk').focus(); } },
  areaTrabalho: { faz: areaTrabalho, pode: emEdicao },
  ligar: { faz: ligaRotulo, pode: () => emEdicao() && ui.est.rotulos.length > 0 },
};

function atualizaMenus() {
  for (const b of document.querySelectorAll('[role="menu"] [data-acao]')) {
    const a = ACOES[b.dataset.acao];
    b.setAttribute('aria-disabled', a.pode && !a.pode() ? 'true' : 'false');
  }
  for (const b of document.querySelectorAll('[data-exemplo]')) b.setAttribute('aria-disabled', emEdicao() ? 'false' : 'true');
}

function faz(nome) {
  const a = ACOES[nome];
  if (a && (!a.pode || a.pode())) a.faz();
}

// The shortcuts, as on the desktop (a browser keeps a few for itself:
// Ctrl+N, Ctrl+T and Ctrl+W never reach a page).
const TECLAS = {
  'Control+N': 'novo', F2: 'abrir', 'Control+O': 'abrir', 'Control+S': 'salvar', 'Control+Shift+S': 'salvarComo',
  'Control+P': 'imprimir', 'Control+Shift+C': 'copiaFigura', 'Control+Z': 'desfaz', 'Control+Y': 'refaz',
  'Control+Shift+Z': 'refaz', 'Control+D': 'programa', 'Control+Shift+X': 'variavelX', F6: 'irFluxograma',
  'Control+1': 'ferramenta0', 'Control+2': 'ferramenta1', 'Control+3': 'ferramenta2', 'Control+4': 'ferramenta3',
  'Control+5': 'ferramentaex', 'Control+6': 'ferramentatr', 'Control+L': 'ligar', 'Control+Shift+P': 'textoPrograma',
  'Control+Shift+T': 'copiaTexto', 'Control+=': 'zoomMais', 'Control++': 'zoomMais', 'Control+Shift++': 'zoomMais',
  'Control+-': 'zoomMenos', 'Control+0': 'zoomReal', F7: 'verifica', F5: 'executa', F10: 'passo', F11: 'passo',
  'Shift+F11': 'volta', 'Control+F5': 'anima', 'Shift+F5': 'para', 'Control+Shift+L': 'lista', 'Control+F2': 'voltar',
  F1: 'teclado',
};
// Keys that edit text stay the text field's.
const DO_TEXTO = new Set(['Control+Z', 'Control+Y', 'Control+Shift+Z', 'Control+Shift+C', 'Control+Shift+T', 'Control+D']);

function atalho(e) {
  if (e.altKey || e.metaKey || document.querySelector('dialog[open]')) return;
  const tecla = e.key.length === 1 ? e.key.toUpperCase() : e.key;
  const nome = `${e.ctrlKey ? 'Control+' : ''}${e.shiftKey && tecla !== '+' ? 'Shift+' : ''}${tecla}`;
  const acao = TECLAS[nome];
  if (!acao) return;
  const campo = ['INPUT', 'TEXTAREA', 'SELECT'].includes(document.activeElement?.tagName);
  if (campo && (DO_TEXTO.has(nome) || !e.ctrlKey && !/^F\d+$/.test(tecla))) return;
  e.preventDefault();
  fechaMenus();
  faz(acao);
}

// The list of keys in "?" > "Teclado".
const LISTA_TECLAS = [
  ['Ctrl+N', 'Novo programa'], ['F2, Ctrl+O', 'Abrir arquivo'], ['Ctrl+S / Ctrl+Shift+S', 'Salvar / Salvar como'],
  ['Ctrl+P', 'Imprimir o fluxograma'], ['Ctrl+D', 'Criar Programa (alfabeto, símbolos, nome)'], ['Ctrl+Shift+X', 'Variável X'],
  ['Ctrl+Z / Ctrl+Y', 'Desfazer / Refazer'], ['F6', 'Ir para o fluxograma'],
  ['Ctrl+1 ... Ctrl+6', 'Ferramentas: Partida, Ler, Atribuição, Parada, Exclui Rótulo, Transição'],
  ['Setas', 'No fluxograma: movem o cursor (Shift: 1 pixel)'], ['Enter', 'Usa a ferramenta armada ou pega e solta o rótulo sob o cursor'],
  ['Ctrl+L', 'Liga o rótulo sob o cursor a um rótulo escolhido pelo nome'], ['Delete', 'Exclui o rótulo sob o cursor'], ['Esc', 'Cancela o gesto'], ['F9', 'Ponto de parada no rótulo sob o cursor'],
  ['F7', 'Verifica Programa'], ['F5', 'Realiza Computação'], ['F10, F11', 'Realiza Computação Passo a Passo'],
  ['Shift+F11', 'Voltar um Passo'], ['Ctrl+F5', 'Animar Computação'], ['Shift+F5', 'Pára a Computação'],
  ['Ctrl+Shift+L', 'Lista (Execução da Máquina)'], ['Ctrl+F2', 'Voltar (à edição)'], ['Ctrl+Shift+P', 'Programa em Texto'],
  ['Ctrl+Shift+T', 'Copiar como Texto'], ['Ctrl+=, Ctrl+-, Ctrl+0', 'Zoom'], ['Ctrl + roda, pinça', 'Zoom no ponto'],
  ['Arrastar no vazio', 'Move a vista'], ['Enter / Esc', 'Nos diálogos: o botão padrão / fecha'],
];

function mostraTeclado() {
  $('tabelaTeclas').tBodies[0].innerHTML = LISTA_TECLAS.map(([t, a]) => `<tr><td><kbd>${esc(t)}</kbd></td><td>${esc(a)}</td></tr>`).join('');
  $('dTeclado').showModal();
}

// The menus: a menu bar the keyboard walks (arrows, Home, End, Esc), as a
// desktop's menu bar.
let menuAberto = null;
function fechaMenus(devolve = false) {
  if (!menuAberto) return;
  const botao = menuAberto.previousElementSibling;
  menuAberto.hidden = true;
  botao.setAttribute('aria-expanded', 'false');
  menuAberto = null;
  if (devolve) botao.focus();
}
function abreMenu(botao, foca) {
  fechaMenus();
  atualizaMenus();
  menuAberto = botao.nextElementSibling;
  menuAberto.hidden = false;
  botao.setAttribute('aria-expanded', 'true');
  if (foca) itensMenu()[0]?.focus();
}
const itensMenu = () => [...menuAberto.querySelectorAll('[role^="menuitem"]')];
const topos = () => [...document.querySelectorAll('#menus > .menu > button')];

function ligaMenus() {
  const barra = $('menus');
  for (const b of topos()) {
    b.addEventListener('click', () => { if (menuAberto === b.nextElementSibling) fechaMenus(); else abreMenu(b, false); });
    b.addEventListener('pointerenter', () => { if (menuAberto && menuAberto !== b.nextElementSibling) abreMenu(b, false); });
  }
  barra.addEventListener('keydown', (e) => {
    const t = topos();
    const noTopo = t.indexOf(document.activeElement);
    const vai = (d) => {
      const i = noTopo >= 0 ? noTopo : t.indexOf(menuAberto.previousElementSibling);
      const b = t[(i + d + t.length) % t.length];
      if (menuAberto) abreMenu(b, noTopo < 0); else b.focus();
      if (menuAberto && noTopo >= 0) b.focus();
    };
    if (e.key === 'ArrowRight') { e.preventDefault(); vai(1); return; }
    if (e.key === 'ArrowLeft') { e.preventDefault(); vai(-1); return; }
    if (e.key === 'Escape' && menuAberto) { e.preventDefault(); fechaMenus(true); return; }
    if (noTopo >= 0 && (e.key === 'ArrowDown' || e.key === 'Enter' || e.key === ' ')) { e.preventDefault(); abreMenu(t[noTopo], true); return; }
    if (noTopo < 0 && menuAberto) {
      const itens = itensMenu(), i = itens.indexOf(document.activeElement);
      const passos = { ArrowDown: 1, ArrowUp: -1 };
      if (e.key in passos) { e.preventDefault(); itens[(i + passos[e.key] + itens.length) % itens.length].focus(); }
      else if (e.key === 'Home') { e.preventDefault(); itens[0].focus(); }
      else if (e.key === 'End') { e.preventDefault(); itens[itens.length - 1].focus(); }
      else if (e.key === 'Tab') fechaMenus();
    }
  });
  barra.addEventListener('click', async (e) => {
    const item = e.target.closest('[role^="menuitem"]');
    if (!item || !item.closest('[role="menu"]')) return;
    if (item.getAttribute('aria-disabled') === 'true') return;
    fechaMenus(true);
    if (item.dataset.acao) faz(item.dataset.acao);
    else if (item.dataset.exercicio) await abreExercicio(deBase64(DADOS.exercicios.find((x) => x.nome === item.dataset.exercicio).dados), item.dataset.exercicio);
    else if (item.dataset.exemplo) await abreExemplo(item.dataset.exemplo);
    else if (item.dataset.tema !== undefined) aplicaTema(item.dataset.tema, true);
  });
  document.addEventListener('pointerdown', (e) => { if (menuAberto && !e.target.closest('#menus')) fechaMenus(); });
  document.addEventListener('focusin', (e) => { if (menuAberto && !e.target.closest('#menus')) fechaMenus(); });

  $('bLado').addEventListener('click', () => abreLado($('lado').classList.contains('fechado')));
  abreLado(localStorage.getItem('vren.lado') !== 'fechado', false);
  aplicaTema(localStorage.getItem('vren.tema') || '', false);
  $('zMais').addEventListener('click', () => aumentaZoom());
  $('zMenos').addEventListener('click', () => diminuiZoom());
  $('indicadorZoom').addEventListener('click', () => defineZoom(100));
  $('zAjusta').addEventListener('click', ajustaZoom);
  $('kCopiaPrograma').addEventListener('click', () => copia($('kPrograma')));
  $('kCopiaPlayer').addEventListener('click', () => copia($('kPlayer')));
  $('kFecha').addEventListener('click', () => $('dLink').close());
  $('tecladoFecha').addEventListener('click', () => $('dTeclado').close());
  $('sOk').addEventListener('click', () => $('dSobre').close());
  $('gOk').addEventListener('click', confirmaLigacao);
  $('gDestino').addEventListener('dblclick', confirmaLigacao);
  $('gDestino').addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); confirmaLigacao(); } });
  $('gCancela2').addEventListener('click', () => { ui.ligando = null; $('dLigar').close(); $('tela').focus(); });
  $('rOk').addEventListener('click', confirmaArea);
  $('rCancela').addEventListener('click', () => $('dArea').close());
  for (const id of ['rAltura', 'rLargura']) $(id).addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); confirmaArea(); } });
}

// The side column (the exercise and the program as text) opens and closes
// as a whole; the figure takes the room it leaves.
function abreLado(aberto, guarda = true) {
  $('lado').classList.toggle('fechado', !aberto);
  $('bLado').setAttribute('aria-expanded', String(aberto));
  if (guarda) localStorage.setItem('vren.lado', aberto ? 'aberto' : 'fechado');
  if (ui.est) requestAnimationFrame(desenha);
}

// The theme: the system's (light or dark, more contrast), or the one chosen
// in Opções, kept for the next visit. The figure keeps its colours.
function aplicaTema(tema, guarda) {
  if (tema) document.documentElement.dataset.tema = tema; else delete document.documentElement.dataset.tema;
  if (guarda) localStorage.setItem('vren.tema', tema);
  for (const b of document.querySelectorAll('[role="menuitemradio"][data-tema]')) b.setAttribute('aria-checked', String(b.dataset.tema === tema));
}

// "Área de Trabalho...": the canvas's height and width, as the file keeps
// them. As on the desktop, a height of 300 or less and a width of 500 or less
// leave that size as it was; what is not a whole number is said, and nothing
// changes.
function areaTrabalho() {
  $('rAltura').value = String(ui.est.altura);
  $('rLargura').value = String(ui.est.largura);
  $('dArea').showModal();
  $('rAltura').select();
}

async function confirmaArea() {
  const numero = (id, nome) => {
    const t = $(id).value.trim();
    if (!/^[+-]?\d{1,9}$/.test(t)) throw new Error(`${nome}: "${t}" não é um número inteiro.`);
    return parseInt(t, 10);
  };
  let altura, largura;
  try {
    altura = numero('rAltura', 'Altura da Área de Trabalho');
    largura = numero('rLargura', 'Largura da Área de Trabalho');
  } catch (e) {
    await mensagem(e.message);
    return;
  }
  $('dArea').close();
  const a = altura > 300 ? altura : ui.est.altura, l = largura > 500 ? largura : ui.est.largura;
  edita(() => M.defineTamanho(l, a));
  const mantidos = [altura > 300 ? '' : 'a altura (até 300)', largura > 500 ? '' : 'a largura (até 500)'].filter(Boolean);
  status(mantidos.length ? `Área de Trabalho: ${l} × ${a}; ficou como era ${mantidos.join(' e ')}` : `Área de Trabalho: ${l} × ${a}`);
}

// "Ligar Rótulo...": a transition from the label under the keyboard's cursor
// to one chosen by its name, as a drawn one (a read label asks its symbol).
function ligaRotulo() {
  const origem = M.arrastar(ui.cursor.x, ui.cursor.y);
  if (origem < 0) { status('Leve o cursor do fluxograma a um rótulo (setas) para ligá-lo a outro'); $('tela').focus(); return; }
  const nomes = JSON.parse(M.nomesRotulos());
  ui.ligando = origem;
  $('gLegenda').textContent = `Ligar ${nomes[origem]} a:`;
  $('gDestino').innerHTML = nomes.map((n, i) => `<option value="${i}">${esc(n)}</option>`).join('');
  $('gDestino').selectedIndex = 0;
  $('dLigar').showModal();
  $('gDestino').focus();
}

function confirmaLigacao() {
  const origem = ui.ligando, destino = +$('gDestino').value;
  ui.ligando = null;
  $('dLigar').close();
  if (origem === null || origem === undefined || Number.isNaN(destino)) return;
  if (ui.est.rotulos[origem].tipo === 1) {
    ui.pendente = { origem, destino };
    preencheLista('tLista', true);
    $('tSimbolo').value = '';
    $('dTransLer').showModal();
    return;
  }
  edita(() => M.criaTransicao(origem, destino, '') >= 0);
  $('tela').focus();
}

function pontoNoCursor() {
  const i = M.arrastar(ui.cursor.x, ui.cursor.y);
  if (i < 0) { status('Leve o cursor do fluxograma a um rótulo (setas) para pôr ou tirar um ponto de parada'); return; }
  M.alternaPonto(i);
  escreveTexto();
  desenha();
  status(M.temPonto(i) ? `Ponto de parada no rótulo ${i + 1}` : `Sem ponto de parada no rótulo ${i + 1}`);
}

async function copiaTexto() {
  const t = JSON.parse(M.texto());
  const texto = [t.resumo, '', `Rótulos (${t.rotulos.length})`, ...t.rotulos, '', `Transições (${t.transicoes.length})`, ...t.transicoes.map((x) => x.texto)].join('\n');
  try { await navigator.clipboard.writeText(texto); status('Programa copiado como texto'); } catch { await mensagem('O navegador não deixou copiar para a área de transferência (numa página aberta do disco ele pode recusar): use "Programa em Texto" e copie de lá.'); }
}

async function pngFigura() {
  const [w, h] = tamanhoFigura();
  const img = new Image();
  img.src = URL.createObjectURL(new Blob([M.svg('', w, h)], { type: 'image/svg+xml' }));
  await img.decode();
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  const ctx = c.getContext('2d');
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, w, h);
  ctx.drawImage(img, 0, 0);
  URL.revokeObjectURL(img.src);
  return new Promise((ok) => c.toBlob(ok, 'image/png'));
}

async function copiaFigura() {
  try {
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': await pngFigura() })]);
    status('Figura copiada para a área de transferência');
  } catch {
    await mensagem('O navegador não deixou copiar a figura para a área de transferência (numa página aberta do disco ele pode recusar): use "Salva Figura...".');
  }
}

// The figure printed from a frame of its own, as the trace is.
function imprimeFigura() {
  const [w, h] = tamanhoFigura();
  const quadro = document.createElement('iframe');
  quadro.setAttribute('aria-hidden', 'true');
  quadro.style.cssText = 'position:fixed;width:0;height:0;border:0;visibility:hidden';
  document.body.appendChild(quadro);
  const doc = quadro.contentDocument;
  doc.open();
  doc.write(`<!doctype html><html><head><meta charset="utf-8"><title>${esc(ui.est.nome || 'Fluxograma')}</title><style>@page{margin:1cm}body{margin:0}svg{max-width:100%;height:auto}</style></head><body>${M.svg('', w, h)}</body></html>`);
  doc.close();
  const janela = quadro.contentWindow;
  janela.addEventListener('afterprint', () => quadro.remove(), { once: true });
  janela.focus();
  janela.print();
  setTimeout(() => { if (quadro.isConnected) quadro.remove(); }, 60000);
}

// --- Start ----------------------------------------------------------------------------

function ligaBarra() {
  $('bNovo').addEventListener('click', novo);
  $('bAbrir').addEventListener('click', abre);
  $('arquivo').addEventListener('change', async () => {
    const f = $('arquivo').files[0];
    if (f && (await abreBytes(new Uint8Array(await f.arrayBuffer()), f.name))) {
      ui.arquivo = null;
      atualizaControles();
    }
  });
  $('bSalvar').addEventListener('click', () => salva(false));
  $('bSalvarComo').addEventListener('click', () => salva(true));
  $('bDesfaz').addEventListener('click', desfaz);
  $('bRefaz').addEventListener('click', refaz);
  $('bFigura').addEventListener('click', () => $('dFigura').showModal());
  $('gSvg').addEventListener('click', () => { const [w, h] = tamanhoFigura(); baixa(`${ui.est.nome || 'semnome'}.svg`, M.svg('', w, h), 'image/svg+xml'); $('dFigura').close(); });
  $('gPng').addEventListener('click', async () => { await figuraPng(); $('dFigura').close(); });
  $('gTikz').addEventListener('click', () => { const [w, h] = tamanhoFigura(); baixa(`${ui.est.nome || 'semnome'}.tex`, M.tikz(w, h), 'text/x-tex'); $('dFigura').close(); });
  $('gCancela').addEventListener('click', () => $('dFigura').close());
  $('bLink').addEventListener('click', copiaLink);
  for (const b of document.querySelectorAll('#instrucoes button')) {
    b.addEventListener('click', () => {
      const t = b.dataset.tool;
      arma(/^\d$/.test(t) ? +t : t);
      if (ui.ferramenta !== null) $('tela').focus();
    });
  }
  $('dAtrib').addEventListener('close', () => { if ($('dAtrib').returnValue !== 'ok') desarma(); $('dAtrib').returnValue = ''; });
  $('dParada').addEventListener('close', () => { if ($('dParada').returnValue !== 'ok') desarma(); $('dParada').returnValue = ''; });
  $('textoPrograma').addEventListener('click', (e) => {
    const b = e.target.closest('button');
    if (!b) return;
    if (b.dataset.transicao !== undefined) edita(() => M.excluiTransicao(+b.dataset.transicao));
    else if (b.dataset.rotulo !== undefined) {
      const r = ui.est.rotulos[+b.dataset.rotulo];
      ui.cursor = { x: r.x + 30, y: r.y + 20, visivel: true };
      $('tela').focus();
      desenha();
    }
  });
  document.addEventListener('keydown', atalho);
  $('tela').addEventListener('wheel', (e) => {
    if (!e.ctrlKey) return;
    e.preventDefault();
    const fixo = pontoDo(e);
    if (e.deltaY < 0) aumentaZoom(fixo); else if (e.deltaY > 0) diminuiZoom(fixo);
  }, { passive: false });
}

async function iniciaPlayer(bytes) {
  ui.player = true;
  document.body.classList.add('player');
  const erro = M.abre(bytes, '');
  const barra = document.createElement('header');
  barra.id = 'player';
  barra.setAttribute('aria-label', 'Player');
  barra.innerHTML = '<label>Palavra <input id="jPalavra"></label>';
  document.body.prepend(barra);
  if (erro) { status(erro); return; }
  mudou();
  $('eVoltar').hidden = true;
  $('jPalavra').addEventListener('change', () => { M.defineX($('jPalavra').value); mostraX(); M.prepara(); desenha(); });
  const v = JSON.parse(M.verifica());
  if (v.ok) entraExecucao();
  else status(v.linhas.join(' '));
}

async function inicia() {
  medeFontes();
  ligaMenus();
  ligaTela();
  ligaDialogos();
  ligaExecucao();
  ligaLotes();
  ligaBarra();
  atualizaEstado();
  const hash = location.hash;
  // A bad link leaves the page working, empty, and says what is wrong with it
  // once the page is ready.
  let linkRuim = null;
  const doLink = async (codigo) => {
    try { return await leLink(codigo); } catch (e) { linkRuim = e.message; return null; }
  };
  const player = hash.startsWith('#player=') ? await doLink(hash.slice(8)) : null;
  const programa = hash.startsWith('#p=') ? await doLink(hash.slice(3)) : null;
  if (player) {
    await iniciaPlayer(player);
  } else if (programa) {
    if (await abreBytes(programa, 'o link', { comoNovo: true })) status('Programa aberto do link (ainda não salvo)');
  } else if (linkRuim !== null) {
    mudou();
  } else {
    const guardado = localStorage.getItem(CHAVE);
    mudou();
    if (guardado) {
      const g = JSON.parse(guardado);
      const quando = new Date(g.quando).toLocaleString('pt-BR');
      oferece(`Há um trabalho não salvo de ${quando}. Recuperar?`, () => {
        if (M.recupera(deBase64(g.vrn), g.nome || '') === '') {
          mudou();
          status('Trabalho recuperado');
        }
      });
    }
  }
  mostraX();
  botoesExecucao();
  // Published over http(s), the page is an installable app that works
  // offline (its service worker keeps a copy); from disk it needs neither.
  if (/^https?:$/.test(location.protocol) && 'serviceWorker' in navigator) {
    const l = document.createElement('link');
    l.rel = 'manifest';
    l.href = 'manifest.webmanifest';
    document.head.append(l);
    navigator.serviceWorker.register('sw.js').catch(() => { /* a host that refuses it: the page works without */ });
  }
  document.body.dataset.pronto = '1';
  document.body.dataset.prontoEm = String(performance.now());
  if (linkRuim !== null) mensagem(`O link está incompleto ou danificado: ${linkRuim}.`);
}

function oferece(texto, recupera) {
  const barra = document.createElement('div');
  barra.id = 'oferta';
  barra.setAttribute('role', 'alert');
  barra.innerHTML = `<span>${esc(texto)}</span> <button id="oRecupera">Recuperar</button> <button id="oDescarta">Descartar</button>`;
  document.body.prepend(barra);
  $('oRecupera').addEventListener('click', () => { barra.remove(); recupera(); });
  $('oDescarta').addEventListener('click', () => { barra.remove(); localStorage.removeItem(CHAVE); });
}

// For tests and measurements from outside.
window.vren = { M, ui, desenha, edita, link, mudou, mostraX };
await inicia();
