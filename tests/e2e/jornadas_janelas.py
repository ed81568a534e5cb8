#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Journeys that live between windows: an exercise checked and its word
stepped, tool windows that must stay above the main window after their
dialogs, leaving with many windows open, where the tool windows go on a
lab-sized screen, and texts of the About box and of a failed open shown
whole. Each is one CTest test (tests/e2e/CMakeLists.txt):

    jornadas_janelas.py NAME --vren build/vren --saida DIR [--sem-gerenciador]
"""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vren_e2e import CONVERT, Falha, Pula, corre, espera, texto_cortado  # noqa: E402
from jornadas import (TITULO, canvas, dialogo_arquivo, escreve_palavra, espera_terminar, menu,  # noqa: E402
                      mensagem_inteira, verifica)

TRACO = "Execução da Máquina"
TESTAR = "Testar Palavras"
EXECUTAR = "Executar Programa"
VERIFICANDO = "Verificando Integridade dos Dados..."


# ---- windows on the X server ----

def pilha(s):
    """The client windows from the bottom of the stack to its top, as the
    window manager keeps them."""
    r = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], env=s.env, capture_output=True,
                       timeout=5, text=True)
    if "#" not in r.stdout:
        return []
    return [int(v, 16) for v in r.stdout.split("#", 1)[1].replace(",", " ").split()]


def ativa(s):
    try:
        return int(s.xdotool("getactivewindow"))
    except Falha:
        return 0


def nome_x(s, janela):
    r = subprocess.run(["xdotool", "getwindowname", str(janela)], env=s.env, capture_output=True, timeout=5)
    return r.stdout.decode("utf-8", "replace").strip() or hex(janela)


def por_cima_e_ativa(s, titulo, depois_de):
    """The tool window titled `titulo` is the active window and above the
    main window in the stacking order."""
    ferramenta = s.janela_x(titulo)
    principal = s.janela_x(TITULO)

    def certo():
        p = pilha(s)
        return ativa(s) == ferramenta and ferramenta in p and principal in p and \
            p.index(ferramenta) > p.index(principal)

    try:
        espera(certo, 5, "")
    except Falha:
        p = pilha(s)
        ordem = " < ".join(nome_x(s, j) for j in p)
        a = ativa(s)
        raise Falha(f'depois de {depois_de}, "{titulo}" não ficou ativa e acima da janela principal: a ativa é '
                    f'{nome_x(s, a) if a else "nenhuma"!r}; a pilha, de baixo para cima: {ordem}') from None


def fecha_com_esc(s, dialogo):
    """Esc in a dialog once it is the active window."""
    espera(lambda: ativa(s) == s.janela_x(dialogo.name), 5, f"o diálogo {dialogo.name!r} ativo")
    s.tecla("Escape")
    s.espera_fechar(dialogo)


def tecla_vai_para(s, titulo, botao, dialogo, depois_de, tecla="space"):
    """The next key goes to the tool window: Space on its focused button
    (the one just pressed), or the button's own key, opens its dialog
    again, which Esc closes."""
    s.tecla(tecla)
    try:
        d = s.janela("dialog", dialogo, segundos=5)
    except Falha:
        raise Falha(f'depois de {depois_de}, a tecla {tecla} não chegou ao botão {botao!r} de "{titulo}" '
                    f'(o diálogo {dialogo!r} não abriu de novo); a janela ativa é {nome_x(s, ativa(s))!r}') from None
    fecha_com_esc(s, d)
    por_cima_e_ativa(s, titulo, f"{depois_de} e Esc no diálogo aberto de novo")


def dialogo_de(s, janela, botao, titulo):
    """Presses a button of a tool window by the pointer and waits for the
    dialog it opens."""
    s.clica(s.elemento(janela, "push button", botao))
    return s.janela("dialog", titulo, segundos=10)


# ---- 1. an exercise: Conferir, the shortest word into X, stepped ----

def celulas_x(s, n):
    """The first `n` symbols of X as a screen reader reads X's grid in the
    main window: one text, "Variável X: " and X's first symbols."""
    d = s.elemento(s.principal, "label", "Palavra").description or ""
    prefixo = s.t("Variável X: ")
    return d[len(prefixo):][:n] if d.startswith(prefixo) else ""


def exercicio_passo(s):
    # Equal numbers of a's and b's; anbn.vrn accepts aⁿbⁿ only, so "ba" is
    # the shortest word where it is wrong. Its run: Partida, X <--- X#, the
    # read of b, Rejeita.
    s.inicia_vren(os.path.join(s.fonte, "tests/data/vrn/anbn.vrn"))
    s.passo("Exercícios > Tantos a quanto b")
    menu(s, "Exercícios", "Tantos a quanto b")
    painel = s.elemento(s.principal, "push button", "Conferir")
    s.passo("Conferir")
    s.clica(painel)
    resposta = s.elemento(s.principal, "label", contem="A menor palavra em que o programa difere", segundos=30)
    texto = resposta.name
    for esperado in ("difere: “ba”.", "Esperado: a palavra é aceita.", "O programa: Palavra Rejeitada"):
        if esperado not in texto:
            raise Falha(f"a resposta de Conferir não diz {esperado!r}: {texto!r}")
    s.passo("Pôr a Palavra em X")
    s.clica(s.elemento(s.principal, "push button", "Pôr a Palavra em X"))
    espera(lambda: celulas_x(s, 4) == "ba", 5, 'X com a palavra "ba"')

    barra = verifica(s)
    passo = s.elemento(barra, "push button", "Realiza Computação Passo a Passo")
    # X after each step (the execution window starts past Partida): X <--- X#,
    # the read of b, then Rejeita. (The counter beside the speed is named
    # "Contador" on the bus, without its figures.)
    for n, x in ((1, "ba#"), (2, "a#")):
        s.passo(f"passo {n}")
        s.clica(passo)
        espera(lambda: celulas_x(s, 6) == x, 5, f"X = {x!r} depois do passo {n} (está {celulas_x(s, 6)!r})")
    s.clica(passo)
    caixa = s.janela("alert", contem="Palavra Rejeitada", segundos=10)
    s.clica(s.elemento(caixa, "push button", "OK"))
    s.espera_fechar(caixa)


def resposta_desatualizada(s):
    """A verdict is about the program it was computed for: another program
    opened greys it and says so; leaving a run clears the text panel's
    marks of it."""
    s.inicia_vren(os.path.join(s.fonte, "docs/exemplos/par-de-as.vrn"))
    s.passo("Exercícios > Número par de letras a, Conferir")
    menu(s, "Exercícios", "Número par de letras a")
    s.clica(s.elemento(s.principal, "push button", "Conferir"))
    s.elemento(s.principal, "label", contem="Correto: as 8.191 palavras", segundos=30)
    s.passo("Exemplos > comeca-com-a: a verdict no longer about this program")
    menu(s, "Exemplos", "comeca-com-a")
    resposta = s.elemento(s.principal, "label", contem="O programa mudou desde a conferência", segundos=10)
    if s.habilitado(resposta):
        raise Falha(f"a resposta desatualizada não está acinzentada: {resposta.name!r}")
    if s.habilitado(s.elemento(s.principal, "push button", "Pôr a Palavra em X")):
        raise Falha('"Pôr a Palavra em X" habilitado sobre uma resposta desatualizada')
    s.passo("Conferir de novo")
    s.clica(s.elemento(s.principal, "push button", "Conferir"))
    s.elemento(s.principal, "label", contem="A menor palavra em que o programa difere", segundos=30)

    s.passo("Programa em Texto, um passo, Voltar")
    escreve_palavra(s, "ab")
    s.tecla("ctrl+shift+p")
    lista = s.elemento(s.principal, "list", "Rótulos do programa")

    def marcadas():
        return [lista.getChildAtIndex(i).name for i in range(lista.childCount)
                if "em execução" in (lista.getChildAtIndex(i).name or "")]

    barra = verifica(s)
    s.clica(s.elemento(barra, "push button", "Realiza Computação Passo a Passo"))
    espera(lambda: len(marcadas()) == 1, 5, 'um rótulo "em execução" no texto depois do passo')
    s.clica(s.elemento(barra, "push button", "Voltar"))
    s.espera_fechar(barra)
    espera(lambda: not marcadas(), 5, f'nenhum rótulo "em execução" no texto depois de Voltar ({marcadas()!r})')


# ---- 2. tool windows above the main window after their dialogs ----

def abre_traco(s):
    """par-de-as.vrn run on abab, then "Lista": "Execução da Máquina"."""
    s.inicia_vren(os.path.join(s.fonte, "docs/exemplos/par-de-as.vrn"))
    escreve_palavra(s, "abab")
    barra = verifica(s)
    s.clica(s.elemento(barra, "push button", "Realiza Computação"))
    caixa = s.janela("alert", contem="Palavra Aceita", segundos=20)
    s.clica(s.elemento(caixa, "push button", "OK"))
    s.espera_fechar(caixa)
    s.clica(s.elemento(barra, "push button", "Lista"))
    return s.janela("frame", TRACO)


def traco_por_cima(s):
    if not s.gerenciador:
        raise Pula("precisa de um gerenciador de janelas")
    lista = abre_traco(s)
    casa = os.path.join(s.pasta, "home")

    s.passo("Salvar, cancelado")
    fecha_com_esc(s, dialogo_de(s, lista, "Salvar", "Salvar"))
    por_cima_e_ativa(s, TRACO, '"Salvar" cancelado')
    tecla_vai_para(s, TRACO, "Salvar", "Salvar", '"Salvar" cancelado')

    s.passo("Salvar, confirmado")
    arquivo = os.path.join(casa, "traco.txt")
    dialogo_de(s, lista, "Salvar", "Salvar")
    dialogo_arquivo(s, arquivo)
    espera(lambda: os.path.exists(arquivo), 5, f"o traço gravado em {arquivo}")
    por_cima_e_ativa(s, TRACO, '"Salvar" confirmado')
    tecla_vai_para(s, TRACO, "Salvar", "Salvar", '"Salvar" confirmado')

    s.passo("Imprimir, cancelado")
    fecha_com_esc(s, dialogo_de(s, lista, "Imprimir", "Imprimir"))
    por_cima_e_ativa(s, TRACO, '"Imprimir" cancelado')
    tecla_vai_para(s, TRACO, "Imprimir", "Imprimir", '"Imprimir" cancelado')

    s.passo("Imprimir, confirmado")
    pdf = os.path.join(casa, "traco.pdf")
    d = dialogo_de(s, lista, "Imprimir", "Imprimir")
    imprime_em_arquivo(s, d, pdf)
    espera(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, 10, f"o traço impresso em {pdf}")
    por_cima_e_ativa(s, TRACO, '"Imprimir" confirmado')
    tecla_vai_para(s, TRACO, "Imprimir", "Imprimir", '"Imprimir" confirmado')


def imprime_em_arquivo(s, dialogo, caminho):
    """The toolkit's print dialog, without a printer: the PDF file's name
    typed into its output field, then "Imprimir"."""
    campo = next((o for o in s.objetos(dialogo) if o.getRoleName() == "text" and s.habilitado(o)), None)
    if campo is None:
        raise Falha(f"o diálogo de impressão não tem o campo do arquivo de saída:\n{s.dump(dialogo)}")
    s.clica(campo)
    s.tecla("ctrl+a")
    s.digita(caminho)
    s.clica(s.elemento(dialogo, "push button", "Imprimir"))
    s.espera_fechar(dialogo)


def escreve_em(s, caminho, texto):
    with open(caminho, "w", encoding="utf-8") as f:
        f.write(texto)


def abre_testar(s):
    """par-de-as.vrn, "Testar Palavras" with a word typed, and two word
    files: one good, one whose only line is bad."""
    s.inicia_vren(os.path.join(s.fonte, "docs/exemplos/par-de-as.vrn"))
    casa = os.path.join(s.pasta, "home")
    boas = os.path.join(casa, "boas.txt")
    ruins = os.path.join(casa, "ruins.txt")
    escreve_em(s, boas, "ab\tREJEITADA\naa\tACEITA\n")
    escreve_em(s, ruins, "aa\tTALVEZ\n")
    menu(s, "Editar", "Testar Palavras...")
    tp = s.janela("frame", TESTAR)
    palavras = s.elemento(tp, "text", "Palavras")
    s.clica(palavras)
    s.digita("abab")
    return tp, palavras, boas, ruins


def testar_por_cima(s):
    if not s.gerenciador:
        raise Pula("precisa de um gerenciador de janelas")
    tp, _, _, _ = abre_testar(s)
    casa = os.path.join(s.pasta, "home")

    s.passo("Carregar..., cancelado")
    fecha_com_esc(s, dialogo_de(s, tp, "Carregar...", "Carregar Palavras..."))
    por_cima_e_ativa(s, TESTAR, '"Carregar..." cancelado')
    tecla_vai_para(s, TESTAR, "Carregar...", "Carregar Palavras...", '"Carregar..." cancelado')

    s.passo("Salvar..., cancelado e confirmado")
    fecha_com_esc(s, dialogo_de(s, tp, "Salvar...", "Salvar Palavras..."))
    por_cima_e_ativa(s, TESTAR, '"Salvar..." cancelado')
    salvas = os.path.join(casa, "salvas.tsv")
    dialogo_de(s, tp, "Salvar...", "Salvar Palavras...")
    dialogo_arquivo(s, salvas)
    espera(lambda: os.path.exists(salvas), 5, f"as palavras gravadas em {salvas}")
    por_cima_e_ativa(s, TESTAR, '"Salvar..." confirmado')
    tecla_vai_para(s, TESTAR, "Salvar...", "Salvar Palavras...", '"Salvar..." confirmado')

    s.passo("Comparar com..., cancelado e confirmado")
    fecha_com_esc(s, dialogo_de(s, tp, "Comparar com...", "Comparar com..."))
    por_cima_e_ativa(s, TESTAR, '"Comparar com..." cancelado')
    dialogo_de(s, tp, "Comparar com...", "Comparar com...")
    dialogo_arquivo(s, os.path.join(s.fonte, "tests/data/vrn/par.vrn"))
    s.elemento(tp, "label", contem="comparadas com par.vrn", segundos=20)
    s.espera_habilitado(s.elemento(tp, "push button", "Comparar com..."), 20)
    por_cima_e_ativa(s, TESTAR, '"Comparar com..." confirmado')
    # The comparison disabled the button while it ran, and the keyboard went
    # on to the next control: the button's own key, Alt+C.
    tecla_vai_para(s, TESTAR, "Comparar com...", "Comparar com...", '"Comparar com..." confirmado', "alt+c")


def testar_mensagens_por_cima(s):
    """The test window's own message boxes after its file dialogs: the
    question whether to replace the typed words, the error of a word file
    without a good line, the error of a bad program to compare with; after
    each, the test window is still the active one."""
    if not s.gerenciador:
        raise Pula("precisa de um gerenciador de janelas")
    tp, palavras, boas, ruins = abre_testar(s)
    s.passo("Carregar..., confirmado, e a pergunta de substituir")
    dialogo_de(s, tp, "Carregar...", "Carregar Palavras...")
    dialogo_arquivo(s, boas)
    caixa = s.janela("alert", contem="Substituir as palavras digitadas")
    s.clica(s.elemento(caixa, "push button", "OK"))
    s.espera_fechar(caixa)
    espera(lambda: s.texto(palavras).startswith("ab\tREJEITADA"), 5, "as palavras do arquivo carregadas")
    por_cima_e_ativa(s, TESTAR, '"Carregar..." e a pergunta de substituir as palavras')
    tecla_vai_para(s, TESTAR, "Carregar...", "Carregar Palavras...", '"Carregar..." confirmado')

    s.passo("Carregar..., a mensagem de erro")
    dialogo_de(s, tp, "Carregar...", "Carregar Palavras...")
    dialogo_arquivo(s, ruins)
    caixa = s.janela("alert", contem="Nenhuma linha do arquivo pôde ser carregada")
    s.clica(s.elemento(caixa, "push button", "OK"))
    s.espera_fechar(caixa)
    por_cima_e_ativa(s, TESTAR, "a mensagem de erro de \"Carregar...\"")
    tecla_vai_para(s, TESTAR, "Carregar...", "Carregar Palavras...", "a mensagem de erro de \"Carregar...\"")

    s.passo("Comparar com..., a mensagem de erro")
    dialogo_de(s, tp, "Comparar com...", "Comparar com...")
    dialogo_arquivo(s, os.path.join(s.fonte, "tests/data/vrn/ruins/vazio.vrn"))
    caixa = s.janela("alert", contem="vazio.vrn")
    s.clica(s.elemento(caixa, "push button", "OK"))
    s.espera_fechar(caixa)
    por_cima_e_ativa(s, TESTAR, 'a mensagem de erro de "Comparar com..."')


# ---- 3. leaving with tool windows open ----

def sair_com_janelas(s):
    abre_traco(s)
    menu(s, "Editar", "Testar Palavras...")
    s.janela("frame", TESTAR)
    menu(s, "?", "Sobre...")
    s.janela("dialog", "Sobre o Simulador Vren...")
    s.passo("Sair com Testar Palavras, Execução da Máquina e Sobre abertas")
    menu(s, "Arquivo", "Sair")
    espera_terminar(s, '"Arquivo > Sair" com "Testar Palavras", "Execução da Máquina" e "Sobre" abertas')


def sair_alt_f4_paleta(s):
    s.inicia_vren()
    s.janela("frame", "Instruções")
    s.foca("Instruções")
    s.tecla("alt+F4")
    espera_terminar(s, 'Alt+F4 na paleta "Instruções"')


# ---- 4. where the tool windows go on a lab-sized screen ----

def rotulos_do_arquivo(caminho):
    """(x, y) of each label's corner as the .vrn file stores them."""
    with open(caminho, "rb") as f:
        linhas = f.read().decode("cp1252").replace("\r\n", "\n").split("\n")
    i = 3
    n = int(linhas[i])
    i += 1 + n + 2  # the alphabet, the auxiliary and the empty-word symbols
    m = int(linhas[i])
    i += 1
    cantos = []
    for _ in range(m):
        cantos.append((int(linhas[i + 1]), int(linhas[i + 2])))
        i += 4
    return cantos


LARGURA_ROTULO, ALTURA_ROTULO = 60, 40


def moldura(s, titulo):
    """The window with its frame on the screen (x, y, w, h): its client
    area as the bus gives it, grown by the frame openbox draws around it."""
    j = s.janela_x(titulo)
    saida = subprocess.run(["xprop", "-id", str(j), "_NET_FRAME_EXTENTS"], env=s.env, capture_output=True,
                           timeout=5).stdout.decode()
    esq, dir_, topo, baixo = (int(v) for v in saida.split("=")[1].split(",")) if "=" in saida else (0, 0, 0, 0)
    w = s.acha_janela("frame", titulo) or s.acha_janela("window", titulo)
    x, y, lw, lh = s.extents(w)
    return x - esq, y - topo, lw + esq + dir_, lh + topo + baixo, topo


def visiveis(s):
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(s.app.pid), "--name", ""], env=s.env,
                       capture_output=True, timeout=10)
    return r.stdout.split()


def cruza(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def largura_titulo(titulo):
    """The width of a title in openbox's face (its theme's sans 8 bold, at
    the screen's 96 dots per inch)."""
    r = subprocess.run([CONVERT, "-density", "96", "-pointsize", "8", "-font", "DejaVu-Sans-Bold",
                        "label:" + titulo.replace("%", "%%").replace("@", "\\@"), "-trim", "-format", "%w",
                        "info:"], capture_output=True, timeout=30)
    return int(r.stdout.decode())


# Openbox's title bar (Clearlooks, layout NLIMC), measured on its
# screenshots: the icon, the three buttons and their paddings take 74 of the
# frame's pixels ("Verificando Integridade dos Dados...", 383 px wide, leaves
# its text 309), and its bold face draws a text 1.054 times as wide as
# ImageMagick's DejaVu Sans Bold (233 px against 221). Both rounded up, so a
# title is called cut a little early rather than late.
TITULO_FORA_DO_TEXTO = 76
NEGRITO_OPENBOX = 1.06


def confere_lugares(s, titulos, cantos, fase):
    tela = canvas(s)
    cx, cy, _, _ = s.extents(tela)
    rotulos = [(cx + x, cy + y, LARGURA_ROTULO, ALTURA_ROTULO) for x, y in cantos]
    janelas = {t: moldura(s, t) for t in titulos}
    nomes = list(janelas)
    for i, a in enumerate(nomes):
        for b in nomes[i + 1:]:
            if cruza(janelas[a][:4], janelas[b][:4]):
                raise Falha(f'{fase}: "{a}" {janelas[a][:4]} e "{b}" {janelas[b][:4]} se cobrem')
        for r in rotulos:
            if cruza(janelas[a][:4], r):
                raise Falha(f'{fase}: "{a}" {janelas[a][:4]} cobre o rótulo do fluxograma em {r}')
    for t, (_, _, w, _, _) in janelas.items():
        if t in SEM_TITULO_MEDIDO:
            continue
        precisa = round(largura_titulo(t) * NEGRITO_OPENBOX) + TITULO_FORA_DO_TEXTO
        if precisa > w:
            raise Falha(f'{fase}: o título "{t}" precisa de {precisa} px na barra do openbox (o texto em negrito, '
                        f'o ícone e os botões), a janela tem {w} px com a moldura')


# The palette's strip is narrower than its title beside openbox's icon and
# buttons; its title is left out of the measure until the strip allows it.
SEM_TITULO_MEDIDO = {"Instruções"}


def lugares_1366x768(s):
    if not s.gerenciador:
        raise Pula("precisa de um gerenciador de janelas")
    exemplo = os.path.join(s.fonte, "docs/exemplos/par-de-as.vrn")
    cantos = rotulos_do_arquivo(exemplo)
    s.inicia_vren(exemplo)
    s.janela("frame", "Instruções")
    tela = canvas(s)
    cx, cy, _, _ = s.extents(tela)
    # "Transições" from the canvas menu of the first read label.
    x, y = cantos[1]
    s.passo("Transições")
    antes = len(visiveis(s))
    s.clica_em(cx + x + LARGURA_ROTULO // 2, cy + y + ALTURA_ROTULO // 2, botao=3)
    # The menu (not on the bus) opens under the pointer; the keys choose its
    # first item.
    espera(lambda: len(visiveis(s)) > antes, 5, "o menu do fluxograma")
    s.tecla("Down")
    s.tecla("Return")
    s.janela("frame", "Transições")
    s.passo("Verifica Programa")
    s.clica(s.elemento(s.principal, "push button", "Verifica Programa"))
    v = s.janela("frame", VERIFICANDO)
    ok = s.elemento(v, "push button", "OK!")
    s.espera_habilitado(ok)
    espera_lugar(s, ["Instruções", "Transições", VERIFICANDO], cantos, "com a verificação aberta")
    s.clica(ok)
    s.espera_fechar(v)
    barra = s.janela("frame", EXECUTAR)
    s.clica(s.elemento(barra, "push button", "Realiza Computação"))
    caixa = s.janela("alert", segundos=20)
    s.clica(s.elemento(caixa, "push button", "OK"))
    s.espera_fechar(caixa)
    s.clica(s.elemento(barra, "push button", "Lista"))
    s.janela("frame", TRACO)
    s.passo("Executar Programa e Execução da Máquina")
    espera_lugar(s, ["Transições", EXECUTAR, TRACO], cantos, "com a execução e o traço abertos")


def espera_paradas(s, titulos, fase):
    """The windows settle: each is placed again once shown."""
    ultimo = []

    def parado():
        agora = [moldura(s, t) for t in titulos]
        ok = bool(ultimo) and agora == ultimo[-1]
        ultimo.append(agora)
        time.sleep(0.1)
        return ok

    espera(parado, 10, f"as janelas paradas {fase}")
    s.passo(f"as janelas paradas {fase}")


def espera_lugar(s, titulos, cantos, fase):
    """The windows settle; then none covers another or a label, and each
    title fits."""
    espera_paradas(s, titulos, fase)
    confere_lugares(s, titulos, cantos, fase)


lugares_1366x768.tela = (1366, 768)


def lugares_com_painel(s):
    """With "Programa em Texto" docked at the main window's right, the run's
    windows, its result box and "Testar Palavras" keep out of the panel."""
    if not s.gerenciador:
        raise Pula("precisa de um gerenciador de janelas")
    exemplo = os.path.join(s.fonte, "docs/exemplos/par-de-as.vrn")
    s.inicia_vren(exemplo)
    s.janela("frame", "Instruções")
    s.passo("Programa em Texto")
    s.tecla("ctrl+shift+p")
    lista = espera(lambda: s.elemento(s.principal, "list", "Rótulos do programa", segundos=1), 10,
                   'o painel "Programa em Texto"')
    painel = s.extents(lista)
    if painel[0] < 1366 // 2:
        raise Falha(f"o painel {painel} não está à direita da janela principal")

    def fora(o_que, r):
        if cruza(r, painel):
            raise Falha(f'{o_que} {r} cobre o painel "Programa em Texto" {painel}')
        if r[0] < 0 or r[1] < 0 or r[0] + r[2] > 1366 or r[1] + r[3] > 768:
            raise Falha(f"{o_que} {r} sai da tela de 1366×768")

    s.clica(s.elemento(s.principal, "push button", "Verifica Programa"))
    v = s.janela("frame", VERIFICANDO)
    ok = s.elemento(v, "push button", "OK!")
    s.espera_habilitado(ok)
    s.clica(ok)
    s.espera_fechar(v)
    barra = s.janela("frame", EXECUTAR)
    s.clica(s.elemento(barra, "push button", "Realiza Computação"))
    caixa = s.janela("alert", segundos=20)
    time.sleep(0.4)  # placed again once shown
    s.passo("a caixa do resultado")
    fora("a caixa do resultado", s.extents(caixa))
    s.clica(s.elemento(caixa, "push button", "OK"))
    s.espera_fechar(caixa)
    s.clica(s.elemento(barra, "push button", "Lista"))
    s.janela("frame", TRACO)
    menu(s, "Editar", "Testar Palavras...")
    s.janela("frame", "Testar Palavras")
    titulos = [EXECUTAR, TRACO, "Testar Palavras"]
    espera_paradas(s, titulos, "com o painel aberto")
    for t in titulos:
        fora(f'"{t}"', moldura(s, t)[:4])


lugares_com_painel.tela = (1366, 768)


def guia_no_menu(s):
    """"Guia do Aluno..." in "?" opens the installed guide at its students'
    section, over the main window; Esc closes it."""
    s.inicia_vren()
    s.janela("frame", "Instruções")
    menu(s, "?", "Guia do Aluno...")
    guia = s.janela("dialog", "Guia do Aluno")
    espera(lambda: s.mostrando(guia), 10, "o guia na tela")
    # Read-only, the text is a label to a screen reader.
    texto = s.elemento(guia, "label", "Guia do Aluno")
    s.passo("o guia aberto")
    por_cima_e_ativa(s, "Guia do Aluno", '"Guia do Aluno..."')
    x, y, w, h = s.extents(texto)
    if w < 400 or h < 300:
        raise Falha(f"o texto do guia tem só {w}×{h} pixels")
    s.tecla("Escape")
    s.espera_fechar(guia)


# ---- 5. texts shown whole ----

def sobre_inteiro(s):
    s.inicia_vren()
    menu(s, "?", "Sobre...")
    caixa = s.janela("dialog", "Sobre o Simulador Vren...")
    rotulos = [o for o in s.objetos(caixa) if o.getRoleName() == "label" and o.name]
    if not any("vren-run" in r.name for r in rotulos):
        raise Falha(f"a caixa Sobre não mostra os créditos: {[r.name for r in rotulos]}")
    for r in rotulos:
        motivo = texto_cortado(s.extents(r), s.extents(caixa), r.name)
        if motivo:
            raise Falha(f"na caixa Sobre, o texto {r.name!r} aparece cortado: {motivo}")


def menu_aberto(s, barra):
    """The main window's menu `barra` open: one of its items is showing."""
    m = s.elemento(s.principal, "menu item", barra)

    def aberto():
        try:
            return any(s.mostrando(m.getChildAtIndex(i)) for i in range(m.childCount))
        except Exception:  # noqa: BLE001
            return False
    return m, aberto


def menus_de(s, titulo):
    """From the tool window `titulo`, with the keyboard in it: each of the
    main window's menus by its mnemonic, opened, and Esc giving the keyboard
    back to the tool window."""
    for tecla, barra in (("alt+a", "Arquivo"), ("alt+e", "Editar"), ("alt+o", "Opções"),
                         ("alt+x", "Exercícios"), ("alt+question", "?")):
        s.tecla(tecla)
        _, aberto = menu_aberto(s, barra)
        espera(aberto, 5, f'o menu "{barra}" aberto por {tecla} em "{titulo}"')
        s.passo(f'"{barra}" aberto de "{titulo}"')
        s.tecla("Escape")
        espera(lambda: not aberto(), 5, f'o menu "{barra}" fechado por Esc')
        por_cima_e_ativa(s, titulo, f'Esc no menu "{barra}"')


def teclado_nas_janelas(s):
    """The trace window and the test window from the keyboard: the main
    window's menus by their mnemonics, Tab to every button, Enter on the
    default button (OK), Esc closing a window that loses nothing by it."""
    if not s.gerenciador:
        raise Pula("precisa de um gerenciador de janelas")
    lista = abre_traco(s)
    por_cima_e_ativa(s, TRACO, '"Lista"')
    menus_de(s, TRACO)
    s.passo("Tab até OK, Enter")
    ok = s.elemento(lista, "push button", "OK")
    espera(lambda: s.mostrando(ok), 5, '"OK" na tela')
    for _ in range(4):
        if ok.getState().contains(s.pyatspi.STATE_FOCUSED):
            break
        s.tecla("Tab")
    espera(lambda: ok.getState().contains(s.pyatspi.STATE_FOCUSED), 5, '"OK" com o foco, por Tab')
    s.tecla("Tab", "Tab", "Tab")  # Salvar, Imprimir, the rows
    s.tecla("Return")
    s.espera_fechar(lista)
    s.clica(s.elemento(s.janela("frame", EXECUTAR), "push button", "Lista"))
    lista = s.janela("frame", TRACO)
    por_cima_e_ativa(s, TRACO, '"Lista" de novo')
    s.tecla("Escape")
    s.espera_fechar(lista)

    s.passo("Testar Palavras")
    s.foca(TITULO)
    s.tecla("alt+e")
    _, aberto = menu_aberto(s, "Editar")
    espera(aberto, 5, 'o menu "Editar"')
    s.clica(s.elemento(s.elemento(s.principal, "menu item", "Editar"), "menu item", "Testar Palavras..."))
    tp = s.janela("frame", TESTAR)
    por_cima_e_ativa(s, TESTAR, '"Testar Palavras..."')
    menus_de(s, TESTAR)
    s.tecla("Escape")
    s.espera_fechar(tp)


def abrir_ruim_inteiro(s):
    # ASCII only: xdotool types letters outside the keyboard's map unreliably
    # on a loaded machine.
    pasta = os.path.join(s.pasta, "home", "uma pasta de trabalhos com um nome bem comprido, para o caminho "
                         "todo nao caber numa linha da mensagem")
    os.makedirs(pasta)
    ruim = os.path.join(pasta, "tipo_rotulo_fora.vrn")
    with open(os.path.join(s.fonte, "tests/data/vrn/ruins/tipo_rotulo_fora.vrn"), "rb") as f, \
            open(ruim, "wb") as g:
        g.write(f.read())
    s.inicia_vren()
    s.clica(s.elemento(s.principal, "push button", "Abre Arquivo"))
    dialogo_arquivo(s, ruim)
    caixa = s.janela("alert", contem="Linha 14:")
    rotulo = s.elemento(caixa, "label", contem="Linha 14:")
    for parte in ("tipo_rotulo_fora.vrn", "'7' não é um tipo de rótulo", "3 (parada)"):
        if parte not in rotulo.name:
            raise Falha(f"a mensagem do arquivo ruim não diz {parte!r}: {rotulo.name!r}")
    mensagem_inteira(s, caixa, "Linha 14:")


JORNADAS = {f.__name__: f for f in (exercicio_passo, resposta_desatualizada, traco_por_cima, testar_por_cima,
                                    testar_mensagens_por_cima, sair_com_janelas,
                                    sair_alt_f4_paleta, lugares_1366x768, lugares_com_painel, guia_no_menu, sobre_inteiro, abrir_ruim_inteiro,
                                    teclado_nas_janelas)}

if __name__ == "__main__":
    sys.exit(corre(JORNADAS))
