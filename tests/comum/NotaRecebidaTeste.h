#pragma once
// A supplier's NF-e as the tests receive it: the note's signature made again,
// over its infNFe, with the test company's client certificate.
#include <string>

std::string AssinaNotaRecebidaTeste(std::string Xml);
