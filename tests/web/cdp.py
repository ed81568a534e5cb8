# SPDX-License-Identifier: GPL-3.0-or-later
"""A small client of the DevTools protocol: starts Debian's headless
chromium on a page and evaluates JavaScript in it, clicks, types and takes
screenshots. Needs python3-websocket (Debian)."""

import base64
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import time

import websocket


def chromium():
    return os.environ.get("VREN_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")


class Navegador:
    def __init__(self, largura=1280, altura=860):
        self.pasta = tempfile.mkdtemp(prefix="vren-web-")
        args = [
            chromium(), "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
            f"--user-data-dir={self.pasta}", f"--window-size={largura},{altura}",
            "--allow-file-access-from-files", "about:blank",
        ]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.processo = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        arquivo = os.path.join(self.pasta, "DevToolsActivePort")
        fim = time.time() + 30
        while not (os.path.exists(arquivo) and pathlib.Path(arquivo).read_text().count("\n") >= 1):
            if time.time() > fim or self.processo.poll() is not None:
                raise RuntimeError("chromium did not start")
            time.sleep(0.05)
        porta = pathlib.Path(arquivo).read_text().split("\n")[0].strip()
        import urllib.request
        fim = time.time() + 10
        while True:
            try:
                alvos = json.load(urllib.request.urlopen(f"http://127.0.0.1:{porta}/json"))
                pagina = next(a for a in alvos if a["type"] == "page")
                break
            except Exception:
                if time.time() > fim:
                    raise
                time.sleep(0.05)
        self.ws = websocket.create_connection(pagina["webSocketDebuggerUrl"], timeout=600)
        self.id = 0
        self.eventos = []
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
    }
    CODIGOS = {"=": "Equal", "-": "Minus", "0": "Digit0"}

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
        try:
            self.ws.close()
        except Exception:
            pass
        self.processo.terminate()
        try:
            self.processo.wait(10)
        except subprocess.TimeoutExpired:
            self.processo.kill()
        shutil.rmtree(self.pasta, ignore_errors=True)
