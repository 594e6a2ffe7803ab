#pragma once
// The report selections of invoicing: billing by product (report group 16),
// billing of products by customer (type 128), commission on invoices (type
// 65) and the outgoing-invoice list (group 3, or its export), each printed
// by the report generator with the layout chosen.
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"

class TKvSeguranca;

using TImprimeLayout = std::function<void(TComponent* Dono, int PkLayout, const std::string& Titulo,
                                          const std::vector<std::string>& Parametros)>;

// What the four share: the layout box, the print and cancel buttons, the
// user's component rights and the call of the generator (tests record it).
class TSelRelatorioNotas : public TForm {
  KV_CLASSE
public:
  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox* DBLCConfiguracao = nullptr;
  TKvCheckBox* CKConsolidado = nullptr;
  TButton* BtnImprime;
  TButton* BtnCancela;
  bool Exportacao = false;
  TImprimeLayout Imprime;

  // The rights, then "Consolidado" only for a company of a group.
  void AplicaDireitos();
  // The screen's own check, the required inputs, then the lines and the title.
  void ImprimeSelecao();

protected:
  explicit TSelRelatorioNotas(TComponent* AOwner);
  virtual bool ValidaSelecao() { return true; }
  virtual std::vector<std::string> Linhas() = 0;
  virtual std::string Titulo() = 0;
  // The buttons below the inputs laid out and the height fitted.
  void Termina(TDisposicao& Disposicao);
  std::string Consolidado() const;
};

class TSelRelatorioFaturamento : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelatorioFaturamento(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCCliente, *DBLCSerie, *DBLCTipoNota, *DBLCGrupoCliente, *DBLCMarca, *DBLCGrupoProduto,
      *DBLCProduto, *DBLCVendedor;
  TKvEditDate *EDInicial, *EDFinal;
  TKvCheckBox *CKNF, *CKNFServico, *CKCupom, *CKDevolucaoVenda;

protected:
  bool ValidaSelecao() override;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelFaturamentoProdutosXClientes : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelFaturamentoProdutosXClientes(TComponent* AOwner);

  TKvEditDate *EDInicial, *EDFinal;
  TKvDbLookupComboBox *DBLCSerie, *DBLCNota, *DBLCTipoNota, *DBLCCliente, *DBLCVendedor, *DBLCProduto;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelComissaoSobreNotas : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelComissaoSobreNotas(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCVendedorInicial, *DBLCVendedorFinal, *DBLCTipoComissao;
  TKvEditDate *EDInicial, *EDFinal;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelatorioNotasSaida : public TSelRelatorioNotas {
  KV_CLASSE
public:
  TSelRelatorioNotasSaida(TComponent* AOwner, bool Exporta);

  TKvEditDate *EDInicial, *EDFinal;
  TKvDbLookupComboBox *DBLCSerie, *DBLCNota, *DBLCTipoNota, *DBLCCliente, *DBLCVendedor, *DBLCProduto,
      *DBLCTabelaPreco;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

void AbreSelRelatorioFaturamento(TComponent* Dono);
void AbreSelRelFaturamentoProdutosXClientes(TComponent* Dono);
void AbreSelRelComissaoSobreNotas(TComponent* Dono);
void AbreSelRelatorioNotasSaida(TComponent* Dono, bool Exporta);
