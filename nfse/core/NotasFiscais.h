#pragma once
// The notes of the component's current operation: each entry owns its note
// model and the texts written for it or read into it. What depends on the
// municipality's layout is asked of the component's provider.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "nfse/core/NFSe.h"

namespace NFSe {

class TVEZuNFSeX;

class TNotaFiscal {
public:
  explicit TNotaFiscal(TVEZuNFSeX& Componente) : FComponente(Componente) {}
  TNotaFiscal(const TNotaFiscal&) = delete;
  TNotaFiscal& operator=(const TNotaFiscal&) = delete;

  TNFSe NFSe;
  std::string Alertas;     // of the last RPS written
  std::string NomeArq;     // the file read, unless it is an RPS file
  std::string NomeArqRps;  // the RPS file read or saved
  bool NFSeRecebida = false;
  std::string XmlRps;
  std::string XmlEvento;
  const std::string& XmlNFSe() const { return FXmlNFSe; }
  // Read into the model, then kept as given.
  void AtribuiXmlNFSe(const std::string& Xml);

  // The text read by the provider into the model, kept by the kind of
  // document found; answers the reader's result.
  bool LeXml(const std::string& Xml);
  std::string GeraXml();
  std::string XmlNFSeComDeclaracao() const;
  // The note's identifier + "-rps.xml".
  std::string NomeArquivoRps() const;
  std::string PastaRps() const;
  std::string CaminhoArquivoRps(const std::string& Nome = "", const std::string& Pasta = "") const;
  void Imprime();

private:
  TVEZuNFSeX& FComponente;
  std::string FXmlNFSe;
};

class TNotasFiscais {
public:
  explicit TNotasFiscais(TVEZuNFSeX& Componente) : FComponente(Componente) {}
  TNotasFiscais(const TNotasFiscais&) = delete;
  TNotasFiscais& operator=(const TNotasFiscais&) = delete;

  TNotaFiscal& AdicionaNota();
  // The notes of a batch stand or fall together, for the layouts whose
  // header carries it ("transacao").
  bool Transacao = true;
  // Raises std::out_of_range outside the list.
  TNotaFiscal& PegaItem(size_t Indice) const { return *FItens.at(Indice); }
  size_t Count() const { return FItens.size(); }
  void Clear();

  void GeraXmlTodas();
  // The first entry of the key in the list sorted by it; none when absent.
  // The list is sorted by the key of the last search, except for the entries
  // appended since the last sort, fewer than the sorted ones, which follow
  // in their order.
  TNotaFiscal* BuscaPorNumeroRps(const std::string& Numero);
  TNotaFiscal* BuscaPorNumeroNFSe(const std::string& Numero);
  TNotaFiscal* BuscaPorRps(const std::string& CnpjPrestador, const std::string& Serie,
                           const std::string& Numero);
  // One entry appended and read; with GerarXmlRps its RPS is written again.
  bool CarregaXml(const std::string& Xml, bool GerarXmlRps = true);
  // A UTF-8 or Windows-1252 file.
  bool CarregaArquivo(const std::string& NomeArquivo, bool GerarXmlRps = true);

private:
  enum class TOrdem : uint8_t { Nenhuma, NumeroRps, NumeroNFSe, Rps };
  template <class TChave>
  TNotaFiscal* Busca(TOrdem Ordem, TChave (*Chave)(const TNFSe&), const TChave& Procurada);
  template <class TChave>
  TNotaFiscal* BuscaEntreNovas(TChave (*Chave)(const TNFSe&), const TChave& Procurada);
  void EsqueceNovas();

  TVEZuNFSeX& FComponente;
  std::vector<std::unique_ptr<TNotaFiscal>> FItens;
  TOrdem FOrdem = TOrdem::Nenhuma;
  size_t FOrdenadas = 0;  // the first notes, sorted by FOrdem's key
  // The first of the later notes by their key as text, for the first
  // FIndexadas notes.
  std::unordered_map<std::string, TNotaFiscal*> FNovasPorChave;
  size_t FIndexadas = 0;
};

}  // namespace NFSe
