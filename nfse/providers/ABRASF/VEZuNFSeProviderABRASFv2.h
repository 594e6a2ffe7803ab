#pragma once
// The provider of the ABRASF 2.00 to 2.04 family: its defaults, the RPS
// batch sent in its three modes and the test mode, and the answers read
// into the response, with every returned NFS-e loaded into the notes. A
// municipality that differs only in settings is a profile of this class.
// After the emission it queries batches and notes, cancels and replaces;
// the services the family does not offer stop as not implemented.
#include <memory>
#include <string>

#include "nfse/core/VEZuNFSeProviderProprio.h"

namespace NFSe {

class TVEZuNFSeProviderABRASFv2 : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The lists of messages of an answer's element: the errors of ListaNome
  // (or of "MensagemRetorno") and of "ListaMensagemRetornoLote", the alerts
  // of "ListaMensagemAlertaRetorno"; a code holding "L000" is an alert.
  void LeMensagensRetorno(TElementoXml No, TNFSeWebserviceResponse& Resposta,
                          const std::string& ListaNome = "ListaMensagemRetorno",
                          const std::string& MensagemNome = "MensagemRetorno");
  // One returned NFS-e loaded into its note (found by RPS, else by number)
  // or into a new one; false when the element lacks the declaration.
  bool CarregaNFSeRetornada(TElementoXml Nfse, TElementoXml CompNfse,
                            TNFSeWebserviceResponse& Resposta);
  bool CarregaNFSeRetornadaConsulta(TElementoXml Nfse, TElementoXml CompNfse,
                                    TNFSeConsultaNFSeResponse& Resposta);

protected:
  void ConfiguraProvedor() override;

  // The element of an emission answer's "CompNfse" that holds its "Nfse";
  // none ends the reading of the list there.
  virtual TElementoXml ComposicaoNota(TElementoXml CompNfse) { return CompNfse; }
  // Whether a returned note's declaration may come as "Rps".
  virtual bool DeclaracaoEmRps() const { return true; }
  // The "Nfse" of a query answer's "CompNfse".
  virtual TElementoXml NfseDe(TElementoXml CompNfse) { return CompNfse.FilhoLocal("Nfse"); }
  // One "CompNfse" of an emission answer's list read; false ends the
  // reading unsuccessful.
  virtual bool CarregaNotaEmitida(TElementoXml CompNfse, TNFSeEmiteResponse& Resposta);
  // One "CompNfse" of a query answer's list read; false ends the reading
  // ("X203" when the base cannot load it).
  virtual bool CarregaNotaConsultada(TElementoXml CompNfse, TNFSeConsultaNFSeResponse& Resposta);
  // A returned NFS-e loaded into the note of its number (or a new one) and
  // saved; false when the element is missing.
  bool CarregaPorNumero(TElementoXml CompNfse, TNFSeWebserviceResponse& Resposta,
                        std::string& Numero);
  // The note is sought by its RPS when the RPS number read is a number above
  // 0, or with PorRpsLido (the emission) when it is not empty.
  bool CarregaNFSe(TElementoXml Nfse, TElementoXml CompNfse, TNFSeWebserviceResponse& Resposta,
                   TipoCampoXml FormatoData, bool PorRpsLido);

  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;

  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void GeraMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta,
                                   TNFSeParamsResponse& Params) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;

  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void GeraMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta,
                                      TNFSeParamsResponse& Params) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;

  // By range (kinds 1 and 2), of services rendered (3) and taken (4); any
  // other kind is "X001" in every step.
  void PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  void GeraMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta,
                                TNFSeParamsResponse& Params) override;
  void AssinaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void GeraMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta,
                                        TNFSeParamsResponse& Params) override;
  void TrataRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& Resposta) override;
  void GeraMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& Resposta,
                                               TNFSeParamsResponse& Params) override;
  void TrataRetornoConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& Resposta) override;
  void GeraMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& Resposta,
                                             TNFSeParamsResponse& Params) override;
  void TrataRetornoConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& Resposta) override;

  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                               TNFSeParamsResponse& Params) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

  void PreparaSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) override;
  void GeraMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta,
                                 TNFSeParamsResponse& Params) override;
  void TrataRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) override;

  // The situation query is not offered: its wrap and reply steps raise
  // without touching the status.
  void GeraMsgDadosConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta,
                                    TNFSeParamsResponse& Params) override;
  void TrataRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;

  // The "CpfCnpj" group and municipal registration of a party, prefixed t.
  static std::string Identificacao(const std::string& Documento, const std::string& Inscricao,
                                   const std::string& t);
  // "<p Grupo>" with the party's identification, when its document is set.
  static std::string GrupoParte(const std::string& Grupo, const std::string& Documento, const std::string& Inscricao,
                                const TNFSeParamsResponse& Params);

private:
  // The emitter's identification inside "<p Prestador>".
  std::string PrestadorEmitente(const TNFSeParamsResponse& Params);
  // The number and period parts shared by the services queries.
  std::string NumeroEPeriodo(const TInfConsultaNFSe& Filtro, const TNFSeParamsResponse& Params);
  // The reply of the three NFS-e queries; the list is required unless
  // ListaOpcional.
  void TrataRetornoConsultaNFSeLista(TNFSeConsultaNFSeResponse& Resposta, bool ListaOpcional);
};

}  // namespace NFSe
