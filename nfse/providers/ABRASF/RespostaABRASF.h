#pragma once
// What the ABRASF providers share to read their answers: an element's
// child as text or date, the first child of several names, and the frame
// of every reply step.
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "nfse/core/VEZuNFSeXProvider.h"

namespace NFSe::RespostaABRASF {

inline std::string Texto(TElementoXml No, const char* Nome) {
  const TElementoXml Filho = No ? No.FilhoLocal(Nome) : TElementoXml();
  return Filho ? std::string(Filho.Texto()) : std::string();
}

inline TDateTime Data(TElementoXml No, const char* Nome, TipoCampoXml Codigo) {
  const TElementoXml Filho = No ? No.FilhoLocal(Nome) : TElementoXml();
  const TValorCampoXml V = Filho ? LeConteudoTipado(Filho.Nome(), Filho.Texto(), Codigo)
                                 : LeConteudoTipado("", "", Codigo);
  const auto* D = std::get_if<TDataHoraCampoXml>(&V);
  return D ? D->Valor : 0;
}

inline TElementoXml PrimeiroDe(TElementoXml No, std::initializer_list<const char*> Nomes) {
  if (!No) return {};
  for (const char* Nome : Nomes)
    if (const TElementoXml Filho = No.FilhoLocal(Nome)) return Filho;
  return {};
}

// The signature's identifying attribute: the provider's identifier, or "ID".
inline std::string IdentificadorAssinatura(TVEZuNFSeXProvider& P) {
  return P.PegaConfigAssinar().UsarIdentificador ? P.PegaConfigGeral().Identificador
                                                 : std::string("ID");
}

// A reply step: Sucesso false until earned, the empty answer refused, the
// root's messages read, then Passo; any exception is "X999".
inline void TrataRetorno(TNFSeWebserviceResponse& Resposta,
                         const std::function<void(TElementoXml)>& LeMensagens,
                         const std::function<void(TElementoXml)>& Passo) {
  Resposta.Sucesso = false;
  try {
    if (Resposta.XmlRetorno.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
      return;
    }
    const TArvoreXml Documento = TArvoreXml::Le(Resposta.XmlRetorno);
    const TElementoXml Raiz = Documento.Raiz();
    if (!Raiz) throw EVEZuNFSeException(TextoArquivoXmlVazio);
    LeMensagens(Raiz);
    Passo(Raiz);
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
  }
}

// A step of a service the family does not offer, the status left as it is.
[[noreturn]] inline void NaoOferecido() {
  throw EVEZuNFSeException(TextoServicoNaoImplementado);
}

}  // namespace NFSe::RespostaABRASF
