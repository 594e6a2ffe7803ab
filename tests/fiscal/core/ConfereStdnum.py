"""Judges CPF, CNPJ, EAN and Luhn (modulo 10) numbers with python-stdnum.

Reads lines "CPF <number>", "CNPJ <number>", "EAN <number>" or "LUHN <number>"
(a number ending in its check digit) from the file named by the first argument
and writes, for each, a line to the file named by the second: "V" or "I" (valid
or invalid for stdnum), a blank, and the check digits stdnum computes for the
number's body ("-" when it has no body of the right size).
"""
import sys

from stdnum import ean, luhn
from stdnum.br import cnpj, cpf

digitos_cpf = getattr(cpf, "calc_check_digits", None) or cpf._calc_check_digits


def julga(tipo, numero):
    if tipo == "CPF":
        limpo = cpf.compact(numero)
        digitos = digitos_cpf(limpo) if len(limpo) == 11 and limpo.isdigit() else "-"
        return cpf.is_valid(numero), digitos
    if tipo == "CNPJ":
        limpo = cnpj.compact(numero)
        digitos = cnpj.calc_check_digits(limpo) if len(limpo) == 14 and limpo.isdigit() else "-"
        return cnpj.is_valid(numero), digitos
    if tipo == "EAN":
        limpo = ean.compact(numero)
        tamanho_certo = len(limpo) in (8, 12, 13, 14) and limpo.isdigit()
        digitos = ean.calc_check_digit(limpo[:-1]) if tamanho_certo else "-"
        return ean.is_valid(numero), digitos
    if tipo == "LUHN":
        digitos = luhn.calc_check_digit(numero[:-1]) if len(numero) > 1 and numero.isdigit() else "-"
        return luhn.is_valid(numero), digitos
    raise ValueError("tipo desconhecido: " + tipo)


def main(entrada, saida):
    with open(entrada, encoding="utf-8") as e, open(saida, "w", encoding="utf-8") as s:
        for linha in e:
            tipo, numero = linha.split()
            valido, digitos = julga(tipo, numero)
            s.write(("V " if valido else "I ") + digitos + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
