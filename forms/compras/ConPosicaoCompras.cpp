/*
 * Shows the purchasing position by product: its stock balances, the deliveries of its purchase
 * orders and the totals planned, delivered and still to come. The selection dialog turns its
 * controls into a TFiltrosPosicaoCompras, which is copied into the query form before Carrega runs.
 * Carrega opens the products, and each move among them makes CarregaItens query the deliveries of
 * the current one and recompute the three totals. The totals are added up here from the delivery
 * rows, counting each delivery once even when it appears in several rows.
 */
#include "forms/compras/ConPosicaoCompras.h"

#include <memory>
#include <set>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/compras/ConNotasEntrada.h"
#include "forms/estoque/ConsultasEstoque.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/vendas/ConPedidosSaida.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConsultaPosicaoCompras, TForm, )
KV_DEFINE_CLASSE(TConPosicaoCompras, TForm, )

namespace {

// A box that only displays a total: it cannot be edited and the Tab key skips it. The form is its
// owner.
TEdit* EditTotal(TForm& Form, const char* Nome) {
  auto* E = new TEdit(&Form);
  E->SetName(Nome);
  E->SetReadOnly(true);
  E->SetTabStop(false);
  return E;
}

// Formats a quantity with the store's decimals and trims it, so that the padding of the 14-wide
// picture does not show. The conversion to a real number serves the display only; the sums
// themselves stay decimal.
std::string TextoQuantidade(const TDecimal& Valor) {
  return Utf8::Apara(StrPicture(14, DecimaisQtdeEntradaLoja(), Valor.ParaReal()));
}

}  // namespace

TSelConsultaPosicaoCompras::TSelConsultaPosicaoCompras(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConsultaPosicaoCompras");
  SetCaption("Consulta Posição Compras");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(620);
  Seguranca = new TKvSeguranca(this);
  TDisposicao Disposicao(*this, 140, 16);
  DBLCProduto =
      CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "ProdutosRelatorio", 120, "Todos os Produtos");
  // The product filter is sent as the text of a family code, not as a key, so the box does not
  // insist on a related record nor ask for confirmation when there is none.
  DBLCProduto->RelacionamentoObrigatorio = false;
  DBLCProduto->ConfirmaNaoRelacionamento = false;
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos de Produto");
  DBLCFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120,
                                     "Todos os Fornecedores");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCTipoProduto = CaixaComDescricao(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", 120,
                                      "Todos os Tipos de Produto");
  Disposicao.Linha();
  CKExibeInativos = CaixaMarcacao(*this, Disposicao, "CKExibeInativos", "Exibe Inativos", false, 130);
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

// The general rights come first, then the rule for the consolidation box, which makes sense only
// when the company has a group (PkGrupoEmpresas other than 0).
void TSelConsultaPosicaoCompras::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  Seguranca->MostraControle(*CKConsolidado, KvAmbiente().PkGrupoEmpresas != 0);
}

// The product is read as a family text and the other boxes as keys, while the two check boxes
// become text flags. The values are copied, so later changes in the dialog do not reach a query
// already open.
TFiltrosPosicaoCompras TSelConsultaPosicaoCompras::Filtros() {
  TFiltrosPosicaoCompras F;
  F.Familia = FamiliaDaCaixa(*DBLCProduto);
  F.GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto);
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  F.Marca = ChaveDaCaixa(*DBLCMarca);
  F.TipoProduto = ChaveDaCaixa(*DBLCTipoProduto);
  F.Consolidado = ConsolidadoMarcado(*CKConsolidado);
  F.Inativos = MarcadaSN(*CKExibeInativos);
  return F;
}

void TSelConsultaPosicaoCompras::Consulta() {
  // If a field is refused, no query form is created and the user stays in the dialog.
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConPosicaoCompras(this, Filtros());
}

// Walks all the rows and leaves the cursor on the first one. A planned delivery received in parts
// comes in several rows that repeat its planned quantity, so each quantity is added only the first
// time its key appears. For example, delivery 7 of 100 with receipts 1 of 40 and 2 of 30 gives two
// rows: Previsto takes 100 once and Entregue takes 40 + 30 = 70.
TTotaisPosicaoCompras TotaisPosicaoCompras(TClientDataSet& Itens) {
  TTotaisPosicaoCompras T;
  // CarregaItens also calls this after closing the items, and then gets the totals in their
  // initial state.
  if (!Itens.Active()) return T;
  std::set<int> Previstas, Entregues;
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    // The null test comes first, so a row without a planned delivery neither enters the set nor
    // adds anything. The second value returned by insert is true only for a key not seen before.
    if (const TField& P = Itens.FieldByName("FK_ENTREGAPEDIDOCOMPRA"); !P.IsNull() && Previstas.insert(P.AsInteger()).second)
      T.Previsto += Itens.FieldByName("QUANTIDADEPREVISTA").AsBCD();
    // Receipts have a set of their own, because their keys are independent of the planned ones and
    // the same number may occur in both. A delivery with nothing received yet has a null key here
    // and is skipped.
    if (const TField& R = Itens.FieldByName("FK_ENTREGAPEDCOMPRAREALIZADO");
        !R.IsNull() && Entregues.insert(R.AsInteger()).second)
      T.Entregue += Itens.FieldByName("QUANTIDADEENTREGUE").AsBCD();
  }
  // Puts the cursor back at the top, as the walk ends past the last row and both the grid and
  // AbrePedido work on the current one.
  Itens.First();
  return T;
}

TConPosicaoCompras::TConPosicaoCompras(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConPosicaoCompras");
  SetCaption("Posição de Compras");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  if (TDMClient* Cliente = DMClient()) ShCPosicaoCompras.ParentConnection = &Cliente->SCGeralLoja;
  ShCPosicaoCompras.ChildName = "DMConPosicaoCompras";
  cdsConPosicaoCompras.RemoteServer = &ShCPosicaoCompras;
  cdsConPosicaoCompras.ProviderName = "dspConPosicaoCompras";
  // The handler is on the products only, so the walk over the items in TotaisPosicaoCompras does
  // not set off another load.
  cdsConPosicaoCompras.AfterScroll = [this](TClientDataSet&) { CarregaItens(); };
  cdsConPosicaoCompras.AfterOpen = [](TClientDataSet& D) {
    const std::string Quantidade = FormatoDecimais(DecimaisQtdeEntradaLoja());
    FormataCampos(D, {{"SALDODISPONIVELVENDAS", Quantidade}, {"SALDOCARTEIRA", Quantidade}});
  };
  cdsConPosicaoComprasItens.RemoteServer = &ShCPosicaoCompras;
  cdsConPosicaoComprasItens.ProviderName = "dspConPosicaoComprasItens";
  // The calculated field is created before the first opening so that the grid and the formats can
  // refer to it like any column of the server.
  cdsConPosicaoComprasItens.CriaCampo("CalcSaldoEntregar", TFieldType::ftBCD, TFieldKind::fkCalculated, 6);
  // Works row by row: 100 planned and 40 delivered show 60. The grid displays this result under
  // the caption "Quantidade", so the figure there is what remains and not what was ordered.
  cdsConPosicaoComprasItens.OnCalcFields = [](TClientDataSet& D) {
    D.FieldByName("CalcSaldoEntregar")
        .SetAsBCD(D.FieldByName("QUANTIDADEPREVISTA").AsBCD() - D.FieldByName("QUANTIDADEENTREGUE").AsBCD());
  };
  cdsConPosicaoComprasItens.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"CalcSaldoEntregar", FormatoDecimais(DecimaisQtdeEntradaLoja())},
                      {"VALORUNITARIO", FormatoDecimais(DecimaisValoresLoja())},
                      {"DATAPREVISTA", "dd/mm/yyyy"}});
  };
  GrdProdutos = Grade(*this, "GrdProdutos", dsProdutos,
                      {{"CODIGOPRODUTO", "Código Produto", 130}, {"DESCRICAO", "Descrição", 380},
                       {"UNIDADEESTOQUE", "Unid", 50}, {"SALDODISPONIVELVENDAS", "Saldo Físico", 100},
                       {"SALDOCARTEIRA", "Saldo Carteira", 100}});
  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOPEDIDO", "Pedido", 70}, {"NOME", "Fornecedor", 330}, {"DATAPREVISTA", "Programação", 90},
                    {"UNIDADEESTOQUE", "Un.", 40}, {"CalcSaldoEntregar", "Quantidade", 100},
                    {"VALORUNITARIO", "Preço", 100}});
  AoEscolher(*GrdItens, [this] { AbrePedido(); });
  // These three boxes are filled by CarregaItens alone, at every change of product.
  EdTotalPrevisto = EditTotal(*this, "EdTotalPrevisto");
  EdTotalEntregue = EditTotal(*this, "EdTotalEntregue");
  EdSaldoEntregar = EditTotal(*this, "EdSaldoEntregar");
  BtnPedido = Botao(*this, "BtnPedido", "&Pedido");
  BtnPedido->OnClick = [this](TComponent*) { AbrePedido(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 110, 16);
  GrdProdutos->SetHeight(220);
  Disposicao.Campo("", *GrdProdutos, 800);
  GrdItens->SetHeight(200);
  Disposicao.Linha().Campo("", *GrdItens, 800);
  Disposicao.Linha().Campo("Total Previsto", *EdTotalPrevisto, 130);
  Disposicao.Campo("Total Entrege", *EdTotalEntregue, 130);
  Disposicao.Campo("Saldo a Entregar", *EdSaldoEntregar, 130);
  Disposicao.Linha().Campo("", *BtnPedido, 100);
  Disposicao.Campo("", *BtnSair, 100);
  // Read after the last control is placed, so that the height covers all the rows of the layout.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdProdutos);
}

// Opens the products with the filters held in Filtros, which must be set beforehand. The company
// and its group are sent on every query, together with the flag that tells the server whether to
// consolidate.
void TConPosicaoCompras::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosPosicaoCompras& F = Filtros;
  AtribuiParametros(cdsConPosicaoCompras, {{"sConsolidado", TValor::Texto(F.Consolidado)},
                                           {"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                           {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                           {"sCodigoFamilia", TValor::Texto(F.Familia)},
                                           {"iFK_TipoProduto", TValor::Inteiro32(F.TipoProduto)},
                                           {"iFK_Marcas", TValor::Inteiro32(F.Marca)},
                                           {"iFK_Fornecedor", TValor::Inteiro32(F.Fornecedor)},
                                           {"iFK_GrupoProdutos", TValor::Inteiro32(F.GrupoProduto)},
                                           {"sInativo", TValor::Texto(F.Inativos)}});
  cdsConPosicaoCompras.Reabre();
  // Called even though AfterScroll does the same, so that a result without products still clears
  // the items and the totals.
  CarregaItens();
}

// Loads the deliveries of the current product. Only the supplier and the consolidation scope are
// repeated from the filters; the family, brand, group and type have already selected the product,
// whose own key is sent instead.
void TConPosicaoCompras::CarregaItens() {
  if (!cdsConPosicaoCompras.Active() || cdsConPosicaoCompras.IsEmpty()) {
    cdsConPosicaoComprasItens.Close();
  } else {
    const TKvAmbiente& A = KvAmbiente();
    AtribuiParametros(cdsConPosicaoComprasItens,
                      {{"iFk_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                       {"sConsolidado", TValor::Texto(Filtros.Consolidado)},
                       {"iFk_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                       {"iFK_Fornecedor", TValor::Inteiro32(Filtros.Fornecedor)},
                       {"iFk_GradeProdutos",
                        TValor::Inteiro32(cdsConPosicaoCompras.FieldByName("FK_GRADEPRODUTOS").AsInteger())}});
    cdsConPosicaoComprasItens.Reabre();
  }
  // Stands outside both branches on purpose of order: the items are by now either reopened or
  // closed, and the boxes are rewritten in each case, so the totals of the previous product never
  // remain.
  const TTotaisPosicaoCompras T = TotaisPosicaoCompras(cdsConPosicaoComprasItens);
  EdTotalPrevisto->SetText(TextoQuantidade(T.Previsto));
  EdTotalEntregue->SetText(TextoQuantidade(T.Entregue));
  EdSaldoEntregar->SetText(TextoQuantidade(T.Saldo()));
}

// Opens the order of the delivery row under the cursor, through its PK column; the button and the
// choice of a row in the items grid both come here.
void TConPosicaoCompras::AbrePedido() {
  AbreRotinaNomeada("AbreCadPedidoCompra", this, ChaveAtual(cdsConPosicaoComprasItens, "PK"));
}

void AbreSelConsultaPosicaoCompras(TComponent* Dono) {
  std::unique_ptr<TSelConsultaPosicaoCompras> Form(new TSelConsultaPosicaoCompras(Dono));
  // The rights are applied before the dialog appears, so that the user never sees a control that
  // should be hidden.
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConPosicaoCompras(TComponent* Dono, const TFiltrosPosicaoCompras& Filtros) {
  std::unique_ptr<TConPosicaoCompras> Form(new TConPosicaoCompras(Dono));
  // Has to precede the load, which takes its parameters from this member. The form appears only
  // after the load has ended, with the first product's deliveries and totals in place.
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
