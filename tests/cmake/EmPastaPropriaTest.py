#!/usr/bin/env python3
"""The runner of each test case (cmake/EmPastaPropria.cpp) over planted
programs: the case's folder, its output as printed, a failing program's skip
markers, a termination passed on to the program, and nothing left behind."""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# The runner's path, given by CTest.
EXECUTOR = sys.argv.pop(1) if len(sys.argv) > 1 else ""

# A program that reports where it runs and ends as its first argument says.
PROGRAMA = """#!{python}
import os, sys, time
print("pasta", os.getcwd())
print("xdg", os.environ.get("XDG_RUNTIME_DIR"))
print("programa", os.path.dirname(os.path.abspath(sys.argv[0])))
print("argumentos", " ".join(sys.argv[1:]))
open("escrito.txt", "w").write("x")
print("[  SKIPPED ] Caso.Pulado")
sys.stdout.flush()
fim = sys.argv[1]
if fim == "espera":
    open(os.path.join({pasta!r}, "esperando"), "w").write(str(os.getpid()))
    time.sleep(60)
sys.exit(int(fim) if fim.isdigit() else 0)
"""


class EmPastaPropriaTest(unittest.TestCase):
    def setUp(self):
        self.pasta = tempfile.TemporaryDirectory()
        self.addCleanup(self.pasta.cleanup)
        self.programa = os.path.join(self.pasta.name, "programa_teste")
        with open(self.programa, "w") as f:
            f.write(PROGRAMA.format(python=sys.executable, pasta=self.pasta.name))
        os.chmod(self.programa, 0o755)

    def roda(self, *argumentos):
        return subprocess.run([EXECUTOR, self.programa, *argumentos], capture_output=True, text=True, timeout=60)

    def linhas(self, saida):
        return dict(l.split(" ", 1) for l in saida.splitlines() if not l.startswith("["))

    def sobra(self):
        return sorted(n for n in os.listdir(self.pasta.name) if n not in ("programa_teste", "esperando"))

    def test_caso_roda_numa_pasta_sua_que_some_depois(self):
        r = self.roda("0", "--gtest_filter=A.B")
        self.assertEqual(r.returncode, 0, r.stderr)
        l = self.linhas(r.stdout)
        self.assertTrue(os.path.basename(l["pasta"]).startswith("programa_teste.caso."), l["pasta"])
        self.assertEqual(os.path.dirname(l["pasta"]), self.pasta.name)
        self.assertEqual(l["xdg"], l["pasta"])
        self.assertEqual(l["programa"], l["pasta"])
        self.assertEqual(l["argumentos"], "0 --gtest_filter=A.B")
        self.assertIn("[  SKIPPED ] Caso.Pulado", r.stdout)
        self.assertEqual(self.sobra(), [])

    def test_programa_que_falha_nao_mostra_casos_pulados(self):
        for codigo in ("1", "3"):
            with self.subTest(codigo=codigo):
                r = self.roda(codigo)
                self.assertEqual(r.returncode, int(codigo))
                self.assertIn("[ NOT RUN  ] Caso.Pulado", r.stdout)
                self.assertNotIn("SKIPPED", r.stdout)
                self.assertEqual(self.sobra(), [])

    def test_terminacao_chega_ao_programa_e_a_saida_e_mostrada(self):
        p = subprocess.Popen([EXECUTOR, self.programa, "espera"], stdout=subprocess.PIPE, text=True)
        marca = os.path.join(self.pasta.name, "esperando")
        limite = time.monotonic() + 30
        while not os.path.exists(marca) and time.monotonic() < limite:
            time.sleep(0.05)
        filho = int(open(marca).read())
        p.send_signal(signal.SIGTERM)
        saida, _ = p.communicate(timeout=30)
        self.assertEqual(p.returncode, 128 + signal.SIGTERM)
        self.assertIn("pasta", saida)
        self.assertIn("[  SKIPPED ]", saida)
        with self.assertRaises(ProcessLookupError):
            os.kill(filho, 0)
        self.assertEqual(self.sobra(), [])


if __name__ == "__main__":
    unittest.main()
