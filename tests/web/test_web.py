# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition in headless chromium, opened from file://: the same
results, steps, trace and file bytes as vren-run and the desktop writer, the
student's path by pointer and by keyboard, undo and redo, share links,
exercises.

    python3 tests/web/test_web.py SITE_DIR VREN_RUN
"""

import glob
import json
import os
import pathlib
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from cdp import Navegador  # noqa: E402

RAIZ = pathlib.Path(__file__).resolve().parents[2]
SITE = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else RAIZ / "build-web" / "site"
VREN_RUN = sys.argv[2] if len(sys.argv) > 2 else str(RAIZ / "build" / "vren-run")
PAGINA = (SITE / "index.html").as_uri()
# The step limit of the differential table: enough for every fixture's
# halting words, small enough that the page's trace (which shortens lines of
# over 1,000 symbols, as the desktop's windows do) and vren-run's (whole
# lines) keep every line of a runaway word, so the two can be compared.
LIMITE_PASSOS = 3000
TRACO_MAX_SIMBOLOS = 1000
TRACO_PONTA = 500


def linha_da_janela(linha):
    """A line of vren-run's trace as the windows' trace keeps it."""
    n = len(linha)
    if n <= TRACO_MAX_SIMBOLOS:
        return linha
    return (linha[:TRACO_PONTA] + f"[... símbolos {TRACO_PONTA + 1} a {n - TRACO_PONTA} omitidos; "
            f"a linha tem {n} símbolos ...]" + linha[n - TRACO_PONTA:])
MEMORIA = "96M"  # the page's memory bound of a run
# A binary counter that never ends: each pass over X adds one to the number it
# holds (least significant bit first, closed by #), so that no state comes
# back and the trace's lines stay short.
CONTA = pathlib.Path(__file__).resolve().parent / "conta-sem-fim.vrn"
# axe-core, as npm ci installs it from package-lock.json.
AXE = RAIZ / "node_modules" / "axe-core" / "axe.min.js"

J = json.dumps


def cr_lf(*linhas):
    return ("\r\n".join(linhas) + "\r\n").encode("cp1252")


# The program both drawing tests make: start label centred on (100, 60), an
# accepting halt label centred on (100, 160), one plain transition.
ESPERADO = cr_lf("teste", "534", "346", "2", "a", "b", "#", "e", "2",
                 "0", "70", "40", "Partida",
                 "3", "70", "140", "Aceita",
                 "1", "0", "1", "", "", "0")


class Pagina(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.n = Navegador()

    @classmethod
    def tearDownClass(cls):
        cls.n.fecha()

    def setUp(self):
        self.n.abre(PAGINA)
        self.n.avalia("localStorage.clear()")

    def js(self, expr):
        return self.n.avalia(expr)

    def estado(self):
        return json.loads(self.js("vren.M.estado()"))

    def bytes_pagina(self):
        return bytes(self.js("Array.from(vren.M.grava())"))

    def abre_bytes(self, dados):
        return self.js(f"vren.M.abre(new Uint8Array({J(list(dados))}), '')")

    def centro_tela(self):
        r = self.js("(() => { const r = document.querySelector('#tela canvas').getBoundingClientRect(); return [r.left, r.top]; })()")
        return r

    # --- The differential table ------------------------------------------------

    def roda_na_pagina(self, palavra):
        return self.js(f"""(() => {{
          const M = vren.M;
          M.defineX({J(palavra)});
          let r = M.inicia(false, {LIMITE_PASSOS}, true, true);
          while (r === 'CONTINUA') r = M.continua(1e7);
          M.sincronizaTraco();
          return {{resultado: r, passos: M.passosCorrida(), x: M.x(), traco: JSON.parse(M.tracoCorrida())}};
        }})()""")

    def passo_a_passo(self, palavra, maximo=2000):
        return self.js(f"""(() => {{
          const M = vren.M;
          M.defineX({J(palavra)});
          M.prepara();
          let p, n = 0;
          do {{ p = JSON.parse(M.passo()); n++; }} while (p.resultado === 'CONTINUA' && n < {maximo});
          const fim = {{resultado: p.resultado, passos: n, x: M.x()}};
          M.sai();
          return fim;
        }})()""")

    def test_differential_table_over_the_fixtures(self):
        arquivos = sorted(glob.glob(str(RAIZ / "tests/data/vrn/*.vrn")) + glob.glob(str(RAIZ / "docs/exemplos/*.vrn"))
                          + glob.glob(str(RAIZ / "data/exemplos/*.vrn")))
        self.assertGreater(len(arquivos), 10)
        comparadas = 0
        for arquivo in arquivos:
            dados = pathlib.Path(arquivo).read_bytes()
            with self.subTest(arquivo=os.path.basename(arquivo)):
                self.assertEqual(self.abre_bytes(dados), "")
                e = self.estado()
                simbolos = [s for s in e["alfabeto"] if len(s.encode("cp1252")) == 1] or ["a"]
                palavras = [""]
                for _ in range(3):
                    palavras += [p + s for p in palavras if len(p) == len(palavras[-1])for s in simbolos]
                palavras = sorted(set(palavras), key=lambda p: (len(p), p))[:40]
                verificacao = json.loads(self.js("vren.M.verifica()"))
                saida = subprocess.run([VREN_RUN, "--json", "--trace", "--max-memory", MEMORIA, "--max-steps",
                                        str(LIMITE_PASSOS), arquivo, "--", *palavras],
                                       capture_output=True, text=True)
                if not verificacao["ok"]:
                    self.assertEqual(saida.returncode, 3, saida.stderr)
                    continue
                self.assertEqual(saida.returncode, 0, saida.stderr)
                linhas = [json.loads(l) for l in saida.stdout.splitlines()]
                self.assertEqual(len(linhas), len(palavras))
                for palavra, esperado in zip(palavras, linhas):
                    obtido = self.roda_na_pagina(palavra)
                    self.assertEqual((obtido["resultado"], obtido["passos"], obtido["x"], obtido["traco"]),
                                     (esperado["resultado"], esperado["passos"], esperado["x"],
                                      [linha_da_janela(l) for l in esperado["traco"]]),
                                     f"{arquivo}: {palavra!r}")
                    if esperado["passos"] < 2000 and esperado["resultado"] in ("ACEITA", "REJEITADA", "INDEFINICAO"):
                        p = self.passo_a_passo(palavra)
                        self.assertEqual(p["resultado"], esperado["resultado"], f"{arquivo}: {palavra!r} stepped")
                        self.assertEqual(p["x"], esperado["x"])
                    comparadas += 1
                # Saving gives the bytes the desktop writes: every fixture in
                # the writer's own form comes back byte for byte.
                if dados.count(b"\r\n") == dados.count(b"\n") and not dados.endswith(b"\x1a"):
                    self.assertEqual(self.bytes_pagina(), dados)
        self.assertGreater(comparadas, 100)

    def test_bad_files_are_refused_with_their_line_as_vren_run_refuses_them(self):
        for arquivo in sorted(glob.glob(str(RAIZ / "tests/data/vrn/ruins/*.vrn"))):
            with self.subTest(arquivo=os.path.basename(arquivo)):
                antes = self.bytes_pagina()
                erro = self.abre_bytes(pathlib.Path(arquivo).read_bytes())
                saida = subprocess.run([VREN_RUN, arquivo, "a"], capture_output=True, text=True)
                self.assertEqual(saida.returncode, 2)
                self.assertNotEqual(erro, "")
                self.assertIn(erro, saida.stderr)
                self.assertEqual(self.bytes_pagina(), antes, "a refused file must leave the program as it was")

    # --- Drawing -----------------------------------------------------------------

    def define_por_ponteiro(self):
        n = self.n
        n.avalia("document.getElementById('bDefine').click()")
        for s in "ab":
            n.foca("#fSimbolo")
            n.digita(s)
            n.avalia("document.getElementById('fInserir').click()")
        n.foca("#fNome")
        n.digita("teste")
        n.avalia("document.getElementById('fOk').click()")
        self.assertFalse(self.js("document.getElementById('dDefine').open"))

    def clica_botao(self, seletor):
        # Brought into view first, as a user scrolls to what they click.
        r = self.js(f"(() => {{ const b = document.querySelector({J(seletor)}); b.scrollIntoView({{block: 'nearest'}}); const r = b.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; }})()")
        self.n.clica(*r)

    def test_draw_by_pointer_save_and_compare_bytes(self):
        self.define_por_ponteiro()
        x0, y0 = self.centro_tela()
        self.clica_botao('[aria-label="Rótulo Partida"]')
        self.n.clica(x0 + 100, y0 + 60)
        self.clica_botao('[aria-label="Rótulo Parada (Aceita/Rejeita)"]')
        self.js("document.querySelector('input[value=Aceita]').click()")
        self.clica_botao('#qOk')
        self.n.clica(x0 + 100, y0 + 160)
        self.clica_botao('[aria-label="Inclui Transação"]')
        self.n.arrasta((x0 + 100, y0 + 60), (x0 + 100, y0 + 160))
        self.assertEqual(self.bytes_pagina(), ESPERADO)
        # "Salvar" in a browser without File System Access downloads the file.
        pasta = pathlib.Path(self.n.pasta) / "baixados"
        pasta.mkdir(exist_ok=True)
        self.n.envia("Browser.setDownloadBehavior", behavior="allow", downloadPath=str(pasta))
        self.js("window.showOpenFilePicker = undefined; window.showSaveFilePicker = undefined")
        self.clica_botao("#bSalvar")
        baixado = pasta / "teste.vrn"
        fim = time.time() + 10
        while not baixado.exists() and time.time() < fim:
            time.sleep(0.05)
        self.assertEqual(baixado.read_bytes(), ESPERADO)
        self.assertEqual(self.js("document.getElementById('titulo').textContent"), "Fluxograma - teste")
        # Dragging a label moves its box's centre to the release point.
        self.n.arrasta((x0 + 100, y0 + 160), (x0 + 200, y0 + 200))
        self.assertEqual(self.estado()["rotulos"][1], {"tipo": 3, "x": 170, "y": 180, "texto": "Aceita"})
        # The file the page writes is one vren-run reads and runs.
        caminho = pathlib.Path(self.n.pasta) / "desenhado.vrn"
        caminho.write_bytes(self.bytes_pagina())
        saida = subprocess.run([VREN_RUN, str(caminho), "ab"], capture_output=True, text=True)
        self.assertEqual(saida.returncode, 0, saida.stderr)
        self.assertIn("Palavra Aceita", saida.stdout)

    def test_draw_by_keyboard_save_and_compare_bytes(self):
        n = self.n
        n.foca("#bDefine")
        n.tecla("Enter")
        n.espera("document.getElementById('dDefine').open")
        for s in "ab":
            n.foca("#fSimbolo")
            n.digita(s)
            n.tecla("Enter")
        n.foca("#fNome")
        n.digita("teste")
        n.foca("#fOk")
        n.tecla("Enter")
        n.espera("!document.getElementById('dDefine').open")

        def cursor_em(x, y):
            n.foca("#tela")
            c = self.js("[vren.ui.cursor.x, vren.ui.cursor.y]")
            while c[0] != x:
                n.tecla("ArrowRight" if c[0] < x else "ArrowLeft", shift=abs(c[0] - x) < 10)
                c = self.js("[vren.ui.cursor.x, vren.ui.cursor.y]")
            while c[1] != y:
                n.tecla("ArrowDown" if c[1] < y else "ArrowUp", shift=abs(c[1] - y) < 10)
                c = self.js("[vren.ui.cursor.x, vren.ui.cursor.y]")

        n.foca('[aria-label="Rótulo Partida"]')
        n.tecla("Enter")
        cursor_em(100, 60)
        n.tecla("Enter")
        n.foca('[aria-label="Rótulo Parada (Aceita/Rejeita)"]')
        n.tecla("Enter")
        n.espera("document.getElementById('dParada').open")
        n.foca("input[value=Aceita]")
        self.js("document.querySelector('input[value=Aceita]').checked = true")
        n.foca("#qOk")
        n.tecla("Enter")
        cursor_em(100, 160)
        n.tecla("Enter")
        n.foca('[aria-label="Inclui Transação"]')
        n.tecla("Enter")
        cursor_em(100, 60)
        n.tecla("Enter")
        cursor_em(100, 160)
        n.tecla("Enter")
        self.assertEqual(self.bytes_pagina(), ESPERADO)
        # Enter without a tool picks a label up; arrows carry it; Enter drops it.
        n.tecla("Enter")
        cursor_em(200, 200)
        n.tecla("Enter")
        self.assertEqual(self.estado()["rotulos"][1]["x"], 170)
        # Delete removes the label under the cursor, with its transition.
        n.tecla("Delete")
        e = self.estado()
        self.assertEqual((len(e["rotulos"]), len(e["transicoes"])), (1, 0))

    def entra_execucao(self, vrn, palavra):
        self.assertEqual(self.abre_bytes(vrn.read_bytes()), "")
        self.js(f"vren.mudou(); vren.M.defineX({J(palavra)})")
        self.clica_botao("#bVerifica")
        self.assertEqual(self.js("document.getElementById('vBotao').textContent"), "OK!")
        self.clica_botao("#vBotao")
        self.assertFalse(self.js("document.getElementById('execucao').hidden"))

    def amarelos(self):
        return [i for i, cor in json.loads(self.js("vren.M.pintados()")) if cor == "ffff00"]

    def test_steps_back_animation_and_stop(self):
        self.entra_execucao(RAIZ / "docs/exemplos/par-de-as.vrn", "baab")
        # Entering the run: the start label in yellow, nothing to take back.
        self.assertEqual(self.amarelos(), [0])
        self.clica_botao('[aria-label="Voltar um Passo"]')
        self.assertEqual(self.js("document.getElementById('status').textContent"), "Não há passo para voltar")
        self.assertEqual((self.js("vren.M.x()"), self.amarelos()), ("baab", [0]))
        # Each step: the label it executed in yellow (alone), X after it, and
        # the text naming it. Label 1 counts an even number of a's, 2 odd.
        esperado = [(1, "aab"), (1, "ab"), (2, "b")]
        for executado, x in esperado:
            self.clica_botao('[aria-label="Realiza Computação Passo a Passo"]')
            self.assertEqual((self.amarelos(), self.js("vren.M.x()")), ([executado], x))
            self.assertTrue(self.js("document.getElementById('textoExecucao').textContent").startswith(f"Executado: {executado + 1}."))
        self.assertEqual(self.js("JSON.parse(vren.M.traco())"), ["aab", "ab", "b"])
        self.clica_botao('[aria-label="Voltar um Passo"]')
        self.assertEqual(self.js("vren.M.x()"), "ab")
        self.assertEqual(self.js("JSON.parse(vren.M.traco())"), ["aab", "ab"])
        # The highlight is on the label the now last step executed: step 2 read
        # the a of "aab" on label 1 (the even count).
        self.assertEqual(self.amarelos(), [1])
        # "Imprimir" in the trace window prints its lines under the job title
        # "Arquivo VREN".
        self.clica_botao("#eLista")
        self.clica_botao("#lImprimir")
        self.n.espera("vren.ui.impressao !== undefined")
        self.assertEqual(self.js("vren.ui.impressao"), {"titulo": "Arquivo VREN", "texto": "aab\nab"})
        self.clica_botao("#lOk")
        self.clica_botao('[aria-label="Voltar um Passo"]')
        # Animation goes on by itself and "Pára a Computação" stops it.
        self.js("document.getElementById('eVel').value = 50; vren.M.defineX('ab'.repeat(200))")
        self.clica_botao('[aria-label="Animar Computação"]')
        self.n.espera("vren.M.passosDados() >= 3")
        self.clica_botao('[aria-label="Pára a Computação"]')
        parado = self.js("vren.M.passosDados()")
        time.sleep(0.3)
        self.assertEqual(self.js("vren.M.passosDados()"), parado)
        self.assertFalse(self.js("vren.M.animando()"))
        self.assertTrue(self.js("vren.M.suspensa()"))
        # "Voltar" leaves the run and every mark of it: no yellow label, no
        # label "em execução" and no "Executado" line in the text.
        self.clica_botao("#eVoltar")
        self.assertTrue(self.js("document.getElementById('execucao').hidden"))
        self.assertEqual(self.amarelos(), [])
        self.assertFalse(self.js("!!document.getElementById('textoExecucao')"))
        self.assertNotIn("em execução", self.js("document.getElementById('textoPrograma').textContent"))

    def test_a_run_stops_exactly_before_a_breakpoint(self):
        self.entra_execucao(RAIZ / "docs/exemplos/par-de-as.vrn", "baab")
        # F9 on the odd-count label, under the keyboard's cursor.
        r = self.estado()["rotulos"][2]
        self.n.foca("#tela")
        self.js(f"vren.ui.cursor = {{x: {r['x'] + 30}, y: {r['y'] + 20}, visivel: true}}")
        self.n.tecla("F9")
        self.assertTrue(self.js("vren.M.temPonto(2)"))
        self.assertIn("ponto de parada", self.js("document.querySelector('[data-rotulo=\"2\"]').textContent"))
        self.clica_botao('[aria-label="Realiza Computação"]')
        self.n.espera("vren.M.suspensa()")
        # Stopped before label 2: the b and the first a read, label 2 next.
        self.assertEqual((self.js("vren.M.x()"), self.js("vren.M.rotuloAtual()"), self.amarelos()), ("ab", 2, [2]))
        self.assertEqual(self.js("vren.M.executados()"), 2)
        # Going on runs the marked label first, and on to the end.
        self.clica_botao('[aria-label="Realiza Computação"]')
        self.n.espera("document.getElementById('dMensagem').open")
        self.assertEqual(self.js("document.getElementById('mTexto').textContent"), "Palavra Aceita")

    # --- Long runs and long lists ---------------------------------------------------

    def test_stop_ends_a_long_run_at_once_and_the_page_answers_during_it(self):
        # A binary counter that never ends: no state comes back, X stays short.
        self.entra_execucao(CONTA, "")
        # Each input event's wait, from the moment the browser took it to its
        # handler; and what Stop's click found once its handler had run.
        self.js("""window.esperas = [];
          for (const tipo of ['keydown', 'pointerdown', 'click'])
            document.addEventListener(tipo, (e) => esperas.push(performance.now() - e.timeStamp), true);
          document.getElementById('ePara').addEventListener('click', (e) => {
            window.parada = {ms: performance.now() - e.timeStamp, rodando: vren.M.rodando(), passos: vren.M.executados()};
          });""")
        self.clica_botao('[aria-label="Realiza Computação"]')
        self.n.espera("vren.M.executados() > 100000")
        self.n.foca("#tela")
        for _ in range(6):
            self.n.tecla("ArrowRight")
        self.clica_botao("#textoPrograma button")
        self.assertTrue(self.js("vren.M.rodando()"), "the run should still be going")
        self.clica_botao('[aria-label="Pára a Computação"]')
        parada = self.js("window.parada")
        self.assertFalse(parada["rodando"])
        self.assertLessEqual(parada["ms"], 100)
        esperas = self.js("window.esperas")
        self.assertGreaterEqual(len(esperas), 8)
        self.assertLessEqual(max(esperas), 100, esperas)
        # Stopped, with the window's message: nothing more runs; the counter
        # says where it stopped.
        self.n.espera("document.getElementById('dMensagem').open")
        self.assertEqual(self.js("document.getElementById('mTexto').textContent"), "Computação interrompida")
        self.clica_botao("#mBotoes button")
        time.sleep(0.2)
        self.assertEqual(self.js("vren.M.executados()"), parada["passos"])
        self.assertEqual(self.js("document.getElementById('eContador').textContent"),
                         f"Rótulos executados: {parada['passos']}")

        # The trace window: its first 10,000 lines, the line for those left
        # out, its last 10,000; only the rows in view are in the document, and
        # the keyboard walks all of them.
        self.clica_botao("#eLista")
        traco = self.js("JSON.parse(vren.M.traco())")
        self.assertEqual(len(traco), 20001)
        linhas = "document.querySelectorAll('#lLinhas [role=listitem]')"
        self.assertLess(self.js(f"{linhas}.length"), 200)
        # (An empty line is shown as a no-break space.)
        foco = ("(() => { const e = document.activeElement; return [e.getAttribute('aria-posinset'),"
                " e.getAttribute('aria-setsize'), e.textContent.replace(/\\u00a0/g, '')]; })()")
        self.assertEqual(self.js(foco), ["1", "20001", traco[0]])
        self.n.tecla("ArrowDown")
        self.assertEqual(self.js(foco), ["2", "20001", traco[1]])
        self.n.tecla("End")
        self.assertEqual(self.js(foco), ["20001", "20001", traco[-1]])
        self.assertLess(self.js(f"{linhas}.length"), 200)
        self.n.tecla("PageUp")
        posicao = int(self.js(foco)[0])
        self.assertLess(posicao, 20001)
        self.assertEqual(self.js(foco)[2], traco[posicao - 1])
        # Scrolled to the middle: the rows shown are the trace's own there.
        self.js("document.getElementById('lTraco').scrollTop = document.getElementById('lTraco').scrollHeight / 2")
        self.n.espera("document.querySelector('#lLinhas [data-i=\"10000\"]') !== null")
        self.assertEqual(self.js("document.querySelector('#lLinhas [data-i=\"10000\"]').textContent"), traco[10000])
        self.n.tecla("Home")
        self.assertEqual(self.js(foco), ["1", "20001", traco[0]])
        self.clica_botao("#lOk")

    def test_the_test_words_table_shows_20001_rows_as_a_view(self):
        self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
        self.js("vren.mudou()")
        palavras = ["a", "b"]
        while len(palavras) < 20001:
            palavras += [p + s for p in palavras if len(p) == len(palavras[-1]) for s in "ab"]
        palavras = palavras[:20001]
        self.clica_botao("#bTesta")
        self.js(f"document.getElementById('wPalavras').value = {J(chr(10).join(palavras))}")
        self.clica_botao("#wTestar")
        self.assertEqual(self.js("document.getElementById('wResumo').textContent"),
                         "0 aprovadas, 0 reprovadas, 20.001 sem resultado esperado (20.001 de 20.001 palavras)")
        self.assertEqual(self.js("document.getElementById('wTabela').getAttribute('aria-rowcount')"), "20002")
        self.assertLess(self.js("document.querySelectorAll('#wTabela tbody tr').length"), 200)
        self.n.foca("#wTabela tbody tr")
        linha = "(() => { const e = document.activeElement; return [e.getAttribute('aria-rowindex'), [...e.cells].map(c => c.textContent)]; })()"
        indice, celulas = self.js(linha)
        self.assertEqual((indice, celulas[:2]), ("2", ["a", "Palavra Rejeitada"]))
        self.n.tecla("End")
        indice, celulas = self.js(linha)
        self.assertEqual((indice, celulas[0]), ("20002", palavras[-1]))
        self.assertEqual(celulas[1], "Palavra Aceita" if palavras[-1].count("a") % 2 == 0 else "Palavra Rejeitada")
        # Enter on a row puts its word in X, as a double click does.
        self.n.tecla("ArrowUp")
        self.n.tecla("Enter")
        self.assertEqual(self.js("vren.M.x()"), palavras[-2])
        self.assertFalse(self.js("document.getElementById('dTesta').open"))

    def test_salva_figura_writes_svg_png_and_tikz(self):
        self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
        self.js("vren.mudou()")
        pasta = pathlib.Path(self.n.pasta) / "figuras"
        pasta.mkdir(exist_ok=True)
        self.n.envia("Browser.setDownloadBehavior", behavior="allow", downloadPath=str(pasta))

        def baixa(botao, nome):
            self.clica_botao("#bFigura")
            self.clica_botao(botao)
            caminho = pasta / nome
            fim = time.time() + 10
            while not caminho.exists() and time.time() < fim:
                time.sleep(0.05)
            return caminho.read_bytes()

        svg = baixa("#gSvg", "par-de-as.svg").decode()
        self.assertTrue(svg.startswith("<?xml") or svg.startswith("<svg"))
        self.assertIn("X &lt;--- ler(X)", svg)
        png = baixa("#gPng", "par-de-as.png")
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        tex = baixa("#gTikz", "par-de-as.tex").decode()
        self.assertIn("\\begin{tikzpicture}", tex)

    def test_undo_and_redo(self):
        self.assertEqual(self.abre_bytes(ESPERADO), "")
        self.js("vren.mudou()")
        original = self.bytes_pagina()
        self.js("vren.edita(() => vren.M.excluiRotulo(0))")
        self.js("vren.edita(() => vren.M.moveRotulo(0, 5, 5))")
        self.assertEqual(len(self.estado()["rotulos"]), 1)
        self.clica_botao("#bDesfaz")
        self.assertEqual(self.estado()["rotulos"][0]["x"], 70)
        self.clica_botao("#bDesfaz")
        self.assertEqual(self.bytes_pagina(), original)
        self.assertTrue(self.js("document.getElementById('bDesfaz').disabled"))
        self.clica_botao("#bRefaz")
        self.clica_botao("#bRefaz")
        self.assertEqual(self.estado()["rotulos"][0], {"tipo": 3, "x": 5, "y": 5, "texto": "Aceita"})
        self.assertTrue(self.js("document.getElementById('bRefaz').disabled"))

    def test_a_screen_reader_finds_every_control_by_the_desktops_name(self):
        self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
        self.js("vren.mudou()")

        def nomes():
            arvore = self.n.envia("Accessibility.getFullAXTree")["nodes"]
            return {(no.get("role", {}).get("value"), no.get("name", {}).get("value")) for no in arvore if not no.get("ignored")}

        edicao = nomes()
        # (The toolbar's D says its letter in its name: "Cria Programa (D)".)
        for nome in ["Novo...", "Abrir", "Salvar...", "Salvar Como...", "Cria Programa (D)", "Edita Variável X",
                     "Verifica Programa", "Desfazer", "Refazer", "Salva Figura", "Copiar Link", "Testar Palavras...",
                     "Rótulo Ler", "Rótulo Atribuição", "Rótulo Parada (Aceita/Rejeita)",
                     "Exclui Rótulo", "Inclui Transação"]:
            self.assertIn(("button", nome), edicao)
        self.assertIn(("application", "Fluxograma"), edicao)
        # The start tool is hidden while the program has a start label.
        self.assertNotIn(("button", "Rótulo Partida"), edicao)
        # The program as text: each label a button naming its place in the
        # list, kind, caption, position and transitions, as the desktop's panel.
        self.assertTrue(any(papel == "button" and (nome or "").startswith("2. Ler: X <--- ler(X), em (80, 130)")
                            for papel, nome in edicao), edicao)
        self.js("document.getElementById('bVerifica').click()")
        self.assertIn(("button", "OK!"), nomes())
        self.js("document.getElementById('vBotao').click()")
        execucao = nomes()
        for nome in ["Pára a Computação", "Realiza Computação", "Realiza Computação Passo a Passo", "Voltar um Passo",
                     "Animar Computação", "Lista", "Voltar"]:
            self.assertIn(("button", nome), execucao)

    # --- Links, storage, exercises, figures ------------------------------------------

    def test_share_link_round_trip_and_player(self):
        dados = (RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()
        self.assertEqual(self.abre_bytes(dados), "")
        link = self.js("vren.link(false)")
        player = self.js("vren.link(true)")
        self.assertTrue(link.startswith(PAGINA + "#p="))
        self.assertLess(len(link), 2000)
        # "Copiar Link" shows both links, each on a line of its own with its button.
        self.clica_botao("#bLink")
        self.n.espera("document.getElementById('kPlayer').value !== ''")
        self.assertEqual(self.js("[document.getElementById('kPrograma').value, document.getElementById('kPlayer').value]"), [link, player])
        self.clica_botao("#kFecha")
        self.n.abre("about:blank", espera=False)
        self.n.abre(link)
        self.assertEqual(self.bytes_pagina(), dados)
        self.assertEqual(self.js("document.getElementById('titulo').textContent"), "Fluxograma")
        self.assertIsNone(self.js("vren.ui.arquivo"))
        self.n.abre("about:blank", espera=False)
        self.n.abre(player)
        self.assertTrue(self.js("document.body.classList.contains('player')"))
        self.assertFalse(self.js("document.getElementById('execucao').hidden"))
        self.js("document.getElementById('jPalavra').value = 'abab'; document.getElementById('jPalavra').dispatchEvent(new Event('change'))")
        self.clica_botao('[aria-label="Realiza Computação"]')
        self.n.espera("document.getElementById('dMensagem').open")
        self.assertEqual(self.js("document.getElementById('mTexto').textContent"), "Palavra Aceita")

    def abre_link(self, fragmento):
        self.n.abre("about:blank", espera=False)
        self.n.abre(PAGINA + fragmento)

    def test_a_bad_link_leaves_a_working_empty_page_and_says_why(self):
        import base64
        import zlib
        bom = self.js("vren.link(false)").split("#p=")[1]
        lixo = base64.urlsafe_b64encode(b"\xff\x00 not deflate at all").decode().rstrip("=")
        for fragmento in ("#p=!!!!", "#p=A", "#p=", "#p=" + lixo, "#p=" + bom[: len(bom) // 2], "#player=@@@"):
            with self.subTest(fragmento=fragmento):
                self.abre_link(fragmento)
                self.n.espera("document.getElementById('dMensagem').open", 5)
                texto = self.js("document.getElementById('mTexto').textContent")
                self.assertTrue(texto.startswith("O link está incompleto ou danificado: "), texto)
                self.clica_botao("#mBotoes button")
                # The page works: empty, editable, not in the player.
                self.assertEqual(self.estado()["rotulos"], [])
                self.assertFalse(self.js("document.body.classList.contains('player')"))
                self.clica_botao("#bDefine")
                self.assertTrue(self.js("document.getElementById('dDefine').open"))
        # A link that would inflate to 32 MiB is refused at the bound, early.
        c = zlib.compressobj(9, zlib.DEFLATED, -15)
        bomba = c.compress(b"\0" * (32 << 20)) + c.flush()
        self.abre_link("#p=" + base64.urlsafe_b64encode(bomba).decode().rstrip("="))
        self.n.espera("document.getElementById('dMensagem').open", 10)
        self.assertIn("passaria de 16 MiB", self.js("document.getElementById('mTexto').textContent"))

    def test_save_keeps_the_name_of_the_file_opened(self):
        pasta = pathlib.Path(self.n.pasta) / "nome"
        pasta.mkdir(exist_ok=True)
        self.n.envia("Browser.setDownloadBehavior", behavior="allow", downloadPath=str(pasta))
        self.js("window.showOpenFilePicker = undefined; window.showSaveFilePicker = undefined")
        dados = (RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()
        self.assertEqual(self.js(f"vren.M.abre(new Uint8Array({J(list(dados))}), 'acao.vrn')"), "")
        self.js("vren.mudou()")
        self.clica_botao("#bSalvar")
        fim = time.time() + 10
        while not (pasta / "acao.vrn").exists() and time.time() < fim:
            time.sleep(0.05)
        self.assertEqual((pasta / "acao.vrn").read_bytes(), dados)

    def test_testar_palavras_counts_as_the_desktop_does(self):
        self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
        self.js("vren.mudou()")
        self.clica_botao("#bTesta")
        self.js("document.getElementById('wPalavras').value = 'aa\\tACEITA\\na\\tACEITA\\nabab\\n\\tACEITA'")
        self.clica_botao("#wTestar")
        self.assertEqual(self.js("document.getElementById('wResumo').textContent"),
                         "2 aprovadas, 1 reprovada, 1 sem resultado esperado (4 de 4 palavras)")
        linhas = self.js("[...document.querySelectorAll('#wTabela tbody tr')].map(t => [...t.cells].map(c => c.textContent))")
        self.assertEqual([l[5] for l in linhas], ["Sim", "NÃO", "", "Sim"])
        self.assertEqual(linhas[1][:2], ["a", "Palavra Rejeitada"])
        # A bad list: its lines, and nothing run.
        self.js("document.getElementById('wPalavras').value = 'a\\tTALVEZ'")
        self.clica_botao("#wTestar")
        self.n.espera("document.getElementById('dMensagem').open")
        self.assertTrue(self.js("document.getElementById('mTexto').textContent").startswith("linha 1: "))

    def test_work_in_progress_is_offered_back(self):
        # Opened and not changed: nothing to recover.
        self.assertEqual(self.abre_bytes(ESPERADO), "")
        self.js("vren.mudou()")
        self.n.abre(PAGINA)
        self.assertFalse(self.js("!!document.getElementById('oferta')"))
        # Changed: offered back after a reload, as unsaved work.
        self.assertEqual(self.abre_bytes(ESPERADO), "")
        self.js("vren.edita(() => vren.M.moveRotulo(1, 200, 200))")
        editado = self.bytes_pagina()
        self.n.abre(PAGINA)
        self.assertEqual(self.js("document.querySelector('#oferta span').textContent").split(" de ")[0],
                         "Há um trabalho não salvo")
        self.clica_botao("#oRecupera")
        self.assertEqual(self.bytes_pagina(), editado)
        self.assertTrue(self.estado()["modificado"])

    def test_bundled_exercise_check_agrees_with_vren_run_grade(self):
        nomes = self.js("window.VREN_DADOS.exercicios.map(e => e.nome)")
        self.assertEqual(len(nomes), 12)
        self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
        self.js("vren.mudou()")
        self.abre_exercicio("01-par-de-as")
        self.clica_botao("#bConfere")
        self.n.espera("document.getElementById('resposta').textContent.startsWith('Correto')")
        # A wrong program: the shortest differing word and the score match
        # vren-run --grade's.
        errado = RAIZ / "tests/data/vrn/par.vrn"
        self.assertEqual(self.abre_bytes(errado.read_bytes()), "")
        self.assertEqual(self.js("vren.M.confere()"), "")
        r = json.loads(self.js("vren.M.exercicio()"))
        exercicio = pathlib.Path(os.environ.get("VREN_EXERCICIOS", RAIZ / "build/exercicios")) / "01-par-de-as.vrnx"
        if exercicio.exists():
            g = subprocess.run([VREN_RUN, "--grade", str(exercicio), str(errado), "--threads", "1"], capture_output=True, text=True)
            campos = g.stdout.strip().split("\t")
            self.assertEqual(campos[1], r["nota"])
            self.assertEqual(int(campos[2]), r["palavras"])
            if not r["correto"]:
                self.assertEqual(campos[3], "DIFERE")
                self.assertEqual((campos[4], campos[5], campos[6]), (r["primeira"]["palavra"], r["primeira"]["esperado"], r["primeira"]["obtido"]))

    def abre_exercicio(self, nome):
        # As a user opens it: the menu "Exercícios", then the exercise's item.
        self.clica_botao("#mExercicios")
        self.clica_botao(f"[data-exercicio={J(nome)}]")
        self.n.espera("!document.getElementById('exercicio').hidden")

    def resposta(self):
        return self.js("[document.getElementById('resposta').textContent, document.getElementById('resposta').classList.contains('desatualizada'), document.getElementById('bPoeX').hidden]")

    def laranja_em(self, x, y):
        return self.js(f"(() => {{ const c = document.querySelector('#tela canvas'); const r = c.width / parseFloat(c.style.width) * (vren.ui.est.zoom / 100);"
                       f" return Array.from(c.getContext('2d').getImageData({x} * r, {y} * r, 1, 1).data).slice(0, 3).join(','); }})()") == "255,150,40"

    def test_a_bad_or_inflating_exercise_file_is_refused_at_its_bound_and_loses_nothing(self):
        import struct
        import zlib
        self.abre_exercicio("01-par-de-as")
        aberto = self.js("vren.M.exercicio()")
        bom = (pathlib.Path(os.environ.get("VREN_EXERCICIOS", RAIZ / "build" / "exercicios")) / "01-par-de-as.vrnx").read_bytes()
        tamanho = struct.unpack_from("<I", bom, 6)[0]

        def com_tamanho(dados, n):
            return dados[:6] + struct.pack("<I", n) + dados[10:]

        # 64 MiB of zeros in 64 KiB, under a header that says 1,000 bytes.
        bomba = bom[:6] + struct.pack("<I", 1000) + bom[10:14] + zlib.compress(b"\0" * (64 << 20), 9)
        casos = [  # (the file, what the message must say)
            (bomba, "passa do tamanho que o cabeçalho diz (1000 bytes)"),
            (com_tamanho(bom, tamanho // 2), "passa do tamanho que o cabeçalho diz"),
            (com_tamanho(bom, 600 << 20), "mais que o limite de 512 MiB"),
            (bom[: len(bom) // 2], "o arquivo está cortado"),
        ]
        for dados, esperado in casos:
            with self.subTest(esperado=esperado):
                erro = self.js(f"vren.M.abreExercicio(Uint8Array.from(atob({J(__import__('base64').b64encode(dados).decode())}), (c) => c.charCodeAt(0)), 'ruim')")
                self.assertIn(esperado, erro)
                # Refused where it passes its bound: the bomb within its first
                # kilobyte of 64 KiB.
                self.assertLessEqual(int(erro.split(":")[0].split()[1]), min(len(dados), 1024) if dados is bomba else len(dados))
                # The exercise open before stays open, as it was.
                self.assertEqual(self.js("vren.M.exercicio()"), aberto)

    def test_an_answer_is_never_shown_over_a_program_it_was_not_computed_for(self):
        self.abre_exercicio("01-par-de-as")
        self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
        self.js("vren.mudou()")
        self.clica_botao("#bConfere")
        self.n.espera("document.getElementById('resposta').textContent.startsWith('Correto')")
        # Another program: the verdict is out of date, greyed.
        self.assertEqual(self.abre_bytes((RAIZ / "tests/data/vrn/par.vrn").read_bytes()), "")
        self.js("vren.mudou()")
        texto, cinza, semX = self.resposta()
        self.assertTrue(texto.startswith("O programa mudou desde a conferência"), texto)
        self.assertTrue(cinza and semX)
        # Checked: the wrong word, the label where its run ended in orange.
        self.clica_botao("#bConfere")
        self.n.espera("document.getElementById('resposta').textContent.includes('rótulo destacado')")
        texto, cinza, semX = self.resposta()
        self.assertFalse(cinza or semX)
        i = json.loads(self.js("vren.M.exercicio()"))["rotulo"]
        rotulo = self.estado()["rotulos"][i]
        self.assertTrue(self.laranja_em(rotulo["x"] + 4, rotulo["y"] + 20))
        # A label moved: no highlight, no sentence about it, no word for X.
        self.js(f"vren.edita(() => vren.M.moveRotulo({i}, {rotulo['x'] + 100}, {rotulo['y']}))")
        texto, cinza, semX = self.resposta()
        self.assertTrue(cinza and semX and "rótulo destacado" not in texto, texto)
        self.assertFalse(self.laranja_em(rotulo["x"] + 104, rotulo["y"] + 20))
        self.assertFalse(self.laranja_em(rotulo["x"] + 4, rotulo["y"] + 20))

    def test_each_user_action_is_one_named_undo_step(self):
        self.define_por_ponteiro()
        e = self.estado()
        self.assertEqual((e["passos"], e["nomeDesfazer"]), (1, "Criar Programa"))
        x0, y0 = self.centro_tela()
        self.clica_botao('[aria-label="Rótulo Partida"]')
        self.n.clica(x0 + 100, y0 + 60)
        self.n.arrasta((x0 + 100, y0 + 60), (x0 + 200, y0 + 100))
        e = self.estado()
        self.assertEqual((e["passos"], e["nomeDesfazer"]), (3, "Mover Rótulo"))
        self.assertEqual(self.js("document.getElementById('bDesfaz').title"), "Desfazer Mover Rótulo")
        self.clica_botao("#bDesfaz")
        e = self.estado()
        self.assertEqual((e["nomeDesfazer"], e["nomeRefazer"], e["rotulos"][0]["x"]), ("Colocar Rótulo", "Mover Rótulo", 70))
        self.clica_botao("#bDesfaz")
        self.clica_botao("#bDesfaz")
        e = self.estado()
        self.assertEqual((e["podeDesfazer"], e["alfabeto"], e["nome"]), (False, [], ""))

    def test_zoom_steps_as_on_the_desktop_and_pointing_still_hits(self):
        self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
        self.js("vren.mudou()")
        self.n.foca("#tela")
        niveis = []
        for _ in range(7):
            self.n.tecla("=", ctrl=True)
            niveis.append(self.estado()["zoom"])
        self.assertEqual(niveis, [125, 150, 200, 250, 300, 400, 400])
        self.n.tecla("0", ctrl=True)
        self.n.tecla("=", ctrl=True)
        self.n.tecla("=", ctrl=True)
        self.assertEqual(self.estado()["zoom"], 150)
        self.assertEqual(self.js("parseFloat(document.querySelector('#tela canvas').style.width)"), 1.5 * 534)
        # A drag from a label's centre at 150 % moves that label.
        r = self.estado()["rotulos"][1]
        self.js("document.getElementById('tela').scrollTo(0, 0)")
        x0, y0 = self.centro_tela()
        self.n.arrasta((x0 + (r["x"] + 30) * 1.5, y0 + (r["y"] + 20) * 1.5),
                       (x0 + (r["x"] + 130) * 1.5, y0 + (r["y"] + 20) * 1.5))
        self.assertEqual(self.estado()["rotulos"][1]["x"], r["x"] + 100)
        self.n.tecla("-", ctrl=True)
        self.assertEqual(self.estado()["zoom"], 125)

    # --- The scripted session ------------------------------------------------------

    def test_the_scripted_session_writes_the_cores_log(self):
        """tests/data/sessao/roteiro.txt through the page as a user goes (its
        dialogs, tools, canvas and buttons): the log of what the page shows
        after each action is the one the core's sessions and the desktop's
        windows write."""
        pasta = RAIZ / "tests/data/sessao"
        baixados = pathlib.Path(self.n.pasta) / "roteiro"
        baixados.mkdir(exist_ok=True)
        self.n.envia("Browser.setDownloadBehavior", behavior="allow", downloadPath=str(baixados))
        self.js("window.showOpenFilePicker = undefined; window.showSaveFilePicker = undefined")
        log = []

        def na_tela(x, y):
            # A point of the drawing where it is on the screen now.
            self.js("document.getElementById('tela').scrollIntoView({block: 'nearest'})")
            x0, y0 = self.centro_tela()
            return (x0 + x, y0 + y)

        def est():
            return self.estado()

        def centro(n):
            r = est()["rotulos"][n - 1]
            return na_tela(r["x"] + 30, r["y"] + 20)

        def historico():
            e = est()
            log.append(f'historico {e["indice"]}/{e["passos"]} desfazer="{e["nomeDesfazer"]}" '
                       f'refazer="{e["nomeRefazer"]}" modificado={J(e["modificado"])}')

        def amarelos():
            a = [str(i + 1) for i, cor in json.loads(self.js("vren.M.pintados()")) if cor == "ffff00"]
            return ",".join(a) or "-"

        def execucao():
            return f' x={self.js("vren.M.x()")} amarelos={amarelos()} executados={self.js("vren.M.executados()")}'

        def fecha_mensagem():
            # The end's message box, answered as a user does; the result it
            # tells, by its code.
            texto = self.js("document.getElementById('mTexto').textContent")
            self.clica_botao("#mBotoes button")
            self.n.espera("!document.getElementById('dMensagem').open")
            codigos = ["ACEITA", "REJEITADA", "INDEFINICAO", "SEM_PARTIDA", "SEM_SAIDA", "LIMITE", "LACO", "MEMORIA", "CONTINUA"]
            return next(c for c in codigos if self.js(f"vren.M.constructor.mensagem({J(c)})") == texto)

        def executado():
            # The label the text names as executed last ("Executado: N. ...").
            t = self.js("document.getElementById('textoExecucao')?.textContent || ''")
            return int(t.split(":")[1].split(".")[0]) if t.startswith("Executado: ") else 0

        def definicao(simbolos, nome):
            self.clica_botao("#bDefine")
            for s in simbolos:
                self.n.foca("#fSimbolo")
                self.n.digita(s)
                self.clica_botao("#fInserir")
            self.js("document.getElementById('fNome').value = ''")
            self.n.foca("#fNome")
            self.n.digita(nome)
            self.clica_botao("#fOk")
            self.assertFalse(self.js("document.getElementById('dDefine').open"))

        ferramentas = {"partida": "Rótulo Partida", "ler": "Rótulo Ler", "atribuicao": "Rótulo Atribuição",
                       "parada": "Rótulo Parada (Aceita/Rejeita)"}
        for linha in (pasta / "roteiro.txt").read_text(encoding="utf-8").splitlines():
            linha = linha.split("#")[0].rstrip()
            if not linha.strip():
                continue
            verbo, *arg = linha.split()
            log.append("> " + linha)
            if verbo == "define":
                definicao(arg[:arg.index("|")], arg[arg.index("|") + 1])
                historico()
            elif verbo == "name":
                definicao([], arg[0])
                historico()
            elif verbo == "place":
                self.clica_botao(f'[aria-label="{ferramentas[arg[0]]}"]')
                if arg[0] == "parada":
                    if arg[-1] == "aceita":
                        self.js("document.querySelector('input[value=Aceita]').click()")
                    self.clica_botao("#qOk")
                if arg[0] == "atribuicao":
                    self.js(f"document.getElementById('aSimbolo').value = {J(arg[1])}")
                    self.clica_botao("#aOk")
                x, y = (int(arg[-3]), int(arg[-2])) if arg[-1] == "aceita" else (int(arg[-2]), int(arg[-1]))
                self.n.clica(*na_tela(x, y))
                historico()
            elif verbo == "link":
                origem = est()["rotulos"][int(arg[0]) - 1]
                self.clica_botao('[aria-label="Inclui Transação"]')
                self.n.arrasta(centro(int(arg[0])), centro(int(arg[1])))
                if origem["tipo"] == 1:
                    self.n.espera("document.getElementById('dTransLer').open")
                    self.js(f"document.getElementById('tSimbolo').value = {J(arg[2])}")
                    self.clica_botao("#tOk")
                historico()
            elif verbo == "unlink":
                self.clica_botao(f'[data-transicao="{int(arg[0]) - 1}"]')
                historico()
            elif verbo == "drag":
                self.n.arrasta(centro(int(arg[0])), na_tela(int(arg[1]), int(arg[2])))
                historico()
            elif verbo in ("undo", "redo"):
                self.clica_botao("#bDesfaz" if verbo == "undo" else "#bRefaz")
                historico()
            elif verbo == "save":
                for f in baixados.iterdir():
                    f.unlink()
                self.clica_botao("#bSalvar")
                arquivo = baixados / f'{est()["nome"]}.vrn'
                fim = time.time() + 10
                while not arquivo.exists() and time.time() < fim:
                    time.sleep(0.05)
                log.append(f"salvo {arquivo.read_bytes().hex()} modificado={J(est()['modificado'])}")
            elif verbo == "x":
                self.clica_botao("#bX")
                self.n.foca("#pPalavra")
                if arg[0] != "-":
                    self.n.digita(arg[0])
                self.clica_botao("#pOk")
                log.append(f'x={self.js("vren.M.x()")}')
            elif verbo == "verify":
                self.clica_botao("#bVerifica")
                ok = self.js("document.getElementById('vBotao').textContent") == "OK!"
                self.clica_botao("#vBotao")
                log.append(f"verificacao {'OK' if ok else 'ERRO'}" + execucao())
            elif verbo == "step":
                antes = self.js("vren.M.executados()")
                self.clica_botao('[aria-label="Realiza Computação Passo a Passo"]')
                resultado = fecha_mensagem() if self.js("document.getElementById('dMensagem').open") else "CONTINUA"
                log.append(f"passo {resultado} executado={executado()}" + execucao())
                self.assertGreaterEqual(self.js("vren.M.executados()"), antes)
            elif verbo == "back":
                self.js("document.getElementById('status').textContent = ''")
                antes = self.js("vren.M.passosDados()")
                self.clica_botao('[aria-label="Voltar um Passo"]')
                voltou = self.js("vren.M.passosDados()") < antes
                if not voltou:
                    self.assertEqual(self.js("document.getElementById('status').textContent"), "Não há passo para voltar")
                log.append(f"volta {'sim' if voltou else 'nao'}" + execucao())
            elif verbo == "run":
                self.clica_botao('[aria-label="Realiza Computação"]')
                self.n.espera("document.getElementById('dMensagem').open || (!vren.M.rodando() && vren.M.suspensa())")
                if self.js("document.getElementById('dMensagem').open"):
                    self.n.espera("!vren.M.rodando()")
                    log.append(f"fim {fecha_mensagem()}" + execucao())
                else:
                    log.append(f'suspensa rotulo={self.js("vren.M.rotuloAtual()") + 1}' + execucao())
            elif verbo == "leave":
                self.clica_botao("#eVoltar")
                em = self.js("(() => { const b = [...document.querySelectorAll('#textoPrograma [data-rotulo]')].findIndex(b => b.textContent.includes('em execução')); return b + 1; })()")
                log.append(f"saiu amarelos={amarelos()} em-execucao={em}")
            elif verbo == "breakpoint":
                r = est()["rotulos"][int(arg[0]) - 1]
                self.n.foca("#tela")
                self.js(f"vren.ui.cursor = {{x: {r['x'] + 30}, y: {r['y'] + 20}, visivel: true}}")
                self.n.tecla("F9")
                log.append(f"ponto {arg[0]} {'on' if self.js(f'vren.M.temPonto({int(arg[0]) - 1})') else 'off'}")
            elif verbo == "trace":
                self.clica_botao("#eLista")
                linhas = self.js("[...document.querySelectorAll('#lTraco [role=listitem]')].map(l => l.textContent)")
                self.clica_botao("#lOk")
                log.append("traco" + "".join(" " + (l if l.strip() else "-") for l in linhas))
            elif verbo == "exercise":
                self.abre_exercicio(arg[0])
                log.append("exercicio " + json.loads(self.js("vren.M.exercicio()"))["titulo"])
            elif verbo in ("confer", "answer"):
                if verbo == "confer":
                    self.clica_botao("#bConfere")
                    self.n.espera("document.getElementById('resposta').textContent !== 'Conferindo...'")
                r = json.loads(self.js("vren.M.exercicio()"))
                texto, cinza, semX = self.resposta()
                self.assertEqual((texto, cinza, semX), (r["resposta"], r["desatualizada"], not r["podePorEmX"]))
                log.append(f'resposta {r["estado"]} xpossivel={J(r["podePorEmX"])} laranja={r["rotulo"] + 1} '
                           f'texto={texto.replace(chr(10), " / ")}')
            else:
                self.fail(f"unknown action: {linha}")
        esperado = (pasta / "roteiro.esperado").read_text(encoding="utf-8").splitlines()
        for i, (obtida, linha) in enumerate(zip(log, esperado)):
            self.assertEqual(obtida, linha, f"line {i + 1} of roteiro.esperado")
        self.assertEqual(len(log), len(esperado))


    def test_figure_is_the_cores_svg_and_tikz(self):
        self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
        self.js("vren.mudou()")
        svg = self.js("vren.M.svg('', 534, 346)")
        self.assertIn("X &lt;--- ler(X)", svg)
        self.assertEqual(svg.count('fill="#ff0000" stroke="#000000"'), 2)  # the two read labels, red
        # The canvas paints the core's items: boxes, lines, arrowheads, captions.
        itens = self.js("JSON.parse(vren.M.itens(false))")
        self.assertEqual(sorted({i[0] for i in itens}), ["L", "P", "R", "T"])
        self.assertEqual(sum(1 for i in itens if i[0] == "R" and i[3] == "ff0000"), 2)
        vermelho = self.js("(() => { const c = document.querySelector('#tela canvas'); const r = window.devicePixelRatio || 1;"
                           " const e = JSON.parse(vren.M.estado()).rotulos.find(r => r.tipo === 1);"
                           " return Array.from(c.getContext('2d').getImageData((e.x + 5) * r, (e.y + 8) * r, 1, 1).data); })()")
        self.assertEqual(vermelho[:3], [255, 0, 0])
        tikz = self.js("vren.M.tikz(534, 346)")
        self.assertIn("\\begin{tikzpicture}", tikz)

    # --- Accessibility ---------------------------------------------------------------

    def violacoes(self, vista):
        """axe-core's violations in the page as it is now, for `vista`."""
        if not self.js("typeof axe !== 'undefined'"):
            self.js(AXE.read_text(encoding="utf-8"))
        # With the check that a control's name holds its visible text (WCAG
        # 2.5.3), which axe-core keeps among its experimental rules.
        r = self.js("""axe.run(document, {resultTypes: ['violations'], rules: {'label-content-name-mismatch': {enabled: true}}})
            .then((r) => r.violations.map((v) =>
            `${v.id} (${v.impact}): ${v.help}: ${v.nodes.slice(0, 4).map((n) => n.target.join(' ')).join(', ')}`))""")
        return [f"{vista}: {v}" for v in r]

    def test_no_accessibility_violation_in_any_view_and_theme(self):
        if not AXE.exists():
            self.skipTest("axe-core is missing: npm ci (tests/web/testa_web.sh runs it) installs it from package-lock.json")
        achadas = []
        for tema in ("claro", "escuro", "contraste"):
            self.n.abre(PAGINA)
            self.js(f"localStorage.clear(); localStorage.setItem('vren.tema', {J(tema)})")
            self.n.abre(PAGINA)
            self.assertEqual(self.js("document.documentElement.dataset.tema"), tema)
            achadas += self.violacoes(f"{tema}, empty editor")
            self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
            self.js("vren.mudou(); vren.M.defineX('abab'); vren.mostraX()")
            self.abre_exercicio("01-par-de-as")
            self.clica_botao("#bConfere")
            self.n.espera("document.getElementById('resposta').textContent.includes('Nota')")
            achadas += self.violacoes(f"{tema}, editor with an exercise checked")
            self.clica_botao("#mFluxograma")
            achadas += self.violacoes(f"{tema}, a menu open")
            self.n.tecla("Escape")
            for abre, dialogo, fecha in (("#bDefine", "dDefine", "#fCancela"), ("#bX", "dPalavra", None),
                                         ('[aria-label="Rótulo Atribuição"]', "dAtrib", "#aCancela"),
                                         ('[aria-label="Rótulo Parada (Aceita/Rejeita)"]', "dParada", "#qCancela"),
                                         ("#bFigura", "dFigura", "#gCancela"), ("#bLink", "dLink", "#kFecha"),
                                         ("[data-acao=areaTrabalho]", "dArea", "#rCancela"), ("[data-acao=sobre]", "dSobre", "#sOk"),
                                         ("[data-acao=ligar]", "dLigar", "#gCancela2")):
                if abre.startswith("[data-acao"):
                    # ("Ligar Rótulo..." links the label under the keyboard's cursor.)
                    self.js("vren.ui.cursor = {x: 110, y: 50, visivel: false}")
                    self.js(f"document.querySelector({J(abre)}).click()")
                else:
                    self.clica_botao(abre)
                self.n.espera(f"document.getElementById('{dialogo}').open")
                achadas += self.violacoes(f"{tema}, dialog {dialogo}")
                if fecha:
                    self.clica_botao(fecha)
                else:
                    self.js(f"document.getElementById('{dialogo}').close()")
            self.js("document.querySelector('[data-acao=teclado]').click()")
            self.n.espera("document.getElementById('dTeclado').open")
            achadas += self.violacoes(f"{tema}, the keys")
            self.clica_botao("#tecladoFecha")
            self.clica_botao("#bTesta")
            self.js("document.getElementById('wPalavras').value = 'aa\\tACEITA\\na\\tACEITA\\nabab'")
            self.clica_botao("#wTestar")
            self.clica_botao("#wGerar")
            achadas += self.violacoes(f"{tema}, Testar Palavras")
            self.clica_botao("#wFecha")
            self.clica_botao("#bVerifica")
            achadas += self.violacoes(f"{tema}, verification")
            self.clica_botao("#vBotao")
            achadas += self.violacoes(f"{tema}, run")
            self.clica_botao('[aria-label="Realiza Computação"]')
            self.n.espera("document.getElementById('dMensagem').open")
            achadas += self.violacoes(f"{tema}, run's end message")
            self.clica_botao("#mBotoes button")
            self.clica_botao("#eLista")
            achadas += self.violacoes(f"{tema}, trace")
            self.clica_botao("#lOk")
            self.js("vren.M.abre(new Uint8Array(%s), '')" % J(list((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes())))
            player = self.js("vren.link(true)")
            self.n.abre("about:blank", espera=False)
            self.n.abre(player)
            achadas += self.violacoes(f"{tema}, player")
        self.assertEqual(achadas, [], "\n".join(achadas))

    def test_the_keyboard_reaches_every_control_and_skips_to_the_figure(self):
        self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
        self.js("vren.mudou(); document.activeElement.blur()")
        # The first stop of Tab: the link that skips to the figure.
        self.n.tecla("Tab")
        self.assertEqual(self.js("document.activeElement.textContent"), "Pular para o fluxograma")
        self.n.tecla("Enter")
        self.assertEqual(self.js("document.activeElement.id"), "tela")
        # Tab walks every enabled control shown (a roving list counts once).
        self.js("document.activeElement.blur()")
        alcancados = set()
        for _ in range(200):
            self.n.tecla("Tab")
            alcancados.add(self.js("document.activeElement.id || document.activeElement.dataset.tool || document.activeElement.dataset.rotulo || document.activeElement.textContent"))
        visiveis = self.js("""[...document.querySelectorAll('#barraApp button, #instrucoes button, #zoom button, #bLado, #bConfere, #textoPrograma button')]
            .filter((b) => b.offsetParent && !b.disabled && !b.closest('[role=menu]'))
            .map((b) => b.id || b.dataset.tool || b.dataset.rotulo || b.textContent)""")
        self.assertEqual([v for v in visiveis if v not in alcancados], [])
        # The menus by keyboard: from a menu's title, down into it, across to the next.
        self.n.foca("#mArquivo")
        self.n.tecla("ArrowDown")
        self.assertEqual(self.js("document.activeElement.dataset.acao"), "novo")
        self.n.tecla("ArrowRight")
        self.assertEqual(self.js("document.activeElement.dataset.acao"), "desfaz")
        self.n.tecla("Escape")
        self.assertEqual(self.js("[document.activeElement.id, document.getElementById('mEditar').getAttribute('aria-expanded')]"), ["mEditar", "false"])
        # A shortcut of the menus: F7 verifies, as "Verifica Programa".
        self.n.foca("#tela")
        self.n.tecla("F7")
        self.assertTrue(self.js("document.getElementById('dVerifica').open"))

    def test_area_de_trabalho_sets_the_size_the_file_keeps_and_refuses_what_is_no_number(self):
        self.assertEqual(self.abre_bytes(ESPERADO), "")
        self.js("vren.mudou()")
        casos = [  # (height typed, width typed, the size after, in the file: width, height)
            ("400", "700", (700, 400)),
            ("200", "900", (900, 400)),   # a height of 300 or less stays as it was
            ("500", "400", (900, 500)),   # a width of 500 or less likewise
        ]
        for altura, largura, (l, a) in casos:
            with self.subTest(altura=altura, largura=largura):
                self.clica_botao("#mOpcoes")
                self.clica_botao("[data-acao=areaTrabalho]")
                self.js(f"document.getElementById('rAltura').value = {J(altura)}; document.getElementById('rLargura').value = {J(largura)}")
                self.clica_botao("#rOk")
                self.assertEqual((self.estado()["largura"], self.estado()["altura"]), (l, a))
                self.assertEqual(self.bytes_pagina().split(b"\r\n")[1:3], [str(l).encode(), str(a).encode()])
        # Not a number: said, with the field's name, and nothing changes.
        antes = self.bytes_pagina()
        self.clica_botao("#mOpcoes")
        self.clica_botao("[data-acao=areaTrabalho]")
        self.js("document.getElementById('rAltura').value = '4x0'")
        self.clica_botao("#rOk")
        self.n.espera("document.getElementById('dMensagem').open")
        self.assertEqual(self.js("document.getElementById('mTexto').textContent"),
                         'Altura da Área de Trabalho: "4x0" não é um número inteiro.')
        self.clica_botao("#mBotoes button")
        self.assertEqual(self.bytes_pagina(), antes)
        self.assertTrue(self.js("document.getElementById('dArea').open"))

    def test_ligar_rotulo_links_the_label_under_the_cursor_by_name(self):
        self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
        self.js("vren.mudou()")
        texto = lambda: json.loads(self.js("vren.M.texto()"))["transicoes"]
        n0 = len(texto())
        # The cursor on the accepting halt label; Ctrl+L; the first read label.
        r = self.estado()["rotulos"][3]
        self.n.foca("#tela")
        self.js(f"vren.ui.cursor = {{x: {r['x'] + 30}, y: {r['y'] + 20}, visivel: true}}")
        self.n.tecla("L", ctrl=True)
        self.n.espera("document.getElementById('dLigar').open")
        self.assertEqual(self.js("document.getElementById('gLegenda').textContent"), "Ligar 4. Parada: Aceita a:")
        self.js("document.getElementById('gDestino').value = '1'")
        self.clica_botao("#gOk")
        self.assertEqual(len(texto()), n0 + 1)
        self.assertIn("4. Parada: Aceita", texto()[-1]["texto"])
        # From a read label: the transition's symbol is asked, as when drawn.
        r = self.estado()["rotulos"][1]
        self.n.foca("#tela")
        self.js(f"vren.ui.cursor = {{x: {r['x'] + 30}, y: {r['y'] + 20}, visivel: true}}")
        self.js("document.querySelector('[data-acao=ligar]').click()")
        self.n.espera("document.getElementById('dLigar').open")
        self.js("document.getElementById('gDestino').value = '4'")
        self.clica_botao("#gOk")
        self.n.espera("document.getElementById('dTransLer').open")
        self.js("document.getElementById('tSimbolo').value = '#'")
        self.clica_botao("#tOk")
        self.assertEqual(len(texto()), n0 + 2)
        # No label under the cursor: it says so, and links nothing.
        self.js("vren.ui.cursor = {x: 5, y: 5, visivel: true}")
        self.n.foca("#tela")
        self.n.tecla("L", ctrl=True)
        self.assertFalse(self.js("document.getElementById('dLigar').open"))
        self.assertIn("para ligá-lo a outro", self.js("document.getElementById('status').textContent"))
        self.assertEqual(len(texto()), n0 + 2)

    def test_themes_follow_the_system_and_the_choice_and_leave_the_figure_as_it_is(self):
        self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
        self.js("vren.mudou()")
        fundo = "getComputedStyle(document.body).backgroundColor"
        vermelho = ("(() => { const c = document.querySelector('#tela canvas'); const r = window.devicePixelRatio || 1;"
                    " const e = JSON.parse(vren.M.estado()).rotulos.find(r => r.tipo === 1);"
                    " return [Array.from(c.getContext('2d').getImageData((e.x + 5) * r, (e.y + 8) * r, 1, 1).data).slice(0, 3),"
                    " Array.from(c.getContext('2d').getImageData(2, 2, 1, 1).data).slice(0, 3)]; })()")
        casos = [  # (the system's preferences, the choice in Opções, the page's background)
            ([], "", "rgb(238, 240, 243)"),
            ([{"name": "prefers-color-scheme", "value": "dark"}], "", "rgb(21, 24, 30)"),
            ([{"name": "prefers-contrast", "value": "more"}], "", "rgb(255, 255, 255)"),
            ([{"name": "prefers-color-scheme", "value": "dark"}], "claro", "rgb(238, 240, 243)"),
            ([], "escuro", "rgb(21, 24, 30)"),
            ([], "contraste", "rgb(255, 255, 255)"),
        ]
        try:
            for sistema, escolha, esperado in casos:
                with self.subTest(sistema=sistema, escolha=escolha):
                    self.n.envia("Emulation.setEmulatedMedia", features=sistema)
                    self.clica_botao("#mOpcoes")
                    self.clica_botao(f'[role="menuitemradio"][data-tema="{escolha}"]')
                    self.assertEqual(self.js(fundo), esperado)
                    self.assertEqual(self.js(f'document.querySelector(\'[role=menuitemradio][data-tema="{escolha}"]\').getAttribute("aria-checked")'), "true")
                    self.js("vren.ui.chaveItens = null; vren.desenha()")
                    # The read label stays red on the figure's white sheet.
                    self.assertEqual(self.js(vermelho), [[255, 0, 0], [255, 255, 255]])
            # The choice is kept for the next visit.
            self.n.abre(PAGINA)
            self.assertEqual(self.js("document.documentElement.dataset.tema"), "contraste")
        finally:
            self.n.envia("Emulation.setEmulatedMedia", features=[])

    def test_the_inlined_data_cannot_end_or_break_its_script(self):
        # An exercise whose name would open a comment and a script inside the
        # data's script element: the page must still start, and offer it.
        import shutil
        import tempfile
        pasta = pathlib.Path(tempfile.mkdtemp())
        exercicios = pasta / "exercicios"
        exercicios.mkdir()
        nome = "x<!--<script>y"
        origem = sorted(pathlib.Path(os.environ.get("VREN_EXERCICIOS", RAIZ / "build" / "exercicios")).glob("*.vrnx"))[0]
        shutil.copy(origem, exercicios / f"{nome}.vrnx")
        subprocess.run([sys.executable, str(RAIZ / "web" / "monta.py"), str(SITE.parent / "obj" / "vren.js"),
                        str(pasta / "site"), str(exercicios)], check=True)
        pagina = (pasta / "site" / "index.html").read_text(encoding="utf-8")
        self.assertEqual(pagina.lower().count("</script"), pagina.lower().count("<script"))
        self.n.abre((pasta / "site" / "index.html").as_uri())
        self.assertEqual(self.js("window.VREN_DADOS.exercicios.map((e) => e.nome)"), [nome])
        self.assertTrue(self.js(f"!!document.querySelector('[data-exercicio={J(nome)}]')"))

    def test_published_over_http_it_installs_and_works_offline_but_not_from_disk(self):
        import socket
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            porta = s.getsockname()[1]
        servidor = subprocess.Popen([sys.executable, "-m", "http.server", str(porta), "--bind", "127.0.0.1",
                                     "--directory", str(SITE)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            url = f"http://127.0.0.1:{porta}/index.html"
            fim = time.time() + 10
            while True:
                try:
                    socket.create_connection(("127.0.0.1", porta), timeout=1).close()
                    break
                except OSError:
                    if time.time() > fim:
                        raise
                    time.sleep(0.05)
            self.n.abre(url)
            self.n.espera("navigator.serviceWorker.controller !== null || true")
            self.assertEqual(self.js("navigator.serviceWorker.ready.then((r) => !!r.active)"), True)
            manifesto = self.js("fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.json())")
            self.assertEqual((manifesto["name"], manifesto["display"]), ("Simulador Máquina de VREN", "standalone"))
            self.assertTrue(self.js("caches.keys().then((k) => Promise.all(k.map((n) => caches.open(n).then((c) => c.match('index.html')))))"
                                    ".then((r) => r.some((x) => x !== undefined))"))
        finally:
            servidor.terminate()
            servidor.wait()
        # The server gone: the page opens from its copy, and works.
        self.n.abre("about:blank", espera=False)
        self.n.abre(url)
        self.assertEqual(self.js("location.protocol"), "http:")
        self.clica_botao("#bDefine")
        self.assertTrue(self.js("document.getElementById('dDefine').open"))
        # From disk: no manifest, no service worker.
        self.n.abre(PAGINA)
        self.assertFalse(self.js("!!document.querySelector('link[rel=manifest]')"))
        self.assertEqual(self.js("navigator.serviceWorker ? navigator.serviceWorker.getRegistrations().then((r) => r.length, () => 0) : 0"), 0)

    def test_layout_one_app_bar_the_figure_fills_x_grows_and_nothing_moves(self):
        for largura, altura in ((1024, 768), (1366, 768), (2560, 1440)):
            with self.subTest(tela=f"{largura}x{altura}"):
                self.n.envia("Emulation.setDeviceMetricsOverride", width=largura, height=altura, deviceScaleFactor=1, mobile=False)
                try:
                    self.n.abre(PAGINA)
                    self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
                    self.js("vren.mudou()")
                    # One app bar: every menu and every button shown on one row.
                    topos = self.js("[...document.querySelectorAll('#menus > .menu > button, #barra button')]"
                                    ".filter((b) => b.offsetParent).map((b) => Math.round(b.getBoundingClientRect().top))")
                    self.assertGreater(len(topos), 12)
                    self.assertLessEqual(max(topos) - min(topos), 2, topos)
                    # The figure takes the height the bars leave.
                    fundo = self.js("document.getElementById('tela').getBoundingClientRect().bottom")
                    self.assertGreater(fundo, altura - 90)
                    # X: one empty cell when empty; a cell per symbol and one more.
                    celulas = "document.querySelectorAll('#faixaX span').length"
                    self.js("vren.M.defineX(''); vren.mostraX()")
                    self.assertEqual(self.js(celulas), 1)
                    self.js("vren.M.defineX('abab'); vren.mostraX()")
                    self.assertEqual(self.js(celulas), 5)
                    self.assertEqual(self.js("[...document.querySelectorAll('#faixaX span')].map((c) => c.textContent).join('')"), "abab")
                    self.assertLessEqual(self.js("document.getElementById('celulas').getBoundingClientRect().width"), 5 * 16 + 4)
                    # Each transition's "Excluir" on its own line's right, not below it.
                    for li in self.js("[...document.querySelectorAll('#textoPrograma li')].filter((l) => l.querySelector('[data-transicao]'))"
                                      ".map((l) => { const a = l.getBoundingClientRect(), b = l.querySelector('button').getBoundingClientRect();"
                                      " return [b.top - a.top, a.right - b.right, a.bottom - b.bottom]; })"):
                        self.assertLess(li[0], 8, li)
                        self.assertGreaterEqual(li[1], -1, li)
                    # Opening an exercise moves nothing: the bars and the figure stay.
                    caixas = ("['#menus', '#barra', '#tela', '#instrucoes'].map((s) => { const r = document.querySelector(s).getBoundingClientRect();"
                              " return [r.left, r.top, r.width, r.height].map(Math.round); })")
                    antes = self.js(caixas)
                    self.abre_exercicio("01-par-de-as")
                    self.assertEqual(self.js(caixas), antes)
                finally:
                    self.n.envia("Emulation.clearDeviceMetricsOverride")

    def test_sharp_zoomable_figure_fit_and_pan(self):
        # A figure drawn at the screen's density: twice the pixels at 2x.
        self.n.envia("Emulation.setDeviceMetricsOverride", width=1366, height=768, deviceScaleFactor=2, mobile=False)
        try:
            self.n.abre(PAGINA)
            self.assertEqual(self.abre_bytes((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes()), "")
            self.js("vren.mudou()")
            c = self.js("(() => { const c = document.querySelector('#tela canvas'); return [c.width, parseFloat(c.style.width)]; })()")
            self.assertEqual(c[0], 2 * c[1])
        finally:
            self.n.envia("Emulation.clearDeviceMetricsOverride")
        self.n.abre(PAGINA)
        self.js("""(() => { const M = vren.M; M.novo(); M.defineDefinicao('a', '#', 'e', 'largo');
          for (let i = 0; i < 40; i++) M.criaRotulo(1, 40 + i * 90, 40 + i * 40, '', false); vren.mudou(); })()""")
        antes = self.bytes_pagina()
        # Fit to the window: a step of the zoom at which the whole figure shows.
        self.clica_botao("#zAjusta")
        z = int(self.js("document.getElementById('indicadorZoom').textContent").split()[0])
        self.assertLess(z, 100)
        cabe = self.js("(() => { const t = document.getElementById('tela'), c = t.querySelector('canvas');"
                       " return [c.offsetWidth <= t.clientWidth, c.offsetHeight <= t.clientHeight]; })()")
        self.assertEqual(cabe, [True, True])
        # Back to the real size, then a drag on empty space moves the view and edits nothing.
        self.clica_botao("#indicadorZoom")
        self.assertEqual(self.estado()["zoom"], 100)
        x0, y0 = self.centro_tela()
        self.js("document.getElementById('tela').scrollLeft = 400; document.getElementById('tela').scrollTop = 300")
        x0, y0 = self.centro_tela()
        self.n.arrasta((x0 + 430, y0 + 330), (x0 + 530, y0 + 380))
        self.assertEqual(self.js("[document.getElementById('tela').scrollLeft, document.getElementById('tela').scrollTop]"), [300, 250])
        self.assertEqual(self.bytes_pagina(), antes)

    def test_by_touch_place_drag_and_pinch(self):
        self.n.envia("Emulation.setDeviceMetricsOverride", width=1024, height=768, deviceScaleFactor=1, mobile=False)
        self.n.envia("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        try:
            self.n.abre(PAGINA)
            self.js("(() => { const M = vren.M; M.novo(); M.defineDefinicao('a\\nb', '#', 'e', 'toque'); vren.mudou(); })()")

            def toque(tipo, *pontos):
                self.n.envia("Input.dispatchTouchEvent", type=tipo,
                             touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(pontos)])

            def tap(x, y):
                toque("touchStart", (x, y))
                toque("touchEnd")

            def centro(seletor):
                return self.js(f"(() => {{ const r = document.querySelector({J(seletor)}).getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; }})()")

            tap(*centro('[aria-label="Rótulo Ler"]'))
            x0, y0 = self.centro_tela()
            tap(x0 + 100, y0 + 60)
            self.assertEqual(self.estado()["rotulos"], [{"tipo": 1, "x": 70, "y": 40, "texto": "X <--- ler(X)"}])
            # A finger drags the label.
            toque("touchStart", (x0 + 100, y0 + 60))
            for k in range(1, 6):
                toque("touchMove", (x0 + 100 + 20 * k, y0 + 60 + 10 * k))
            toque("touchEnd")
            self.assertEqual(self.estado()["rotulos"][0]["x"], 170)
            # Two fingers apart: the zoom steps up.
            toque("touchStart", (x0 + 300, y0 + 300), (x0 + 340, y0 + 300))
            for k in range(1, 8):
                toque("touchMove", (x0 + 300 - 15 * k, y0 + 300), (x0 + 340 + 15 * k, y0 + 300))
            toque("touchEnd")
            self.assertGreater(self.estado()["zoom"], 100)
            self.assertEqual(len(self.estado()["rotulos"]), 1)
        finally:
            self.n.envia("Emulation.setTouchEmulationEnabled", enabled=False)
            self.n.envia("Emulation.clearDeviceMetricsOverride")

    def test_page_from_disk_is_small_and_ready_within_a_second(self):
        tamanho = sum(p.stat().st_size for p in SITE.iterdir())
        self.assertLess(tamanho, 1_000_000)  # within 1 MB, all it loads
        self.n.abre("about:blank", espera=False)
        inicio = time.time()
        self.n.abre(PAGINA)
        self.assertLess(time.time() - inicio, 1.0)
        self.assertEqual(self.js("location.protocol"), "file:")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
