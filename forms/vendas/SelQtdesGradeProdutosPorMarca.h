#pragma once
// The quantities, and where allowed the prices, of the active variants of
// one brand (or of every brand) typed in one list: each launch is written
// at once into the caller's selection (and, when asked, its delivery
// schedule); "C&ancela" takes both back to how they were when it opened.
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

// What the delivery-schedule dialog is given for a variant's quantity.
struct TPrazosEntregaVariante {
  long double Quantidade = 0;
  std::string Mascara;
  int Empresa = 0;
  bool SabadoUtil = false, DomingoUtil = false;
  TDateTime DataAnterior = 0;
  // CodigoEntrega, QuantidadePrevista, DataPrevista and, for a sale, FK_TipoSaidaProduto.
  std::vector<std::string> Campos;
};
// The delivery-schedule dialog over the schedule, filtered to the variant.
using TAbreManPrazosEntrega =
    std::function<void(TComponent* Dono, TKvClientDataSet& Prazos, const TPrazosEntregaVariante& Variante)>;
// Answers the one it replaces; none: the catalogue's routine AbreManPrazosEntrega.
TAbreManPrazosEntrega InstalaAbreManPrazosEntrega(TAbreManPrazosEntrega Rotina);
// The delivery-schedule dialog installed, else the catalogue's routine.
void AbrePrazosEntrega(TComponent* Dono, TKvClientDataSet& Prazos, const TPrazosEntregaVariante& Variante);

class TSelQtdesGradeProdutosPorMarca : public TForm {
  KV_CLASSE
public:
  TSelQtdesGradeProdutosPorMarca(TComponent* AOwner, TKvClientDataSet& Selecao, int TabelaPreco, bool PermiteEditarPreco,
                                 const std::string& Tipo, int Cliente, TDateTime DataBase, TKvClientDataSet* Prazos,
                                 bool ProgramaEntregas, bool UsaPrecoCusto, int Marca);
  ~TSelQtdesGradeProdutosPorMarca() override;

  TKvSharedConnection ShCProdutos;
  TKvClientDataSet cdsSelQtdeGradeProduto;
  TDataSource dsSelQtdeGradeProduto;
  TPanel *PSelecao, *PGradeProduto;
  TKvDbLookupComboBox* DBLCBMarca;
  TButton *BtnPesquisa, *BtnSair;
  TKvDbGrid* DBGSelQtdeGradeProduto;
  TKvEditNum* ENQuantidadeTotal;
  TButton *BtnQuantidade, *BtnConfirma, *BtnCancela;

  bool PermiteInformarPreco() const;
  // "&Pesquisa": the brand's active variants with the selection's quantities.
  void Pesquisa();
  // "[ ENTER ] Lança Quantidade".
  void LancaQuantidade();
  // "C&ancela": the selection and the schedule as they came, another brand may be chosen.
  void Cancela();

private:
  void CriaSelecao();
  void CriaGrade();
  void ProgramaEntrega(long double Quantidade);
  TKvClientDataSet& FSelecao;
  TKvClientDataSet* FPrazos;
  int FPontoSelecao, FPontoPrazos;
  int FTabelaPreco;
  bool FPermiteEditarPreco;
  std::string FTipo;
  int FCliente;
  TDateTime FDataBase;
  bool FProgramaEntregas, FUsaPrecoCusto;
  int FMarca;
  int FDecimaisQuantidade, FDecimaisValor;
  TDateTime FDataEntrega = 0;
};

// True only when the user confirmed. Tipo "S" a sale, "E" an entry;
// DataBase 0: today; Marca 0: none chosen; Prazos may be null.
bool AbreSelQtdesGradeProdutosPorMarca(TComponent* Dono, TKvClientDataSet& Selecao, int TabelaPreco,
                                       bool PermiteEditarPreco, const std::string& Tipo, int Cliente,
                                       TDateTime DataBase, TKvClientDataSet* Prazos, bool ProgramaEntregas,
                                       bool UsaPrecoCusto, int Marca);
