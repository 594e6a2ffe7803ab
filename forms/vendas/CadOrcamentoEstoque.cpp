// The stock of the full quotation form's items (TCadOrcamento): the balance
// of the item's product shown as its product is left (ExibeSaldoEstoqueVenda),
// and "Estoque [ F12 ]" with the query of the products available for sale,
// whose variant starts or fills an item.
#include <algorithm>
#include <string>
#include <utility>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/CadOrcamento.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"

namespace {

// Closes the dataset, fetches its parameters, fills the ones listed and opens it again, so the
// query runs with the new values. The values go in after FetchParams because that call loads the
// list ParamByName searches. A parameter left out of the list gets no value here, so callers name
// each one their query needs.
void ReabreEstoque(TKvClientDataSet& D, std::initializer_list<std::pair<const char*, TValor>> Valores) {
  D.Close();
  D.FetchParams();
  for (const auto& [Nome, Valor] : Valores) D.Params.ParamByName(Nome).Value = Valor;
  D.Open();
}

}  // namespace

// Needs the item group, the unit lookup and the item toolbar, so it comes after
// CriaControlesItens. The balance edit is for display: editing is off and Tab skips it. Its value
// is written by MostraSaldoEstoque.
void TCadOrcamento::CriaEstoque() {
  TControl* Unidade = DBLCFK_UnidadeMedida;
  auto* Rotulo = CriaEm<TLabel>(*this, *GbItensOrcamento, "LbSaldoEstoque");
  Rotulo->SetCaption("Saldo Estoque");
  Rotulo->SetBounds(Unidade->Left() + Unidade->Width() + 12, Unidade->Top() + 3, LarguraTexto("Saldo Estoque"), 17);
  EdSaldoEstoque = CriaEm<TKvEditNum>(*this, *GbItensOrcamento, "EdSaldoEstoque");
  EdSaldoEstoque->AtribuiPicture("999.999.999,999");
  EdSaldoEstoque->SetBounds(Rotulo->Left() + Rotulo->Width() + 6, Unidade->Top(), 100, Unidade->Height());
  HabilitaEdicao(EdSaldoEstoque, false);
  EdSaldoEstoque->SetTabStop(false);
  Rotulo->SetFocusControl(EdSaldoEstoque);
  BtnEstoque = Botao(*this, "BtnEstoque", "Estoque [ F12 ]");
  BtnEstoque->SetParent(GbItensOrcamento);
  BtnEstoque->SetBounds(EdSaldoEstoque->Left(), EdSaldoEstoque->Top() + EdSaldoEstoque->Height() + 8, 120, 25);
  BtnEstoque->OnClick = [this](TComponent*) { ConsultaEstoque(); };
  // Only while the quotation is edited, whatever the items do.
  for (TNotifyEvent* Modo : {&TBarDItensOrcamento->OnAfterModoConsulta, &TBarDItensOrcamento->OnAfterModoEdicao,
                             &Barra().OnAfterModoEdicao, &Barra().OnAfterModoConsulta})
    *Modo = [this, Antes = *Modo](TComponent* S) {
      // The handler that was there before runs first, then the button follows the state of the
      // quotation, not of the item. TeclaEstoque reads this same enabled state, so F12 obeys the
      // rule too.
      if (Antes) Antes(S);
      BtnEstoque->SetEnabled(DataSet().EmEdicao());
    };
  // The group only grows here. With the balance edit at 700, the edit needs 700 + 100 + 12 = 812
  // and the button 700 + 120 + 12 = 832, so a group 800 wide becomes 832 and one 900 wide stays as
  // it is.
  GbItensOrcamento->SetWidth(std::max({GbItensOrcamento->Width(), EdSaldoEstoque->Left() + EdSaldoEstoque->Width() + 12,
                                       BtnEstoque->Left() + BtnEstoque->Width() + 12}));
  TWinControl* Produto = DBLCFK_GradeProduto->Edit();
  // The exit handler already on the product's edit is kept and called first, so the item fields
  // are read after it has run. Leaving the product while the items are merely browsed runs no
  // query.
  Produto->OnExit = [this, Sai = Produto->OnExit](TComponent* S) {
    if (Sai) Sai(S);
    if (Registro.cdsItensOrcamento.EmEdicao()) MostraSaldoEstoque();
  };
}

// Runs two queries in a chain: the fiscal nature of the product for this customer and operation
// gives the stock, and the balance is then read from that stock. Nothing is queried when the store
// has the option off or the item has no product yet.
void TCadOrcamento::MostraSaldoEstoque() {
  if (CampoConfiguracaoLoja("ExibeSaldoEstoqueVenda").AsString() != "S") return;
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  TKvClientDataSet& O = DataSet();
  const int Grade = I.FieldByName("FK_GRADEPRODUTO").AsInteger();
  if (Grade == 0) return;
  TKvClientDataSet& Natureza = Registro.cdsNaturezaFiscalProduto;
  ReabreEstoque(Natureza,
                {{"iPkEmpresa", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                 {"iPkEntidade", TValor::Inteiro32(O.FieldByName("FK_ENTIDADES").AsInteger())},
                 {"iPkGradeProduto", TValor::Inteiro32(Grade)},
                 {"iPkOpNota", TValor::Inteiro32(O.FieldByName("FK_OPNOTAFISCAL").AsInteger())},
                 {"iPkSituacaoTributariaIcms", TValor::Inteiro32(I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").AsInteger())}});
  TKvClientDataSet& Saldo = Registro.cdsSaldoEstoqueProduto;
  // The stock key comes from the query just opened, so the two calls can't change places. Without
  // a fiscal nature the key sent is 0, and the balance query runs all the same.
  ReabreEstoque(Saldo, {{"FK_ESTOQUE", TValor::Inteiro32(Natureza.IsEmpty() ? 0 : Natureza.FieldByName("FK_ESTOQUELCTO1").AsInteger())},
                        {"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                        {"FK_GRADEPRODUTO", TValor::Inteiro32(Grade)},
                        {"DATALANCAMENTO", TValor::Data(O.FieldByName("DATAEMISSAO").AsDateTime())},
                        {"EMPENHADO", TValor::Texto(CampoConfiguracaoLoja("ConsideraEstoqueEmpenhado").AsString())},
                        {"CONSOLIDAGRUPO", TValor::Texto("N")}});
  // No balance row shows as zero, which also replaces the figure of the product shown before.
  EdSaldoEstoque->AtribuiAsFloat(Saldo.IsEmpty() ? 0 : static_cast<long double>(Saldo.FieldByName("SALDOESTOQUE").AsFloat()));
}

void TCadOrcamento::ConsultaEstoque() {
  TKvClientDataSet& O = DataSet();
  // The store's setting picks the screen: the customer's products, opened with the customer's key,
  // or those for sale, opened with the quotation's price table. Either one returns the key of the
  // chosen variant, and 0 means there is nothing to put in an item.
  const int Grade =
      CampoConfiguracaoLoja("UtilizaCodigoProdutoCliente").AsString() == "S"
          ? AbreRotinaNomeada("AbreConProdutosDisponivelCliente", this, O.FieldByName("FK_ENTIDADES").AsInteger())
          : AbreRotinaNomeada("AbreConProdutosDisponivelVendas", this, {1, O.FieldByName("FK_TABELAPRECO").AsInteger()});
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  // Tested after the query has closed, so a variant chosen while the quotation isn't in edition
  // changes nothing.
  if (Grade == 0 || !O.EmEdicao()) return;
  // An item already in edition receives the variant in place of its product; otherwise a new item
  // is started through the toolbar button, so the toolbar's own steps run. The state is tested
  // again afterwards because the click may not have opened an item.
  if (!I.EmEdicao()) TBarDItensOrcamento->BotaoInclue()->Click();
  if (!I.EmEdicao()) return;
  // The variant typed into the product, then F11 on it: the quantity next.
  TWinControl* Produto = DBLCFK_GradeProduto->Edit();
  Produto->SetFocus();
  DBLCFK_GradeProduto->AtribuiValorChave(TValor::Inteiro32(Grade));
  // Function key codes are consecutive, so F1 plus 10 is F11. The handler is called directly on
  // the edit, after the key value is set, since it must find the chosen variant there.
  uint16_t Tecla = Teclas::VK_F1 + 10;
  if (Produto->OnKeyDown) Produto->OnKeyDown(Produto, Tecla, TShiftState());
}

void TCadOrcamento::TeclaEstoque() {
  // F12 anywhere but in the quantity.
  if (ActiveControl() == FindComponent("DBEDQuantidade") || !BtnEstoque->Enabled()) return;
  ConsultaEstoque();
}
