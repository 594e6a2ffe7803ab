// The XML dialog's mapping of the note onto the invoice (regras/compras's
// NFeEntrada) and its tab "Itens da Nota": the toolbar limited to changing
// an item, the struck-out grid, the product, unit and nature lookups, the
// stock quantity by the unit's conversion, and the checks "Grava" runs.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ParcelasTitulo.h"
#include "forms/comum/Lookups.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/compras/GeraNFEntradaPeloXML.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/compras/ItemNotaEntrada.h"
#include "regras/compras/NFeEntrada.h"
#include "regras/faturamento/NotaPeloXML.h"

namespace {

// Builds a numeric editor bound to Campo of Fonte, with Picture as its display mask. A read-only
// one also leaves the tab order, so the keyboard passes straight to the fields the user can
// change. The caller places the editor on the layout.
TKvDbEditNum* EditNumEntradaXML(TComponent& Dono, const char* Nome, TDataSource& Fonte, const char* Campo,
                                const char* Picture, bool SomenteLeitura) {
  auto* E = Cria<TKvDbEditNum>(Dono, Nome);
  E->AtribuiPicture(Picture);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  if (SomenteLeitura) {
    E->AtribuiReadOnly(true);
    E->SetTabStop(false);
  }
  return E;
}

// The product of a grid item: its key, stock unit and stock control.
struct TProdutoEntradaXML {
  // Zero in Produto or UnidadeEstoque means none was found; the callers test for it before using
  // the key.
  int Produto = 0, UnidadeEstoque = 0;
  // Flags are true for an "S" in the register; a product not found keeps the three of them false.
  bool ControlaEstoque = false, ControlaLote = false, ControlaNumeroSerie = false;
  std::string CodigoUnidadeEstoque;
};
// One query per call, with no cache kept. Key 0 and a key without a row both give the default
// structure, so a caller can read its flags and unit without testing first: no product then means
// no stock, lot or serial control.
TProdutoEntradaXML ProdutoDaGradeEntradaXML(int Grade) {
  if (Grade == 0) return {};
  auto Q = ConsultaTela("Faturamento.ProdutoDoItemXml");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Grade);
  Q->Abre();
  if (Q->IsEmpty()) return {};
  return {.Produto = Q->FieldByName("FK_PRODUTOS").AsInteger(),
          .UnidadeEstoque = Q->FieldByName("FK_UNIDADEESTOQUE").AsInteger(),
          .ControlaEstoque = Q->FieldByName("CONTROLAESTOQUE").AsString() == "S",
          .ControlaLote = Q->FieldByName("CONTROLALOTEPRODUTO").AsString() == "S",
          .ControlaNumeroSerie = Q->FieldByName("CONTROLANUMEROSERIE").AsString() == "S",
          .CodigoUnidadeEstoque = Q->FieldByName("CODIGOUNIDADE").AsString()};
}

// Runs one of the grid item searches that share the parameters CODIGO, FK_EMPRESAS and
// FK_GRUPOEMPRESAS. Codigo comes as a TValor because the bar code is searched as a 64-bit integer
// and the product code as text. When several rows match, the first one answers.
std::optional<NFeEntrada::TProdutoAchado> GradeDaConsultaEntradaXML(const std::string& Consulta,
                                                                     const TValor& Codigo) {
  auto Q = ConsultaTela(Consulta);
  Q->Params.ParamByName("CODIGO").Value = Codigo;
  Q->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Q->Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  Q->Abre();
  if (Q->IsEmpty()) return std::nullopt;
  return NFeEntrada::TProdutoAchado{.Grade = Q->FieldByName("PK").AsInteger(),
                                    .CodigoProduto = Q->FieldByName("CODIGOPRODUTO").AsString(),
                                    .Descricao = Q->FieldByName("DESCRICAO").AsString()};
}

}  // namespace

// Builds the item tab and wires its events. Leaving a field is what triggers the work: the product
// reaches SaiProdutoItem, the unit ConverteQuantidadeEstoque, the nature AtualizaLotesDaNatureza,
// the order SaiPedidoCompra and its item SaiItemPedido. The values compared on leaving are taken
// on entering the field or when the item enters edit mode.
void TGeraNFEntradaPeloXML::CriaItens(TWinControl& Pagina) {
  TDataSource& F = dsItensNotaFiscalEntrada;
  auto* Grupo = CriaEm<TKvGroupBoxDetalhe>(*this, Pagina, "GbItensNota");
  Grupo->SetBordaInvisivel(true);
  Grupo->Font()->SetBold(false);
  TDisposicao D(*Grupo, 110);
  DbGItens = new TKvDbGrid(this);
  DbGItens->SetName("DbGItens");
  DbGItens->SetHeight(100);
  DbGItens->SetDataSource(&F);
  for (const auto& [Campo, Titulo] : {std::pair{"CODITEM", "Item"},
                                      {"CODIGOPRODUTO", "Código Produto"},
                                      {"DESCRICAOPRODUTO", "Descrição Produto"},
                                      {"QUANTIDADEITEM", "Quantidade"},
                                      {"VALORUNITARIO", "Valor Unitário"},
                                      {"VALORTOTAL", "Valor Total"}})
    DbGItens->AdicionaColuna(Campo)->Title = Titulo;
  // ItemIncompleto reads the dataset's current record and takes no row argument, so the answer
  // belongs to the line being drawn as long as the grid has that record current.
  DbGItens->OnRiscaLinha = [this](TComponent*, bool& Risca) { Risca = ItemIncompleto(); };
  D.Campo("", *DbGItens, 860);

  // Items are neither added nor deleted: changed and saved only.
  BarraItens = Cria<TKvToolBarDetalhe>(*this, "TBarDItensNotaFiscal");
  BarraItens->SetAlign(alNone);
  CriaEm<TBtnGravaDetalhe>(*this, *BarraItens, "BtnGravaItensNota");
  CriaEm<TBtnCancelaDetalhe>(*this, *BarraItens, "BtnCancelaItensNota");
  CriaEm<TBtnAlteraDetalhe>(*this, *BarraItens, "BtnAlteraItensNota");
  CriaEm<TBtnPrimeiroDetalhe>(*this, *BarraItens, "BtnPrimeiroItensNota");
  CriaEm<TBtnAnteriorDetalhe>(*this, *BarraItens, "BtnAnteriorItensNota");
  CriaEm<TBtnPosteriorDetalhe>(*this, *BarraItens, "BtnPosteriorItensNota");
  CriaEm<TBtnUltimoDetalhe>(*this, *BarraItens, "BtnUltimoItensNota");
  BarraItens->ArrumaBotoes();
  BarraItens->SetHeight(24);
  // The list holds the addresses of the member pointers, so the loop fills the members themselves.
  // The buttons start disabled and HabilitaLotesSeries decides about them for the item in view.
  for (auto [Destino, Nome, Caption] : {std::tuple{&BtnInclueProduto, "BtnInclueProduto", "Produto"},
                                        {&BtnLotes, "BtnLotes", "Lote de Produtos"},
                                        {&BtnNumeroSerie, "BtnNumeroSerie", "Números de Série do Produto"}}) {
    *Destino = BarraItens->AcrescentaBotao(*this, Nome, 160);
    (*Destino)->SetCaption(Caption);
    (*Destino)->SetEnabled(false);
  }
  BtnInclueProduto->OnClick = [this](TComponent*) { BtnInclueProdutoClick(); };
  BtnLotes->OnClick = [this](TComponent*) { BtnLotesClick(); };
  BtnNumeroSerie->OnClick = [this](TComponent*) { BtnNumeroSerieClick(); };
  BarraItens->SetDataSet(&cdsItensNotaFiscalEntrada);
  BarraItens->SetGrid(DbGItens);
  // Entering edit mode takes the two values later compared: the stock quantity, for the automatic
  // opening of lots and serial numbers, and the purchase order, for the question GravouItem asks.
  // They must be read here, before the user changes a field.
  BarraItens->OnAfterModoEdicao = [this](TComponent*) {
    FEstoqueAoEditar = cdsItensNotaFiscalEntrada.FieldByName("QUANTIDADEESTOQUE").AsBCD();
    FPedidoAoEditar = PedidoDoItem();
    HabilitaLotesSeries();
    HabilitaItemPedido();
    HabilitaQuantidadeEstoque();
  };
  // The cast result is used at once, so the save button created above has to be a TBtnGravaDetalhe
  // and has to exist before this line. The handler runs after the click, when the delivery's order
  // can be compared with the one held at the start of the edit.
  dynamic_cast<TBtnGravaDetalhe*>(BarraItens->BotaoGrava())->OnAfterClick = [this](TComponent*) { GravouItem(); };
  // A delivery left without an order item is not kept.
  cdsItensNotaFiscalEntrada.BeforePost = [this](TClientDataSet&) { DescartaEntregaSemItem(); };
  // Moving to another item changes its product, nature and delivery, so the buttons and the order
  // quantity are worked out again. This runs on scrolling in browse state too, which is why
  // ExibeItemPedido tests for edit mode before it writes to the item.
  cdsItensNotaFiscalEntrada.AfterScroll = [this](TClientDataSet&) {
    HabilitaLotesSeries();
    ExibeItemPedido();
  };
  D.Linha().Campo("", *BarraItens, 860);

  DbLCBCodProduto = CriaLookup(this, "DbLCBCodProduto", "GradeProdutosNotaEntrada", F, "FK_GRADEPRODUTO");
  DbLCBCodProduto->ListFieldAcesso = "GRADEPRODUTO.CODIGOBARRA;";
  DbLCBCodProduto->AtribuiMinimoParaSelect(3);
  // The parameters are filled just before the search runs, not when the lookup is built, because
  // the invoice's operation is not yet known while the tab is being created.
  DbLCBCodProduto->OnBeforeAtivaSelect = [this](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(DbLCBCodProduto->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
    DbLCBCodProduto->Params.ParamByName("FK_OPNOTAFISCAL").Value =
        TValor::Inteiro32(cdsNotaFiscalEntrada.FieldByName("FK_OPNOTAFISCAL").AsInteger());
  };
  // The capture copies the handler the lookup already has before the assignment replaces it, and
  // calls it first. Without that chain the lookup would lose its own behaviour on entering. The
  // other enter and exit handlers of this tab follow the same pattern.
  DbLCBCodProduto->Edit()->OnEnter = [this, Anterior = DbLCBCodProduto->Edit()->OnEnter](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    FProdutoAoEntrar = DbLCBCodProduto->Edit()->Text();
  };
  DbLCBCodProduto->Edit()->OnExit = [this, Anterior = DbLCBCodProduto->Edit()->OnExit](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    // SaiProdutoItem deletes the item's lots and serial numbers, so it must not run when the user
    // merely tabs through the field. The displayed text is compared, before and after.
    if (DbLCBCodProduto->Edit()->Text() != FProdutoAoEntrar) SaiProdutoItem();
  };
  D.Linha().Campo("Produto", *DbLCBCodProduto, 200);
  auto* Descricao = Cria<TKvDbEditChar>(*this, "DBECDescricaoProduto");
  Descricao->AtribuiDataSource(&F);
  Descricao->AtribuiDataField("DESCRICAOPRODUTO");
  D.Campo("Descrição", *Descricao, 400);

  D.Linha().Campo("Quantidade",
                  *EditNumEntradaXML(*this, "DbENQuantidadeItem", F, "QUANTIDADEITEM", "999.999.999,999", true), 100);
  DbLCBUnidade = CriaLookup(this, "DbLCBUnidade", "UnidadeMedida", F, "FK_UNIDADEMEDIDA");
  DbLCBUnidade->OnBeforeAtivaSelect = [this](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(DbLCBUnidade->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  };
  DbLCBUnidade->Edit()->OnExit = [this, Anterior = DbLCBUnidade->Edit()->OnExit](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    // The conversion writes QUANTIDADEESTOQUE, which needs the item in an editing state; leaving
    // the field while browsing changes nothing.
    if (cdsItensNotaFiscalEntrada.State() != TDataSetState::dsBrowse) ConverteQuantidadeEstoque();
  };
  DbLCBUnidade->OnAfterDisplayEdits = [this](TComponent*) { HabilitaQuantidadeEstoque(); };
  D.Campo("Unidade", *DbLCBUnidade, 80);
  DBENQuantidadeEstoque =
      EditNumEntradaXML(*this, "DBENQuantidadeEstoque", F, "QUANTIDADEESTOQUE", "999.999.999,999", false);
  // A stock quantity changed opens the lots and then the serial numbers.
  DBENQuantidadeEstoque->OnExit = [this](TComponent*) {
    TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
    // Compares with the quantity held since the edit began or since the last time this handler
    // acted. Going from 10 to 12 passes; leaving the field again at 12 returns here.
    if (!I.EmEdicao() || I.FieldByName("QUANTIDADEESTOQUE").AsBCD() == FEstoqueAoEditar) return;
    // Moved forward before the dialogs open, so that a second exit with the same quantity does not
    // open them again.
    FEstoqueAoEditar = I.FieldByName("QUANTIDADEESTOQUE").AsBCD();
    if (ItemControla("CONTROLALOTEPRODUTO")) BtnLotesClick();
    if (ItemControla("CONTROLANUMEROSERIE")) BtnNumeroSerieClick();
  };
  D.Campo("Qtde Estoque", *DBENQuantidadeEstoque, 100);
  // The product's stock unit, shown.
  EDUnidadeEstoque = Cria<TEdit>(*this, "EDUnidadeEstoque");
  EDUnidadeEstoque->SetReadOnly(true);
  EDUnidadeEstoque->SetTabStop(false);
  D.Campo("Unid. Estoque", *EDUnidadeEstoque, 50);
  // The unit shown comes from the register through a query, not from the item. An item without a
  // product gives key 0, which yields an empty text. The edit-mode test lets a first item still
  // being inserted be read as well.
  DbLCBCodProduto->OnAfterDisplayEdits = [this](TComponent*) {
    const TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
    EDUnidadeEstoque->SetText(
        I.Active() && (!I.IsEmpty() || I.EmEdicao())
            ? ProdutoDaGradeEntradaXML(I.FieldByName("FK_GRADEPRODUTO").AsInteger()).CodigoUnidadeEstoque
            : "");
  };
  D.Linha().Campo("Valor Unitário",
                  *EditNumEntradaXML(*this, "DbENValorUnitario", F, "VALORUNITARIO", "999.999.999,99", true), 100);
  D.Campo("Valor Total", *EditNumEntradaXML(*this, "DBENValorTotal", F, "VALORTOTAL", "999.999.999,99", true), 100);
  DBLCBNatureza = CriaLookup(this, "DBLCBNatureza", "NaturezasFiscaisNota", F, "FK_NATUREZAFISCAL");
  DBLCBNatureza->OnBeforeAtivaSelect = [this](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(DBLCBNatureza->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
    // With no supplier open the nature is searched as for a domestic operation within the state. A
    // supplier with country key 1 counts as Brazilian; one without an address loaded counts as
    // from another state, because the comparison with the company's state cannot succeed.
    bool NoBrasil = true, MesmoEstado = true;
    if (cdsFornecedores.Active() && !cdsFornecedores.IsEmpty()) {
      NoBrasil = cdsFornecedores.FieldByName("FK_PAISES").AsInteger() == 1;
      MesmoEstado = cdsEnderecosFornecedores.Active() && !cdsEnderecosFornecedores.IsEmpty() &&
                    cdsEnderecosFornecedores.FieldByName("FK_ESTADOS").AsInteger() == KvAmbiente().PkEstadoEmpresa;
    }
    DBLCBNatureza->Params.ParamByName("sPreFixo").Value = TValor::Texto(RegrasNotaPeloXML::PrefixoNatureza(NoBrasil, MesmoEstado, true));
  };
  DBLCBNatureza->Edit()->OnEnter = [this, Anterior = DBLCBNatureza->Edit()->OnEnter](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    FNaturezaAoEntrar = cdsItensNotaFiscalEntrada.FieldByName("FK_NATUREZAFISCAL").AsInteger();
  };
  // The item's lots follow the stock of the nature chosen.
  DBLCBNatureza->Edit()->OnExit = [this, Anterior = DBLCBNatureza->Edit()->OnExit](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
    // Acts on a real change of nature during an edit. Rewriting the lot movements for an unchanged
    // nature would be needless work on the nested dataset.
    if (!I.EmEdicao() || I.FieldByName("FK_NATUREZAFISCAL").AsInteger() == FNaturezaAoEntrar) return;
    FNaturezaAoEntrar = I.FieldByName("FK_NATUREZAFISCAL").AsInteger();
    AtualizaLotesDaNatureza();
    // Must follow the new nature: ItemControla looks up that nature's stock, so the lot and serial
    // buttons can switch on or off with it.
    HabilitaLotesSeries();
  };
  D.Campo("Natureza Fiscal", *DBLCBNatureza, 90);

  // The delivery to a purchase order's item; the order and production order
  // registers open for viewing, the key they answer not taken.
  const auto SoVisualiza = [this](TKvDbLookupComboBox* Combo, const char* Rotina) {
    Combo->AtribuiBotaoAdicional(true);
    Combo->OnClickBtnAdicional = [this, Combo, Rotina](TComponent*, int& Chave) {
      TClientDataSet* Dados = Combo->DataSource()->DataSet();
      AbreRotinaNomeada(Rotina, this, Dados->Active() ? Dados->FieldByName(Combo->DataField()).AsInteger() : 0);
      Chave = 0;
    };
  };
  DbLCBPedidoCompra = CriaLookup(this, "DbLCBPedidoCompra", "PedidosCompraNotaEntrada", dsEntregaPedido,
                                 "FK_PEDIDOCOMPRA");
  SoVisualiza(DbLCBPedidoCompra, "AbreCadPedidoCompra");
  // Runs after the lookup shows its text, so the order item field opens or closes by what is now
  // displayed.
  DbLCBPedidoCompra->OnAfterDisplayEdits = [this](TComponent*) { HabilitaItemPedido(); };
  DbLCBPedidoCompra->Edit()->OnEnter = [this, Anterior = DbLCBPedidoCompra->Edit()->OnEnter](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    // Holds the order key, not the text, since SaiPedidoCompra compares keys to decide whether the
    // order item still belongs to the order.
    FPedidoAoEntrar = PedidoDoItem();
  };
  DbLCBPedidoCompra->Edit()->OnExit = [this, Anterior = DbLCBPedidoCompra->Edit()->OnExit](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    SaiPedidoCompra();
  };
  D.Linha().Campo("Pedido Compra", *DbLCBPedidoCompra, 90);
  DBLCBItemPedidoCompra = CriaLookup(this, "DBLCBItemPedidoCompra", "ItensPedidoCompraNotaEntrada", dsEntregaPedido,
                                     "FK_ITENSPEDIDOCOMPRA");
  // The item list depends on the order of the current delivery, read at each search. With no
  // delivery the key is 0.
  DBLCBItemPedidoCompra->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBItemPedidoCompra->Params.ParamByName("iPkCompra").Value = TValor::Inteiro32(PedidoDoItem());
  };
  DBLCBItemPedidoCompra->OnAfterDisplayEdits = [this](TComponent*) { ExibeItemPedido(); };
  DBLCBItemPedidoCompra->Edit()->OnEnter = [this, Anterior = DBLCBItemPedidoCompra->Edit()->OnEnter](TComponent* S) {
    if (Anterior) Anterior(S);
    FItemPedidoAoEntrar = DBLCBItemPedidoCompra->Edit()->Text();
  };
  DBLCBItemPedidoCompra->Edit()->OnExit = [this, Anterior = DBLCBItemPedidoCompra->Edit()->OnExit](TComponent* S) {
    if (Anterior) Anterior(S);
    if (DBLCBItemPedidoCompra->Edit()->Text() != FItemPedidoAoEntrar) SaiItemPedido();
  };
  D.Campo("Item Pedido", *DBLCBItemPedidoCompra, 70);
  EDQuantidadePedido = Cria<TEdit>(*this, "EDQuantidadePedido");
  EDQuantidadePedido->SetReadOnly(true);
  EDQuantidadePedido->SetTabStop(false);
  D.Campo("Qtde Pedido", *EDQuantidadePedido, 110);
  // Bound to the invoice item, unlike the two lookups before it, which write to the delivery.
  // ExibeItemPedido can fill this field from the order's item.
  DbLCBOrdemProducao = CriaLookup(this, "DbLCBOrdemProducao", "OrdensProducao", F, "FK_ORDEMPRODUCAO");
  SoVisualiza(DbLCBOrdemProducao, "AbreCadOrdemProducao");
  D.Campo("Ordem Produção", *DbLCBOrdemProducao, 90);
  DbLCBClassFiscal = CriaLookup(this, "DbLCBClassFiscal", "NcmPorCodigo", F, "CLASSIFICACAOIPI");
  // An NCM the table lacks is kept as the note gives it.
  DbLCBClassFiscal->RelacionamentoObrigatorio = false;
  D.Linha().Campo("NCM", *DbLCBClassFiscal, 100);
  DbLCBUnidadeTributavel = CriaLookup(this, "DbLCBUnidadeTributavel", "UnidadeMedida", F, "FK_UNIDADETRIBUTAVEL");
  DbLCBUnidadeTributavel->OnBeforeAtivaSelect = [this](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(DbLCBUnidadeTributavel->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  };
  D.Campo("Unid. Tributável", *DbLCBUnidadeTributavel, 80);

  // Counts the fields already on the current row: NCM and taxable unit are there, so it starts at
  // 2.
  int Coluna = 2;
  for (auto [Destino, Nome, Lookup, Campo, Caption] :
       {std::tuple{&DbLCBSituacaoTributariaIcms, "DbLCBSituacaoTributariaIcms", "SituacaoTributariaIcms",
                   "FK_SITUACAOTRIBUTARIAICMS", "Sit. Trib. ICMS"},
        {&DBLCBOrigemMercadoria, "DBLCBOrigemMercadoria", "OrigemMercadoria", "FK_ORIGEMMERCADORIA", "Origem"},
        {&DBLCBSituacaoTributariaIpi, "DBLCBSituacaoTributariaIpi", "SituacaoTributariaIpi",
         "FK_SITUACAOTRIBUTARIAIPI", "Sit. Trib. IPI"},
        {&DBLCBSituacaoTributariaPis, "DBLCBSituacaoTributariaPis", "SituacaoTributariaPisCofinsEntrada",
         "FK_SITUACAOTRIBUTARIAPIS", "Sit. Trib. PIS"},
        {&DBLCBSituacaoTributariaCofins, "DBLCBSituacaoTributariaCofins", "SituacaoTributariaPisCofinsEntrada",
         "FK_SITUACAOTRIBUTARIACOFINS", "Sit. Trib. COFINS"}}) {
    *Destino = CriaLookup(this, Nome, Lookup, F, Campo);
    // Starts a new row when the counter reaches a multiple of 4. ICMS (2) and origin (3) join the
    // NCM's row; IPI (4) opens the next one, and PIS (5) and COFINS (6) follow it. Adding a field
    // before this loop means changing the starting value.
    if (Coluna++ % 4 == 0) D.Linha();
    D.Campo(Caption, **Destino, 70);
  }
  // Marks the lookups that must be filled. IPI situation, NCM and taxable unit are not in the
  // list, and neither are the order fields, since an item may come without a purchase order.
  for (TKvDbLookupComboBox* L : {DbLCBCodProduto, DbLCBUnidade, DBLCBNatureza, DbLCBSituacaoTributariaIcms,
                                 DBLCBOrigemMercadoria, DBLCBSituacaoTributariaPis, DBLCBSituacaoTributariaCofins})
    L->Kovra()->SetObrigatorio(true);
  LigaCadastroProdutoDaVariante(*DbLCBCodProduto);
  // The layout's height is known once the last field is placed, so this stays after all the
  // D.Campo calls.
  Grupo->SetHeight(D.Altura());
  Grupo->SetWidth(880);
}

namespace {

// The nature's first stock and posting; a stock 0 controls nothing.
std::pair<int, std::string> EstoqueNaturezaEntradaXML(int Natureza) {
  // Key 0 answers without a query. CriaItensNota and the handlers ask about items whose nature is
  // not determined yet, so this case is common.
  if (Natureza == 0) return {0, ""};
  auto Q = ConsultaTela("Faturamento.EstoqueDaNatureza");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Natureza);
  Q->Abre();
  if (Q->IsEmpty()) return {0, ""};
  return {Q->FieldByName("FK_ESTOQUELCTO1").AsInteger(), Q->FieldByName("PRIMEIROLANCAMENTO").AsString()};
}

// The quantity that lots and serial numbers must add up to. With 5 in QUANTIDADEITEM and 60 in
// QUANTIDADEESTOQUE it is 60; with a stock quantity of 0 it is 5, as happens when the item is
// already in the stock unit and no conversion wrote one.
TDecimal QuantidadeLotesEntradaXML(const TKvClientDataSet& I) {
  const TDecimal& Estoque = I.FieldByName("QUANTIDADEESTOQUE").AsBCD();
  return Estoque.EhZero() ? I.FieldByName("QUANTIDADEITEM").AsBCD() : Estoque;
}

}  // namespace

// Three conditions must hold: the item's own flag is "S", its product controls stock, and its
// nature has a first stock. The flag is tested first because it costs no query. It is the copy
// written when the product was assigned, so code that changes FK_GRADEPRODUTO has to rewrite both
// flags.
bool TGeraNFEntradaPeloXML::ItemControla(const char* Flag) {
  const TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  if (!I.Active() || (I.IsEmpty() && !I.EmEdicao()) || I.FieldByName(Flag).AsString() != "S") return false;
  const TProdutoEntradaXML Produto = ProdutoDaGradeEntradaXML(I.FieldByName("FK_GRADEPRODUTO").AsInteger());
  return Produto.ControlaEstoque &&
         EstoqueNaturezaEntradaXML(I.FieldByName("FK_NATUREZAFISCAL").AsInteger()).first != 0;
}

// Depends on the current item's product, nature and flags, so it is called again after scrolling,
// on entering edit mode and after a change to one of these.
void TGeraNFEntradaPeloXML::HabilitaLotesSeries() {
  if (!NotaAberta()) return;
  BtnInclueProduto->SetEnabled(cdsItensNotaFiscalEntrada.FieldByName("FK_GRADEPRODUTO").AsInteger() == 0);
  BtnLotes->SetEnabled(ItemControla("CONTROLALOTEPRODUTO"));
  BtnNumeroSerie->SetEnabled(ItemControla("CONTROLANUMEROSERIE"));
}

// Sends the item's data to the product register and ties the new product to the item. It works in
// both states: while browsing it opens and saves the edit by itself; during an edit it fills the
// fields and leaves the saving to the user.
void TGeraNFEntradaPeloXML::BtnInclueProdutoClick() {
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  if (!NotaAberta() || I.FieldByName("FK_GRADEPRODUTO").AsInteger() != 0) return;
  // A partial item: the loop fills just the amounts handed to the unit cost calculation. The
  // remaining members keep their defaults, so this object must not be used as a complete item.
  NFeEntrada::TItemEntrada Valores;
  for (const auto& [Campo, Valor] : {std::pair{"VALORTOTAL", &Valores.ValorTotal},
                                     {"VALORIPI", &Valores.ValorIpi},
                                     {"VALORICMSSUBSTTRIB", &Valores.ValorIcmsSubstTrib},
                                     {"FRETEPROPORCIONAL", &Valores.FreteProporcional},
                                     {"SEGUROPROPORCIONAL", &Valores.SeguroProporcional},
                                     {"DESPACESSORIAPROPORCIONAL", &Valores.DespAcessoriaProporcional},
                                     {"DESCONTOPROPORCIONAL", &Valores.DescontoProporcional},
                                     {"QUANTIDADEITEM", &Valores.QuantidadeItem}})
    *Valor = I.FieldByName(Campo).AsCurrency();
  // Read from the note itself, so NotaXML must point to a loaded note here. The regime takes part
  // in choosing the ICMS situation key sent to the product register.
  const bool EmitenteSimples = NFeEntrada::FornecedorEntrada(*NotaXML, "").SimplesNacional == "S";
  // The arguments go by position to a routine found by name, so their order and types must match
  // what that routine reads; the compiler does not check it. The last one is the supplier's key,
  // or 0 when no supplier is open.
  const int Grade = AbreRotinaNomeada(
      "CadastraProdutoDoItemXML", this,
      {I.FieldByName("CalcCodigoProdutoXML").AsString(), I.FieldByName("DESCRICAOPRODUTO").AsString(),
       I.FieldByName("CalcCodigoBarra").AsString(), I.FieldByName("FK_UNIDADEMEDIDA").AsInteger(),
       I.FieldByName("CLASSIFICACAOIPI").AsString(), I.FieldByName("CalcCEST").AsString(),
       NFeEntrada::ChaveOrigemProdutoEntrada(I.FieldByName("FK_ORIGEMMERCADORIA").AsInteger()),
       NFeEntrada::ChaveSituacaoIcmsProdutoEntrada(EmitenteSimples, I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").AsInteger()),
       NFeEntrada::CustoUnitarioProdutoEntrada(Valores).ParaTexto(),
       cdsFornecedores.Active() && !cdsFornecedores.IsEmpty() ? cdsFornecedores.FieldByName("PK").AsInteger() : 0});
  // A key of 0 means no product came back; the item has not been touched up to here.
  if (Grade == 0) return;
  const bool Editava = I.EmEdicao();
  // The edit is opened through the toolbar button rather than by Edit(), so that OnAfterModoEdicao
  // runs and takes the stock quantity and order held for later comparison.
  if (!Editava) BarraItens->BotaoAltera()->Click();
  I.FieldByName("FK_GRADEPRODUTO").SetAsInteger(Grade);
  const TProdutoEntradaXML Produto = ProdutoDaGradeEntradaXML(Grade);
  // The item takes the new product's stock unit when it has one. The units are then equal and
  // ConverteQuantidadeEstoque, called through SaiProdutoItem, leaves the stock quantity as it is.
  if (Produto.UnidadeEstoque != 0) I.FieldByName("FK_UNIDADEMEDIDA").SetAsInteger(Produto.UnidadeEstoque);
  // The lookups are refreshed before SaiProdutoItem, which copies the product code from the rows
  // the product lookup has loaded, not from the item's key.
  DbLCBCodProduto->AtualizaExibicao();
  DbLCBUnidade->AtualizaExibicao();
  SaiProdutoItem();
  DBLCBNatureza->AtualizaExibicao();
  // Saves just the edit opened here. An edit the user had already begun may hold other changes, so
  // it stays open.
  if (!Editava) BarraItens->BotaoGrava()->Click();
  HabilitaLotesSeries();
}

// The dialog opens for viewing unless the item is being edited. The nature's stock and first
// posting go with the item's key and product, so lots typed there can carry the same stock and
// direction as those CriaLotesItem creates.
void TGeraNFEntradaPeloXML::BtnLotesClick() {
  const TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  const auto [Estoque, Primeiro] = EstoqueNaturezaEntradaXML(I.FieldByName("FK_NATUREZAFISCAL").AsInteger());
  AbreManLoteProduto(this, !I.EmEdicao(), cdsMovtoLoteProduto, QuantidadeLotesEntradaXML(I).ParaReal(), Primeiro,
                     I.FieldByName("PK").AsInteger(), "FK_ItensNotaEntrada", Estoque,
                     I.FieldByName("FK_GRADEPRODUTO").AsInteger());
}

// Works as BtnLotesClick does, but takes no stock or posting from the nature.
void TGeraNFEntradaPeloXML::BtnNumeroSerieClick() {
  const TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  AbreManNumeroSerieProduto(this, !I.EmEdicao(), cdsMovtoNumeroSerie, QuantidadeLotesEntradaXML(I).ParaReal(),
                            I.FieldByName("PK").AsInteger(), "FK_ItensNotaEntrada",
                            I.FieldByName("FK_GRADEPRODUTO").AsInteger());
}

bool TGeraNFEntradaPeloXML::ConfereLotesSeries() {
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  // Lot quantities are compared at the number of decimals set for incoming quantities, read once
  // for the whole check.
  const int Casas = CasasQtdeEntrada();
  // Two full passes over the items, serial numbers first. With a lot error on item 1 and a serial
  // error on item 3, item 3 is the one reported.
  for (const bool Series : {true, false}) {
    for (I.First(); !I.Eof(); I.Next()) {
      if (!ItemControla(Series ? "CONTROLANUMEROSERIE" : "CONTROLALOTEPRODUTO")) continue;
      const TDecimal Quantidade = QuantidadeLotesEntradaXML(I);
      TDecimal Feito;
      // A serial number stands for one unit, so the records are counted: 3 records satisfy a
      // quantity of 3, and no count satisfies 2.5. A closed dataset counts as 0.
      if (Series) {
        Feito = TDecimal(cdsMovtoNumeroSerie.Active() ? cdsMovtoNumeroSerie.RecordCount() : 0, 0);
      } else if (cdsMovtoLoteProduto.Active()) {
        for (cdsMovtoLoteProduto.First(); !cdsMovtoLoteProduto.Eof(); cdsMovtoLoteProduto.Next())
          Feito += cdsMovtoLoteProduto.FieldByName("QUANTIDADE").AsBCD();
      }
      // Serial counts must match exactly. Lot sums and the item's quantity are first brought to
      // the same number of decimals, so digits beyond those do not make the check fail.
      if (Series ? Feito == Quantidade : Feito.ComEscala(Casas) == Quantidade.ComEscala(Casas)) continue;
      PCNFe->SetActivePage(dynamic_cast<TTabSheet*>(FindComponent("TSItensNota")));
      Mensagem(Series ? "Quantidade dos Número Séries diferente da Quantidade do Item."
                      : "Quantidade dos Lotes diferente da Quantidade do Item.",
               1);
      return false;
    }
  }
  // Reached when the whole check passes. On failure the function has already returned without
  // moving, which keeps the item at fault in view.
  I.First();
  return true;
}

bool TGeraNFEntradaPeloXML::ItemIncompleto() const {
  const TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  // With no items there is nothing incomplete, so an empty grid is not struck out.
  if (!I.Active() || I.IsEmpty()) return false;
  for (const char* Campo : {"FK_NATUREZAFISCAL", "FK_GRADEPRODUTO", "FK_UNIDADEMEDIDA"})
    if (I.FieldByName(Campo).AsInteger() == 0) return true;
  return false;
}

// Brings the item in line with its product after FK_GRADEPRODUTO changed: clears what belonged to
// the former product, copies code and control flags, looks for the purchase nature and converts
// the quantity. The caller sets the key and loads the product lookup first.
void TGeraNFEntradaPeloXML::SaiProdutoItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  // The steps below write to the item, so it must already be in edit or insert state.
  if (I.State() == TDataSetState::dsBrowse) return;
  const int Grade = I.FieldByName("FK_GRADEPRODUTO").AsInteger();
  // The lots and serial numbers were the product's before.
  for (TKvClientDataSet* D : {&cdsMovtoLoteProduto, &cdsMovtoNumeroSerie})
    if (D->Active()) D->ApagaTodos();
  const TProdutoEntradaXML Produto = ProdutoDaGradeEntradaXML(Grade);
  I.FieldByName("CalcFK_Produtos").SetAsInteger(Produto.Produto);
  const TKvClientDataSet& L = DbLCBCodProduto->Dados();
  // Code and description come from the product lookup's loaded row. The description is filled only
  // when blank, so the supplier's text from the note is kept.
  if (Grade != 0 && L.Active() && !L.IsEmpty()) {
    I.FieldByName("CODIGOPRODUTO").SetAsString(L.FieldByName("CODIGOPRODUTO").AsString());
    if (Utf8::Apara(I.FieldByName("DESCRICAOPRODUTO").AsString()).empty())
      I.FieldByName("DESCRICAOPRODUTO").SetAsString(L.FieldByName("DESCRICAOALTERNATIVA").AsString());
  }
  // These copies on the item are what ItemControla tests; left from the former product, they would
  // enable or block the lot and serial buttons wrongly. With no product both become "N".
  I.FieldByName("CONTROLALOTEPRODUTO").SetAsString(Produto.ControlaLote ? "S" : "N");
  I.FieldByName("CONTROLANUMEROSERIE").SetAsString(Produto.ControlaNumeroSerie ? "S" : "N");
  // The purchase data's nature of the product for this operation and supplier.
  cdsInformacoesProdutoCompra.Close();
  // The dataset is closed to run again with new values, and FetchParams brings the parameter list
  // from the provider, so it has to come before ParamByName. The other parameterised datasets of
  // this form are opened in the same order.
  cdsInformacoesProdutoCompra.FetchParams();
  TParams& P = cdsInformacoesProdutoCompra.Params;
  P.ParamByName("IFK_EMPRESA").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName("IFK_OPNOTAFISCAL").Value =
      TValor::Inteiro32(cdsNotaFiscalEntrada.FieldByName("FK_OPNOTAFISCAL").AsInteger());
  P.ParamByName("IFK_ENTIDADE").Value = TValor::Inteiro32(cdsNotaFiscalEntrada.FieldByName("FK_ENTIDADES").AsInteger());
  P.ParamByName("IFK_GRADEPRODUTO").Value = TValor::Inteiro32(Grade);
  cdsInformacoesProdutoCompra.Abre();
  // Without purchase data for this product the item keeps the nature it had.
  if (!cdsInformacoesProdutoCompra.IsEmpty())
    I.FieldByName("FK_NATUREZAFISCAL")
        .SetAsInteger(cdsInformacoesProdutoCompra.FieldByName("IFK_NATUREZAFISCAL").AsInteger());
  // Comes last because it needs the new product's stock unit. It reads the unit and quantity from
  // the item and may overwrite the stock quantity.
  ConverteQuantidadeEstoque();
}

// Asks the server for the nature from company, supplier, product, operation and ICMS situation.
// The item must already hold product and situation and be in edit or insert state, since the
// result is written straight to it; this function neither opens nor posts the edit.
void TGeraNFEntradaPeloXML::AtribuiNaturezaItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  cdsNaturezaFiscal.Close();
  cdsNaturezaFiscal.FetchParams();
  TParams& P = cdsNaturezaFiscal.Params;
  P.ParamByName("iPkEmpresa").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName("iPkEntidade").Value = TValor::Inteiro32(cdsNotaFiscalEntrada.FieldByName("FK_ENTIDADES").AsInteger());
  P.ParamByName("iPkGradeProduto").Value = TValor::Inteiro32(I.FieldByName("FK_GRADEPRODUTO").AsInteger());
  P.ParamByName("iPkOpNota").Value = TValor::Inteiro32(cdsNotaFiscalEntrada.FieldByName("FK_OPNOTAFISCAL").AsInteger());
  P.ParamByName("iPkSituacaoTributariaIcms").Value =
      TValor::Inteiro32(I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").AsInteger());
  cdsNaturezaFiscal.Abre();
  // When no nature is found, 0 replaces the previous one. The item then counts as incomplete: the
  // grid strikes it out and ConfereItens refuses it.
  I.FieldByName("FK_NATUREZAFISCAL")
      .SetAsInteger(cdsNaturezaFiscal.IsEmpty() ? 0 : cdsNaturezaFiscal.FieldByName("IFK_NATUREZAFISCAL").AsInteger());
  AtualizaLotesDaNatureza();
}

void TGeraNFEntradaPeloXML::AtualizaLotesDaNatureza() {
  TKvClientDataSet& L = cdsMovtoLoteProduto;
  // Nothing to rewrite for an item without lots, as when CriaItensNota determines the nature
  // before creating them; CriaLotesItem then reads the stock and posting itself.
  if (!L.Active() || L.IsEmpty()) return;
  const auto [Estoque, Primeiro] =
      EstoqueNaturezaEntradaXML(cdsItensNotaFiscalEntrada.FieldByName("FK_NATUREZAFISCAL").AsInteger());
  for (L.First(); !L.Eof(); L.Next()) {
    L.Edit();
    L.FieldByName("ENTRADASAIDA").SetAsString(Primeiro);
    // The posting direction is rewritten even when the nature has no stock, but a stock of 0 is
    // not written: the movement keeps the stock it had.
    if (Estoque != 0) L.FieldByName("FK_ESTOQUE").SetAsInteger(Estoque);
    L.Post();
  }
}

// Determines the nature again for the whole invoice, for use when something common to the items
// changes, such as the operation or the supplier, both of which are parameters of the search.
// Natures chosen by hand are replaced too.
void TGeraNFEntradaPeloXML::AtribuiNaturezaTodosItens() {
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  if (!I.Active()) return;
  // The loop moves the cursor, so the position is kept and restored before the controls are
  // enabled again; the user stays on the same item.
  const TBookmark Posicao = I.GetBookmark();
  I.DisableControls();
  for (I.First(); !I.Eof(); I.Next()) {
    I.Edit();
    AtribuiNaturezaItem();
    I.Post();
  }
  I.VaiParaMarcador(Posicao);
  I.EnableControls();
}

void TGeraNFEntradaPeloXML::HabilitaQuantidadeEstoque() {
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  // Besides enabling the editor, this can write to the item, so it leaves without effect while
  // browsing.
  if (!NotaAberta() || !I.EmEdicao()) return;
  const int Grade = I.FieldByName("FK_GRADEPRODUTO").AsInteger();
  const int Unidade = I.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  const TProdutoEntradaXML Produto = ProdutoDaGradeEntradaXML(Grade);
  // A factor of zero means that no conversion between the two units is known for this product.
  const TDecimal Fator = FatorUnidadeEstoque(Unidade, Produto.UnidadeEstoque, Grade);
  const bool Editavel =
      RegrasItemNotaEntrada::QuantidadeEstoqueEditavel(Produto.ControlaEstoque, Unidade, Produto.UnidadeEstoque, Fator);
  DBENQuantidadeEstoque->SetEnabled(Editavel);
  // Clears a quantity that can be neither typed nor calculated. When the field is closed because a
  // factor is known, the quantity converted by ConverteQuantidadeEstoque stays.
  if (!Editavel && Fator.EhZero()) I.FieldByName("QUANTIDADEESTOQUE").SetAsCurrency(Currency());
}

// Fills the stock quantity by the server's conversion from the item's unit to the product's stock
// unit. It needs QUANTIDADEITEM, product and unit already on the item. Where there is nothing to
// convert it returns without clearing, so a quantity already there remains.
void TGeraNFEntradaPeloXML::ConverteQuantidadeEstoque() {
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  const int Grade = I.FieldByName("FK_GRADEPRODUTO").AsInteger();
  const int Unidade = I.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  const TProdutoEntradaXML Produto = ProdutoDaGradeEntradaXML(Grade);
  if (Grade == 0 || Unidade == 0 || Produto.UnidadeEstoque == Unidade) return;
  // Without a known factor the stock quantity is the user's to type.
  if (FatorUnidadeEstoque(Unidade, Produto.UnidadeEstoque, Grade).EhZero()) return;
  cdsConverteUnidadeMedida.Close();
  cdsConverteUnidadeMedida.FetchParams();
  TParams& P = cdsConverteUnidadeMedida.Params;
  P.ParamByName("iPkUnidadeOrigem").Value = TValor::Inteiro32(Unidade);
  P.ParamByName("iPkGradeProduto").Value = TValor::Inteiro32(Grade);
  P.ParamByName("nQuantidade").Value = TValor::Decimal(I.FieldByName("QUANTIDADEITEM").AsBCD());
  // Just the converted quantity is read from the answer, so the unit value goes as 0.
  P.ParamByName("nValorUnitario").Value = TValor::Inteiro32(0);
  cdsConverteUnidadeMedida.Abre();
  if (!cdsConverteUnidadeMedida.IsEmpty())
    I.FieldByName("QUANTIDADEESTOQUE")
        .SetAsCurrency(cdsConverteUnidadeMedida.FieldByName("NQUANTIDADECONVERTIDA").AsCurrency());
}

// Stops at the first item lacking a nature, product or unit, tested in that order, and leaves it
// current on the item tab. ListaFCI is written only when the items all pass; after false it still
// holds what the caller gave it.
bool TGeraNFEntradaPeloXML::ConfereItens(std::string& ListaFCI) {
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  const std::pair<const char*, const char*> Exigidos[] = {{"FK_NATUREZAFISCAL", "Natureza Fiscal não determinada."},
                                                          {"FK_GRADEPRODUTO", "Produto não determinado."},
                                                          {"FK_UNIDADEMEDIDA", "Unidade de Medida não determinada."}};
  std::vector<NFeEntrada::TFCIItem> Fci;
  // The early return below has to enable the controls again before it shows the message; otherwise
  // the grid would stay frozen instead of showing the item at fault.
  I.DisableControls();
  for (I.First(); !I.Eof(); I.Next()) {
    for (const auto& [Campo, Texto] : Exigidos)
      if (I.FieldByName(Campo).AsInteger() == 0) {
        I.EnableControls();
        PCNFe->SetActivePage(dynamic_cast<TTabSheet*>(FindComponent("TSItensNota")));
        Mensagem(Texto, 1);
        return false;
      }
    // Items without an FCI code stay out of the list. The code is paired with the product's key,
    // not the grid item's, because the update is made on the product.
    if (const std::string Codigo = I.FieldByName("CalcCodigoFCI").AsString(); !Codigo.empty())
      Fci.push_back({.Produto = ProdutoDaGradeEntradaXML(I.FieldByName("FK_GRADEPRODUTO").AsInteger()).Produto,
                     .CodigoFCI = Codigo});
  }
  I.First();
  I.EnableControls();
  ListaFCI = NFeEntrada::ListaFCI(Fci);
  return true;
}

// Appends and posts the invoice header from the note's header. It comes before CriaItensNota and
// CriaTitulosPagar, which read the invoice's key, supplier and operation from this record.
void TGeraNFEntradaPeloXML::CriaNotaEntrada() {
  const NFeEntrada::TCabecalhoEntrada C = NFeEntrada::CabecalhoEntrada(*NotaXML);
  TKvClientDataSet& N = cdsNotaFiscalEntrada;
  N.Append();
  // The key comes from the generator now rather than at saving, because items and payables created
  // next have to refer to it.
  N.FieldByName("PK").SetAsInteger(LeGenerator("G_NotaFiscalEntrada"));
  N.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  N.FieldByName("FK_ENTIDADES")
      .SetAsInteger(cdsFornecedores.IsEmpty() ? 0 : cdsFornecedores.FieldByName("PK").AsInteger());
  N.FieldByName("FK_OPNOTAFISCAL").SetAsInteger(ChaveEscolhida(*DbLCBOpNotaFiscal));
  for (const char* Campo : {"FRETESEGURODESPACESSBASEIPI", "SUBSTTRIBPORTOTAIS", "STATUSNOTA"})
    N.FieldByName(Campo).SetAsString("N");
  N.FieldByName("FK_FINALIDADEEMISSAONF").SetAsInteger(1);
  N.FieldByName("CalcNomeEntidade").SetAsString(C.NomeEmitente);
  N.FieldByName("CalcCNPJEntidade").SetAsString(C.DocumentoEmitente);
  // A company configured as "I" gets 1; other settings get 2.
  N.FieldByName("FK_TIPOCALCULOICMS").SetAsInteger(CampoConfiguracaoLoja("TipoEmpresa").AsString() == "I" ? 1 : 2);
  N.FieldByName("CODIGONOTA").SetAsInteger(C.CodigoNota);
  N.FieldByName("SERIENOTA").SetAsString(C.SerieNota);
  N.FieldByName("ESPECIE").SetAsString("NF");
  N.FieldByName("MODELONOTAFISCAL").SetAsString("55");
  N.FieldByName("DATAEMISSAO").SetAsDateTime(C.DataEmissao);
  // The posting date starts equal to the issue date.
  N.FieldByName("DATALANCAMENTO").SetAsDateTime(C.DataEmissao);
  N.FieldByName("CHAVENFE").SetAsString(C.ChaveNFe);
  N.FieldByName("FORMAEMISSAONFE").SetAsInteger(C.FormaEmissaoNFe);
  N.FieldByName("FK_TIPOFRETE").SetAsInteger(C.FK_TipoFrete);
  // Pairs of column and pointer into C, which lives until the function ends. A total is added by
  // naming its column here, with no other line to change.
  for (const auto& [Campo, Valor] : {std::pair{"BASEICMS", &C.BaseIcms},
                                     {"TOTALICMS", &C.TotalIcms},
                                     {"BASEICMSSUBTRIBUT", &C.BaseIcmsSubTribut},
                                     {"VALORICMSSUBTRIBUT", &C.ValorIcmsSubTribut},
                                     {"BASEFCPST", &C.BaseFCPST},
                                     {"VALORFCPST", &C.ValorFCPST},
                                     {"TOTALIPI", &C.TotalIpi},
                                     {"VALORPISMERCADORIAS", &C.ValorPisMercadorias},
                                     {"VALORCOFINSMERCADORIAS", &C.ValorCofinsMercadorias},
                                     {"VALORDESCONTO", &C.ValorDesconto},
                                     {"VALORFRETE", &C.ValorFrete},
                                     {"VALORSEGURO", &C.ValorSeguro},
                                     {"VALORDESPACESSORIA", &C.ValorDespAcessoria},
                                     {"VALORMERCADORIAS", &C.ValorMercadorias},
                                     {"VALORSERVICO", &C.ValorServico},
                                     {"VALORISS", &C.ValorIss},
                                     {"VALORIR", &C.ValorIr},
                                     {"VALORINSS", &C.ValorInss},
                                     {"VALOROUTROSIMPSERV", &C.ValorOutrosImpServ},
                                     {"VALORTOTAL", &C.ValorTotal}})
    N.FieldByName(Campo).SetAsCurrency(*Valor);
  // A note without volume data leaves these columns unset rather than writing zeros and blanks.
  if (C.Volume) {
    N.FieldByName("TOTALVOLUMES").SetAsInteger(C.Volume->TotalVolumes);
    N.FieldByName("ESPECIEVOLUME").SetAsString(C.Volume->EspecieVolume);
    N.FieldByName("MARCAVOLUME").SetAsString(C.Volume->MarcaVolume);
    N.FieldByName("NUMEROVOLUME").SetAsString(C.Volume->NumeroVolume);
    N.FieldByName("TOTALPESOLIQUIDO").SetAsCurrency(C.Volume->TotalPesoLiquido);
    N.FieldByName("TOTALPESOBRUTO").SetAsCurrency(C.Volume->TotalPesoBruto);
  }
  N.Post();
}

// Creates the items in the note's order. For each one: find the order item or product, copy the
// note's values, determine the nature, convert the quantity, post, then add the delivery and the
// lots. The order matters, as the later steps read back from the item what the earlier ones wrote.
void TGeraNFEntradaPeloXML::CriaItensNota() {
  const std::vector<NFeEntrada::TItemEntrada> Itens = NFeEntrada::ItensEntrada(*NotaXML);
  const int Entidade = cdsNotaFiscalEntrada.FieldByName("FK_ENTIDADES").AsInteger();
  // The searches handed to NFeEntrada::ProdutoDoItem, which receives them as functions and so
  // needs no access to the database itself. Destino, from the store's configuration, is passed
  // along with them.
  const NFeEntrada::TBuscasProduto Buscas{
      .PeloCodigoBarra =
          [](const std::string& Codigo) -> std::optional<NFeEntrada::TProdutoAchado> {
        // Bar codes with letters, or longer than 18 digits, are not searched. Eighteen digits
        // reach 999,999,999,999,999,999, which fits in 64 bits, so std::stoll cannot overflow;
        // some values of 19 digits would not fit.
        if (Codigo.size() > 18 || Codigo.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return GradeDaConsultaEntradaXML("Faturamento.GradePeloCodigo.CODIGOBARRA",
                                         TValor::Inteiro64(std::stoll(Codigo)));
      },
      .PeloCodigoProduto =
          [](const std::string& Codigo) {
            return GradeDaConsultaEntradaXML("Faturamento.GradePeloCodigo.CODIGOPRODUTO", TValor::Texto(Codigo));
          },
      .PelaReferenciaFornecedor =
          [Entidade](const std::string& Codigo) -> std::optional<NFeEntrada::TProdutoAchado> {
        // The supplier's reference has meaning just within that supplier, so without one on the
        // invoice the search finds nothing.
        if (Entidade == 0) return std::nullopt;
        auto Q = ConsultaTela("Compras.GradePelaReferenciaFornecedor");
        Q->Params.ParamByName("ENTIDADE").Value = TValor::Inteiro32(Entidade);
        Q->Params.ParamByName("CODIGO").Value = TValor::Texto(Codigo);
        Q->Abre();
        if (Q->IsEmpty()) return std::nullopt;
        return NFeEntrada::TProdutoAchado{.Grade = Q->FieldByName("PK").AsInteger(),
                                          .CodigoProduto = Q->FieldByName("CODIGOPRODUTO").AsString(),
                                          .Descricao = Q->FieldByName("DESCRICAO").AsString()};
      }};
  const NFeEntrada::TBuscaItemPedido BuscaPedido = [this](int Pedido, int Item) {
    return ItemPedidoDoCodigo(Pedido, Item);
  };
  const std::string Destino = CampoConfiguracaoLoja("DestinoCodProdImportaXML").AsString();
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  // Reopened before the loop because LoteDoNumero locates and appends lots in it while the items
  // are created. Closing first drops the lots gathered for a note read earlier.
  cdsLotesXML.Close();
  cdsLotesXML.FetchParams();
  cdsLotesXML.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsLotesXML.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(0);
  cdsLotesXML.Params.ParamByName("sNumero").Value = TValor::Texto("");
  cdsLotesXML.Abre();
  // Turns a code of the note into the key of its table, comparing as a number: "060" is searched
  // as 60, so leading zeros do not matter. An empty code gives 0 without a search.
  const auto Chave = [this](const char* Tabela, const std::string& Codigo) {
    return Codigo.empty() ? 0 : ChaveDoCodigo(Tabela, "CODIGO", TValor::Inteiro32(std::stoi(Codigo)));
  };
  I.DisableControls();
  for (const NFeEntrada::TItemEntrada& X : Itens) {
    I.Append();
    I.FieldByName("PK").SetAsInteger(LeGenerator("G_ItensNotaEntrada"));
    I.FieldByName("FK_NOTAFISCALENTRADA").SetAsInteger(cdsNotaFiscalEntrada.FieldByName("PK").AsInteger());
    I.FieldByName("CODITEM").SetAsInteger(X.CodItem);
    I.FieldByName("DESCRICAOPRODUTO").SetAsString(X.DescricaoProduto);
    I.FieldByName("CalcCodigoBarra").SetAsString(X.CodigoBarra);
    I.FieldByName("CalcCodigoProdutoXML").SetAsString(X.CodigoProdutoXML);
    // The purchase order is tried first. When the item matches an order's item, the product comes
    // from the order and the product searches below are skipped.
    const std::optional<NFeEntrada::TEntregaEntrada> Entrega = NFeEntrada::EntregaDoItem(X, BuscaPedido);
    int Grade = Entrega ? Entrega->Grade : 0;
    if (!Entrega)
      if (const auto Produto = NFeEntrada::ProdutoDoItem(X, Destino, Buscas)) {
        Grade = Produto->Grade;
        I.FieldByName("CODIGOPRODUTO").SetAsString(Produto->CodigoProduto);
        // A description found in the register replaces the note's; an empty one leaves the note's
        // text written above.
        if (!Produto->Descricao.empty()) I.FieldByName("DESCRICAOPRODUTO").SetAsString(Produto->Descricao);
      }
    // Product key and control flags must be on the item before the nature, the conversion and
    // CriaLotesItem, which read them from there. An item without a product is still created, for
    // the user to complete.
    if (Grade != 0) {
      I.FieldByName("FK_GRADEPRODUTO").SetAsInteger(Grade);
      const TProdutoEntradaXML Produto = ProdutoDaGradeEntradaXML(Grade);
      I.FieldByName("CalcFK_Produtos").SetAsInteger(Produto.Produto);
      I.FieldByName("CONTROLALOTEPRODUTO").SetAsString(Produto.ControlaLote ? "S" : "N");
      I.FieldByName("CONTROLANUMEROSERIE").SetAsString(Produto.ControlaNumeroSerie ? "S" : "N");
    }
    I.FieldByName("CLASSIFICACAOIPI").SetAsString(X.ClassificacaoIpi);
    I.FieldByName("CalcCEST").SetAsString(X.Cest);
    I.FieldByName("FK_UNIDADEMEDIDA")
        .SetAsInteger(ChaveDoCodigo("UNIDADEMEDIDA", "CODIGOUNIDADE", TValor::Texto(X.UnidadeComercial)));
    I.FieldByName("INCORPORANOTOTAL").SetAsString(X.IncorporaNoTotal ? "S" : "N");
    I.FieldByName("QUANTIDADEITEM").SetAsCurrency(X.QuantidadeItem);
    // Gross and net unit value both start as the note's; they are written as TDecimal, not as
    // currency like the totals, which keeps decimals beyond currency's four.
    I.FieldByName("VALORUNITARIOBRUTO").SetAsBCD(X.ValorUnitario);
    I.FieldByName("VALORUNITARIO").SetAsBCD(X.ValorUnitario);
    // The taxable unit, quantity and value go together: a note without that unit leaves the three
    // columns unset.
    if (!X.UnidadeTributavel.empty()) {
      I.FieldByName("FK_UNIDADETRIBUTAVEL")
          .SetAsInteger(ChaveDoCodigo("UNIDADEMEDIDA", "CODIGOUNIDADE", TValor::Texto(X.UnidadeTributavel)));
      I.FieldByName("QUANTIDADETRIBUTAVEL").SetAsCurrency(X.QuantidadeTributavel);
      I.FieldByName("VALORUNITARIOTRIBUTAVEL").SetAsBCD(X.ValorUnitarioTributavel);
    }
    I.FieldByName("CalcCodigoFCI").SetAsString(X.CodigoFCI);
    I.FieldByName("FK_ORIGEMMERCADORIA").SetAsInteger(Chave("ORIGEMMERCADORIA", X.OrigemMercadoria));
    I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").SetAsInteger(Chave("SITUACAOTRIBUTARIAICMS", X.SituacaoIcms));
    int Ipi = Chave("SITUACAOTRIBUTARIAIPI", X.SituacaoIpi);
    // An IPI situation that is missing or not in the table falls back to the default one, so the
    // search runs again with that code.
    if (Ipi == 0) Ipi = Chave("SITUACAOTRIBUTARIAIPI", RegrasNotaPeloXML::SituacaoIpiPadrao);
    I.FieldByName("FK_SITUACAOTRIBUTARIAIPI").SetAsInteger(Ipi);
    // Written only when the table has the code; otherwise the column stays unset instead of
    // receiving a key of 0.
    if (const int Quadro = ChaveDoCodigo("ENQUADRAMENTOIPI", "CODIGO", TValor::Inteiro32(X.EnquadramentoIpi));
        Quadro != 0)
      I.FieldByName("FK_ENQUADRAMENTOIPI").SetAsInteger(Quadro);
    I.FieldByName("FK_SITUACAOTRIBUTARIAPIS").SetAsInteger(Chave("SITUACAOTRIBUTARIAPISCOFINS", X.SituacaoPis));
    I.FieldByName("FK_SITUACAOTRIBUTARIACOFINS").SetAsInteger(Chave("SITUACAOTRIBUTARIAPISCOFINS", X.SituacaoCofins));
    for (const auto& [Campo, Valor] : {std::pair{"VALORTOTAL", &X.ValorTotal},
                                       {"FRETEPROPORCIONAL", &X.FreteProporcional},
                                       {"DESPACESSORIAPROPORCIONAL", &X.DespAcessoriaProporcional},
                                       {"SEGUROPROPORCIONAL", &X.SeguroProporcional},
                                       {"DESCONTOPROPORCIONAL", &X.DescontoProporcional},
                                       {"REDUCAOICMS", &X.ReducaoIcms},
                                       {"BASEICMS", &X.BaseIcms},
                                       {"ALIQUOTAICMS", &X.AliquotaIcms},
                                       {"VALORICMS", &X.ValorIcms},
                                       {"IVASUBSTTRIB", &X.IvaSubstTrib},
                                       {"REDUCAOICMSSUBSTTRIB", &X.ReducaoIcmsSubstTrib},
                                       {"BASEICMSSUBSTTRIB", &X.BaseIcmsSubstTrib},
                                       {"ALIQUOTAICMSSUBSTTRIB", &X.AliquotaIcmsSubstTrib},
                                       {"VALORICMSSUBSTTRIB", &X.ValorIcmsSubstTrib},
                                       {"BASEFCPST", &X.BaseFCPST},
                                       {"PERCFCPST", &X.PercFCPST},
                                       {"VALORFCPST", &X.ValorFCPST},
                                       {"BASEICMSSTANTERIOR", &X.BaseIcmsSTAnterior},
                                       {"PERCICMSSTANTERIOR", &X.PercIcmsSTAnterior},
                                       {"VALORICMSSTANTERIOR", &X.ValorIcmsSTAnterior},
                                       {"BASEFCPSTANTERIOR", &X.BaseFCPSTAnterior},
                                       {"PERCFCPSTANTERIOR", &X.PercFCPSTAnterior},
                                       {"VALORFCPSTANTERIOR", &X.ValorFCPSTAnterior},
                                       {"VALORICMSSUBSTITUTO", &X.ValorIcmsSubstituto},
                                       {"BASEIPI", &X.BaseIpi},
                                       {"ALIQUOTAIPI", &X.AliquotaIpi},
                                       {"VALORIPI", &X.ValorIpi},
                                       {"BASEPIS", &X.BasePis},
                                       {"ALIQUOTAPIS", &X.AliquotaPis},
                                       {"VALORPIS", &X.ValorPis},
                                       {"BASECOFINS", &X.BaseCofins},
                                       {"ALIQUOTACOFINS", &X.AliquotaCofins},
                                       {"VALORCOFINS", &X.ValorCofins}})
      I.FieldByName(Campo).SetAsCurrency(*Valor);
    // Product and ICMS situation are parameters of this search, so it follows both. The conversion
    // after it needs quantity, unit and product, also set by now.
    AtribuiNaturezaItem();
    ConverteQuantidadeEstoque();
    // Posted before the delivery is added: BeforePost removes a delivery without an order item,
    // and here there is none yet.
    I.Post();
    if (Entrega) {
      // The delivery carries the order, its item and the quantity that EntregaDoItem worked out,
      // linked to the item by the key generated above.
      cdsEntregaPedido.Append();
      cdsEntregaPedido.FieldByName("FK_ITENSNOTAENTRADA").SetAsInteger(I.FieldByName("PK").AsInteger());
      cdsEntregaPedido.FieldByName("FK_PEDIDOCOMPRA").SetAsInteger(Entrega->PkPedido);
      cdsEntregaPedido.FieldByName("FK_ITENSPEDIDOCOMPRA").SetAsInteger(Entrega->PkItemPedido);
      cdsEntregaPedido.FieldByName("QUANTIDADEENTREGUE").SetAsCurrency(Entrega->QuantidadeEntregue);
      cdsEntregaPedido.Post();
    }
    // Runs on the posted item, whose flag and nature decide whether the note's lots are wanted.
    CriaLotesItem(X);
  }
  I.First();
  I.EnableControls();
}

// Creates one payable with its instalments, when the rules derive one from the note. The invoice
// header must exist, since the payable takes its supplier and key. Without a title there is
// nothing to pay and no record is made.
void TGeraNFEntradaPeloXML::CriaTitulosPagar() {
  const std::optional<NFeEntrada::TTituloEntrada> Titulo = NFeEntrada::TituloEntrada(
      *NotaXML, CampoConfiguracaoLoja("TamanhoNumeroTitulo").AsInteger(), ProximoDiaUtilEmpresa);
  if (!Titulo) return;
  TKvClientDataSet& T = cdsTitulosPagar;
  T.Append();
  T.FieldByName("PK").SetAsInteger(LeGenerator("G_TITULOPAGARRECEBER"));
  T.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  T.FieldByName("FK_ENTIDADES").SetAsInteger(cdsNotaFiscalEntrada.FieldByName("FK_ENTIDADES").AsInteger());
  T.FieldByName("FK_NOTAFISCALENTRADA").SetAsInteger(cdsNotaFiscalEntrada.FieldByName("PK").AsInteger());
  T.FieldByName("PAGARRECEBER").SetAsString("P");
  T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(6);
  T.FieldByName("DATAEMISSAO").SetAsDateTime(Titulo->DataEmissao);
  T.FieldByName("DOCUMENTO").SetAsString(Titulo->Documento);
  // The operation's history and its text, else the payable's text of the number.
  std::string Descricao = Titulo->DescricaoHistorico;
  if (const std::string Historico = ColunaOperacao("FK_HISTORICO"); !Historico.empty() && Historico != "0") {
    auto H = ConsultaTela("Faturamento.DescricaoHistorico");
    H->Params.ParamByName("PK").Value = TValor::Inteiro32(std::stoi(Historico));
    H->Abre();
    // The history's key and text are written together and only when the register has it; a key
    // that is missing there leaves the text derived from the note.
    if (!H->IsEmpty()) {
      T.FieldByName("FK_HISTORICOS").SetAsInteger(std::stoi(Historico));
      Descricao = H->FieldByName("DESCRICAO").AsString();
    }
  }
  T.FieldByName("DESCRICAOHISTORICO").SetAsString(Descricao);
  T.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(Titulo->QuantidadeParcelas);
  T.FieldByName("VALORTOTAL").SetAsCurrency(Titulo->ValorTotal);
  T.FieldByName("VALORORIGINAL").SetAsCurrency(Titulo->ValorTotal);
  // The payable is posted before its instalments, which refer to it by key.
  T.Post();
  for (const NFeEntrada::TParcelaEntrada& Parcela : Titulo->Parcelas) {
    TKvClientDataSet& P = cdsParcelasPagar;
    P.Append();
    P.FieldByName("FK_TITULOPAGARRECEBER").SetAsInteger(T.FieldByName("PK").AsInteger());
    P.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(6);
    P.FieldByName("FK_STATUS").SetAsInteger(1);
    P.FieldByName("NUMERODAPARCELA").SetAsInteger(Parcela.NumeroDaParcela);
    P.FieldByName("DOCUMENTOPARCELA").SetAsString(Parcela.DocumentoParcela);
    // A new instalment is wholly open: one of 150.00 gets 150.00 as its value, total and open
    // balance.
    for (const char* Campo : {"VALORPARCELA", "VALORTOTAL", "VALOREMABERTOPARCELA"})
      P.FieldByName(Campo).SetAsCurrency(Parcela.ValorParcela);
    for (const char* Campo : {"DATAPRAZODESCONTO", "DATAPRAZOMULTA", "DATAVENCIMENTO"})
      P.FieldByName(Campo).SetAsDateTime(Parcela.DataVencimento);
    // The expected date has its own value from the rules; the three dates above share the due
    // date.
    P.FieldByName("DATAPREVISAO").SetAsDateTime(Parcela.DataPrevisao);
    P.Post();
  }
}

// Looks up an order item by the numbers people use, order and item, and answers with the keys. The
// dataset is local, so the search disturbs none of the form's open ones. An unknown pair gives
// nullopt, which callers take as no match.
std::optional<NFeEntrada::TItemPedidoAchado> TGeraNFEntradaPeloXML::ItemPedidoDoCodigo(int CodigoPedido,
                                                                                     int CodigoItem) {
  TKvClientDataSet Q;
  Q.RemoteServer = &ShCGeraNFEntradaPeloXML;
  Q.ProviderName = "dspPedidoCompra";
  Q.FetchParams();
  Q.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Q.Params.ParamByName("iCodigoPedido").Value = TValor::Inteiro32(CodigoPedido);
  Q.Params.ParamByName("iCodigoItem").Value = TValor::Inteiro32(CodigoItem);
  Q.Abre();
  if (Q.IsEmpty()) return std::nullopt;
  return NFeEntrada::TItemPedidoAchado{.PkPedido = Q.FieldByName("PKPEDIDO").AsInteger(),
                                       .PkItem = Q.FieldByName("PKITEM").AsInteger(),
                                       .Grade = Q.FieldByName("FK_GRADEPRODUTOS").AsInteger(),
                                       .Situacao = Q.FieldByName("FK_SITUACAOPEDIDO").AsInteger()};
}

int TGeraNFEntradaPeloXML::PedidoDoItem() const {
  const TKvClientDataSet& E = cdsEntregaPedido;
  // An empty delivery list is still read while a first delivery is being inserted, so an order
  // just chosen is seen before it is posted.
  if (!E.Active() || (E.IsEmpty() && !E.EmEdicao())) return 0;
  return E.FieldByName("FK_PEDIDOCOMPRA").AsInteger();
}

void TGeraNFEntradaPeloXML::HabilitaItemPedido() {
  if (!NotaAberta() || !cdsItensNotaFiscalEntrada.EmEdicao()) return;
  // Judged by the text in the order field, so the item field closes as soon as the order is
  // erased.
  DBLCBItemPedidoCompra->SetEnabled(!Utf8::Apara(DbLCBPedidoCompra->LeText()).empty());
}

void TGeraNFEntradaPeloXML::ExibeItemPedido() {
  const TKvClientDataSet& L = DBLCBItemPedidoCompra->Dados();
  const int ItemPedido = cdsEntregaPedido.Active() && !cdsEntregaPedido.IsEmpty()
                             ? cdsEntregaPedido.FieldByName("FK_ITENSPEDIDOCOMPRA").AsInteger()
                             : 0;
  // The lookup may still hold the row of another delivery's item. Its quantity is shown only when
  // the row's key is the current delivery's; otherwise the field is blanked.
  if (ItemPedido == 0 || !L.Active() || L.IsEmpty() || L.FieldByName("PK").AsInteger() != ItemPedido) {
    EDQuantidadePedido->SetText("");
    return;
  }
  const int Casas = CasasQtdeEntrada();
  std::string Quantidade = L.FieldByName("QUANTIDADE").AsBCD().ComEscala(Casas).ParaTexto();
  // The text has a decimal point and the screen uses a comma: "12.500" becomes "12,500", followed
  // by the unit's code.
  std::replace(Quantidade.begin(), Quantidade.end(), '.', ',');
  EDQuantidadePedido->SetText(Quantidade + " " + L.FieldByName("CODIGOUNIDADE").AsString());
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  // The order item's production order is carried to the invoice item during an edit. While
  // browsing this is just display, and an order item without a production order leaves the field
  // as it was.
  if (const int Ordem = L.FieldByName("FK_ORDEMPRODUCAO").AsInteger(); Ordem != 0 && I.EmEdicao()) {
    I.FieldByName("FK_ORDEMPRODUCAO").SetAsInteger(Ordem);
    DbLCBOrdemProducao->AtualizaExibicao();
  }
}

void TGeraNFEntradaPeloXML::SaiPedidoCompra() {
  HabilitaItemPedido();
  TKvClientDataSet& E = cdsEntregaPedido;
  const int Pedido = PedidoDoItem();
  const bool Mudou = Pedido != FPedidoAoEntrar;
  // Moved forward at once, so leaving the field again does not clear an order item chosen since.
  // Changing from order 10 to 12 clears the item of order 10; a second exit at 12 clears nothing.
  FPedidoAoEntrar = Pedido;
  // The order item of the order left behind goes with it.
  if (!Mudou || !E.EmEdicao() || E.FieldByName("FK_ITENSPEDIDOCOMPRA").AsInteger() == 0) return;
  E.FieldByName("FK_ITENSPEDIDOCOMPRA").Clear();
  E.FieldByName("QUANTIDADEENTREGUE").Clear();
  DBLCBItemPedidoCompra->AtualizaExibicao();
  ExibeItemPedido();
}

// Called before the item is posted. When the user picks an order but no item and that is the sole
// delivery, it is gone by the time GravouItem runs, so PedidoDoItem gives 0 and no question is
// asked.
void TGeraNFEntradaPeloXML::DescartaEntregaSemItem() {
  TKvClientDataSet& E = cdsEntregaPedido;
  if (E.Active() && !E.IsEmpty() && E.FieldByName("FK_ITENSPEDIDOCOMPRA").AsInteger() == 0) E.Delete();
}

void TGeraNFEntradaPeloXML::SaiItemPedido() {
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  // Both the invoice item and its delivery are written below, so both must be in edit mode.
  if (!I.EmEdicao() || !cdsEntregaPedido.EmEdicao()) return;
  const TKvClientDataSet& L = DBLCBItemPedidoCompra->Dados();
  if (cdsEntregaPedido.FieldByName("FK_ITENSPEDIDOCOMPRA").AsInteger() == 0 || !L.Active() || L.IsEmpty()) return;
  // A product already on the item is respected; the order's product is used just to fill a missing
  // one. The key goes through the lookup because SaiProdutoItem reads the lookup's row.
  if (I.FieldByName("FK_GRADEPRODUTO").AsInteger() == 0) {
    DbLCBCodProduto->AtribuiValorChave(TValor::Inteiro32(L.FieldByName("FK_GRADEPRODUTOS").AsInteger()));
    SaiProdutoItem();
    DbLCBUnidade->AtualizaExibicao();
    DBLCBNatureza->AtualizaExibicao();
    HabilitaLotesSeries();
  }
  // The delivery covers the item's whole quantity, in the item's own unit.
  cdsEntregaPedido.FieldByName("QUANTIDADEENTREGUE").SetAsCurrency(I.FieldByName("QUANTIDADEITEM").AsCurrency());
}

void TGeraNFEntradaPeloXML::GravouItem() {
  const int Pedido = PedidoDoItem();
  // Asks only when the saved item has an order and it differs from the one it had on entering edit
  // mode.
  if (Pedido == 0 || Pedido == FPedidoAoEditar) return;
  // Recorded before the question, so that whatever the answer, the same order is not taken as a
  // change again.
  FPedidoAoEditar = Pedido;
  const std::string Codigo = Utf8::Apara(DbLCBPedidoCompra->LeText());
  if (Mensagem("Deseja lançar o Pedido de Compra " + Codigo + " para todos os ítens da Nota Fiscal ?", 3, bmNao) ==
      mrYes)
    AtualizaPedidosCompra(Pedido);
}

void TGeraNFEntradaPeloXML::AtualizaPedidosCompra(int Pedido) {
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  TKvClientDataSet& E = cdsEntregaPedido;
  // Read before the loop starts, because moving to other items changes what the order field
  // displays.
  const int CodigoPedido = std::stoi(Utf8::Apara(DbLCBPedidoCompra->LeText()));
  const int Atual = I.FieldByName("PK").AsInteger();
  const TBookmark Posicao = I.GetBookmark();
  I.DisableControls();
  for (I.First(); !I.Eof(); I.Next()) {
    if (I.FieldByName("PK").AsInteger() == Atual) continue;
    // An item whose number the order lacks keeps what it had.
    const auto Item = ItemPedidoDoCodigo(CodigoPedido, I.FieldByName("CODITEM").AsInteger());
    // The number is searched again for each item, and the key is compared with the order chosen,
    // so an item of another order with the same number is not taken.
    if (!Item || Item->PkPedido != Pedido) continue;
    // The invoice item enters edit first and is posted last, so the change to its nested delivery
    // is made within the item's own edit.
    I.Edit();
    // An item that has deliveries gets its first one redirected to the new order instead of a
    // second one added. Note item 3 is tied to the order's item 3, for its whole quantity.
    if (E.IsEmpty()) {
      E.Append();
    } else {
      E.First();
      E.Edit();
    }
    E.FieldByName("FK_PEDIDOCOMPRA").SetAsInteger(Pedido);
    E.FieldByName("FK_ITENSPEDIDOCOMPRA").SetAsInteger(Item->PkItem);
    E.FieldByName("QUANTIDADEENTREGUE").SetAsCurrency(I.FieldByName("QUANTIDADEITEM").AsCurrency());
    E.Post();
    // The same rule as in SaiItemPedido: a missing product is filled, an existing one stays. The
    // fields are written directly, since the lookups belong to the item on screen and not to the
    // one the loop is on.
    if (I.FieldByName("FK_GRADEPRODUTO").AsInteger() == 0 && Item->Grade != 0) {
      I.FieldByName("FK_GRADEPRODUTO").SetAsInteger(Item->Grade);
      if (const TValor Codigo = ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Item->Grade); !Codigo.EhNulo())
        I.FieldByName("CODIGOPRODUTO").SetAsString(Codigo.ComoTexto());
      const TProdutoEntradaXML Produto = ProdutoDaGradeEntradaXML(Item->Grade);
      I.FieldByName("CalcFK_Produtos").SetAsInteger(Produto.Produto);
      I.FieldByName("CONTROLALOTEPRODUTO").SetAsString(Produto.ControlaLote ? "S" : "N");
      I.FieldByName("CONTROLANUMEROSERIE").SetAsString(Produto.ControlaNumeroSerie ? "S" : "N");
    }
    I.Post();
  }
  I.VaiParaMarcador(Posicao);
  I.EnableControls();
}

// Searches three places in order: the lots already gathered for this note, the company's lots on
// the server, and last a new record. Checking the gathered ones first matters because they are not
// on the server yet; two items naming the same new lot of one product would otherwise create it
// twice.
int TGeraNFEntradaPeloXML::LoteDoNumero(int Grade, const std::string& Numero, const NFeEntrada::TLoteEntrada& Lote) {
  if (cdsLotesXML.Locate("FK_GRADEPRODUTO;NUMERO", {TValor::Inteiro32(Grade), TValor::Texto(Numero)}, 0))
    return cdsLotesXML.FieldByName("PK").AsInteger();
  TKvClientDataSet Q;
  Q.RemoteServer = &ShCGeraNFEntradaPeloXML;
  Q.ProviderName = "dspLotesProduto";
  Q.FetchParams();
  Q.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Q.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(Grade);
  Q.Params.ParamByName("sNumero").Value = TValor::Texto(Numero);
  Q.Abre();
  if (!Q.IsEmpty()) return Q.FieldByName("PK").AsInteger();
  TKvClientDataSet& L = cdsLotesXML;
  L.Append();
  // The key is generated here so that movements can refer to the lot before it is saved.
  L.FieldByName("PK").SetAsInteger(LeGenerator("G_LOTEPRODUTO"));
  L.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  L.FieldByName("FK_GRADEPRODUTO").SetAsInteger(Grade);
  L.FieldByName("NUMERO").SetAsString(Numero);
  // A date of 0 means the note gives none, and the column stays unset.
  if (Lote.Fabricacao != 0) L.FieldByName("FABRICACAO").SetAsDateTime(Lote.Fabricacao);
  if (Lote.Validade != 0) L.FieldByName("VALIDADE").SetAsDateTime(Lote.Validade);
  L.Post();
  return L.FieldByName("PK").AsInteger();
}

void TGeraNFEntradaPeloXML::CriaLotesItem(const NFeEntrada::TItemEntrada& Item) {
  if (Item.Lotes.empty() || !ItemControla("CONTROLALOTEPRODUTO")) return;
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  const auto [Estoque, Primeiro] = EstoqueNaturezaEntradaXML(I.FieldByName("FK_NATUREZAFISCAL").AsInteger());
  const int Grade = I.FieldByName("FK_GRADEPRODUTO").AsInteger();
  for (const NFeEntrada::TLoteEntrada& Lote : Item.Lotes) {
    // The lot's column holds 30 characters.
    const std::string Numero = Utf8::Copia(Lote.Numero, 0, 30);
    // A group with a blank number names no lot, so no movement is made for it; the quantity
    // missing then shows up in ConfereLotesSeries.
    if (Utf8::Apara(Numero).empty()) continue;
    const int Pk = LoteDoNumero(Grade, Numero, Lote);
    TKvClientDataSet& M = cdsMovtoLoteProduto;
    // One movement for each group, even when two groups share a number: both then point to the
    // same lot key and their quantities add up in the check.
    M.Append();
    M.FieldByName("FK_ITENSNOTAENTRADA").SetAsInteger(I.FieldByName("PK").AsInteger());
    M.FieldByName("FK_LOTEPRODUTO").SetAsInteger(Pk);
    // Stock and direction come from the item's nature at this moment; if the nature changes later,
    // AtualizaLotesDaNatureza rewrites them.
    M.FieldByName("FK_ESTOQUE").SetAsInteger(Estoque);
    M.FieldByName("ENTRADASAIDA").SetAsString(Primeiro);
    M.FieldByName("ORDEMLANCAMENTO").SetAsInteger(1);
    M.FieldByName("QUANTIDADE").SetAsCurrency(Lote.Quantidade);
    M.FieldByName("NUMERO").SetAsString(Numero);
    if (Lote.Validade != 0) M.FieldByName("VALIDADE").SetAsDateTime(Lote.Validade);
    M.Post();
  }
  // Written on the posted item, whose lot list was changed.
  if (I.State() != TDataSetState::dsBrowse) I.Post();
}
