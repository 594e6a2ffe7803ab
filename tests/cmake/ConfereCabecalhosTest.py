#!/usr/bin/env python3
"""cmake/ConfereCabecalhos.py on a tree planted with headers that include
libraries their target links PRIVATE or not at all (tests/fixtures/cabecalhos)."""
import contextlib
import io
import os
import sys
import unittest

PROJETO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ARVORE = os.path.join(PROJETO, "tests", "fixtures", "cabecalhos")
sys.path.insert(0, os.path.join(PROJETO, "cmake"))
import ConfereCabecalhos  # noqa: E402


def confere(alvos):
    saida = io.StringIO()
    with contextlib.redirect_stdout(saida):
        codigo = ConfereCabecalhos.main([ARVORE, os.path.join(ARVORE, alvos)])
    return codigo, saida.getvalue().splitlines()


class ConfereCabecalhosTest(unittest.TestCase):
    def test_aponta_cada_cabecalho_que_inclui_biblioteca_sem_ligacao_publica(self):
        codigo, linhas = confere("alvos.tsv")
        self.assertEqual(codigo, 1)
        self.assertEqual(linhas, [
            # Its .cpp is in the library: the library's header.
            "a/Planta.h includes b/Broto.h: planta links broto PRIVATE",
            "a/Raiz.h includes c/Caule.h: planta links caule not at all",
            # No .cpp of its own, included by a source of the library.
            "a/Seiva.h includes b/Broto.h: planta links broto PRIVATE",
            "3 includes of libraries not linked PUBLIC by the header's target",
        ])

    def test_passa_quando_as_bibliotecas_incluidas_sao_ligadas_publicas(self):
        # a/Solta.h, which no source of the library includes, and the
        # program's p/Muda.h are no library's headers.
        codigo, linhas = confere("alvos-ligados.tsv")
        self.assertEqual(codigo, 0)
        self.assertEqual(linhas, ["Every header's target links PUBLIC the libraries it includes"])


if __name__ == "__main__":
    unittest.main()
