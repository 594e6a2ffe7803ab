#!/usr/bin/env python3
"""scripts/bench over planted programs: one that ends well, one killed by a
signal, one that exits with 2, one whose benchmark reports an error."""
import os
import stat
import subprocess
import sys
import tempfile
import unittest

PROJETO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BENCH = os.path.join(PROJETO, "scripts", "bench")

# A program that writes the JSON of Google Benchmark to --benchmark_out.
PROGRAMA = """#!{python}
import json, os, signal, sys
saida = [a.split("=", 1)[1] for a in sys.argv if a.startswith("--benchmark_out=")][0]
linhas = [{{"name": "BM_X_Base/10", "run_type": "iteration", "real_time": 2, "time_unit": "ms"}},
          {{"name": "BM_X/10", "run_type": "iteration", "real_time": 5, "time_unit": "ms"}},
          {{"name": "BM_Z_Base", "run_type": "iteration", "real_time": 10, "time_unit": "ms"}},
          {{"name": "BM_Z_PisoBanco/iterations:1", "run_type": "iteration", "real_time": 100, "time_unit": "ms"}},
          {{"name": "BM_Z/iterations:1", "run_type": "iteration", "real_time": 0.4, "time_unit": "s"}}]
fim = {fim!r}
if fim == "erro":
    linhas.append({{"name": "BM_Y", "run_type": "iteration", "real_time": 0, "time_unit": "ns",
                   "error_occurred": True, "error_message": "linhas a menos"}})
with open(saida, "w") as f:
    json.dump({{"benchmarks": linhas}}, f)
if fim == "sinal":
    os.kill(os.getpid(), signal.SIGABRT)
if fim == "status":
    sys.exit(2)
"""


class BenchTest(unittest.TestCase):
    def setUp(self):
        self.pasta = tempfile.TemporaryDirectory()
        self.addCleanup(self.pasta.cleanup)

    def programa(self, nome, fim):
        caminho = os.path.join(self.pasta.name, nome)
        with open(caminho, "w") as f:
            f.write(PROGRAMA.format(python=sys.executable, fim=fim))
        os.chmod(caminho, os.stat(caminho).st_mode | stat.S_IXUSR)
        return caminho

    def roda(self, *programas):
        destino = os.path.join(self.pasta.name, "bench.json")
        fim = subprocess.run([sys.executable, BENCH, destino, *programas],
                             capture_output=True, text=True)
        return fim.returncode, fim.stdout.splitlines()

    def test_cada_programa_roda_e_as_falhas_sao_nomeadas_no_fim(self):
        codigo, linhas = self.roda(self.programa("bom", ""), self.programa("abortado", "sinal"),
                                   self.programa("saiu", "status"), self.programa("errado", "erro"))
        self.assertEqual(codigo, 1)
        self.assertIn("  failed: killed by SIGABRT", linhas)
        self.assertIn("  failed: exit status 2", linhas)
        self.assertIn("  failed: BM_Y: linhas a menos", linhas)
        self.assertEqual(linhas[linhas.index("3 failed:"):], [
            "3 failed:",
            "  abortado: killed by SIGABRT",
            "  saiu: exit status 2",
            "  errado: BM_Y: linhas a menos",
        ])
        # The figures of a program after one that aborted are kept.
        depois = linhas[linhas.index("errado"):]
        self.assertTrue(any(l.startswith("  BM_X/10") and "ratio 2.50" in l for l in depois), depois)

    def test_a_base_e_o_piso_ao_lado_quaisquer_as_iteracoes(self):
        codigo, linhas = self.roda(self.programa("bom", ""))
        self.assertEqual(codigo, 0)
        figuras = [l.split() for l in linhas if l.startswith("  BM_")]
        self.assertEqual(figuras, [
            ["BM_X/10", "5", "ms", "baseline", "2", "ms", "ratio", "2.50"],
            ["BM_Z/iterations:1", "400", "ms", "baseline", "10", "ms", "ratio", "40.00",
             "floor", "100", "ms", "ratio", "4.00"],
        ])

    def test_termina_com_zero_quando_todos_terminam_bem(self):
        codigo, linhas = self.roda(self.programa("bom", ""), self.programa("outro", ""))
        self.assertEqual(codigo, 0)
        self.assertNotIn("failed", "\n".join(linhas))


if __name__ == "__main__":
    unittest.main()
