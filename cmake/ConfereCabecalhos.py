#!/usr/bin/env python3
"""Fails when a library's header includes another library that it does not link PUBLIC.

usage: ConfereCabecalhos.py ROOT TARGETS.tsv

TARGETS.tsv, written by cmake/Cabecalhos.cmake, has a line per target: its
name, "biblioteca" or "programa", its folder, its sources, the project's
libraries it links PUBLIC and those it links PRIVATE (lists split by spaces,
paths from ROOT). A header belongs to the library that compiles the .cpp of
the same name; a header without one, to the only library of the nearest
folder that defines libraries, when a source of that library or its header
includes it.
An #include "<path>" of a header that belongs to another library needs that
library among the PUBLIC links, so that every target that includes the
header is given it.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
CABECALHOS = (".h", ".hpp")


class Alvo:
    def __init__(self, linha):
        campos = linha.rstrip("\n").split("\t")
        self.nome, self.tipo, self.pasta = campos[0], campos[1], campos[2]
        self.fontes, self.publicas, self.privadas = (set(c.split()) for c in campos[3:6])


def le_alvos(arquivo):
    with open(arquivo, encoding="utf-8") as f:
        return [Alvo(linha) for linha in f if linha.strip()]


class Donos:
    """Which library each header belongs to."""

    def __init__(self, raiz, alvos):
        self.raiz = raiz
        self.por_pasta = {}
        self.por_fonte = {}
        for alvo in alvos:
            if alvo.tipo == "biblioteca":
                self.por_pasta.setdefault(alvo.pasta, []).append(alvo)
            for fonte in alvo.fontes:
                self.por_fonte.setdefault(os.path.splitext(fonte)[0], []).append(alvo)
        self.incluidos_por = {}

    def dono(self, cabecalho):
        compilam = self.por_fonte.get(os.path.splitext(cabecalho)[0])
        if compilam:
            bibliotecas = [a for a in compilam if a.tipo == "biblioteca"]
            return bibliotecas[0] if len(bibliotecas) == 1 else None
        pasta = os.path.dirname(cabecalho)
        while pasta not in self.por_pasta:
            if not pasta:
                return None
            pasta = os.path.dirname(pasta)
        daqui = self.por_pasta[pasta]
        if len(daqui) == 1 and cabecalho in self.incluidos(daqui[0]):
            return daqui[0]
        return None

    def incluidos(self, alvo):
        if alvo.nome not in self.incluidos_por:
            arquivos = [os.path.splitext(f)[0] + c for f in alvo.fontes for c in CABECALHOS] + list(alvo.fontes)
            self.incluidos_por[alvo.nome] = {
                incluido for arquivo in arquivos for incluido in inclusoes(self.raiz, arquivo)}
        return self.incluidos_por[alvo.nome]


def inclusoes(raiz, arquivo):
    """The project's files that the file includes by path from the root."""
    try:
        with open(os.path.join(raiz, arquivo), encoding="utf-8", errors="replace") as f:
            texto = f.read()
    except FileNotFoundError:
        return []
    return [i for i in INCLUDE.findall(texto) if os.path.isfile(os.path.join(raiz, i))]


def cabecalhos(raiz, alvos):
    vistos = set()
    for pasta in sorted({a.pasta for a in alvos}):
        for atual, subpastas, arquivos in os.walk(os.path.join(raiz, pasta)):
            subpastas.sort()
            for nome in sorted(arquivos):
                if nome.endswith(CABECALHOS):
                    caminho = os.path.relpath(os.path.join(atual, nome), raiz)
                    if caminho not in vistos:
                        vistos.add(caminho)
                        yield caminho


def faltas(raiz, alvos):
    donos = Donos(raiz, alvos)
    for cabecalho in cabecalhos(raiz, alvos):
        alvo = donos.dono(cabecalho)
        if alvo is None:
            continue
        for incluido in inclusoes(raiz, cabecalho):
            outro = donos.dono(incluido)
            if outro is None or outro is alvo or outro.nome in alvo.publicas:
                continue
            como = "PRIVATE" if outro.nome in alvo.privadas else "not at all"
            yield f"{cabecalho} includes {incluido}: {alvo.nome} links {outro.nome} {como}"


def main(argumentos):
    if len(argumentos) != 2:
        sys.exit(__doc__)
    raiz, arquivo = argumentos
    lista = list(faltas(raiz, le_alvos(arquivo)))
    for linha in lista:
        print(linha)
    if lista:
        print(f"{len(lista)} includes of libraries not linked PUBLIC by the header's target")
        return 1
    print("Every header's target links PUBLIC the libraries it includes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
