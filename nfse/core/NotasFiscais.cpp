/*
 * Reads, writes, prints and searches the notes of the current operation. A note hands its text to
 * the component's provider, which fills the model, and then keeps the text according to the kind
 * of document found. The list owns its notes and reorders itself when searched: a front part
 * sorted by the key is bisected, and the notes appended later are found through a hash table.
 * Positions in the list can therefore change with a search, while pointers to notes hold until the
 * list is cleared or destroyed.
 */
#include "nfse/core/NotasFiscais.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Codificacao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Erros.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

// The keys of the searches, from the fields' text, so a search builds no note.
int32_t NumeroRpsComoChave(const std::string& Texto) {
  // A number that can't be read, or that doesn't fit 32 bits, becomes key 0 instead of wrapping:
  // "4294967297" gives 0, not 1. Such notes all share key 0 with those numbered zero.
  const int64_t Numero = TentaLeInteiroEstrito(Texto).value_or(0);
  return Numero < std::numeric_limits<int32_t>::min() || Numero > std::numeric_limits<int32_t>::max()
             ? 0
             : static_cast<int32_t>(Numero);
}

int32_t ChaveNumeroRps(const TNFSe& NFSe) { return NumeroRpsComoChave(NFSe.IdentificacaoRps.Numero); }

// Keeps all 64 bits, so NFS-e numbers beyond the 32-bit range remain distinct keys, unlike those
// of the RPS.
int64_t NumeroNFSeComoChave(const std::string& Texto) {
  return TentaLeInteiroEstrito(Texto).value_or(0);
}

int64_t ChaveNumeroNFSe(const TNFSe& NFSe) { return NumeroNFSeComoChave(NFSe.Numero); }

// Gives exactly Largura bytes: with 5, "123" becomes "00123" and "1234567" is cut to "12345".
// Returning early for long texts also keeps the unsigned subtraction below from wrapping.
std::string Ajusta(const std::string& Texto, size_t Largura) {
  if (Texto.size() >= Largura) return Texto.substr(0, Largura);
  return std::string(Largura - Texto.size(), '0') + Texto;
}

std::string RpsComoChave(const std::string& CpfCnpj, const std::string& Serie,
                         const std::string& Numero) {
  // Fixed widths make a 34-byte key whose parts can't run into each other, and leading zeros don't
  // matter: series "1" and "00001" give the same key.
  return Ajusta(CpfCnpj, 14) + Ajusta(Serie, 5) + Ajusta(Numero, 15);
}

std::string ChaveRps(const TNFSe& NFSe) {
  return RpsComoChave(NFSe.Prestador.IdentificacaoPrestador.CpfCnpj, NFSe.IdentificacaoRps.Serie,
                      NFSe.IdentificacaoRps.Numero);
}

}  // namespace

// One note.

bool TNotaFiscal::LeXml(const std::string& Xml) {
  std::string Lido;
  TTipoXmlNFSe Tipo = TTipoXmlNFSe::txmlRPS;
  // Tipo starts as the RPS kind, so a provider that leaves it alone has its text kept in XmlRps.
  // The text is stored whatever the result, replacing the earlier one of that kind.
  const bool Ok = FComponente.ProvedorSelecionado().LeXmlNota(Xml, NFSe, Lido, Tipo);
  switch (Tipo) {
    case TTipoXmlNFSe::txmlNFSe:
      FXmlNFSe = std::move(Lido);
      break;
    case TTipoXmlNFSe::txmlEvento:
      XmlEvento = std::move(Lido);
      break;
    default:
      XmlRps = std::move(Lido);
  }
  return Ok;
}

void TNotaFiscal::AtribuiXmlNFSe(const std::string& Xml) {
  LeXml(Xml);
  // Must come after LeXml, which may store the provider's own text in the same field; the text
  // given has to prevail.
  FXmlNFSe = Xml;
}

std::string TNotaFiscal::GeraXml() {
  std::string Xml, ListaAlertas;
  FComponente.ProvedorSelecionado().GeraXmlRps(NFSe, Xml, ListaAlertas);
  // Both fields are replaced on each call, so alerts of an earlier writing don't pile up.
  XmlRps = Xml;
  Alertas = ListaAlertas;
  return XmlRps;
}

std::string TNotaFiscal::XmlNFSeComDeclaracao() const {
  if (DeclaraUtf8(FXmlNFSe)) return FXmlNFSe;
  return std::string(DeclaracaoXmlUtf8) + FXmlNFSe;
}

std::string TNotaFiscal::NomeArquivoRps() const {
  const std::string Id = FComponente.MontaIdentificadorNota(&NFSe);
  // Without an identifier, different notes would share the bare name "-rps.xml".
  if (Id.empty()) throw EVEZuNFSeException("ID Inválido. Impossível Salvar XML");
  return Id + "-rps.xml";
}

std::string TNotaFiscal::PastaRps() const {
  const TIdentificacao& Prestador = NFSe.Prestador.IdentificacaoPrestador;
  TArquivosConfNFSe& Arquivos = FComponente.Configuracoes().Arquivos();
  // With EmissaoPathNFSe the folder is asked for by the RPS issue date; otherwise by the current
  // moment, so the date passed changes between calls.
  const TDateTime Data = Arquivos.EmissaoPathNFSe ? NFSe.DataEmissaoRps : Now();
  return ComDelimitador(Arquivos.PastaRps(Data, Prestador.CpfCnpj, Prestador.InscricaoEstadual));
}

std::string TNotaFiscal::CaminhoArquivoRps(const std::string& Nome,
                                           const std::string& Pasta) const {
  // Each default stands alone: when Nome is given the identifier isn't built, so a note without
  // one doesn't raise here.
  return (Pasta.empty() ? PastaRps() : ComDelimitador(Pasta)) +
         (Nome.empty() ? NomeArquivoRps() : Nome);
}

void TNotaFiscal::Imprime() {
  TVEZuNFSeXDANFSeClass* DANFSe = FComponente.DANFSE();
  if (!DANFSe) throw EVEZuNFSeException("Componente DANFSE não associado.");
  TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  // Copied at each printing, so configuration changes made since the last one take effect. Only
  // environment code 1 counts as production.
  DANFSe->Provedor = Conf.Geral().Provedor;
  DANFSe->Producao =
      Conf.WebServices().AmbienteCodigo() == 1 ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  DANFSe->ImprimirDANFSe(&NFSe);
}

// The list.

TNotaFiscal& TNotasFiscais::AdicionaNota() {
  // The vector holds pointers, so the reference returned survives growth and sorting. FOrdenadas
  // is left alone, which places the note among the unsorted ones.
  return *FItens.emplace_back(std::make_unique<TNotaFiscal>(FComponente));
}

void TNotasFiscais::Clear() {
  FItens.clear();
  FOrdem = TOrdem::Nenhuma;
  FOrdenadas = 0;
  // Comes after FOrdenadas is zeroed, since it copies that value, and drops the table's raw
  // pointers to the notes just destroyed.
  EsqueceNovas();
}

void TNotasFiscais::GeraXmlTodas() {
  for (const auto& Nota : FItens) Nota->GeraXml();
}

// The notes appended since the last sort are searched by a table of their
// keys; once they outnumber the sorted ones they are sorted and merged in,
// which orders the list as sorting it whole would. Each note is sorted a few
// times at most, whatever the order the notes come in: reading a batch note
// by note stays linear.
template <class TChave>
TNotaFiscal* TNotasFiscais::Busca(TOrdem Ordem, TChave (*Chave)(const TNFSe&),
                                  const TChave& Procurada) {
  const auto Menor = [Chave](const auto& A, const auto& B) {
    return Chave(A->NFSe) < Chave(B->NFSe);
  };
  // Another key makes the sorted part meaningless. Zeroing FOrdenadas makes the next test true for
  // a list that isn't empty, so it is sorted whole.
  if (FOrdem != Ordem) {
    FOrdem = Ordem;
    FOrdenadas = 0;
    EsqueceNovas();
  }
  // With one note appended before each search, sorting happens at 1, 3, 7 and 15 notes: at 2 the
  // test is 1 > 1 and the table serves, at 3 it is 2 > 1. FOrdenadas never exceeds the size, so
  // the subtraction can't wrap.
  if (FItens.size() - FOrdenadas > FOrdenadas) {
    const auto Novas = FItens.begin() + static_cast<std::ptrdiff_t>(FOrdenadas);
    std::stable_sort(Novas, FItens.end(), Menor);
    // The merge is skipped when the new notes already follow the sorted ones. The first test
    // prevents reading before the beginning when nothing was sorted yet. Sort and merge are both
    // stable, so notes of equal key keep their relative order.
    if (Novas != FItens.begin() && Menor(*Novas, *(Novas - 1)))
      std::inplace_merge(FItens.begin(), Novas, FItens.end(), Menor);
    FOrdenadas = FItens.size();
    EsqueceNovas();
  }
  const auto FimOrdenadas = FItens.begin() + static_cast<std::ptrdiff_t>(FOrdenadas);
  // Finds the first of equal keys, and presumes the sorted notes still have the keys they were
  // sorted by.
  const auto Item = std::lower_bound(
      FItens.begin(), FimOrdenadas, Procurada,
      [Chave](const auto& Nota, const TChave& Valor) { return Chave(Nota->NFSe) < Valor; });
  if (Item != FimOrdenadas && Chave((*Item)->NFSe) == Procurada) return Item->get();
  return BuscaEntreNovas(Chave, Procurada);
}

namespace {

// Numeric and text keys both become text, so a single table serves every order.
std::string ChaveComoTexto(int64_t Chave) { return std::to_string(Chave); }
const std::string& ChaveComoTexto(const std::string& Chave) { return Chave; }

}  // namespace

void TNotasFiscais::EsqueceNovas() {
  FNovasPorChave.clear();
  // Indexing restarts right after the sorted part, so callers set FOrdenadas before calling.
  FIndexadas = FOrdenadas;
}

// The table is made again when a note's key changed after it was put in.
template <class TChave>
TNotaFiscal* TNotasFiscais::BuscaEntreNovas(TChave (*Chave)(const TNFSe&),
                                            const TChave& Procurada) {
  // The first pass enters just the notes not yet indexed; the second runs only when the note found
  // no longer has the key it was entered under.
  for (const bool Refaz : {false, true}) {
    if (Refaz) EsqueceNovas();
    for (; FIndexadas < FItens.size(); ++FIndexadas) {
      TNotaFiscal* Nota = FItens[FIndexadas].get();
      // emplace doesn't replace an existing key, so the earliest of duplicate notes is the one
      // found, as in the sorted part.
      FNovasPorChave.emplace(ChaveComoTexto(Chave(Nota->NFSe)), Nota);
    }
    const auto Achada = FNovasPorChave.find(ChaveComoTexto(Procurada));
    if (Achada == FNovasPorChave.end()) return nullptr;
    if (Chave(Achada->second->NFSe) == Procurada) return Achada->second;
  }
  return nullptr;
}

TNotaFiscal* TNotasFiscais::BuscaPorNumeroRps(const std::string& Numero) {
  return Busca(TOrdem::NumeroRps, &ChaveNumeroRps, NumeroRpsComoChave(Numero));
}

TNotaFiscal* TNotasFiscais::BuscaPorNumeroNFSe(const std::string& Numero) {
  return Busca(TOrdem::NumeroNFSe, &ChaveNumeroNFSe, NumeroNFSeComoChave(Numero));
}

TNotaFiscal* TNotasFiscais::BuscaPorRps(const std::string& CnpjPrestador, const std::string& Serie,
                                        const std::string& Numero) {
  return Busca(TOrdem::Rps, &ChaveRps, RpsComoChave(CnpjPrestador, Serie, Numero));
}

bool TNotasFiscais::CarregaXml(const std::string& Xml, bool GerarXmlRps) {
  TNotaFiscal& Nota = AdicionaNota();
  Nota.LeXml(Xml);
  if (GerarXmlRps) Nota.GeraXml();
  return Count() > 0;
}

bool TNotasFiscais::CarregaArquivo(const std::string& NomeArquivo, bool GerarXmlRps) {
  // A file of notes is an answer kept: the services' limit holds.
  std::optional<std::string> Lido =
      LeArquivoSeExistir(NomeArquivo, FComponente.SSL().TamanhoMaximoResposta);
  if (!Lido) throw EInOutError("Não foi possível ler o arquivo " + NomeArquivo);
  std::string Texto = std::move(*Lido);
  // Bytes that aren't valid UTF-8 are taken as Windows-1252.
  if (!Utf8::Valido(Texto)) Texto = Windows1252ParaUtf8(Texto);
  // Taken before loading, so that only the notes this file appended receive its name.
  const size_t Antes = Count();
  const bool Ok = CarregaXml(Texto, GerarXmlRps);
  if (!Ok) return Ok;
  const bool DeRps = NomeArquivo.find("-rps.xml") != std::string::npos;
  for (size_t I = Antes; I < Count(); ++I)
    (DeRps ? FItens[I]->NomeArqRps : FItens[I]->NomeArq) = NomeArquivo;
  return Ok;
}

}  // namespace NFSe
