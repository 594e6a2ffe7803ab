#include "forms/fiscal/OperacoesDFe.h"

#include <filesystem>
#include <stdexcept>

#include "Lib/core/LibServidor.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/fiscal/ConfiguracaoNFe.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/Interacao.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/ConversoesDFe.h"
#include "regras/fiscal/SituacaoNFe.h"

namespace {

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

// Copied over any file of that name, the folder made first, and the source
// deleted after a good copy; a missing source counts as moved. False, with
// the message, when the folder cannot be made.
bool MoveXMLParaPasta(const std::filesystem::path& Origem, const std::filesystem::path& Destino) {
  const std::string Pasta = Destino.parent_path().string();
  if (!CriaPasta(Pasta)) {
    Mensagem("Falha na criação do Diretório para Arquivos de NF-e Geradas.\rNecessário mover manualmente o arquivo: \r" +
                 Origem.filename().string() + "\rde: " + Origem.parent_path().string() + "\rpara: " + Pasta,
             1);
    return false;
  }
  if (CopiaArquivo(Origem.string(), Destino.string(), true, true, false, false, false, false))
    ApagaArquivo(Origem.string(), true);
  return true;
}

}  // namespace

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

bool TOperacoesDFe::ConsultaSituacaoNFe(const std::string& Chave, const std::string& UF, int PkNota) {
  const std::string Digitos = ChaveSomenteDigitos(Chave);
  const TEmissaoNFe Emissao = EmissaoDaOperacao(TOperacaoNFe::ConsultaNFe, {.ChaveNFe = Digitos});
  ConfiguraNFe(NFe, Empresa(), Emissao.FormaEmissao, Emissao.CarregaCertificado, Relogio);
  TNFeConsulta& Consulta = NFe.Servicos().Consulta;
  Consulta.AtribuiChave(Digitos);
  if (!UF.empty()) NFe.Configuracoes().WebServices().AtribuiUF(UF);
  const bool Sucesso = Consulta.Executa();
  if (!Sucesso && PkNota != 0 && ChaveDesconhecidaNFe(Consulta.cStat)) LimpaChaveNFe(PkNota);
  mmDFe->SetText(MontaLogSituacaoNFe(RespostaSituacao(Consulta)) + MontaLogEventosNFe(EventosDaConsulta(Consulta)));
  return Sucesso;
}

void TOperacoesDFe::LimpaChaveNFe(int PkNota) {
  AbreNotaFiscal(PkNota);
  if (!cdsNotas.IsEmpty()) {
    cdsNotas.Edit();
    cdsNotas.FieldByName("CHAVENFE").SetAsString("");
    cdsNotas.Post();
    cdsNotas.GravaComTransacao();  // a failed save leaves the key as it was
  }
  cdsNotas.Close();
}

bool TOperacoesDFe::LeAprovacaoNota(int PkNota, bool Imprime) {
  AbreNotaFiscal(PkNota);
  ConfiguraDanfe(Danfe, Empresa());
  const std::string Chave = cdsNotas.FieldByName("CHAVENFE").AsString();
  const TEmissaoNFe Emissao =
      EmissaoDaOperacao(TOperacaoNFe::LeituraAprovacao,
                        {.FormaEmissaoNFe = cdsNotas.FieldByName("FORMAEMISSAONFE").AsInteger(), .ChaveNFe = Chave});
  ConfiguraNFe(NFe, Empresa(), Emissao.FormaEmissao, Emissao.CarregaCertificado, Relogio);
  if (!CarregaNFe(true)) return false;
  NotaFiscal& Nota = NFe.Notas().PegaItemNFe(0);
  Nota.GeraXml();
  Nota.Assina();
  const std::string Arquivo = NomeArquivoXMLNFe(Nota.PegaNumId());
  const std::string PastaTrabalho = NFe.Configuracoes().Arquivos().PathSalvar();
  Nota.GravaXmlNFe(Arquivo, PastaTrabalho);
  TNFeConsulta& Consulta = NFe.Servicos().Consulta;
  Consulta.AtribuiChave(Chave);
  const bool Sucesso = Consulta.Executa();
  const TRespostaSituacaoNFe Resposta = RespostaSituacao(Consulta);
  if (Consulta.cStat == 656) {
    mmDFe->SetText(mmDFe->Text() + MontaLogConsumoIndevido(Resposta));
    return Sucesso;
  }
  mmDFe->SetText(mmDFe->Text() + MontaLogSituacaoNFe(Resposta));
  const int Status = Consulta.cStat;
  if (!StatusAutorizado(Status) && !StatusCancelado(Status) && !StatusDenegado(Status)) return Sucesso;
  GravaSituacaoNFe(Consulta);
  // The note now holds the authority's protocol: written again before it is filed.
  Nota.GravaXmlNFe(Arquivo, PastaTrabalho);
  MoveXMLNFeAprovada();
  if (Imprime && StatusAutorizado(Status)) ImprimeSalvaEEnviaDanfe(true);
  return Sucesso;
}

void TOperacoesDFe::GravaSituacaoNFe(const TNFeConsulta& Consulta) {
  cdsNotas.Edit();
  if (StatusCancelado(Consulta.cStat)) {
    cdsNotas.FieldByName("STATUSNOTA").SetAsString("C");
    cdsNotas.FieldByName("PROTOCOLONFE").SetAsString(Consulta.retCancNFe->nProt);
    cdsNotas.FieldByName("DATARECEBIMENTONFE").SetAsDateTime(DiaDaDataHora(Consulta.retCancNFe->dhRecbto));
    cdsNotas.FieldByName("HORARECEBIMENTONFE").SetAsDateTime(HoraDaDataHora(Consulta.retCancNFe->dhRecbto));
    cdsNotas.FieldByName("PROTOCOLOCANCNFE").SetAsString(Consulta.Protocolo);
    cdsNotas.FieldByName("MOTIVOCANCELAMENTO").SetAsString(JustificativaPrimeiroEvento(Consulta));
    cdsNotas.FieldByName("DATACANCELAMENTO").SetAsDateTime(Consulta.DhRecbto);
  } else {
    cdsNotas.FieldByName("STATUSNOTA").SetAsString(StatusDenegado(Consulta.cStat) ? "D" : "T");
    cdsNotas.FieldByName("PROTOCOLONFE").SetAsString(Consulta.Protocolo);
    cdsNotas.FieldByName("DATARECEBIMENTONFE").SetAsDateTime(DiaDaDataHora(Consulta.DhRecbto));
    cdsNotas.FieldByName("HORARECEBIMENTONFE").SetAsDateTime(HoraDaDataHora(Consulta.DhRecbto));
  }
  cdsNotas.Post();
  if (ChaveSerieSCAN(cdsNotas.FieldByName("CHAVENFE").AsString()))
    RegistraEntradaContingencia(DiaDaDataHora(Consulta.DhRecbto), HoraDaDataHora(Consulta.DhRecbto));
  GravaNotasEContingencia();
}

void TOperacoesDFe::MoveXMLNFeAprovada() {
  const std::string Chave = cdsNotas.FieldByName("CHAVENFE").AsString();
  const std::filesystem::path Destino =
      MontaCaminhoXMLNFe(cdsEmpresa.FieldByName("DiretorioNFeArquivosXML").AsString(),
                         cdsNotas.FieldByName("DATAEMISSAO").AsDateTime(), Chave);
  MoveXMLParaPasta(std::filesystem::path(NFe.Configuracoes().Arquivos().PathSalvar()) / Destino.filename(), Destino);
  AnexaXMLAoEmailDanfe(Destino.string());
}
