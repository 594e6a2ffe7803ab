/*
 * Collects the filters of a stock movement query in a modal dialog and shows the result in three
 * linked grids. The dialog checks the period and the directions, packs its values into one struct
 * and hands it to AbreConMovtoEstoque, which copies it into the query form before loading. There
 * Carrega opens the products, CarregaSaldos the balances of the current product and
 * CarregaMovimento the postings of the current balance. The AfterScroll events repeat the lower
 * steps when the current row changes, and the three datasets share one connection.
 */
#include "forms/estoque/ConMovtoEstoque.h"

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TSelConMovtoEstoque, TForm, )
KV_DEFINE_CLASSE(TConMovtoEstoque, TForm, )

TSelConMovtoEstoque::TSelConMovtoEstoque(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConMovtoEstoque");
  SetCaption("Seleção Consulta de Movimento de Estoque");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);
  Seguranca = new TKvSeguranca(this);

  TDisposicao Disposicao(*this, 130, 16);
  EDDataInicial = EditData(*this, Disposicao, "EDDataInicial", "Data Inicial");
  EDDataFinal = EditData(*this, Disposicao, "EDDataFinal", "Data Final");
  // The result is dropped here, since leaving the field cannot stop the query. Consulta runs the
  // same check again and does stop on it, which also covers a period changed through the initial
  // date alone.
  EDDataFinal->OnExit = [this](TComponent*) { ConfereDatasConsulta(*EDDataInicial, *EDDataFinal); };
  Disposicao.Linha();
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos");
  DBLCProduto = CaixaFamiliaProduto(*this, Disposicao, "Todos os Produtos");
  DBLCEstoque = CaixaComDescricao(*this, Disposicao, "DBLCEstoque", "Estoque", "Estoques", 120, "Todos os Estoques");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCFornecedor =
      CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120, "Todos os Fornecedores");
  DBLCTipoProduto = CaixaComDescricao(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", 120,
                                      "Todos os Tipos");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 120);
  CKEntradas = CaixaMarcacao(*this, Disposicao, "CKEntradas", "Entradas", true, 100);
  CKSaidas = CaixaMarcacao(*this, Disposicao, "CKSaidas", "Saídas", true, 100);
  // Each handler passes its own box, so the one just left is the one ticked again, not the other.
  CKEntradas->OnExit = [this](TComponent*) { ConfereTipoLancamento(*CKEntradas); };
  CKSaidas->OnExit = [this](TComponent*) { ConfereTipoLancamento(*CKSaidas); };
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

void TSelConMovtoEstoque::ConfereTipoLancamento(TKvCheckBox& Caixa) {
  // With Entradas already off and Saídas just cleared, both tests are false, the message shows and
  // Saídas is ticked again. With one of the two still on, the method returns without touching
  // anything.
  if (CKEntradas->Checked() || CKSaidas->Checked()) return;
  Mensagem("Nenhum Tipo de Lançamento definido.");
  Caixa.SetChecked(true);
}

void TSelConMovtoEstoque::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  // Runs after the rights are applied, so what it sets on the Consolidado box is the last word.
  MostraConsolidadoConsulta(*CKConsolidado);
}

TFiltrosMovtoEstoque TSelConMovtoEstoque::Filtros() {
  TFiltrosMovtoEstoque F;
  F.Familia = FamiliaDaCaixa(*DBLCProduto);
  F.Consolidado = MarcadoConsulta(*CKConsolidado);
  // The directions travel as the texts "S" and "N" because they go unchanged into the sEntradas
  // and sSaidas parameters of the postings.
  F.Entradas = CKEntradas->Checked() ? "S" : "N";
  F.Saidas = CKSaidas->Checked() ? "S" : "N";
  F.DataInicial = EDDataInicial->LeValorData();
  F.DataFinal = EDDataFinal->LeValorData();
  F.TipoProduto = ChaveDaCaixa(*DBLCTipoProduto);
  F.Estoque = ChaveDaCaixa(*DBLCEstoque);
  F.GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto);
  F.Marca = ChaveDaCaixa(*DBLCMarca);
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  return F;
}

void TSelConMovtoEstoque::Consulta() {
  // The checks run from left to right and stop at the first failure, so the dates are not compared
  // while the check of the mandatory fields fails.
  if (!ValidaCamposObrigatorios(*this) || !ConfereDatasConsulta(*EDDataInicial, *EDDataFinal)) return;
  // The OnExit handlers restore a direction only when a box is left. This test covers a call that
  // comes without that event, and here no box is ticked: the query just does not open.
  if (!CKEntradas->Checked() && !CKSaidas->Checked()) {
    Mensagem("Nenhum Tipo de Lançamento definido.");
    return;
  }
  AbreConMovtoEstoque(this, Filtros());
}

TConMovtoEstoque::TConMovtoEstoque(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConMovtoEstoque");
  SetCaption("Consulta de Movimento de Estoque");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  // Without a client module the parent connection stays unset, and the form can still be built.
  if (TDMClient* Cliente = DMClient()) ShCConMovtoEstoque.ParentConnection = &Cliente->SCGeralLoja;
  ShCConMovtoEstoque.ChildName = "DMConMovtoEstoque";
  // Both formats are worked out once and captured by value below, because the AfterOpen handlers
  // run long after these locals are gone.
  const std::string Quantidade = FormatoQuantidadeConsulta(), Valor = FormatoValorConsulta();
  for (auto [D, Provedor] : {std::pair{&cdsProdutos, "dspProdutos"}, std::pair{&cdsSaldosEstoque, "dspSaldosEstoque"},
                             std::pair{&cdsMovimento, "dspMovimento"}}) {
    D->RemoteServer = &ShCConMovtoEstoque;
    D->ProviderName = Provedor;
  }
  cdsMovimento.PacketRecords = PacoteConsulta;
  // Must exist before PoeTotais is called on it further down. As the last member of the class it
  // is also destroyed before the balances dataset it was given.
  FSaldos = std::make_unique<TSaldosPorEstoque>(*this, cdsSaldosEstoque);
  // These two events form the cascade: a new product row reloads the balances, and a new balance
  // row reloads the postings. The postings have no such handler, so the chain ends there.
  cdsProdutos.AfterScroll = [this](TClientDataSet&) { CarregaSaldos(); };
  cdsSaldosEstoque.AfterScroll = [this](TClientDataSet&) { CarregaMovimento(); };
  cdsSaldosEstoque.AfterOpen = [Quantidade, Valor](TClientDataSet& D) {
    FormataCampos(D, {{"NSALDOATUALFISICO", Quantidade}, {"CalcSaldoEmpenho", Quantidade},
                      {"NSALDOCOMEMPENHO", Quantidade}, {"NPRECOMEDIO", Valor}});
  };
  cdsMovimento.AfterOpen = [Quantidade, Valor](TClientDataSet& D) {
    // The stock total has a fixed format of two decimals, unlike the unit values, which follow the
    // query's value format. An amount of 1234.5 gets a thousands separator and shows two decimals.
    FormataCampos(D, {{"DATALANCAMENTO", "dd/mm/yyyy"}, {"QUANTIDADE", Quantidade}, {"VALORUNITARIO", Valor},
                      {"VALORTOTALESTOQUE", "#,##0.00"}, {"SALDOATUAL", Quantidade}, {"PRECOMEDIO", Valor}});
  };

  GrdProdutos = Grade(*this, "GrdProdutos", dsProdutos,
                      {{"CODIGOPRODUTO", "Código Produto", 130}, {"DESCRICAO", "Descrição", 420},
                       {"CODIGOUNIDADE", "Unid.", 50}});
  GrdSaldos = Grade(*this, "GrdSaldos", dsSaldosEstoque,
                    {{"DESCRICAOESTOQUE", "Estoque", 220}, {"NSALDOATUALFISICO", "Saldo Físico", 100},
                     {"CalcSaldoEmpenho", "Empenhado", 100}, {"NSALDOCOMEMPENHO", "Saldo Líquido", 100},
                     {"NPRECOMEDIO", "Preco Médio", 100}});
  GrdMovimento = Grade(*this, "GrdMovimento", dsMovimento,
                       {{"DATALANCAMENTO", "Data", 80}, {"LANCAMENTO", "Lançamento", 80}, {"DOCUMENTO", "Documento", 100},
                        {"TIPOENTRADASAIDA", "Tp", 30}, {"QUANTIDADE", "Quantidade", 90},
                        {"VALORUNITARIO", "Valor Unitário", 90}, {"VALORTOTALESTOQUE", "Vlr.Total Estoque", 100},
                        {"SALDOATUAL", "Saldo Atual", 90}, {"PRECOMEDIO", "Preço Médio", 90}});
  // Double click, Enter and the button all end in AbreLancamento, which tests for a current row
  // itself, so the handlers need no test of their own.
  GrdMovimento->OnDblClick = [this](TComponent*) { AbreLancamento(); };
  GrdMovimento->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_RETURN) AbreLancamento();
  };
  BtnLancamento = Botao(*this, "BtnLancamento", "&Lançamento");
  BtnLancamento->OnClick = [this](TComponent*) { AbreLancamento(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  GrdProdutos->SetHeight(150);
  Disposicao.Campo("", *GrdProdutos, 840);
  GrdSaldos->SetHeight(120);
  Disposicao.Linha().Campo("", *GrdSaldos, 840);
  // Placed between the two grids so that the totals stand under the balances they belong to.
  FSaldos->PoeTotais(Disposicao);
  GrdMovimento->SetHeight(200);
  Disposicao.Linha().Campo("", *GrdMovimento, 840);
  Disposicao.Linha().Campo("", *BtnLancamento, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientWidth(860);
  // Read after the last control is placed, so that the height takes in the row of buttons.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdProdutos);
}

void TConMovtoEstoque::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  // Only the product filters go to this provider. Stock, period and directions are applied further
  // down, so a product without postings in the period can still be listed.
  AtribuiParametros(cdsProdutos, {{"iFk_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                  {"iFk_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                  {"sCodigoFamilia", TValor::Texto(Filtros.Familia)},
                                  {"iFK_TipoProduto", TValor::Inteiro32(Filtros.TipoProduto)},
                                  {"iFK_Marcas", TValor::Inteiro32(Filtros.Marca)},
                                  {"iFk_Fornecedor", TValor::Inteiro32(Filtros.Fornecedor)},
                                  {"iFk_GrupoProduto", TValor::Inteiro32(Filtros.GrupoProduto)}});
  cdsProdutos.Reabre();
  // Covers the empty product list too, where CarregaSaldos closes the two lists below.
  CarregaSaldos();
}

void TConMovtoEstoque::CarregaSaldos() {
  // Without a product row there is no PK to read, and both lower lists are closed so that they do
  // not keep the rows of an earlier product.
  if (!cdsProdutos.Active() || cdsProdutos.IsEmpty()) {
    cdsSaldosEstoque.Close();
    cdsMovimento.Close();
    return;
  }
  const TKvAmbiente& A = KvAmbiente();
  // The date sent is today's, not the end of the chosen period: the period narrows the postings
  // only. The Consolidado flag goes to this list and to the postings alike, so both are asked for
  // on the same basis.
  AtribuiParametros(cdsSaldosEstoque, {{"iPkEmpresas", TValor::Inteiro32(A.PkEmpresa())},
                                       {"iPkGrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                       {"iPkEstoque", TValor::Inteiro32(Filtros.Estoque)},
                                       {"iPkGradeProduto", TValor::Inteiro32(cdsProdutos.FieldByName("PK").AsInteger())},
                                       {"dLancamento", TValor::Data(Date())},
                                       {"sDisponivelVendas", TValor::Texto("N")},
                                       {"sConsolidado", TValor::Texto(Filtros.Consolidado)}});
  cdsSaldosEstoque.Reabre();
  CarregaMovimento();
}

void TConMovtoEstoque::CarregaMovimento() {
  // Testing the balances is enough, because CarregaSaldos closes them when there is no product; an
  // open balance row therefore implies a current product.
  if (!cdsSaldosEstoque.Active() || cdsSaldosEstoque.IsEmpty()) {
    cdsMovimento.Close();
    return;
  }
  const TKvAmbiente& A = KvAmbiente();
  // The stock comes from the current balance row and not from the filter. With Filtros.Estoque at
  // 0, the postings are still those of one row of the balances at a time.
  AtribuiParametros(cdsMovimento, {{"iFK_GradeProduto", TValor::Inteiro32(cdsProdutos.FieldByName("PK").AsInteger())},
                                   {"iFk_Estoque", TValor::Inteiro32(cdsSaldosEstoque.FieldByName("IFK_ESTOQUE").AsInteger())},
                                   {"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                   {"sConsolidado", TValor::Texto(Filtros.Consolidado)},
                                   {"iFk_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                   {"dDataInicial", TValor::Data(Filtros.DataInicial)},
                                   {"dDataFinal", TValor::Data(Filtros.DataFinal)},
                                   {"sSaidas", TValor::Texto(Filtros.Saidas)},
                                   {"sEntradas", TValor::Texto(Filtros.Entradas)}});
  cdsMovimento.Reabre();
}

void TConMovtoEstoque::AbreLancamento() {
  if (!cdsMovimento.Active() || cdsMovimento.IsEmpty()) return;
  // The target form is named by a string, so the compiler does not notice if the routine is
  // renamed.
  AbreRotinaNomeada("AbreCadLancamentoEstoque", this, cdsMovimento.FieldByName("PK").AsInteger());
  CarregaMovimento();
}

void AbreSelConMovtoEstoque(TComponent* Dono, int PkProduto) {
  std::unique_ptr<TSelConMovtoEstoque> Form(new TSelConMovtoEstoque(Dono));
  Form->AplicaDireitos();
  // Filled in before the dialog is shown, so the caller's product is already there as the starting
  // filter.
  PreencheProdutoFamilia(*Form->DBLCProduto, PkProduto);
  ExibeModal(*Form);
}

void AbreConMovtoEstoque(TComponent* Dono, const TFiltrosMovtoEstoque& Filtros) {
  std::unique_ptr<TConMovtoEstoque> Form(new TConMovtoEstoque(Dono));
  // The filters have to be in place before Carrega runs, as the loaders read this member and not
  // the dialog.
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Preparando Consulta.", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
