#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the model answers of the bundled exercises (modelos/) and the bundled
example programs (../exemplos/) as .vrn files. Each machine is written as read
labels with, per symbol, the symbols appended and the next label; the
assignments become a chain of labels, and the labels are laid out in rows by
their distance from the start label. Run it from this folder."""
from collections import deque

ACEITA, REJEITA = "Aceita", "Rejeita"


class Maquina:
    def __init__(self, nome, alfabeto):
        self.nome, self.alfabeto = nome, alfabeto
        self.rotulos = []      # [kind, caption]
        self.transicoes = []   # (origin, target, symbol or None)
        self.partida = self._rotulo(0, "Partida")
        self.paradas = {}
        self.cadeias = {}      # (appended symbols, target) -> first label

    def _rotulo(self, tipo, texto):
        self.rotulos.append([tipo, texto])
        return len(self.rotulos) - 1

    def ler(self):
        return self._rotulo(1, "X <--- ler(X)")

    def parada(self, texto):
        if texto not in self.paradas:
            self.paradas[texto] = self._rotulo(3, texto)
        return self.paradas[texto]

    def destino(self, alvo):
        return self.parada(alvo) if alvo in (ACEITA, REJEITA) else alvo

    def cadeia(self, anexos, alvo):
        """The first label of a chain appending `anexos` and going to `alvo`."""
        alvo = self.destino(alvo)
        if not anexos:
            return alvo
        chave = (anexos, alvo)
        if chave not in self.cadeias:
            resto = self.cadeia(anexos[1:], alvo)
            r = self._rotulo(2, "X <--- X" + anexos[0])
            self.transicoes.append((r, resto, None))
            self.cadeias[chave] = r
        return self.cadeias[chave]

    def inicio(self, anexos, alvo):
        self.transicoes.append((self.partida, self.cadeia(anexos, alvo), None))

    def le(self, origem, simbolos, anexos, alvo):
        """On each of `simbolos` read at `origem` ("e": an empty X), append
        `anexos` and go to `alvo`."""
        d = self.cadeia(anexos, alvo)
        for s in simbolos:
            self.transicoes.append((origem, d, s))

    def linhas(self):
        # Rows by distance from the start label.
        saidas = {}
        for o, d, _ in self.transicoes:
            saidas.setdefault(o, []).append(d)
        nivel = {self.partida: 0}
        fila = deque([self.partida])
        while fila:
            r = fila.popleft()
            for d in saidas.get(r, []):
                if d not in nivel:
                    nivel[d] = nivel[r] + 1
                    fila.append(d)
        for i in range(len(self.rotulos)):
            nivel.setdefault(i, max(nivel.values()) + 1)
        colunas, pos = {}, {}
        for i in sorted(range(len(self.rotulos)), key=lambda i: (nivel[i], i)):
            c = colunas.get(nivel[i], 0)
            colunas[nivel[i]] = c + 1
            pos[i] = (40 + 110 * c, 20 + 90 * nivel[i])
        largura = max(x for x, _ in pos.values()) + 100
        altura = max(y for _, y in pos.values()) + 80
        l = [self.nome, str(max(largura, 534)), str(max(altura, 346)), str(len(self.alfabeto))]
        l += list(self.alfabeto) + ["#", "e", str(len(self.rotulos))]
        for i, (tipo, texto) in enumerate(self.rotulos):
            l += [str(tipo), str(pos[i][0]), str(pos[i][1]), texto]
        # Read transitions between two labels share their caption, as the
        # editor joins it: the first of them holds every symbol, newest first.
        t = []
        primeira = {}
        for o, d, s in self.transicoes:
            if s is None:
                t.append([str(o), str(d), "", "", "0"])
            elif o == d:
                t.append([str(o), str(d), s, "", "2"])
            else:
                legenda = s
                if (o, d) in primeira:
                    irma = t[primeira[(o, d)]]
                    legenda = s + "," + irma[3]
                    irma[3] = legenda
                else:
                    primeira[(o, d)] = len(t)
                t.append([str(o), str(d), s, legenda, "1"])
        l.append(str(len(t)))
        for r in t:
            l += r
        return l

    def grava(self, caminho):
        open(caminho, "wb").write(b"".join(x.encode("cp1252") + b"\r\n" for x in self.linhas()))


def dfa(nome, alfabeto, estados, aceitos, delta):
    """A machine that reads the word once: a read label per state."""
    m = Maquina(nome, alfabeto)
    r = {q: m.ler() for q in estados}
    m.inicio("", r[estados[0]])
    for q in estados:
        for s in alfabeto:
            m.le(r[q], s, "", r[delta[q][s]])
        m.le(r[q], "e", "", ACEITA if q in aceitos else REJEITA)
    return m


def par_de_as():
    return dfa("par-de-as", "ab", ["par", "impar"], {"par"},
               {"par": {"a": "impar", "b": "par"}, "impar": {"a": "par", "b": "impar"}})


def termina_em_ab():
    return dfa("termina-em-ab", "ab", ["q", "a", "ab"], {"ab"},
               {"q": {"a": "a", "b": "q"}, "a": {"a": "a", "b": "ab"}, "ab": {"a": "a", "b": "q"}})


def multiplo_de_3():
    return dfa("multiplo-de-3", "ab", ["0", "1", "2"], {"0"},
               {"0": {"a": "1", "b": "1"}, "1": {"a": "2", "b": "2"}, "2": {"a": "0", "b": "0"}})


def sem_aa():
    m = Maquina("sem-aa", "ab")
    q, a = m.ler(), m.ler()
    m.inicio("", q)
    m.le(q, "a", "", a)
    m.le(q, "b", "", q)
    m.le(q, "e", "", ACEITA)
    m.le(a, "a", "", REJEITA)
    m.le(a, "b", "", q)
    m.le(a, "e", "", ACEITA)
    return m


def rodadas(nome, simbolos):
    """Each round takes the first of each symbol in turn, in order, and
    rotates the rest of the word behind the end mark: a^n b^n (c^n)."""
    m = Maquina(nome, simbolos)
    inicio = m.ler()
    m.inicio("#", inicio)
    fases = [m.ler() for _ in simbolos]
    m.le(inicio, "#", "", ACEITA)
    m.le(inicio, simbolos[0], "", fases[0])
    m.le(inicio, simbolos[1:], "", REJEITA)
    for k, f in enumerate(fases):
        m.le(f, simbolos[k], simbolos[k], f)
        if k + 1 < len(simbolos):
            m.le(f, simbolos[k + 1], "", fases[k + 1])
            m.le(f, "#", "", REJEITA)
        else:
            m.le(f, "#", "#", inicio)
        m.le(f, "".join(s for j, s in enumerate(simbolos) if j not in (k, k + 1)), "", REJEITA)
    return m


def mesmo_numero():
    m = Maquina("mesmo-numero-de-as-e-bs", "ab")
    s0, sa, sb, sab = m.ler(), m.ler(), m.ler(), m.ler()
    m.inicio("#", s0)
    m.le(s0, "a", "", sa)
    m.le(s0, "b", "", sb)
    m.le(s0, "#", "", ACEITA)
    m.le(sa, "a", "a", sa)
    m.le(sa, "b", "", sab)
    m.le(sa, "#", "", REJEITA)
    m.le(sb, "b", "b", sb)
    m.le(sb, "a", "", sab)
    m.le(sb, "#", "", REJEITA)
    m.le(sab, "a", "a", sab)
    m.le(sab, "b", "b", sab)
    m.le(sab, "#", "#", s0)
    return m


def palindromos():
    """Each round takes the first symbol and, rotating the rest one symbol
    behind, the last one, and compares them."""
    m = Maquina("palindromos", "ab")
    r0 = m.ler()
    m.inicio("#", r0)
    m.le(r0, "#", "", ACEITA)
    for p in "ab":
        nada = m.ler()
        guarda = {h: m.ler() for h in "ab"}
        m.le(r0, p, "", nada)
        m.le(nada, "#", "", ACEITA)
        for s in "ab":
            m.le(nada, s, "", guarda[s])
        for h in "ab":
            for s in "ab":
                m.le(guarda[h], s, h, guarda[s])
            if h == p:
                m.le(guarda[h], "#", "#", r0)
            else:
                m.le(guarda[h], "#", "", REJEITA)
    return m


def dobra():
    m = Maquina("dobra", "ab")
    r = m.ler()
    m.inicio("#", r)
    m.le(r, "a", "aa", r)
    m.le(r, "b", "bb", r)
    m.le(r, "#", "", ACEITA)
    return m


def apaga_bs():
    m = Maquina("apaga-bs", "ab")
    r = m.ler()
    m.inicio("#", r)
    m.le(r, "a", "a", r)
    m.le(r, "b", "", r)
    m.le(r, "#", "", ACEITA)
    return m


def incremento():
    """X = u # v $, v the bits already summed: each pass takes the last bit of
    u (rotating u one symbol behind) and adds the carry to it."""
    m = Maquina("incremento-binario", "01")
    p0 = m.ler()
    fim = m.ler()     # copies v and drops $: the sum is over
    copia = m.ler()   # copies v and keeps $: the carry goes on
    guarda = {h: m.ler() for h in "01"}
    m.inicio("#$", p0)
    m.le(p0, "#", "1", fim)
    for s in "01":
        m.le(p0, s, "", guarda[s])
        for h in "01":
            m.le(guarda[h], s, h, guarda[s])
        m.le(fim, s, s, fim)
        m.le(copia, s, s, copia)
    m.le(guarda["0"], "#", "1", fim)
    m.le(guarda["1"], "#", "#0", copia)
    m.le(fim, "$", "", ACEITA)
    m.le(copia, "$", "$", p0)
    return m


def inverte():
    """X = u # v $, v the reversed suffix: each pass moves the last symbol of
    u to the end of v."""
    m = Maquina("inverte", "ab")
    p0 = m.ler()
    fim = m.ler()
    guarda = {h: m.ler() for h in "ab"}
    leva = {h: m.ler() for h in "ab"}
    m.inicio("#$", p0)
    m.le(p0, "#", "", fim)
    for s in "ab":
        m.le(p0, s, "", guarda[s])
        m.le(fim, s, s, fim)
        for h in "ab":
            m.le(guarda[h], s, h, guarda[s])
            m.le(leva[h], s, s, leva[h])
    for h in "ab":
        m.le(guarda[h], "#", "#", leva[h])
        m.le(leva[h], "$", h + "$", p0)
    m.le(fim, "$", "", ACEITA)
    return m


# The examples: programs to open, run and change.
def comeca_com_a():
    m = Maquina("comeca-com-a", "ab")
    r = m.ler()
    m.inicio("", r)
    m.le(r, "a", "", ACEITA)
    m.le(r, "be", "", REJEITA)
    return m


def troca_as_e_bs():
    m = Maquina("troca-as-e-bs", "ab")
    r = m.ler()
    m.inicio("#", r)
    m.le(r, "a", "b", r)
    m.le(r, "b", "a", r)
    m.le(r, "#", "", ACEITA)
    return m


def copia():
    m = Maquina("gira-x", "ab")
    r = m.ler()
    m.inicio("#", r)
    m.le(r, "a", "a", r)
    m.le(r, "b", "b", r)
    m.le(r, "#", "", ACEITA)
    return m


EXERCICIOS = [
    ("01-par-de-as", par_de_as), ("02-termina-em-ab", termina_em_ab), ("03-multiplo-de-3", multiplo_de_3),
    ("04-sem-aa", sem_aa), ("05-anbn", lambda: rodadas("anbn", "ab")),
    ("06-mesmo-numero-de-as-e-bs", mesmo_numero), ("07-palindromos", palindromos),
    ("08-anbncn", lambda: rodadas("anbncn", "abc")), ("09-dobra", dobra), ("10-apaga-bs", apaga_bs),
    ("11-incremento-binario", incremento), ("12-inverte", inverte),
]
EXEMPLOS = [("comeca-com-a", comeca_com_a), ("troca-as-e-bs", troca_as_e_bs), ("gira-x", copia)]

if __name__ == "__main__":
    for nome, f in EXERCICIOS:
        f().grava("modelos/" + nome + ".vrn")
    for nome, f in EXEMPLOS:
        f().grava("../exemplos/" + nome + ".vrn")
