#pragma once
// The price lists printed through the report generator: a range of price
// tables with products, update period, group, brand and kind (report
// selection 52), and two tables side by side (report selection 212).
#include "forms/faturamento/SelRelatoriosNotas.h"

class TSelImpressaoTabelasPrecos : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelImpressaoTabelasPrecos(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCProdutoInicial, *DBLCProdutoFinal, *DBLCTabelaInicial, *DBLCTabelaFinal, *DBLCGrupo,
      *DBLCMarca;
  TKvEditDate *EDAtualizacaoInicial, *EDAtualizacaoFinal;
  TKvCheckBox *CKComercializado, *CKServico;

protected:
  bool ValidaSelecao() override;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelPrecos2Tabelas : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelPrecos2Tabelas(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCTabela1, *DBLCTabela2, *DBLCGrupo, *DBLCMarca;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

void AbreSelImpressaoTabelasPrecos(TComponent* Dono);
void AbreSelRelPrecos2Tabelas(TComponent* Dono);
