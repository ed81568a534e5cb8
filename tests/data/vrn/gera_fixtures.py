#!/usr/bin/env python3
"""Writes the .vrn fixtures of this folder (run it from here). par.vrn is
written by hand and is the base of the bad files in ruins/."""
import random


def w(nome, linhas, fim="\r\n"):
    data = b"".join(l.encode("cp1252") + fim.encode() for l in linhas)
    open(nome, "wb").write(data)


par = open("par.vrn", "rb").read().decode("cp1252").split("\r\n")[:-1]
assert len(par) == 23

# Accepts the words over {a, b} with an even number of a's.
paridade = ["paridade", "600", "400", "2", "a", "b", "#", "e", "5",
            "0", "40", "20", "Partida",
            "1", "40", "100", "X <--- ler(X)",
            "1", "200", "100", "X <--- ler(X)",
            "3", "40", "200", "Aceita",
            "3", "200", "200", "Rejeita",
            "7",
            "0", "1", "", "", "0",
            "1", "2", "a", "a", "1",
            "1", "1", "b", "", "2",
            "1", "3", "e", "e", "1",
            "2", "1", "a", "a", "1",
            "2", "2", "b", "", "2",
            "2", "4", "e", "e", "1"]
w("paridade.vrn", paridade)
# Same program, LF line ends and no end on the last line, as Linux editors write.
open("paridade_lf.vrn", "wb").write("\n".join(paridade).encode("cp1252"))

# Rotates an 'a' forever: the run comes back to the read label with X = "a".
w("laco.vrn", ["laco", "534", "346", "1", "a", "#", "e", "4",
               "0", "40", "20", "Partida",
               "1", "40", "100", "X <--- ler(X)",
               "2", "200", "100", "X <--- Xa",
               "3", "40", "200", "Aceita",
               "4",
               "0", "1", "", "", "0",
               "1", "2", "a", "a", "1",
               "2", "1", "", "", "0",
               "1", "3", "e", "e", "1"])

# Appends 'a' forever: X never repeats, only the step limit ends the run.
w("cresce.vrn", ["cresce", "534", "346", "1", "a", "#", "e", "3",
                 "0", "40", "20", "Partida",
                 "2", "40", "100", "X <--- Xa",
                 "3", "200", "100", "Aceita",
                 "3",
                 "0", "1", "", "", "0",
                 "1", "1", "", "", "0",
                 "2", "0", "", "", "0"])

# The assignment label has no way out.
w("sem_saida.vrn", ["sem_saida", "534", "346", "1", "a", "#", "e", "3",
                    "0", "40", "20", "Partida",
                    "2", "40", "100", "X <--- Xa",
                    "3", "200", "100", "Aceita",
                    "2",
                    "0", "1", "", "", "0",
                    "2", "0", "", "", "0"])

# Grows X forever on a word starting with a; accepts the empty word, rejects b.
w("cresce_com_a.vrn", ["cresce_com_a", "534", "346", "2", "a", "b", "#", "e", "5",
                       "0", "40", "20", "Partida",
                       "1", "40", "100", "X <--- ler(X)",
                       "2", "200", "100", "X <--- Xa",
                       "3", "40", "200", "Aceita",
                       "3", "200", "200", "Rejeita",
                       "5",
                       "0", "1", "", "", "0",
                       "1", "2", "a", "a", "1",
                       "2", "2", "", "", "2",
                       "1", "3", "e", "e", "1",
                       "1", "4", "b", "b", "1"])

# The read label has no way out: no transition leaves it.
w("ler_sem_saida.vrn", ["ler_sem_saida", "534", "346", "1", "a", "#", "e", "3",
                        "0", "40", "20", "Partida",
                        "1", "40", "100", "X <--- ler(X)",
                        "3", "200", "100", "Aceita",
                        "2",
                        "0", "1", "", "", "0",
                        "2", "0", "", "", "0"])

# An assignment label that no transition touches: fails the third check.
w("rotulo_solto.vrn", ["rotulo_solto", "534", "346", "1", "a", "#", "e", "4",
                       "0", "40", "20", "Partida",
                       "1", "40", "100", "X <--- ler(X)",
                       "2", "300", "-20", "X <--- Xç",
                       "3", "200", "100", "Aceita",
                       "2",
                       "0", "1", "", "", "0",
                       "1", "3", "e", "e", "1"])

# No halt label: fails the second check.
w("sem_parada.vrn", ["sem_parada", "534", "346", "1", "a", "#", "e", "2",
                     "0", "40", "20", "Partida",
                     "1", "40", "100", "X <--- ler(X)",
                     "2",
                     "0", "1", "", "", "0",
                     "1", "1", "a", "", "2"])

# Two parallel read transitions whose stored captions differ; two start labels
# (the later one starts); negative and extreme positions; accented text; a
# kind line with text after the number.
w("detalhes.vrn", ["Máquina é ação", "-1", "2147483647", "3", "a", "ç", "€", "§", "µ", "5",
                   "0", "-2147483648", "-20", "Partida",
                   "1", "2147483647", "-2147483648", "X <--- ler(X)",
                   "3", "0", "0", "Aceita",
                   "0 início", "-40", "-1", "Partida",
                   "2", "70", "70", "X <--- Xç",
                   "6",
                   "0", "1", "", "", "0",
                   "1", "2", "a", "a", "1",
                   "1", "2", "ç", "ç,a", "1",
                   "1", "1", "€", "", "2",
                   "3", "4", "", "", "0",
                   "4", "1", "", "", "0"])

# An empty alphabet, as a program saved right after New is stored.
w("vazio_novo.vrn", ["", "534", "346", "1", "", "#", "e", "0", "0"])

# a^n b^n by marking and rotating: each turn marks the first a as x and the
# first b as y and rotates the whole word behind the end mark #; the words of
# the language end with X = x^n.
anbn = ["anbn", "600", "400", "4", "a", "b", "x", "y", "#", "e", "15",
        "0", "20", "20", "Partida",
        "1", "120", "120", "X <--- ler(X)",
        "1", "240", "120", "X <--- ler(X)",
        "1", "360", "120", "X <--- ler(X)",
        "1", "120", "240", "X <--- ler(X)",
        "2", "20", "120", "X <--- X#",
        "2", "120", "20", "X <--- Xx",
        "2", "240", "20", "X <--- Xx",
        "2", "240", "240", "X <--- Xa",
        "2", "300", "240", "X <--- Xy",
        "2", "300", "20", "X <--- Xy",
        "2", "480", "120", "X <--- Xb",
        "2", "360", "240", "X <--- X#",
        "3", "20", "340", "Aceita",
        "3", "240", "340", "Rejeita",
        "29",
        "0", "5", "", "", "0",
        "5", "1", "", "", "0",
        "1", "6", "x", "x", "1",
        "1", "7", "a", "a", "1",
        "1", "4", "y", "y", "1",
        "1", "13", "#", "#", "1",
        "1", "14", "b", "b", "1",
        "6", "1", "", "", "0",
        "7", "2", "", "", "0",
        "2", "8", "a", "a", "1",
        "2", "9", "y", "y", "1",
        "2", "10", "b", "b", "1",
        "2", "14", "#", "#", "1",
        "2", "14", "x", "x", "1",
        "8", "2", "", "", "0",
        "9", "2", "", "", "0",
        "10", "3", "", "", "0",
        "3", "11", "b", "b", "1",
        "3", "12", "#", "#", "1",
        "3", "14", "a", "a", "1",
        "3", "14", "y", "y", "1",
        "3", "14", "x", "x", "1",
        "11", "3", "", "", "0",
        "12", "1", "", "", "0",
        "4", "4", "y", "", "2",
        "4", "13", "#", "#", "1",
        "4", "14", "a", "a", "1",
        "4", "14", "b", "b", "1",
        "4", "14", "x", "x", "1"]
w("anbn.vrn", anbn)

R = "ruins/"
w(R + "contagem_texto.vrn", par[:3] + ["dois"] + par[4:])
w(R + "indice_m.vrn", par[:18] + ["2"] + par[19:])
w(R + "indice_negativo.vrn", par[:19] + ["-1"] + par[20:])
w(R + "tipo_rotulo_fora.vrn", par[:13] + ["7"] + par[14:])
w(R + "tipo_rotulo_sem_numero.vrn", par[:9] + ["Partida"] + par[10:])
w(R + "tipo_transicao_fora.vrn", par[:22] + ["3"])
w(R + "rotulos_enorme.vrn", par[:8] + ["2147483647"])
w(R + "transicoes_enorme.vrn", par[:17] + ["2147483647"])
w(R + "alfabeto_enorme.vrn", par[:3] + ["2147483647"] + par[4:6])
w(R + "estouro.vrn", par[:1] + ["99999999999"] + par[2:])
w(R + "numero_com_branco.vrn", par[:1] + ["534 "] + par[2:])
w(R + "lixo_depois.vrn", par + ["fim?"])
w(R + "cortado_no_rotulo.vrn", par[:15])
open(R + "vazio.vrn", "wb").write(b"")
random.seed(3)
open(R + "binario.vrn", "wb").write(bytes(random.randrange(256) for _ in range(512)))

# Three programs over {a, b, c} for comparing and counting steps; each reads
# every symbol once, so a word of n symbols takes n + 2 labels.
# Accepts the words with an even number of a's.
w("par_abc.vrn", ["par_abc", "600", "400", "3", "a", "b", "c", "#", "e", "5",
                  "0", "40", "20", "Partida",
                  "1", "40", "100", "X <--- ler(X)",
                  "1", "200", "100", "X <--- ler(X)",
                  "3", "40", "200", "Aceita",
                  "3", "200", "200", "Rejeita",
                  "9",
                  "0", "1", "", "", "0",
                  "1", "2", "a", "a", "1",
                  "1", "1", "b", "", "2",
                  "1", "1", "c", "", "2",
                  "1", "3", "e", "e", "1",
                  "2", "1", "a", "a", "1",
                  "2", "2", "b", "", "2",
                  "2", "2", "c", "", "2",
                  "2", "4", "e", "e", "1"])
# The same language with four read labels: the parity of the a's and of the b's.
w("par_abc_quatro.vrn", ["par_abc_quatro", "600", "400", "3", "a", "b", "c", "#", "e", "7",
                         "0", "40", "20", "Partida",
                         "1", "40", "100", "X <--- ler(X)",
                         "1", "200", "100", "X <--- ler(X)",
                         "1", "40", "300", "X <--- ler(X)",
                         "1", "200", "300", "X <--- ler(X)",
                         "3", "40", "400", "Aceita",
                         "3", "200", "400", "Rejeita",
                         "17",
                         "0", "1", "", "", "0",
                         "1", "2", "a", "a", "1",
                         "1", "3", "b", "b", "1",
                         "1", "1", "c", "", "2",
                         "1", "5", "e", "e", "1",
                         "2", "1", "a", "a", "1",
                         "2", "4", "b", "b", "1",
                         "2", "2", "c", "", "2",
                         "2", "6", "e", "e", "1",
                         "3", "4", "a", "a", "1",
                         "3", "1", "b", "b", "1",
                         "3", "3", "c", "", "2",
                         "3", "5", "e", "e", "1",
                         "4", "3", "a", "a", "1",
                         "4", "2", "b", "b", "1",
                         "4", "4", "c", "", "2",
                         "4", "6", "e", "e", "1"])
# A wrong answer: after an odd number of a's, a c counts as an a ("ac" is
# the first word it gets wrong).
w("par_abc_errado.vrn", ["par_abc_errado", "600", "400", "3", "a", "b", "c", "#", "e", "5",
                         "0", "40", "20", "Partida",
                         "1", "40", "100", "X <--- ler(X)",
                         "1", "200", "100", "X <--- ler(X)",
                         "3", "40", "200", "Aceita",
                         "3", "200", "200", "Rejeita",
                         "9",
                         "0", "1", "", "", "0",
                         "1", "2", "a", "a", "1",
                         "1", "1", "b", "", "2",
                         "1", "1", "c", "", "2",
                         "1", "3", "e", "e", "1",
                         "2", "1", "a", "a,c", "1",
                         "2", "1", "c", "a,c", "1",
                         "2", "2", "b", "", "2",
                         "2", "4", "e", "e", "1"])
# An alphabet entry of two characters.
w("alfabeto_duplo.vrn", ["alfabeto_duplo", "534", "346", "2", "a", "bc", "#", "e", "2",
                         "0", "40", "20", "Partida",
                         "3", "40", "120", "Aceita",
                         "1",
                         "0", "1", "", "", "0"])
