#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The journeys of a student through the real application, one per
behaviour; each is one CTest test (tests/e2e/CMakeLists.txt):

    jornadas.py NAME --vren build/vren --saida DIR [--sem-gerenciador]
"""

import os
import signal
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vren_e2e import Falha, corre, espera, texto_cortado  # noqa: E402

TITULO = "Simulador Máquina de VREN"
PERGUNTA_SALVAR = "Deseja Salvar o Fluxograma VREN?"
# X after each label of the guide's run of abab (vren-run --trace gives the
# same): Partida, four reads, the read of the empty X, Aceita.
TRACO_ABAB = ["abab", "bab", "ab", "b", "", "", ""]


def janelas_na_tela(s):
    nomes = []
    for w in s.janelas():
        try:
            if s.mostrando(w):
                nomes.append(f"{w.getRoleName()} {w.name!r}")
        except Exception:  # noqa: BLE001
            pass
    return ", ".join(nomes) or "nenhuma"


def espera_terminar(s, como, segundos=5):
    try:
        s.app.wait(segundos)
    except Exception:  # noqa: BLE001  TimeoutExpired
        na_tela = janelas_na_tela(s)
        s.retrato("vivo")
        raise Falha(f"{como} não encerrou o processo ({segundos} s depois, ainda vivo); "
                    f"janelas ainda na tela: {na_tela}") from None


def menu(s, barra, item):
    """Opens a menu of the main window's menu bar by the pointer and clicks
    one of its items."""
    m = s.elemento(s.principal, "menu item", s.t(barra))
    s.clica(m)
    alvo = s.elemento(m, "menu item", s.t(item))
    s.clica(alvo)


# ---- leaving ----

def _sair(s, como):
    s.inicia_vren()
    s.janela("frame", "Instruções")  # the palette is on the screen
    if como == "menu":
        menu(s, "Arquivo", "Sair")
        espera_terminar(s, '"Arquivo > Sair"')
    elif como == "alt_f4":
        s.foca(TITULO)
        s.tecla("alt+F4")
        espera_terminar(s, "Alt+F4 na janela principal")
    else:
        if s.gerenciador:
            s.caixa_fechar(TITULO)
        else:
            s.pede_fechar(TITULO)
        espera_terminar(s, "O botão de fechar da janela principal")


def sair_menu(s):
    _sair(s, "menu")


def sair_alt_f4(s):
    _sair(s, "alt_f4")


def sair_caixa(s):
    _sair(s, "caixa")


# ---- unsaved work ----

def define_alfabeto(s, simbolos, nome=None):
    """"Cria Programa": each symbol typed into "Alfabeto de Entrada" and
    "Inserir"; the program's name; OK."""
    s.clica(s.elemento(s.principal, "push button", s.t("Cria Programa")))
    d = s.janela("dialog", s.t("Criar Programa"))
    campo = s.elemento(d, "text", s.t("Alfabeto de Entrada"))
    for c in simbolos:
        s.clica(campo)
        s.digita(c)
        s.clica(s.elemento(d, "push button", s.t("Inserir")))
    espera(lambda: alfabeto_na_tabela(s, d) == list(simbolos), 5, f"o alfabeto {list(simbolos)} na tabela")
    if nome is not None:
        s.clica(s.elemento(d, "text", s.t("Nome do programa:")))
        s.tecla("ctrl+a")
        s.digita(nome)
    s.clica(s.elemento(d, "push button", "OK"))
    s.espera_fechar(d)


def alfabeto_na_tabela(s, dialogo):
    t = s.elemento(dialogo, "table", s.t("Alfabeto")).queryTable()
    return [t.getAccessibleAt(r, c).name for r in range(t.nRows) for c in range(t.nColumns)
            if t.getAccessibleAt(r, c).name]


def alfabeto(s):
    """The program's input alphabet as "Criar Programa" shows it (closed
    again by Cancelar)."""
    s.clica(s.elemento(s.principal, "push button", "Cria Programa"))
    d = s.janela("dialog", "Criar Programa")
    simbolos = alfabeto_na_tabela(s, d)
    s.clica(s.elemento(d, "push button", "Cancelar"))
    s.espera_fechar(d)
    return simbolos


def desfazer(s):
    return s.acha(s.principal, "menu item", prefixo="Desfazer", visiveis=False)


def botoes(s, janela):
    return [b.name for b in s.objetos(janela) if b.getRoleName() == "push button"]


def pergunta_salvar(s, depois_de):
    """The question about unsaved work, which must come before anything is
    thrown away."""
    try:
        return s.janela("alert", contem=s.t(PERGUNTA_SALVAR), segundos=3)
    except Falha:
        if not s.vivo():
            o_que = "o processo terminou"
        elif s.acha_janela("dialog") is not None:
            o_que = f"foi direto para o diálogo {s.acha_janela('dialog').name!r}"
        elif not s.habilitado(desfazer(s)):
            o_que = "o trabalho foi descartado e o histórico de Desfazer apagado"
        else:
            o_que = "nada apareceu"
        raise Falha(f'{depois_de} com alterações não salvas não perguntou "{PERGUNTA_SALVAR}": {o_que}') from None


def responde(s, caixa, botao):
    b = s.acha(caixa, "push button", botao)
    if b is None:
        raise Falha(f'a pergunta "{PERGUNTA_SALVAR}" não tem o botão {botao!r} (botões: {", ".join(botoes(s, caixa))})')
    s.clica(b)
    s.espera_fechar(caixa)


def esc_mantem(s, caixa, depois_de):
    """Esc on the question: the box goes, and the work with its history is
    still there; the box has Cancelar."""
    nomes = botoes(s, caixa)
    sem_cancelar = "" if "Cancelar" in nomes else f' (e a pergunta não tem Cancelar: botões {", ".join(nomes)})'
    # The keyboard to the box, as a click on its text gives it; then Esc.
    s.clica(s.elemento(caixa, "label", contem=PERGUNTA_SALVAR))
    s.tecla("Escape")
    s.espera_fechar(caixa)
    s.ms_resposta()  # what Esc set off has run by the time the bus answers
    if not s.vivo() or not s.mostrando(s.principal):
        raise Falha(f'Esc na pergunta "{PERGUNTA_SALVAR}" depois de {depois_de} descartou o trabalho: '
                    f'{"a janela principal fechou" if s.vivo() else "o processo terminou"}{sem_cancelar}')
    seguiu = s.acha_janela("dialog")
    if seguiu is not None:
        raise Falha(f"Esc na pergunta depois de {depois_de} seguiu adiante: abriu {seguiu.name!r}{sem_cancelar}")
    if not s.habilitado(desfazer(s)):
        raise Falha(f"Esc na pergunta depois de {depois_de} apagou o histórico de Desfazer{sem_cancelar}")
    if alfabeto(s) != ["a"]:
        raise Falha(f"Esc na pergunta depois de {depois_de} não manteve o programa (alfabeto {alfabeto(s)})")
    if sem_cancelar:
        raise Falha(f'a pergunta "{PERGUNTA_SALVAR}" depois de {depois_de} não tem Cancelar '
                    f'(botões: {", ".join(nomes)})')


def novo_sem_salvar(s):
    s.inicia_vren()
    define_alfabeto(s, "a")
    s.clica(s.elemento(s.principal, "push button", "Novo Programa"))
    esc_mantem(s, pergunta_salvar(s, '"Novo Programa"'), '"Novo Programa"')
    s.clica(s.elemento(s.principal, "push button", "Novo Programa"))
    responde(s, pergunta_salvar(s, '"Novo Programa"'), "Não")
    espera(lambda: not s.habilitado(desfazer(s)), 5, "Não: o programa novo, sem histórico")
    if alfabeto(s):
        raise Falha(f'"Não" na pergunta de "Novo Programa" não começou um programa vazio (alfabeto {alfabeto(s)})')


def dialogo_arquivo(s, caminho):
    """A file dialog of the toolkit, answered by typing the path into its
    name field and Enter."""
    d = s.janela("dialog", contem=None, segundos=10)
    nome = d.name
    campo = espera(lambda: next((o for o in s.objetos(d) if o.getRoleName() == "text"), None), 5,
                   f"o campo do nome do arquivo em {d.name!r}")
    s.clica(campo)
    s.tecla("ctrl+a")
    s.digita(caminho)
    s.tecla("Return")
    # A slow machine may still show the name field's completion list when
    # Return comes: that Return takes the completion, the next one the file.
    for _ in range(2):
        try:
            s.espera_fechar(d, segundos=5)
            return nome
        except Falha:
            if s.mostrando(d):
                s.tecla("Return")
    s.espera_fechar(d)
    return nome


def abrir_sem_salvar(s):
    s.inicia_vren()
    define_alfabeto(s, "a")
    s.clica(s.elemento(s.principal, "push button", "Abre Arquivo"))
    esc_mantem(s, pergunta_salvar(s, '"Abre Arquivo"'), '"Abre Arquivo"')
    s.clica(s.elemento(s.principal, "push button", "Abre Arquivo"))
    responde(s, pergunta_salvar(s, '"Abre Arquivo"'), "Não")
    dialogo_arquivo(s, os.path.join(s.fonte, "tests/data/vrn/paridade.vrn"))
    espera(lambda: alfabeto(s) == ["a", "b"], 10, 'Não: o arquivo aberto (alfabeto {a, b})')


def sair_sem_salvar(s):
    s.inicia_vren()
    define_alfabeto(s, "a")
    menu(s, "Arquivo", "Sair")
    esc_mantem(s, pergunta_salvar(s, '"Arquivo > Sair"'), '"Arquivo > Sair"')
    menu(s, "Arquivo", "Sair")
    responde(s, pergunta_salvar(s, '"Arquivo > Sair"'), "Não")
    espera_terminar(s, '"Não" na pergunta ao sair')


# ---- messages shown whole ----

def escreve_palavra(s, palavra):
    """"Edita Variável X": the word typed into "Inserir Palavra", OK."""
    s.clica(s.elemento(s.principal, "push button", s.t("Edita Variável X")))
    d = s.janela("dialog", s.t("Inserir Palavra"))
    s.clica(s.elemento(d, "text"))
    s.tecla("ctrl+a")
    if palavra:
        s.digita(palavra)
    s.clica(s.elemento(d, "push button", "OK"))
    s.espera_fechar(d)


def verifica(s):
    """"Verifica Programa", then its "OK!": the bar "Executar Programa"."""
    s.clica(s.elemento(s.principal, "push button", s.t("Verifica Programa")))
    v = s.janela("frame", s.t("Verificando Integridade dos Dados..."))
    ok = s.elemento(v, "push button", s.t("OK!"))
    s.espera_habilitado(ok)
    s.clica(ok)
    s.espera_fechar(v)
    return s.janela("frame", s.t("Executar Programa"))


def mensagem_inteira(s, caixa, texto):
    """The box's label that holds `texto` shows all of it."""
    rotulo = s.elemento(caixa, "label", contem=texto)
    motivo = texto_cortado(s.extents(rotulo), s.extents(caixa), rotulo.name)
    if motivo:
        s.retrato("cortada")
        raise Falha(f"a mensagem {rotulo.name!r} aparece cortada: {motivo}")


def _mensagem_execucao(s, palavra, texto):
    s.inicia_vren(os.path.join(s.fonte, "tests/data/vrn/laco.vrn"))
    escreve_palavra(s, palavra)
    barra = verifica(s)
    s.clica(s.elemento(barra, "push button", s.t("Realiza Computação")))
    texto = s.t(texto)
    caixa = s.janela("alert", contem=texto, segundos=20)
    mensagem_inteira(s, caixa, texto)
    s.clica(s.elemento(caixa, "push button", "OK"))
    s.espera_fechar(caixa)


def mensagem_indefinicao(s):
    _mensagem_execucao(s, "b", "Palavra Rejeitada por Indefinição")


def mensagem_laco(s):
    _mensagem_execucao(
        s, "a", "Laço infinito: a máquina voltou ao mesmo rótulo com o mesmo conteúdo de X e nunca vai parar")


def mensagem_salvar(s):
    s.inicia_vren()
    define_alfabeto(s, "a")
    menu(s, "Arquivo", "Sair")
    mensagem_inteira(s, pergunta_salvar(s, '"Arquivo > Sair"'), s.t(PERGUNTA_SALVAR))


# ---- the runaway run ----

RESPOSTA_MS = 100
MEMORIA_A_MAIS_KB = 256 * 1024


def lentas(amostras):
    """Why the application did not answer within RESPOSTA_MS, or None."""
    altas = sorted((a for a in amostras if a > RESPOSTA_MS), reverse=True)
    if altas:
        return (f"{len(altas)} de {len(amostras)} respostas do barramento acima de {RESPOSTA_MS} ms "
                f"({', '.join(f'{a:.0f}' for a in altas[:5])} ms)")
    return None


def fim_do_processo(status):
    if status < 0:
        return f"sinal {signal.Signals(-status).name}"
    return f"status {status}"


def vigia(s, amostras, o_que, limite_kb=None, excedeu=()):
    """One look at the application: alive, within its memory (the watcher's
    finding `excedeu`, and the peak VmHWM), answering the bus."""

    def memoria():
        if excedeu:
            raise Falha(f"{o_que}: a memória (VmRSS) chegou a {excedeu[0] // 1024} MB, mais que "
                        f"{limite_kb // 1024} MB (os {(limite_kb - MEMORIA_A_MAIS_KB) // 1024} MB de antes "
                        f"mais {MEMORIA_A_MAIS_KB // 1024} MB); o teste encerrou o processo")

    memoria()
    try:
        amostras.append(s.ms_resposta())
    except Exception as e:  # noqa: BLE001  pyatspi's timeout, or the application gone
        try:
            s.app.wait(2)
        except Exception:  # noqa: BLE001  still alive
            raise Falha(f"{o_que}: o barramento de acessibilidade não respondeu ({e})") from None
    memoria()
    if not s.vivo():
        raise Falha(f"{o_que}: o processo terminou ({fim_do_processo(s.app.returncode)})")
    if limite_kb is not None:
        # The peak, not the present: what the process held while it did not
        # answer counts too.
        pico = s.pico_kb()
        if pico > limite_kb:
            raise Falha(f"{o_que}: a memória (VmHWM, o pico de VmRSS) chegou a {pico // 1024} MB, mais que "
                        f"{limite_kb // 1024} MB (os {(limite_kb - MEMORIA_A_MAIS_KB) // 1024} MB de antes "
                        f"mais {MEMORIA_A_MAIS_KB // 1024} MB)")
    if amostras[-1] > 1000:
        raise Falha(f"{o_que}: a aplicação ficou {amostras[-1] / 1000:.1f} s sem responder ao barramento")


def corrida_lista(s):
    s.inicia_vren(os.path.join(s.fonte, "tests/data/vrn/cresce.vrn"))
    barra = verifica(s)
    s.clica(s.elemento(barra, "push button", s.t("Realiza Computação")))
    # A few seconds of a run that appends to X for ever, watched meanwhile.
    durante = []
    fim = time.monotonic() + 3
    while time.monotonic() < fim:
        vigia(s, durante, "durante a execução")
        time.sleep(0.05)
    s.clica(s.elemento(barra, "push button", "Pára a Computação"))
    caixa = s.janela("alert", contem="Computação interrompida")
    s.clica(s.elemento(caixa, "push button", "OK"))
    s.espera_fechar(caixa)

    s.zera_pico()
    antes = s.rss_kb()
    limite = antes + MEMORIA_A_MAIS_KB
    excedeu = s.limita_memoria(limite)
    lista = s.elemento(barra, "push button", "Lista")
    s.espera_habilitado(lista)
    s.clica(lista)
    depois = []
    o_que = '"Lista" depois de parar a execução'
    fim = time.monotonic() + 10
    while s.acha_janela("frame", "Execução da Máquina") is None:
        vigia(s, depois, o_que, limite, excedeu)
        if time.monotonic() > fim:
            raise Falha(f'{o_que}: a janela "Execução da Máquina" não apareceu em 10 s')
        time.sleep(0.05)
    # The trace window open: the application keeps living and answering.
    fim = time.monotonic() + 4
    while time.monotonic() < fim:
        vigia(s, depois, o_que, limite, excedeu)
        time.sleep(0.05)
    for fase, amostras in ((o_que, depois), ("durante a execução", durante)):
        motivo = lentas(amostras)
        if motivo:
            raise Falha(f"{fase}: {motivo}")


# ---- the student's guide of the README ----

def canvas(s):
    """The flowchart's drawing area (its own coordinates start at its top
    left corner)."""
    return s.elemento(s.janela("frame", s.t(TITULO)), "filler", s.t("Fluxograma"))


def ferramenta(s, nome):
    s.clica(s.elemento(s.janela("frame", s.t("Instruções")), "check box", s.t(nome)))


def coloca(s, tela, nome, x, y, aceita=None):
    """A label placed as the guide says: its tool in "Instruções" (a halt
    label asks which), then a click where its centre goes."""
    s.passo(f"{nome} em {x},{y}")
    ferramenta(s, nome)
    if aceita is not None:
        d = s.janela("dialog", s.t("Condição de Parada"))
        s.clica(s.elemento(d, "radio button", s.t("Aceita" if aceita else "Rejeita")))
        s.clica(s.elemento(d, "push button", "OK"))
        s.espera_fechar(d)
    cx, cy, _, _ = s.extents(tela)
    s.clica_em(cx + x, cy + y)
    return (x, y)


def liga(s, tela, de, para, simbolo=None):
    """A transition drawn with the pointer from one label's centre to the
    other's; from a read label, its symbol typed into "Símbolo da
    Transição"."""
    s.passo(f"transição {de} -> {para} {simbolo or ''}")
    ferramenta(s, "Inclui Transação")
    cx, cy, _, _ = s.extents(tela)
    s.arrasta((cx + de[0], cy + de[1]), (cx + para[0], cy + para[1]))
    if simbolo is not None:
        d = s.janela("dialog", s.t("Símbolo da Transição"))
        s.clica(s.elemento(d, "text"))
        s.digita(simbolo)
        s.clica(s.elemento(d, "push button", "OK"))
        s.espera_fechar(d)


def salva_como(s, caminho):
    menu(s, "Arquivo", "Salvar Como...")
    dialogo_arquivo(s, caminho)
    espera(lambda: os.path.exists(caminho), 10, f"o arquivo {caminho}")


def bytes_de(caminho):
    with open(caminho, "rb") as f:
        return f.read()


def guia_do_aluno(s):
    exemplo = os.path.join(s.fonte, "docs/exemplos/par-de-as.vrn")
    salvo = os.path.join(s.pasta, "home", "par-de-as.vrn")
    de_novo = os.path.join(s.pasta, "home", "de-novo.vrn")
    s.inicia_vren()

    s.passo("1. Novo, Cria Programa")
    # 1. Define: "Novo", then "Cria Programa" with {a, b} and the name.
    s.aperta(s.elemento(s.principal, "push button", s.t("Novo Programa")))  # as a screen reader presses
    define_alfabeto(s, "ab", nome="par-de-as")

    s.passo("2. o desenho")
    # 2. Draw by the pointer: the even number of a's.
    tela = canvas(s)
    partida = coloca(s, tela, "Rótulo Partida", 110, 50)
    par = coloca(s, tela, "Rótulo Ler", 110, 150)
    impar = coloca(s, tela, "Rótulo Ler", 330, 150)
    aceita = coloca(s, tela, "Rótulo Parada (Aceita/Rejeita)", 110, 280, aceita=True)
    rejeita = coloca(s, tela, "Rótulo Parada (Aceita/Rejeita)", 330, 280, aceita=False)
    liga(s, tela, partida, par)
    liga(s, tela, par, impar, "a")
    liga(s, tela, par, par, "b")
    liga(s, tela, impar, par, "a")
    liga(s, tela, impar, impar, "b")
    liga(s, tela, par, aceita, "e")
    liga(s, tela, impar, rejeita, "e")
    s.passo("2. Salvar Como")
    salva_como(s, salvo)
    if bytes_de(salvo) != bytes_de(exemplo):
        raise Falha(f"o programa desenhado e salvo ({salvo}) difere do exemplo do guia {exemplo}:\n"
                    f"{bytes_de(salvo)!r}\n{bytes_de(exemplo)!r}")

    s.passo("3-5. palavra, verificação, execução")
    # 3. The word; 4. verify; 5. run: accepted.
    escreve_palavra(s, "abab")
    barra = verifica(s)
    s.clica(s.elemento(barra, "push button", s.t("Realiza Computação")))
    caixa = s.janela("alert", segundos=20)
    mensagem = s.acha(caixa, "label", contem=s.t("Palavra"))
    aceita = s.t("Palavra Aceita")
    if mensagem is None or mensagem.name != aceita:
        raise Falha(f"abab terminou com {mensagem.name if mensagem else botoes(s, caixa)!r}, não \"{aceita}\"")
    s.clica(s.elemento(caixa, "push button", "OK"))
    s.espera_fechar(caixa)

    s.passo("6. Lista")
    # 6. The trace of X: one line per label executed.
    s.clica(s.elemento(barra, "push button", s.t("Lista")))
    lista = s.janela("frame", s.t("Execução da Máquina"))
    # A list of rows, one per label; only as many rows as the trace of abab
    # can have are read (a list may hold many thousands).
    rows = s.elemento(lista, "list", s.t("Traço da execução"))
    linhas = [rows.getChildAtIndex(i).name for i in range(min(rows.childCount, 2 * len(TRACO_ABAB)))]
    if linhas != TRACO_ABAB:
        raise Falha(f"o traço de abab em \"Execução da Máquina\" é {linhas!r}, esperado {TRACO_ABAB!r}")
    s.clica(s.elemento(lista, "push button", "OK"))
    s.espera_fechar(lista)
    s.clica(s.elemento(barra, "push button", s.t("Voltar")))
    s.espera_fechar(barra)

    s.passo("Abrir de novo")
    # The file opened again and saved again: the same bytes.
    s.clica(s.elemento(s.principal, "push button", s.t("Abre Arquivo")))
    dialogo_arquivo(s, salvo)
    espera(lambda: s.acha_janela("frame", s.t(TITULO)) and s.acha(s.principal, "frame", s.t("Fluxograma - ") + "par-de-as"),
           10, 'o fluxograma "par-de-as" aberto')
    salva_como(s, de_novo)
    if bytes_de(de_novo) != bytes_de(salvo):
        raise Falha(f"aberto e salvo de novo, {salvo} mudou:\n{bytes_de(salvo)!r}\n{bytes_de(de_novo)!r}")


JORNADAS = {f.__name__: f for f in (guia_do_aluno, corrida_lista, sair_menu, sair_alt_f4, sair_caixa, novo_sem_salvar, abrir_sem_salvar,
                                    sair_sem_salvar, mensagem_indefinicao, mensagem_laco, mensagem_salvar)}

if __name__ == "__main__":
    sys.exit(corre(JORNADAS))
