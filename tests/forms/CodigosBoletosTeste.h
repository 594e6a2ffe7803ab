#pragma once
// The barcodes the bank layout builds for the boletos of an invoice on a
// portfolio, in the titles' order (apart from the fiscal headers, whose
// SSL settings clash with the boleto component's).
#include <string>
#include <vector>

std::vector<std::string> CodigosBarrasDosBoletos(int Nota, int Carteira);
// The boletos of the invoice's installments generated on the portfolio.
bool GeraBoletosDaNota(int Nota, int Carteira);
