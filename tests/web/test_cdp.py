# SPDX-License-Identifier: GPL-3.0-or-later
"""The DevTools client of the page's tests (cdp.py) against a stand-in for
chromium (chromium_falso.py): it connects to a socket that refuses an Origin
header, as chromium 150 does, and it ends the browser and every process the
browser started whatever happens: a refused handshake, a browser that never
opens its port, one that ignores SIGTERM, an error in the caller.

    python3 tests/web/test_cdp.py
"""

import os
import pathlib
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
try:
    import cdp  # noqa: E402
except ImportError as e:
    print(f"web_cliente: skipped, {e}; bash scripts/install-deps.sh --tests installs python3-websocket")
    sys.exit(77)

FALSO = str(pathlib.Path(__file__).with_name("chromium_falso.py"))


def terminado(pid):
    """Whether the process is gone (or a zombie no one has reaped yet)."""
    try:
        estado = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0]
    except FileNotFoundError:
        return True
    return estado in ("Z", "X")


class Cliente(unittest.TestCase):
    def setUp(self):
        self.pasta = tempfile.mkdtemp(prefix="vren-cdp-")
        self.pids = os.path.join(self.pasta, "pids")
        self.ambiente = dict(os.environ)
        os.environ["VREN_CHROMIUM"] = FALSO
        os.environ["VREN_FALSO_PIDS"] = self.pids
        os.environ.pop("VREN_FALSO_TEIMOSO", None)
        self.espera_fim = cdp.Navegador.ESPERA_FIM
        cdp.Navegador.ESPERA_FIM = 1

    def tearDown(self):
        os.environ.clear()
        os.environ.update(self.ambiente)
        cdp.Navegador.ESPERA_FIM = self.espera_fim

    def processos(self):
        """The stand-in's process ids, as it wrote them: itself and its child."""
        fim = time.time() + 30
        while not (os.path.exists(self.pids) and len(pathlib.Path(self.pids).read_text().split()) == 2):
            self.assertLess(time.time(), fim, "the stand-in wrote no process ids")
            time.sleep(0.02)
        return [int(p) for p in pathlib.Path(self.pids).read_text().split()]

    def assertTodosTerminados(self):
        vivos = [p for p in self.processos() if not terminado(p)]
        self.assertEqual(vivos, [], "processes of the browser still running")

    def test_socket_that_refuses_an_origin_header_is_opened(self):
        os.environ["VREN_FALSO_MODO"] = "origem"
        with cdp.Navegador() as n:
            self.assertEqual(n.avalia("document.title"), "document.title")
            self.assertEqual(n.avalia("1 + 1"), "1 + 1")
            pasta = n.pasta
        self.assertTodosTerminados()
        self.assertFalse(os.path.exists(pasta), "the browser's profile was left behind")

    def test_browser_is_ended_whatever_happens(self):
        # (mode, ignores SIGTERM, what the client says)
        casos = [
            ("recusa", "0", "403"),
            ("mudo", "0", "did not open its DevTools port"),
            ("recusa", "1", "403"),
        ]
        for modo, teimoso, mensagem in casos:
            with self.subTest(modo=modo, teimoso=teimoso):
                os.environ["VREN_FALSO_MODO"] = modo
                os.environ["VREN_FALSO_TEIMOSO"] = teimoso
                if os.path.exists(self.pids):
                    os.remove(self.pids)
                with self.assertRaises(Exception) as erro:
                    cdp.Navegador(limite_partida=3)
                self.assertIn(mensagem, str(erro.exception))
                self.assertTodosTerminados()
                self.assertEqual(cdp._vivos, set())

    def test_error_in_the_caller_ends_the_browser(self):
        os.environ["VREN_FALSO_MODO"] = "origem"
        os.environ["VREN_FALSO_TEIMOSO"] = "1"
        with self.assertRaises(ZeroDivisionError):
            with cdp.Navegador():
                1 / 0
        self.assertTodosTerminados()

    def test_closing_twice_is_harmless(self):
        os.environ["VREN_FALSO_MODO"] = "origem"
        n = cdp.Navegador()
        n.fecha()
        n.fecha()
        self.assertTodosTerminados()


class ChromiumDestaMaquina(unittest.TestCase):
    """The same client against the chromium installed here, whatever its version."""

    def test_page_answers_and_every_process_ends(self):
        if not cdp.chromium():
            self.skipTest("no chromium installed")
        with cdp.Navegador() as n:
            self.assertEqual(n.avalia("6 * 7"), 42)
            self.assertIn("Chrome/", n.avalia("navigator.userAgent"))
            grupo = n.processo.pid
            self.assertGreater(len(cdp.membros_vivos(grupo)), 1)  # the browser and its helpers
        self.assertEqual(cdp.membros_vivos(grupo), [])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
