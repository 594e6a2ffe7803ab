// The outgoing invoice's grid launch "Seleção Grade": the items as the grid
// selection, the grid-quantity dialog over it, and the confirmed selection
// applied back to the items under the wait window "Gerando os itens.".
#include <string>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibServidor.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

namespace {

// The check a control runs when left, as the user would meet it.
template <class TControle>
bool PassaValidacao(TCadNotaFiscalSaida& T, const char* Nome) {
  // A control that is missing, or that has no check, counts as passed: Valido starts true and only
  // the control's handler can change it.
  auto* C = dynamic_cast<TControle*>(T.FindComponent(Nome));
  bool Valido = true;
  if (C && C->OnValida()) C->OnValida()(C, Valido);
  return Valido;
}

}  // namespace

// The handler is assigned outright, taking the place of any click handler the button had.
void TCadNotaFiscalSaida::LigaSelecaoGrade() {
  if (auto* Botao = dynamic_cast<TControl*>(FindComponent("BtnLancaGrade")))
    Botao->OnClick = [this](TComponent*) { BtnLancaGradeClick(); };
}

void TCadNotaFiscalSaida::BtnLancaGradeClick() {
  const TDialogosItensNota& D = DialogosItensNota();
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  // Needs the invoice in edit, no item half edited and no service item, plus both dialog routines
  // registered. RecriaSelecaoGrade relies on this test when it calls CriaSelecaoGrade.
  if (!DataSet().EmEdicao() || I.EmEdicao() || ItemServico() || !D.Grade || !D.CriaSelecaoGrade) return;
  // Loading the selection walks through all the items; with the controls off, the screen does not
  // follow the cursor.
  I.DisableControls();
  RecriaSelecaoGrade();
  I.EnableControls();
  TKvClientDataSet& N = DataSet();
  // A false answer leaves the items as they were, since only the work set has been changed up to
  // here.
  if (!D.Grade(this, cdsSelecaoGrade, N.FieldByName("FK_OPNOTAFISCAL").AsInteger(),
               N.FieldByName("FK_TABELAPRECOVENDA").AsInteger(), false, "S", N.FieldByName("FK_ENTIDADES").AsInteger(),
               N.FieldByName("DATAEMISSAO").AsDateTime(), nullptr, false, false, 0))
    return;
  ExecutaAguardandoMetodo(this, "Gerando os itens.", [this] { GeraItensSelecaoGrade(); });
}

// Closed and created again on each launch, so rows of an earlier selection do not come back.
void TCadNotaFiscalSaida::RecriaSelecaoGrade() {
  cdsSelecaoGrade.Close();
  DialogosItensNota().CriaSelecaoGrade(cdsSelecaoGrade);
  CarregaSelecaoGrade();
}

void TCadNotaFiscalSaida::CarregaSelecaoGrade() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  TKvClientDataSet& S = cdsSelecaoGrade;
  for (I.First(); !I.Eof(); I.Next()) {
    S.Append();
    // Each pair is target, then source. The gross price is taken because the discount goes in its
    // own column and is applied again on the way back.
    for (const auto& [Para, De] : {std::pair{"CalcFK_GradeProduto", "FK_GRADEPRODUTOS"},
                                   std::pair{"CalcCodigoProduto", "CODIGOPRODUTO"},
                                   std::pair{"CalcPrecoUnitario", "VALORUNITARIOBRUTO"},
                                   std::pair{"CalcPercDesconto", "PERCENTUALDESCONTO"},
                                   std::pair{"CalcQuantidade", "QUANTIDADEITEM"}})
      S.FieldByName(Para).SetValue(I.FieldByName(De).Value());
    S.Post();
  }
}

// A grade of quantity 0 that is not among the items adds nothing; the
// sellers' lines follow each item as it is posted or deleted.
void TCadNotaFiscalSaida::GeraItensSelecaoGrade() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  TKvClientDataSet& S = cdsSelecaoGrade;
  bool Valido = true;
  bool Primeira = true;
  // Stops at the first refused item as well as at the end of the selection.
  for (S.First(); Valido && !S.Eof(); S.Next()) {
    const double Quantidade = S.FieldByName("CalcQuantidade").AsFloat();
    // Takes an item of 5 as the example: a selection of 5 skips it, 0 deletes it and 8 opens it
    // for edit. A product not among the items is appended when its quantity is not 0.
    if (I.Locate("FK_GRADEPRODUTOS", {TValor::Inteiro32(S.FieldByName("CalcFK_GradeProduto").AsInteger())}, 0)) {
      if (Quantidade == I.FieldByName("QUANTIDADEITEM").AsFloat()) continue;
      if (Quantidade == 0) {
        I.Delete();
        continue;
      }
      I.Edit();
    } else {
      if (Quantidade == 0) continue;
      I.Append();
      I.FieldByName("FK_NOTAFISCALSAIDA").SetValue(DataSet().FieldByName("PK").Value());
    }
    // Run twice for each item: first so that the discount and product steps work on the right
    // product, then again so that the selection's code and description prevail over whatever the
    // loading wrote.
    const auto PoeProduto = [&I, &S] {
      I.FieldByName("FK_GRADEPRODUTOS").SetValue(S.FieldByName("CalcFK_GradeProduto").Value());
      I.FieldByName("CODIGOPRODUTO").SetValue(S.FieldByName("CalcCodigoProduto").Value());
      I.FieldByName("DESCRICAOPRODUTO").SetValue(S.FieldByName("CalcDescricaoProduto").Value());
    };
    PoeProduto();
    I.FieldByName("QUANTIDADEITEM").SetAsFloat(Quantidade);
    I.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(S.FieldByName("CalcPrecoUnitario").AsFloat());
    I.FieldByName("PERCENTUALDESCONTO").SetAsFloat(S.FieldByName("CalcPercDesconto").AsFloat());
    // Comes after the gross price and percentage are in the row, as it works from them.
    AplicaDescontoItem();
    // The last argument is true for the first item written and false for the later ones.
    CarregaDadosProdutoItem(true, true, Primeira);
    Primeira = false;
    PoeProduto();
    Valido = PassaValidacao<TKvDbLookupComboBox>(*this, "DbLCBCodProduto") &&
             PassaValidacao<TKvDbEditNum>(*this, "DbENQuantidadeItem");
    // The refused row is undone and the loop ends, but items already posted or deleted stay so,
    // and the steps after the loop still run.
    if (!Valido) {
      I.Cancel();
      break;
    }
    I.Post();
    // Runs once the item is posted and before the cursor moves to another one.
    RecalculaImpostosItemGravando();
  }
  // Totals are redone even after a refusal, because earlier rows may already have changed the
  // items.
  if (const auto& Totaliza = RotinasNotaSaida().TotalizaNota) Totaliza(*this, false, false, false);
  // The invoice has to be in edit when the launch ends, so it is reopened if the steps above
  // closed it.
  if (!DataSet().EmEdicao()) DataSet().Edit();
  // Deleted and appended items can leave gaps in the numbering, so it is redone last.
  if (auto* Barra = dynamic_cast<TKvToolBarDetalhe*>(FindComponent("TBarDItensNotaFiscal"))) Barra->RenumeraItens(0, 0);
}
