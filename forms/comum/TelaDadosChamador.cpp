#include "forms/comum/TelaDadosChamador.h"

#include <algorithm>
#include <memory>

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
constexpr int LarguraCaractereDados = 7;
constexpr int AlturaTotalDados = 21;

// The column's sum over the rows, written each time a posted row, the rows
// or their state change.
class TTotalDados : public TDataLink {
public:
  TTotalDados(TKvClientDataSet& Dados, const DefinicaoTotal& Total, TEdit& Valor)
      : FDados(Dados), FTotal(Total), FValor(Valor) {
    FDados.AdicionaDataLink(*this);
    Atualiza();
  }
  ~TTotalDados() override { FDados.RemoveDataLink(*this); }
  TTotalDados(const TTotalDados&) = delete;
  TTotalDados& operator=(const TTotalDados&) = delete;

  void DataEvent(TDataEvent Evento, TField*) override {
    if (Evento != TDataEvent::deFieldChange) Atualiza();
  }

private:
  void Atualiza() {
    if (!FDados.Active() || FDados.State() != TDataSetState::dsBrowse) return;
    long double Soma = 0;
    for (int I = 1; I <= FDados.RecordCount(); ++I)
      FDados.LeRegistro(I, [&] { Soma += FDados.FieldByName(FTotal.Campo).AsFloat(); });
    FValor.SetText(TextoDecimal(Soma, FTotal.Decimais));
  }
  TKvClientDataSet& FDados;
  const DefinicaoTotal& FTotal;
  TEdit& FValor;
};

int LarguraDados(int Caracteres) { return Caracteres * LarguraCaractereDados + 8; }

// Lb<Nome> and ED<Nome> under the grid, at its right edge.
void CriaTotal(TTelaGenerica& Tela, const TKvDbGrid& Grid) {
  const DefinicaoTotal& T = Tela.Definicao().Total;
  const int Topo = Grid.Top() + Grid.Height() + 4;
  auto* Valor = CriaEm<TEdit>(Tela, Tela.PanelDados(), "ED" + T.Nome);
  Valor->SetReadOnly(true);
  Valor->SetTabStop(false);
  Valor->SetBounds(Grid.Left() + Grid.Width() - LarguraDados(12), Topo, LarguraDados(12), AlturaTotalDados);
  auto* Rotulo = CriaEm<TLabel>(Tela, Tela.PanelDados(), "Lb" + T.Nome);
  Rotulo->SetCaption(T.Caption);
  const int LarguraRotulo = LarguraDados(static_cast<int>(Utf8::Tamanho(T.Caption)));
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
  int Largura = 24;
  for (const DefinicaoColuna& C : D.Colunas) {
    TColumn* Coluna = Grid->AdicionaColuna(C.Campo);
    Coluna->Title = C.Titulo;
    Coluna->Width = LarguraDados(std::max(C.Largura, static_cast<int>(Utf8::Tamanho(C.Titulo))));
    Largura += Coluna->Width;
  }
  Grid->SetBounds(8, Topo + 4, Largura, AlturaGridDados);
  Direita = std::max(Direita, Grid->Left() + Grid->Width());
  if (D.Total.Campo.empty()) return Grid->Top() + Grid->Height() + 4;
  CriaTotal(Tela, *Grid);
  return Grid->Top() + Grid->Height() + 4 + AlturaTotalDados + 4;
}

bool AbreDialogoDados(const DefinicaoTela& Definicao, TComponent* Dono, TKvClientDataSet& Dados,
                      bool SomenteConsulta) {
  std::unique_ptr<TTelaGenerica> Tela(Definicao.Fabrica ? Definicao.Fabrica(Dono)
                                                        : new TTelaGenerica(Dono, Definicao));
  Tela->FonteDados().SetDataSet(&Dados);
  std::unique_ptr<TTotalDados> Total;
  if (auto* Valor = dynamic_cast<TEdit*>(Tela->FindComponent("ED" + Definicao.Total.Nome));
      Valor && !Definicao.Total.Campo.empty())
    Total = std::make_unique<TTotalDados>(Dados, Definicao.Total, *Valor);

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
