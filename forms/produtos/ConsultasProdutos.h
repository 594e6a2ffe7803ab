#pragma once
// The price and product queries: the selection of prices (mode 0 products
// by price table, 1 price tables by product) and of products (mode 0
// suppliers of the products, 1 products of the suppliers, 2 of the brands,
// 3 of the product groups), and the six queries of a master grid above the
// details of its current row.
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;

// Table codes (0 to 0 when empty), the family (the beginning of the
// product code), keys (0 any) and the flags "S"/"N".
struct TFiltrosConsultaPrecos {
  int TabelaInicial = 0, TabelaFinal = 0;
  std::string Familia;
  int GrupoProduto = 0, Fornecedor = 0, Marca = 0;
  std::string IncluiInativos = "N", Comercializado = "S", Servico = "S";
};

struct TFiltrosConProdutos {
  std::string Familia;
  int GrupoProduto = 0, TipoProduto = 0, GrupoFornecedor = 0, Fornecedor = 0, Marca = 0;
  std::string Inativos = "N";
};

class TSelConsultaPrecos : public TForm {
  KV_CLASSE
public:
  TSelConsultaPrecos(TComponent* AOwner, int Modo);

  int Modo;
  TKvDbLookupComboBox *DBLCFamilia, *DBLCGrupoProduto, *DBLCTabelaInicial, *DBLCTabelaFinal, *DBLCFornecedor,
      *DBLCMarca;
  TKvCheckBox *CKInativos, *CKComercializado, *CKServico;
  TButton *BtnConsulta, *BtnCancela;
  // Where "&Consulta" hands the filters; the query of the mode by default.
  std::function<void(const TFiltrosConsultaPrecos&)> AbreConsulta;

  void Consulta();
};

class TSelConProdutos : public TForm {
  KV_CLASSE
public:
  TSelConProdutos(TComponent* AOwner, int Modo);

  int Modo;
  TKvDbLookupComboBox *DBLCProduto, *DBLCGrupoProduto, *DBLCFornecedor, *DBLCMarca, *DBLCGrupoFornecedor,
      *DBLCTipoProduto;
  TKvCheckBox* CKInativos;
  TButton *BtnConsulta, *BtnCancela;
  std::function<void(const TFiltrosConProdutos&)> AbreConsulta;

  void Consulta();
};

// A grid column: field, title and width.
struct TColunaConsulta {
  const char* Campo;
  const char* Titulo;
  int Largura;
};

// The masters, each move re-reading the details of the current master; a
// button under each grid (Enter or a double click on the grid presses it).
class TConMestreDetalhe : public TForm {
  KV_CLASSE
public:
  TKvSharedConnection ShCConsulta;
  TKvClientDataSet cdsMestre, cdsDetalhe;
  TDataSource dsMestre{&cdsMestre}, dsDetalhe{&cdsDetalhe};
  TKvDbGrid* GrdMestre;
  TKvDbGrid* GrdDetalhe;
  TButton* BtnMestre = nullptr;
  TButton* BtnDetalhe = nullptr;
  TButton* BtnSair;

  // The masters read, the details of the first one with them.
  void Carrega();

protected:
  struct Definicao {
    const char *Nome, *Caption, *Modulo, *ProvedorMestre, *ProvedorDetalhe;
    std::vector<TColunaConsulta> ColunasMestre, ColunasDetalhe;
    const char* BotaoMestre = nullptr;  // nullptr: no button
    const char* BotaoDetalhe = nullptr;
  };
  TConMestreDetalhe(TComponent* AOwner, const Definicao& D);
  virtual void ParametrosMestre() = 0;
  // The details' parameters for the current master.
  virtual void ParametrosDetalhe() = 0;
  virtual void AbreMestre() {}
  virtual void AbreDetalhe() {}
  void Parametros(TKvClientDataSet& DataSet, std::initializer_list<std::pair<const char*, TValor>> Valores);
  int ChaveMestre() const;
  int ChaveDetalhe(const char* Campo = "PK") const;

private:
  void CarregaDetalhe();
};

class TConPrecosTabela : public TConMestreDetalhe {
  KV_CLASSE
public:
  explicit TConPrecosTabela(TComponent* AOwner);
  TFiltrosConsultaPrecos Filtros;

protected:
  void ParametrosMestre() override;
  void ParametrosDetalhe() override;
};

class TConPrecosProdutos : public TConMestreDetalhe {
  KV_CLASSE
public:
  explicit TConPrecosProdutos(TComponent* AOwner);
  TFiltrosConsultaPrecos Filtros;

protected:
  void ParametrosMestre() override;
  void ParametrosDetalhe() override;
};

class TConFornecedoresProduto : public TConMestreDetalhe {
  KV_CLASSE
public:
  explicit TConFornecedoresProduto(TComponent* AOwner);
  TFiltrosConProdutos Filtros;

protected:
  void ParametrosMestre() override;
  void ParametrosDetalhe() override;
  void AbreMestre() override;
  void AbreDetalhe() override;
};

class TConProdutosFornecedor : public TConMestreDetalhe {
  KV_CLASSE
public:
  explicit TConProdutosFornecedor(TComponent* AOwner);
  TFiltrosConProdutos Filtros;

protected:
  void ParametrosMestre() override;
  void ParametrosDetalhe() override;
  void AbreMestre() override;
  void AbreDetalhe() override;
};

class TConProdutosMarca : public TConMestreDetalhe {
  KV_CLASSE
public:
  explicit TConProdutosMarca(TComponent* AOwner);
  TFiltrosConProdutos Filtros;

protected:
  void ParametrosMestre() override;
  void ParametrosDetalhe() override;
  void AbreMestre() override;
  void AbreDetalhe() override;
};

class TConProdutosGrupoProdutos : public TConMestreDetalhe {
  KV_CLASSE
public:
  explicit TConProdutosGrupoProdutos(TComponent* AOwner);
  TFiltrosConProdutos Filtros;

protected:
  void ParametrosMestre() override;
  void ParametrosDetalhe() override;
  void AbreMestre() override;
  void AbreDetalhe() override;
};

void AbreSelConsultaPrecos(TComponent* Dono, int Modo);
void AbreConPrecosTabela(TComponent* Dono, const TFiltrosConsultaPrecos& Filtros);
void AbreConPrecosProdutos(TComponent* Dono, const TFiltrosConsultaPrecos& Filtros);
void AbreSelConProdutos(TComponent* Dono, int Modo);
// The query of the selection's mode.
void AbreConProdutos(TComponent* Dono, int Modo, const TFiltrosConProdutos& Filtros);
