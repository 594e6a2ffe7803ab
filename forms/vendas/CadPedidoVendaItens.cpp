// The item entry of the full order form (TCadPedidoVenda): the tab "Itens"
// with the item toolbar TBarDItensPedido over the entry shared with the
// quotation (TEntradaItensVenda), and what only the order does: the default
// quantity, the scale label, the maximum quantity and the stock check, the
// grid quantities of the item's save, and the totals, weights and sellers
// after it. The rules are those of regras/vendas/ItemPedido.
#include <memory>
#include <string>
#include <tuple>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/LookupsDependentes.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/LancalQtdesGradePedidoVenda.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"
#include "regras/vendas/ItemPedido.h"

namespace {

namespace RIP = RegrasItemPedido;

// Short access to a setting of the shop for the scale-label reading.
TField& LojaItem(const char* Coluna) { return CampoConfiguracaoLoja(Coluna); }

// The product lookup's order type, from the order.
const std::vector<DefinicaoParametroLookup> ParametrosProdutoItem{{.Parametro = "FK_OPNOTAFISCAL", .DoMestre = true}};

// Tells the shared entry which fields and controls are the order's. The names of the controls must
// be the same as those CriaItens gives them, and the field names those of the item set; a rename
// on one side alone would break the link between the two.
const TNomesEntradaItens NomesItensPedido{.Detalhe = "ItensPedido",
                                          .CampoMestre = "FK_PEDIDOVENDA",
                                          .CampoProduto = "FK_GRADEPRODUTOS",
                                          .CampoDesmembro = "FK_ITENSPEDIDOVENDA",
                                          .CampoDesconto = "DESCONTOPERCENTUAL",
                                          .CampoTotal = "VALORTOTAL",
                                          .ControleQuantidade = "DBEDQuantidadeItem",
                                          .ControleBruto = "DBEDValorBrutoItem",
                                          .ControleDesconto = "DBEDDescontoItem",
                                          .ControleUnitario = "DBEDValorUnitarioItem",
                                          .ControleDescricao = "DBEDDescricaoItem",
                                          .MensagemSemTipo = "Tipo de Pedido não definido.",
                                          .RepassaInfTecnica = "RepassaInfTecnicaPedVenda",
                                          .AgrupaNaQuantidade = TAgrupaNaQuantidade::Sempre};

}  // namespace

// Reads what the item entry needs to know of a product. Key zero skips the query, and an unknown
// key returns the same untouched TProdutoItem, so callers get its defaults and no error. Two of
// the flags become true only for "S", while the serial-number flag is handed on as text.
LeiturasPedidoVenda::TProdutoItem LeiturasPedidoVenda::ProdutoItem(int GradeProduto) {
  TProdutoItem P;
  if (GradeProduto == 0) return P;
  auto Q = ConsultaTela("Vendas.ProdutoDoItem");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(GradeProduto);
  Q->Abre();
  if (Q->IsEmpty()) return P;
  P.Codigo = Q->FieldByName("CODIGOPRODUTO").AsString();
  P.Produto = Q->FieldByName("FK_PRODUTOS").AsInteger();
  P.UnidadeEstoque = Q->FieldByName("FK_UNIDADEESTOQUE").AsInteger();
  P.ControlaEstoque = Q->FieldByName("CONTROLAESTOQUE").AsString() == "S";
  P.ControlaNumeroSerie = Q->FieldByName("CONTROLANUMEROSERIE").AsString();
  P.QtdeEmbalagem = Q->FieldByName("QTDEEMBALAGEM").AsBCD();
  P.UnidadeEmbalagem = Q->FieldByName("FK_UNIDADEEMBALAGEM").AsInteger();
  P.PrecoMinimo = Q->FieldByName("PRECOMINIMO").AsBCD();
  P.MinimoParaProducao = Q->FieldByName("MINIMOPARAPRODUCAO").AsBCD();
  P.PercentualDesmembro = Q->FieldByName("PERCENTUALDESMEMBRO").AsBCD();
  P.UsaModelagemDinamica = Q->FieldByName("USAMODELAGEMDINAMICA").AsString() == "S";
  return P;
}

// Builds the tab from top to bottom: toolbar, input fields, grid and buttons. The toolbar is
// joined to the data set and grid after these exist, and LigaItens comes last because it hangs
// handlers on controls created here. The page TabItens must already exist.
void TCadPedidoVenda::CriaItens() {
  auto* Pagina = dynamic_cast<TWinControl*>(FindComponent("TabItens"));
  TDisposicao D(*Pagina, 110);
  GbItensPedido = Cria<TKvGroupBoxDetalhe>(*this, "GbItensPedido");
  GbItensPedido->SetCaption("Itens");
  TBarDItensPedido = TTelaGenerica::CriaBarraDetalhe(*this, *GbItensPedido, "ItensPedido");
  TBarDItensPedido->SetName("TBarDItensPedido");
  TDisposicao I(*GbItensPedido, 0);
  // The fields start below the toolbar: with a bar 30 high, the top is 18 + 30 + 4 = 52.
  I.Em(8, 18 + TBarDItensPedido->Height() + 4);
  DBLCFK_GradeProdutos = CriaLookup(this, "DBLCFK_GradeProdutos", "GradeProdutosPedido", dsItensPedido, "FK_GRADEPRODUTOS");
  // Any brand; the order type before each search.
  DBLCFK_GradeProdutos->OnBeforeAtivaSelect = [Combo = DBLCFK_GradeProdutos](TComponent*) {
    // FindParam is used because the parameter may be absent from the lookup's query, in which case
    // nothing is set.
    if (TParam* Marca = Combo->Params.FindParam("iFK_Marcas")) Marca->Value = TValor::Inteiro32(0);
  };
  // Kept as a member so that it lives as long as the lookup it serves. The order's own data set is
  // passed as master, since the order type is read from there and not from the item.
  ParametrosProduto = std::make_unique<TParametrosLookup>(*DBLCFK_GradeProdutos, ParametrosProdutoItem,
                                                          Registro.cdsItensPedidoVenda, &DataSet());
  // Created here but placed further down, below the grid.
  BtnDescontoTodosItens = Botao(*this, "BtnDescontoTodosItens", "Desconto para todos os Item");
  I.Campo("Produto", *DBLCFK_GradeProdutos, 330);
  I.Campo("Quantidade", *EditNumPedido(*this, "DBEDQuantidadeItem", dsItensPedido, "QUANTIDADE", "999.999,999"), 90);
  DBLCFK_UnidadeMedida = CriaLookup(this, "DBLCFK_UnidadeMedida", "UnidadeMedidaVenda", dsItensPedido, "FK_UNIDADEMEDIDA");
  I.Campo("Unidade", *DBLCFK_UnidadeMedida, 100);
  BtnEstoque = Botao(*this, "BtnEstoque", "Estoque [ F12 ]");
  BtnEstoque->SetHeight(DBLCFK_UnidadeMedida->Height());
  I.Campo("", *BtnEstoque, 150);
  I.Linha();
  I.Campo("Valor Bruto",
          *EditNumPedido(*this, "DBEDValorBrutoItem", dsItensPedido, "VALORUNITARIOBRUTO", "99.999.999,99"), 100);
  I.Campo("Desconto %", *EditNumPedido(*this, "DBEDDescontoItem", dsItensPedido, "DESCONTOPERCENTUAL", "999,9999"),
          70);
  I.Campo("Valor Unitário", *EditNumPedido(*this, "DBEDValorUnitarioItem", dsItensPedido, "VALORUNITARIO", "99.999.999,99"),
          100);
  auto* Total = EditNumPedido(*this, "DBEDValorTotalItem", dsItensPedido, "VALORTOTAL", "99.999.999,99");
  // The total is the result of quantity and prices, so it is shown without being open to typing,
  // and the Tab key passes over it.
  HabilitaEdicao(Total, false);
  Total->SetTabStop(false);
  I.Campo("Valor Total", *Total, 100);
  DBLCFK_NaturezaFiscal =
      CriaLookup(this, "DBLCFK_NaturezaFiscal", "NaturezasFiscaisPrefixo", dsItensPedido, "FK_NATUREZAFISCAL");
  // The company's natures of the customer's place.
  DBLCFK_NaturezaFiscal->OnBeforeAtivaSelect = [this](TComponent*) {
    // All is read again at each search: the company's parameters, and the customer's country and
    // state, from which the prefix is worked out against the company's state. A customer changed
    // in the order therefore takes effect at the next search.
    KvAmbiente().AtribuiParamEmpresa(DBLCFK_NaturezaFiscal->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
    const LeiturasPedidoVenda::TClientePedido C = LeiturasPedidoVenda::ClientePedido(DataSet().FieldByName("FK_ENTIDADES").AsInteger());
    DBLCFK_NaturezaFiscal->Params.ParamByName("sPreFixo").Value = TValor::Texto(
        RegrasCabecalhoNota::PrefixoNatureza({.Pais = C.Pais, .Estado = C.Estado}, KvAmbiente().PkEstadoEmpresa, false));
  };
  I.Campo("Natureza", *DBLCFK_NaturezaFiscal, 80);
  auto* Descricao = Cria<TKvDbEditChar>(*this, "DBEDDescricaoItem");
  Descricao->AtribuiDataSource(&dsItensPedido);
  Descricao->AtribuiDataField("DESCRICAOPRODUTO");
  I.Linha().Campo("Descrição", *Descricao, 600);
  GrdItensPedido = Cria<TKvDbGrid>(*this, "GrdItensPedido");
  GrdItensPedido->SetDataSource(&dsItensPedido);
  const int Largura = PoeColunas(*GrdItensPedido, {{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                                                   {.Campo = "CODIGOPRODUTO", .Titulo = "Produto", .Largura = 15},
                                                   {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 35},
                                                   {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 10},
                                                   {.Campo = "VALORUNITARIO", .Titulo = "Unitário", .Largura = 12},
                                                   {.Campo = "VALORTOTAL", .Titulo = "Total", .Largura = 12}});
  GrdItensPedido->SetHeight(110);
  I.Linha().Campo("", *GrdItensPedido, Largura);
  I.Linha().Campo("", *BtnDescontoTodosItens, 180);
  BtnSelecaoGrade = Botao(*this, "BtnSelecaoGrade", "Seleção Grade");
  I.Campo("", *BtnSelecaoGrade, 120);
  BtnProgramacaoEntrega = Botao(*this, "BtnProgramacaoEntrega", "Progamação de Entrega");
  BtnNumeroSerie = Botao(*this, "BtnNumeroSerie", "Números de Série do Produto");
  I.Campo("", *BtnProgramacaoEntrega, 180);
  I.Campo("", *BtnNumeroSerie, 200);
  BtnFormacaoPreco = Botao(*this, "BtnFormacaoPreco", "Form. Preço");
  I.Campo("", *BtnFormacaoPreco, 100);
  // The item toolbar works on the item set and is subordinate to the form's main toolbar, whose
  // mode governs when items can be changed.
  TBarDItensPedido->SetDataSet(&Registro.cdsItensPedidoVenda);
  TBarDItensPedido->SetToolBarMaster(&Barra());
  TBarDItensPedido->SetGrid(GrdItensPedido);
  // The height can be taken only now, after the last row of buttons has been placed.
  GbItensPedido->SetHeight(I.Altura());
  D.Campo("", *GbItensPedido, 890);
  LigaItens();
}

// Prepares the data set and the product control, then creates the shared entry and links it to the
// toolbar and lookups. The controls passed to Liga must exist by then. The steps are moved into
// the entry, so the caller's Passos is not to be used afterwards.
void TCadPedidoVenda::CriaEntradaItens(const TNomesEntradaItens& Nomes, TPassosEntradaItens Passos) {
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  auto Edita = Itens.AfterEdit;
  // Remembers the quantity and product the item had when its editing began; VerificaEstoque needs
  // them to tell a changed stored item from a new demand. The read must happen here, before the
  // user types over the values.
  Itens.AfterEdit = [this, Edita](TClientDataSet& I) {
    if (Edita) Edita(I);
    QuantidadeGravada = I.FieldByName("QUANTIDADE").AsBCD();
    ProdutoGravado = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
    // A label read for another item must not be applied to this one.
    EtiquetaBalanca = false;
  };
  // The typed text read as a scale label before the lookup looks the product up.
  TWinControl* Produto = DBLCFK_GradeProdutos->Edit();
  auto SaiProduto = Produto->OnExit;
  Produto->OnExit = [this, SaiProduto](TComponent* S) {
    LeEtiquetaBalanca();
    if (SaiProduto) SaiProduto(S);
  };
  EntradaItens = std::make_unique<TEntradaItensVenda>(*this, Itens, Registro.cdsInformacoesProdutoNF,
                                                      Registro.cdsPrecoVendaProduto, Registro.cdsDesmembroItens, Nomes,
                                                      std::move(Passos));
  EntradaItens->Liga(*TBarDItensPedido, *DBLCFK_GradeProdutos, *DBLCFK_UnidadeMedida, *BtnDescontoTodosItens);
}

// Gives the shared entry the order's own steps and connects the buttons, then extends the toolbar
// and data set events. Handlers already present are called first and then followed by the order's
// part, so this must run once per form.
void TCadPedidoVenda::LigaItens() {
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  CriaEntradaItens(
      NomesItensPedido,
      TPassosEntradaItens{.NovoItem = [this] { NovoItem(); },
                          .AplicaEtiqueta = [this] { return AplicaEtiqueta(); },
                          .ConfereQuantidade = [this] { return ConfereQuantidade(); },
                          .CalculaPesos = [this] { CalculaPesosItem(); },
                          .ConfereItem =
                              [this] { return ConfereEntregaItem() && ConfereGradeItem() && ConfereNumerosSerieItem(); },
                          .ProgramaEntrega = [this](bool Dialogo) { ProgramaEntregaItem(Dialogo); },
                          .QuantidadeAceita =
                              [this] {
                                // The quantity has been accepted, so what depends on it follows:
                                // the delivery rows, with the dialog only if EditaQuantidadeItem
                                // is on, then the grid quantities and the serial numbers for items
                                // that have them. ConfereItem checks the same three again at the
                                // item's save.
                                ProgramaEntregaItem(TEntradaItensVenda::Sim("EditaQuantidadeItem"));
                                if (ItemComGrade()) LancaGradeItem();
                                if (NumeroSerieItem()) NumerosSerie();
                              },
                          .ItemGravado =
                              [this] {
                                // The saved item changes the order's sums, so totals, weights and
                                // commissions are brought up to date together.
                                CalculaTotais(false);
                                ConferePesos();
                                AtualizaComissoesItem();
                              },
                          .ItemExcluido =
                              [this] {
                                // A deleted item leaves the sums too, so weights and totals are
                                // worked out again from the items that remain.
                                ConferePesos();
                                CalculaTotais(false);
                              },
                          .DescontoParaTodos = [this] { CalculaTotais(false); },
                          .ItensGerados = [this] { CalculaTotais(false); }});
  // A nature chosen brings what it says of the totals, receivables and billing.
  AoSairComOutroValor(*DBLCFK_NaturezaFiscal->Edit(), Itens, "FK_NATUREZAFISCAL", [this, &Itens](const std::string&) {
    // Leaving the field while merely looking at items must not write to them.
    if (!Itens.EmEdicao()) return;
    const int Natureza = Itens.FieldByName("FK_NATUREZAFISCAL").AsInteger();
    // The three values are copied from the nature's record into the item, so the item carries its
    // own and they follow the nature when another is chosen.
    for (const char* Campo : {"INCORPORANOTOTAL", "GERAFINANCEIRO", "FATURAMENTO"})
      Itens.FieldByName(Campo).SetValue(ValorCampoPorPk("NATUREZAFISCAL", Campo, Natureza));
  });
  BtnEstoque->OnClick = [this](TComponent*) { ConsultaEstoque(); };
  BtnProgramacaoEntrega->OnClick = [this](TComponent*) { ProgramacaoEntrega(); };
  // Runs when the lookup has shown a product, which may be one with serial numbers or a breakdown
  // even though the item row has not changed.
  auto Mostrou = DBLCFK_GradeProdutos->OnAfterDisplayEdits;
  DBLCFK_GradeProdutos->OnAfterDisplayEdits = [this, Mostrou](TComponent* S) {
    if (Mostrou) Mostrou(S);
    HabilitaNumerosSerie();
    MostraDesmembramento();
  };
  BtnNumeroSerie->OnClick = [this](TComponent*) { NumerosSerie(); };
  BtnSelecaoGrade->OnClick = [this](TComponent*) { SelecaoGrade(); };
  BtnFormacaoPreco->OnClick = [this](TComponent*) { FormacaoPreco(); };
  auto Rola = Itens.AfterScroll;
  // Moving to another item changes what the serial-number button and the breakdown tab must show.
  Itens.AfterScroll = [this, Rola](TClientDataSet& D) {
    if (Rola) Rola(D);
    HabilitaNumerosSerie();
    MostraDesmembramento();
  };
  // The delivery button stays enabled in both of the item toolbar's modes,
  // the stock button while the order is edited, the serial numbers' for a
  // serial-numbered item, the breakdown tab for a broken-down one.
  auto Edicao = TBarDItensPedido->OnAfterModoEdicao;
  // Edit mode of the item toolbar. A label left over from the entry before is dropped, and the
  // buttons are then set from the settings and the current item.
  TBarDItensPedido->OnAfterModoEdicao = [this, Edicao](TComponent* S) {
    if (Edicao) Edicao(S);
    EtiquetaBalanca = false;
    BtnEstoque->SetEnabled(true);
    BtnProgramacaoEntrega->SetEnabled(true);
    // While an item is edited the button opens only its grid quantities.
    BtnSelecaoGrade->SetEnabled(TEntradaItensVenda::Sim("LancaItensPedidoVendaPorGrade"));
    BtnFormacaoPreco->SetEnabled(TEntradaItensVenda::Sim("UsaCustoItemOrcamento"));
    HabilitaNumerosSerie();
    MostraDesmembramento();
  };
  auto Consulta = TBarDItensPedido->OnAfterModoConsulta;
  // Browse mode of the item toolbar. Asking for stock makes sense here only if the order is being
  // edited, since the product chosen goes into an item; the grid button stays open because
  // SelecaoGrade itself decides what to do.
  TBarDItensPedido->OnAfterModoConsulta = [this, Consulta](TComponent* S) {
    if (Consulta) Consulta(S);
    BtnEstoque->SetEnabled(DataSet().EmEdicao());
    BtnProgramacaoEntrega->SetEnabled(true);
    BtnSelecaoGrade->SetEnabled(true);
    BtnFormacaoPreco->SetEnabled(TEntradaItensVenda::Sim("UsaCustoItemOrcamento"));
    HabilitaNumerosSerie();
    MostraDesmembramento();
  };
}

// Opens the stock query and hands the product chosen to the shared entry. It does nothing while
// the focus is in the quantity field. With UtilizaCodigoProdutoCliente on, the query is given the
// customer; otherwise it is given the order's price table.
void TCadPedidoVenda::ConsultaEstoque() {
  if (ActiveControl() == FindComponent(ControleQuantidadeItem)) return;
  const int Produto =
      TEntradaItensVenda::Sim("UtilizaCodigoProdutoCliente")
          ? AbreRotinaNomeada("AbreConProdutosDisponivelCliente", this, DataSet().FieldByName("FK_ENTIDADES").AsInteger())
          : AbreRotinaNomeada("AbreConProdutosDisponivelVendas", this,
                              std::vector<TValorRotina>{DataSet().FieldByName("FK_TABELAPRECO").AsInteger(), 0});
  EntradaItens->RecebeProduto(Produto);
}

// Clears what the last edited item left behind. Without this, its stored quantity and product
// could be taken for those of the new item in the stock check.
void TCadPedidoVenda::NovoItem() {
  QuantidadeGravada = TDecimal();
  ProdutoGravado = 0;
  EtiquetaBalanca = false;
  const TDecimal Padrao = CampoConfiguracaoLoja("QtdePadraoVenda").AsBCD();
  // A default of 1 starts the item with quantity 1; a default of zero means none is set and leaves
  // the field as it is.
  if (!Padrao.EhZero()) Registro.cdsItensPedidoVenda.FieldByName("QUANTIDADE").SetAsBCD(Padrao);
}

// Looks at the text in the product field and, if it is a scale label, keeps its value and leaves
// the product code in the field. The shop's settings say how a label is recognised and where its
// price and product code begin and how long they are.
void TCadPedidoVenda::LeEtiquetaBalanca() {
  // Cleared before anything else, so an ordinary code typed after a label does not inherit the
  // label's value, even when the method returns early.
  EtiquetaBalanca = false;
  auto* Edit = dynamic_cast<TCustomEdit*>(DBLCFK_GradeProdutos->Edit());
  if (!Edit) return;
  std::string Texto = Edit->Text();
  long double Valor = 0;
  LeCodigoBalanca(Texto, EtiquetaBalanca, Valor, LojaItem("EtiqBalancaIdentificador").AsString(),
                  LojaItem("EtiqBalancaInicioPreco").AsInteger(), LojaItem("EtiqBalancaTamanhoPreco").AsInteger(),
                  LojaItem("EtiqBalancaInicioCodProd").AsInteger(), LojaItem("EtiqBalancaTamanhoCodProd").AsInteger());
  if (!EtiquetaBalanca) return;
  // The value is kept to two decimals until AplicaEtiqueta uses it, once the product and its price
  // are known.
  ValorEtiqueta = TDecimal::DeReal(Valor, 2);
  // Must be set before the lookup's own exit handler, which CriaEntradaItens calls right after
  // this method, so that the search runs on the product code and not on the whole label.
  Edit->SetText(Texto);
}

// Fills quantity and prices from the label. False means there was no label and nothing was
// changed, so the shared entry can go on in its usual way; true means the values are set.
bool TCadPedidoVenda::AplicaEtiqueta() {
  if (!EtiquetaBalanca) return false;
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  // The rule starts from the label's value, the product's gross price and the shop's quantity
  // decimals, and returns quantity, gross price and total that go together.
  const RIP::TItemEtiqueta E =
      RIP::AplicaEtiqueta(ValorEtiqueta, EntradaItens->ValorDecimal("VALORUNITARIOBRUTO"), DecimaisQtdeSaidaLoja());
  I.FieldByName("QUANTIDADE").SetAsBCD(E.Quantidade);
  I.FieldByName("VALORUNITARIOBRUTO").SetAsBCD(E.ValorUnitarioBruto);
  // The unit price is worked out once the gross price is in place. The total is written after it,
  // so that what remains in the field is the label's total and not one calculated on the way.
  EntradaItens->ValorUnitarioPorDesconto();
  I.FieldByName("VALORTOTAL").SetAsBCD(E.ValorTotal);
  return true;
}

// Fills gross and net weight of the item. It works in one of two ways: by the weights loaded with
// the product when the item's unit is the stock or the outgoing unit, or by unit conversion for
// another. With the setting off, no product, a service, or no product information loaded, the
// weights stay as they are.
void TCadPedidoVenda::CalculaPesosItem() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  TKvClientDataSet& N = Registro.cdsInformacoesProdutoNF;
  const int Grade = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
  if (!TEntradaItensVenda::Sim("TotalizaPesoNoPedido") || Grade == 0 || I.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10 ||
      !N.Active() || N.IsEmpty())
    return;
  const int Unidade = I.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  const TDecimal Quantidade = EntradaItens->ValorDecimal("QUANTIDADE");
  // Decides both the branch below and, later, which of the product's weights the rule uses.
  const bool Estoque = Unidade == N.FieldByName("iFK_UnidadeEstoque").AsInteger();
  if (!Estoque && Unidade != N.FieldByName("iFK_UnidadeSaida").AsInteger()) {
    // Another unit: the weights of one of it, by the product's or the general
    // conversion (the procedure weighs the quantity it is given), times the quantity.
    TKvClientDataSet& C = Registro.cdsConverteUnidadeMedida;
    ReabreComParametros(C, {{"iPkUnidadeOrigem", TValor::Inteiro32(Unidade)},
                            {"iPkGradeProduto", TValor::Inteiro32(Grade)},
                            {"nQuantidade", TValor::Real(1)},
                            {"nValorUnitario", TValor::Real(0)}});
    // The weight of one unit times the quantity, to three decimals: 12 units of 0.350 give 4.200.
    // The procedure was asked for a quantity of 1, so the item's quantity enters just once.
    I.FieldByName("PESOBRUTO").SetAsBCD(TDecimal::Produto(Quantidade, C.FieldByName("nPesoBruto").AsBCD(), 3));
    I.FieldByName("PESOLIQUIDO").SetAsBCD(TDecimal::Produto(Quantidade, C.FieldByName("nPesoLiquido").AsBCD(), 3));
    return;
  }
  const LeiturasPedidoVenda::TProdutoItem P = EntradaItens->Produto();
  const bool Embalagem = EntradaItens->EmUnidadeEmbalagem(P);
  // Goes through the two weights with the same rule, each with its source for the stock unit and
  // its source for the outgoing unit.
  for (const auto& [Campo, DeEstoque, DeSaida] : {std::tuple{"PESOBRUTO", "nPesoBrutoUnidEstoque", "nPesoBruto"},
                                                  std::tuple{"PESOLIQUIDO", "nPesoLiquidoUnidEstoque", "nPesoLiquido"}})
    if (const auto Peso = RIP::PesoItem({.Quantidade = Quantidade,
                                         .UnidadeEstoque = Estoque,
                                         .UnidadeEmbalagem = Embalagem,
                                         .QtdeEmbalagem = P.QtdeEmbalagem,
                                         .PesoUnidEstoque = N.FieldByName(DeEstoque).AsBCD(),
                                         .PesoSaida = N.FieldByName(DeSaida).AsBCD()}))
      I.FieldByName(Campo).SetAsBCD(*Peso);
}

// Judges the quantity itself first, against the shop's maximum and decimals, and asks for the
// stock only if that passes. A refusal shows its message and returns false; the stock check shows
// its own.
bool TCadPedidoVenda::ConfereQuantidade() {
  if (const auto Recusa =
          RIP::RecusaQuantidade(EntradaItens->ValorDecimal("QUANTIDADE"),
                                CampoConfiguracaoLoja("QtdeMaximaVenda").AsBCD(), DecimaisQtdeSaidaLoja()))
    return Mensagem(*Recusa, 1), false;
  return VerificaEstoque(EntradaItens->ValorDecimal("QUANTIDADE"));
}

// Returns true when the quantity can be delivered from stock or needs no check. The rule first
// says how much has to be verified, then the balance is read and compared. A refusal shows the
// balance and the quantity and returns false.
bool TCadPedidoVenda::VerificaEstoque(const TDecimal& Quantidade) {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  const int Grade = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
  // The shared entry already knows the current product; before it exists, the product is read
  // directly by its key.
  const LeiturasPedidoVenda::TProdutoItem Produto =
      EntradaItens ? EntradaItens->Produto() : LeiturasPedidoVenda::ProdutoItem(Grade);
  const TPostagemEstoque Operacao = EstoqueDoItem();
  // The stored quantity counts only if both the order and the item are being changed, not
  // inserted, and the product is still the same. An item stored with 10 of product 7 and changed
  // to product 9 is a new demand on product 9, so the 10 must not be set against it.
  const bool AlteraGravado = I.State() == TDataSetState::dsEdit && DataSet().State() == TDataSetState::dsEdit &&
                             Grade == ProdutoGravado;
  const TDecimal Verificar =
      RIP::QuantidadeAVerificar({.Quantidade = Quantidade,
                                 .QuantidadeGravada = QuantidadeGravada,
                                 .AlteraItemGravado = AlteraGravado,
                                 .Servico = I.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10,
                                 .ControlaEstoque = Produto.ControlaEstoque,
                                 .SaldoNegativoPermitido = TEntradaItensVenda::Sim("ProdutoSaldoNegativoPedido"),
                                 .OperacaoPermiteNegativo = Operacao.PermiteNegativo});
  // Zero means nothing to verify, and the balance query is saved.
  if (Verificar.EhZero()) return true;
  TKvClientDataSet& Saldo = Registro.cdsSaldoEstoqueProduto;
  // The balance is that of the stock named by the item's nature, for the present company and
  // product, at the order's issue date and without joining the group's companies. A setting
  // decides whether committed stock is taken into account.
  ReabreComParametros(
      Saldo, {{"FK_ESTOQUE", TValor::Inteiro32(Operacao.Estoque)},
              {"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
              {"FK_GRADEPRODUTO", TValor::Inteiro32(Grade)},
              {"DATALANCAMENTO", TValor::Data(DataSet().FieldByName("DATAEMISSAO").AsDateTime())},
              {"CONSOLIDAGRUPO", TValor::Texto("N")},
              {"EMPENHADO", TValor::Texto(CampoConfiguracaoLoja("ConsideraEstoqueEmpenhado").AsString())}});
  // No row means no movement to count, so both balances are taken as zero and a quantity to verify
  // is judged against that.
  const RIP::TSaldoEstoque S{.SaldoEstoque = Saldo.IsEmpty() ? TDecimal() : Saldo.FieldByName("SALDOESTOQUE").AsBCD(),
                             .SaldoFisico = Saldo.IsEmpty() ? TDecimal() : Saldo.FieldByName("SALDOFISICO").AsBCD()};
  if (!RIP::SaldoInsuficiente(S, Verificar)) return true;
  Mensagem(RIP::MensagemSaldoInsuficiente(I.FieldByName("CODIGOPRODUTO").AsString(),
                                          I.FieldByName("DESCRICAOPRODUTO").AsString(), S, Verificar,
                                          DecimaisQtdeSaidaLoja()),
           1);
  return false;
}

// Finds the stock the item's fiscal nature posts to and whether it may go negative. If the nature
// is missing or unknown, the defaults of TPostagemEstoque are returned.
TCadPedidoVenda::TPostagemEstoque TCadPedidoVenda::EstoqueDoItem() {
  auto Operacao = ConsultaTela("Vendas.EstoqueDaNatureza");
  Operacao->Params.ParamByName("PK").Value =
      TValor::Inteiro32(Registro.cdsItensPedidoVenda.FieldByName("FK_NATUREZAFISCAL").AsInteger());
  Operacao->Abre();
  if (Operacao->IsEmpty()) return {};
  // Either flag at "N" forbids a negative balance: first "S" and second "N" gives false. Any other
  // text in both allows it.
  return {.Estoque = Operacao->FieldByName("FK_ESTOQUELCTO1").AsInteger(),
          .PermiteNegativo = Operacao->FieldByName("PERMITENEGATPRIMEIRO").AsString() != "N" &&
                             Operacao->FieldByName("PERMITENEGATSEGUNDO").AsString() != "N"};
}

// True only when the shop enters grid quantities, there is a current item with a product, and that
// product has possible grid rows. The set is tested before its fields are read.
bool TCadPedidoVenda::ItemComGrade() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  return TEntradaItensVenda::Sim("LancaItensPedidoVendaPorGrade") && I.Active() && !I.IsEmpty() &&
         I.FieldByName("FK_GRADEPRODUTOS").AsInteger() != 0 && I.FieldByName("PKGRADESPOSSIVEISPRODUTO").AsInteger() != 0;
}

// Opens the grid dialog for the current item and its quantity. It makes no test itself, so callers
// ask ItemComGrade first or, as in ConfereGradesGravacao, have checked the same conditions.
void TCadPedidoVenda::LancaGradeItem() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  // The dialog writes the current item's rows of cdsItensPorGrade.
  AbreLancalQtdesGradePedidoVenda(this, I.FieldByName("FK_GRADEPRODUTOS").AsInteger(), Registro.cdsItensPorGrade,
                                  I.FieldByName("QUANTIDADE").AsBCD(), false);
}

// One button with two meanings. With grid entry off, it opens the shared entry's own selection;
// with it on, it opens the quantities of the current item, and does nothing for an item without a
// grid.
void TCadPedidoVenda::SelecaoGrade() {
  if (!TEntradaItensVenda::Sim("LancaItensPedidoVendaPorGrade")) return EntradaItens->SelecaoGrade();
  if (ItemComGrade()) LancaGradeItem();
}

// Checks at the item's save that the grid adds up to the quantity: 6 + 3 against 10 shows the
// message and returns false, leaving the user to open the grid. ConfereGradesGravacao makes the
// same comparison again at the order's save.
bool TCadPedidoVenda::ConfereGradeItem() {
  if (!ItemComGrade()) return true;
  TDecimal Grade;
  TKvClientDataSet& G = Registro.cdsItensPorGrade;
  // A closed grid set counts as zero, so an item that has a grid and a quantity is refused until
  // its quantities have been entered.
  if (G.Active())
    for (G.First(); !G.Eof(); G.Next()) Grade += G.FieldByName("QUANTIDADE").AsBCD();
  if (Grade != EntradaItens->ValorDecimal("QUANTIDADE")) return Mensagem(MensagemGradeDiferente, 1), false;
  return true;
}
