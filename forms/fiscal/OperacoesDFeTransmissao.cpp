#include "forms/fiscal/OperacoesDFe.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibServidor.h"
#include "fiscal/core/FusoDosEstados.h"
#include "fiscal/nfe/ComponenteNFe.h"
#include "fiscal/nfe/EventoNFe.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/fiscal/ConfiguracaoNFe.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/interacao/LibMsgBox.h"
#include "platform/os/Programa.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/EventosNFe.h"
#include "regras/fiscal/RegrasNFe.h"

namespace {

bool MarcadoS(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsString() == "S"; }

TItemConferenciaNFe ItemConferencia(const TClientDataSet& Itens) {
  return {.ControlaEstoque = MarcadoS(Itens, "ControlaEstoque"),
          .FkEstoqueLcto1 = Itens.FieldByName("FK_EstoqueLcto1").AsInteger(),
          .ControlaNumeroSerie = MarcadoS(Itens, "ControlaNumeroSerie"),
          .QuantidadeNumeroSerie = Itens.FieldByName("QuantidadeNumeroSerie").AsFloat(),
          .ControlaLoteProduto = MarcadoS(Itens, "ControlaLoteProduto"),
          .QuantidadeLoteProduto = Itens.FieldByName("QuantidadeLoteProduto").AsFloat(),
          .QuantidadeItem = Itens.FieldByName("QuantidadeItem").AsFloat()};
}

// The component keeps the exchanged files while the lot goes out only when
// the workstation's GravaXMLTemp is "S"; off again at the end, also on failure.
class TArquivosDoEnvio {
public:
  explicit TArquivosDoEnvio(TVEZuNFe& NFe) : FNFe(NFe) {
    const std::string Valor = LeIniCliente("NF-e", "GravaXMLTemp", "N");
    if (Valor == "N") GravaIniCliente("NF-e", "GravaXMLTemp", Valor);
    FNFe.Configuracoes().Arquivos().Salvar = Valor == "S";
  }
  ~TArquivosDoEnvio() { FNFe.Configuracoes().Arquivos().Salvar = false; }
  TArquivosDoEnvio(const TArquivosDoEnvio&) = delete;
  TArquivosDoEnvio& operator=(const TArquivosDoEnvio&) = delete;

private:
  TVEZuNFe& FNFe;
};

// The answer's protocol at the note's place in the lot, if any.
const TProtDFeCollectionItem* ProtocoloNaPosicao(TVEZuNFe& NFe, size_t Indice) {
  const TRetConsReciDFe* Recibo = NFe.Servicos().Retorno.RetornoRecibo.get();
  if (!Recibo || Indice >= Recibo->ProtDFe.Quantidade()) return nullptr;
  return &Recibo->ProtDFe.LeItem(Indice);
}

bool DenegadaNaPosicao(TVEZuNFe& NFe, size_t Indice) {
  const TProtDFeCollectionItem* Protocolo = ProtocoloNaPosicao(NFe, Indice);
  return Protocolo && StatusDenegado(Protocolo->cStat);
}

// The row of the note's invoice, by its number; false when not loaded.
bool LocalizaNotaDaNFe(TClientDataSet& Notas, const NotaFiscal& Nota) {
  return Notas.Locate("CODIGONOTA", {TValor::Inteiro32(Nota.NFe.ide.nNF)}, 0);
}

}  // namespace

bool TOperacoesDFe::ConfereLotesESeries() {
  std::vector<TItemConferenciaNFe> Itens;
  for (cdsItensNF.First(); !cdsItensNF.Eof(); cdsItensNF.Next()) Itens.push_back(ItemConferencia(cdsItensNF));
  cdsItensNF.First();
  const std::string Falta = ConfereLotesESeriesNFe(Itens);
  if (Falta.empty()) return true;
  Mensagem(Falta, 1);
  return false;
}

bool TOperacoesDFe::ServicoEmOperacao(TdfTipoEmissao FormaEmissao) {
  try {
    return ConsultaStatusServico(FormaEmissao);
  } catch (const EVEZuDFeException&) {
    return false;
  }
}

void TOperacoesDFe::GravaEmitirFormularioSeguranca(const char* Valor) {
  cdsConfigNFe.Edit();
  cdsConfigNFe.FieldByName("EmitirNFeFormularioSeguranca").SetAsString(Valor);
  cdsConfigNFe.Post();
  if (!cdsConfigNFe.GravaComTransacao()) throw std::runtime_error(cdsConfigNFe.UltimoErro());
}

void TOperacoesDFe::SaiDoFormularioSeguranca(bool ServidorEstadual) {
  if (!MarcadoS(cdsConfigNFe, "EmitirNFeFormularioSeguranca")) return;
  Mensagem(AvisoTrocaFormularioSeguranca(ServidorEstadual), 2);
  GravaEmitirFormularioSeguranca("N");
}

TdfTipoEmissao TOperacoesDFe::ContingenciaSVC() const {
  return ContingenciaSVCDaUF(cdsEmpresa.FieldByName("SiglaEstados").AsString());
}

void TOperacoesDFe::DefineFormaEmissao(TAcaoEmissaoNFe& Acao, TdfTipoEmissao& FormaEmissao) {
  do {
    Acao = TAcaoEmissaoNFe::Cancela;
    cdsConfigNFe.Reabre();
    if (ServicoEmOperacao(teNormal) &&
        (FormaEmissao == teNormal || FormaEmissao == teSVCAN || FormaEmissao == teSVCRS ||
         Mensagem(PerguntaRetornoServidorEstadual(FormaEmissao), 3, bmSim) == ResultadoModal::Sim)) {
      SaiDoFormularioSeguranca(true);
      FormaEmissao = teNormal;
      Acao = TAcaoEmissaoNFe::Envia;
      return;
    }
    const TdfTipoEmissao Federal = MarcadoS(cdsConfigNFe, "ContingenciaFederalScan") ? ContingenciaSVC() : teDPEC;
    if (ServicoEmOperacao(Federal) && Mensagem(PerguntaContingenciaFederal(Federal), 3, bmNao) == ResultadoModal::Sim) {
      SaiDoFormularioSeguranca(false);
      FormaEmissao = Federal;
      Acao = TAcaoEmissaoNFe::Envia;
      return;
    }
    const int Formulario = cdsConfigNFe.FieldByName("FormularioSegurancaNFe").AsInteger();
    const std::optional<TdfTipoEmissao> Papel = FormaFormularioSeguranca(Formulario);
    if (MarcadoS(cdsConfigNFe, "EmitirNFeFormularioSeguranca")) {
      Acao = Papel ? TAcaoEmissaoNFe::FormularioSeguranca : TAcaoEmissaoNFe::SemFormularioSeguranca;
      if (Papel) FormaEmissao = *Papel;
      return;
    }
    std::vector<std::string> Botoes{BotaoRetentar, BotaoCancela};
    if (Formulario != 1) Botoes.emplace_back(BotaoEmitirFS);
    switch (MensagemOpcoes(MsgFalhaComunicacaoNFe, 2, Botoes)) {
      case 0: Acao = TAcaoEmissaoNFe::Retentar; break;
      case 2:
        Acao = TAcaoEmissaoNFe::FormularioSeguranca;
        if (Papel) FormaEmissao = *Papel;
        GravaEmitirFormularioSeguranca("S");
        break;
      default: break;
    }
  } while (Acao == TAcaoEmissaoNFe::Retentar);
}

bool TOperacoesDFe::TransmiteNotaCarregada(TdfTipoEmissao FormaEmissao, bool Imprime) {
  if (!ConfereLotesESeries()) return false;
  mmDFe->SetText("");
  ConfiguraDanfe(Danfe, Empresa());
  TAcaoEmissaoNFe Acao = TAcaoEmissaoNFe::Cancela;
  DefineFormaEmissao(Acao, FormaEmissao);
  if (FormaEmissao != teNormal) {
    const TDateTime Agora = Relogio();
    RegistraEntradaContingencia(DiaDaDataHora(Agora), HoraDaDataHora(Agora));
  }
  if (Acao != TAcaoEmissaoNFe::FormularioSeguranca && Acao != TAcaoEmissaoNFe::Envia) return false;
  ConfiguraNFe(NFe, Empresa(), FormaEmissao, true, Relogio, &cdsAliquotasReforma);
  if (!CarregaNFe(false)) return false;
  NFe.Notas().GeraXmlTodasNFe();
  if (Acao == TAcaoEmissaoNFe::FormularioSeguranca) {
    // The paper form's note is signed and filed as printed, to be sent later.
    ExigeRegrasTodasNFe(NFe.Notas(), InstanteDoRelogioDoComputador(RelogioRecebimentoNFe()()));
    NFe.Notas().AssinaTodasNFe();
    NFe.Notas().ValidaTodasNFe();
    GravaProtocoloNFe(FormaEmissao);
    for (size_t I = 0; I < NFe.Notas().Quantidade(); ++I) ArquivaXMLNFe(NFe.Notas().PegaItemNFe(I));
    ImprimeOuEnviaDanfe(false, false);
    mmDFe->SetText(MontaLogFormularioSeguranca(NFe.Configuracoes().WebServices().Ambiente, FormaEmissao));
    return false;
  }
  if (FormaEmissao == teDPEC) return RegistraEPEC(Imprime);
  EnviaLoteNFe(FormaEmissao);
  SalvaXMLNFe(true);
  GravaProtocoloNFe(FormaEmissao);
  const TRespostaLoteNFe Resposta = RespostaLoteNFe();
  mmDFe->SetText(MontaLogTransmissaoNFe(Resposta));
  if (Resposta.Status == 204) LeAprovacaoNota(cdsNotas.FieldByName("PK").AsInteger(), true);
  if (StatusAutorizado(Resposta.Status)) ImprimeSalvaEEnviaDanfe(Imprime);
  return TransmissaoAceita(Resposta.Status);
}

bool TOperacoesDFe::RegistraEPEC(bool Imprime) {
  const TArquivosDoEnvio Arquivos(NFe);
  ExigeRegrasTodasNFe(NFe.Notas(), InstanteDoRelogioDoComputador(RelogioRecebimentoNFe()()));
  NFe.Notas().AssinaTodasNFe();
  NFe.Notas().ValidaTodasNFe();
  GravaFormaEmissaoEChave(teDPEC);
  TInfEventoCollection& Eventos = NFe.LoteEventos().Evento;
  Eventos.Limpa();
  // The event's moment in Brasília, the national environment's clock.
  const TFusoLido Agora = HoraLocalDaUf("DF", InstanteDoRelogioDoComputador(Relogio()));
  for (size_t I = 0; I < NFe.Notas().Quantidade(); ++I)
    PreencheEventoEPEC(NFe.Notas().PegaItemNFe(I).NFe, Agora, Eventos.CriaItemNFe().infEvento);
  NFe.EnviaEventoNFe(LeGenerator("G_LoteNFe"));
  const TRetEventoNFe& Lote = *NFe.Servicos().EnvEvento.EventoRetorno;
  const int StatusLote = NFe.Servicos().EnvEvento.cStat;
  std::string Log, Recusas;
  for (size_t I = 0; I < Eventos.Quantidade(); ++I) {
    const TInfEventoCollectionItem& Evento = Eventos.PegaItemNFe(I);
    TRespostaEventoNFe Resposta = RespostaEventoNFe(Lote, &Evento.RetInfEvento);
    if (Resposta.chNFe.empty()) Resposta.chNFe = Evento.infEvento.chNFe;
    Log += (Log.empty() ? "" : "\r") + MontaLogEventoNFe(EventoLogEPEC, Resposta);
    if (EventoNFeRegistrado(StatusLote, Resposta.cStat, false))
      GravaProtocoloEPEC(NFe.Notas().PegaItemNFe(I), Evento.RetInfEvento);
    else
      Recusas += (Recusas.empty() ? "" : "\r\r") + MsgEPECRecusado(Resposta.chNFe, Resposta.cStat, Resposta.xMotivo);
  }
  GravaNotasEContingencia();
  mmDFe->SetText(Log);
  if (!Recusas.empty()) {
    Mensagem(Recusas, 1);
    return false;
  }
  if (Imprime) {
    ImprimeOuEnviaDanfe(false, false);
    if (!cdsEmpresa.FieldByName("DiretorioArquivoDanfe").AsString().empty()) ImprimeOuEnviaDanfe(false, true);
  }
  return true;
}

void TOperacoesDFe::GravaProtocoloEPEC(NotaFiscal& Nota, const TRetInfEvento& Registro) {
  ArquivaXMLNFe(Nota);
  if (!LocalizaNotaDaNFe(cdsNotas, Nota)) return;
  cdsNotas.Edit();
  cdsNotas.FieldByName("PROTOCOLODPEC").SetAsString(Registro.nProt);
  cdsNotas.FieldByName("DATARECEBIMENTODPEC").SetAsDateTime(DiaDaDataHora(Registro.dhRegEvento));
  cdsNotas.FieldByName("HORARECEBIMENTODPEC").SetAsDateTime(HoraDaDataHora(Registro.dhRegEvento));
  cdsNotas.Post();
}

bool TOperacoesDFe::TransmiteNotaDPEC() {
  mmDFe->SetText("");
  if (!ConfereLotesESeries()) return false;
  ConfiguraNFe(NFe, Empresa(), teDPEC, true, Relogio, &cdsAliquotasReforma);
  // The note its EPEC declared goes as it was signed then.
  if (!CarregaNFe(true)) return false;
  for (size_t I = 0; I < NFe.Notas().Quantidade(); ++I)
    if (NotaFiscal& Nota = NFe.Notas().PegaItemNFe(I); Nota.TextoXmlAssinado.empty()) Nota.GeraXml();
  if (!EnviaLoteDPEC()) return false;
  SalvaXMLNFe(false);
  GravaProtocoloDPEC();
  const TRespostaLoteNFe Resposta = RespostaLoteNFe();
  mmDFe->SetText(MontaLogTransmissaoDPEC(Resposta));
  return Resposta.Status == 100 || Resposta.Status == 105 || Resposta.Status == 150;
}

void TOperacoesDFe::ImprimeSalvaEEnviaDanfe(bool Imprime) {
  if (Imprime) {
    ImprimeOuEnviaDanfe(false, false);
    if (!cdsEmpresa.FieldByName("DiretorioArquivoDanfe").AsString().empty()) ImprimeOuEnviaDanfe(false, true);
  }
  if (VerificaEnvioEmail()) ImprimeOuEnviaDanfe(true, false);
}

void TOperacoesDFe::EnviaLoteNFe(TdfTipoEmissao FormaEmissao) {
  const TArquivosDoEnvio Arquivos(NFe);
  try {
    EnviaLote(FormaEmissao);
  } catch (const std::exception& Erro) {
    if (!ErroEnvioAceito(Erro.what())) throw;
  }
}

bool TOperacoesDFe::EnviaLoteDPEC() {
  try {
    EnviaLote(std::nullopt);
  } catch (const std::exception& Erro) {
    if (Utf8::Maiusculas(Erro.what()) != "LOTE EM PROCESSAMENTO") throw;
  }
  return true;
}

void TOperacoesDFe::EnviaLote(std::optional<TdfTipoEmissao> FormaEmissao) {
  ExigeRegrasTodasNFe(NFe.Notas(), InstanteDoRelogioDoComputador(RelogioRecebimentoNFe()()));
  for (size_t I = 0; I < NFe.Notas().Quantidade(); ++I)
    if (NotaFiscal& Nota = NFe.Notas().PegaItemNFe(I); Nota.TextoXmlAssinado.empty()) Nota.Assina();
  NFe.Notas().ValidaTodasNFe();
  GravaFormaEmissaoEChave(FormaEmissao);
  NFe.Servicos().EnviaLoteNFe(LeGenerator("G_LoteNFe"));
}

void TOperacoesDFe::GravaNotasEContingencia() {
  if (!cdsNotas.GravaComTransacao({&cdsContingenciaNFe})) throw std::runtime_error(MsgErroGravacaoNota);
}

void TOperacoesDFe::GravaFormaEmissaoEChave(std::optional<TdfTipoEmissao> FormaEmissao) {
  for (size_t I = 0; I < NFe.Notas().Quantidade(); ++I) {
    const NotaFiscal& Nota = NFe.Notas().PegaItemNFe(I);
    if (!LocalizaNotaDaNFe(cdsNotas, Nota)) continue;
    cdsNotas.Edit();
    if (FormaEmissao) {
      TField& Forma = cdsNotas.FieldByName("FORMAEMISSAONFE");
      Forma.SetAsInteger(FormaEmissaoAntesDoEnvio(Forma.AsInteger(), *FormaEmissao, MarcadoS(cdsNotas, "NOTAEMITIDA")));
    }
    cdsNotas.FieldByName("CHAVENFE").SetAsString(ChaveDoIdNFe(Nota.NFe.infNFe.Id));
    cdsNotas.Post();
  }
  if (!FormaEmissao)
    GravaNotasEContingencia();
  else if (!cdsNotas.GravaComTransacao())
    throw std::runtime_error(MsgErroGravacaoNota);
}

void TOperacoesDFe::GravaProtocoloNFe(TdfTipoEmissao FormaEmissao) {
  const std::string Recibo = NFe.Servicos().Retorno.Recibo;
  for (size_t I = 0; I < NFe.Notas().Quantidade(); ++I) {
    const NotaFiscal& Nota = NFe.Notas().PegaItemNFe(I);
    if (!LocalizaNotaDaNFe(cdsNotas, Nota)) continue;
    cdsNotas.Edit();
    TField& Forma = cdsNotas.FieldByName("FORMAEMISSAONFE");
    Forma.SetAsInteger(FormaEmissaoComProtocolo(Forma.AsInteger(), FormaEmissao, MarcadoS(cdsNotas, "NOTAEMITIDA")));
    cdsNotas.FieldByName("CHAVENFE").SetAsString(ChaveDoIdNFe(Nota.NFe.infNFe.Id));
    const bool Denegada = DenegadaNaPosicao(NFe, I);
    if (Denegada || GravaProtocoloProprio(Nota.NFe.procNFe.cStat, FormaEmissao)) {
      const TProtDFeCollectionItem* NaPosicao = ProtocoloNaPosicao(NFe, I);
      const std::string Protocolo = NaPosicao ? NaPosicao->nProt : Nota.NFe.procNFe.nProt;
      const TDateTime Recebimento = NaPosicao ? NaPosicao->dhRecbto : Nota.NFe.procNFe.dhRecbto;
      cdsNotas.FieldByName("STATUSNOTA").SetAsString(Denegada ? "D" : "T");
      cdsNotas.FieldByName("PROTOCOLONFE").SetAsString(Protocolo);
      cdsNotas.FieldByName("DATARECEBIMENTONFE").SetAsDateTime(DiaDaDataHora(Recebimento));
      cdsNotas.FieldByName("HORARECEBIMENTONFE").SetAsDateTime(HoraDaDataHora(Recebimento));
      cdsNotas.FieldByName("RECIBONFE").SetAsString(Recibo);
    }
    cdsNotas.Post();
  }
  GravaNotasEContingencia();
}

void TOperacoesDFe::GravaProtocoloDPEC() {
  const std::string Recibo = NFe.Servicos().Retorno.Recibo;
  for (size_t I = 0; I < NFe.Notas().Quantidade(); ++I) {
    const NotaFiscal& Nota = NFe.Notas().PegaItemNFe(I);
    if (!LocalizaNotaDaNFe(cdsNotas, Nota)) continue;
    cdsNotas.Edit();
    cdsNotas.FieldByName("FORMAEMISSAONFE").SetAsInteger(teDPEC + 1);
    cdsNotas.FieldByName("CHAVENFE").SetAsString(ChaveDoIdNFe(Nota.NFe.infNFe.Id));
    cdsNotas.FieldByName("STATUSNOTA").SetAsString("T");
    if (const TProtDFeCollectionItem* Protocolo = ProtocoloNaPosicao(NFe, I)) {
      cdsNotas.FieldByName("PROTOCOLONFE").SetAsString(Protocolo->nProt);
      cdsNotas.FieldByName("DATARECEBIMENTONFE").SetAsDateTime(DiaDaDataHora(Protocolo->dhRecbto));
      cdsNotas.FieldByName("HORARECEBIMENTONFE").SetAsDateTime(HoraDaDataHora(Protocolo->dhRecbto));
    }
    cdsNotas.FieldByName("RECIBONFE").SetAsString(Recibo);
    cdsNotas.Post();
  }
  GravaNotasEContingencia();
}

void TOperacoesDFe::SalvaXMLNFe(bool Denegadas) {
  for (size_t I = 0; I < NFe.Notas().Quantidade(); ++I) {
    NotaFiscal& Nota = NFe.Notas().PegaItemNFe(I);
    if (!TComponenteNFe::VerificaStatusProcessado(Nota.PegaCStat()) && !(Denegadas && DenegadaNaPosicao(NFe, I)))
      continue;
    AnexaXMLAoEmailDanfe(ArquivaXMLNFe(Nota));
  }
}

std::string TOperacoesDFe::ArquivaXMLNFe(NotaFiscal& Nota) {
  const std::string Pasta = cdsEmpresa.FieldByName("DiretorioNFeArquivosXML").AsString();
  const std::filesystem::path Caminho = MontaCaminhoXMLNFe(Pasta, Nota.NFe.ide.dEmi, ChaveDoIdNFe(Nota.NFe.infNFe.Id));
  std::filesystem::path PastaMes = Caminho.parent_path();
  if (!CriaPasta(PastaMes.string())) {
    Mensagem(MsgFalhaPastaXMLNFe, 1);
    PastaMes = std::filesystem::path(PastaDoPrograma()) / "NF-e";
    CriaPasta(PastaMes.string());
  }
  Nota.GravaXmlNFe(Caminho.filename().string(), PastaMes.string());
  return (PastaMes / Caminho.filename()).string();
}

TRespostaLoteNFe TOperacoesDFe::RespostaLoteNFe() {
  const TNFeRetRecepcao& Retorno = NFe.Servicos().Retorno;
  TRespostaLoteNFe R{.Ambiente = Retorno.tpAmb,
                     .VersaoAplicativo = Retorno.verAplic,
                     .Recibo = Retorno.Recibo,
                     .Status = Retorno.cStat,
                     .Protocolos = {}};
  for (size_t I = 0; const TProtDFeCollectionItem* P = ProtocoloNaPosicao(NFe, I); ++I)
    R.Protocolos.push_back(
        {.NumeroNota = I < NFe.Notas().Quantidade() ? std::to_string(NFe.Notas().PegaItemNFe(I).NFe.ide.nNF) : "",
         .Protocolo = P->nProt,
         .cStat = P->cStat,
         .xMotivo = P->xMotivo,
         .Recebimento = P->dhRecbto});
  return R;
}
