#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Work that survives a crash, through the real application: an edit is
kept in the user's state folder, the process is killed (SIGKILL), the next
start offers it back, and what it gives back is the edited program byte for
byte; saving or discarding and a clean exit leave nothing behind.

    jornada_recuperacao.py NAME --vren build/vren --saida DIR
"""

import glob
import os
import shutil
import signal
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vren_e2e import Falha, corre, espera  # noqa: E402
from jornadas import define_alfabeto, espera_terminar, janelas_na_tela, menu, pergunta_salvar, responde  # noqa: E402

PERGUNTA = "Há um programa não salvo"


def registros(s):
    return sorted(glob.glob(os.path.join(s.env["XDG_STATE_HOME"], "vren", "trabalho-*")))


def programa_guardado(caminho):
    """The .vrn bytes a record holds (None while there is none whole)."""
    try:
        with open(caminho, "rb") as f:
            dados = f.read()
    except OSError:
        return None
    cabeca, _, resto = dados.partition(b"\n\n")
    campos = dict(l.split(b"=", 1) for l in cabeca.split(b"\n")[1:] if b"=" in l)
    if int(campos.get(b"vrn", b"-1")) != len(resto):
        return None
    return resto


def renomeia(s, nome):
    """"Cria Programa": the program's name replaced, OK (one edit)."""
    s.clica(s.elemento(s.principal, "push button", "Cria Programa"))
    d = s.janela("dialog", "Criar Programa")
    s.clica(s.elemento(d, "text", "Nome do programa:"))
    s.tecla("ctrl+a")
    s.digita(nome)
    s.clica(s.elemento(d, "push button", "OK"))
    s.espera_fechar(d)


def editado_e_morto(s):
    """A copy of the guide's example opened, renamed, kept, then the process
    killed; returns (the file, the edited program's bytes)."""
    arquivo = os.path.join(s.pasta, "par.vrn")
    shutil.copy(os.path.join(s.fonte, "docs", "exemplos", "par-de-as.vrn"), arquivo)
    with open(arquivo, "rb") as f:
        original = f.read()
    # The first line of the file is the program's name.
    editado = b"par-mudado\r\n" + original.split(b"\r\n", 1)[1]
    s.inicia_vren(arquivo)
    s.espera_habilitado(s.elemento(s.principal, "push button", "Verifica Programa"))
    s.passo("the example opened; nothing kept yet")
    if registros(s):
        raise Falha(f"abrir um programa já guardou trabalho: {registros(s)}")
    renomeia(s, "par-mudado")
    s.passo("renamed; the autosave comes a few seconds later")
    espera(lambda: len(registros(s)) == 1 and programa_guardado(registros(s)[0]) == editado, 20,
           "o trabalho guardado na pasta de estado, com os bytes do programa editado")
    guardado = registros(s)[0]
    if str(s.app.pid) not in os.path.basename(guardado):
        raise Falha(f"o registro {guardado} não leva o pid do processo ({s.app.pid})")
    os.kill(s.app.pid, signal.SIGKILL)
    s.app.wait(10)
    s.passo("killed")
    if registros(s) != [guardado]:
        raise Falha(f"depois do kill -9 a pasta de estado tem {registros(s)}, não {guardado}")
    return arquivo, editado, guardado


def pergunta(s):
    try:
        return s.janela("alert", contem=PERGUNTA, segundos=10)
    except Falha:
        raise Falha(f'a partida depois do kill -9 não ofereceu o trabalho; janelas: {janelas_na_tela(s)}') from None


def recupera_depois_do_kill(s):
    arquivo, editado, guardado = editado_e_morto(s)
    s.inicia_vren()
    caixa = pergunta(s)
    texto = s.acha(caixa, "label", contem=PERGUNTA).name
    s.passo("the question at start")  # its screenshot with VREN_E2E_RETRATOS=1
    for parte in ('"par-mudado"', "par.vrn"):
        if parte not in texto:
            raise Falha(f"a pergunta não nomeia {parte}: {texto!r}")
    responde_caixa(s, caixa, "Recuperar")
    # Now this process's record, with the same program; the dead one's gone.
    espera(lambda: len(registros(s)) == 1 and registros(s)[0] != guardado and
           str(s.app.pid) in registros(s)[0], 10, "o registro passado a este processo")
    if programa_guardado(registros(s)[0]) != editado:
        raise Falha("o registro deste processo não tem os bytes do programa recuperado")
    s.passo("recovered")
    # Save writes to the file it had, asking nothing.
    menu(s, "Arquivo", "Salvar...")
    espera(lambda: open(arquivo, "rb").read() == editado, 10, "o arquivo salvo com os bytes do programa editado")
    if s.acha_janela("dialog") is not None or s.acha_janela("alert") is not None:
        raise Falha("Salvar depois de recuperar perguntou algo")
    espera(lambda: not registros(s), 5, "a pasta de estado vazia depois de salvar")
    s.passo("saved")
    menu(s, "Arquivo", "Sair")
    espera_terminar(s, '"Arquivo > Sair" depois de salvar')
    if registros(s):
        raise Falha(f"a saída limpa deixou {registros(s)}")
    # The next start asks nothing.
    s.inicia_vren()
    s.ms_resposta()
    if s.acha_janela("alert") is not None:
        raise Falha("a partida depois de uma saída limpa perguntou algo")


def responde_caixa(s, caixa, botao):
    b = s.acha(caixa, "push button", botao)
    if b is None:
        raise Falha(f"a pergunta não tem o botão {botao!r}")
    s.clica(b)
    s.espera_fechar(caixa)


def descarta_depois_do_kill(s):
    editado_e_morto(s)
    s.inicia_vren()
    caixa = pergunta(s)
    # Esc decides nothing: the work stays for the next start.
    s.clica(s.elemento(caixa, "label", contem=PERGUNTA))
    s.tecla("Escape")
    s.espera_fechar(caixa)
    if len(registros(s)) != 1:
        raise Falha(f"Esc na pergunta mexeu no trabalho guardado: {registros(s)}")
    s.passo("Esc kept it")
    s.app.send_signal(signal.SIGKILL)
    s.app.wait(10)
    s.inicia_vren()
    responde_caixa(s, pergunta(s), "Descartar")
    espera(lambda: not registros(s), 5, "o trabalho descartado")
    s.passo("discarded")
    # An edit, then leaving with "Não": nothing is left behind.
    define_alfabeto(s, "a")
    espera(lambda: len(registros(s)) == 1, 20, "o trabalho guardado")
    menu(s, "Arquivo", "Sair")
    responde(s, pergunta_salvar(s, '"Arquivo > Sair"'), "Não")
    espera_terminar(s, '"Não" na pergunta ao sair')
    if registros(s):
        raise Falha(f"sair com \"Não\" deixou {registros(s)}")


def duas_instancias(s):
    """A second simulator started while the first has unsaved work neither
    offers nor touches it; once the first is killed, the next start does."""
    s.inicia_vren()
    define_alfabeto(s, "a")
    espera(lambda: len(registros(s)) == 1, 20, "o trabalho do primeiro guardado")
    primeiro = s.app
    guardado = registros(s)[0]
    with open(guardado, "rb") as f:
        antes = f.read()
    s.inicia_vren()  # the second, beside the first
    s.passo("a second simulator beside the first")
    s.ms_resposta()
    espera(lambda: s.acessivel.childCount > 0, 5, "as janelas do segundo")
    if s.acha_janela("alert", contem=PERGUNTA) is not None:
        raise Falha("o segundo simulador ofereceu o trabalho do primeiro, que ainda está aberto")
    if primeiro.poll() is not None or registros(s) != [guardado] or open(guardado, "rb").read() != antes:
        raise Falha(f"o segundo simulador mexeu no trabalho do primeiro: {registros(s)}")
    os.kill(primeiro.pid, signal.SIGKILL)
    primeiro.wait(10)
    s.inicia_vren()  # a third, the second still open
    caixa = pergunta(s)
    s.passo("the first killed: the third start offers its work")
    responde_caixa(s, caixa, "Recuperar")
    espera(lambda: len(registros(s)) == 1 and str(s.app.pid) in registros(s)[0], 10,
           "o trabalho passado ao terceiro")


JORNADAS = {f.__name__: f for f in (recupera_depois_do_kill, descarta_depois_do_kill, duas_instancias)}

if __name__ == "__main__":
    sys.exit(corre(JORNADAS))
