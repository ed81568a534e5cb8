#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole job without a pointer: every step a key press, or reading what a
screen reader reads over the accessibility bus. Define the alphabet {a, b},
draw the program that accepts the words with an even number of a's, verify,
run "abab" and read "Palavra Aceita", save, and read the saved program back
from "Programa em Texto"."""

import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vren_e2e import Falha, corre, espera  # noqa: E402

TITULO = "Simulador Máquina de VREN"

# What "Programa em Texto" says of the program, position apart.
ESPERADO = [
    "1. Partida: Partida; rótulo de partida; vai para 2. Ler: X <--- ler(X)",
    "2. Ler: X <--- ler(X); com a vai para 3. Ler: X <--- ler(X); com b vai para 2. Ler: X <--- ler(X); "
    "com ε vai para 5. Parada: Aceita",
    "3. Ler: X <--- ler(X); com a vai para 2. Ler: X <--- ler(X); com b vai para 3. Ler: X <--- ler(X); "
    "com ε vai para 4. Parada: Rejeita",
    "4. Parada: Rejeita; sem transições",
    "5. Parada: Aceita; sem transições",
]


def sem_posicao(linha):
    return re.sub(r", em \(\d+, \d+\)", "", linha)


def linhas_do_painel(s):
    lista = s.elemento(s.principal, "list", "Rótulos do programa")
    return [lista.getChildAtIndex(i).name for i in range(lista.childCount)]


def espera_janela(s, papel, nome):
    j = s.janela(papel, nome)
    espera(lambda: s.mostrando(j), 10, f"{nome!r} na tela")
    return j


def liga(s, linha_destino, simbolo=None):
    """Ctrl+L on the focused label: the target chosen in the list by the
    arrows, Enter; from a read label, the symbol typed and Enter."""
    s.tecla("ctrl+l")
    d = espera_janela(s, "dialog", "Ligar Rótulo")
    s.passo(f"Ligar Rótulo: linha {linha_destino}")
    for _ in range(linha_destino - 1):
        s.tecla("Down")
    s.tecla("Return")
    s.espera_fechar(d)
    if simbolo is not None:
        t = espera_janela(s, "dialog", "Símbolo da Transição")
        s.digita(simbolo)
        s.tecla("Return")
        s.espera_fechar(t)
    s.tecla("F6")  # the keyboard back on the canvas


def parada(s, tecla, primeira=False):
    s.tecla("ctrl+4")
    d = espera_janela(s, "dialog", "Condição de Parada")
    if primeira:
        # Nothing chosen yet: the keyboard is on the group, which says what OK makes.
        s.passo("Condição de Parada, nada escolhido")
        descricao = 'Nenhum item escolhido: com OK, a parada será "Rejeita".'
        espera(lambda: (lambda f: f is not None and f.name == "Parada" and f.description == descricao)(focado(s)),
               5, "o grupo Parada com o foco, dizendo que nada foi escolhido")
    s.tecla(tecla)
    if primeira:
        s.passo("Condição de Parada, Rejeita escolhido pela seta")
    s.tecla("space")
    s.tecla("Return")
    s.espera_fechar(d)
    s.tecla("F6")


def teclado(s):
    salvo = os.path.join(s.pasta, "home", "par-teclado.vrn")
    s.inicia_vren()
    s.foca(TITULO)

    s.passo("Criar Programa, pelo teclado")
    s.tecla("ctrl+d")
    d = espera_janela(s, "dialog", "Criar Programa")
    s.passo("Criar Programa aberto")
    for c in "ab":
        s.digita(c)
        s.tecla("Return")  # a symbol in the entry: Enter inserts it
    s.tecla("alt+n")
    s.digita("par-teclado")
    s.tecla("Return")  # anywhere else: OK
    s.espera_fechar(d)

    s.passo("o desenho, pelo teclado")
    s.tecla("F6")
    s.tecla("ctrl+1", "Return")          # 1 Partida, in the middle of the view
    s.tecla("ctrl+2", "Return")          # 2 Ler (par), below it
    s.tecla("ctrl+2", *["Up"] * 4, *["Right"] * 10, "Return")  # 3 Ler (ímpar), right of 2
    parada(s, "Down", primeira=True)     # Rejeita
    s.tecla("Return")                    # 4 Rejeita, below 3
    s.tecla("Home", "Down")              # the focus on 2
    parada(s, "Up")                      # Aceita
    s.tecla("Return")                    # 5 Aceita, below 2
    s.tecla("Home")
    liga(s, 2)
    s.tecla("Down")
    liga(s, 3, "a")
    liga(s, 2, "b")
    liga(s, 5, "e")
    s.tecla("Right")  # 2 -> 3
    liga(s, 2, "a")
    liga(s, 3, "b")
    liga(s, 4, "e")

    s.passo("Programa em Texto")
    s.tecla("ctrl+shift+p")
    linhas = espera(lambda: linhas_do_painel(s) if len(linhas_do_painel(s)) == 5 else None, 10,
                    "cinco rótulos em \"Programa em Texto\"")
    s.passo("Programa em Texto aberto")
    if [sem_posicao(l) for l in linhas] != ESPERADO:
        raise Falha(f"\"Programa em Texto\" lê {linhas!r}, esperado {ESPERADO!r}")

    s.passo("X, verificação, execução")
    verifica_e_abre_execucao(s, "abab")
    s.tecla("F5")
    caixa = s.janela("alert", segundos=20)
    mensagem = s.acha(caixa, "label", contem="Palavra")
    if mensagem is None or mensagem.name != "Palavra Aceita":
        raise Falha(f"abab terminou com {mensagem.name if mensagem else None!r}, não \"Palavra Aceita\"")
    s.tecla("Return")
    s.espera_fechar(caixa)
    s.tecla("ctrl+F2")  # Voltar

    s.passo("Salvar Como, abrir de novo")
    s.tecla("ctrl+shift+s")
    arq = s.janela("dialog", contem=None, segundos=10)
    s.tecla("ctrl+a")
    s.digita(salvo)
    s.tecla("Return")
    s.espera_fechar(arq)
    espera(lambda: os.path.exists(salvo), 10, f"o arquivo {salvo}")
    s.tecla("ctrl+n")
    espera(lambda: len(linhas_do_painel(s)) == 0, 10, "o painel vazio depois de Novo")
    s.tecla("F2")
    arq = s.janela("dialog", contem=None, segundos=10)
    s.tecla("ctrl+a")
    s.digita(salvo)
    s.tecla("Return")
    s.espera_fechar(arq)
    linhas = espera(lambda: linhas_do_painel(s) if len(linhas_do_painel(s)) == 5 else None, 10,
                    "o programa salvo em \"Programa em Texto\"")
    if [sem_posicao(l) for l in linhas] != ESPERADO:
        raise Falha(f"o programa salvo lê {linhas!r} em \"Programa em Texto\", esperado {ESPERADO!r}")
    resumo = s.acha(s.principal, "label", contem="Alfabeto de entrada")
    if resumo is None or "{a, b}" not in resumo.name or "par-teclado" not in resumo.name:
        raise Falha(f"o resumo do programa salvo é {resumo.name if resumo else None!r}")


def verifica_e_abre_execucao(s, palavra):
    """By keys only: X := palavra, F7, Enter on the focused "OK!"; waits for
    "Executar Programa"."""
    s.tecla("ctrl+shift+x")
    x = espera_janela(s, "dialog", "Inserir Palavra")
    s.digita(palavra)
    s.tecla("Return")
    s.espera_fechar(x)
    s.tecla("F7")
    v = espera_janela(s, "frame", "Verificando Integridade dos Dados...")
    ok = s.elemento(v, "push button", "OK!")
    s.espera_habilitado(ok)
    espera(lambda: ok.getState().contains(s.pyatspi.STATE_FOCUSED), 5, '"OK!" com o foco')
    s.tecla("Return")
    s.espera_fechar(v)
    return espera_janela(s, "frame", "Executar Programa")


def focado(s):
    """The object with the keyboard focus, in any window of the application:
    the innermost one that says it is focused (a frame around it may say so
    too)."""
    P = s.pyatspi
    achado = None
    for w in s.janelas():
        for o in s.objetos(w):
            try:
                if o.getState().contains(P.STATE_FOCUSED):
                    achado = o
            except Exception:  # noqa: BLE001  gone while we looked
                continue
    return achado


class Descricoes:
    """The description changes the application sends over the bus, as a
    screen reader listens for them."""

    def __init__(self, s):
        from gi.repository import GLib
        self.contexto = GLib.MainContext.default()
        self.s = s
        self.vistas = []
        s.pyatspi.Registry.registerEventListener(self._ouve, "object:property-change:accessible-description")

    def _ouve(self, evento):
        try:
            self.vistas.append((evento.source.getRoleName(), evento.source.name, evento.source.description))
        except Exception:  # noqa: BLE001  gone before we read it
            pass

    def bombeia(self):
        while self.contexto.pending():
            self.contexto.iteration(False)

    def sobre(self, objeto, texto):
        """Whether a change of `objeto`'s description to `texto` came."""
        self.bombeia()
        alvo = (objeto.getRoleName(), objeto.name)
        return any((papel, nome) == alvo and descricao == texto for papel, nome, descricao in self.vistas)


def teclado_passos(s):
    """Steps told on the focused object: its description names the label
    just executed and X after it, a description change is sent for it, and it
    gets its own description back when the focus leaves it."""
    s.inicia_vren(os.path.join(s.fonte, "docs", "exemplos", "par-de-as.vrn"))
    s.foca(TITULO)
    descricoes = Descricoes(s)
    verifica_e_abre_execucao(s, "abab")

    def passo(tecla, esperado, onde):
        s.passo(f"{tecla}: {esperado}")
        s.tecla(tecla)
        o = espera(lambda: (lambda f: f if f is not None and f.description == esperado else None)(focado(s)), 10,
                   f"o objeto com o foco descrito como {esperado!r} ({onde})")
        espera(lambda: descricoes.sobre(o, esperado), 5, f"a mudança da descrição de {o.name!r} no barramento")
        return o

    # From "Realiza Computação", which steps disable, the focus goes to
    # "Passo" and stays there.
    b = passo("F10", "Executado: 2. Ler: X <--- ler(X). X = bab", "no botão do passo")
    if b.name != "Realiza Computação Passo a Passo":
        raise Falha(f"depois do passo o foco está em {b.name!r}, não no botão do passo")
    passo("F10", "Executado: 3. Ler: X <--- ler(X). X = ab", "no botão do passo, outra vez")
    # F5 now, with "Realiza Computação" held back by the steps: the button,
    # the status line and the focused object say why.
    motivo = ('Desabilitado depois de um passo, até um passo chegar a um rótulo de parada: siga com '
              '"Passo a Passo" (F10) ou "Animar Computação" (Ctrl+F5), ou recomece com "Voltar".')
    barra = s.janela("frame", "Executar Programa")
    exec_ = s.elemento(barra, "push button", "Realiza Computação")
    if exec_.description != motivo:
        raise Falha(f'"Realiza Computação" desabilitado descrito como {exec_.description!r}')
    aviso = '"Realiza Computação": ' + motivo
    passo("F5", aviso, "F5 com Realiza Computação desabilitado")
    s.elemento(barra, "label", aviso, segundos=5)
    s.passo("F5 recusado, dito na linha de estado")
    s.tecla("Tab")
    espera(lambda: focado(s) is not None and focado(s).name != b.name, 5, "o foco fora do botão do passo")
    espera(lambda: not b.description.startswith("Executado"), 5,
           f"o botão do passo com a sua descrição de volta (tem {b.description!r})")
    s.tecla("F6")  # the canvas
    c = passo("F10", "Executado: 3. Ler: X <--- ler(X). X = b", "no fluxograma")
    if c.name != "Fluxograma":
        raise Falha(f"o passo foi dito em {c.name!r}, não no fluxograma")
    # Back to X's grid, one text: there the step is heard as the new X.
    s.tecla("shift+Tab")
    g = espera(lambda: (lambda f: f if f is not None and f.name == "Palavra" else None)(focado(s)), 5,
               "o foco na grade de X")
    espera(lambda: not c.description.startswith("Executado"), 5,
           f"o fluxograma com a sua descrição de volta (tem {c.description!r})")
    if g.getRoleName() == "table" or g.childCount:
        raise Falha(f"a grade de X é lida como {g.getRoleName()} de {g.childCount} filhos, não como um texto")
    passo("F10", "Variável X: vazia", "na grade de X")


if __name__ == "__main__":
    sys.exit(corre({"teclado": teclado, "teclado_passos": teclado_passos}))
