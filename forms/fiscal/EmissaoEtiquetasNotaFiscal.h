#pragma once
// The labels of the items of one outgoing invoice: each marked item's
// quantity and weights split over numbered labels kept in memory, edited
// and copied, then handed to the label generator on a layout of the
// invoice-item kind (type 3). Nothing is written to the database.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

class TEmissaoEtiquetasNotaFiscal : public TTelaGenerica {
public:
  explicit TEmissaoEtiquetasNotaFiscal(TComponent* Dono);
  ~TEmissaoEtiquetasNotaFiscal() override;

  TKvClientDataSet cdsItens, cdsEtiquetas;
  TDataSource dsItens, dsEtiquetas;
  TPanel* PDados;
  TKvDbLookupComboBox* DbLCBConfiguracaoEtiquetas;
  TKvEditNum* EdSaltar;
  TKvDbGrid *DBGItens, *DBGEtiquetas;
  TKvToolBarDetalhe* BarEtiquetas;
  TButton* BtnCopiaEtiqueta;
  TControl *BtnPesquisa, *BtnImprime, *BtnCancela, *BtnSair;

  // "Pesquisa": the invoice's items listed, the labels made empty.
  void Pesquisa();
  // The current item's mark toggled (its labels made or dropped), or every item's set.
  void MarcaItem();
  void MarcaTodosItens(bool Marca);
  bool ItemMarcado() const;
  // The copy button: that many labels like the current one, numbered after the item's last.
  void CopiaEtiqueta();
  // "&Imprime": every label of the marked items to the generator.
  void Imprime();
  // "C&ancela": after asking, the labels and items dropped, the selection again.
  void Cancela();
  // The current item's labels.
  int TotalEtiquetas() const;

private:
  void CriaDados();
  void CriaEtiquetas(TWinControl& Pai, int Largura);
  void CriaRodape();
  void FiltraEtiquetas();
  void MarcaItemAtual(bool Marca);
  void AtualizaTotal();
  // A new label of the current item, numbered Numero.
  void NovaEtiqueta(int Numero);
  void AcrescentaEtiqueta(int Numero);
  bool FCriaPelaQuantidade = false;
  bool FCriando = false;
};
