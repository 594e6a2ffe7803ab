/*
 * Shows and hides tab sheets according to the current record, and keeps their controls enabled to
 * match. Each event of the dataset, and each mode change of the toolbar whose events were passed
 * in, leads to Atualiza, which evaluates every page's condition again. CriaPaginasDetalhe builds
 * the pages of a detail and CondicionaPaginas takes sheets the screen already has; both hand them
 * to a TPaginasCondicionais with a test of whether editing is on.
 */
#include "forms/comum/PaginasCondicionais.h"

#include <algorithm>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/Criacao.h"

TPaginasCondicionais::TPaginasCondicionais(TTelaGenerica& Tela, TClientDataSet& DataSet, TPageControl& Controle,
                                           TPaginas Paginas, std::function<bool()> Editando,
                                           std::vector<TNotifyEvent*> EventosDaBarra)
    : FTela(Tela), FDataSet(DataSet), FControle(Controle), FPaginas(std::move(Paginas)), FEditando(std::move(Editando)) {
  FDataSet.AdicionaDataLink(*this);
  // Finds only a security component that exists by now; without one, FSeguranca must stay null and
  // no rights are applied.
  for (TComponent* C : Tela.Components())
    if (auto* Seguranca = dynamic_cast<TKvSeguranca*>(C)) FSeguranca = Seguranca;
  for (TNotifyEvent* Evento : EventosDaBarra)
    *Evento = [this, Anterior = *Evento](TComponent* Quem) {
      // Pages are updated before the bar's earlier handler runs, so that handler sees them in
      // their new state.
      Atualiza();
      if (Anterior) Anterior(Quem);
    };
}

TPaginasCondicionais::~TPaginasCondicionais() { FDataSet.RemoveDataLink(*this); }

void TPaginasCondicionais::DataEvent(TDataEvent, TField*) { Atualiza(); }

void TPaginasCondicionais::Atualiza() {
  for (const auto& [Folha, Condicao] : FPaginas) {
    // A closed dataset hides even the pages without a condition.
    const bool Visivel = FDataSet.Active() && (!Condicao || Condicao(FTela));
    Folha->SetTabVisible(Visivel);
    if (!Visivel) DesabilitaControlesFilhos(Folha);
    else if (FEditando()) {
      HabilitaControlesFilhos(Folha);
      // Enabling the whole sheet ignores the user's rights, so they are applied again after it.
      if (FSeguranca) AplicaHabilitado(FSeguranca->Direitos(), FTela);
    }
  }
  // The user's tab is kept while it is visible; otherwise the first visible one takes over, and
  // with none visible the active page is unchanged.
  if (TTabSheet* Ativa = FControle.ActivePage(); Ativa && Ativa->TabVisible()) return;
  for (int I = 0; I < FControle.PageCount(); ++I)
    if (FControle.Pages(I)->TabVisible()) return FControle.SetActivePage(FControle.Pages(I));
}

// Answers the top for whatever comes below, which is Topo itself when there are no pages. With
// Topo 100 and sheets 80 and 120 high, the control sits at 104, is 150 high, and the answer is
// 254. Direita only grows.
int TTelaGenerica::CriaPaginasDetalhe(TWinControl& Container, TDetalhe& Item, int Topo, int& Direita) {
  const std::vector<DefinicaoPaginaDetalhe>& Definicoes = Item.Definicao.Paginas;
  if (Definicoes.empty()) return Topo;
  auto* Controle = CriaEm<TPageControl>(*this, Container, "PageControl" + Item.Definicao.Nome);
  TPaginasCondicionais::TPaginas Paginas;
  int Altura = 0, Largura = 0;
  for (const DefinicaoPaginaDetalhe& P : Definicoes) {
    auto* Folha = Cria<TTabSheet>(*this, P.Nome);
    Folha->SetPageControl(Controle);
    Folha->SetCaption(P.Caption);
    int DireitaFolha = 0;
    Altura = std::max(Altura, PoeCampos(*Folha, P.Campos, DireitaFolha, &Item));
    Largura = std::max(Largura, DireitaFolha + 16);
    Paginas.emplace_back(Folha, P.Visivel);
  }
  // The tabs take the sheet's top.
  Controle->SetBounds(0, Topo + 4, Largura, Altura + 30);
  Direita = std::max(Direita, Largura);
  TKvToolBarDetalhe& Barra = *Item.Barra;
  Item.Paginas = std::make_unique<TPaginasCondicionais>(
      *this, Item.DataSet, *Controle, std::move(Paginas), [&Barra] { return Barra.EditandoItem(); },
      std::vector<TNotifyEvent*>{&Barra.OnAfterModoEdicao, &Barra.OnAfterModoConsulta});
  return Topo + 4 + Altura + 30;
}

// Must run after the sheets are created, since they are found by name. Pages without
// VisivelNoRegistro are left alone.
void TTelaGenerica::CondicionaPaginas(TPageControl& Controle) {
  TPaginasCondicionais::TPaginas Paginas;
  for (const DefinicaoPagina& P : FDefinicao.Paginas)
    if (P.VisivelNoRegistro)
      Paginas.emplace_back(dynamic_cast<TTabSheet*>(FindComponent(P.Nome)), P.VisivelNoRegistro);
  if (Paginas.empty()) return;
  // Without a toolbar the dataset's state stands for editing, and its events alone drive the
  // updates.
  std::function<bool()> Editando = [this] { return FDataSet.State() != TDataSetState::dsBrowse; };
  std::vector<TNotifyEvent*> Eventos;
  if (FBarra) {
    Editando = [this] { return FBarra->Modo() != 0; };
    Eventos = {&FBarra->OnAfterModoEdicao, &FBarra->OnAfterModoConsulta};
  }
  FPaginasCondicionais = std::make_unique<TPaginasCondicionais>(*this, FDataSet, Controle, std::move(Paginas),
                                                                std::move(Editando), std::move(Eventos));
}
