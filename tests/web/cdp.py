# SPDX-License-Identifier: GPL-3.0-or-later
"""A small client of the DevTools protocol: starts Debian's headless
chromium on a page and evaluates JavaScript in it, clicks, types and takes
screenshots. Needs python3-websocket (Debian).

The browser is ended whatever happens: when it does not start, when its
socket refuses the client, when the caller fails, when the program ends (also
by SIGTERM). It runs as a process group of its own (the browser and its
renderers, GPU and utility processes), and ending it ends the whole group.

The DevTools socket is opened without an Origin header: some versions of
chromium (Debian 12's main suite has 150) refuse a handshake that carries one
they were not told to allow ("403 Forbidden"), others accept it."""

import atexit
import base64
import json
import os
import pathlib
import shutil
import signal
import subprocess
import tempfile
import time
import urllib.request

import websocket


def chromium():
    return os.environ.get("VREN_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")


class Navegador:
    """One headless chromium and its page, as a context manager or with fecha()."""

    # How long the browser has to end after SIGTERM before it is killed.
    ESPERA_FIM = 10

    def __init__(self, largura=1280, altura=860, limite_partida=30):
        self.pasta = tempfile.mkdtemp(prefix="vren-web-")
        self.processo = None
        self.ws = None
        self.id = 0
        self.eventos = []
        _vivos.add(self)
        try:
            self._inicia(largura, altura, limite_partida)
        except BaseException:
            self.fecha()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *erro):
        self.fecha()

    def _inicia(self, largura, altura, limite_partida):
        programa = chromium()
        if not programa:
            raise RuntimeError("no chromium on PATH (or in VREN_CHROMIUM)")
        args = [
            programa, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
            f"--user-data-dir={self.pasta}", f"--window-size={largura},{altura}",
            "--allow-file-access-from-files", "about:blank",
        ]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.processo = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         start_new_session=True)
        arquivo = os.path.join(self.pasta, "DevToolsActivePort")
        fim = time.time() + limite_partida
        while not (os.path.exists(arquivo) and pathlib.Path(arquivo).read_text().count("\n") >= 1):
            if self.processo.poll() is not None:
                raise RuntimeError(f"chromium ended at start with status {self.processo.returncode}")
            if time.time() > fim:
                raise RuntimeError(f"chromium did not open its DevTools port within {limite_partida} s")
            time.sleep(0.05)
        porta = pathlib.Path(arquivo).read_text().split("\n")[0].strip()
        fim = time.time() + 10
        while True:
            try:
                with urllib.request.urlopen(f"http://127.0.0.1:{porta}/json") as resposta:
                    alvos = json.load(resposta)
                pagina = next(a for a in alvos if a["type"] == "page")
                break
            except Exception:
                if time.time() > fim:
                    raise
                time.sleep(0.05)
        self.ws = websocket.create_connection(pagina["webSocketDebuggerUrl"], timeout=600,
                                              suppress_origin=True)
        self.envia("Page.enable")
        self.envia("Runtime.enable")

    def envia(self, metodo, **params):
        self.id += 1
        meu = self.id
        self.ws.send(json.dumps({"id": meu, "method": metodo, "params": params}))
        while True:
            m = json.loads(self.ws.recv())
            if m.get("id") == meu:
                if "error" in m:
                    raise RuntimeError(f"{metodo}: {m['error']}")
                return m.get("result", {})
            self.eventos.append(m)

    def abre(self, url, espera=True):
        self.eventos.clear()
        self.envia("Page.navigate", url=url)
        if espera:
            self.espera("document.body && document.body.dataset.pronto === '1'")

    def avalia(self, expressao):
        r = self.envia("Runtime.evaluate", expression=expressao, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in r:
            raise RuntimeError(f"{expressao[:200]}: {r['exceptionDetails']}")
        return r["result"].get("value")

    def espera(self, condicao, limite=30):
        fim = time.time() + limite
        while time.time() < fim:
            if self.avalia(f"!!({condicao})"):
                return
            time.sleep(0.02)
        raise TimeoutError(condicao)

    def clica(self, x, y, botao="left"):
        for tipo in ("mousePressed", "mouseReleased"):
            self.envia("Input.dispatchMouseEvent", type=tipo, x=x, y=y, button=botao, clickCount=1, buttons=1)

    def arrasta(self, de, para, passos=5):
        self.envia("Input.dispatchMouseEvent", type="mousePressed", x=de[0], y=de[1], button="left", clickCount=1, buttons=1)
        for i in range(1, passos + 1):
            x = de[0] + (para[0] - de[0]) * i / passos
            y = de[1] + (para[1] - de[1]) * i / passos
            self.envia("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="left", buttons=1)
        self.envia("Input.dispatchMouseEvent", type="mouseReleased", x=para[0], y=para[1], button="left", clickCount=1, buttons=0)

    TECLAS = {
        "Enter": (13, "\r"), "Tab": (9, ""), "Escape": (27, ""), "Delete": (46, ""),
        "ArrowLeft": (37, ""), "ArrowUp": (38, ""), "ArrowRight": (39, ""), "ArrowDown": (40, ""),
        "=": (187, "="), "-": (189, "-"), "0": (48, "0"), "F9": (120, ""),
        "Home": (36, ""), "End": (35, ""), "PageUp": (33, ""), "PageDown": (34, ""), "F6": (117, ""), "F7": (118, ""), "L": (76, "l"),
    }
    CODIGOS = {"=": "Equal", "-": "Minus", "0": "Digit0", "L": "KeyL"}

    def tecla(self, nome, shift=False, ctrl=False):
        codigo, texto = self.TECLAS[nome]
        mods = (8 if shift else 0) | (2 if ctrl else 0)
        if ctrl:
            texto = ""  # a shortcut types nothing
        cod = self.CODIGOS.get(nome, nome)
        self.envia("Input.dispatchKeyEvent", type="rawKeyDown", key=nome, code=cod, windowsVirtualKeyCode=codigo, modifiers=mods)
        if texto:
            self.envia("Input.dispatchKeyEvent", type="char", key=nome, text=texto, modifiers=mods)
        self.envia("Input.dispatchKeyEvent", type="keyUp", key=nome, code=cod, windowsVirtualKeyCode=codigo, modifiers=mods)

    def digita(self, texto):
        self.envia("Input.insertText", text=texto)

    def foca(self, seletor):
        self.avalia(f"document.querySelector({json.dumps(seletor)}).focus()")

    def retrato(self, caminho):
        dados = self.envia("Page.captureScreenshot", format="png")["data"]
        with open(caminho, "wb") as f:
            f.write(base64.b64decode(dados))

    def fecha(self):
        """Ends the browser and every process it started, and removes its profile.
        Safe to call twice, and on a browser that never started."""
        _vivos.discard(self)
        if self.ws is not None:
            try:
                self.ws.close()
            except Exception:
                pass
            self.ws = None
        if self.processo is not None:
            _encerra_grupo(self.processo, self.ESPERA_FIM)
            self.processo = None
        shutil.rmtree(self.pasta, ignore_errors=True)


def _encerra_grupo(processo, espera):
    """SIGTERM to the browser's process group, SIGKILL to what is left of it."""
    grupo = processo.pid  # the leader of its own session and group
    try:
        os.killpg(grupo, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        processo.wait(espera)
    except subprocess.TimeoutExpired:
        pass
    # The renderers may outlive the browser by a moment; none may stay.
    try:
        os.killpg(grupo, signal.SIGKILL)
    except ProcessLookupError:
        pass
    try:
        processo.wait(10)
    except subprocess.TimeoutExpired:
        pass
    fim = time.time() + 10
    while membros_vivos(grupo) and time.time() < fim:
        time.sleep(0.02)


def membros_vivos(grupo):
    """The processes of a process group that still run (not the zombies that
    wait for their parent, or for init, to collect their status)."""
    vivos = []
    for entrada in os.scandir("/proc"):
        if not entrada.name.isdigit():
            continue
        try:
            campos = pathlib.Path(entrada.path, "stat").read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(campos[2]) == grupo and campos[0] not in ("Z", "X"):
            vivos.append(int(entrada.name))
    return vivos


# The browsers still open, ended when the program ends however it ends
# (SIGTERM, as ctest's timeout and `timeout` send it, becomes a normal exit).
_vivos = set()


@atexit.register
def _fecha_todos():
    for n in list(_vivos):
        n.fecha()


def _termina(sinal, _quadro):
    raise SystemExit(128 + sinal)


if signal.getsignal(signal.SIGTERM) is signal.SIG_DFL:
    signal.signal(signal.SIGTERM, _termina)
