/*
 * Checks access keys and coupon models and takes a key apart. ChaveAceita and DocumentoDaChave
 * both start from DigitosChave, but the first looks only at the length while the second also
 * demands digits.
 */
#include "regras/faturamento/DocumentosReferenciados.h"

#include <algorithm>
#include <cctype>

namespace RegrasDocumentosReferenciados {

std::string MensagemModeloCupomInvalido() {
  return "Modelo de Cupom Fiscal Inválido.\r\r2B - Máquina Registradora\r2C - Cupom Fiscal PDV\r"
         "2D - Cupom Fiscal emitido por ECF";
}

std::string DigitosChave(std::string_view Chave) {
  std::string Digitos;
  // Other characters, such as dashes, stay and count toward the length.
  for (char C : Chave)
    if (C != ' ' && C != '.') Digitos += C;
  return Digitos;
}

bool ChaveAceita(std::string_view Chave) {
  const size_t Tamanho = DigitosChave(Chave).size();
  return Tamanho == 0 || Tamanho == 44;
}

bool ModeloCupomAceito(std::string_view Modelo) { return Modelo == "2B" || Modelo == "2C" || Modelo == "2D"; }

TDocumentoChave DocumentoDaChave(std::string_view Chave) {
  const std::string K = DigitosChave(Chave);
  TDocumentoChave D;
  // With digits assured, the nine-digit number below always converts and fits an int.
  if (K.size() != 44 || !std::all_of(K.begin(), K.end(), [](unsigned char C) { return std::isdigit(C); })) return D;
  // Takes positions counted from 1, both ends included: Parte(7, 20) is substr(6, 14).
  const auto Parte = [&K](size_t De, size_t Ate) { return K.substr(De - 1, Ate - De + 1); };
  const std::string C = Parte(7, 20);
  D.Cnpj = C.substr(0, 2) + "." + C.substr(2, 3) + "." + C.substr(5, 3) + "/" + C.substr(8, 4) + "-" + C.substr(12, 2);
  D.Modelo = Parte(21, 22);
  D.Serie = Parte(23, 25);
  D.Numero = std::stoi(Parte(26, 34));
  D.Valido = true;
  return D;
}

}  // namespace RegrasDocumentosReferenciados
