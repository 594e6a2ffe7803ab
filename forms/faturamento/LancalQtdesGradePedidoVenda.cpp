/*
 * Shows the attributes of a product grid with a quantity beside each one and splits an item's
 * total among them. The caller's rows are first copied into a working dataset, where the user
 * types; its running total feeds the label, the limit of each entry and the check on confirming.
 * Only after the dialog ends with mrOk does Grava carry the quantities back to the caller's rows.
 * The save point taken in the constructor is what Cancela returns to.
 */
#include "forms/faturamento/LancalQtdesGradePedidoVenda.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Agregados.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TLancalQtdesGradePedidoVenda, TForm, )

TLancalQtdesGradePedidoVenda::TLancalQtdesGradePedidoVenda(TComponent* AOwner, int GradeProduto, TClientDataSet& Grade,
                                                           const TDecimal& TotalItem, bool SomenteConsulta)
    : TForm(AOwner),
      FGradeProduto(GradeProduto),
      FGrade(Grade),
      FTotalItem(TotalItem),
      FSomenteConsulta(SomenteConsulta),
      FDecimais(DecimaisQtdeSaidaLoja()),
      FPontoSalvo(Grade.SavePoint()) {
  SetName("LancalQtdesGradePedidoVenda");
  SetCaption("Lançamento de Quantidades por Grade");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  // The form sees keys before its controls, which the Enter handling in OnKeyDown depends on.
  SetKeyPreview(true);

  ShCPedidoVenda.ChildName = "DMCadPedidoVenda";
  if (TDMClient* Cliente = DMClient()) ShCPedidoVenda.ParentConnection = &Cliente->SCGeralLoja;
  cdsAtributosGrade.RemoteServer = &ShCPedidoVenda;
  cdsAtributosGrade.ProviderName = "dspAtributosGrade";
  // The typed quantity lives in an internally calculated field: it is held in the client's
  // records, so an aggregate can sum it, and it is no column of the provider. It has to exist
  // before Carrega opens the dataset.
  cdsAtributosGrade.CriaCampo("CalcQuantidade", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 6).DisplayFormat =
      FormatoDecimais(FDecimais);
  cdsAtributosGrade.CriaAgregado("TotalLancado", {TFuncaoAgregado::Soma, "CalcQuantidade", ""});
  dsAtributosGrade.SetDataSet(&cdsAtributosGrade);

  DBGSelQtdeGradeProduto = new TKvDbGrid(this);
  DBGSelQtdeGradeProduto->SetName("DBGSelQtdeGradeProduto");
  DBGSelQtdeGradeProduto->SetHeight(260);
  DBGSelQtdeGradeProduto->SetDataSource(&dsAtributosGrade);
  DBGSelQtdeGradeProduto->AdicionaColuna("DESCRICAO")->Title = "Descrição Grade";
  DBGSelQtdeGradeProduto->AdicionaColuna("DESCRICAOREDUZIDA")->Title = "Reduzida";
  DBGSelQtdeGradeProduto->AdicionaColuna("CalcQuantidade")->Title = "Quantidade";
  // Index 2 is the third column added, the quantity.
  DBGSelQtdeGradeProduto->SetSelectedIndex(2);
  DBGSelQtdeGradeProduto->OnDblClick = [this](TComponent*) {
    if (!FSomenteConsulta) LancaQuantidade();
  };

  auto Rotulo = [this](const char* Nome, const std::string& Caption) {
    auto* L = new TLabel(this);
    L->SetName(Nome);
    L->SetCaption(Caption);
    return L;
  };
  LbTotalItem = Rotulo("LbTotalItem", "Total Item");
  LbValorTotalItem = Rotulo("LbValorTotalItem", FormataNumero(FormatoDecimais(FDecimais), TValor::Decimal(FTotalItem)));
  LbTotalLancado = Rotulo("LbTotalLancado", "Total Lançado");
  LbValorTotalLancado = Rotulo("LbValorTotalLancado", "");

  BtnQuantidade = Botao(*this, "BtnQuantidade", "[ ENTER ] Quantidade", [this](TComponent*) { LancaQuantidade(); });
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  // Esc works as a click on this button, in consultation as well.
  BtnCancela->SetCancel(true);
  // In consultation only the closing button remains visible; the double click and Enter handlers
  // test the same flag, so no path leads to LancaQuantidade.
  if (FSomenteConsulta) {
    BtnQuantidade->SetVisible(false);
    BtnConfirma->SetVisible(false);
    BtnCancela->SetCaption("&Sair");
  }
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    // Only a plain Enter on the grid is taken; on a button, Enter keeps its usual effect.
    if (Key != Teclas::VK_RETURN || Shift != 0 || ActiveControl() != DBGSelQtdeGradeProduto) return;
    Key = 0;
    if (!FSomenteConsulta) LancaQuantidade();
  };

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *DBGSelQtdeGradeProduto, 420);
  Disposicao.Linha().Campo("", *LbTotalItem, 80);
  Disposicao.Campo("", *LbValorTotalItem, 110);
  Disposicao.Campo("", *LbTotalLancado, 90);
  Disposicao.Campo("", *LbValorTotalLancado, 110);
  Disposicao.Linha().Campo("", *BtnQuantidade, 150);
  Disposicao.Campo("", *BtnConfirma, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  SetClientWidth(436);
  SetClientHeight(Disposicao.Altura());
  // Loading comes after the labels and the grid are created, because Carrega ends by writing the
  // total into LbValorTotalLancado.
  Carrega();
  SetActiveControl(DBGSelQtdeGradeProduto);
  FinalizaCarga();
}

TLancalQtdesGradePedidoVenda::~TLancalQtdesGradePedidoVenda() {
  // The grid lets go of the data source, and the source of the dataset, before the members are
  // destroyed; the grid belongs to the form and outlives them.
  DBGSelQtdeGradeProduto->SetDataSource(nullptr);
  dsAtributosGrade.SetDataSet(nullptr);
}

void TLancalQtdesGradePedidoVenda::Carrega() {
  cdsAtributosGrade.Close();
  // The parameters come from the provider, so they must be fetched before iFK_GradeProduto can be
  // looked up by name.
  cdsAtributosGrade.FetchParams();
  cdsAtributosGrade.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(FGradeProduto);
  cdsAtributosGrade.Abre();
  for (FGrade.First(); !FGrade.Eof(); FGrade.Next()) {
    // A caller's row whose attribute isn't in this product's grid is passed over: it adds nothing
    // to the total, and Grava doesn't reach it either.
    if (!cdsAtributosGrade.Locate("PK", {FGrade.FieldByName("FK_AtributosTipoGrade").Value()}, 0)) continue;
    cdsAtributosGrade.Edit();
    cdsAtributosGrade.FieldByName("CalcQuantidade").SetAsBCD(FGrade.FieldByName("Quantidade").AsBCD());
    cdsAtributosGrade.Post();
  }
  cdsAtributosGrade.First();
  MostraTotal();
}

TDecimal TLancalQtdesGradePedidoVenda::TotalLancado() const {
  // The sum is kept by the dataset's aggregate over CalcQuantidade, so it follows each Post
  // without a loop over the rows.
  return cdsAtributosGrade.FieldByName("TotalLancado").AsBCD();
}

void TLancalQtdesGradePedidoVenda::MostraTotal() {
  LbValorTotalLancado->SetCaption(FormataNumero(FormatoDecimais(FDecimais), TValor::Decimal(TotalLancado())));
}

void TLancalQtdesGradePedidoVenda::LancaQuantidade() {
  if (!cdsAtributosGrade.Active() || cdsAtributosGrade.IsEmpty()) return;
  const TDecimal Valor = cdsAtributosGrade.FieldByName("CalcQuantidade").AsBCD();
  // What is still free plus what the row holds; negative (the attributes
  // already exceed the item) gives no limit, as 0 does.
  TDecimal Limite = FTotalItem - TotalLancado() + Valor;
  if (Limite < TDecimal()) Limite = TDecimal();
  // The texts with "." as decimal point, as the routine reads and answers them.
  std::vector<TValorRotina> Valores{std::string("Quantidade"), FDecimais, Limite.ComEscala(6).ParaTexto(),
                                    Valor.ComEscala(FDecimais).ParaTexto()};
  // An answer of 0 leaves the row, the total and the cursor as they were.
  if (AbreRotinaNomeadaValores("AbreAlteraValor", this, Valores) == 0) return;
  const TDecimal Digitado = TDecimal::DeTexto(std::get<std::string>(Valores.at(3)));
  cdsAtributosGrade.Edit();
  cdsAtributosGrade.FieldByName("CalcQuantidade").SetAsBCD(Digitado.ComEscala(4));
  cdsAtributosGrade.Post();
  MostraTotal();
  // Stepping on lets the user fill the grid by repeating Enter.
  cdsAtributosGrade.Next();
}

void TLancalQtdesGradePedidoVenda::Confirma() {
  // The decimals are compared exactly, so a total of 9.99 for an item of 10 keeps the dialog open.
  if (TotalLancado() != FTotalItem) {
    Mensagem("Quantidade lançada por grade é diferente da quantidade total do item", 1);
    return;
  }
  SetModalResult(mrOk);
}

void TLancalQtdesGradePedidoVenda::Cancela() {
  FGrade.SetSavePoint(FPontoSalvo);
  SetModalResult(mrCancel);
}

void TLancalQtdesGradePedidoVenda::Grava() {
  // The loop runs over the attributes, not the caller's rows, so each attribute decides whether
  // its row is created, changed or deleted.
  for (cdsAtributosGrade.First(); !cdsAtributosGrade.Eof(); cdsAtributosGrade.Next()) {
    const TValor Atributo = cdsAtributosGrade.FieldByName("PK").Value();
    const TDecimal Quantidade = cdsAtributosGrade.FieldByName("CalcQuantidade").AsBCD();
    const bool Existe = FGrade.Locate("FK_AtributosTipoGrade", {Atributo}, 0);
    if (Quantidade.EhZero()) {
      // Without a quantity no row may remain: an attribute that had 3 and now has 0 loses its row,
      // and one that never had a row gets none.
      if (Existe) FGrade.Delete();
      continue;
    }
    if (Existe) {
      FGrade.Edit();
    } else {
      FGrade.Append();
      // The key is set only on a new row; an existing one was found by that same key.
      FGrade.FieldByName("FK_AtributosTipoGrade").SetValue(Atributo);
    }
    FGrade.FieldByName("Quantidade").SetAsBCD(Quantidade);
    FGrade.FieldByName("DescricaoAtributo").SetValue(cdsAtributosGrade.FieldByName("DESCRICAOREDUZIDA").Value());
    FGrade.FieldByName("DescricaoTipoGrade").SetValue(cdsAtributosGrade.FieldByName("DESCRICAOREDUZIDATIPOGRADE").Value());
    FGrade.Post();
  }
}

void AbreLancalQtdesGradePedidoVenda(TComponent* Dono, int GradeProduto, TClientDataSet& Grade,
                                     const TDecimal& TotalItem, bool SomenteConsulta) {
  std::unique_ptr<TLancalQtdesGradePedidoVenda> Form(
      new TLancalQtdesGradePedidoVenda(Dono, GradeProduto, Grade, TotalItem, SomenteConsulta));
  // The form is still alive after the modal loop, so Grava can read its working dataset before the
  // unique_ptr releases it.
  if (ExibeModal(*Form) == mrOk) Form->Grava();
}
