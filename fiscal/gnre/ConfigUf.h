#pragma once
// The GNRE portal's answer to the UF configuration query ("ns1:TConfigUf"):
// which guide fields the state requires and, by revenue, its details,
// products, calculation periods, origin document types and additional
// fields.
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/ListaDona.h"

struct TRetInfCodigoDescricao {
  int codigo = 0;
  std::string descricao;
};

using TRetInfDetalhamentoReceita = TRetInfCodigoDescricao;
using TRetInfProduto = TRetInfCodigoDescricao;
using TRetInfPeriodoApuracao = TRetInfCodigoDescricao;
using TRetInfTipoDocumentoOrigem = TRetInfCodigoDescricao;

struct TRetInfCampoAdicional {
  std::string obrigatorio;
  int codigo = 0;
  std::string tipo;
  int tamanho = 0;
  int casasDecimais = 0;
  std::string titulo;
};

using TRetInfDetalhamentoReceitaCollection = TListaDona<TRetInfDetalhamentoReceita>;
using TRetInfProdutoCollection = TListaDona<TRetInfProduto>;
using TRetInfPeriodoApuracaoCollection = TListaDona<TRetInfPeriodoApuracao>;
using TRetInfTipoDocumentoOrigemCollection = TListaDona<TRetInfTipoDocumentoOrigem>;
using TRetInfCampoAdicionalCollection = TListaDona<TRetInfCampoAdicional>;

// A list inside a revenue: its container and elements, one item per
// element; a container without elements gives one empty item. False when
// the container is missing or a value does not read.
template <class TItem>
class TRetListaReceita {
public:
  TLeitor Leitor;  // holds the revenue element
  TListaDona<TItem> Itens;
  bool LeXml();

protected:
  TRetListaReceita(const char* Container, const char* Elemento)
      : FContainer(Container), FElemento(Elemento) {}

private:
  const char* FContainer;
  const char* FElemento;
};

class TRetDetalhamentoReceita : public TRetListaReceita<TRetInfDetalhamentoReceita> {
public:
  TRetDetalhamentoReceita()
      : TRetListaReceita("ns1:detalhamentosReceita", "ns1:detalhamentoReceita") {}
};

class TRetProduto : public TRetListaReceita<TRetInfProduto> {
public:
  TRetProduto() : TRetListaReceita("ns1:produtos", "ns1:produto") {}
};

class TRetPeriodoApuracao : public TRetListaReceita<TRetInfPeriodoApuracao> {
public:
  TRetPeriodoApuracao() : TRetListaReceita("ns1:periodosApuracao", "ns1:periodoApuracao") {}
};

class TRetTipoDocumentoOrigem : public TRetListaReceita<TRetInfTipoDocumentoOrigem> {
public:
  TRetTipoDocumentoOrigem()
      : TRetListaReceita("ns1:tiposDocumentosOrigem", "ns1:tipoDocumentoOrigem") {}
};

class TRetCampoAdicional : public TRetListaReceita<TRetInfCampoAdicional> {
public:
  TRetCampoAdicional() : TRetListaReceita("ns1:camposAdicionais", "ns1:campoAdicional") {}
};

struct TRetInfReceita {
  int codigo = 0;
  std::string descricao;
  std::string courier;
  std::string exigeContribuinteEmitente;
  std::string exigeDetalhamentoReceita;
  std::string exigeProduto;
  std::string exigePeriodoReferencia;
  std::string exigePeriodoApuracao;
  std::string exigeParcela;
  std::string valorExigido;
  std::string exigeDocumentoOrigem;
  std::string exigeContribuinteDestinatario;
  std::string exigeDataVencimento;
  std::string exigeDataPagamento;
  std::string exigeConvenio;
  std::string exigeCamposAdicionais;
};

struct TRetInfReceitaCollectionItem {
  TRetInfReceita RetInfReceita;
  TRetInfDetalhamentoReceitaCollection Detalhamentos;
  TRetInfProdutoCollection Produtos;
  TRetInfPeriodoApuracaoCollection PeriodosApuracao;
  TRetInfTipoDocumentoOrigemCollection TiposDocumentosOrigem;
  TRetInfCampoAdicionalCollection CamposAdicionais;
};

using TRetInfReceitaCollection = TListaDona<TRetInfReceitaCollectionItem>;

class TRetReceita {
public:
  TLeitor Leitor;  // holds the revenues group
  TRetInfReceitaCollection Receitas;

  // A group without revenues gives one empty item. False when the group is
  // missing or a value does not read.
  bool LeXml();
};

class TTConfigUf {
public:
  TLeitor Leitor;  // holds the answer
  TdfTipoAmbiente ambiente = taProducao;
  std::string Uf;
  int codigo = 0;  // 450: answered
  std::string descricao;
  // "S": required. The flags after exigeReceita are those of the first revenue.
  std::string exigeUfFavorecida;
  std::string exigeReceita;
  std::string exigeDetalhamentoReceita;
  std::string exigeContribuinteEmitente;
  std::string exigeProduto;
  std::string exigeDataVencimento;
  std::string exigeDocumentoOrigem;
  std::string exigePeriodoApuracao;
  std::string exigeDataPagamento;
  std::string exigePeriodoReferencia;
  std::string exigeContribuinteDestinatario;
  std::string exigeParcela;
  std::string exigeConvenio;
  TRetReceita RetReceita;

  // False, without raising, when the root is missing or a value does not read.
  bool LeXml();
};
