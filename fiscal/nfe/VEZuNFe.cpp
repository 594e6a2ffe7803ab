/*
 * Owns the NF-e component's parts and runs its operations over them. Queries, event batches and
 * distribution requests share one pattern: fill the fields of a service object in FServicos, run
 * it, and pass a refusal to TrataErro. Correction letters are copied into the same event batch
 * that other events use, so both kinds leave through EnviaEventoNFe. The DANFE report is the one
 * part not owned; the two objects point at each other and must be unlinked from both sides.
 */
#include "fiscal/nfe/VEZuNFe.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/nfe/DFeDANFeReport.h"
#include "fiscal/nfe/EventoNFe.h"
#include "fiscal/nfe/InutNFe.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "platform/base/Texto.h"

TCartaCorrecao::TCartaCorrecao() : FEventos(std::make_unique<TEventoNFe>()) {}
// Defined here, where TEventoNFe is a complete type: the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
TCartaCorrecao::~TCartaCorrecao() = default;

TVEZuNFe::TVEZuNFe() {
  FNotas = std::make_unique<TNotasFiscais>(*this);
  FLoteCartaCorrecao = std::make_unique<TCartaCorrecao>();
  FLoteEventos = std::make_unique<TEventoNFe>();
  FPedidoInutilizacao = std::make_unique<TinutNFe>();
  FServicos = std::make_unique<TWebServices>(*this);
}

TVEZuNFe::~TVEZuNFe() {
  // The report may outlive the component, so it is told to let go before the pointer it holds
  // dangles.
  if (FDANFE) FDANFE->TrataNotificacao(this);
}

void TVEZuNFe::AtribuiDANFE(TVEZuDFeDANFeReport* Valor) {
  if (Valor == FDANFE) return;
  TVEZuDFeDANFeReport* Antigo = FDANFE;
  // Stored before either report is called: if AtribuiVEZuNFe calls back with the same report, the
  // first line returns and the recursion ends.
  FDANFE = Valor;
  if (Antigo && Antigo->VEZuNFe() == this) Antigo->AtribuiVEZuNFe(nullptr);
  if (Valor && Valor->VEZuNFe() != this) Valor->AtribuiVEZuNFe(this);
}

void TVEZuNFe::TrataNotificacao(const TVEZuDFeDANFeReport* Removido) {
  if (Removido && Removido == FDANFE) FDANFE = nullptr;
}

std::optional<TdfTipoImpressao> TVEZuNFe::TipoDANFE() const {
  if (!FDANFE) return std::nullopt;
  return FDANFE->TipoDANFE();
}

bool TVEZuNFe::ConsultaSituacao(const std::string& Chave, bool ExtrairEventos) {
  TNFeConsulta& Consulta = FServicos->Consulta;
  // A key made only of spaces counts as no key and selects the loaded notes.
  if (Utf8::Apara(Chave).empty()) {
    if (FNotas->Quantidade() == 0) {
      TrataErro("ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!");
      return false;
    }
    for (size_t I = 0; I < FNotas->Quantidade(); ++I) {
      Consulta.AtribuiChave(FNotas->PegaItemNFe(I).PegaNumId());
      Consulta.ExtrairEventos = ExtrairEventos;
      Consulta.Executa();
    }
    return true;
  }
  // Destroys the loaded notes, so references obtained earlier from PegaItemNFe are no longer
  // valid.
  FNotas->Limpa();
  Consulta.AtribuiChave(Chave);
  Consulta.ExtrairEventos = ExtrairEventos;
  Consulta.Executa();
  return true;
}

bool TVEZuNFe::EnviaCartaCorrecao(int64_t Lote) {
  // Discards whatever events were waiting in LoteEventos. The letters stay in their own
  // collection, so a second call sends them again; with no letters the empty batch is refused by
  // EnviaEventoNFe.
  FLoteEventos->Evento.Limpa();
  const TInfEventoCollection& Cartas = FLoteCartaCorrecao->Eventos().Evento;
  for (size_t I = 0; I < Cartas.Quantidade(); ++I) {
    const TInfEvento& Carta = Cartas.PegaItemNFe(I).infEvento;
    TInfEvento& Evento = FLoteEventos->Evento.CriaItemNFe().infEvento;
    Evento.Id = Carta.Id;
    Evento.cOrgao = Carta.PegaCOrgao();
    Evento.tpAmb = Carta.tpAmb;
    Evento.CNPJ = Carta.CNPJ;
    Evento.chNFe = Carta.chNFe;
    Evento.dhEvento = Carta.dhEvento;
    Evento.nSeqEvento = Carta.nSeqEvento;
    Evento.versaoEvento = Carta.versaoEvento;
    Evento.detEvento.descEvento = Carta.detEvento.descEvento;
    Evento.detEvento.xCorrecao = Carta.detEvento.xCorrecao;
    Evento.detEvento.AtribuiCondicaoUsoNFe(Carta.detEvento.xCondUso);
    Evento.tpEvento = evCCe;
  }
  return EnviaEventoNFe(Lote);
}

bool TVEZuNFe::EnviaEventoNFe(int64_t Lote) {
  TInfEventoCollection& Eventos = FLoteEventos->Evento;
  if (Eventos.Quantidade() == 0) {
    TrataErro("ERRO: Nenhum Evento adicionado ao Lote");
    return false;
  }
  if (Eventos.Quantidade() > 20) {
    TrataErro(
        "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: " +
        std::to_string(Eventos.Quantidade()));
    return false;
  }
  FServicos->EnvEvento.IdLote = Lote;
  for (size_t I = 0; I < Eventos.Quantidade(); ++I) {
    TInfEvento& Evento = Eventos.PegaItemNFe(I).infEvento;
    // Sequence numbers start at 1, so 0 is taken as not filled in.
    if (Evento.nSeqEvento == 0) Evento.nSeqEvento = 1;
    // The configured environment replaces the one set in the event, including one copied from a
    // correction letter.
    Evento.tpAmb = Configuracoes().WebServices().Ambiente;
    // Without loaded notes the event goes out with the key, CNPJ and protocol the caller gave it;
    // the completion below, with its protocol query, is skipped.
    if (FNotas->Quantidade() == 0) continue;
    const std::string Chave = SomenteDigitos(Evento.chNFe);
    // An event without a key is taken to concern the first loaded note. One with a key must match
    // a loaded note, or the whole batch is refused; events before it have by then been completed
    // in place.
    const NotaFiscal* Nota = &FNotas->PegaItemNFe(0);
    if (!Chave.empty()) {
      Nota = nullptr;
      for (size_t N = 0; N < FNotas->Quantidade() && !Nota; ++N)
        if (FNotas->PegaItemNFe(N).PegaNumId() == Chave) Nota = &FNotas->PegaItemNFe(N);
      if (!Nota) {
        TrataErro("Não existe NFe com a chave [" + Chave + "] carregada");
        return false;
      }
    }
    Evento.chNFe = Chave.empty() ? Nota->PegaNumId() : Chave;
    if (Utf8::Apara(Evento.CNPJ).empty()) Evento.CNPJ = Nota->NFe.emit.CNPJCPF;
    // Only a cancellation needs the authorisation protocol. One already in the event wins, then
    // the note's own, and the service is queried last, which costs one request for each such
    // event.
    if (Evento.tpEvento != evCancelamento || !Utf8::Apara(Evento.detEvento.nProt).empty())
      continue;
    Evento.detEvento.nProt = Nota->NFe.procNFe.nProt;
    if (!Evento.detEvento.nProt.empty()) continue;
    TNFeConsulta& Consulta = FServicos->Consulta;
    Consulta.AtribuiChave(Evento.chNFe);
    if (!Consulta.Executa()) {
      TrataErro(Consulta.Msg);
      return false;
    }
    Evento.detEvento.nProt = Consulta.Protocolo;
  }
  if (!FServicos->EnvEvento.Executa()) {
    TrataErro(FServicos->EnvEvento.Msg);
    return false;
  }
  return true;
}

bool TVEZuNFe::ExecutaDistribuicaoDFe(int AcUFAutor, const std::string& ACNPJCPF,
                                      const std::string& AultNSU, const std::string& ANSU,
                                      const std::string& AchNFe) {
  TDistribuicaoDFe& Distribuicao = FServicos->DistribuicaoDFe;
  // All five fields are assigned on every call because the service object is reused; a criterion
  // from an earlier query would otherwise stay in the next one.
  Distribuicao.cUFAutor = AcUFAutor;
  Distribuicao.CNPJCPF = ACNPJCPF;
  Distribuicao.ultNSU = AultNSU;
  Distribuicao.NSU = ANSU;
  Distribuicao.chNFe = AchNFe;
  if (!Distribuicao.Executa()) {
    TrataErro(Distribuicao.Msg);
    return false;
  }
  return true;
}

bool TVEZuNFe::ConsultaDistribuicaoDFe(int AcUFAutor, const std::string& ACNPJCPF,
                                       const std::string& AultNSU, const std::string& ANSU,
                                       const std::string& AchNFe) {
  return ExecutaDistribuicaoDFe(AcUFAutor, ACNPJCPF, AultNSU, ANSU, AchNFe);
}

bool TVEZuNFe::ConsultaDistribuicaoNsu(int AcUFAutor, const std::string& ACNPJCPF,
                                       const std::string& ANSU) {
  return ExecutaDistribuicaoDFe(AcUFAutor, ACNPJCPF, "", ANSU, "");
}

bool TVEZuNFe::ConsultaDistribuicaoChave(int AcUFAutor, const std::string& ACNPJCPF,
                                         const std::string& AchNFe) {
  return ExecutaDistribuicaoDFe(AcUFAutor, ACNPJCPF, "", "", AchNFe);
}
