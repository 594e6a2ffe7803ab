#pragma once
// The entry routines of the operations form: each creates a TOperacoesDFe
// for one call with the caller's form as owner, sets its caption, loads and
// runs one operation, shows the log by its row's rule and frees the form on
// every path; an operation's exception reaches the caller after the form
// is gone.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "forms/fiscal/OperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/data/ClientDataSet.h"
#include "regras/fiscal/SituacaoNFe.h"

class TComponent;

enum class TLogRotinaDFe : uint8_t { SeHouver, Sempre, Nao, SoComIndicador };

// One row of the entry routines' table.
struct TRotinaDFe {
  std::string_view Nome;
  std::string_view Sufixo;   // appended to "Operações DF-e"
  std::string_view Caption;  // in its place
  TLogRotinaDFe Log = TLogRotinaDFe::SeHouver;
};

// The row of that routine; raises for a name the table lacks.
const TRotinaDFe& RotinaDFe(std::string_view Nome);

// The form's caption for the row.
std::string CaptionRotinaDFe(const TRotinaDFe& Rotina);
// Whether the row shows the form, given its log and the caller's flag.
bool MostraLogRotinaDFe(const TRotinaDFe& Rotina, const std::string& Log, bool Indicador);
// Shows the form modally when the row says so.
void ExibeLogRotinaDFe(TOperacoesDFe& Form, const TRotinaDFe& Rotina, bool Indicador);

// Operacao (TOperacoesDFe&) loads and runs; its result is the routine's.
template <class TOperacao>
auto ExecutaRotinaDFe(TComponent* Dono, const TRotinaDFe& Rotina, TOperacao&& Operacao, bool Indicador = true) {
  const auto Form = std::make_unique<TOperacoesDFe>(Dono);
  Form->SetCaption(CaptionRotinaDFe(Rotina));
  if constexpr (std::is_void_v<decltype(Operacao(*Form))>) {
    Operacao(*Form);
    ExibeLogRotinaDFe(*Form, Rotina, Indicador);
  } else {
    auto Resultado = Operacao(*Form);
    ExibeLogRotinaDFe(*Form, Rotina, Indicador);
    return Resultado;
  }
}

// The batch: while the last one succeeded and rows remain, runs PorLinha
// on the current row of Selecao and moves on. True when no row is tried.
template <class TPorLinha>
bool ExecutaLoteDFe(TClientDataSet& Selecao, TPorLinha&& PorLinha) {
  bool Resultado = true;
  while (Resultado && !Selecao.Eof()) {
    Resultado = PorLinha();
    Selecao.Next();
  }
  return Resultado;
}

// Whether an incoming invoice's key fits its supplier's state abbreviation
// and CNPJ, issue date, model, series and number; when not, shows "Erro na
// Chave da NF-e." with the reasons (kind "Erro"). The key's groups for the
// screens are FormataChaveDFe (regras/fiscal/ChaveDFe.h).
bool ValidaChaveNFe(std::string_view Chave, std::string_view SiglaUF, std::string_view Cnpj, TDateTime Emissao,
                    int Modelo, int Serie, int Numero);

// The serial number of the workstation's certificate, for the company
// configuration form's NumeroCertificadoDigital.
void SelecionaCertificadoDigital(TComponent* Dono, std::string& NumeroSerie);

// The status of that emission form's service, either SVC being the company
// state's own; the report is shown only with MostraLog.
bool ConsultaStatusServicoNFe(TComponent* Dono, TdfTipoEmissao FormaEmissao, bool MostraLog);

// The printouts and e-mails of the stored documents; none shows the form.
void ImprimeDanfeNotaSaida(TComponent* Dono, int PkNota);
void ImprimeDanfeNotaEntrada(TComponent* Dono, int PkNFEntrada);
// Every selected invoice's DANFE, the first one's printer set-up kept for the others.
void ImprimeDanfesSelecionadas(TComponent* Dono, int PkSerie, int NotaInicial, TDateTime DataInicial,
                               TDateTime DataFinal, int NotaFinal);
void EnviaEmailDanfe(TComponent* Dono, int PkNota);
void EnviaEmailCCe(TComponent* Dono, int PkCarta);
void ImprimeCCe(TComponent* Dono, int PkCarta);
void ImprimeInutilizacao(TComponent* Dono, int PkSerie, int NotaInicial, int NotaFinal);

// The period's ZIPs of XML files and DANFEs of a customer (0: the
// accountant's archive of every invoice), filed under Pasta or e-mailed.
void CompactaArquivosXML(TComponent* Dono, int Cliente, bool ComXML, TDateTime DataInicial, TDateTime DataFinal,
                         bool ComDanfe, bool Email, const std::string& Pasta);
// The invoice of that key sent as an NF-e (TransmiteNotaCarregada) with the
// invoice screen's emission form; Imprime prints the authorised DANFE.
bool TransmiteNFe(TComponent* Dono, int PkNota, TdfTipoEmissao FormaEmissao, bool Imprime);
// The invoices of the series (0: any) numbered from NotaInicial to
// NotaFinal (0: no limit) and issued from DataInicial to DataFinal, sent in
// turn until one fails: the result of the last one tried, True for none.
bool TransmiteLoteNFe(TComponent* Dono, int PkSerie, int NotaInicial, TDateTime DataInicial, TDateTime DataFinal,
                      int NotaFinal, TdfTipoEmissao FormaEmissao, bool Imprime);
// The same under DPEC contingency (TransmiteNotaDPEC), the log not shown.
bool TransmiteLoteDPEC(TComponent* Dono, int PkSerie, int NotaInicial, TDateTime DataInicial, TDateTime DataFinal,
                       int NotaFinal);

// The authorisation of the invoice of that key read back (LeAprovacaoNota).
bool LeAprovacaoNFe(TComponent* Dono, int PkNota, bool Imprime);

// The situation of an access key at the state UF (empty: the company's);
// an unknown key clears invoice PkNota's (0: none). The report is shown
// only with MostraLog.
bool ConsultaNFe(TComponent* Dono, const std::string& Chave, const std::string& UF, int PkNota, bool MostraLog);

// ConsultaNFe of an invoice's key without its log, answered three ways: found,
// not found (the key cleared from invoice PkNota) or failed, with the
// authority's status and reason or the error's text.
struct TConsultaChaveNFe {
  TRespostaChaveNFe Resposta = TRespostaChaveNFe::Falhou;
  std::string Motivo;
};
TConsultaChaveNFe ConsultaChaveNFe(TComponent* Dono, const std::string& Chave, int PkNota);

// The NF-e's events and the voiding, each showing the log when there is one:
// the correction letter of that key sent; the invoice's XML written anew
// from its data after its authorisation is queried; the incoming invoice of
// that key queried and stored; the registration of the invoice's letters
// read back (sequence 0: all); the invoice cancelled with the justification
// as typed; the range of the series voided. Each answers the operation's.
bool TransmiteCCe(TComponent* Dono, int PkCarta);
bool RecriaXMLNFeAprovada(TComponent* Dono, int PkNota);
bool ConsultaNFeRecebida(TComponent* Dono, int PkNFEntrada);
bool LeAprovacaoCCe(TComponent* Dono, int PkNota, int Sequencia);
bool CancelaNFe(TComponent* Dono, int PkNota, const std::string& Justificativa);
bool InutilizaNumeracaoNFe(TComponent* Dono, int PkSerie, int Modelo, int Serie, int Ano, int NotaInicial,
                           int NotaFinal, const std::string& Justificativa);

// The MDF-e operations (OperacoesDFeMDFe.cpp), each showing the log: the
// service status (the failure's message only with MostraErro), the manifest
// of that key sent (the authorised DAMDFE printed with Imprime), the
// situation of an access key (an unknown one cleared from manifest PkMDF,
// 0: none), the closing at the municipality of that IBGE code and the
// cancellation with its justification.
bool ConsultaStatusMDFe(TComponent* Dono, bool MostraErro);
bool TransmiteMDFe(TComponent* Dono, int PkMDF, bool Imprime);
bool ConsultaMDFe(TComponent* Dono, const std::string& Chave, int PkMDF);
bool EncerraMDFe(TComponent* Dono, int PkMDF, int CodigoMunicipio, TDateTime DataEncerramento);
bool CancelaMDFe(TComponent* Dono, int PkMDF, const std::string& Justificativa);
// The DAMDFE of the manifest of that key, the form not shown; always false.
bool ImprimeDamdfe(TComponent* Dono, int PkMDF);
// The GNRE guide of invoice PkNota sent and stored (TransmiteGuiaGNRE), the
// log always shown; whether the portal generated it.
bool TransmiteGNRE(TComponent* Dono, int PkNota, const TValoresGNRE& Valores);
// The stored guide of that key printed.
void ImprimeGNRE(TComponent* Dono, int PkGNRE);
// The portal's rules of the state UF for the revenue code, the log always
// shown; whether the query succeeded.
bool ConsultaConfigUFGNRE(TComponent* Dono, const std::string& UF, int Receita);

// The DF-e distribution (OperacoesDistribuicaoDFe.cpp): the documents after
// the last stored NSU fetched and stored, nothing shown; the manifestation
// of kind Tipo (3 to 6) of a stored document, or of a typed key, the log
// shown when not empty, whether the service registered it anew (a
// confirmation's fetched XML path in CaminhoXML); the stored document's
// full XML fetched by its NSU, its path (empty when none came).
void ConsultaDistribuicaoDFe(TComponent* Dono, const std::string& NSU);
bool ManifestaDFeDistribuido(TComponent* Dono, int PkDocumento, int Tipo, std::string& CaminhoXML);
bool ManifestaDFePorChave(TComponent* Dono, const std::string& Chave, int Tipo);
std::string ConsultaDFePorNSU(TComponent* Dono, int PkDocumento);
// Where the current company files the received NF-e of that key.
std::string MontaCaminhoXMLNFeRecebida(TComponent* Dono, const std::string& Chave);
