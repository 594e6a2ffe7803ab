/*
 * Runs the NF-e operations against the tax authority's web services: service status, note
 * situation, correction letters, cancellation and voiding of number ranges. An operation first
 * prepares the shared NFe component with ConfiguraNFe, then calls a service and reads the reply
 * from that same component, so two operations must not be interleaved. The reply is told in mmDFe
 * and, where it changes a document, written to its dataset. Event and note XMLs are first saved in
 * the work folder given by PathSalvar, then moved to the company's folders. What the authority has
 * accepted stands even if a later local step fails, which shapes the return values and error
 * handling.
 */
#include "forms/fiscal/OperacoesDFe.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "Lib/controls/MarcaExecucao.h"
#include "Lib/core/LibServidor.h"
#include "fiscal/nfe/EventoNFe.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/fiscal/ConfiguracaoNFe.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/Interacao.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/os/Programa.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/ConversoesDFe.h"
#include "regras/fiscal/EventosNFe.h"
#include "regras/fiscal/SituacaoNFe.h"

namespace {

// Takes a copy of the reply, so a caller may adjust it for the log without touching the component.
// Call it after Executa; protNFe and retCancNFe must be set.
TRespostaSituacaoNFe RespostaSituacao(const TNFeConsulta& Consulta) {
  return {.Ambiente = Consulta.tpAmb,
          .VersaoAplicativo = Consulta.verAplic,
          .cStat = Consulta.cStat,
          .xMotivo = Consulta.xMotivo,
          .ProtocoloAutorizacao = Consulta.protNFe->nProt,
          .ProtocoloCancelamento = Consulta.retCancNFe->nProt,
          .ProtocoloInformado = Consulta.Protocolo,
          .RecebimentoInformado = Consulta.DhRecbto};
}

std::vector<TEventoLogNFe> EventosDaConsulta(const TNFeConsulta& Consulta) {
  std::vector<TEventoLogNFe> Eventos;
  for (size_t I = 0; I < Consulta.procEventoNFe->Quantidade(); ++I) {
    const TRetEventoNFe& Evento = Consulta.procEventoNFe->PegaItem(I).RetEventoNFe;
    const TRetInfEventoCollection& Respostas = Evento.retEvento;
    // Description, sequence and date come from the event itself, the protocol from the authority's
    // reply to it; an event without a reply gets an empty protocol.
    Eventos.push_back({.Descricao = Evento.InfEvento.DescreveTipoEventoNFe(),
                       .Sequencia = Evento.InfEvento.nSeqEvento,
                       .Protocolo = Respostas.Quantidade() > 0 ? Respostas.PegaItemNFe(0).RetInfEvento.nProt : "",
                       .Data = Evento.InfEvento.dhEvento});
  }
  return Eventos;
}

// The justification of the first event the query returned.
std::string JustificativaPrimeiroEvento(const TNFeConsulta& Consulta) {
  if (Consulta.procEventoNFe->Quantidade() == 0) return {};
  return Consulta.procEventoNFe->PegaItem(0).RetEventoNFe.InfEvento.detEvento.xJust;
}

// Keeps the two failures apart: movers of several events stop at SemPasta but go on after
// NaoCopiado, and MoveXMLCancelamento accepts only Movido.
enum class TMovimentoXML : uint8_t { SemPasta, NaoCopiado, Movido };

// Copied over any file of that name, the folder made first, and the source
// deleted after a good copy; a missing source counts as moved. The folder
// not made is told.
TMovimentoXML MoveXMLParaPasta(const std::filesystem::path& Origem, const std::filesystem::path& Destino) {
  const std::string Pasta = Destino.parent_path().string();
  // Tested before the source, so a folder that cannot be made is told even when there is no file
  // to move.
  if (!CriaPasta(Pasta)) {
    Mensagem("Falha na criação do Diretório para Arquivos de NF-e Geradas.\rNecessário mover manualmente o arquivo: \r" +
                 Origem.filename().string() + "\rde: " + Origem.parent_path().string() + "\rpara: " + Pasta,
             1);
    return TMovimentoXML::SemPasta;
  }
  if (!std::filesystem::exists(Origem)) return TMovimentoXML::Movido;
  // A failed copy shows no message here and leaves the source in the work folder.
  if (!CopiaArquivo(Origem.string(), Destino.string(), true, true, false, false, false, false))
    return TMovimentoXML::NaoCopiado;
  ApagaArquivo(Origem.string(), true);
  return TMovimentoXML::Movido;
}

// Whether the rows were saved; the database's refusal, which raises, counts
// as a failed save.
bool GravouEvento(TKvClientDataSet& Dados) {
  // Both kinds of failure become one answer, and the caller decides what it means: LimpaChaveNFe
  // ignores it, CancelaNota shows a message and GravaProtocoloCCe raises.
  try {
    return Dados.GravaComTransacao();
  } catch (const std::exception&) {
    return false;
  }
}

// The registered event of the work folder W filed as Destino (empty: a
// key that cannot name a file, skipped); false when its folder was not made.
bool ArquivaEventoTrabalho(const std::string& W, const std::string& NomeTrabalho, const std::string& Destino) {
  if (NomeTrabalho.empty() || Destino.empty()) return true;
  // A failed copy still counts as true: of three events whose second cannot be copied, the third
  // is still tried.
  return MoveXMLParaPasta(std::filesystem::path(W) / NomeTrabalho, Destino) != TMovimentoXML::SemPasta;
}

}  // namespace

// The form of issue comes straight from the caller here, not from EmissaoDaOperacao, so any
// service can be asked about whatever form is in use.
bool TOperacoesDFe::ConsultaStatusServico(TdfTipoEmissao FormaEmissao) {
  ConfiguraNFe(NFe, Empresa(), FormaEmissao, true, Relogio);
  TNFeStatusServico& Status = NFe.Servicos().StatusServico;
  const bool EmOperacao = Status.Executa();
  mmDFe->SetText(MontaLogStatusServico(FormaEmissao, {.Ambiente = Status.tpAmb,
                                                      .VersaoAplicativo = Status.verAplic,
                                                      .cStat = Status.cStat,
                                                      .xMotivo = Status.xMotivo,
                                                      .Recebimento = Status.dhRecbto,
                                                      .Observacao = Status.xObs}));
  return EmOperacao;
}

// There is no way out without a valid text. A dismissed question is asked again with the last
// text, and a refused one comes back for editing instead of being lost.
std::string TOperacoesDFe::PedeJustificativaContingencia() {
  std::string Justificativa = JustificativaContingenciaInicial;
  for (;;) {
    const std::optional<std::string> Resposta = PerguntaTexto("Contingência", "Justificativa", Justificativa);
    if (!Resposta) continue;
    Justificativa = *Resposta;
    if (JustificativaContingenciaValida(Justificativa)) return Justificativa;
    Mensagem(MsgJustificativaContingenciaCurta, 1);
  }
}

// Does nothing when cdsContingenciaNFe already has a row, so a contingency under way is not
// entered twice. The new row is only posted; GravaSituacaoNFe then saves it together with the
// note.
void TOperacoesDFe::RegistraEntradaContingencia(TDateTime Data, TDateTime Hora) {
  if (!cdsContingenciaNFe.IsEmpty()) return;
  const std::string Justificativa = PedeJustificativaContingencia();
  cdsContingenciaNFe.Append();
  cdsContingenciaNFe.FieldByName("PK").SetAsInteger(LeGenerator("G_CONTINGENCIANFE"));
  cdsContingenciaNFe.FieldByName("DataEntrada").SetAsDateTime(Data);
  cdsContingenciaNFe.FieldByName("HoraEntrada").SetAsDateTime(Hora);
  cdsContingenciaNFe.FieldByName("Justificativa").SetAsString(Justificativa);
  cdsContingenciaNFe.Post();
}

// Queries any key, with or without a note behind it: PkNota 0 means that there is no local note to
// correct.
bool TOperacoesDFe::ConsultaSituacaoNFe(const std::string& Chave, const std::string& UF, int PkNota) {
  const std::string Digitos = ChaveSomenteDigitos(Chave);
  const TEmissaoNFe Emissao = EmissaoDaOperacao(TOperacaoNFe::ConsultaNFe, {.ChaveNFe = Digitos});
  ConfiguraNFe(NFe, Empresa(), Emissao.FormaEmissao, Emissao.CarregaCertificado, Relogio);
  TNFeConsulta& Consulta = NFe.Servicos().Consulta;
  Consulta.AtribuiChave(Digitos);
  // Set after ConfiguraNFe, which prepares the same configuration; an empty UF keeps the state
  // configured there.
  if (!UF.empty()) NFe.Configuracoes().WebServices().AtribuiUF(UF);
  const bool Sucesso = Consulta.Executa();
  // The key is erased only if the query failed because the authority does not know it. Any other
  // failure, such as a service out of reach, must not cost the note its key.
  if (!Sucesso && PkNota != 0 && ChaveDesconhecidaNFe(Consulta.cStat)) LimpaChaveNFe(PkNota);
  mmDFe->SetText(MontaLogSituacaoNFe(RespostaSituacao(Consulta)) + MontaLogEventosNFe(EventosDaConsulta(Consulta)));
  return Sucesso;
}

// Reopens cdsNotas on this note and leaves it closed, so a caller that needs the note afterwards
// has to open it again.
void TOperacoesDFe::LimpaChaveNFe(int PkNota) {
  AbreNotaFiscal(PkNota);
  if (!cdsNotas.IsEmpty()) {
    cdsNotas.Edit();
    cdsNotas.FieldByName("CHAVENFE").SetAsString("");
    cdsNotas.Post();
    GravouEvento(cdsNotas);  // a failed save leaves the key as it was
  }
  cdsNotas.Close();
}

// Rebuilds and signs the note's XML from the database, queries its key, and only for a final
// status updates the note, files the XML and, if asked, prints. The result is that of the query,
// not of the saving or printing.
bool TOperacoesDFe::LeAprovacaoNota(int PkNota, bool Imprime) {
  AbreNotaFiscal(PkNota);
  ConfiguraDanfe(Danfe, Empresa());
  const std::string Chave = cdsNotas.FieldByName("CHAVENFE").AsString();
  const TEmissaoNFe Emissao =
      EmissaoDaOperacao(TOperacaoNFe::LeituraAprovacao,
                        {.FormaEmissaoNFe = cdsNotas.FieldByName("FORMAEMISSAONFE").AsInteger(), .ChaveNFe = Chave});
  ConfiguraNFe(NFe, Empresa(), Emissao.FormaEmissao, Emissao.CarregaCertificado, Relogio);
  // A note that cannot be loaded ends here, before any query is made.
  if (!CarregaNFe(true)) return false;
  NotaFiscal& Nota = NFe.Notas().PegaItemNFe(0);
  // Generated, signed and then saved: the signature covers the generated content, and the file
  // must hold both.
  Nota.GeraXml();
  Nota.Assina();
  const std::string Arquivo = NomeArquivoXMLNFe(Nota.PegaNumId());
  const std::string PastaTrabalho = NFe.Configuracoes().Arquivos().PathSalvar();
  Nota.GravaXmlNFe(Arquivo, PastaTrabalho);
  TNFeConsulta& Consulta = NFe.Servicos().Consulta;
  Consulta.AtribuiChave(Chave);
  const bool Sucesso = Consulta.Executa();
  const TRespostaSituacaoNFe Resposta = RespostaSituacao(Consulta);
  // This status gets its own log text and ends the operation, so the note and its work file stay
  // as they are.
  if (Consulta.cStat == 656) {
    mmDFe->SetText(mmDFe->Text() + MontaLogConsumoIndevido(Resposta));
    return Sucesso;
  }
  mmDFe->SetText(mmDFe->Text() + MontaLogSituacaoNFe(Resposta));
  const int Status = Consulta.cStat;
  // Any status but these three is only logged, which also keeps GravaSituacaoNFe from recording it
  // as authorised.
  if (!StatusAutorizado(Status) && !StatusCancelado(Status) && !StatusDenegado(Status)) return Sucesso;
  GravaSituacaoNFe(Consulta);
  // The note now holds the authority's protocol: written again before it is filed.
  Nota.GravaXmlNFe(Arquivo, PastaTrabalho);
  // Comes before printing because it also hands the filed XML to the DANFE e-mail.
  MoveXMLNFeAprovada();
  // Cancelled and denied notes are recorded and filed, but not printed from here.
  if (Imprime && StatusAutorizado(Status)) ImprimeSalvaEEnviaDanfe(true);
  return Sucesso;
}

// Expects an authorised, cancelled or denied status: whatever is neither cancelled nor denied is
// recorded as "T". cdsNotas must be open on the note queried.
void TOperacoesDFe::GravaSituacaoNFe(const TNFeConsulta& Consulta) {
  cdsNotas.Edit();
  if (StatusCancelado(Consulta.cStat)) {
    cdsNotas.FieldByName("STATUSNOTA").SetAsString("C");
    cdsNotas.FieldByName("PROTOCOLONFE").SetAsString(Consulta.retCancNFe->nProt);
    cdsNotas.FieldByName("DATARECEBIMENTONFE").SetAsDateTime(DiaDaDataHora(Consulta.retCancNFe->dhRecbto));
    cdsNotas.FieldByName("HORARECEBIMENTONFE").SetAsDateTime(HoraDaDataHora(Consulta.retCancNFe->dhRecbto));
    cdsNotas.FieldByName("PROTOCOLOCANCNFE").SetAsString(Consulta.Protocolo);
    // Only the first event returned is looked at; with no events the reason becomes empty.
    cdsNotas.FieldByName("MOTIVOCANCELAMENTO").SetAsString(JustificativaPrimeiroEvento(Consulta));
    cdsNotas.FieldByName("DATACANCELAMENTO").SetAsDateTime(Consulta.DhRecbto);
  } else {
    cdsNotas.FieldByName("STATUSNOTA").SetAsString(StatusDenegado(Consulta.cStat) ? "D" : "T");
    cdsNotas.FieldByName("PROTOCOLONFE").SetAsString(Consulta.Protocolo);
    cdsNotas.FieldByName("DATARECEBIMENTONFE").SetAsDateTime(DiaDaDataHora(Consulta.DhRecbto));
    cdsNotas.FieldByName("HORARECEBIMENTONFE").SetAsDateTime(HoraDaDataHora(Consulta.DhRecbto));
  }
  cdsNotas.Post();
  // The contingency row is added before the save, so that one call stores it with the note. It may
  // stop to ask the user for the justification.
  if (ChaveSerieSCAN(cdsNotas.FieldByName("CHAVENFE").AsString()))
    RegistraEntradaContingencia(DiaDaDataHora(Consulta.DhRecbto), HoraDaDataHora(Consulta.DhRecbto));
  GravaNotasEContingencia();
}

// Reads key and issue date from cdsNotas, so the note must still be open.
void TOperacoesDFe::MoveXMLNFeAprovada() {
  const std::string Chave = cdsNotas.FieldByName("CHAVENFE").AsString();
  const std::filesystem::path Destino =
      MontaCaminhoXMLNFe(cdsEmpresa.FieldByName("DiretorioNFeArquivosXML").AsString(),
                         cdsNotas.FieldByName("DATAEMISSAO").AsDateTime(), Chave);
  // The file has the same name in both folders, so the destination's name also finds the source;
  // NomeArquivoXMLNFe and MontaCaminhoXMLNFe must keep agreeing on it.
  MoveXMLParaPasta(std::filesystem::path(NFe.Configuracoes().Arquivos().PathSalvar()) / Destino.filename(), Destino);
  AnexaXMLAoEmailDanfe(Destino.string());
}

// Works on the current row of cdsNFEntrada, a note received from someone else, and updates that
// row when the status is final.
bool TOperacoesDFe::ConsultaSituacaoNFeRecebida() {
  const TClientDataSet& N = cdsNFEntrada;
  const TEmissaoNFe Emissao = EmissaoDaOperacao(TOperacaoNFe::ConsultaNFeRecebida,
                                                {.FormaEmissaoNFe = N.FieldByName("FormaEmissaoNFe").AsInteger()});
  ConfiguraNFe(NFe, Empresa(), Emissao.FormaEmissao, Emissao.CarregaCertificado, Relogio);
  TNFeConsulta& Consulta = NFe.Servicos().Consulta;
  Consulta.AtribuiChave(ChaveSomenteDigitos(N.FieldByName("ChaveNFe").AsString()));
  // The state is taken from the note's own row, as its issuer need not be in the company's state.
  NFe.Configuracoes().WebServices().AtribuiUF(N.FieldByName("SiglaEstados").AsString());
  const bool Sucesso = Consulta.Executa();
  // A copy, so the change below affects only the log; the fields further down are filled from
  // Consulta.
  TRespostaSituacaoNFe Resposta = RespostaSituacao(Consulta);
  // The authorisation's protocol heads this report also for a cancelled one.
  Resposta.ProtocoloCancelamento = Resposta.ProtocoloAutorizacao;
  mmDFe->SetText(MontaLogSituacaoNFe(Resposta) + MontaLogEventosNFe(EventosDaConsulta(Consulta)));
  const int Status = Consulta.cStat;
  if (!StatusAutorizado(Status) && !StatusCancelado(Status) && !StatusDenegado(Status)) return Sucesso;
  cdsNFEntrada.Edit();
  cdsNFEntrada.FieldByName("ProtocoloNFe").SetAsString(Consulta.protNFe->nProt);
  cdsNFEntrada.FieldByName("DataRecebimentoNFe").SetAsDateTime(DiaDaDataHora(Consulta.DhRecbto));
  cdsNFEntrada.FieldByName("HoraRecebimentoNFe").SetAsDateTime(HoraDaDataHora(Consulta.DhRecbto));
  // Cancelled is tested before denied, and after the check above the remaining "T" can only be an
  // authorised note.
  cdsNFEntrada.FieldByName("StatusNota").SetAsString(StatusCancelado(Status)   ? "C"
                                                     : StatusDenegado(Status) ? "D"
                                                                              : "T");
  // Written only for a cancelled note, so the other statuses leave the field as it was.
  if (StatusCancelado(Status)) cdsNFEntrada.FieldByName("ProtocoloCancNFe").SetAsString(Consulta.Protocolo);
  cdsNFEntrada.Post();
  if (!GravouEvento(cdsNFEntrada)) throw std::runtime_error(MsgErroGravacaoNFeRecebida);
  return Sucesso;
}

// Builds the XML of an issued note again and files it once the authority confirms the
// authorisation. Unlike LeAprovacaoNota, it writes nothing to the note's record.
bool TOperacoesDFe::RecriaXMLAprovado(int PkNota) {
  AbreNotaFiscal(PkNota);
  const std::string Chave = cdsNotas.FieldByName("CHAVENFE").AsString();
  const TEmissaoNFe Emissao =
      EmissaoDaOperacao(TOperacaoNFe::RecriacaoXML,
                        {.FormaEmissaoNFe = cdsNotas.FieldByName("FORMAEMISSAONFE").AsInteger(), .ChaveNFe = Chave});
  ConfiguraNFe(NFe, Empresa(), Emissao.FormaEmissao, Emissao.CarregaCertificado, Relogio);
  ConfiguraDanfe(Danfe, Empresa());
  if (!CarregaNFe(false)) return false;
  NotaFiscal& Nota = NFe.Notas().PegaItemNFe(0);
  Nota.GeraXml();
  Nota.Assina();
  Nota.GravaXmlNFe(NomeArquivoXMLNFe(Nota.PegaNumId()), NFe.Configuracoes().Arquivos().PathSalvar());
  TNFeConsulta& Consulta = NFe.Servicos().Consulta;
  Consulta.AtribuiChave(Chave);
  const bool Sucesso = Consulta.Executa();
  mmDFe->SetText(MontaLogRespostaProtocolo({.Ambiente = Consulta.tpAmb,
                                            .VersaoAplicativo = Consulta.verAplic,
                                            .Protocolo = Consulta.Protocolo,
                                            .cStat = Consulta.cStat,
                                            .xMotivo = Consulta.xMotivo,
                                            .Recebimento = Consulta.DhRecbto}));
  // Has to stand before SalvaXMLRecriado and lasts until the method returns, so the filing runs
  // under it.
  const TMarcaExecucao Salvar(NFe.Configuracoes().Geral().Salvar);
  // With any other status the XML stays only in the work folder.
  if (StatusAutorizado(Consulta.cStat)) SalvaXMLRecriado();
  return Sucesso;
}

// Files the note at position 0, the one RecriaXMLAprovado loaded, so it is to be called only after
// that loading and query.
void TOperacoesDFe::SalvaXMLRecriado() { ArquivaXMLNFe(NFe.Notas().PegaItemNFe(0)); }

// Sends one correction letter and returns true only if the authority registered it. Filing,
// saving, printing and mailing follow in that order; a failed save raises, so the letter is then
// neither printed nor mailed although its XML has been filed.
bool TOperacoesDFe::TransmiteCCeCarregada(int PkCarta) {
  AbreCartaCorrecao(PkCarta, 0);
  mmDFe->SetText("");
  const TClientDataSet& C = cdsCartaCorrecao;
  const std::string Chave = ChaveSomenteDigitos(C.FieldByName("CHAVENFE").AsString());
  const TEmissaoNFe Emissao = EmissaoDaOperacao(TOperacaoNFe::CCe, {.ChaveNFe = Chave});
  ConfiguraNFe(NFe, Empresa(), Emissao.FormaEmissao, Emissao.CarregaCertificado, Relogio);
  if (Leiaute310MinasGerais(cdsEmpresa.FieldByName("SiglaEstados").AsString(), Relogio(), false))
    NFe.Configuracoes().Geral().AtribuiVersaoDF(ve310);
  TInfEventoCollection& Cartas = NFe.LoteCartaCorrecao().Eventos().Evento;
  // The collection belongs to the shared component: a letter left from an earlier sending would go
  // out again and be filed again.
  Cartas.Limpa();
  const int64_t Lote = LeGenerator("G_LoteNFe");
  NFe.LoteCartaCorrecao().Eventos().idLote = Lote;
  TInfEvento& Evento = Cartas.CriaItemNFe().infEvento;
  Evento.chNFe = Chave;
  Evento.cOrgao = cdsEmpresa.FieldByName("CodigoIbgeEstado").AsInteger();
  Evento.CNPJ = SomenteDigitosDocumento(cdsEmpresa.FieldByName("Cnpj").AsString());
  // Day and hour are stored in separate fields and added into one value: day 45000 plus 0.75 gives
  // 45000.75, which is 18:00 of that day.
  Evento.dhEvento = DiaDaDataHora(C.FieldByName("DATAEMISSAO").AsDateTime()) +
                    HoraDaDataHora(C.FieldByName("HORAEMISSAO").AsDateTime());
  Evento.tpEvento = evCCe;
  // Tells apart the letters of the same note; it is also part of the file names, and
  // LeAprovacaoCartaCorrecao finds the row by it.
  Evento.nSeqEvento = C.FieldByName("NUMEROSEQUENCIACCE").AsInteger();
  Evento.versaoEvento = "1.00";
  Evento.detEvento.descEvento = "Carta de Correção";
  Evento.detEvento.xCorrecao = TextoCorrecaoCarta();
  Evento.detEvento.AtribuiCondicaoUsoNFe("");  // the standard's fixed text
  {
    // The braces end the guard right after the call, so it covers the sending alone.
    const TMarcaExecucao Salvar(NFe.Configuracoes().Arquivos().Salvar);
    NFe.EnviaCartaCorrecao(Lote);
  }
  const TRetEventoNFe& Retorno = *NFe.Servicos().EnvEvento.EventoRetorno;
  const TRespostaEventoNFe Resposta = RespostaEventoNFe(Retorno);
  mmDFe->SetText(MontaLogEventoNFe(EventoLogCCe, Resposta));
  // The status of the batch and that of the event are both needed: a batch can be accepted while
  // the event inside it is refused.
  if (!EventoNFeRegistrado(NFe.Servicos().EnvEvento.cStat, Resposta.cStat, false)) return false;
  MoveXMLCCeTransmitida();
  GravaProtocoloCCe();
  // Without a DANFE folder for the company, this step is left out.
  if (!cdsEmpresa.FieldByName("DiretorioArquivoDanfe").AsString().empty()) ImprimeOuEnviaCCe(false, true);
  EnviaEmailCCeCarregada();
  return true;
}

// Builds both paths from the events just sent, so it must run before the collection is cleared. It
// gives up at the first folder that cannot be made, while a failed copy does not stop it.
void TOperacoesDFe::MoveXMLCCeTransmitida() {
  const std::string W = NFe.Configuracoes().Arquivos().PathSalvar();
  const std::string D = cdsEmpresa.FieldByName("DiretorioNFeArquivosXML").AsString();
  const TInfEventoCollection& Cartas = NFe.LoteCartaCorrecao().Eventos().Evento;
  for (size_t I = 0; I < Cartas.Quantidade(); ++I) {
    const TInfEvento& E = Cartas.PegaItemNFe(I).infEvento;
    if (!ArquivaEventoTrabalho(W, NomeXMLEventoTrabalho(false, E.chNFe, E.nSeqEvento),
                               MontaCaminhoXMLCCe(D, E.dhEvento, E.chNFe, E.nSeqEvento)))
      return;
  }
}

// Reads the first reply without testing the count, so call it only after the event is known to be
// registered.
void TOperacoesDFe::GravaProtocoloCCe() {
  const TRetEventoNFe& Retorno = *NFe.Servicos().EnvEvento.EventoRetorno;
  const TRetInfEvento& Evento = Retorno.retEvento.PegaItemNFe(0).RetInfEvento;
  cdsCartaCorrecao.Edit();
  cdsCartaCorrecao.FieldByName("PROTOCOLOCCE").SetAsString(Evento.nProt);
  cdsCartaCorrecao.FieldByName("DATARECEBIMENTOCCE").SetAsDateTime(DiaDaDataHora(Evento.dhRegEvento));
  cdsCartaCorrecao.FieldByName("HORARECEBIMENTOCCE").SetAsDateTime(HoraDaDataHora(Evento.dhRegEvento));
  cdsCartaCorrecao.Post();
  // The letter is already registered at the authority, so a lost protocol must not pass unnoticed;
  // LeAprovacaoCartaCorrecao can fetch it again.
  if (!GravouEvento(cdsCartaCorrecao)) throw std::runtime_error(MsgErroGravacaoCCe);
}

// Queries the note and brings the protocols of its correction letters into cdsCartaCorrecao, which
// the caller must have opened. Sequencia picks one letter, and 0 takes them all.
bool TOperacoesDFe::LeAprovacaoCartaCorrecao(int Sequencia) {
  const std::string Chave = ChaveSomenteDigitos(cdsCartaCorrecao.FieldByName("CHAVENFE").AsString());
  const TEmissaoNFe Emissao = EmissaoDaOperacao(TOperacaoNFe::AprovacaoCCe, {.ChaveNFe = Chave});
  ConfiguraNFe(NFe, Empresa(), Emissao.FormaEmissao, Emissao.CarregaCertificado, Relogio);
  {
    const TMarcaExecucao Salvar(NFe.Configuracoes().Arquivos().Salvar);
    NFe.ConsultaSituacao(Chave, true);
  }
  const TNFeConsulta& Consulta = NFe.Servicos().Consulta;
  // A cancelled note also counts as success, since its earlier letters can still be read.
  const bool Sucesso = TComponenteNFe::VerificaStatusProcessado(Consulta.cStat) ||
            TComponenteNFe::VerificaStatusCancelado(Consulta.cStat);
  std::string Log = LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(Consulta.tpAmb)) +
                    LinhaLogDFe(RotuloVersaoAplicativo, Consulta.verAplic) +
                    LinhaLogDFe(RotuloProtocoloNFe, Consulta.protNFe->nProt) +
                    LinhaLogDFe(RotuloProtocoloCanc, Consulta.Protocolo) +
                    LinhaLogDFe(RotuloStatus, std::to_string(Consulta.cStat) + " - " + Consulta.xMotivo);
  // Zero means that no date came back; formatted, it would show as a date in 1899.
  if (Consulta.DhRecbto != 0)
    Log += LinhaLogDFe(RotuloRecebimento, FormatDateTime("dd/mm/yyyy hh:nn:ss", Consulta.DhRecbto));
  for (size_t I = 0; I < Consulta.procEventoNFe->Quantidade(); ++I) {
    const TRetEventoNFe& Evento = Consulta.procEventoNFe->PegaItem(I).RetEventoNFe;
    const TInfEvento& Inf = Evento.InfEvento;
    // With letters 1, 2 and 3 returned, Sequencia 2 lets only the second through and 0 lets all
    // three; events of other types are skipped.
    if (Inf.tpEvento != evCCe || (Sequencia != 0 && Inf.nSeqEvento != Sequencia)) continue;
    // Locate also moves to the row that Edit then changes. A letter missing from the dataset is
    // passed over, not added.
    if (!cdsCartaCorrecao.Locate("NUMEROSEQUENCIACCE", {TValor::Inteiro32(Inf.nSeqEvento)}, 0)) continue;
    cdsCartaCorrecao.Edit();
    cdsCartaCorrecao.FieldByName("PROTOCOLOCCE")
        .SetAsString(Evento.retEvento.Quantidade() > 0 ? Evento.retEvento.PegaItemNFe(0).RetInfEvento.nProt : "");
    cdsCartaCorrecao.FieldByName("DATARECEBIMENTOCCE").SetAsDateTime(DiaDaDataHora(Inf.dhEvento));
    cdsCartaCorrecao.FieldByName("HORARECEBIMENTOCCE").SetAsDateTime(HoraDaDataHora(Inf.dhEvento));
    cdsCartaCorrecao.Post();
  }
  mmDFe->SetText(Log + MontaLogEventosNFe(EventosDaConsulta(Consulta)));
  // Files are moved before the save, so if the save is refused and this raises, the XMLs have
  // already been filed.
  MoveXMLEventosCCe(Sequencia);
  if (!GravouEvento(cdsCartaCorrecao)) throw std::runtime_error(MsgErroGravacaoCCe);
  return Sucesso;
}

// Applies the same filter as LeAprovacaoCartaCorrecao, and the two must change together. It does
// not look at the dataset, so letters without a row are filed too.
void TOperacoesDFe::MoveXMLEventosCCe(int Sequencia) {
  const TNFeConsulta& Consulta = NFe.Servicos().Consulta;
  const std::string W = NFe.Configuracoes().Arquivos().PathSalvar();
  const std::string D = cdsEmpresa.FieldByName("DiretorioNFeArquivosXML").AsString();
  for (size_t I = 0; I < Consulta.procEventoNFe->Quantidade(); ++I) {
    const TInfEvento& E = Consulta.procEventoNFe->PegaItem(I).RetEventoNFe.InfEvento;
    if (E.tpEvento != evCCe || (Sequencia != 0 && E.nSeqEvento != Sequencia)) continue;
    if (!ArquivaEventoTrabalho(W, NomeXMLEventoTrabalho(false, E.chNFe, E.nSeqEvento),
                               MontaCaminhoXMLCCe(D, E.dhEvento, E.chNFe, E.nSeqEvento)))
      return;
  }
}

// Sends the cancellation and returns true once the authority has registered it, even if saving,
// filing or printing fails afterwards: the note is cancelled by then, and false would suggest
// trying again.
bool TOperacoesDFe::CancelaNota(int PkNota, const std::string& Justificativa) {
  cdsEmpresa.Reabre();
  cdsCancelaNFe.Params.ParamByName("iPkNota").Value = TValor::Inteiro32(PkNota);
  cdsCancelaNFe.Reabre();
  cdsContingenciaNFe.Reabre();
  const TClientDataSet& C = cdsCancelaNFe;
  const std::string Chave = ChaveSomenteDigitos(C.FieldByName("CHAVENFE").AsString());
  const TEmissaoNFe Emissao =
      EmissaoDaOperacao(TOperacaoNFe::Cancelamento,
                        {.FormaEmissaoNFe = C.FieldByName("FORMAEMISSAONFE").AsInteger(), .ChaveNFe = Chave});
  ConfiguraNFe(NFe, Empresa(), Emissao.FormaEmissao, Emissao.CarregaCertificado, Relogio);
  if (Leiaute310MinasGerais(cdsEmpresa.FieldByName("SiglaEstados").AsString(), Relogio(), true))
    NFe.Configuracoes().Geral().AtribuiVersaoDF(ve310);
  ConfiguraDanfe(Danfe, Empresa());
  // Notes and events from an earlier operation are removed, so that only this cancellation is
  // sent.
  NFe.Notas().Limpa();
  TInfEventoCollection& Eventos = NFe.LoteEventos().Evento;
  Eventos.Limpa();
  TInfEvento& Evento = Eventos.CriaItemNFe().infEvento;
  Evento.chNFe = Chave;
  Evento.CNPJ = SomenteDigitosDocumento(cdsEmpresa.FieldByName("Cnpj").AsString());
  Evento.dhEvento = Relogio();
  Evento.tpEvento = evCancelamento;
  // The authority gets the normalised text, while the database later keeps the justification as it
  // was typed.
  Evento.detEvento.xJust = NormalizaMensagem(Justificativa);
  // The cancellation must quote the protocol that authorised the note, so the note needs to have
  // it recorded.
  Evento.detEvento.nProt = C.FieldByName("PROTOCOLONFE").AsString();
  {
    const TMarcaExecucao Salvar(NFe.Configuracoes().Arquivos().Salvar);
    NFe.EnviaEventoNFe(0);
  }
  const TRespostaEventoNFe Resposta = RespostaEventoNFe(*NFe.Servicos().EnvEvento.EventoRetorno);
  mmDFe->SetText(MontaLogEventoNFe(EventoLogCancelamento, Resposta));
  if (!EventoNFeRegistrado(NFe.Servicos().EnvEvento.cStat, Resposta.cStat, true)) return false;
  cdsCancelaNFe.Edit();
  cdsCancelaNFe.FieldByName("PROTOCOLOCANCNFE").SetAsString(Resposta.nProt);
  cdsCancelaNFe.FieldByName("STATUSNOTA").SetAsString("C");
  cdsCancelaNFe.FieldByName("MOTIVOCANCELAMENTO").SetAsString(Justificativa);
  cdsCancelaNFe.FieldByName("DATACANCELAMENTO").SetAsDateTime(Resposta.dhRegEvento);
  cdsCancelaNFe.Post();
  // Without the saved status the user is told, and filing, mailing and printing are skipped.
  if (!GravouEvento(cdsCancelaNFe)) {
    Mensagem(MsgFalhaGravacaoCancelamento, 1);
    return true;
  }
  // Opened after the save, because the steps below read the note from cdsNotas and not from
  // cdsCancelaNFe.
  AbreNotaFiscal(PkNota);
  const std::string Cancelamento = MoveXMLCancelamento();
  // The note's XML and that of its cancellation are mailed together, joined by ";". This has to be
  // set before the DANFE is sent below.
  if (!Cancelamento.empty() && VerificaEnvioEmail())
    KvRelDanfe->OutrosAnexosEmail =
        MontaCaminhoXMLNFe(cdsEmpresa.FieldByName("DiretorioNFeArquivosXML").AsString(),
                           cdsNotas.FieldByName("DATAEMISSAO").AsDateTime(), Chave) +
        ";" + Cancelamento;
  // If the note cannot be loaded, only the DANFE marked as cancelled is missed; the cancellation
  // itself stands.
  if (CarregaNFe(true)) {
    NFe.Notas().GeraXmlTodasNFe();
    Danfe.MarcaCancelada = true;
    ImprimeSalvaEEnviaDanfe(true);
  }
  return true;
}

// Returns where the cancellation's XML was filed, or "" if it was not. Needs cdsNotas open on the
// note, and PathSalvar still as it was at the sending.
std::string TOperacoesDFe::MoveXMLCancelamento() {
  const std::string Chave = cdsNotas.FieldByName("CHAVENFE").AsString();
  // The sequence is fixed at 1, unlike correction letters, which are numbered.
  const std::string Nome = NomeXMLEventoTrabalho(true, Chave, 1);
  if (Nome.empty()) return {};
  const std::string Destino =
      MontaCaminhoXMLCancelamentoNFe(cdsEmpresa.FieldByName("DiretorioNFeArquivosXML").AsString(),
                                     cdsNotas.FieldByName("DATAEMISSAO").AsDateTime(), Chave);
  const std::filesystem::path Origem = std::filesystem::path(NFe.Configuracoes().Arquivos().PathSalvar()) / Nome;
  // Movido also covers a source that was not there, so the path tells where the XML belongs rather
  // than proving that it exists.
  return MoveXMLParaPasta(Origem, Destino) == TMovimentoXML::Movido ? Destino : std::string();
}

// Voids a range of unused numbers at the authority, records it and prints the form. The result
// tells whether the authority accepted it, not whether the record was saved.
bool TOperacoesDFe::InutilizaNumeracao(int PkSerie, int Modelo, int Serie, int Ano, int NotaInicial, int NotaFinal,
                                       const std::string& Justificativa) {
  const TEmissaoNFe Emissao = EmissaoDaOperacao(TOperacaoNFe::Inutilizacao, {.SerieNota = Serie});
  ConfiguraNFe(NFe, Empresa(), Emissao.FormaEmissao, Emissao.CarregaCertificado, Relogio);
  // Points the component straight at the final folder, so no move follows. It must come after
  // ConfiguraNFe, which prepares the same settings.
  NFe.Configuracoes().Arquivos().AtribuiPathSalvar(cdsEmpresa.FieldByName("DiretorioNFeArquivosXML").AsString() +
                                                   "/Inutilizadas");
  TNFeInutilizacao& Inutilizacao = NFe.Servicos().Inutilizacao;
  Inutilizacao.CNPJ = SomenteDigitosDocumento(cdsEmpresa.FieldByName("Cnpj").AsString());
  Inutilizacao.Modelo = Modelo;
  Inutilizacao.Serie = Serie;
  Inutilizacao.Ano = Ano;
  Inutilizacao.NumeroInicial = NotaInicial;
  Inutilizacao.NumeroFinal = NotaFinal;
  Inutilizacao.AtribuiJustificativa(NormalizaMensagem(Justificativa));
  // Declared outside the braces, so that the result outlives the guard.
  bool Inutilizada = false;
  {
    const TMarcaExecucao Salvar(NFe.Configuracoes().Arquivos().Salvar);
    Inutilizada = Inutilizacao.Executa();
  }
  mmDFe->SetText(MontaLogRespostaProtocolo({.Ambiente = Inutilizacao.tpAmb,
                                            .VersaoAplicativo = Inutilizacao.verAplic,
                                            .Protocolo = Inutilizacao.Protocolo,
                                            .cStat = Inutilizacao.cStat,
                                            .xMotivo = Inutilizacao.xMotivo,
                                            .Recebimento = Inutilizacao.dhRecbto}));
  // A refusal is only logged: no row is added for numbers that were not voided.
  if (!Inutilizada) return false;
  TKvClientDataSet& U = cdsInutilizaNFe;
  U.Append();
  U.FieldByName("PK").SetAsInteger(LeGenerator("G_NFEINUTILIZADA"));
  U.FieldByName("FK_SERIENOTA").SetAsInteger(PkSerie);
  U.FieldByName("NOTAINICIAL").SetAsInteger(NotaInicial);
  U.FieldByName("NOTAFINAL").SetAsInteger(NotaFinal);
  U.FieldByName("ANO").SetAsInteger(Ano);
  U.FieldByName("PROTOCOLO").SetAsString(Inutilizacao.Protocolo);
  U.FieldByName("DATA").SetAsDateTime(Inutilizacao.dhRecbto);
  // Kept as typed; only the text sent above was normalised.
  U.FieldByName("JUSTIFICATIVA").SetAsString(Justificativa);
  U.FieldByName("CODIGOMODELODF").SetAsInteger(Modelo);
  U.FieldByName("SERIENOTAFISCAL").SetAsString(std::to_string(Serie));
  U.Post();
  // The form is printed only from a saved record. If the save fails the user is told, and the
  // method still returns true because the range is already voided.
  if (GravouEvento(U))
    ImprimeFormularioInutilizacao();
  else
    Mensagem(MsgFalhaGravacaoInutilizacao, 1);
  return true;
}
