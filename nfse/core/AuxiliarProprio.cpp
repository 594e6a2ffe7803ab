#include "nfse/core/AuxiliarProprio.h"

#include <utility>

#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuXmlWriter.h"
#include "platform/base/Texto.h"

namespace NFSe {

std::string DecodificaEntidadesRetorno(std::string_view Texto) {
  static const std::pair<std::string_view, std::string_view> Entidades[] = {
      {"&amp;", "&"},     {"&lt;", "<"},      {"&gt;", ">"},      {"&quot;", "\""},
      {"&#39;", "'"},     {"&#45;", "-"},     {"&apos;", "'"},    {"&aacute;", "á"},
      {"&acirc;", "â"},   {"&atilde;", "ã"},  {"&agrave;", "à"},  {"&eacute;", "é"},
      {"&ecirc;", "ê"},   {"&iacute;", "í"},  {"&oacute;", "ó"},  {"&otilde;", "õ"},
      {"&ocirc;", "ô"},   {"&uacute;", "ú"},  {"&uuml;", "ü"},    {"&ccedil;", "ç"},
      {"&Aacute;", "Á"},  {"&Acirc;", "Â"},   {"&Atilde;", "Ã"},  {"&Agrave;", "À"},
      {"&Eacute;", "É"},  {"&Ecirc;", "Ê"},   {"&Iacute;", "Í"},  {"&Oacute;", "Ó"},
      {"&Otilde;", "Õ"},  {"&Ocirc;", "Ô"},   {"&Uacute;", "Ú"},  {"&Uuml;", "Ü"},
      {"&Ccedil;", "Ç"}};
  std::string R;
  R.reserve(Texto.size());
  for (size_t I = 0; I < Texto.size();) {
    bool Trocou = false;
    if (Texto[I] == '&') {
      for (const auto& [De, Para] : Entidades) {
        if (Texto.substr(I, De.size()) != De) continue;
        R += Para;
        I += De.size();
        Trocou = true;
        break;
      }
    }
    if (!Trocou) R += Texto[I++];
  }
  return R;
}

std::string EscapaConteudoXml(std::string_view Texto) {
  std::string R;
  R.reserve(Texto.size());
  for (char C : Texto) {
    switch (C) {
      case '&': R += "&amp;"; break;
      case '<': R += "&lt;"; break;
      case '>': R += "&gt;"; break;
      default: R += C;
    }
  }
  return R;
}

std::string SemDeclaracoesXml(std::string Texto) {
  for (size_t P = Texto.find("<?xml"); P != std::string::npos; P = Texto.find("<?xml", P)) {
    const size_t Fim = Texto.find("?>", P);
    if (Fim == std::string::npos) break;
    Texto.erase(P, Fim + 2 - P);
  }
  return Texto;
}

std::string TotalSemCentavosZerados(double Valor) {
  std::string T = FormataDecimalXml(Valor, 2, '.');
  const size_t P = T.find(".00");
  if (P != std::string::npos) T.erase(P, 3);
  return T;
}

std::string TrocaMarcaPorQuebra(const std::string& Texto, const std::string& Marca) {
  if (Marca.empty()) return Texto;
  const std::string Procurada = Utf8::Minusculas(Marca);
  const std::string Minusculo = Utf8::Minusculas(Texto);
  if (Minusculo.size() != Texto.size()) return Texto;
  std::string R;
  size_t Inicio = 0;
  for (size_t P = Minusculo.find(Procurada); P != std::string::npos;
       P = Minusculo.find(Procurada, Inicio)) {
    R += Texto.substr(Inicio, P - Inicio) + "\r\n";
    Inicio = P + Procurada.size();
  }
  return R + Texto.substr(Inicio);
}

const std::string& ExigeUrlServico(const std::string& URL, bool Homologacao) {
  if (URL.empty())
    throw EVEZuNFSeException(
        Homologacao ? "Não informado a URL de Homologação, favor entrar em contato com a "
                      "Prefeitura ou Provedor."
                    : "Não informado a URL de Produção, favor entrar em contato com a "
                      "Prefeitura ou Provedor.");
  return URL;
}

}  // namespace NFSe
