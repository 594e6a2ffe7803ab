/*
 * Merges texts and numbers item rows as documents are added one by one; each result is meant to be
 * passed back as the next Atual.
 */
#include "regras/faturamento/InfDevolucaoNota.h"

#include <cstdio>

#include "platform/base/Texto.h"

namespace RegrasInfDevolucao {

std::string JuntaEspecie(const std::string& Atual, const std::string& Especie) {
  const std::string Nova = Utf8::Apara(Especie);
  if (Nova.empty()) return Atual;
  const std::string Juntas = Utf8::Maiusculas(Utf8::Apara(Atual));
  // Looks for any substring, so "CAIXA" is not added to "CAIXAS".
  if (Juntas.find(Utf8::Maiusculas(Nova)) != std::string::npos) return Atual;
  return Utf8::Copia(Utf8::Apara(Atual).empty() ? Nova : Atual + "/" + Nova, 0, 60);
}

int64_t CodigoItem(const std::string& CodigoDocumento, int CodigoItemDocumento) {
  char Item[16];
  std::snprintf(Item, sizeof Item, "%03d", CodigoItemDocumento);
  // std::stoll throws when the joined text does not start with a number or exceeds 64 bits.
  return std::stoll(Utf8::Apara(CodigoDocumento) + Item);
}

std::string JuntaMensagem(const std::string& Atual, const std::string& Mensagem) {
  if (Utf8::Apara(Mensagem).empty()) return Atual;
  return Utf8::Apara(Atual).empty() ? Atual + Mensagem : Atual + "\r\n" + Mensagem;
}

}  // namespace RegrasInfDevolucao
