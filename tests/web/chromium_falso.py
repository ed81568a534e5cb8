#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for chromium's DevTools side, for testing the client in cdp.py
without a browser: it takes chromium's options, writes DevToolsActivePort
into --user-data-dir, lists one page at /json and answers that page's
WebSocket, and starts a child process as chromium starts its renderers.

VREN_FALSO_MODO says how it answers the WebSocket handshake:
  origem   refuses a handshake with an Origin header (403 Forbidden), as
           chromium 150 does without --remote-allow-origins
  recusa   refuses every handshake (403 Forbidden)
  mudo     never opens its port (hangs at start)
Over an open socket every command gets an empty result, and Runtime.evaluate
gets its own expression back as the value.
VREN_FALSO_PIDS names a file it writes its own and its child's process ids to.
VREN_FALSO_TEIMOSO=1 makes both ignore SIGTERM, so only SIGKILL ends them.
"""

import base64
import hashlib
import http.server
import json
import os
import signal
import struct
import subprocess
import sys
import time

MODO = os.environ.get("VREN_FALSO_MODO", "origem")
GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"


def le_quadro(entrada):
    """One client frame: (opcode, payload), or None at the end of the stream."""
    cabeca = entrada.read(2)
    if len(cabeca) < 2:
        return None
    opcode = cabeca[0] & 0x0F
    tamanho = cabeca[1] & 0x7F
    if tamanho == 126:
        tamanho = struct.unpack(">H", entrada.read(2))[0]
    elif tamanho == 127:
        tamanho = struct.unpack(">Q", entrada.read(8))[0]
    mascara = entrada.read(4) if cabeca[1] & 0x80 else b"\0\0\0\0"
    dados = bytearray(entrada.read(tamanho))
    for i in range(len(dados)):
        dados[i] ^= mascara[i % 4]
    return opcode, bytes(dados)


def escreve_quadro(saida, opcode, dados):
    n = len(dados)
    if n < 126:
        cabeca = bytes([0x80 | opcode, n])
    elif n < 65536:
        cabeca = bytes([0x80 | opcode, 126]) + struct.pack(">H", n)
    else:
        cabeca = bytes([0x80 | opcode, 127]) + struct.pack(">Q", n)
    saida.write(cabeca + dados)
    saida.flush()


class Devtools(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        porta = self.server.server_address[1]
        if self.path == "/json":
            corpo = json.dumps([{"type": "page", "id": "1",
                                 "webSocketDebuggerUrl": f"ws://127.0.0.1:{porta}/devtools/page/1"}]).encode()
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(corpo)))
            self.end_headers()
            self.wfile.write(corpo)
            return
        if self.path != "/devtools/page/1" or self.headers.get("Upgrade", "").lower() != "websocket":
            self.send_error(404)
            return
        if MODO == "recusa" or (MODO == "origem" and self.headers.get("Origin") is not None):
            self.send_error(403, "Forbidden")
            return
        chave = self.headers["Sec-WebSocket-Key"]
        aceite = base64.b64encode(hashlib.sha1((chave + GUID).encode()).digest()).decode()
        self.send_response(101, "Switching Protocols")
        self.send_header("Upgrade", "websocket")
        self.send_header("Connection", "Upgrade")
        self.send_header("Sec-WebSocket-Accept", aceite)
        self.end_headers()
        self.wfile.flush()
        while True:
            quadro = le_quadro(self.rfile)
            if quadro is None:
                return
            opcode, dados = quadro
            if opcode == 8:
                escreve_quadro(self.wfile, 8, dados[:2])
                return
            if opcode != 1:
                continue
            pedido = json.loads(dados)
            resultado = {}
            if pedido.get("method") == "Runtime.evaluate":
                resultado = {"result": {"type": "string", "value": pedido["params"]["expression"]}}
            escreve_quadro(self.wfile, 1, json.dumps({"id": pedido["id"], "result": resultado}).encode())
        self.close_connection = True


def main():
    pasta = next(a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--user-data-dir="))
    if os.environ.get("VREN_FALSO_TEIMOSO") == "1":
        signal.signal(signal.SIGTERM, signal.SIG_IGN)  # inherited by the child
    filho = subprocess.Popen([sys.executable, "-c", "import time; time.sleep(3600)"])
    pids = os.environ.get("VREN_FALSO_PIDS")
    if pids:
        with open(pids, "w") as f:
            f.write(f"{os.getpid()}\n{filho.pid}\n")
    if MODO == "mudo":
        time.sleep(3600)
        return
    servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Devtools)
    porta = servidor.server_address[1]
    temporario = os.path.join(pasta, "DevToolsActivePort.tmp")
    with open(temporario, "w") as f:
        f.write(f"{porta}\n/devtools/browser/falso\n")
    os.replace(temporario, os.path.join(pasta, "DevToolsActivePort"))
    servidor.serve_forever()


if __name__ == "__main__":
    main()
