#pragma once
// The quantities, and where allowed the prices, of the active variants of
// one brand (or of every brand) typed in one list: each launch is written
// at once into the caller's selection (and, when asked, its delivery
// schedule); "C&ancela" takes both back to how they were when it opened.
#include <functional>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/base/DataHora.h"

// What the delivery-schedule dialog is given for an item's quantity.
struct TPrazosEntregaVariante {
  long double Quantidade = 0;
  std::string Mascara;
  int Entidade = 0;  // the customer, or the company for a grid variant
  bool SabadoUtil = false, DomingoUtil = false;
  TDateTime DataEmissao = 0;
  TDateTime DataEntrega = 0;  // the remembered first or last date; 0 none
  bool SomenteLeitura = false;
  std::string Tipo = "S";
  // CodigoEntrega, QuantidadePrevista, DataPrevista and, for a sale, FK_TipoSaidaProduto.
  std::vector<std::string> Campos;
};
// The delivery-schedule dialog over the schedule, filtered to the variant.
using TAbreManPrazosEntrega =
    std::function<void(TComponent* Dono, TKvClientDataSet& Prazos, const TPrazosEntregaVariante& Variante)>;
// Answers the one it replaces; none: the schedule form TManPrazosEntrega.
TAbreManPrazosEntrega InstalaAbreManPrazosEntrega(TAbreManPrazosEntrega Rotina);
// The delivery-schedule dialog installed, else AbreManPrazosEntrega.
void AbrePrazosEntrega(TComponent* Dono, TKvClientDataSet& Prazos, const TPrazosEntregaVariante& Variante);

class TSelQtdesGradeProdutosPorMarca : public TSelQtdesGrade {
  KV_CLASSE
public:
  TSelQtdesGradeProdutosPorMarca(TComponent* AOwner, TKvClientDataSet& Selecao, int TabelaPreco, bool PermiteEditarPreco,
                                 const std::string& Tipo, int Cliente, TDateTime DataBase, TKvClientDataSet* Prazos,
                                 bool ProgramaEntregas, bool UsaPrecoCusto, int Marca);

  TKvDbLookupComboBox* DBLCBMarca;

  bool PermiteInformarPreco() const override;
  void LancaQuantidade() override;
  // "C&ancela": the selection and the schedule as they came, another brand may be chosen.
  void Cancela() override;

private:
  void MontaMarca(TDisposicao& D);
  void AntesDeGravarLancamento(long double Quantidade) override;
  void ProgramaEntrega(long double Quantidade);
  TKvClientDataSet* FPrazos;
  int FPontoPrazos;
  int FTabelaPreco;
  bool FPermiteEditarPreco;
  bool FProgramaEntregas;
  int FMarca;
  TDateTime FDataBase;
  TDateTime FDataEntrega = 0;
};

// True only when the user confirmed. Tipo "S" a sale, "E" an entry;
// DataBase 0: today; Marca 0: none chosen; Prazos may be null.
bool AbreSelQtdesGradeProdutosPorMarca(TComponent* Dono, TKvClientDataSet& Selecao, int TabelaPreco,
                                       bool PermiteEditarPreco, const std::string& Tipo, int Cliente,
                                       TDateTime DataBase, TKvClientDataSet* Prazos, bool ProgramaEntregas,
                                       bool UsaPrecoCusto, int Marca);
