#pragma once
// The pages of an item's fields (DefinicaoPaginaDetalhe) as built: each
// page's tab follows its condition on the current item, and a hidden page's
// controls stay disabled while the item is edited.
#include <utility>
#include <vector>

#include "forms/comum/DefinicaoTela.h"
#include "platform/data/DataLink.h"

class TKvClientDataSet;
class TKvCustomToolBarDetalhe;
class TPageControl;
class TTabSheet;

class TPaginasDetalhe : public TDataLink {
public:
  using TPaginas = std::vector<std::pair<TTabSheet*, const DefinicaoPaginaDetalhe*>>;
  TPaginasDetalhe(TTelaGenerica& Tela, TKvClientDataSet& Itens, TKvCustomToolBarDetalhe& Barra,
                  TPageControl& Controle, TPaginas Paginas);
  ~TPaginasDetalhe() override;
  TPaginasDetalhe(const TPaginasDetalhe&) = delete;
  TPaginasDetalhe& operator=(const TPaginasDetalhe&) = delete;

  // Each tab by its condition on the current item (none without items open);
  // an active page hidden gives way to the first shown.
  void Atualiza();
  void DataEvent(TDataEvent Evento, TField* Campo) override;

private:
  TTelaGenerica& FTela;
  TKvClientDataSet& FItens;
  TKvCustomToolBarDetalhe& FBarra;
  TPageControl& FControle;
  TPaginas FPaginas;
};
