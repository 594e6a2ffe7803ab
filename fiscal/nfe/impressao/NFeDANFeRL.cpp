#include "fiscal/nfe/impressao/NFeDANFeRL.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/nfe/EventoNFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "fiscal/nfe/impressao/DANFeEventoRLRetrato.h"
#include "fiscal/nfe/impressao/DANFeRLNFCe.h"
#include "fiscal/nfe/impressao/DANFeRLPaisagem.h"
#include "fiscal/nfe/impressao/DANFeRLRetrato.h"
#include "fiscal/nfe/impressao/DANFeRLSimplificado.h"
#include "fiscal/nfe/impressao/NFeDAInutRLRetrato.h"

namespace {

struct TLeiauteDANFe {
  TdfTipoImpressao Tipo;
  TClasseDANFeRL Classe;
};

// Kinds that are neither landscape nor simplified print in portrait.
constexpr TLeiauteDANFe Leiautes[] = {
    {tiRetrato, TfrlDANFeRLRetrato::Cria},
    {tiPaisagem, TfrlDANFeRLPaisagem::Cria},
    {tiSimplificado, TfrlDANFeRLSimplificado::Cria},
    {tiNFCe, TfrlDANFeRLNFCe::Cria},
};

TClasseDANFeRL ClasseDoLeiaute(TdfTipoImpressao Tipo) {
  for (const TLeiauteDANFe& L : Leiautes)
    if (L.Tipo == Tipo) return L.Classe;
  return TfrlDANFeRLRetrato::Cria;
}

std::string ChaveDaNota(const TNFe& NFe) { return SomenteDigitos(NFe.infNFe.Id); }

// The first loaded note of the event's key; none when no note has it.
const TNFe* NotaDoEvento(const TInfEventoCollectionItem& Evento, const std::vector<const TNFe*>& Notas) {
  const std::string Chave = SomenteDigitos(Evento.infEvento.chNFe);
  for (const TNFe* NFe : Notas)
    if (ChaveDaNota(*NFe) == Chave) return NFe;
  return nullptr;
}

std::ostream& Fluxo(std::ostream* Saida) {
  if (!Saida) throw EVEZuNFeException("AStream precisa estar definido");
  return *Saida;
}

// Line breaks between the names.
std::string RepeteNome(const std::string& Nome, size_t Vezes) {
  std::string Texto;
  for (size_t I = 0; I < Vezes; ++I) Texto += (I > 0 ? "\r\n" : "") + Nome;
  return Texto;
}

}  // namespace

TComponenteNFe& TVEZuNFeDANFeRL::Componente() {
  if (!VEZuNFe()) throw EVEZuNFeException("Componente VEZuNFe não associado");
  return *VEZuNFe();
}

std::vector<const TNFe*> TVEZuNFeDANFeRL::Notas(const TNFe* NFe) {
  if (NFe) return {NFe};
  std::vector<const TNFe*> Lista;
  const TNotasFiscais& Carregadas = Componente().Notas();
  for (size_t I = 0; I < Carregadas.Quantidade(); ++I) Lista.push_back(&Carregadas.PegaItemNFe(I).NFe);
  return Lista;
}

void TVEZuNFeDANFeRL::ImprimirDANFE(const TNFe* NFe) {
  TfrlDANFeRL::ImprimeNotas(ClasseDoLeiaute(TipoDANFE()), *this, Notas(NFe));
}

void TVEZuNFeDANFeRL::ImprimirDANFEPDF(const TNFe* NFe) { GravaPdf(ClasseDoLeiaute(TipoDANFE()), NFe); }

void TVEZuNFeDANFeRL::ImprimirDANFEPDF(std::ostream* Saida, const TNFe* NFe) {
  GravaPdf(ClasseDoLeiaute(TipoDANFE()), Fluxo(Saida), NFe);
}

void TVEZuNFeDANFeRL::ImprimirDANFEResumido(const TNFe* NFe) {
  TfrlDANFeRL::ImprimeNotas(ClasseResumida("ImprimirDANFEResumido"), *this, Notas(NFe));
}

void TVEZuNFeDANFeRL::ImprimirDANFEResumidoPDF(const TNFe* NFe) {
  GravaPdf(ClasseResumida("ImprimirDANFEResumidoPDF"), NFe);
}

void TVEZuNFeDANFeRL::ImprimirDANFEResumidoPDF(std::ostream* Saida, const TNFe* NFe) {
  GravaPdf(ClasseResumida("ImprimirDANFEResumidoPDF"), Fluxo(Saida), NFe);
}

TClasseDANFeRL TVEZuNFeDANFeRL::ClasseResumida(const std::string& Operacao) const {
  if (TipoDANFE() != tiNFCe) ErroNaoImplementado(Operacao);
  return TfrlDANFeRLNFCe::CriaResumido;
}

void TVEZuNFeDANFeRL::GravaPdf(TClasseDANFeRL Classe, const TNFe* NFe) {
  AtribuiArquivoPDF({});
  const std::vector<const TNFe*> Lista = Notas(NFe);
  if (Lista.empty()) return;
  const std::string Nome = TfrlDANFeRL::GravaPdfEmArquivo(Classe, *this, Lista, FArquivoSaida);
  AtribuiArquivoPDF(RepeteNome(Nome, Lista.size()));
}

void TVEZuNFeDANFeRL::GravaPdf(TClasseDANFeRL Classe, std::ostream& Destino, const TNFe* NFe) {
  const std::vector<const TNFe*> Lista = Notas(NFe);
  if (!Lista.empty()) TfrlDANFeRL::GravaPdfEmFluxo(Classe, *this, Lista, Destino);
}

std::vector<TEventoImpresso> TVEZuNFeDANFeRL::EventosImpressos(const TNFe* NFe) {
  const TInfEventoCollection& Eventos = Componente().LoteEventos().Evento;
  const std::vector<const TNFe*> Carregadas = Notas(nullptr);
  std::vector<TEventoImpresso> Lista;
  for (size_t I = 0; I < Eventos.Quantidade(); ++I) {
    const TInfEventoCollectionItem& Evento = Eventos.PegaItemNFe(I);
    Lista.push_back({&Evento, NFe || Carregadas.empty() ? NFe : NotaDoEvento(Evento, Carregadas)});
  }
  return Lista;
}

void TVEZuNFeDANFeRL::ImprimirEVENTO(const TNFe* NFe) {
  for (const TEventoImpresso& E : EventosImpressos(NFe))
    TfrlDANFeEventoRL::ImprimeEvento(TfrlDANFeEventoRLRetrato::Cria, *this, {E});
}

void TVEZuNFeDANFeRL::ImprimirEVENTOPDF(const TNFe* NFe) {
  AtribuiArquivoPDF({});
  const std::vector<TEventoImpresso> Lista = EventosImpressos(NFe);
  if (Lista.empty()) return;
  const std::string Nome = TfrlDANFeEventoRL::GravaPdfEmArquivo(TfrlDANFeEventoRLRetrato::Cria, *this,
                                                                Lista, FArquivoSaida);
  AtribuiArquivoPDF(RepeteNome(Nome, Lista.size()));
}

void TVEZuNFeDANFeRL::ImprimirEVENTOPDF(std::ostream* Saida, const TNFe* NFe) {
  std::ostream& Destino = Fluxo(Saida);
  std::vector<TEventoImpresso> Lista;
  if (NFe) {
    const TInfEventoCollection& Eventos = Componente().LoteEventos().Evento;
    for (size_t I = 0; I < Eventos.Quantidade() && Lista.empty(); ++I)
      if (NotaDoEvento(Eventos.PegaItemNFe(I), {NFe})) Lista.push_back({&Eventos.PegaItemNFe(I), NFe});
    if (Lista.empty() && Eventos.Quantidade() > 0) Lista.push_back({&Eventos.PegaItemNFe(0), nullptr});
  } else if (Notas(nullptr).empty()) {
    const TInfEventoCollection& Eventos = Componente().LoteEventos().Evento;
    if (Eventos.Quantidade() > 0) Lista.push_back({&Eventos.PegaItemNFe(0), nullptr});
  } else {
    Lista = EventosImpressos(nullptr);
  }
  if (!Lista.empty())
    TfrlDANFeEventoRL::GravaPdfEmFluxo(TfrlDANFeEventoRLRetrato::Cria, *this, Lista, Destino);
}

void TVEZuNFeDANFeRL::ImprimirINUTILIZACAO(const TNFe* NFe) {
  TfrmNFeDAInutRL::ImprimeInutilizacao(TfrmNFeDAInutRLRetrato::Cria, *this,
                                       Componente().PedidoInutilizacao(), NFe);
}

void TVEZuNFeDANFeRL::ImprimirINUTILIZACAOPDF(const TNFe* NFe) {
  AtribuiArquivoPDF({});
  const TinutNFe& Inutilizacao = Componente().PedidoInutilizacao();
  AtribuiArquivoPDF(TfrmNFeDAInutRL::GravaPdfEmArquivo(TfrmNFeDAInutRLRetrato::Cria, *this,
                                                       Inutilizacao, NFe, FArquivoSaida));
}

void TVEZuNFeDANFeRL::ImprimirINUTILIZACAOPDF(std::ostream* Saida, const TNFe* NFe) {
  std::ostream& Destino = Fluxo(Saida);
  TfrmNFeDAInutRL::GravaPdfEmFluxo(TfrmNFeDAInutRLRetrato::Cria, *this,
                                   Componente().PedidoInutilizacao(), NFe, Destino);
}

void TVEZuNFeDANFeRL::ConfiguraSaida(const std::string& NomeImpressora, const std::string& Arquivo,
                                     int Copias) {
  AtribuiNumCopias(Copias);
  FArquivoSaida = Arquivo;
  Impressora = NomeImpressora;
}

void TVEZuNFeDANFeRL::EmiteDanfe() {
  if (FArquivoSaida.empty())
    ImprimirDANFE();
  else
    ImprimirDANFEPDF();
}

void TVEZuNFeDANFeRL::EmiteEvento() {
  if (FArquivoSaida.empty())
    ImprimirEVENTO();
  else
    ImprimirEVENTOPDF();
}

void TVEZuNFeDANFeRL::EmiteInutilizacao() {
  if (FArquivoSaida.empty())
    ImprimirINUTILIZACAO();
  else
    ImprimirINUTILIZACAOPDF();
}
