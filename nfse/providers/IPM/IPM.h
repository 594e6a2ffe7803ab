#pragma once
// The providers of the municipalities on IPM: versions 1.00 and 1.01 send
// one RPS per request in IPM's own "nfse" document, and every query and
// cancellation, as a file of a multipart form; version 2.04 speaks ABRASF
// 2.04 re-rooted into "net:" elements of a SOAP body.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "nfse/providers/ABRASF/NFSeR_ABRASFv2.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TMensagemXml;

const TPerfilProvedor& PerfilIPM();
const TPerfilProvedor& PerfilIPM101();
const TPerfilProvedor& PerfilIPM204();

// The rows of every IPM version.
void RegistraIPM(TRegistroProvedores& Registro);

// The text before "<codigo_html>" closed with "</retorno>"; else the text.
std::string CortaCodigoHtml(const std::string& Texto);

// In place of the base, for an answer holding '{"' and '":"': the object
// "retorno" of the JSON answer ("code" padded with "0" to 5, "msg") as one
// message Entrada (with Codigo, "Mensagem" and an empty "Correcao") under
// Raiz; none: an empty answer.
TPassoAjusteRetorno PassoRetornoJsonIPM(std::string Raiz, std::string Entrada,
                                        std::string Codigo);

class TNFSeW_IPM : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_IPM"; }
  void ConfiguraParametros() override;
  bool GeraXml() override;

protected:
  bool GerarIdentificador = false;
  int OcorrenciaTomador = 1;
  int OcorrenciaCodigoAtividade = -1;
  bool NaoGerarGrupoRps = false;

private:
  void Texto(TElementoXml Pai, const char* ID, const char* Tag, int Min, int Max,
             int Ocorrencias, const std::string& Valor, const std::string& Descricao = {});
  void Decimal(TElementoXml Pai, TipoCampoXml Tipo, const char* ID, const char* Tag,
               int Ocorrencias, double Valor, const std::string& Descricao = {});
  void Data(TElementoXml Pai, const char* Tag, int Min, int Ocorrencias, TDateTime Valor,
            const std::string& Descricao = {});
  TElementoXml Grupo(TElementoXml Pai, const char* Tag);
  void GeraRps(TElementoXml Raiz);
  void GeraNf(TElementoXml Raiz);
  void GeraPrestador(TElementoXml Raiz);
  void GeraTomador(TElementoXml Raiz);
  void GeraItens(TElementoXml Raiz);
  void GeraGenericos(TElementoXml Raiz);
  void GeraFormaPagamento(TElementoXml Raiz);
};

class TNFSeW_IPM101 : public TNFSeW_IPM {
public:
  using TNFSeW_IPM::TNFSeW_IPM;
  std::string NomeClasse() const override { return "TNFSeW_IPM101"; }
  void ConfiguraParametros() override;
};

class TNFSeR_IPM : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_IPM"; }
  // An NFS-e ("nfse" in the text) or an RPS, both read alike.
  bool LeXml() override;

private:
  void LeRps(TElementoXml No);
  void LeItens(TElementoXml No);
  void LeNf(TElementoXml No);
  void LePrestador(TElementoXml No);
  void LeTomador(TElementoXml No);
  void LeFormaPagamento(TElementoXml No);
  // The IBGE code of a TOM code, with the name and (when empty) the UF.
  std::string Municipio(const std::string& Tom, std::string& Nome, std::string& UF) const;
};
using TNFSeR_IPM101 = TNFSeR_IPM;

// Version 1.00: login and password as form parts beside the file "f1".
class TVEZuNFSeXWebserviceIPM : public TVEZuNFSeXWebserviceMulti1 {
public:
  using TVEZuNFSeXWebserviceMulti1::TVEZuNFSeXWebserviceMulti1;

  std::string GerarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarLote(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSePorRps(const std::string& Cabecalho,
                                  const std::string& Mensagem) override;
  std::string ConsultarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  std::string Envia(const std::string& Mensagem);
};

// Version 1.01: one file part, the credentials in a Basic authorisation.
class TVEZuNFSeXWebserviceIPM101 : public TVEZuNFSeXWebserviceMulti2 {
public:
  using TVEZuNFSeXWebserviceMulti2::TVEZuNFSeXWebserviceMulti2;

  std::string GerarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarLote(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  void IncluiAutorizacao(std::vector<std::string>& Cabecalhos) override;
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  std::string Envia(const std::string& Mensagem);
};

class TVEZuNFSeProviderIPM : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // Appended to the service address of the next request.
  std::string SufixoUrl;

protected:
  void ConfiguraProvedor() override;
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  std::string TrocaRaizRps(const std::string& Xml) override { return Xml; }

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  // By number (kind 0) or by verification code (kind 5); any other kind
  // is refused before anything is sent.
  void PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

  // The entries MensagemTag of the child GrupoTag of No (or of No itself):
  // code "00001" an alert, any other an error.
  void LeMensagensRetorno(TElementoXml No, TNFSeWebserviceResponse& Resposta,
                          const std::string& MensagemTag, const std::string& GrupoTag = {});

private:
  enum class TOperacaoIPM { oiEmissao, oiConsulta, oiCancelamento };
  void DefineSufixo(TOperacaoIPM Operacao);
  bool Versao101();
  // "prestador": the emitter's CNPJ digits and the municipality's TOM code.
  TMensagemXml& GravaPrestador(TMensagemXml& M);
  // One note's values (from nf, or the top level) into the response and a summary.
  void LeValoresNota(TElementoXml No, TNFSeWebserviceResponse& Resposta, bool PorRps);
  enum class TBuscaNota { bnRpsOuNumero, bnSoRps };
  // The reply read: messages, then the top-level note or the notes found.
  void TrataRetorno(TNFSeWebserviceResponse& Resposta, bool Varias, TBuscaNota Busca,
                    bool ListaAbrasf, bool PorRps, bool Cancelamento);
};

// Version 2.04: the ABRASF 2 reader, the note also inside "item".
class TNFSeR_IPM204 : public TNFSeR_ABRASFv2 {
public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string NomeClasse() const override { return "TNFSeR_IPM204"; }
  bool LeXmlNfse(TElementoXml No) override;
  // "&amp;#13;" made a line break.
  std::string AjustaTextoLimpo(std::string Limpo) const override;
};

// Version 2.04: a profile of the ABRASF 2 family whose answers may hold each
// "Nfse" inside an "item".
class TVEZuNFSeProviderIPM204 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  TElementoXml NfseDe(TElementoXml CompNfse) override;
  // A note without RPS updates only the response; one without its
  // declaration or the RPS identification ends the reading.
  bool CarregaNotaEmitida(TElementoXml CompNfse, TNFSeEmiteResponse& Resposta) override;
  // Each note loaded by its number; one without it ends the reading.
  bool CarregaNotaConsultada(TElementoXml CompNfse, TNFSeConsultaNFSeResponse& Resposta) override;
};

}  // namespace NFSe
