#pragma once
// The label form of one document's items: the document picked, its items
// listed, each marked item's quantity (and weights) split over numbered
// labels kept in memory, edited and copied, then handed to the label
// generator. Nothing is written to the database. What differs between
// documents is told by TDocumentoEtiquetas.
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

// Where a new label's weights come from.
enum class TPesosNovaEtiqueta {
  DoItem,    // what the item's weights (shown in the grid) leave after its labels
  Lancados,  // what the item's labels already hold
  Zero,
};

struct TDocumentoEtiquetas {
  const char* ProvedorItens;       // the items of one document
  const char* ParametroDocumento;  // its parameter, the document's key
  const char* CampoDocumento;      // the selection's field with that key
  const char* CampoInicial;        // the selection's first field: preset, focused at start and on cancel
  const char* CampoItem;           // the item's number in the document
  const char* CampoDescricao;      // the item's description column
  const char* LookupConfiguracao;  // the label layouts of the document's kind
  TPesosNovaEtiqueta Pesos;
  // The item's quantity shown with the store's entry decimals, else its exit ones.
  bool QuantidadeDeEntrada;
  const char* SemEtiquetas;                        // "&Imprime" with no marked item holding labels
  const char* CampoQuantidade = "QuantidadeItem";  // the item's quantity
  // The items' grid; none: the item, product, description, quantity, the
  // item's weights with DoItem, and the labels.
  std::vector<DefinicaoColuna> Colunas;
};

class TEmissaoEtiquetasItens : public TTelaGenerica {
public:
  TEmissaoEtiquetasItens(TComponent* Dono, const DefinicaoTela& Definicao, const TDocumentoEtiquetas& Documento);
  ~TEmissaoEtiquetasItens() override;

  TKvClientDataSet cdsItens, cdsEtiquetas;
  TDataSource dsItens, dsEtiquetas;
  TPanel* PDados = nullptr;
  TKvDbLookupComboBox* DbLCBConfiguracaoEtiquetas = nullptr;
  TKvEditNum* EdSaltar = nullptr;
  TKvDbGrid *DBGItens = nullptr, *DBGEtiquetas = nullptr;
  TKvToolBarDetalhe* BarEtiquetas = nullptr;
  TButton* BtnCopiaEtiqueta = nullptr;
  TControl *BtnPesquisa = nullptr, *BtnImprime = nullptr, *BtnCancela = nullptr, *BtnSair = nullptr;

  // "Pesquisa": the document's items listed, the labels made empty.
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

protected:
  // The first field's value when the form shows (0: none).
  virtual int ValorInicial() { return 0; }

private:
  void CriaDados();
  void CriaEtiquetas(TWinControl& Pai, int Largura);
  void CriaRodape();
  void FiltraEtiquetas();
  void MarcaItemAtual(bool Marca);
  void AtualizaTotal();
  // A new label of the current item, numbered Numero (0: after the item's last).
  void NovaEtiqueta(int Numero);
  void AcrescentaEtiqueta(int Numero);
  TControl& ComponenteDaTela(const char* Nome);
  const TDocumentoEtiquetas FDocumento;
  const bool FCriaPelaQuantidade;
  bool FCriando = false;
};
