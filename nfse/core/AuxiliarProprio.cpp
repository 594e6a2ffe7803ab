#include "nfse/core/AuxiliarProprio.h"

#include <exception>
#include <utility>
#include <variant>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuXmlWriter.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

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

std::string ElementoSemAtributos(const std::string& Xml, const std::string& Tag) {
  return TMensagemXml()
      .Abre("", Tag)
      .Pronto(ExtraiConteudoTagNFSe(Xml, Tag, false, true))
      .Fecha("", Tag)
      .Xml();
}

std::string TotalSemCentavosZerados(double Valor) {
  std::string T = FormataDecimalXml(Valor, 2, '.');
  const size_t P = T.find(".00");
  if (P != std::string::npos) T.erase(P, 3);
  return T;
}

const std::string& ExigeUrlServico(const std::string& URL, bool Homologacao) {
  if (URL.empty())
    throw EVEZuNFSeException(std::string("Não informado a URL de ") + (Homologacao ? "Homologação" : "Produção") +
                             ", favor entrar em contato com a Prefeitura ou Provedor.");
  return URL;
}

std::string TextoDoFilho(TElementoXml Pai, const char* Nome) {
  const TElementoXml No = Pai ? Pai.FilhoLocal(Nome) : TElementoXml();
  return No ? Utf8::Apara(No.Texto()) : std::string();
}

double DecimalDoFilho(TElementoXml Pai, const char* Nome, TipoCampoXml Tipo) {
  const std::string Valor = TextoDoFilho(Pai, Nome);
  if (Valor.empty()) return 0;
  const TValorCampoXml V = LeConteudoTipado(Nome, Valor, Tipo);
  const double* D = std::get_if<double>(&V);
  return D ? *D : 0;
}

TDateTime DataDoFilho(TElementoXml Pai, const char* Nome) {
  const std::string Valor = TextoDoFilho(Pai, Nome);
  if (Valor.empty()) return 0;
  try {
    const TValorCampoXml V = LeConteudoTipado(Nome, Valor, tcxDataBR);
    const auto* D = std::get_if<TDataHoraCampoXml>(&V);
    return D ? D->Valor : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

std::string SemEntidadeEComercial(std::string Valor) {
  TrocaTodos(Valor, "&amp;", "&");
  return Valor;
}

}  // namespace NFSe
