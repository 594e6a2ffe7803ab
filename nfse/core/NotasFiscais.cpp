#include "nfse/core/NotasFiscais.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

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

int32_t ChaveNumeroRps(const TNFSe& NFSe) {
  const int64_t Numero = TentaLeInteiroEstrito(NFSe.IdentificacaoRps.Numero).value_or(0);
  return Numero < std::numeric_limits<int32_t>::min() || Numero > std::numeric_limits<int32_t>::max()
             ? 0
             : static_cast<int32_t>(Numero);
}

int64_t ChaveNumeroNFSe(const TNFSe& NFSe) { return TentaLeInteiroEstrito(NFSe.Numero).value_or(0); }

std::string Ajusta(const std::string& Texto, size_t Largura) {
  if (Texto.size() >= Largura) return Texto.substr(0, Largura);
  return std::string(Largura - Texto.size(), '0') + Texto;
}

std::string ChaveRps(const TNFSe& NFSe) {
  return Ajusta(NFSe.Prestador.IdentificacaoPrestador.CpfCnpj, 14) +
         Ajusta(NFSe.IdentificacaoRps.Serie, 5) + Ajusta(NFSe.IdentificacaoRps.Numero, 15);
}

}  // namespace

// One note.

bool TNotaFiscal::LeXml(const std::string& Xml) {
  std::string Lido;
  TTipoXmlNFSe Tipo = TTipoXmlNFSe::txmlRPS;
  const bool Ok = FComponente.ProvedorSelecionado().LeXmlNota(Xml, NFSe, Lido, Tipo);
  switch (Tipo) {
    case TTipoXmlNFSe::txmlNFSe:
      FXmlNFSe = Lido;
      break;
    case TTipoXmlNFSe::txmlEvento:
      XmlEvento = Lido;
      break;
    default:
      XmlRps = Lido;
  }
  return Ok;
}

void TNotaFiscal::AtribuiXmlNFSe(const std::string& Xml) {
  LeXml(Xml);
  FXmlNFSe = Xml;
}

std::string TNotaFiscal::GeraXml() {
  std::string Xml, ListaAlertas;
  FComponente.ProvedorSelecionado().GeraXmlRps(NFSe, Xml, ListaAlertas);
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
  if (Id.empty()) throw EVEZuNFSeException("ID Inválido. Impossível Salvar XML");
  return Id + "-rps.xml";
}

std::string TNotaFiscal::PastaRps() const {
  const TIdentificacao& Prestador = NFSe.Prestador.IdentificacaoPrestador;
  TArquivosConfNFSe& Arquivos = FComponente.Configuracoes().Arquivos();
  const TDateTime Data = Arquivos.EmissaoPathNFSe ? NFSe.DataEmissaoRps : Now();
  return ComDelimitador(Arquivos.PastaRps(Data, Prestador.CpfCnpj, Prestador.InscricaoEstadual));
}

std::string TNotaFiscal::CaminhoArquivoRps(const std::string& Nome,
                                           const std::string& Pasta) const {
  return (Pasta.empty() ? PastaRps() : ComDelimitador(Pasta)) +
         (Nome.empty() ? NomeArquivoRps() : Nome);
}

void TNotaFiscal::Imprime() {
  TVEZuNFSeXDANFSeClass* DANFSe = FComponente.DANFSE();
  if (!DANFSe) throw EVEZuNFSeException("Componente DANFSE não associado.");
  TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  DANFSe->Provedor = Conf.Geral().Provedor;
  DANFSe->Producao =
      Conf.WebServices().AmbienteCodigo() == 1 ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  DANFSe->ImprimirDANFSe(&NFSe);
}

// The list.

TNotaFiscal& TNotasFiscais::AdicionaNota() {
  FOrdem = TOrdem::Nenhuma;
  return *FItens.emplace_back(std::make_unique<TNotaFiscal>(FComponente));
}

void TNotasFiscais::Clear() {
  FItens.clear();
  FOrdem = TOrdem::Nenhuma;
}

void TNotasFiscais::GeraXmlTodas() {
  for (const auto& Nota : FItens) Nota->GeraXml();
}

template <class TChave>
TNotaFiscal* TNotasFiscais::Busca(TOrdem Ordem, TChave (*Chave)(const TNFSe&),
                                  const TChave& Procurada) {
  if (FItens.empty()) return nullptr;
  if (FOrdem != Ordem) {
    std::stable_sort(FItens.begin(), FItens.end(), [Chave](const auto& A, const auto& B) {
      return Chave(A->NFSe) < Chave(B->NFSe);
    });
    FOrdem = Ordem;
  }
  const auto Item = std::lower_bound(
      FItens.begin(), FItens.end(), Procurada,
      [Chave](const auto& Nota, const TChave& Valor) { return Chave(Nota->NFSe) < Valor; });
  return Item != FItens.end() && Chave((*Item)->NFSe) == Procurada ? Item->get() : nullptr;
}

TNotaFiscal* TNotasFiscais::BuscaPorNumeroRps(const std::string& Numero) {
  TNFSe Sonda;
  Sonda.IdentificacaoRps.Numero = Numero;
  return Busca(TOrdem::NumeroRps, &ChaveNumeroRps, ChaveNumeroRps(Sonda));
}

TNotaFiscal* TNotasFiscais::BuscaPorNumeroNFSe(const std::string& Numero) {
  TNFSe Sonda;
  Sonda.Numero = Numero;
  return Busca(TOrdem::NumeroNFSe, &ChaveNumeroNFSe, ChaveNumeroNFSe(Sonda));
}

TNotaFiscal* TNotasFiscais::BuscaPorRps(const std::string& CnpjPrestador, const std::string& Serie,
                                        const std::string& Numero) {
  TNFSe Sonda;
  Sonda.Prestador.IdentificacaoPrestador.CpfCnpj = CnpjPrestador;
  Sonda.IdentificacaoRps.Serie = Serie;
  Sonda.IdentificacaoRps.Numero = Numero;
  return Busca(TOrdem::Rps, &ChaveRps, ChaveRps(Sonda));
}

bool TNotasFiscais::CarregaXml(const std::string& Xml, bool GerarXmlRps) {
  TNotaFiscal& Nota = AdicionaNota();
  Nota.LeXml(Xml);
  if (GerarXmlRps) Nota.GeraXml();
  return Count() > 0;
}

bool TNotasFiscais::CarregaArquivo(const std::string& NomeArquivo, bool GerarXmlRps) {
  std::ifstream Entrada(NomeArquivo, std::ios::binary);
  if (!Entrada) throw EInOutError("Não foi possível ler o arquivo " + NomeArquivo);
  std::string Texto((std::istreambuf_iterator<char>(Entrada)), std::istreambuf_iterator<char>());
  if (!Utf8::Valido(Texto)) Texto = Windows1252ParaUtf8(Texto);
  const size_t Antes = Count();
  const bool Ok = CarregaXml(Texto, GerarXmlRps);
  if (!Ok) return Ok;
  const bool DeRps = NomeArquivo.find("-rps.xml") != std::string::npos;
  for (size_t I = Antes; I < Count(); ++I)
    (DeRps ? FItens[I]->NomeArqRps : FItens[I]->NomeArq) = NomeArquivo;
  return Ok;
}

}  // namespace NFSe
