/*
 * Two forms work in sequence here: a dialog gathers filters, and a result form lists products with
 * the invoice items and totals of the current one. The dialog packs its controls into a
 * TFiltrosMovtoProdutosOpNota, which is copied into the result form before Carrega reads it. From
 * there the data follows the cursor: a scroll in the products reopens the items and totals, and a
 * scroll in the items refreshes the entity and company edits. The three client datasets share one
 * connection, and the totals are added up here from the rows the server returns.
 */
#include "forms/estoque/ConMovtoProdutosOpNota.h"

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/estoque/ConsultasEstoque.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Decimal.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"

KV_DEFINE_CLASSE(TSelMovtoProdutosOpNota, TForm, )
KV_DEFINE_CLASSE(TConMovtoProdutosOpNota, TForm, )

TSelMovtoProdutosOpNota::TSelMovtoProdutosOpNota(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelMovtoProdutosOpNota");
  SetCaption("Seleção Consulta de Movimento de Estoque por Operação de Nota");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);
  Seguranca = new TKvSeguranca(this);

  // Controls are created and laid out in one pass, so the order of these calls is the order on
  // screen, and Linha() separates the groups.
  TDisposicao Disposicao(*this, 130, 16);
  DBLCOperacao = CaixaComDescricao(*this, Disposicao, "DBLCOperacao", "Operação", "OpNotaEntrada", 120,
                                   "TODAS OPERAÇÕES DE NOTAS");
  EDDataInicial = EditData(*this, Disposicao, "EDDataInicial", "Periodo");
  EDDataFinal = EditData(*this, Disposicao, "EDDataFinal", "a");
  // Leaving the final date only runs the check and ignores its result; Consulta runs it again and
  // uses the answer to decide whether to go on.
  EDDataFinal->OnExit = [this](TComponent*) { ConfereDatasConsulta(*EDDataInicial, *EDDataFinal); };
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 120);
  Disposicao.Linha();
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCFornecedor =
      CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120, "Todos os Fornecedores");
  DBLCTipoProduto = CaixaComDescricao(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", 120,
                                      "Todos os Tipos");
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosAtivos", 120,
                                  "Todos os Produtos");
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

// Called after the constructor, since both steps work on controls that must already exist. The
// "Consolidado" box is handled last, so what MostraConsolidadoConsulta decides about it is applied
// on top of the user's rights.
void TSelMovtoProdutosOpNota::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  MostraConsolidadoConsulta(*CKConsolidado);
}

// Reads the controls at the moment of the call and returns a plain copy, so later changes in the
// dialog don't reach a result form already opened.
TFiltrosMovtoProdutosOpNota TSelMovtoProdutosOpNota::Filtros() {
  TFiltrosMovtoProdutosOpNota F;
  F.Operacao = ChaveDaCaixa(*DBLCOperacao);
  F.Produto = ChaveDaCaixa(*DBLCProduto);
  F.DataInicial = EDDataInicial->LeValorData();
  F.DataFinal = EDDataFinal->LeValorData();
  F.GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto);
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  F.Marca = ChaveDaCaixa(*DBLCMarca);
  F.TipoProduto = ChaveDaCaixa(*DBLCTipoProduto);
  F.Consolidado = MarcadoConsulta(*CKConsolidado);
  return F;
}

// The dates are checked only once the required fields pass, and either failure leaves the dialog
// open with its values. No modal result is set on success either, so the user comes back to the
// same filters after closing the result and can run another query.
void TSelMovtoProdutosOpNota::Consulta() {
  if (!ValidaCamposObrigatorios(*this) || !ConfereDatasConsulta(*EDDataInicial, *EDDataFinal)) return;
  AbreConMovtoProdutosOpNota(this, Filtros());
}

namespace {

// Display-only edit, skipped by the Tab key. It gets no position here: the constructor must still
// hand it to Disposicao.Campo.
TEdit* EditOpNota(TForm& Form, const char* Nome) {
  auto* E = new TEdit(&Form);
  E->SetName(Nome);
  E->SetReadOnly(true);
  E->SetTabStop(false);
  return E;
}

}  // namespace

TConMovtoProdutosOpNota::TConMovtoProdutosOpNota(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConMovtoProdutosOpNota");
  SetCaption("Consulta Resumo Movimento Produtos por Operação de Notas");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  // Without a client data module the connection simply gets no parent, and the form can still be
  // built.
  if (TDMClient* Cliente = DMClient()) ShCConMovProdOperacao.ParentConnection = &Cliente->SCGeralLoja;
  ShCConMovProdOperacao.ChildName = "DMConMovProdOperacao";
  // The datasets must have their server and provider before Carrega opens them. All go through the
  // same child connection, each with its own provider.
  for (auto [D, Provedor] : {std::pair{&cdsConProdutos, "dspConProdutos"},
                             std::pair{&cdsConMovimentoProdutos, "dspConMovProdOperacao"},
                             std::pair{&cdsConMovTotal, "dspConMovTotal"}}) {
    D->RemoteServer = &ShCConMovProdOperacao;
    D->ProviderName = Provedor;
  }
  // This is the master-detail link: there is no automatic relation between the datasets, so each
  // move in the products queries the server again for the items and totals of the new row.
  cdsConProdutos.AfterScroll = [this](TClientDataSet&) { CarregaMovimento(); };
  cdsConMovimentoProdutos.AfterScroll = [this](TClientDataSet&) { MostraItem(); };
  // The formats are put on again at each opening, and those for quantity and unit value are asked
  // for at that moment instead of being fixed when the form is built.
  cdsConMovimentoProdutos.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yyyy"}, {"QUANTIDADEITEM", FormatoQuantidadeConsulta()},
                      {"VALORUNITARIO", FormatoValorConsulta()}, {"VALORIPI", "#,##0.00"}, {"VALORICMS", "#,##0.00"},
                      {"VALORTOTAL", "#,##0.00"}});
  };
  GrdProdutos = Grade(*this, "GrdProdutos", dsConProdutos,
                      {{"CODIGOPRODUTO", "Código Produto", 130}, {"DESCRICAO", "Descrição", 500}});
  GrdMovimento = Grade(*this, "GrdMovimento", dsConMovimentoProdutos,
                       {{"DESCRICAO", "Operação Nota", 180}, {"DATAEMISSAO", "Emissão", 80}, {"CODIGONOTA", "Nota", 70},
                        {"CODIGOUNIDADE", "Un", 40}, {"QUANTIDADEITEM", "Quantidade", 80},
                        {"VALORUNITARIO", "Vlr Unit.", 80}, {"VALORIPI", "Valor IPI", 80},
                        {"VALORICMS", "Valor Icms", 80}, {"VALORTOTAL", "Valor Total", 90}});
  GrdMovimento->OnDblClick = [this](TComponent*) { AbreNota(); };
  GrdMovimento->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    // Enter does the same as a double click; other keys are left to the grid.
    if (Key == Teclas::VK_RETURN) AbreNota();
  };
  EdEntidade = EditOpNota(*this, "EdEntidade");
  EdEmpresa = EditOpNota(*this, "EdEmpresa");
  EdQtdeTotalEntradas = EditOpNota(*this, "EdQtdeTotalEntradas");
  EdIcmsEntradas = EditOpNota(*this, "EdIcmsEntradas");
  EdIpiEntradas = EditOpNota(*this, "EdIpiEntradas");
  EdTotalNFEntradas = EditOpNota(*this, "EdTotalNFEntradas");
  EdDevolucoesEntradas = EditOpNota(*this, "EdDevolucoesEntradas");
  EdQtdeTotalSaidas = EditOpNota(*this, "EdQtdeTotalSaidas");
  EdIcmsSaidas = EditOpNota(*this, "EdIcmsSaidas");
  EdIpiSaidas = EditOpNota(*this, "EdIpiSaidas");
  EdTotalNFSaidas = EditOpNota(*this, "EdTotalNFSaidas");
  EdDevolucoesSaidas = EditOpNota(*this, "EdDevolucoesSaidas");
  BtnNota = Botao(*this, "BtnNota", "&Nota");
  BtnNota->OnClick = [this](TComponent*) { AbreNota(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  // The layout takes controls by reference, so it starts only after all of them have been created.
  TDisposicao Disposicao(*this, 0);
  GrdProdutos->SetHeight(150);
  Disposicao.Campo("", *GrdProdutos, 900);
  GrdMovimento->SetHeight(200);
  Disposicao.Linha().Campo("", *GrdMovimento, 900);
  Disposicao.Linha().Campo("Cliente/Fornecedor", *EdEntidade, 400);
  Disposicao.Campo("Empresa", *EdEmpresa, 300);
  Disposicao.Linha().Campo("QtdeTotal Entradas", *EdQtdeTotalEntradas, 90);
  Disposicao.Campo("Valor ICMS Entradas", *EdIcmsEntradas, 90);
  Disposicao.Campo("Valor IPI Entradas", *EdIpiEntradas, 90);
  Disposicao.Linha().Campo("Valor Total N.F. Entradas", *EdTotalNFEntradas, 90);
  Disposicao.Campo("Valor Devoluções Entradas", *EdDevolucoesEntradas, 90);
  Disposicao.Linha().Campo("Qtde Total Saidas", *EdQtdeTotalSaidas, 90);
  Disposicao.Campo("Valor ICMS Saidas", *EdIcmsSaidas, 90);
  Disposicao.Campo("Valor IPI Saidas", *EdIpiSaidas, 90);
  Disposicao.Linha().Campo("Valor Total N.F. Saídas", *EdTotalNFSaidas, 90);
  Disposicao.Campo("Valor Devoluções Saídas", *EdDevolucoesSaidas, 90);
  Disposicao.Linha().Campo("", *BtnNota, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientWidth(920);
  // Altura() has to be read after the last Campo call, or the form would be too short for the rows
  // added later.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdProdutos);
}

void TConMovtoProdutosOpNota::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  // Only the product-related filters narrow this list. Dates, operation and "Consolidado" are not
  // sent, so a product may appear with no items in the period; its item grid is then empty and its
  // totals show zero.
  AtribuiParametros(cdsConProdutos, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                     {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                     {"iFK_Marcas", TValor::Inteiro32(Filtros.Marca)},
                                     {"iFK_TipoProduto", TValor::Inteiro32(Filtros.TipoProduto)},
                                     {"iFK_GrupoProdutos", TValor::Inteiro32(Filtros.GrupoProduto)},
                                     {"iFK_Fornecedor", TValor::Inteiro32(Filtros.Fornecedor)},
                                     {"iFK_GradeProduto", TValor::Inteiro32(Filtros.Produto)}});
  cdsConProdutos.Reabre();
  // Called directly as well as by the scroll event, so that an empty product list also closes the
  // old items and clears the edits and totals.
  CarregaMovimento();
}

void TConMovtoProdutosOpNota::CarregaMovimento() {
  // With no current product there is no key to query by, and leaving the datasets open would show
  // the previous product's movement.
  if (!cdsConProdutos.Active() || cdsConProdutos.IsEmpty()) {
    cdsConMovimentoProdutos.Close();
    cdsConMovTotal.Close();
  } else {
    const TKvAmbiente& A = KvAmbiente();
    // Items and totals receive the same parameters, which keeps the totals panel on the same
    // selection as the grid. A filter added to one must be added to the other.
    for (TKvClientDataSet* D : {&cdsConMovimentoProdutos, &cdsConMovTotal}) {
      AtribuiParametros(*D, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                             {"sConsolidado", TValor::Texto(Filtros.Consolidado)},
                             {"iFk_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                             {"dDataIni", TValor::Data(Filtros.DataInicial)},
                             {"dDataFim", TValor::Data(Filtros.DataFinal)},
                             {"iFK_OpNotaFiscal", TValor::Inteiro32(Filtros.Operacao)},
                             {"iFk_GradeProduto", TValor::Inteiro32(cdsConProdutos.FieldByName("PK").AsInteger())}});
      D->Reabre();
    }
  }
  // Both run on either path: after a close they blank the edits and put zeros in the totals.
  MostraItem();
  Totaliza();
}

void TConMovtoProdutosOpNota::MostraItem() {
  // The fields are read only when a current row exists; a closed or empty list gives blank texts.
  const bool Vazio = !cdsConMovimentoProdutos.Active() || cdsConMovimentoProdutos.IsEmpty();
  EdEntidade->SetText(Vazio ? "" : cdsConMovimentoProdutos.FieldByName("NOMEENTIDADE").AsString());
  EdEmpresa->SetText(Vazio ? "" : cdsConMovimentoProdutos.FieldByName("NOMEEMPRESA").AsString());
}

// Each total from 0 for the product: entries and exits by kind, the totals
// of the invoices whose nature is not a return apart from the returns'.
void TConMovtoProdutosOpNota::Totaliza() {
  // Local to the call, so nothing is carried over from the product shown before.
  struct TTotaisTipo {
    TDecimal Quantidade, Icms, Ipi, Notas, Devolucoes;
  } Entradas, Saidas;
  // A closed dataset skips the loop and the zeros are shown. Walking the rows moves this dataset's
  // cursor, which disturbs nothing on screen, as no grid or scroll event is attached to it.
  if (cdsConMovTotal.Active())
    for (cdsConMovTotal.First(); !cdsConMovTotal.Eof(); cdsConMovTotal.Next()) {
      // Any TIPO other than "E" counts as an exit, the same rule AbreNota follows.
      TTotaisTipo& T = cdsConMovTotal.FieldByName("TIPO").AsString() == "E" ? Entradas : Saidas;
      // Quantity, ICMS and IPI include the returns; only the invoice value is split. With two "E"
      // rows, one of quantity 10 and value 100.00 and a return of quantity 2 and value 20.00,
      // Quantidade is 12, Notas 100.00 and Devolucoes 20.00.
      T.Quantidade += cdsConMovTotal.FieldByName("QUANTIDADEITEM").AsBCD();
      T.Icms += cdsConMovTotal.FieldByName("TOTALICMS").AsBCD();
      T.Ipi += cdsConMovTotal.FieldByName("TOTALIPI").AsBCD();
      (cdsConMovTotal.FieldByName("OPERACAODEVOLUCAO").AsString() == "S" ? T.Devolucoes : T.Notas) +=
          cdsConMovTotal.FieldByName("VALORTOTAL").AsBCD();
    }
  const int Casas = DecimaisQuantidadesLoja();
  // The mask follows the store's number of quantity decimals: 3 gives "#,##0.000", and 0 gives
  // "#,##0" with no trailing point.
  const std::string Decimais = "#,##0" + (Casas > 0 ? "." + std::string(Casas, '0') : std::string());
  const auto Mostra = [](TEdit* Edit, const TDecimal& Valor, const std::string& Formato) {
    Edit->SetText(FormataNumero(Formato, TValor::Decimal(Valor)));
  };
  Mostra(EdQtdeTotalEntradas, Entradas.Quantidade, Decimais);
  Mostra(EdIcmsEntradas, Entradas.Icms, "#,##0.00");
  Mostra(EdIpiEntradas, Entradas.Ipi, "#,##0.00");
  Mostra(EdTotalNFEntradas, Entradas.Notas, "#,##0.00");
  Mostra(EdDevolucoesEntradas, Entradas.Devolucoes, "#,##0.00");
  Mostra(EdQtdeTotalSaidas, Saidas.Quantidade, Decimais);
  Mostra(EdIcmsSaidas, Saidas.Icms, "#,##0.00");
  Mostra(EdIpiSaidas, Saidas.Ipi, "#,##0.00");
  Mostra(EdTotalNFSaidas, Saidas.Notas, "#,##0.00");
  Mostra(EdDevolucoesSaidas, Saidas.Devolucoes, "#,##0.00");
}

void TConMovtoProdutosOpNota::AbreNota() {
  if (!cdsConMovimentoProdutos.Active() || cdsConMovimentoProdutos.IsEmpty()) return;
  const int Nota = cdsConMovimentoProdutos.FieldByName("PKNOTA").AsInteger();
  // The choice rests on the item's own TIPO, not on the operation filter, so a list mixing entries
  // and exits opens the matching form for each row. The outgoing routine takes a list of three
  // arguments, the incoming one just the key.
  if (cdsConMovimentoProdutos.FieldByName("TIPO").AsString() == "E")
    AbreRotinaNomeada("AbreCadNotaFiscalEntrada", this, Nota);
  else
    AbreRotinaNomeada("AbreCadNotaFiscalSaida", this, std::vector<TValorRotina>{Nota, 0, 0});
}

void AbreSelMovtoProdutosOpNota(TComponent* Dono) {
  std::unique_ptr<TSelMovtoProdutosOpNota> Form(new TSelMovtoProdutosOpNota(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

// Filtros must be set before Carrega, which builds the query parameters from it. The load runs
// under the waiting message and comes before the modal display, so the form appears already
// filled.
void AbreConMovtoProdutosOpNota(TComponent* Dono, const TFiltrosMovtoProdutosOpNota& Filtros) {
  std::unique_ptr<TConMovtoProdutosOpNota> Form(new TConMovtoProdutosOpNota(Dono));
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
