/*
 * Builds the page control of an item's fields and keeps its tabs in step with the current item.
 * CriaPaginasDetalhe lays out a sheet per page definition, measures the fields and hands the
 * sheets to a TPaginasDetalhe. That object listens to the item's dataset through a data link and
 * to the toolbar's two mode events; both routes end in Atualiza, which works everything out afresh
 * and remembers nothing between calls.
 */
#include "forms/comum/PaginasDetalhe.h"

#include <algorithm>

#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/Criacao.h"

TPaginasDetalhe::TPaginasDetalhe(TTelaGenerica& Tela, TKvClientDataSet& Itens, TKvCustomToolBarDetalhe& Barra,
                                 TPageControl& Controle, TPaginas Paginas)
    : FTela(Tela), FItens(Itens), FBarra(Barra), FControle(Controle), FPaginas(std::move(Paginas)) {
  // Undone by the destructor, so the dataset is not left with a link to a destroyed object.
  FItens.AdicionaDataLink(*this);
  // The toolbar enables or locks every control of the item as its editing starts or ends.
  for (TNotifyEvent* Evento : {&FBarra.OnAfterModoEdicao, &FBarra.OnAfterModoConsulta})
    *Evento = [this, Anterior = *Evento](TComponent* Quem) {
      Atualiza();
      if (Anterior) Anterior(Quem);
    };
}

TPaginasDetalhe::~TPaginasDetalhe() { FItens.RemoveDataLink(*this); }

void TPaginasDetalhe::DataEvent(TDataEvent, TField*) { Atualiza(); }

void TPaginasDetalhe::Atualiza() {
  for (const auto& [Folha, Pagina] : FPaginas) {
    // The dataset is tested first, so a condition is not called while it is closed.
    const bool Visivel = FItens.Active() && (!Pagina->Visivel || Pagina->Visivel(FTela));
    Folha->SetTabVisible(Visivel);
    // A shown page outside editing is left as it stands, locked by the toolbar.
    if (!Visivel) DesabilitaControlesFilhos(Folha);
    else if (FBarra.EditandoItem()) HabilitaControlesFilhos(Folha);
  }
  // With no page shown at all, the active page is left unchanged.
  if (TTabSheet* Ativa = FControle.ActivePage(); Ativa && Ativa->TabVisible()) return;
  const auto Primeira = std::find_if(FPaginas.begin(), FPaginas.end(), [](const auto& P) { return P.first->TabVisible(); });
  if (Primeira != FPaginas.end()) FControle.SetActivePage(Primeira->first);
}

int TTelaGenerica::CriaPaginasDetalhe(TWinControl& Container, TDetalhe& Item, int Topo, int& Direita) {
  const std::vector<DefinicaoPaginaDetalhe>& Definicoes = Item.Definicao.Paginas;
  if (Definicoes.empty()) return Topo;
  auto* Controle = CriaEm<TPageControl>(*this, Container, "PageControl" + Item.Definicao.Nome);
  TPaginasDetalhe::TPaginas Paginas;
  int Altura = 0, Largura = 0;
  for (const DefinicaoPaginaDetalhe& P : Definicoes) {
    auto* Folha = Cria<TTabSheet>(*this, P.Nome);
    Folha->SetPageControl(Controle);
    Folha->SetCaption(P.Caption);
    int DireitaFolha = 0;
    // The pages share one size, the largest: heights of 100 and 160 give a control 190 high and an
    // answer of Topo + 194.
    Altura = std::max(Altura, PoeCampos(*Folha, P.Campos, DireitaFolha, &Item));
    Largura = std::max(Largura, DireitaFolha + 16);
    // Keeps the definition's address, so the definition must outlive the pages.
    Paginas.emplace_back(Folha, &P);
  }
  // The tabs take the sheet's top.
  Controle->SetBounds(0, Topo + 4, Largura, Altura + 30);
  Direita = std::max(Direita, Largura);
  Item.Paginas = std::make_unique<TPaginasDetalhe>(*this, Item.DataSet, *Item.Barra, *Controle, std::move(Paginas));
  return Topo + 4 + Altura + 30;
}
