#pragma once
// The base of the providers whose messages follow a layout of their own:
// the batch and the replacement built generically and handed to the wrap
// step each provider writes, the NFS-e query split by kind, and a service
// the provider has not written stopping with a clear error.
#include <string>

#include "nfse/core/VEZuNFSeXProvider.h"

namespace NFSe {

class TVEZuNFSeProviderProprio : public TVEZuNFSeXProvider {
public:
  using TVEZuNFSeXProvider::TVEZuNFSeXProvider;

  // The text with the UTF-8 declaration in front, unless it declares UTF-8.
  std::string ConverteXmlParaUtf8(const std::string& Xml) const;
  // CR LF and CR made LF, then every LF made Troca (an empty one removes
  // the breaks); a blank text comes back unchanged.
  static std::string TrocaQuebraDeLinha(const std::string& Texto, const std::string& Troca);
  // What the batch does with the line breaks of each RPS and of the whole:
  // TrocaQuebraDeLinha, unless the provider keeps them its own way.
  virtual std::string TrataQuebraLinhaRps(const std::string& Texto, const std::string& Troca) {
    return TrocaQuebraDeLinha(Texto, Troca);
  }

protected:
  void ConfiguraProvedor() override;

  // The batch: the checks, the namespaces, each note's RPS written, signed
  // and saved, then the parts handed to GeraMsgDadosEmite.
  void PreparaEmite(TNFSeEmiteResponse& Resposta) override;
  // "X002", "X003" and "X005" for a batch of too few or too many notes;
  // answers whether the count is right.
  bool ConfereQuantidadeRps(TNFSeEmiteResponse& Resposta);
  // Whether a batch below the minimum of notes is refused in this mode.
  virtual bool ExigeMinimoRps(TModoEnvioNFSe Modo) const;
  // The message element of the batch in this mode.
  virtual const TDocElement& ElementoDoLote(TModoEnvioNFSe Modo);
  // Whether each RPS of the batch is signed in this mode.
  virtual bool AssinaRpsDoLote(TModoEnvioNFSe Modo);
  void GeraMsgDadosEmite(TNFSeEmiteResponse&, TNFSeParamsResponse&) override {}
  void TrataRetornoEmite(TNFSeEmiteResponse&) override {}

#define SERVICO_NAO_IMPLEMENTADO(Servico, TResposta)                           \
  void Prepara##Servico(TResposta&) override;                                  \
  void GeraMsgDados##Servico(TResposta&, TNFSeParamsResponse&) override {}     \
  void TrataRetorno##Servico(TResposta&) override {}
  SERVICO_NAO_IMPLEMENTADO(ConsultaSituacao, TNFSeConsultaSituacaoResponse)
  SERVICO_NAO_IMPLEMENTADO(ConsultaLoteRps, TNFSeConsultaLoteRpsResponse)
  SERVICO_NAO_IMPLEMENTADO(ConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse)
  SERVICO_NAO_IMPLEMENTADO(ConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse)
  SERVICO_NAO_IMPLEMENTADO(CancelaNFSe, TNFSeCancelaNFSeResponse)
#undef SERVICO_NAO_IMPLEMENTADO
#define SERVICO_NAO_IMPLEMENTADO(Servico, TResposta)                    \
  void Prepara##Servico(TResposta&) override;                           \
  void GeraMsgDados##Servico(TResposta&, TNFSeParamsResponse&) override; \
  void TrataRetorno##Servico(TResposta&) override {}
  SERVICO_NAO_IMPLEMENTADO(GeraToken, TNFSeGerarTokenResponse)
  SERVICO_NAO_IMPLEMENTADO(EnviaEvento, TNFSeEnviarEventoResponse)
  SERVICO_NAO_IMPLEMENTADO(ConsultaEvento, TNFSeConsultarEventoResponse)
  SERVICO_NAO_IMPLEMENTADO(ConsultaDFe, TNFSeConsultarDFeResponse)
  SERVICO_NAO_IMPLEMENTADO(ConsultaParametros, TNFSeConsultarParamResponse)
  SERVICO_NAO_IMPLEMENTADO(ConsultaSeqRps, TNFSeConsultarSeqRpsResponse)
#undef SERVICO_NAO_IMPLEMENTADO

  // The NFS-e query by its kind.
  void PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  void GeraMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse&, TNFSeParamsResponse&) override {}
  void AssinaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;

  // The replacing RPS with the cancellation, handed to GeraMsgDadosSubstituiNFSe.
  void PreparaSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) override;
  void GeraMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse&, TNFSeParamsResponse&) override;
  void TrataRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse&) override {}

#define CONSULTA_POR_TIPO(Tipo)                                                         \
  virtual void PreparaConsultaNFSe##Tipo(TNFSeConsultaNFSeResponse& Resposta);          \
  virtual void GeraMsgDadosConsultaNFSe##Tipo(TNFSeConsultaNFSeResponse&,               \
                                              TNFSeParamsResponse&) {}                  \
  virtual void TrataRetornoConsultaNFSe##Tipo(TNFSeConsultaNFSeResponse&) {}
  CONSULTA_POR_TIPO(porChave)
  virtual void AssinaConsultaNFSeporChave(TNFSeConsultaNFSeResponse& Resposta);
  CONSULTA_POR_TIPO(porPeriodo)
  CONSULTA_POR_TIPO(porFaixa)
  CONSULTA_POR_TIPO(ServicoPrestado)
  CONSULTA_POR_TIPO(ServicoTomado)
#undef CONSULTA_POR_TIPO

  // Where a provider reads the error messages of a reply into the response.
  virtual void ProcessaMensagensErro(const std::string& Retorno,
                                     TNFSeWebserviceResponse& Resposta,
                                     const std::string& TagLista, const std::string& TagMensagem);

  // Sets the status to 0 and raises TextoServicoNaoImplementado.
  [[noreturn]] void NaoImplementado();

  // The namespace declarations of the request element and of the RPS
  // namespace; gives the prefixes their colons.
  std::string MontaNamespaces(const TDocElement& Envio, const TDocElement& Lote,
                              std::string& Prefixo, std::string& PrefixoTS);

  // The prefixes, namespaces and element of a service's request.
  TNFSeParamsResponse ParametrosDe(const TDocElement& Elemento);

private:
  // One note's RPS written, signed when asked, saved, and made a list item.
  std::string PreparaRps(TNotaFiscal& Nota, bool Assinar, const std::string& PrefixoTS);
};

}  // namespace NFSe
