/*
 * Asks for filters in a dialog, then shows sellers, the invoices of the current seller, and that
 * seller's items of the current invoice, one grid under another. Carrega starts a chain in which
 * each level reads its own dataset and then calls the next; scrolling a grid enters the chain one
 * level below it. The filters are shared out: some restrict the sellers, some the invoices, some
 * both invoices and items. Filtros must be set before Carrega and is read again on later scrolls.
 */
#include "forms/faturamento/ConProdutosVendedor.h"

#include <memory>

#include "Lib/controls/CLibDbMemo.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConsultaProdutosVendedor, TForm, )
KV_DEFINE_CLASSE(TConProdutosVendedor, TForm, )

TSelConsultaProdutosVendedor::TSelConsultaProdutosVendedor(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConsultaProdutosVendedor");
  SetCaption("Seleção Consulta Produtos por Vendedor");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(440);

  TDisposicao Disposicao(*this, 120, 16);
  // The state and commission type chosen here narrow the list of sellers, while the customer and
  // invoice type narrow the invoices; Carrega and CarregaNotas make that split.
  DBLCProduto = CaixaLookup(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutos");
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  Disposicao.Linha();
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Inicial");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "Final");
  DBLCGrupoProduto = CaixaLookup(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos");
  DBLCTipoComissao = CaixaLookup(*this, Disposicao, "DBLCTipoComissao", "Pagamento Comissão", "TipoComissao");
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas");
  DBLCCliente = CaixaLookup(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes");
  DBLCTipoNota = CaixaLookup(*this, Disposicao, "DBLCTipoNota", "Tipo Nota", "OpNotaSaidaPropria");
  DBLCEstado = CaixaLookup(*this, Disposicao, "DBLCEstado", "U.F", "Estados");

  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

void TSelConsultaProdutosVendedor::Consulta() {
  // A failed required-field check ends the call before the consultation form is built.
  if (!ValidaCamposObrigatorios(*this)) return;
  TFiltrosProdutosVendedor F;
  F.Produto = ChaveDaCaixa(*DBLCProduto);
  F.Vendedor = ChaveDaCaixa(*DBLCVendedor);
  F.GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto);
  F.TipoComissao = ChaveDaCaixa(*DBLCTipoComissao);
  F.Marca = ChaveDaCaixa(*DBLCMarca);
  F.Cliente = ChaveDaCaixa(*DBLCCliente);
  F.TipoNota = ChaveDaCaixa(*DBLCTipoNota);
  F.Estado = ChaveDaCaixa(*DBLCEstado);
  F.Inicial = EDInicial->LeValorData();
  F.Final = EDFinal->LeValorData();
  AbreConProdutosVendedor(this, F);
}

TConProdutosVendedor::TConProdutosVendedor(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConProdutosVendedor");
  SetCaption("Consulta Produtos por Vendedor");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(760);
  if (TDMClient* Cliente = DMClient()) ShCProdutosVendedor.ParentConnection = &Cliente->SCGeralLoja;
  ShCProdutosVendedor.ChildName = "DMConProdutosPorVendedor";
  for (auto [D, Provedor] : {std::pair{&cdsVendedores, "dspVendedores"}, std::pair{&cdsNotas, "dspNotasVendedor"},
                             std::pair{&cdsItens, "dspProdutosVendedor"}}) {
    // The three datasets share one connection, and so one remote module, and are told apart by
    // provider name.
    D->RemoteServer = &ShCProdutosVendedor;
    D->ProviderName = Provedor;
  }
  // A new seller row reloads the invoices and, through CarregaNotas, the items; a new invoice row
  // reloads only the items.
  cdsVendedores.AfterScroll = [this](TClientDataSet&) { CarregaNotas(); };
  cdsVendedores.AfterOpen = [](TClientDataSet& D) { FormataCampos(D, {{"PERCENTUALCOMISSAO", "#0.0000"}}); };
  cdsNotas.AfterScroll = [this](TClientDataSet&) { CarregaItens(); };
  cdsNotas.AfterOpen = [](TClientDataSet& D) { FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yy"}}); };
  // Unit price and quantity follow the store's decimals, asked for at each opening, while the IPI
  // and total columns are fixed at two places.
  cdsItens.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"VALORUNITARIO", FormatoDecimais(DecimaisValoresLoja())},
                      {"QUANTIDADEITEM", FormatoDecimais(DecimaisQtdeSaidaLoja())},
                      {"VALORIPI", "#0.00"},
                      {"VALORTOTAL", "#0.00"}});
  };

  GrdVendedores = Grade(*this, "GrdVendedores", dsVendedores,
                        {{"CODIGO", "Código", 60}, {"NOME", "Vendedor", 260}, {"DESCRICAOTIPOCOMISSAO", "Comissão", 120},
                         {"PERCENTUALCOMISSAO", "% Comissão", 90}, {"NOMEESTADO", "Estado", 120}});
  GrdNotas = Grade(*this, "GrdNotas", dsNotas,
                   {{"CODIGONOTA", "Nota", 80}, {"CODSERIENOTA", "Série", 50}, {"DATAEMISSAO", "Emissão", 80},
                    {"NOME", "Cliente", 280}});
  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOPRODUTO", "Produto", 100}, {"DESCRICAO", "Descrição", 220}, {"QUANTIDADEITEM", "Quantidade", 80},
                    {"CODIGOUNIDADE", "Un", 40}, {"VALORUNITARIO", "Valor Unitário", 90}, {"VALORIPI", "Valor IPI", 80},
                    {"VALORTOTAL", "Valor Total", 90}});
  // Repeats the DESCRICAO of the current item with more width than the grid column gives it. It
  // follows the row through dsItens, so the scroll handlers need no code for it. The form is its
  // owner.
  MemoDescricao = new TDBMemo(this);
  MemoDescricao->SetName("MemoDescricao");
  MemoDescricao->AtribuiDataSource(&dsItens);
  MemoDescricao->AtribuiDataField("DESCRICAO");
  BtnVendedor = Botao(*this, "BtnVendedor", "&Vendedor");
  BtnNota = Botao(*this, "BtnNota", "&Nota");
  BtnProduto = Botao(*this, "BtnProduto", "&Produto");
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnVendedor->OnClick = [this](TComponent*) { AbreVendedor(); };
  BtnNota->OnClick = [this](TComponent*) { AbreNota(); };
  BtnProduto->OnClick = [this](TComponent*) { AbreProduto(); };
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  GrdVendedores->OnDblClick = [this](TComponent*) { AbreVendedor(); };
  GrdNotas->OnDblClick = [this](TComponent*) { AbreNota(); };
  GrdItens->OnDblClick = [this](TComponent*) { AbreProduto(); };

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdVendedores, 740);
  GrdVendedores->SetHeight(150);
  // Linha() starts a new row before the control is placed. The buttons after the first are placed
  // without it, so the four share one row.
  Disposicao.Linha().Campo("", *GrdNotas, 740);
  GrdNotas->SetHeight(150);
  Disposicao.Linha().Campo("", *GrdItens, 740);
  GrdItens->SetHeight(150);
  Disposicao.Linha().Campo("", *MemoDescricao, 740);
  MemoDescricao->SetHeight(40);
  Disposicao.Linha().Campo("", *BtnVendedor, 100);
  Disposicao.Campo("", *BtnNota, 100);
  Disposicao.Campo("", *BtnProduto, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientHeight(Disposicao.Altura());
}

// Sends only the filters that concern the sellers themselves. No dates or product keys go to this
// query, so a listed seller can turn out to have no matching invoices, and the grids below are
// then empty.
void TConProdutosVendedor::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  AtribuiParametros(cdsVendedores, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                    {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                    {"iFK_Vendedor", TValor::Inteiro32(Filtros.Vendedor)},
                                    {"iFK_TipoComissao", TValor::Inteiro32(Filtros.TipoComissao)},
                                    {"iFK_Estados", TValor::Inteiro32(Filtros.Estado)}});
  cdsVendedores.Reabre();
  // Settles the lower levels even if opening raises no scroll event, and closes them when no
  // seller was found.
  CarregaNotas();
}

void TConProdutosVendedor::CarregaNotas() {
  // The items are closed here as well because the return skips CarregaItens, and those of the
  // previous seller would otherwise remain.
  if (!cdsVendedores.Active() || cdsVendedores.IsEmpty()) {
    cdsNotas.Close();
    cdsItens.Close();
    return;
  }
  // The seller comes from the current row, not from Filtros.Vendedor, which is 0 when none was
  // chosen. With the filter at 0 and the row on PK 12, iFK_Vendedor is 12 and the invoices asked
  // for are that seller's.
  AtribuiParametros(cdsNotas, {{"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                               {"iFK_Vendedor", TValor::Inteiro32(cdsVendedores.FieldByName("PK").AsInteger())},
                               {"iFK_Entidades", TValor::Inteiro32(Filtros.Cliente)},
                               {"iFK_OpNotaFiscal", TValor::Inteiro32(Filtros.TipoNota)},
                               {"dEmissaoInicial", TValor::Data(Filtros.Inicial)},
                               {"dEmissaoFinal", TValor::Data(Filtros.Final)},
                               {"iFK_GradeProduto", TValor::Inteiro32(Filtros.Produto)},
                               {"iFK_Marcas", TValor::Inteiro32(Filtros.Marca)},
                               {"iFK_GrupoProdutos", TValor::Inteiro32(Filtros.GrupoProduto)}});
  cdsNotas.Reabre();
  CarregaItens();
}

// An open cdsNotas with rows implies a current seller, since CarregaNotas closes it when there is
// none. That is why the seller's key is read below without a check of its own.
void TConProdutosVendedor::CarregaItens() {
  if (!cdsNotas.Active() || cdsNotas.IsEmpty()) {
    cdsItens.Close();
    return;
  }
  // The invoice key already fixes customer, type and date, so those filters are not repeated.
  // Seller, product, brand and group are, because the items of one invoice can differ in them.
  AtribuiParametros(cdsItens, {{"iFk_NotaFiscalSaida", TValor::Inteiro32(cdsNotas.FieldByName("PK").AsInteger())},
                               {"iFK_Vendedor", TValor::Inteiro32(cdsVendedores.FieldByName("PK").AsInteger())},
                               {"iFK_GradeProduto", TValor::Inteiro32(Filtros.Produto)},
                               {"iFK_Marcas", TValor::Inteiro32(Filtros.Marca)},
                               {"iFK_GrupoProdutos", TValor::Inteiro32(Filtros.GrupoProduto)}});
  cdsItens.Reabre();
}

// The button and the double click both end here, so one check covers them: over an empty grid
// nothing opens.
void TConProdutosVendedor::AbreVendedor() {
  if (cdsVendedores.Active() && !cdsVendedores.IsEmpty())
    AbreRotinaNomeada("AbreCadVendedores", this, cdsVendedores.FieldByName("PK").AsInteger());
}

// The rows of cdsNotas are the invoices themselves, so their own PK is passed.
void TConProdutosVendedor::AbreNota() {
  if (cdsNotas.Active() && !cdsNotas.IsEmpty())
    AbreRotinaNomeada("AbreCadNotaFiscalSaida", this, {cdsNotas.FieldByName("PK").AsInteger(), 0, 0});
}

// Takes the product's key from the item row, as the registration opens by product.
void TConProdutosVendedor::AbreProduto() {
  if (cdsItens.Active() && !cdsItens.IsEmpty())
    AbreRotinaNomeada("AbreCadProdutos", this, {cdsItens.FieldByName("FK_PRODUTOS").AsInteger(), 1});
}

void AbreSelConsultaProdutosVendedor(TComponent* Dono) {
  std::unique_ptr<TSelConsultaProdutosVendedor> Form(new TSelConsultaProdutosVendedor(Dono));
  ExibeModal(*Form);
}

// The form keeps its own copy of the filters because scrolling reads them long after Carrega has
// ended. They are set before the load, and the load finishes before the form is shown. The
// unique_ptr destroys the form when the modal display ends, or if the load throws.
void AbreConProdutosVendedor(TComponent* Dono, const TFiltrosProdutosVendedor& Filtros) {
  std::unique_ptr<TConProdutosVendedor> Form(new TConProdutosVendedor(Dono));
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
