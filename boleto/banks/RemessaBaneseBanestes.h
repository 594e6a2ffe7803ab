#pragma once
// What the CNAB 400 details of Banese and Banestes take alike from the title
// and the beneficiary.
#include <string>

#include "boleto/Enumerados.h"

class TVEZuTitulo;
struct TVEZuSacadoAvalista;

// The collecting agency (143-147) and the document kind (148-149) by who
// issues the slip.
struct TEmissaoBaneseBanestes {
  const char *Agencia, *Especie;
};

// A slip the bank pre-issues is refused with EVEZuException naming the bank;
// a value of no kind gives both empty.
TEmissaoBaneseBanestes EmissaoBaneseBanestes(TVEZuResponEmissao Responsavel, const std::string& NomeBanco);
// Protest ("P6" and the days after the due date), else the two instructions.
std::string InstrucoesBaneseBanestes(const TVEZuTitulo& Titulo);
// The guarantor's kind: "0" without a document, "1" a person, "2" a company,
// "9" another.
const char* TipoAvalistaBaneseBanestes(const TVEZuSacadoAvalista& Avalista);
