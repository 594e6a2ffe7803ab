#include "forms/comum/TelaDadosChamador.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/ValidaCampos.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/DataLink.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"

namespace {

constexpr int AlturaGridDados = 160;
constexpr int AlturaTotalDados = 21;

// Lb<Nome> and Ed<Nome> of the total under the grid, at its right edge.
void CriaTotal(TTelaGenerica& Tela, const TKvDbGrid& Grid, const DefinicaoTotal& T) {
  const int Topo = Grid.Top() + Grid.Height() + 4;
  auto* Valor = CriaEm<TEdit>(Tela, Tela.PanelDados(), "Ed" + T.Nome);
  Valor->SetReadOnly(true);
  Valor->SetTabStop(false);
  Valor->SetBounds(Grid.Left() + Grid.Width() - TTelaGenerica::LarguraDe(12), Topo, TTelaGenerica::LarguraDe(12),
                   AlturaTotalDados);
  auto* Rotulo = CriaEm<TLabel>(Tela, Tela.PanelDados(), "Lb" + T.Nome);
  Rotulo->SetCaption(T.Titulo);
  const int LarguraRotulo = TTelaGenerica::LarguraDe(T.Titulo);
  Rotulo->SetBounds(Valor->Left() - LarguraRotulo - 4, Topo + 3, LarguraRotulo, 13);
}

void SoConsulta(TTelaGenerica& Tela) {
  for (const DefinicaoCampo& C : Tela.Definicao().Campos)
    if (TWinControl* Controle = Tela.ControleDoCampo(C.Campo)) Controle->SetEnabled(false);
  for (const DefinicaoBotao& B : Tela.Definicao().Botoes)
    if (auto* Botao = dynamic_cast<TControl*>(Tela.FindComponent(B.Nome))) Botao->SetVisible(false);
  auto* Confirma = dynamic_cast<TControl*>(Tela.FindComponent("BtnConfirma"));
  auto* Cancela = dynamic_cast<TControl*>(Tela.FindComponent("BtnCancela"));
  Confirma->SetVisible(false);
  Cancela->SetCaption("&Sair");
  Cancela->SetLeft(Confirma->Left());
}

}  // namespace

int CriaGridDialogo(TTelaGenerica& Tela, int Topo, int& Direita) {
  const DefinicaoTela& D = Tela.Definicao();
  if (D.Colunas.empty()) return Topo;
  std::string Nome = D.DataSet;
  if (Nome.rfind("cds", 0) == 0) Nome = Nome.substr(3);
  auto* Grid = CriaEm<TKvDbGrid>(Tela, Tela.PanelDados(), "Grd" + Nome);
  Grid->SetDataSource(&Tela.FonteDados());
  const int Largura = TTelaGenerica::PoeColunas(*Grid, D.Colunas);
  Grid->SetBounds(8, Topo + 4, Largura, AlturaGridDados);
  Direita = std::max(Direita, Grid->Left() + Grid->Width());
  if (D.Totais.empty()) return Grid->Top() + Grid->Height() + 4;
  CriaTotal(Tela, *Grid, D.Totais.front());
  return Grid->Top() + Grid->Height() + 4 + AlturaTotalDados + 4;
}

bool AbreDialogoDados(const DefinicaoTela& Definicao, TComponent* Dono, TKvClientDataSet& Dados,
                      bool SomenteConsulta) {
  std::unique_ptr<TTelaGenerica> Tela(Definicao.Fabrica ? Definicao.Fabrica(Dono)
                                                        : new TTelaGenerica(Dono, Definicao));
  Tela->FonteDados().SetDataSet(&Dados);
  std::unique_ptr<TTotalGrade> Total;
  if (!Definicao.Totais.empty()) {
    const DefinicaoTotal& T = Definicao.Totais.front();
    if (!Dados.FindField(T.Nome))
      throw std::logic_error(Definicao.Classe + ": o total " + T.Nome + " pede o agregado nos dados do chamador");
    Total = std::make_unique<TTotalGrade>(T, Dados, *dynamic_cast<TEdit*>(Tela->FindComponent("Ed" + T.Nome)));
  }

  auto* Confirma = dynamic_cast<TControl*>(Tela->FindComponent("BtnConfirma"));
  auto* Cancela = dynamic_cast<TControl*>(Tela->FindComponent("BtnCancela"));
  TTelaGenerica& T = *Tela;
  Confirma->OnClick = [&T, &Dados](TComponent*) {
    if (!ValidaCamposObrigatorios(T.PanelDados())) return;
    if (Dados.State() != TDataSetState::dsBrowse) Dados.Post();
    T.SetModalResult(mrOk);
  };
  Cancela->OnClick = [&T](TComponent*) { T.SetModalResult(mrCancel); };
  if (SomenteConsulta) SoConsulta(T);

  const int PontoSalvo = Dados.SavePoint();
  const bool Confirmado = Tela->ShowModal() == mrOk;
  if (!Confirmado) {
    if (Dados.State() != TDataSetState::dsBrowse) Dados.Cancel();
    Dados.SetSavePoint(PontoSalvo);
  }
  return Confirmado;
}
