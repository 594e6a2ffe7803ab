#pragma once
// The quantities, and where allowed the prices, of the active variants of
// one brand (or of every brand) typed in one list: each launch is written
// at once into the caller's selection (and, when asked, its delivery
// schedule); "C&ancela" takes both back to how they were when it opened.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/base/DataHora.h"

class TSelQtdesGradeProdutosPorMarca : public TSelQtdesGrade {
  KV_CLASSE
public:
  TSelQtdesGradeProdutosPorMarca(TComponent* AOwner, TKvClientDataSet& Selecao, int TabelaPreco, bool PermiteEditarPreco,
                                 const std::string& Tipo, int Cliente, TDateTime DataBase, TKvClientDataSet* Prazos,
                                 bool ProgramaEntregas, bool UsaPrecoCusto, int Marca);

  TKvDbLookupComboBox* DBLCBMarca;

  bool PermiteInformarPreco() const override;
  void LancaQuantidade() override;

private:
  void MontaMarca(TDisposicao& D);
  int FTabelaPreco;
  bool FPermiteEditarPreco;
  int FMarca;
};

// True only when the user confirmed. Tipo "S" a sale, "E" an entry;
// DataBase 0: today; Marca 0: none chosen; Prazos may be null.
bool AbreSelQtdesGradeProdutosPorMarca(TComponent* Dono, TKvClientDataSet& Selecao, int TabelaPreco,
                                       bool PermiteEditarPreco, const std::string& Tipo, int Cliente,
                                       TDateTime DataBase, TKvClientDataSet* Prazos, bool ProgramaEntregas,
                                       bool UsaPrecoCusto, int Marca);
