// The item entry of the full quotation form (TCadOrcamento): the tab
// "Produtos" with the item toolbar TBarDItensOrcamento over the entry shared
// with the order form (TEntradaItensVenda), with the quotation's names, its
// foreign-currency price and total.
#include <memory>
#include <string>
#include <utility>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/LookupsDependentes.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "platform/data/Params.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

namespace {

// The product lookup's operation, from the quotation.
const std::vector<DefinicaoParametroLookup> ParametrosProdutoOrcamento{{.Parametro = "FK_OPNOTAFISCAL",
                                                                        .Campo = "FK_OPNOTAFISCAL",
                                                                        .DoMestre = true}};

// Tells the shared entry which fields, controls and settings to use for a quotation. The control
// names must match those CriaItens gives its edits, and the field names those of
// cdsItensOrcamento, as they are plain text the compiler can't check: renaming "DBEDQuantidade" in
// one place alone breaks the link.
const TNomesEntradaItens NomesItensOrcamento{.Detalhe = "ItensOrcamento",
                                             .CampoMestre = "FK_ORCAMENTO",
                                             .CampoProduto = "FK_GRADEPRODUTO",
                                             .CampoDesmembro = "FK_ITENSORCAMENTO",
                                             .CampoDesconto = "PERCDESCONTOITEM",
                                             .CampoTotal = "VALORTOTALITEM",
                                             .CampoUnitarioMoeda = "VALORUNITARIOMOEDA",
                                             .CampoTotalMoeda = "VALORTOTALMOEDA",
                                             .ControleQuantidade = "DBEDQuantidade",
                                             .ControleBruto = "DBEDValorUnitarioBruto",
                                             .ControleDesconto = "DBEDPercDescontoItem",
                                             .ControleUnitario = "DBEDValorUnitario",
                                             .MensagemSemTipo = "Tipo de Nota não definido.",
                                             .RepassaInfTecnica = "RepassaInfTecnicaOrcamento",
                                             .ImpostosNaTrocaDeProduto = true,
                                             .TotalDeQuatroCasas = true,
                                             .AgrupaNaQuantidade = TAgrupaNaQuantidade::SemMudanca};

}  // namespace

// The pointers are tested because they may still be null if the item controls were never created.
// ParametrosProduto was built on the product lookup and the datasets, so it is released here, in
// the body, while the form's members still exist.
TCadOrcamento::~TCadOrcamento() {
  // The product and unit lookups leave their source before what they read goes.
  if (DBLCFK_GradeProduto) DBLCFK_GradeProduto->AtribuiDataSource(nullptr);
  if (DBLCFK_UnidadeMedida) DBLCFK_UnidadeMedida->AtribuiDataSource(nullptr);
  ParametrosProduto.reset();
}

// Creates the item controls and ties them to their data, without placing them; the positions, the
// quantity and value edits and the grid columns come from CriaItens. The caller names the unit
// lookup to use.
void TCadOrcamento::CriaControlesItens(const char* LookupUnidade) {
  GbItensOrcamento = Cria<TKvGroupBoxDetalhe>(*this, "GbItensOrcamento");
  GbItensOrcamento->SetCaption("Itens");
  TBarDItensOrcamento = TTelaGenerica::CriaBarraDetalhe(*this, *GbItensOrcamento, "ItensOrcamento");
  TBarDItensOrcamento->SetName("TBarDItensOrcamento");
  DBLCFK_GradeProduto = CriaLookup(this, "DBLCFK_GradeProduto", "GradeProdutosPedido", dsItensOrcamento, "FK_GRADEPRODUTO");
  // The form's brand and the operation before each search.
  DBLCFK_GradeProduto->OnBeforeAtivaSelect = [this](TComponent*) {
    // The brand is read again before each search, so a change made after the form opened is taken
    // into account. A lookup query without this parameter is left alone.
    if (TParam* Marca = DBLCFK_GradeProduto->Params.FindParam("iFK_Marcas")) Marca->Value = TValor::Inteiro32(MarcaProdutos());
  };
  // Takes both datasets because the parameter marked DoMestre comes from the quotation, passed
  // last, and not from the item. It keeps working for as long as the object lives, hence a member
  // and not a local.
  ParametrosProduto = std::make_unique<TParametrosLookup>(*DBLCFK_GradeProduto, ParametrosProdutoOrcamento,
                                                          Registro.cdsItensOrcamento, &DataSet());
  DBLCFK_UnidadeMedida = CriaLookup(this, "DBLCFK_UnidadeMedida", LookupUnidade, dsItensOrcamento, "FK_UNIDADEMEDIDA");
  BtnDescontoTodosItens = Botao(*this, "BtnDescontoTodosItens", "Desconto para todos os Item");
  BtnSelecaoGrade = Botao(*this, "BtnSelecaoGrade", "Seleção Grade");
  GrdItensOrcamento = Cria<TKvDbGrid>(*this, "GrdItensOrcamento");
  GrdItensOrcamento->SetDataSource(&dsItensOrcamento);
  // The toolbar gets its dataset, its master toolbar and its grid here, before LigaItens hands it
  // to the shared entry.
  TBarDItensOrcamento->SetDataSet(&Registro.cdsItensOrcamento);
  TBarDItensOrcamento->SetToolBarMaster(&Barra());
  TBarDItensOrcamento->SetGrid(GrdItensOrcamento);
}

// Builds the tab from the inside out: the controls are created, laid out inside the group, and the
// group, once its size is known, is placed on the page. The wiring comes last, since it needs the
// controls to exist.
void TCadOrcamento::CriaItens() {
  auto* Pagina = dynamic_cast<TWinControl*>(FindComponent("TabProdutos"));
  TDisposicao D(*Pagina, 110);
  CriaControlesItens("UnidadeMedidaVenda");
  TDisposicao I(*GbItensOrcamento, 0);
  // The first row starts below the group's caption and the toolbar: with a toolbar 30 high, at 18
  // + 30 + 4 = 52.
  I.Em(8, 18 + TBarDItensOrcamento->Height() + 4);
  I.Campo("Produto", *DBLCFK_GradeProduto, 330);
  // The name is looked up elsewhere: the F12 key leaves this edit out by it, and the serial
  // numbers hook its exit by it.
  I.Campo("Quantidade", *EditNumPedido(*this, "DBEDQuantidade", dsItensOrcamento, "QUANTIDADE", "999.999,999"), 90);
  I.Campo("Unidade", *DBLCFK_UnidadeMedida, 150);
  I.Linha();
  // For the values the user can't type: the foreign-currency price and the two totals. It returns
  // the control so the call can be nested straight in Campo.
  const auto SomenteLeitura = [](TWinControl* C) {
    HabilitaEdicao(C, false);
    C->SetTabStop(false);
    return C;
  };
  I.Campo("Valor Unitário Moeda",
          *SomenteLeitura(EditNumPedido(*this, "DBEDValorUnitarioMoeda", dsItensOrcamento, "VALORUNITARIOMOEDA",
                                        "99.999.999,99")),
          100);
  I.Campo("Valor Unitário Bruto",
          *EditNumPedido(*this, "DBEDValorUnitarioBruto", dsItensOrcamento, "VALORUNITARIOBRUTO", "99.999.999,99"), 100);
  I.Campo("% Desc.", *EditNumPedido(*this, "DBEDPercDescontoItem", dsItensOrcamento, "PERCDESCONTOITEM", "999,9999"), 70);
  I.Campo("Valor Unitário",
          *EditNumPedido(*this, "DBEDValorUnitario", dsItensOrcamento, "VALORUNITARIO", "99.999.999,99"), 100);
  I.Linha();
  I.Campo("Valor Total Moeda",
          *SomenteLeitura(EditNumPedido(*this, "DBEDValorTotalMoeda", dsItensOrcamento, "VALORTOTALMOEDA",
                                        "99.999.999,99")),
          100);
  I.Campo("Valor Total",
          *SomenteLeitura(EditNumPedido(*this, "DBEDValorTotalItem", dsItensOrcamento, "VALORTOTALITEM", "99.999.999,99")),
          100);
  // PoeColunas returns the width the columns need, which then sizes both the grid and the group.
  // Adding or widening a column here therefore widens the whole group, with no other number to
  // change.
  const int Largura = PoeColunas(*GrdItensOrcamento, {{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                                                      {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 15},
                                                      {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 35},
                                                      {.Campo = "QUANTIDADE", .Titulo = "Quant.", .Largura = 10},
                                                      {.Campo = "CODIGOUNIDADE", .Titulo = "Un", .Largura = 4},
                                                      {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 12},
                                                      {.Campo = "VALORTOTALITEM", .Titulo = "Valot Total ", .Largura = 12}});
  GrdItensOrcamento->SetHeight(140);
  I.Linha().Campo("", *GrdItensOrcamento, Largura);
  I.Linha().Campo("", *BtnDescontoTodosItens, 180);
  I.Campo("", *BtnSelecaoGrade, 120);
  // Read after the last row is placed, because the height depends on the rows laid out so far. A
  // control added below this line would not be counted in it.
  GbItensOrcamento->SetHeight(I.Altura());
  // The extra 16 leaves 8 on either side of the grid, the left margin the rows start from.
  D.Campo("", *GbItensOrcamento, Largura + 16);
  // When the entry generates items by itself, the quotation's totals are worked out again through
  // this step.
  LigaItens(NomesItensOrcamento, {.ItensGerados = [this] { CalculaTotais(false); }});
}

// Creates the shared entry over the four datasets of items, product information, prices and item
// breakdown, then connects it to the controls. Passos is taken by value and moved in, so the steps
// belong to the entry afterwards. The controls from CriaControlesItens must exist, as they are
// passed by reference.
void TCadOrcamento::LigaItens(const TNomesEntradaItens& Nomes, TPassosEntradaItens Passos) {
  EntradaItens = std::make_unique<TEntradaItensVenda>(*this, Registro.cdsItensOrcamento, Registro.cdsInformacoesProdutoNF,
                                                      Registro.cdsPrecoVendaProduto, Registro.cdsDesmembroItens, Nomes,
                                                      std::move(Passos));
  EntradaItens->Liga(*TBarDItensOrcamento, *DBLCFK_GradeProduto, *DBLCFK_UnidadeMedida, *BtnDescontoTodosItens);
  // The entry is looked up through the member at the click, so the handler uses the one that is
  // current then.
  BtnSelecaoGrade->OnClick = [this](TComponent*) { EntradaItens->SelecaoGrade(); };
  // Done after Liga, so that a handler it may have put on these events is wrapped and still runs,
  // before the button is set. The grid selection is available while the items are browsed and off
  // while one is edited.
  for (TNotifyEvent* Modo : {&TBarDItensOrcamento->OnAfterModoConsulta, &TBarDItensOrcamento->OnAfterModoEdicao})
    *Modo = [this, Antes = *Modo, Consulta = Modo == &TBarDItensOrcamento->OnAfterModoConsulta](TComponent* S) {
      if (Antes) Antes(S);
      BtnSelecaoGrade->SetEnabled(Consulta);
    };
}
