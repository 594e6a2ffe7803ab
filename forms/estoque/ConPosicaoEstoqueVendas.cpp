/*
 * A dialog collects the filters, and a result form shows, product by product, the sales stock
 * against the open sales and purchase orders. The filters are copied into the result form, sent to
 * the server in a single query, and also passed on when the user opens the order lists of the
 * current product. The expected balance does not come from the server: it is a calculated field
 * added to the dataset. Each move in the grid copies the current row to the edits below it.
 */
#include "forms/estoque/ConPosicaoEstoqueVendas.h"

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposCalculados.h"
#include "forms/comum/Rotinas.h"
#include "forms/estoque/ConsultasEstoque.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/data/Field.h"

KV_DEFINE_CLASSE(TSelConsultaPosicaoEstoqueVendas, TForm, )
KV_DEFINE_CLASSE(TConPosicaoEstoqueVendas, TForm, )

TSelConsultaPosicaoEstoqueVendas::TSelConsultaPosicaoEstoqueVendas(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConsultaPosicaoEstoqueVendas");
  SetCaption("Seleção Consulta Posição Estoque Vendas");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);
  Seguranca = new TKvSeguranca(this);

  TDisposicao Disposicao(*this, 130, 16);
  // This box selects a product family and is read by FamiliaDaCaixa as text, unlike the other
  // boxes, which yield an integer key.
  DBLCProduto = CaixaFamiliaProduto(*this, Disposicao, "TODOS PRODUTOS");
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "TODOS GRUPOS DE PRODUTOS");
  DBLCFornecedor =
      CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120, "Todos os Fornecedores");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCTipoProduto = CaixaComDescricao(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", 120,
                                      "Todos os Tipos");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 120);
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); }, "&Confirma");
}

// Needs the controls built by the constructor. The "Consolidado" box is settled after the general
// rights, so MostraConsolidadoConsulta has the last word on it.
void TSelConsultaPosicaoEstoqueVendas::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  MostraConsolidadoConsulta(*CKConsolidado);
}

// A snapshot of the controls, returned by value; the result form keeps its own copy.
TFiltrosPosicaoEstoqueVendas TSelConsultaPosicaoEstoqueVendas::Filtros() {
  TFiltrosPosicaoEstoqueVendas F;
  F.Familia = FamiliaDaCaixa(*DBLCProduto);
  F.Consolidado = MarcadoConsulta(*CKConsolidado);
  F.GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto);
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  F.Marca = ChaveDaCaixa(*DBLCMarca);
  F.TipoProduto = ChaveDaCaixa(*DBLCTipoProduto);
  return F;
}

// If a required field fails, the dialog stays open and nothing is queried. It also stays open
// behind the result form, as no modal result is set, so the filters can be adjusted and run again.
void TSelConsultaPosicaoEstoqueVendas::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConPosicaoEstoqueVendas(this, Filtros());
}

namespace {

// Read-only edit left out of the Tab order; it is placed on the form later by Disposicao.Campo.
TEdit* EditPosicaoVendas(TForm& Form, const char* Nome) {
  auto* E = new TEdit(&Form);
  E->SetName(Nome);
  E->SetReadOnly(true);
  E->SetTabStop(false);
  return E;
}

}  // namespace

TConPosicaoEstoqueVendas::TConPosicaoEstoqueVendas(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConPosicaoEstoqueVendas");
  SetCaption("Posição de Estoque Vendas");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  // The parent connection is set only if there is a client data module; otherwise the form is
  // built without one.
  if (TDMClient* Cliente = DMClient()) ShCConPosEstoqueVenda.ParentConnection = &Cliente->SCGeralLoja;
  ShCConPosEstoqueVenda.ChildName = "DMConPosEstoqueVenda";
  cdsConPosicaoVendas.RemoteServer = &ShCConPosEstoqueVenda;
  cdsConPosicaoVendas.ProviderName = "dspConPosEstoqueVendas";
  // The balance is what is available plus what is to come in from purchases, less what is promised
  // to sales: with 100 in stock, 30 on purchase orders and 45 on sales orders it is 85. It goes
  // below zero when the sales orders exceed the other two together. The field is defined before
  // the dataset is opened, and the grid column and the edit both refer to it by this name.
  CriaCamposCalculados(cdsConPosicaoVendas,
                       {{.Campo = "CalcSaldoEstoque",
                         .Tipo = TFieldType::ftBCD,
                         .Tamanho = 6,
                         .Calcula = [](const TClientDataSet& L) {
                           return TValor::Decimal(L.FieldByName("SALDODISPONIVELVENDAS").AsBCD() +
                                                  L.FieldByName("SALDOCARTEIRACOMPRAS").AsBCD() -
                                                  L.FieldByName("SALDOCARTEIRAVENDAS").AsBCD());
                         }}},
                       {});
  // All four quantities share one format, requested again at each opening. MostraPosicao depends
  // on it too, since it shows the fields' formatted text.
  cdsConPosicaoVendas.AfterOpen = [](TClientDataSet& D) {
    const std::string Q = FormatoQuantidadeConsulta();
    FormataCampos(D, {{"SALDODISPONIVELVENDAS", Q}, {"SALDOCARTEIRACOMPRAS", Q}, {"SALDOCARTEIRAVENDAS", Q},
                      {"CalcSaldoEstoque", Q}});
  };
  // Keeps the edits on the grid's current row.
  cdsConPosicaoVendas.AfterScroll = [this](TClientDataSet&) { MostraPosicao(); };
  GrdPosicao = Grade(*this, "GrdPosicao", dsConPosicaoVendas,
                     {{"CODIGOPRODUTO", "Código Produto", 130}, {"DESCRICAO", "Descrição", 300},
                      {"UNIDADEESTOQUE", "Un.", 40}, {"SALDODISPONIVELVENDAS", "Estoque", 90},
                      {"SALDOCARTEIRAVENDAS", "Ped. Vendas", 90}, {"SALDOCARTEIRACOMPRAS", "Ped. Compras", 90},
                      {"CalcSaldoEstoque", "Saldo Estoque", 90}});
  EdSaldoDisponivelVendas = EditPosicaoVendas(*this, "EdSaldoDisponivelVendas");
  EdSaldoCarteiraVendas = EditPosicaoVendas(*this, "EdSaldoCarteiraVendas");
  EdSaldoCarteiraCompras = EditPosicaoVendas(*this, "EdSaldoCarteiraCompras");
  EdSaldoEstoque = EditPosicaoVendas(*this, "EdSaldoEstoque");
  BtnPedCompras = Botao(*this, "BtnPedCompras", "Ped.Compras");
  // Both order buttons use the same method and differ only in the name of the routine, so the two
  // routines must accept the same argument list.
  BtnPedCompras->OnClick = [this](TComponent*) { AbreCarteira("AbreConCarteiraPedidoEntrada"); };
  BtnPedVendas = Botao(*this, "BtnPedVendas", "Ped.Vendas");
  BtnPedVendas->OnClick = [this](TComponent*) { AbreCarteira("AbreConCarteiraPedidoSaida"); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  GrdPosicao->SetHeight(380);
  Disposicao.Campo("", *GrdPosicao, 850);
  Disposicao.Linha().Campo("Estoque", *EdSaldoDisponivelVendas, 100);
  Disposicao.Campo("Ped. Vendas", *EdSaldoCarteiraVendas, 100);
  Disposicao.Campo("Ped. Compras", *EdSaldoCarteiraCompras, 100);
  Disposicao.Campo("Saldo Estoque", *EdSaldoEstoque, 100);
  Disposicao.Linha().Campo("", *BtnPedCompras, 100);
  Disposicao.Campo("", *BtnPedVendas, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientWidth(870);
  // The height is known only after the last row has been laid out.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdPosicao);
}

// Uses DisplayText and not the raw value, so the edits show the same formatting as the grid, the
// calculated balance included.
void TConPosicaoEstoqueVendas::MostraPosicao() {
  // Covers both a dataset not yet opened and a query with no rows; the edits are then blanked
  // instead of keeping the last product's figures.
  const bool Vazio = !cdsConPosicaoVendas.Active() || cdsConPosicaoVendas.IsEmpty();
  const auto Texto = [&](const char* Campo) {
    return Vazio ? std::string() : cdsConPosicaoVendas.FieldByName(Campo).DisplayText();
  };
  EdSaldoDisponivelVendas->SetText(Texto("SALDODISPONIVELVENDAS"));
  EdSaldoCarteiraVendas->SetText(Texto("SALDOCARTEIRAVENDAS"));
  EdSaldoCarteiraCompras->SetText(Texto("SALDOCARTEIRACOMPRAS"));
  EdSaldoEstoque->SetText(Texto("CalcSaldoEstoque"));
}

void TConPosicaoEstoqueVendas::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  // Every filter goes to the server in this one query, so changing Filtros has no effect on the
  // list until Carrega runs again.
  AtribuiParametros(cdsConPosicaoVendas, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                          {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                          {"iFK_GrupoProdutos", TValor::Inteiro32(Filtros.GrupoProduto)},
                                          {"iFK_Fornecedor", TValor::Inteiro32(Filtros.Fornecedor)},
                                          {"iFK_Marcas", TValor::Inteiro32(Filtros.Marca)},
                                          {"iFK_TipoProduto", TValor::Inteiro32(Filtros.TipoProduto)},
                                          {"sCodigoFamilia", TValor::Texto(Filtros.Familia)},
                                          {"sConsolidado", TValor::Texto(Filtros.Consolidado)}});
  cdsConPosicaoVendas.Reabre();
  cdsConPosicaoVendas.First();
  // Called explicitly so that the edits are also refreshed, here to blanks, when the query returns
  // no rows.
  MostraPosicao();
}

// Rotina is the registered name of the list to open. Without a current row there is no product to
// filter by, so the click does nothing.
void TConPosicaoEstoqueVendas::AbreCarteira(const char* Rotina) {
  if (!cdsConPosicaoVendas.Active() || cdsConPosicaoVendas.IsEmpty()) return;
  // This local hides the Grade function used in the constructor, which can't be called by its
  // plain name from here on. The arguments below are matched by position, so the product key must
  // stay seventh and Filtros.Consolidado eighth; passing the latter keeps the order list on the
  // same scope as this query.
  const int Grade = cdsConPosicaoVendas.FieldByName("PKGRADEPRODUTOS").AsInteger();
  // Order, customer, no dates, situation, operation, the product, "Consolidado", no description.
  AbreRotinaNomeada(Rotina, this, std::vector<TValorRotina>{0, 0, 0, 0, 0, 0, Grade, Filtros.Consolidado, std::string()});
}

// The rights are applied before the dialog is shown, and the form is released when the modal
// display ends.
void AbreSelConsultaPosicaoEstoqueVendas(TComponent* Dono) {
  std::unique_ptr<TSelConsultaPosicaoEstoqueVendas> Form(new TSelConsultaPosicaoEstoqueVendas(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

// The copy of the filters comes first because Carrega reads them from the form, and AbreCarteira
// needs them for as long as it stays open. Loading is done before the modal display, under the
// waiting message.
void AbreConPosicaoEstoqueVendas(TComponent* Dono, const TFiltrosPosicaoEstoqueVendas& Filtros) {
  std::unique_ptr<TConPosicaoEstoqueVendas> Form(new TConPosicaoEstoqueVendas(Dono));
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
