# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real vren as a person and a screen reader do: a private X
display (Xvfb), a private D-Bus session with its accessibility bus, openbox
or no window manager, and the application started with its accessibility
always on. Keys and the pointer go through xdotool (XTEST), what is on the
screen is read over the accessibility bus (pyatspi).

A journey is a function of a `Sessao`; `corre` runs it and turns its outcome
into the exit status CTest reads: 0 passed, 1 failed (with the reason and a
screenshot in the output folder), 77 a tool this machine lacks (skipped).
"""

import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
import xml.etree.ElementTree as ET

PULA = 77  # CTest's SKIP_RETURN_CODE
LIMITE_JORNADA = 90  # seconds; CTest's TIMEOUT is longer, so the clean-up runs

FERRAMENTAS = ("Xvfb", "xdotool", "openbox", "dbus-daemon", "dbus-send", "xprop", "import")
CONVERT = "/usr/bin/convert"
LANCADOR_ATSPI = "/usr/libexec/at-spi-bus-launcher"
TELA = (1366, 900)

# The application's face and size (src/shell/estilo.cpp), at the DPI Qt takes
# from Xvfb's screen.
FONTE = "DejaVu-Sans"
PONTOS = 9


class Falha(Exception):
    """A journey's finding: what a student meets, in one sentence."""


class Pula(Exception):
    """Something this machine lacks; the journey cannot be judged here."""


def falta_ferramenta():
    for f in FERRAMENTAS:
        if shutil.which(f) is None:
            return f
    for f in (CONVERT, LANCADOR_ATSPI):
        if not os.access(f, os.X_OK):
            return f
    try:
        import pyatspi  # noqa: F401  (only to see that it is there)
    except ImportError:
        return "python3-pyatspi"
    return None


def espera(condicao, segundos, o_que, intervalo=0.03):
    """Polls `condicao` until it gives something true and returns that; raises
    Falha naming `o_que` when `segundos` pass first. Exceptions of the bus
    (an object gone while its window closes) count as not yet."""
    fim = time.monotonic() + segundos
    ultimo = None
    while True:
        try:
            r = condicao()
            if r:
                return r
        except Falha:
            raise
        except Exception as e:  # noqa: BLE001  the bus raises plain exceptions
            ultimo = e
        if time.monotonic() > fim:
            extra = f" (último erro: {ultimo})" if ultimo else ""
            raise Falha(f"{o_que}: não aconteceu em {segundos:g} s{extra}")
        time.sleep(intervalo)


_libc = ctypes.CDLL(None, use_errno=True)


def _morre_com_o_pai():
    _libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


class _X11:
    """The few Xlib calls xdotool lacks: a window's close request as a window
    manager's close box sends it (WM_DELETE_WINDOW), which also works where
    no window manager runs."""

    class XClientMessageEvent(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                    ("data", ctypes.c_long * 5)]

    def __init__(self, tela):
        self.lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XInternAtom.restype = ctypes.c_ulong
        self.lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                        ctypes.c_void_p]
        self.lib.XFlush.argtypes = [ctypes.c_void_p]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.dpy = self.lib.XOpenDisplay(tela.encode())
        if not self.dpy:
            raise Falha(f"não abre a tela {tela}")

    def pede_fechar(self, janela):
        ev = self.XClientMessageEvent()
        ev.type = 33  # ClientMessage
        ev.send_event = 1
        ev.display = self.dpy
        ev.window = janela
        ev.message_type = self.lib.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        ev.format = 32
        ev.data[0] = self.lib.XInternAtom(self.dpy, b"WM_DELETE_WINDOW", 0)
        ev.data[1] = 0  # CurrentTime
        buf = (ctypes.c_long * 24)()
        ctypes.memmove(buf, ctypes.byref(ev), ctypes.sizeof(ev))
        self.lib.XSendEvent(self.dpy, janela, 0, 0, buf)
        self.lib.XFlush(self.dpy)

    def fecha(self):
        if self.dpy:
            self.lib.XCloseDisplay(self.dpy)
            self.dpy = None


def _papeis_fechados(pyatspi):
    # Never walked into: a table's children are its cells (X's grid holds
    # millions), a tree's its items.
    return {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE,
            pyatspi.ROLE_TABLE_ROW_HEADER, pyatspi.ROLE_TABLE_COLUMN_HEADER, pyatspi.ROLE_LIST}


def catalogo_ingles(fonte):
    """The English of every Portuguese text of the application, from the
    catalogue it is built with; also without the shortcut marks (&), as the
    accessibility bus names menus and buttons."""
    ingles = {}
    raiz = ET.parse(os.path.join(fonte, "translations", "vren_en.ts")).getroot()
    for m in raiz.iter("message"):
        t = m.find("translation")
        if t is None or t.get("type") in ("unfinished", "obsolete", "vanished") or not t.text:
            continue
        fonte_pt = m.findtext("source")
        ingles.setdefault(fonte_pt, t.text)
        ingles.setdefault(fonte_pt.replace("&", ""), t.text.replace("&", ""))
    return ingles


class Sessao:
    """One display, one D-Bus session and accessibility bus, optionally
    openbox, and the application; everything ends with the session. With
    idioma "en" the application runs in an English session (LANG) and the
    journeys look for its texts through t()."""

    def __init__(self, vren, saida, nome, gerenciador=True, tela=TELA, idioma="pt"):
        self.idioma = idioma
        self._ingles = None
        self.vren = vren
        self.tamanho_tela = tela
        self.saida = saida
        self.nome = nome
        self.gerenciador = gerenciador
        self.pasta = tempfile.mkdtemp(prefix=f"vren-e2e-{nome}-")
        self.marca = self.pasta  # in every process we start, to find them all at the end
        self.processos = []
        self.app = None  # the Popen of vren
        self.acessivel = None  # its accessible application
        self.tela = None
        self._x11 = None
        self.env = None
        self.inicio = time.monotonic()

    # ---- starting and ending ----

    def __enter__(self):
        try:
            self._inicia()
        except BaseException:
            self.encerra()
            raise
        return self

    def __exit__(self, *_):
        self.encerra()
        return False

    def _processo(self, args, **kw):
        # Its own session, to be ended with all it starts; and ended by the
        # kernel should this program die without its clean-up (SIGKILL).
        p = subprocess.Popen(args, env=kw.pop("env", self.env), stdin=subprocess.DEVNULL,
                             stdout=kw.pop("stdout", subprocess.DEVNULL),
                             stderr=kw.pop("stderr", subprocess.DEVNULL), start_new_session=True,
                             preexec_fn=_morre_com_o_pai, **kw)
        self.processos.append(p)
        return p

    def _le_fd(self, fd, segundos, o_que):
        fim = time.monotonic() + segundos
        dados = b""
        while b"\n" not in dados:
            resta = fim - time.monotonic()
            if resta <= 0 or not select.select([fd], [], [], resta)[0]:
                raise Falha(f"{o_que} não começou em {segundos} s")
            bloco = os.read(fd, 256)
            if not bloco:
                raise Falha(f"{o_que} terminou ao começar")
            dados += bloco
        os.close(fd)
        return dados.decode().strip()

    def _inicia(self):
        home = os.path.join(self.pasta, "home")
        runtime = os.path.join(self.pasta, "runtime")
        for d in (home, runtime):
            os.makedirs(d, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "XDG_", "QT_", "DISPLAY", "AT_SPI", "WAYLAND", "SESSION_MANAGER"))}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
                   XDG_STATE_HOME=os.path.join(home, ".local/state"), VREN_E2E_SESSAO=self.marca,
                   LANG="en_US.UTF-8" if self.idioma == "en" else "C.UTF-8", NO_AT_BRIDGE="0")
        env.pop("LC_ALL", None)
        self.env = env

        # The display: Xvfb picks a free one and writes its number when ready.
        r, w = os.pipe()
        self._processo(["Xvfb", "-displayfd", str(w), "-screen", "0",
                        f"{self.tamanho_tela[0]}x{self.tamanho_tela[1]}x24", "-nolisten",
                        "tcp", "-noreset"], pass_fds=(w,))
        os.close(w)
        self.tela = ":" + self._le_fd(r, 20, "Xvfb")
        env["DISPLAY"] = self.tela

        # The session bus, then its accessibility bus.
        r, w = os.pipe()
        self._processo(["dbus-daemon", "--session", "--nofork", f"--print-address={w}"], pass_fds=(w,))
        os.close(w)
        env["DBUS_SESSION_BUS_ADDRESS"] = self._le_fd(r, 20, "dbus-daemon")
        self._processo([LANCADOR_ATSPI, "--launch-immediately"])
        espera(lambda: subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                                       "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=env,
                                      capture_output=True, timeout=5).returncode == 0,
               20, "o barramento de acessibilidade")

        if self.gerenciador:
            self._processo(["openbox", "--sm-disable"])
            espera(lambda: b"window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                                         capture_output=True, timeout=5).stdout,
                   20, "o openbox")

        # This process talks to the same display and buses.
        for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME"):
            os.environ[k] = env[k]
        global pyatspi
        import pyatspi
        pyatspi.setTimeout(3000, 15000)
        self.pyatspi = pyatspi
        self.fechados = _papeis_fechados(pyatspi)
        self._x11 = _X11(self.tela)

    def inicia_vren(self, *args, abertura=False):
        """Starts build/vren (by default without its splash) and waits for its
        main window on the bus."""
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        argv = [self.vren] + ([] if abertura else ["--sem-abertura"]) + list(args)
        self.log_vren = open(os.path.join(self.pasta, "vren.log"), "wb")
        self.app = self._processo(argv, env=env, stdout=self.log_vren, stderr=subprocess.STDOUT, cwd=self.pasta)
        self.acessivel = espera(self._acha_app, 20, "a aplicação no barramento de acessibilidade")
        self.principal = self.janela("frame", self.t("Simulador Máquina de VREN"), segundos=20)
        return self.principal

    def t(self, texto):
        """A text of the application in the session's language: the
        Portuguese itself, or its English in the catalogue."""
        if self.idioma == "pt":
            return texto
        if self._ingles is None:
            self._ingles = catalogo_ingles(self.fonte)
        if texto not in self._ingles:
            raise Falha(f"o catálogo inglês não tem {texto!r}")
        return self._ingles[texto]

    def _acha_app(self):
        if self.app.poll() is not None:
            raise Falha(f"vren terminou ao começar (status {self.app.returncode})")
        desk = self.pyatspi.Registry.getDesktop(0)
        for i in range(desk.childCount):
            a = desk.getChildAtIndex(i)
            if a is not None and a.get_process_id() == self.app.pid:
                return a
        return None

    def encerra(self):
        if self._x11:
            self._x11.fecha()
            self._x11 = None
        # vren first, then the rest in the reverse order of their start.
        for p in reversed(self.processos):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        fim = time.monotonic() + 3
        for p in self.processos:
            try:
                p.wait(max(0.1, fim - time.monotonic()))
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                p.wait()
        # What the buses started on their own (the registry daemon, the
        # accessibility bus's dbus-daemon) carries our mark in its environment.
        for pid in self._marcados():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.processos = []
        if getattr(self, "log_vren", None):
            self.log_vren.close()
        shutil.rmtree(self.pasta, ignore_errors=True)

    def _marcados(self):
        marca = f"VREN_E2E_SESSAO={self.marca}".encode()
        eu = os.getpid()
        for nome in os.listdir("/proc"):
            if not nome.isdigit() or int(nome) == eu:
                continue
            try:
                with open(f"/proc/{nome}/environ", "rb") as f:
                    if marca in f.read().split(b"\0"):
                        yield int(nome)
            except OSError:
                pass

    # ---- the process ----

    def vivo(self):
        return self.app is not None and self.app.poll() is None

    def espera_fim(self, segundos, o_que):
        try:
            self.app.wait(segundos)
        except subprocess.TimeoutExpired:
            raise Falha(o_que) from None

    def _status_kb(self, campo):
        with open(f"/proc/{self.app.pid}/status") as f:
            for linha in f:
                if linha.startswith(campo + ":"):
                    return int(linha.split()[1])
        return 0

    def rss_kb(self):
        return self._status_kb("VmRSS")

    def pico_kb(self):
        """The most memory the process has held (VmHWM) since `zera_pico`."""
        return self._status_kb("VmHWM")

    def limita_memoria(self, limite_kb):
        """From now on, a watcher reads VmRSS every 20 ms and ends the
        application (recording what it saw) once it holds more than
        `limite_kb`: a runaway fails the journey without taking the machine
        with it. Returns the list the finding goes into."""
        import threading

        achado = []

        def olha():
            while self.vivo() and not achado:
                try:
                    rss = self.rss_kb()
                except OSError:
                    return
                if rss > limite_kb:
                    achado.append(rss)
                    self.retrato("memoria")  # the screen as it was, before the end
                    self.app.kill()
                    return
                time.sleep(0.02)

        threading.Thread(target=olha, daemon=True).start()
        return achado

    def zera_pico(self):
        with open(f"/proc/{self.app.pid}/clear_refs", "w") as f:
            f.write("5")

    def ms_resposta(self):
        """The time of one round trip to the application over the bus (a
        component's extents are never cached on our side)."""
        t = time.perf_counter()
        self.principal.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return (time.perf_counter() - t) * 1000

    # ---- the accessibility tree ----

    def objetos(self, raiz, visiveis=True):
        """Every object under `raiz`, breadth first, never into tables or lists;
        with `visiveis`, only the showing ones and what they hold."""
        P = self.pyatspi
        fila = [raiz]
        while fila:
            o = fila.pop(0)
            try:
                if visiveis and o is not raiz and not o.getState().contains(P.STATE_SHOWING):
                    continue
                yield o
                if o.getRole() in self.fechados:
                    continue
                fila.extend(c for c in (o.getChildAtIndex(i) for i in range(o.childCount)) if c is not None)
            except Exception:  # noqa: BLE001  gone while we looked
                continue

    def janelas(self):
        a = self.acessivel
        return [w for w in (a.getChildAtIndex(i) for i in range(a.childCount)) if w is not None]

    def acha_janela(self, papel, nome=None, contem=None):
        for w in self.janelas():
            try:
                if (w.getRoleName() == papel and (nome is None or w.name == nome) and
                        w.getState().contains(self.pyatspi.STATE_SHOWING) and
                        (contem is None or self.acha(w, "label", contem=contem))):
                    return w
            except Exception:  # noqa: BLE001
                continue
        return None

    def janela(self, papel, nome=None, contem=None, segundos=10):
        """A showing top-level window of the application ("frame", "dialog",
        "alert"), by its title or by a label text it holds."""
        return espera(lambda: self.acha_janela(papel, nome, contem), segundos,
                      f"a janela {papel} {nome or ''}{' com ' + repr(contem) if contem else ''}".strip())

    def acha(self, raiz, papel, nome=None, contem=None, visiveis=True, prefixo=None):
        for o in self.objetos(raiz, visiveis):
            try:
                if o.getRoleName() == papel and (nome is None or o.name == nome) and \
                        (contem is None or contem in (o.name or "")) and \
                        (prefixo is None or (o.name or "").startswith(prefixo)):
                    return o
            except Exception:  # noqa: BLE001
                continue
        return None

    def elemento(self, raiz, papel, nome=None, contem=None, segundos=10, visiveis=True, prefixo=None):
        return espera(lambda: self.acha(raiz, papel, nome, contem, visiveis, prefixo), segundos,
                      f"{papel} {nome or contem or prefixo!r} em {raiz.name!r}")

    def habilitado(self, o):
        return o.getState().contains(self.pyatspi.STATE_ENABLED)

    def espera_habilitado(self, o, segundos=10):
        espera(lambda: self.habilitado(o), segundos, f"{o.name!r} habilitado")

    def mostrando(self, o):
        try:
            return o.getState().contains(self.pyatspi.STATE_SHOWING)
        except Exception:  # noqa: BLE001  a closed window's objects go away
            return False

    def espera_fechar(self, o, segundos=10):
        nome = o.name
        espera(lambda: not self.mostrando(o), segundos, f"fechar {nome!r}")

    def extents(self, o):
        e = o.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def texto(self, o):
        t = o.queryText()
        return t.getText(0, t.characterCount)

    def dump(self, raiz=None, profundidade=0, saida=None):
        """The tree as a screen reader sees it (for writing journeys)."""
        raiz = raiz or self.acessivel
        linhas = saida if saida is not None else []
        try:
            s = raiz.getState()
            flags = ("" if s.contains(self.pyatspi.STATE_ENABLED) else " [disabled]") + \
                    ("" if s.contains(self.pyatspi.STATE_SHOWING) else " [hidden]")
            linhas.append(f"{'  ' * profundidade}{raiz.getRoleName()}: {raiz.name!r} {self.extents(raiz)}{flags}")
            if raiz.getRole() not in self.fechados:
                for i in range(raiz.childCount):
                    c = raiz.getChildAtIndex(i)
                    if c is not None:
                        self.dump(c, profundidade + 1, linhas)
        except Exception as e:  # noqa: BLE001
            linhas.append(f"{'  ' * profundidade}? {e}")
        return "\n".join(linhas) if saida is None else None

    # ---- acting ----

    def aperta(self, o):
        """Presses a button (or menu item) by its action, as a screen reader
        does."""
        nome = o.name
        if not self.habilitado(o):
            raise Falha(f"{nome!r} está desabilitado")
        o.queryAction().doAction(0)

    def passo(self, texto):
        """Notes a step of the journey in the test's output; with
        VREN_E2E_RETRATOS=1, also the screen as the step begins."""
        print(f"  {time.monotonic() - self.inicio:6.2f} s  {texto}", flush=True)
        if os.environ.get("VREN_E2E_RETRATOS") == "1":
            self._n_retrato = getattr(self, "_n_retrato", 0) + 1
            self.retrato(f"{self._n_retrato:02d}")

    def clica(self, o, dx=None, dy=None, botao=1):
        """A pointer click on an object: its centre, or (dx, dy) from its
        top left corner."""
        x, y, w, h = self.extents(o)
        self.clica_em(x + (w // 2 if dx is None else dx), y + (h // 2 if dy is None else dy), botao)

    def move(self, x, y):
        # xdotool's --sync waits for the pointer to move: never to where it is.
        if (x, y) != getattr(self, "_ponteiro", None):
            self.xdotool("mousemove", "--sync", str(x), str(y))
            self._ponteiro = (x, y)

    def clica_em(self, x, y, botao=1):
        self.move(x, y)
        self.xdotool("click", str(botao))

    def arrasta(self, de, para, passos=6):
        """Presses the left button at `de`, moves in steps, releases at `para`."""
        self.move(*de)
        self.xdotool("mousedown", "1")
        for i in range(1, passos + 1):
            x = de[0] + (para[0] - de[0]) * i // passos - (5 if i == passos else 0)
            y = de[1] + (para[1] - de[1]) * i // passos - (5 if i == passos else 0)
            self.move(x, y)
        self.move(*para)
        self.xdotool("mouseup", "1")

    def tecla(self, *teclas):
        self.xdotool("key", "--clearmodifiers", *teclas)

    def digita(self, texto):
        self.xdotool("type", "--delay", "20", texto)

    def xdotool(self, *args):
        r = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, timeout=10)
        if r.returncode != 0:
            raise Falha(f"xdotool {' '.join(args)}: {r.stderr.decode(errors='replace').strip()}")
        return r.stdout.decode().strip()

    def janela_x(self, titulo):
        """The X window of the application titled `titulo`."""
        ids = espera(lambda: self.xdotool_busca(titulo), 10, f"a janela X {titulo!r}")
        return int(ids[0])

    def xdotool_busca(self, titulo):
        # The title is compared here, not by xdotool's pattern: its regular
        # expressions do not match every accented title as the window has it.
        r = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.app.pid), "--name",
                            "."], env=self.env, capture_output=True, timeout=10)
        achadas = []
        for j in r.stdout.split():
            nome = subprocess.run(["xdotool", "getwindowname", j], env=self.env, capture_output=True, timeout=10)
            if nome.returncode == 0 and nome.stdout.decode("utf-8", "replace").rstrip("\n") == titulo:
                achadas.append(j)
        return achadas

    def foca(self, titulo):
        """Gives the keyboard to a window: the window manager activates it,
        without one the X focus is set on it."""
        j = self.janela_x(titulo)
        if self.gerenciador:
            self.xdotool("windowactivate", "--sync", str(j))
        else:
            self.xdotool("windowfocus", "--sync", str(j))
        return j

    def pede_fechar(self, titulo):
        """What a window manager's close box does: asks the window to close."""
        self._x11.pede_fechar(self.janela_x(titulo))

    def caixa_fechar(self, titulo):
        """The close box openbox draws at the right end of the window's title
        bar, clicked by the pointer."""
        j = self.janela_x(titulo)
        saida = subprocess.run(["xprop", "-id", str(j), "_NET_FRAME_EXTENTS"], env=self.env, capture_output=True,
                               timeout=5).stdout.decode()
        if "=" not in saida:
            raise Falha(f"a janela {titulo!r} não tem moldura do gerenciador de janelas")
        _, dir_, topo, _ = (int(v) for v in saida.split("=")[1].split(","))
        # The client's place as the application reports it (xdotool's is off
        # by the frame under a reparenting window manager); the title bar is
        # the `topo` pixels above it, its last button the close box.
        x, y, w, _ = self.extents(self.janela("frame", titulo))
        self.clica_em(x + w + dir_ - topo // 2 - 1, y - topo // 2)

    # ---- looking ----

    def retrato(self, nome):
        os.makedirs(self.saida, exist_ok=True)
        arquivo = os.path.join(self.saida, f"{self.nome}-{nome}.png")
        subprocess.run(["import", "-window", "root", arquivo], env=self.env, capture_output=True, timeout=20)
        return arquivo


def medidas_texto(pedacos):
    """(width, height) in pixels of each piece of text, as DejaVu Sans at the
    application's size draws it (ImageMagick's own font metrics)."""
    if not pedacos:
        return []
    args = [CONVERT, "-density", "96", "-pointsize", str(PONTOS), "-font", FONTE]
    for p in pedacos:
        # label: reads @file and escapes; the leading space is trimmed again.
        args.append("label:" + p.replace("\\", "\\\\").replace("%", "%%").replace("@", "\\@"))
    args += ["-format", "%w %h\n", "info:"]
    r = subprocess.run(args, capture_output=True, timeout=30)
    linhas = r.stdout.decode().split()
    if len(linhas) != 2 * len(pedacos):
        raise Falha(f"convert não mediu o texto: {r.stderr.decode(errors='replace')}")
    return [(int(linhas[2 * i]), int(linhas[2 * i + 1])) for i in range(len(pedacos))]


# Qt draws DejaVu Sans 9 pt hinted, at whole pixels: its words are 0.91 to
# 0.93 of the width ImageMagick gives them (measured on this application's
# own labels, e.g. "Alfabeto de Entrada" 110 px against 121, "Símbolo para a
# Palavra Vazia" 160 against 173), and its line 14 px against 16. The
# factors err towards the application: a text is called cut only when even
# the narrowest estimate does not fit.
LARGURA_QT = 0.90
ALTURA_QT = 0.80


def linhas_quebradas(texto, largura):
    """(lines, line height, words wider than a line) of `texto` wrapped at
    word boundaries to `largura` pixels, as Qt's word wrap breaks it."""
    palavras = [p.split() for p in texto.split("\n")]
    unicas = sorted({w for ps in palavras for w in ps})
    amostras = ["x x", "xx"]
    medidas = dict(zip(unicas + amostras, medidas_texto(unicas + amostras)))
    largura_de = {w: medidas[w][0] * LARGURA_QT for w in unicas}
    espaco = (medidas["x x"][0] - medidas["xx"][0]) * LARGURA_QT
    altura = medidas["xx"][1] * ALTURA_QT
    total, largas = 0, []
    for ps in palavras:
        linha, n = None, 1
        for w in ps:
            lw = largura_de[w]
            if lw > largura:
                largas.append(w)
            if linha is None:
                linha = lw
            elif linha + espaco + lw <= largura:
                linha += espaco + lw
            else:
                n += 1
                linha = lw
        total += n
    return total, altura, largas


def texto_cortado(rotulo, caixa, texto):
    """Why the label (x, y, w, h) inside the box (x, y, w, h) cannot show
    `texto` whole, or None when it can."""
    x, y, w, h = rotulo
    cx, cy, cw, ch = caixa
    if w <= 0 or h <= 0:
        return "o rótulo não aparece"
    if x < cx or y < cy or x + w > cx + cw or y + h > cy + ch:
        return f"o rótulo ({w}×{h} em {x},{y}) sai da caixa ({cw}×{ch} em {cx},{cy})"
    n, altura, largas = linhas_quebradas(texto, w)
    if largas:
        return f"o rótulo tem {w} px de largura, menos que a palavra {largas[0]!r}"
    if h < n * altura:
        return (f"o texto precisa de {n} linha(s) em {w} px de largura (ao menos {n * altura:.0f} px de altura), "
                f"o rótulo tem {h} px")
    return None


def corre(jornadas, argv=None):
    """The command line of a journey program:
    PROGRAM NAME --vren PATH --saida DIR [--sem-gerenciador]."""
    import argparse

    ap = argparse.ArgumentParser()
    ap.add_argument("jornada", choices=sorted(jornadas))
    ap.add_argument("--vren", required=True)
    ap.add_argument("--saida", required=True)
    ap.add_argument("--fonte", default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    ap.add_argument("--sem-gerenciador", action="store_true")
    ap.add_argument("--idioma", choices=("pt", "en"), default="pt")
    a = ap.parse_args(argv)
    falta = falta_ferramenta()
    if falta:
        print(f"e2e: pulada, falta {falta} (scripts/install-deps.sh --tests o instala)")
        return PULA
    nome = a.jornada + ("-sem-gerenciador" if a.sem_gerenciador else "") + ("-en" if a.idioma == "en" else "")
    inicio = time.monotonic()

    def demorou(*_):
        raise Falha(f"a jornada passou de {LIMITE_JORNADA} s")

    def terminado(numero, _):
        raise Falha(f"a jornada foi interrompida ({signal.Signals(numero).name})")

    signal.signal(signal.SIGALRM, demorou)
    signal.signal(signal.SIGTERM, terminado)
    signal.signal(signal.SIGINT, terminado)
    signal.alarm(LIMITE_JORNADA)
    # A journey may ask for a screen of its own size (its attribute `tela`).
    tela = getattr(jornadas[a.jornada], "tela", TELA)
    with Sessao(os.path.abspath(a.vren), os.path.abspath(a.saida), nome, gerenciador=not a.sem_gerenciador,
                tela=tela, idioma=a.idioma) as s:
        s.fonte = a.fonte
        try:
            jornadas[a.jornada](s)
        except Pula as e:
            print(f"e2e {nome}: pulada: {e}")
            return PULA
        except Exception as e:  # noqa: BLE001  every failure gets its picture
            arquivo = s.retrato("falha")
            traceback.print_exc()
            print(f"e2e {nome}: FALHOU: {e}\n  tela: {arquivo}", file=sys.stderr)
            try:
                with open(os.path.join(s.pasta, "vren.log"), "rb") as f:
                    log = f.read()[-2000:].decode(errors="replace").strip()
                if log:
                    print("  saída do vren:\n    " + log.replace("\n", "\n    "), file=sys.stderr)
            except OSError:
                pass
            return 1
    print(f"e2e {nome}: passou em {time.monotonic() - inicio:.1f} s")
    return 0
