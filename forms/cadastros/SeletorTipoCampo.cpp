#include "forms/cadastros/SeletorTipoCampo.h"

#include <algorithm>

#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "platform/ui/Criacao.h"

namespace {
// Between the caption and the radios, and between two radios.
constexpr int EspacoBotoes = 8;
}  // namespace

TSeletorTipoCampo::TSeletorTipoCampo(TComponent& Dono, TWinControl& Pai, const char* Caption,
                                     const std::vector<TBotao>& Definicao)
    : Paginas(Definicao.size()) {
  Painel = CriaEm<TPanel>(Dono, Pai, "PnTipoCampo");
  Painel->SetBevelOuter(bvNone);
  auto* Rotulo = CriaEm<TLabel>(Dono, *Painel, "LbTipoCampo");
  Rotulo->SetCaption(Caption);
  Rotulo->SetBounds(0, 4, TTelaGenerica::LarguraTexto(Caption, *Rotulo->Font()), 16);
  int Esquerda = Rotulo->Width() + EspacoBotoes;
  for (int Tipo = 0; Tipo < static_cast<int>(Definicao.size()); ++Tipo) {
    auto* Botao = CriaEm<TRadioButton>(Dono, *Painel, Definicao[Tipo].Nome);
    Botao->SetCaption(Definicao[Tipo].Caption);
    Botao->SetBounds(Esquerda, 2, TTelaGenerica::LarguraMarcado(Definicao[Tipo].Caption, *Botao->Font()), 18);
    Esquerda += Botao->Width() + EspacoBotoes;
    Botao->OnClick = [this, Botao, Tipo](TComponent*) {
      if (!FMostrando && Botao->Checked() && AoEscolher) AoEscolher(Tipo);
    };
    Botoes.push_back(Botao);
  }
  Painel->SetWidth(Esquerda);
  Painel->SetEnabled(false);
}

void TSeletorTipoCampo::Mostra(int Tipo) {
  FTipo = Tipo;
  FMostrando = true;
  Botoes[static_cast<size_t>(Tipo)]->SetChecked(true);
  FMostrando = false;
  // Pages may share controls: the others hidden first.
  for (size_t P = 0; P < Paginas.size(); ++P)
    if (static_cast<int>(P) != Tipo)
      for (TControl* C : Paginas[P]) C->SetVisible(false);
  for (TControl* C : Paginas[static_cast<size_t>(Tipo)]) C->SetVisible(true);
}

std::vector<TControl*> LinhaDe(TWinControl& Controle) {
  std::vector<TControl*> Linha;
  for (TControl* C : Controle.Parent()->Controls()) {
    const int Meio = C->Top() + C->Height() / 2;
    if (Meio >= Controle.Top() && Meio < Controle.Top() + Controle.Height()) Linha.push_back(C);
  }
  return Linha;
}

int TopoDe(const std::vector<TControl*>& Linha) {
  int T = Linha.front()->Top();
  for (const TControl* C : Linha) T = std::min(T, C->Top());
  return T;
}

void DeslocaCampos(TTelaGenerica& Tela, TTelaGenerica::TDetalhe& D, int Topo, int Deslocamento) {
  auto& Campos = dynamic_cast<TWinControl&>(*Tela.FindComponent("Pnl" + D.Definicao.Nome));
  for (TControl* C : Campos.Controls())
    if (C->Top() >= Topo) C->SetTop(C->Top() + Deslocamento);
  Campos.SetHeight(Campos.Height() + Deslocamento);
  D.Grid->SetTop(D.Grid->Top() + Deslocamento);
  const int TopoGrupo = D.Grupo->Top();
  D.Grupo->SetHeight(D.Grupo->Height() + Deslocamento);
  for (TControl* C : D.Grupo->Parent()->Controls())
    if (C != D.Grupo && C->Top() > TopoGrupo) C->SetTop(C->Top() + Deslocamento);
  if (dynamic_cast<TTabSheet*>(D.Grupo->Parent())) return Tela.AjustaPaginas();
  Tela.SetClientHeight(Tela.ClientHeight() + Deslocamento);
}
