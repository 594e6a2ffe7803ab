#pragma once
// The rows of the outgoing invoice the NF-e building tests and benchmark
// read: the registrations around it, the base invoice (written again from
// its deletion on) and the variants run over it.
#include <string>
#include <vector>

extern const std::vector<std::string> Cadastros;
extern const std::vector<std::string> NotaBase;
extern const std::vector<std::string> EntradaEstrangeira;
extern const std::vector<std::string> LinhaDeServico;
extern const char* const SimplesNacional;
extern const char* const TituloPelasParcelas;
// Invoice 1's item 1 repeated as its items 2 to Itens, 1 x 10,00 each, the
// other items deleted; the invoice's totals and its last installment follow.
std::vector<std::string> ItemRepetido(int Itens);
