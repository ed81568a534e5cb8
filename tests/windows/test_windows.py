# SPDX-License-Identifier: GPL-3.0-or-later
"""vren-run.exe, as scripts/windows.sh builds it, against the Linux vren-run:
the zip holds the program and its manuals as CR LF text, and under wine the
program gives the same output bytes, the same files and the same exit code
as the Linux build on the same fixtures: words from the arguments and from a
CR LF standard input, --json and --trace, --expect with grading files in
UTF-8 and in Windows-1252 with CR LF lines, --compare, --steps-by-length,
--make-exercise (the .vrnx file byte for byte) and --grade, --lang en, a
program in Windows-1252, and the refusals (a bad file, one that fails
verification, a usage error). Without mingw-w64 the test is skipped; without
wine, after the zip's checks.

    python3 tests/windows/test_windows.py BUILD_DIR LINUX_VREN_RUN
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

RAIZ = pathlib.Path(__file__).resolve().parents[2]
PASTA = pathlib.Path(sys.argv[1]).resolve()
VREN_RUN = str(pathlib.Path(sys.argv[2]).resolve())
VRN = RAIZ / "tests" / "data" / "vrn"
VERSAO = next(l.split("VERSION")[1].split()[0] for l in (RAIZ / "CMakeLists.txt").read_text().splitlines()
              if l.startswith("project(vren VERSION"))
PACOTE = f"vren-run-{VERSAO}-windows"


def sem(programa):
    return shutil.which(programa) is None


def wine():
    for w in (shutil.which("wine64"), "/usr/lib/wine/wine64", shutil.which("wine")):
        if w and os.access(w, os.X_OK):
            return w
    return None


# Each case: a name, the arguments (fixture files by their names in the
# working folder), the bytes of standard input, and the files the run writes,
# which are compared too.
CASOS = [
    ("words as arguments", ["par.vrn", "", "a", "aa", "ab", "ba"], b"", []),
    ("words from a CR LF standard input", ["paridade.vrn"], b"a\r\naa\r\n\r\nbab\r\nab", []),
    ("JSON with the trace", ["--json", "--trace", "par.vrn", "aab"], b"", []),
    ("a program in Windows-1252", ["cedilha.vrn", "", "çaç", "aa", "b"], b"", []),
    ("a program with LF lines", ["paridade_lf.vrn", "abba"], b"", []),
    ("expect in UTF-8, passing", ["--expect", "par-de-as.tsv", "par-de-as.vrn"], b"", []),
    ("expect in Windows-1252 with CR LF, failing", ["--expect", "cedilha.tsv", "cedilha.vrn"], b"", []),
    ("expect in English", ["--lang", "en", "--expect", "cedilha.tsv", "cedilha.vrn"], b"", []),
    ("compare, differing", ["--compare", "par_abc.vrn", "par_abc_errado.vrn"], b"", []),
    ("compare, agreeing", ["--compare", "par_abc.vrn", "par_abc_quatro.vrn", "--max-length", "7"], b"", []),
    ("steps by length", ["--steps-by-length", "6", "par_abc.vrn"], b"", []),
    ("make an exercise", ["--make-exercise", "par_abc.vrn", "--max-length", "7", "--statement", "enunciado.txt",
                          "--output", "par.vrnx"], b"", ["par.vrnx"]),
    ("grade", ["--grade", "par.vrnx", "par_abc.vrn", "par_abc_errado.vrn", "sem_parada.vrn"], b"", []),
    ("grade to JSON and CSV", ["--grade", "par.vrnx", "par_abc_quatro.vrn", "par_abc_errado.vrn", "--json",
                               "--csv", "notas.csv"], b"", ["notas.csv"]),
    ("a file that cannot be read", ["indice_negativo.vrn", "a"], b"", []),
    ("a program that fails verification", ["sem_parada.vrn", "a"], b"", []),
    ("a usage error", ["--nada", "par.vrn"], b"", []),
    ("version", ["--version"], b"", []),
]


class VrenRunWindows(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        falta = [p for p in ("x86_64-w64-mingw32-g++-posix", "groff") if sem(p)]
        if not pathlib.Path("/usr/x86_64-w64-mingw32/lib/libz.a").exists():
            falta.append("libz-mingw-w64-dev")
        if falta:
            print(f"windows_vren_run: skipped, missing {', '.join(falta)}; "
                  "bash scripts/install-deps.sh --tests installs them")
            sys.exit(77)
        subprocess.run(["bash", str(RAIZ / "scripts" / "windows.sh"), str(PASTA)], check=True,
                       stdout=subprocess.DEVNULL)
        cls.zip = PASTA / f"{PACOTE}.zip"
        cls.trabalho = pathlib.Path(tempfile.mkdtemp(prefix="vren-windows-"))
        with zipfile.ZipFile(cls.zip) as z:
            z.extractall(cls.trabalho)
        cls.exe = cls.trabalho / PACOTE / "vren-run.exe"
        # The fixtures, by name, in one folder both programs run in.
        cls.casos = cls.trabalho / "casos"
        cls.casos.mkdir()
        for f in ["par.vrn", "paridade.vrn", "paridade_lf.vrn", "par_abc.vrn", "par_abc_errado.vrn",
                  "par_abc_quatro.vrn", "sem_parada.vrn"]:
            shutil.copy(VRN / f, cls.casos)
        shutil.copy(VRN / "ruins" / "indice_negativo.vrn", cls.casos)
        for f in ["par-de-as.vrn", "par-de-as.tsv"]:
            shutil.copy(RAIZ / "docs" / "exemplos" / f, cls.casos)
        shutil.copy(pathlib.Path(__file__).with_name("dados") / "cedilha.vrn", cls.casos)
        # A grading file as a Windows editor saves it: Windows-1252, CR LF,
        # and one line that does not match.
        (cls.casos / "cedilha.tsv").write_bytes(
            "\tACEITA\r\nçaç\tACEITA\r\nç\tREJEITADA\r\nb\tINDEFINICAO\r\n".encode("cp1252"))
        (cls.casos / "enunciado.txt").write_bytes("Número par de a\n\nSobre {a, b, c}.\n".encode())
        # The exercise the grading cases read (the case that makes one writes
        # over it, as a teacher making it again would).
        subprocess.run([VREN_RUN, "--make-exercise", "par_abc.vrn", "--max-length", "7", "--statement",
                        "enunciado.txt", "--output", "par.vrnx"], cwd=cls.casos, check=True, capture_output=True)
        cls.wine = wine()
        cls.prefixo = cls.trabalho / "wine"

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.trabalho, ignore_errors=True)

    def test_zip_holds_the_program_and_its_manuals_as_crlf_text(self):
        with zipfile.ZipFile(self.zip) as z:
            nomes = sorted(n for n in z.namelist() if not n.endswith("/"))
            self.assertEqual(nomes, [f"{PACOTE}/vren-run.en.txt", f"{PACOTE}/vren-run.exe", f"{PACOTE}/vren-run.txt"])
            self.assertEqual(z.read(f"{PACOTE}/vren-run.exe")[:2], b"MZ")
            for manual, titulo in (("vren-run.txt", "NOME"), ("vren-run.en.txt", "NAME")):
                texto = z.read(f"{PACOTE}/{manual}")
                linhas = texto.split(b"\n")[:-1]
                self.assertTrue(linhas and all(l.endswith(b"\r") for l in linhas), manual)
                self.assertIn(titulo.encode(), texto)
                self.assertIn(b"--expect", texto)
                self.assertNotIn(b"\x08", texto)  # no overstriking
                texto.decode("utf-8")
        print(f"windows_vren_run: {self.zip.name}: {self.zip.stat().st_size} bytes")

    def roda(self, programa, args, entrada):
        """(exit code, stdout, stderr, written files) of one run in a fresh copy of the fixtures."""
        pasta = pathlib.Path(tempfile.mkdtemp(dir=self.trabalho))
        for f in self.casos.iterdir():
            shutil.copy(f, pasta)
        if programa == "windows":
            ambiente = dict(os.environ, WINEPREFIX=str(self.prefixo), WINEDEBUG="-all", LANG="C.UTF-8")
            comando = [self.wine, str(self.exe)] + args
        else:
            ambiente = dict(os.environ, LANG="C.UTF-8")
            comando = [VREN_RUN] + args
        r = subprocess.run(comando, input=entrada, capture_output=True, cwd=pasta, env=ambiente, timeout=300)
        return r, pasta

    def test_same_bytes_and_exit_codes_as_linux(self):
        if not self.wine:
            self.skipTest("wine is not installed (bash scripts/install-deps.sh --tests installs wine64)")
        # The first start makes wine's prefix and says so: not part of a case.
        subprocess.run([self.wine, str(self.exe), "--version"], env=dict(os.environ, WINEPREFIX=str(self.prefixo),
                       WINEDEBUG="-all"), capture_output=True, timeout=300)
        for nome, args, entrada, escritos in CASOS:
            with self.subTest(nome):
                linux, pasta_l = self.roda("linux", args, entrada)
                windows, pasta_w = self.roda("windows", args, entrada)
                self.assertEqual(windows.returncode, linux.returncode, windows.stderr)
                self.assertEqual(windows.stdout, linux.stdout)
                self.assertEqual(windows.stderr, linux.stderr)
                for f in escritos:
                    self.assertTrue((pasta_l / f).exists(), f)
                    self.assertEqual((pasta_w / f).read_bytes(), (pasta_l / f).read_bytes(), f)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
