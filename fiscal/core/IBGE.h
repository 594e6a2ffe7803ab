#pragma once
// The IBGE locality lookup: municipality name and state of a seven-digit
// code, and the codes of a municipality name. States and municipalities come
// from the IBGE localities service (JSON) and are kept in memory and in a
// text cache file, so that later runs need no network.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Erros.h"
#include "platform/net/ClienteHttp.h"

struct EVEZuIBGEException : EVEZuException {
  using EVEZuException::EVEZuException;
};

class TVEZuIBGE;

struct TVEZuIBGEUF {
  int CodigoUF = 0;
  std::string SiglaUF, NomeUF, SiglaRegiao, NomeRegiao;
  double AreaTerritorial = 0;
  int64_t Habitantes = 0;
  bool CidadesLidas = false;

  void Limpa();
  // Raises EVEZuIBGEException "Linha de UF inválida: ..." for a line that
  // has not seven fields.
  void LeLinhaCache(const std::string& Linha);
  std::string MontaLinhaCacheUf() const;
};

struct TVEZuIBGECidade {
  int CodigoMunicipio = 0;
  std::string NomeMunicipio;
  int CodigoUF = 0;
  std::string SiglaUF;
  std::string NomeNormalizado;  // the key of the name searches
  double AreaTerritorial = 0;
  int64_t Habitantes = 0;

  void Copia(const TVEZuIBGECidade& Origem);  // every field but NomeNormalizado
  void LeLinhaCache(const std::string& Linha);
  std::string MontaLinhaCacheCidade() const;
};

// An owning list that remembers the order it was last sorted in (0 none);
// adding or emptying forgets it.
template <class TItem>
class TVEZuIBGELista {
public:
  explicit TVEZuIBGELista(TVEZuIBGE& Dono) : Dono(Dono) {}
  TVEZuIBGE& Dono;

  TItem& operator[](size_t Indice) const { return *FItens.at(Indice); }
  size_t Count() const { return FItens.size(); }
  TItem& New() {
    Ordem = 0;
    return *FItens.emplace_back(std::make_unique<TItem>());
  }
  void Clear() {
    Ordem = 0;
    FItens.clear();
  }
  int Ordem = 0;

protected:
  std::vector<std::unique_ptr<TItem>> FItens;
};

class TVEZuIBGEUFs : public TVEZuIBGELista<TVEZuIBGEUF> {
public:
  using TVEZuIBGELista::TVEZuIBGELista;
  void OrdenaPorCodigo();
  int LocalizaPorCodigo(int Codigo);                // -1 when absent
  int LocalizaPorSigla(const std::string& Sigla) const;  // letter case aside
  int ObtemCodigoPorSigla(const std::string& Sigla) const;
  // Empties the list and reads a JSON array of states.
  void LeJson(const std::string& Json);
};

class TVEZuIBGECidades : public TVEZuIBGELista<TVEZuIBGECidade> {
public:
  using TVEZuIBGELista::TVEZuIBGELista;
  void OrdenaPorCodigo();
  void OrdenaPorNome();
  int LocalizaPorCodigo(int Codigo);
  // The first municipality whose normalised name equals Nome (Exata) or
  // begins with it; -1 when none, for an empty list or an empty name.
  int LocalizaPorNome(const std::string& Nome, bool Exata);
  TVEZuIBGECidade& AcrescentaCopia(const TVEZuIBGECidade& Cidade);
  // Appends the municipalities of a JSON array.
  void LeJson(const std::string& Json);
};

// Supplies (reading) or receives (writing) the cache lines; Tratado true
// keeps the file from being read or written.
using TVEZuIBGELerGravarCache =
    std::function<void(std::vector<std::string>& ConteudoCache, bool& Tratado)>;

class TVEZuIBGE {
public:
  TVEZuIBGE();

  // The address of the localities service, without a final "/".
  std::string UrlServico = "https://servicodados.ibge.gov.br";
  TClienteHttp Http;
  std::string RespostaHttp;  // the text of the last answer

  std::string CacheArquivo = "VEZuIBGE.txt";  // a bare name lies in the program's folder
  int CacheDiasValidade = 0;                  // 0: the cache never expires
  std::function<void(TVEZuIBGE&)> OnBuscaEfetuada;
  TVEZuIBGELerGravarCache OnLerCache, OnGravarCache;

  bool IgnorarCaixaEAcentos() const { return FIgnorarCaixaEAcentos; }
  void AtribuiIgnorarCaixaEAcentos(bool Valor);

  TVEZuIBGEUFs UFs;
  TVEZuIBGECidades Cidades;
  TVEZuIBGECidades Encontradas;  // copies of the last search's results
  bool CacheJaLido = false;

  int BuscaPorCodigo(int Codigo);
  int BuscaPorNome(const std::string& Cidade, const std::string& UF = "", bool Exata = false);
  int ObtemCodigoUf(const std::string& UF);

  void CarregaUfs();
  void CarregaCidadesDaUf(int CodigoUF);
  void CarregaTodasCidades();

  void LeCache();
  void GravaCache();
  std::vector<std::string> MontaCache();
  std::string LeCacheArquivo() const;  // CacheArquivo resolved to a path

  // The name as name searches compare it.
  std::string NormalizaNome(const std::string& Nome) const;

private:
  std::string Consulta(const std::string& Caminho, bool AceitaCompactado);
  std::string LeRespostaHttp(const TRespostaHttp& Resposta) const;

  bool FIgnorarCaixaEAcentos = false;
};
