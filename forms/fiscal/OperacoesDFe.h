#pragma once
// The form every electronic-document operation runs in: created by one
// entry routine for one call (RotinasOperacoesDFe.h), it owns the fiscal
// components and their printouts, reads what the operation needs through
// its own connection to DMOperacoesDFe, writes the operation's log into
// mmDFe and is shown only to let the user read that log.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Lib/controls/CLibMemo.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/printing/KvRelatorio.h"
#include "Lib/printing/fiscal/SaidasFiscais.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/mdfe/MDFeDAMDFeRL.h"
#include "fiscal/mdfe/VEZuMDFe.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "fiscal/nfe/impressao/NFeDANFeRL.h"
#include "forms/fiscal/ComponentesGNRE.h"
#include "forms/fiscal/ConfiguracaoDFe.h"
#include "platform/base/DataHora.h"
#include "platform/net/SocketConnection.h"
#include "platform/net/VEZuMail.h"
#include "platform/ui/Forms.h"
#include "regras/fiscal/DistribuicaoDFe.h"
#include "regras/fiscal/EmissaoNFe.h"  // DescricaoAmbiente
#include "regras/fiscal/TextosEmailDFe.h"
#include "regras/fiscal/TransmissaoNFe.h"
#include "fiscal/mdfe/EventoMDFe.h"

class NotaFiscal;
class TNFeConsulta;
class TRetInfEvento;
struct TInfEventoCollectionItem;

class TOperacoesDFe : public TForm {
  KV_CLASSE
public:
  explicit TOperacoesDFe(TComponent* AOwner);

  TKvMemo* mmDFe;
  TButton* BtnFechar;
  TGauge* BarraProgresso;  // the steps of a direct e-mail sending

  TKvSharedConnection ShCOperacoesDFe;
  TKvClientDataSet cdsEmpresa;
  // The invoices with their items (and the items' lots), installments,
  // addresses, e-mail addresses and referenced documents.
  TKvClientDataSet cdsNotas, cdsItensNF, cdsMovtoLoteProduto, cdsParcelas, cdsEnderecos, cdsEmailsNFe,
      cdsNFReferenciadas;
  TKvClientDataSet cdsNFsTransmitir, cdsConfigNFe, cdsContingenciaNFe;
  // The reform's rates by year, checked on the notes of its layout.
  TKvClientDataSet cdsAliquotasReforma;
  TKvClientDataSet cdsCancelaNFe, cdsEmailsCancNfe;
  TKvClientDataSet cdsInutilizaNFe;
  TKvClientDataSet cdsCartaCorrecao, cdsIrregularidades, cdsEmailsCCe;
  TKvClientDataSet cdsNFEntrada, cdsEmailsCliente, cdsNFeCompactar;
  TKvClientDataSet cdsNotaGNRE, cdsGNRE, cdsMDF, cdsDistribuicaoDFe;
  // The manifest's nested lists, in the order of nesting.
  TKvClientDataSet cdsCarregamentoMDF, cdsPercursoMDF, cdsDescarregamentoMDF, cdsDocumentosMDF,
      cdsUnidadeTransporteMDF, cdsUnidadeCargaMDF, cdsVeiculosMDF, cdsMotoristasMDF;
  // The recipient's events of each distributed document, nested.
  TKvClientDataSet cdsEventodistribuicaoDFe;

  TVEZuNFe NFe;
  TVEZuNFeDANFeRL Danfe;
  MDFe::TVEZuMDFe MDFe;
  MDFe::TVEZuMDFeDAMDFeRL DAMDFe;
  TVEZuGNRE& GNRE() { return ComponenteGNRE(*FGNRE); }
  TVEZuGNREGuiaRL& GNREGuia() { return GuiaGNRE(*FGNRE); }
  // The fiscal printouts' report: the dispatcher draws Danfe in modes 2 to 4.
  TKvRelatorio* KvRelDanfe;
  // The direct e-mail of the monthly archives.
  TVEZuMail VEZuMail;

  // State of one run, cleared at creation.
  bool ImpressaoConfigurada = false;
  bool ErroEnvioEmail = false;
  bool EnviaEmailDireto = false;
  std::string MesReferencia;  // mm/yyyy
  int ClienteArquivos = 0;
  std::string ArquivoZipXML, ArquivoZipDanfe;

  // The clock of the certificate's expiry check, of the contingency
  // period's entry and of the moment of issue of the NF-e built.
  TRelogioDFe Relogio = Now;

  // The company's settings of the open cdsEmpresa.
  TEmpresaDFe Empresa() const;
  // The serial number of the workstation's certificate (SelecionaCertificado).
  std::string SelecionaCertificado() const;

  // Loading: the company and the one invoice of that key, with the open
  // contingency periods.
  void AbreNotaFiscal(int PkNota);
  // The keys of the series' invoices (any series when 0) numbered from
  // NotaInicial to NotaFinal (0: no limit) and issued from DataInicial to
  // DataFinal, with the open contingency periods.
  void AbreNotasSelecionadas(int PkSerie, int NotaInicial, TDateTime DataInicial, TDateTime DataFinal,
                             int NotaFinal);
  // The company and the letter of that key or every letter of the invoice.
  void AbreCartaCorrecao(int PkCarta, int PkNota);
  // The company and the voiding of exactly that range of the series.
  void AbreInutilizacao(int PkSerie, int NotaInicial, int NotaFinal);

  // The NF-e of the current cdsNotas row added to the component's notes
  // (MontagemNFe.h); a step's exception reaches the caller.
  void PreencheNFe();
  // Clears the component's notes; false without invoices. Each cdsNotas
  // row gives a note: with UsaXmlGuardado its filed XML (MontaCaminhoXMLNFe
  // under DiretorioNFeArquivosXML) when the file exists, else PreencheNFe.
  bool CarregaNFe(bool UsaXmlGuardado);

  // Transmission (OperacoesDFeTransmissao.cpp).
  // False, with the message, when an item's serial numbers or lots do not
  // add up to its quantity (ConfereLotesESeriesNFe).
  bool ConfereLotesESeries();
  // The federal SVC of the open company's state (ContingenciaSVCDaUF).
  TdfTipoEmissao ContingenciaSVC() const;
  // How to emit: the state service, the federal contingency of
  // cdsConfigNFe (the state's SVC or DPEC), or security paper when none answers; FormaEmissao comes
  // in as the invoice screen's and leaves as decided.
  void DefineFormaEmissao(TAcaoEmissaoNFe& Acao, TdfTipoEmissao& FormaEmissao);
  // Sends the invoice loaded in cdsNotas: the check above, the decision
  // (from the invoice screen's FormaEmissao), the lot, the answer stored in
  // the invoice and the XML filed; after an authorisation the DANFE printed
  // (Imprime), saved as PDF and mailed; under DPEC the EPEC registered
  // instead (RegistraEPEC). The log in mmDFe.
  bool TransmiteNotaCarregada(TdfTipoEmissao FormaEmissao, bool Imprime);
  // The note its EPEC registered (its filed XML) sent to the state under
  // DPEC contingency, without the decision.
  bool TransmiteNotaDPEC();

  // Queries and events (OperacoesDFeEventos.cpp).
  // The status query of that emission form's service, reported in mmDFe;
  // true when it is in operation.
  bool ConsultaStatusServico(TdfTipoEmissao FormaEmissao);
  // The situation query of an access key (typed with separators or not) at
  // the state S (empty: the company's), reported with its events; a key
  // the authority does not know clears the stored key of invoice PkNota
  // (0: none). The query's success.
  bool ConsultaSituacaoNFe(const std::string& Chave, const std::string& UF, int PkNota);
  // Reads back the situation of the invoice of that key: the report; for an
  // authorised, denied or cancelled NF-e its status and protocols stored
  // (with a contingency period for a key of the SCAN series) and its XML
  // filed; with Imprime the authorised DANFE printed, saved and mailed.
  // The query's success; false without one when the NF-e is not loaded.
  bool LeAprovacaoNota(int PkNota, bool Imprime);
  // Appends an open contingency period to cdsContingenciaNFe, with the
  // justification asked, unless one is open; saved by the caller.
  void RegistraEntradaContingencia(TDateTime Data, TDateTime Hora);
  // The situation of the incoming invoice loaded in cdsNFEntrada at its
  // supplier's state, reported with its events; an authorised, cancelled
  // or denied one gets its status and protocols stored. The query's success.
  bool ConsultaSituacaoNFeRecebida();
  // The invoice's NF-e built from its data, its authorisation queried and,
  // when authorised, filed anew in DiretorioNFeArquivosXML/yyyy-mm. The
  // query's success; false without one when the NF-e is not loaded.
  bool RecriaXMLAprovado(int PkNota);
  // The correction letter of that key sent as its event; when registered
  // the event's file filed, the protocol stored, the PDF saved (with
  // DiretorioArquivoDanfe) and the letter mailed. Whether it was registered.
  bool TransmiteCCeCarregada(int PkCarta);
  // On the letters of one invoice loaded in cdsCartaCorrecao: the invoice's
  // events queried, the letter of each returned event (only sequence
  // Sequencia unless 0) given its protocol and its file filed; every event
  // reported. The query's success.
  bool LeAprovacaoCartaCorrecao(int Sequencia);
  // The invoice's cancellation event sent with the justification
  // normalised; when registered the invoice stored cancelled with the
  // justification as typed, the event's file filed and the cancelled DANFE
  // printed, saved and mailed. Whether it was registered.
  bool CancelaNota(int PkNota, const std::string& Justificativa);
  // The range of numbers of the series voided; when granted its row
  // appended to cdsInutilizaNFe and its form printed. Whether it was voided.
  bool InutilizaNumeracao(int PkSerie, int Modelo, int Serie, int Ano, int NotaInicial, int NotaFinal,
                          const std::string& Justificativa);

  // Printouts and e-mail (OperacoesDFeImpressao.cpp).
  // The DANFE of the cdsNotas invoice whose NF-e is loaded: printed, or
  // e-mailed with SomenteEmail, or written to its PDF (never twice) with Pdf.
  void ImprimeOuEnviaDanfe(bool SomenteEmail, bool Pdf);
  // The loaded invoice's DANFE from its filed XML (else built), printed or e-mailed.
  void ImprimeDanfeNotaCarregada();
  void EnviaEmailDanfeNota();
  // The incoming invoice of cdsNFEntrada from its stored XML.
  void ImprimeDanfeNFEntrada();
  // The correction letter of cdsCartaCorrecao: printed, e-mailed or written to its PDF.
  void ImprimeOuEnviaCCe(bool SomenteEmail, bool Pdf);
  void EnviaEmailCCeCarregada();
  // The voiding form of the range of cdsInutilizaNFe.
  void ImprimeFormularioInutilizacao();
  // The protocol the DANFE shows put into the first loaded note.
  void AtribuiProtocoloDanfe();
  // Whether the DANFE goes out by e-mail after a transmission.
  bool VerificaEnvioEmail() const;

  // MDF-e (OperacoesDFeMDFe.cpp).
  // The company and the manifest of that key with its lists.
  void AbreMDF(int PkMDF);
  // ConfiguracaoMDFe.h over the open company, with Relogio.
  void ConfiguraMDFe(TdfTipoEmissao FormaEmissao, bool CarregaCertificado);
  void ConfiguraDamdfe();
  // The filed XML of the open manifest (MontaCaminhoXMLMDFe of its
  // DataEmissao and ChaveMDFe); empty without a stored key.
  std::string CaminhoXMLMDFe() const;
  // Puts the open manifest alone into the component: with UsaXmlGuardado
  // its filed XML when the file exists, else built (MontagemMDFe.h).
  bool CarregaMDFe(bool UsaXmlGuardado);
  // The MDF-e service status reported in mmDFe; true when in operation. A
  // failed exchange answers false with the log untouched, its message shown
  // only with MostraErro.
  bool ConsultaStatusServicoMDFe(bool MostraErro);
  // With the service in operation the normal form; otherwise, asked, the
  // contingency; else the failure dialog's retry or cancel.
  void DefineFormaEmissaoMDFe(TAcaoEmissaoNFe& Acao, TdfTipoEmissao& FormaEmissao);
  // Sends the manifest open in cdsMDF (or issues it in contingency, signed,
  // filed at CaminhoXMLMDFe and its DAMDFE printed): key, emission form,
  // protocol and status stored, the authorised XML filed, the log in mmDFe,
  // the DAMDFE after an authorisation when Imprime. True for 100 and 105.
  bool TransmiteMDFeCarregado(bool Imprime);
  // The situation of a key, reported with its events; a key the authority
  // does not know (LimpaChaveMDFeNaConsulta) cleared from manifest PkMDF.
  bool ConsultaSituacaoMDFe(const std::string& Chave, int PkMDF);
  // The closing event (135 stores "E") and the cancellation (135 "C").
  bool EncerraManifesto(int PkMDF, int CodigoMunicipio, TDateTime DataEncerramento);
  bool CancelaManifesto(int PkMDF, const std::string& Justificativa);
  // The DAMDFE of the manifest open in cdsMDF, from its filed XML when there
  // is one; SomenteEmail leaves only the e-mail.
  void ImprimeDamdfeCarregado(bool SomenteEmail);

  // Monthly archives (OperacoesDFeArquivos.cpp).
  // The period's XML files and DANFE PDFs of the customer Cliente (0: all,
  // the accountant's archive) in ZIPs under Pasta, or e-mailed from the
  // temporary folder with Email; the direct e-mail shows the form.
  void GeraArquivosCompactados(int Cliente, bool ComXML, const std::string& Pasta, bool Email, bool ComDanfe,
                               TDateTime DataFinal, TDateTime DataInicial);
  // Each ZIP's path, empty when no file of the period exists.
  std::string CompactaXMLs(const std::string& Pasta);
  std::string CompactaDanfes(const std::string& Pasta);
  // Empty for the accountant's archive.
  std::string EmailsClienteArquivos();
  std::string NomeClienteArquivos() const;
  // Sends both ZIPs by VEZuMail with the company's SMTP account, its steps in
  // mmDFe and BarraProgresso.
  void EnviaArquivosEmailDireto();
  void ConfiguraEmail(const std::string& De, const std::string& NomeDe, bool TLS, bool SSL, int Porta,
                      const std::string& Senha, const std::string& Usuario, const std::string& Host);

  // GNRE guides (OperacoesGNRE.cpp).
  // The GNRE component for DiretorioGNREArquivosXML (ConfiguraComponentesGNRE).
  void ConfiguraGNRE(TdfTipoEmissao FormaEmissao, bool CarregaCertificado);
  // The guide of invoice PkNota: the state's rules asked first (false when
  // that fails), then the lot sent; when generated (402) the guide stored in
  // cdsGNRE, its processed result filed and the guide printed. The log in mmDFe.
  bool TransmiteGuiaGNRE(int PkNota, const TValoresGNRE& Valores);
  // The stored guide of that key printed from its filed result.
  void ImprimeGuiaGNRE(int PkGNRE);
  // The portal's rules of the state for the revenue code, in mmDFe; true on 450.
  bool ConsultaConfiguracaoUFGNRE(const std::string& UF, int Receita);

  // DF-e distribution (OperacoesDistribuicaoDFe.cpp).
  // The NF-e component for the distribution and event services: the NF-e
  // folders' rules, DiretorioArquivosXMLEntrada required and made.
  void ConfiguraNFeDistribuicao();
  // One request after the last stored NSU (0 for none), what it brings
  // stored (GravaDocumentosDistribuidos).
  void BuscaDocumentosDistribuidos(const std::string& NSU);
  // One request for that access key, stored alike; the path of the full
  // document's saved XML, empty without one.
  std::string BuscaDocumentoPorChave(const std::string& Chave);
  // The text written to the received NF-e's file (MontaCaminhoXMLNFeRecebida)
  // and to the event's (MontaCaminhoXMLEventoDFe), the subfolder made; the
  // path, empty when the key cannot name a file or the folder cannot be made.
  std::string SalvaXMLNFeRecebida(const std::string& Chave, const std::string& Xml);
  std::string SalvaXMLEventoDFe(const std::string& ChaveEvento, const std::string& Xml);
  // The manifestation of kind Tipo (3 to 6) of the stored document of that
  // key: kind 6 asks its justification first (cancelling: false); the event
  // row stored when registered (128 with 135, 136, 151, 155 or 573); false
  // for 573 or when not registered, with the answer in mmDFe. A confirmation
  // waits 10 seconds and fetches the document by key into CaminhoXML.
  bool ManifestaDocumentoDistribuido(int PkDocumento, int Tipo, std::string& CaminhoXML);
  // The same for a typed access key: once registered the document is fetched
  // by key and the event row goes to it; a document the fetch does not bring
  // keeps only the event's file, the answer in mmDFe. A confirmation waits
  // and fetches it again.
  bool ManifestaDocumentoPorChave(const std::string& ChaveDigitada, int Tipo);
  // The full XML of the stored document of that key fetched by its NSU and
  // saved; its path, empty when none came. Nothing stored in the database.
  std::string BaixaDocumentoPorNSU(int PkDocumento);
  // The pause before a confirmed document is fetched (seconds); each form
  // starts with PausaInicial, a sleep unless a test replaced it.
  std::function<void(int)> Pausa;
  static std::function<void(int)>& PausaInicial();

private:
  void CriaDataSets();
  // What the archive e-mails tell of the run.
  TArquivosEmail ArquivosEmail(const std::string& Credito);
  std::string TextoPeriodoArquivos();
  std::string ArquivoZip(const char* Prefixo, const std::string& Pasta);
  void LigaEventosEmail();
  void KvRelDanfeInputEmail(std::string& Para, std::string& Copia, std::string& CopiaOculta);
  // The report set for one printout of the dispatcher's Modo.
  void PreparaKvRelDanfe(std::uint8_t Modo, bool SomenteEmail, int Copias, const std::string& NomeFila);
  void ExportaPdf(const std::string& Caminho);
  // MontaCaminhoPDFDanfe of the loaded invoice, its folder made.
  std::string CaminhoPDFDanfe();
  TAssinaturaEmailDFe AssinaturaEmail() const;
  // MontaTextoCorrecao of the letter's irregularities.
  std::string TextoCorrecaoCarta();
  // The NF-e of the loaded invoice from its filed XML, marked cancelled by its status.
  bool CarregaDanfeNota();
  // The filed XML made the extra attachment of the DANFE e-mail that
  // follows in the operation, when VerificaEnvioEmail.
  void AnexaXMLAoEmailDanfe(const std::string& Xml);
  TKvSaidaDanfe FSaidaDanfe{Danfe};
  TKvSaidaDamdfe FSaidaDamdfe{DAMDFe};
  // The component's manifests signed and validated, their keys stored, the
  // lot numbered by G_LoteNFe and sent.
  void EnviaManifestos(TdfTipoEmissao FormaEmissao);
  void GravaChaveMDFe(TdfTipoEmissao FormaEmissao);
  void GravaProtocoloMDFe(TdfTipoEmissao FormaEmissao);
  // Each manifest's row found by number: the emission code (when 0) and
  // the key; with ComProtocolo the authorisation's status and protocol.
  void GravaManifestos(TdfTipoEmissao FormaEmissao, bool ComProtocolo);
  // Saves cdsMDF or raises MsgErroGravacaoManifesto.
  void GravaMDF();
  // The authorised manifests' XML moved from the save folder to the month's.
  void MoveXMLMDFeAutorizado();
  // The signed manifest issued in contingency filed at CaminhoXMLMDFe.
  void ArquivaMDFeContingencia();
  // The manifest of that key re-read and its one event (Detalhe completes
  // it) sent in a lot numbered by G_LoteNFe; the log of the answer. The send's
  // result; an answer other than 135 or 136 raises.
  bool EnviaEventoManifesto(int PkMDF, TdfTpEvento Tipo, const std::function<void(MDFe::TInfEvento&)>& Detalhe);
  // The answered event of the last send.
  const MDFe::TRetInfEvento& EventoRespondidoMDFe();
  // The lot of the component's notes signed, validated and sent with its
  // emission code and key stored first.
  void EnviaLoteNFe(TdfTipoEmissao FormaEmissao);
  // DPEC: the notes signed, validated, their code 4 and key stored, and
  // their EPEC sent to the national environment; each registered note's
  // protocol stored and its signed XML filed for the later send to the
  // state (TransmiteNotaDPEC), the refusals shown with their reasons. The
  // DANFE printed (Imprime) when every EPEC was registered; their success.
  bool RegistraEPEC(bool Imprime);
  void GravaProtocoloEPEC(NotaFiscal& Nota, const TRetInfEvento& Registro);
  bool EnviaLoteDPEC();
  // The notes signed (one loaded signed kept as it is) and validated, the
  // key (and with FormaEmissao its code) stored, the lot numbered by
  // G_LoteNFe and sent.
  void EnviaLote(std::optional<TdfTipoEmissao> FormaEmissao);
  void GravaFormaEmissaoEChave(std::optional<TdfTipoEmissao> FormaEmissao);
  void GravaProtocoloNFe(TdfTipoEmissao FormaEmissao);
  void GravaProtocoloDPEC();
  // The notes with a protocol of their own (or, with Denegadas, a denial at
  // their place in the answer) filed in DiretorioNFeArquivosXML/yyyy-mm,
  // the file attached to the DANFE e-mail.
  void SalvaXMLNFe(bool Denegadas);
  // The note's XML as it stands filed there (or, when that folder cannot be
  // made, in "NF-e" beside the program); its path.
  std::string ArquivaXMLNFe(NotaFiscal& Nota);
  // Saves cdsNotas with the open contingency period, or raises.
  void GravaNotasEContingencia();
  TRespostaLoteNFe RespostaLoteNFe();
  // The DANFE printed, its PDF saved when DiretorioArquivoDanfe is set, and
  // mailed when VerificaEnvioEmail; Imprime off leaves only the e-mail.
  void ImprimeSalvaEEnviaDanfe(bool Imprime);
  // The situation query's answer stored in the loaded invoice and saved
  // with the contingency period.
  void GravaSituacaoNFe(const TNFeConsulta& Consulta);
  // The re-read NF-e moved from the component's work folder to
  // DiretorioNFeArquivosXML/yyyy-mm of its issue, the target attached to
  // the DANFE e-mail.
  void MoveXMLNFeAprovada();
  void LimpaChaveNFe(int PkNota);
  // The loaded note written to DiretorioNFeArquivosXML/yyyy-mm of its
  // issue, or to the workstation's NF-e folder when that cannot be made.
  void SalvaXMLRecriado();
  // Each event of the sent letters moved from the work folder to the month
  // of its date as key-sequence-cce.xml; stops at a folder not made.
  void MoveXMLCCeTransmitida();
  // The protocol and registration of the first answered event in the letter.
  void GravaProtocoloCCe();
  // The correction letters among the events the query returned (only
  // sequence Sequencia unless 0) moved as above.
  void MoveXMLEventosCCe(int Sequencia);
  // The cancellation's event moved to key-can.xml beside the invoice's XML;
  // the target, empty when it was not moved.
  std::string MoveXMLCancelamento();
  // Whether that service answers in operation; a failed exchange counts as not.
  bool ServicoEmOperacao(TdfTipoEmissao FormaEmissao);
  // Back from security paper when a service answers again: the warning and "N".
  void SaiDoFormularioSeguranca(bool ServidorEstadual);
  void GravaEmitirFormularioSeguranca(const char* Valor);
  std::string PedeJustificativaContingencia();
  // The guide's row of the reception appended to cdsGNRE.
  void AcrescentaGNRE(int PkNota, const TValoresGNRE& Valores, const TRespostaLoteGNRE& Resposta);
  // The processed result of the receipt moved from the save folder to
  // the guide's file of the cdsGNRE row.
  void ArquivaResultadoGNRE(const std::string& Recibo);
  // MontaCaminhoArquivoGNRE of the cdsGNRE row.
  std::string ArquivoGuiaGNRE() const;
  // The company's documents, or the one of that key, with their events.
  void AbreDistribuicaoDFe(int PkEmpresa, int PkDocumento);
  // The NF-e summaries and full documents of the last distribution answer
  // into cdsDistribuicaoDFe (a stored key changed only by its full document,
  // a stored NSU left alone), a full document's XML saved with a type-2
  // event (with SempreEventoCompleto even when it has one), saved in one
  // transaction or raised; the last full document's saved path.
  std::string GravaDocumentosDistribuidos(bool SempreEventoCompleto);
  void AcrescentaEventoDistribuicao(int TipoGuardado);
  bool TemEventoDistribuicao(int TipoGuardado);
  // Kind 6's justification asked (none when cancelled); empty for the others.
  std::optional<std::string> PedeJustificativaManifestacao(int Tipo);
  // The lot of the one manifestation event sent; the first answer.
  const TRetInfEvento* EnviaManifestacao(const std::string& Chave, int Tipo, const std::string& Justificativa);
  // The answer's event row appended to the current document and saved with its XML.
  void RegistraManifestacao(const TInfEventoCollectionItem& Evento, int TipoGuardado);
  // The returned event's XML saved under Eventos (a note in mmDFe when not).
  void GuardaXMLEventoManifestacao(const TInfEventoCollectionItem& Evento);
  // The event sent; Registrada as the service registered it; the result
  // true unless unregistered or 573, the log then written.
  bool EnviaManifestacaoRegistrada(const std::string& Chave, const TTipoManifestacaoDFe& Manifestacao,
                                   const std::string& Justificativa, bool& Registrada);
  void EscreveLogManifestacao(const TTipoManifestacaoDFe& Manifestacao, const TRetInfEvento* Resposta);
  TComponentesGNREPtr FGNRE;
};
