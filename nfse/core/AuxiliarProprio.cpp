#include "nfse/core/AuxiliarProprio.h"

#include <utility>

#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuXmlWriter.h"
#include "platform/base/Texto.h"

namespace NFSe {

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
