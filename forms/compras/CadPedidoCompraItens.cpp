// The purchase order's items: the product's purchase data as a new item's
// defaults, the net price, total, weight and taxes as their values change,
// the order's totals after each item and header change, and the per-item
// delivery schedule with its check on the item's save.
#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/compras/CadPedidoCompra.h"
#include "forms/compras/GeraPedCompraPorComposOrcam.h"
#include "forms/compras/GeraPedidoCompraCotacao.h"
#include "forms/compras/SelGeraPedidoCompraPorNecessidade.h"
#include "forms/faturamento/ManPrazosEntrega.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/TributacaoIcmsIpi.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/Interacao.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/compras/ItemNotaEntrada.h"
#include "forms/comum/EventosTela.h"
#include "regras/compras/TotaisPedidoCompra.h"

namespace RIE = RegrasItemNotaEntrada;
namespace RTP = RegrasPedidoCompra;

namespace {

// Only a null setting falls back to Padrao; a stored 0 is kept and means no decimal places.
int CasasDoPedido(const char* Coluna, int Padrao) {
  const TField& F = CampoConfiguracaoLoja(Coluna);
  return F.IsNull() ? Padrao : F.AsInteger();
}

// Null is tested first, so an empty column receives an explicit 0, while a column already holding
// the value is not set again.
void GravaDecimalPedido(TField& F, const TDecimal& Valor) {
  if (F.IsNull() || F.AsBCD() != Valor) F.SetAsBCD(Valor);
}
// Key 0 stands for no reference and is stored as null. Callers can therefore pass value_or(0) for
// a missing default and have the column cleared instead of holding a 0.
void GravaChavePedido(TField& F, int Chave) {
  if (Chave == 0) {
    if (!F.IsNull()) F.Clear();
  } else if (F.IsNull() || F.AsInteger() != Chave) {
    F.SetAsInteger(Chave);
  }
}

// The item's tax columns, in the rules' order.
struct TColunaItemPedido {
  const char* Campo;
  TDecimal RTP::TItemPedidoCompra::*Valor;
};
// LeItem reads and EscreveItem writes through this table, so a column listed here makes the full
// trip through the rules. Quantity, prices, ICMS and IPI rates and tax situations are read by
// LeItem alone and never written back from the rules.
const TColunaItemPedido ColunasItemPedido[] = {
    {"VALORTOTAL", &RTP::TItemPedidoCompra::ValorTotal},
    {"BASEICMS", &RTP::TItemPedidoCompra::BaseIcms},
    {"VALORICMS", &RTP::TItemPedidoCompra::ValorIcms},
    {"IVASUBSTTRIB", &RTP::TItemPedidoCompra::IvaSubstTrib},
    {"ALIQUOTAICMSSUBSTTRIB", &RTP::TItemPedidoCompra::AliquotaIcmsSubstTrib},
    {"REDUCAOICMSSUBSTTRIB", &RTP::TItemPedidoCompra::ReducaoIcmsSubstTrib},
    {"BASEICMSSUBSTTRIB", &RTP::TItemPedidoCompra::BaseIcmsSubstTrib},
    {"VALORICMSSUBSTTRIB", &RTP::TItemPedidoCompra::ValorIcmsSubstTrib},
    {"PERCFCPST", &RTP::TItemPedidoCompra::PercFcpST},
    {"BASEFCPST", &RTP::TItemPedidoCompra::BaseFcpST},
    {"VALORFCPST", &RTP::TItemPedidoCompra::ValorFcpST},
    {"BASEIPI", &RTP::TItemPedidoCompra::BaseIpi},
    {"VALORIPI", &RTP::TItemPedidoCompra::ValorIpi},
    {"DESCONTOPROPORCIONAL", &RTP::TItemPedidoCompra::DescontoProporcional},
    {"FRETEPROPORCIONAL", &RTP::TItemPedidoCompra::FreteProporcional},
    {"SEGUROPROPORCIONAL", &RTP::TItemPedidoCompra::SeguroProporcional},
    {"DESPACESSORIAPROPORCIONAL", &RTP::TItemPedidoCompra::DespAcessoriaProporcional},
};

// Holds the items' behaviour and the state the handlers share: values on entering a field, the
// remembered delivery date and the Recalculando guard. The handlers capture this object's address,
// so it has to live as long as the form's controls and datasets can fire them; the form keeps it
// in FItens.
class TItensPedidoCompra {
public:
  explicit TItensPedidoCompra(TCadPedidoCompra& Pedido) : T(Pedido), I(Pedido.cdsItensPedidoCompra()) {}

  // Call it once, because every call would chain the handlers again. Fields are handled in pairs:
  // entering stores the value, leaving compares with it. Handlers already present on datasets,
  // toolbar and lookup are kept and run first.
  void Liga() {
    Entra("DbLCBProduto", [this] { ProdutoAoEntrar = Item("FK_GRADEPRODUTOS").AsInteger(); });
    Ao("DbLCBProduto", [this] { SaiProduto(); });
    Entra("DBEDQuantidade", [this] { QuantidadeAoEntrar = Item("QUANTIDADE").AsBCD(); });
    Ao("DBEDQuantidade", [this] { SaiQuantidade(); });
    Entra("DBEDValorUnitarioBruto", [this] { BrutoAoEntrar = Item("VALORUNITARIOBRUTO").AsBCD(); });
    // The comparison is made on leaving, before SaiPreco replaces the stored gross price. The
    // discount percentage goes through the same method, as both lead to the net price.
    Ao("DBEDValorUnitarioBruto", [this] { SaiPreco(Item("VALORUNITARIOBRUTO").AsBCD() != BrutoAoEntrar); });
    Entra("DBEDPercentualDesconto", [this] { PercentualAoEntrar = Item("PERCENTUALDESCONTO").AsBCD(); });
    Ao("DBEDPercentualDesconto", [this] {
      if (Item("PERCENTUALDESCONTO").AsBCD() != PercentualAoEntrar) SaiPreco(true);
    });
    // The prefix depends on the supplier, who may change while the form is open, so it is worked
    // out just before each selection instead of once.
    if (auto* Natureza = dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent("DbLCBNatureza")))
      Natureza->OnBeforeAtivaSelect = [this, Natureza, Antes = Natureza->OnBeforeAtivaSelect](TComponent* S) {
        if (Antes) Antes(S);
        Natureza->Params.ParamByName("sPreFixo").Value = TValor::Texto(PrefixoNatureza());
      };
    // "Seleção Grade" while the items are browsed.
    if (TKvToolBarDetalhe* Barra = T.Detalhe("ItensPedido")->Barra) {
      Barra->OnAfterModoEdicao = [this, Antes = Barra->OnAfterModoEdicao](TComponent* S) {
        if (Antes) Antes(S);
        HabilitaSelecaoGrade(false);
      };
      Barra->OnAfterModoConsulta = [this, Antes = Barra->OnAfterModoConsulta](TComponent* S) {
        if (Antes) Antes(S);
        HabilitaSelecaoGrade(true);
      };
    }
    // Fires for items appended by code as well as by the user, so the generated items also get
    // their cost centre here.
    I.AfterInsert = [this, Antes = I.AfterInsert](TClientDataSet& D) {
      if (Antes) Antes(D);
      NovoItem();
    };
    // CalculaTotais posts every item itself; without the Recalculando test each of those posts
    // would start it again. The cost centre is remembered only from posts outside such a pass, for
    // the next new item.
    I.AfterPost = [this, Antes = I.AfterPost](TClientDataSet& D) {
      if (Antes) Antes(D);
      if (!Recalculando) {
        UltimoCentroCusto = D.FieldByName("FK_CENTROCUSTO").AsInteger();
        CalculaTotais(false);
      }
    };
    I.AfterDelete = [this, Antes = I.AfterDelete](TClientDataSet& D) {
      if (Antes) Antes(D);
      if (!Recalculando) CalculaTotais(false);
    };
    // One CabecalhoAoEntrar serves all seven controls, since a control is left before the next one
    // is entered.
    for (const char* Campo : {"DBEDDescontoPercentual", "DBEDDescontoValor", "DBEDValorFrete", "DBEDValorSeguro",
                              "DBEDValorDespAcessoria", "DBEDBaseIcmsSubstTrib", "DBEDValorIcmsSubstTrib"}) {
      Entra(Campo, [this, Campo] { CabecalhoAoEntrar = ValorDoControle(Campo); });
      Ao(Campo, [this, Campo] {
        if (ValorDoControle(Campo) != CabecalhoAoEntrar) CalculaTotais(false);
      });
    }
  }

  // The order's totals from its items, with the expenses shared when forced
  // or when any of them is not 0.
  void CalculaTotais(bool Forca) {
    // Runs only with the order in edit and the items in browse, as it walks and posts all of them.
    // Recalculando stops it from re-entering itself, and TotaisSuspensos lets the save hold it
    // off.
    TKvClientDataSet& D = T.DataSet();
    if (!D.EmEdicao() || I.State() != TDataSetState::dsBrowse || Recalculando || T.TotaisSuspensos) return;
    // Raised before the first Edit, so the AfterPost handler stays quiet during the writing loop.
    Recalculando = true;
    std::vector<RTP::TItemPedidoCompra> Itens;
    // All items are read before any is written, because sharing the expenses needs the whole list.
    // The writing loop below walks the same order, so Itens[N] belongs to the Nth row.
    for (I.First(); !I.Eof(); I.Next()) Itens.push_back(LeItem());
    const auto Dec = [&D](const char* C) { return D.FieldByName(C).AsBCD(); };
    const RTP::TCabecalhoPedidoCompra Cabecalho{.Tributacao = Tributacao(),
                                                .DescontoPercentual = Dec("DESCONTOPERCENTUAL"),
                                                .DescontoValor = Dec("DESCONTOVALOR"),
                                                .ValorFrete = Dec("VALORFRETE"),
                                                .ValorSeguro = Dec("VALORSEGURO"),
                                                .ValorDespAcessoria = Dec("VALORDESPACESSORIA"),
                                                .SubstTribPorTotais = D.FieldByName("SUBSTTRIBPORTOTAIS").AsString() == "S",
                                                .BaseIcmsSubstTrib = Dec("BASEICMSSUBSTTRIB"),
                                                .ValorIcmsSubstTrib = Dec("VALORICMSSUBSTTRIB")};
    const RTP::TTotaisPedidoCompra Totais = RTP::CalculaTotais(Itens, Cabecalho, Forca);
    // Kept before TOTALLIQUIDO is overwritten, to tell at the end whether the payment plan has to
    // follow.
    const TDecimal TotalAnterior = D.FieldByName("TOTALLIQUIDO").AsBCD();
    size_t N = 0;
    TDecimal Peso;
    for (I.First(); !I.Eof(); I.Next(), ++N) {
      I.Edit();
      EscreveItem(Itens[N]);
      I.Post();
      // The order's weight is summed from the item rows and does not come from the rules' totals.
      Peso += I.FieldByName("PESOBRUTO").AsBCD();
    }
    // The pass ends on the first item, not on the one that was current. Code that posts an item
    // and still needs it must keep its key beforehand.
    I.First();
    const std::pair<const char*, TDecimal> Campos[] = {
        {"TOTALBRUTO", Totais.TotalBruto},   {"DESCONTOVALOR", Totais.DescontoValor},
        {"TOTALICMS", Totais.TotalIcms},     {"TOTALIPI", Totais.TotalIpi},
        {"BASEICMS", Totais.BaseIcms},       {"BASEIPI", Totais.BaseIpi},
        {"BASEICMSSUBSTTRIB", Totais.BaseIcmsSubstTrib}, {"VALORICMSSUBSTTRIB", Totais.ValorIcmsSubstTrib},
        {"BASEFCPST", Totais.BaseFcpST},     {"VALORFCPST", Totais.ValorFcpST},
        {"TOTALLIQUIDO", Totais.TotalLiquido}, {"PESOBRUTO", Peso}};
    for (const auto& [Campo, Valor] : Campos) GravaDecimalPedido(D.FieldByName(Campo), Valor);
    Recalculando = false;
    // The guard is lowered first, so the payment code runs outside the pass. A total that stays
    // the same, say 100.00 before and after, leaves the installments untouched.
    if (Totais.TotalLiquido != TotalAnterior) T.SegueTotalPagamento();
  }

  // Every item's defaults again from its product (another operation or supplier).
  void RecalculaItensDoProduto() {
    if (!T.DataSet().EmEdicao() || I.State() != TDataSetState::dsBrowse) return;
    // Holds back the totals that each Post would trigger; a single calculation follows once every
    // item has its new defaults.
    Recalculando = true;
    for (I.First(); !I.Eof(); I.Next()) {
      I.Edit();
      CarregaInformacoesProduto();
      CalculaItem();
      I.Post();
    }
    Recalculando = false;
    CalculaTotais(false);
  }

  // An item with a quantity is saved only with its deliveries making it.
  void ConfereGravacao() {
    // Applies only when the store schedules deliveries per item and the item is being edited.
    if (CampoConfiguracaoLoja("PrazoEntregaEntrada").AsString() != "S" || !I.EmEdicao()) return;
    // Both sides are brought to the store's quantity decimals before comparing. With 3 places,
    // deliveries adding up to 10.0004 count as equal to an item quantity of 10.000.
    const int Casas = CasasDoPedido("CasasDecimaisQtdeEntrada", 3);
    const TDecimal Quantidade = Item("QUANTIDADE").AsBCD().ComEscala(Casas);
    // Repeats until the deliveries match or the user declines, so closing the dialog with a wrong
    // sum asks again. A quantity of 0 needs no deliveries and skips the loop.
    while (!Quantidade.EhZero()) {
      TDecimal Prevista;
      TKvClientDataSet& E = T.cdsPrazoEntregaItens;
      for (E.First(); !E.Eof(); E.Next()) Prevista += E.FieldByName("QUANTIDADEPREVISTA").AsBCD();
      if (Prevista.ComEscala(Casas) == Quantidade) return;
      if (Mensagem("Quantidade Prevista para Entrega diferente da Quantidade do Item. Deseja acertar a definição da "
                   "Programação de Entrega ?",
                   3) != ResultadoModal::Sim) {
        // Declining stops the save through the toolbar's save button, so the item stays unsaved
        // with its schedule as it was.
        if (TKvToolBarDetalhe* Barra = T.Detalhe("ItensPedido")->Barra; Barra && Barra->BotaoGrava())
          Barra->BotaoGrava()->InterrompeProcesso();
        return;
      }
      // Done before the dialog opens, so a missing or single delivery row already shows the full
      // quantity. Several rows are left for the user to correct.
      AjustaEntregas();
      AbrePrazos();
    }
  }

  // "Progamação de Entrega": the item's delivery rows in the schedule dialog.
  void AbrePrazos() {
    // Without a key there is no item for the delivery rows to belong to.
    if (Item("PK").IsNull()) return;
    TKvClientDataSet& D = T.DataSet();
    // The decimals setting shapes the mask: 3 places give "999.999.999,999", and 0 gives
    // "999.999.999" with no comma.
    const std::string Mascara =
        "999.999.999" + std::string(CasasDoPedido("CasasDecimaisQtdeEntrada", 3) > 0 ? "," : "") +
        std::string(static_cast<size_t>(CasasDoPedido("CasasDecimaisQtdeEntrada", 3)), '9');
    AbreManPrazosEntrega(&T, T.cdsPrazoEntregaItens, "CodigoEntrega", "DataPrevista", "QuantidadePrevista",
                         Item("QUANTIDADE").AsBCD().ParaReal(), Mascara, D.FieldByName("DATAEMISSAO").AsDateTime(),
                         DataLembrada ? DataLembrada : D.FieldByName("DATAEMISSAO").AsDateTime(), "S", "S",
                         D.FieldByName("FK_ENTIDADES").AsInteger(), !I.EmEdicao(), "E", "");
    // The first row's date is remembered and proposed for the deliveries of later items. An
    // emptied schedule keeps the earlier date.
    T.cdsPrazoEntregaItens.First();
    if (!T.cdsPrazoEntregaItens.IsEmpty())
      DataLembrada = T.cdsPrazoEntregaItens.FieldByName("DATAPREVISTA").AsDateTime();
  }

  void HabilitaSelecaoGrade(bool Navegando) {
    if (auto* Botao = dynamic_cast<TControl*>(T.FindComponent("BtnLancaGrade"))) Botao->SetEnabled(Navegando);
  }

  // "Seleção Grade": the items as the grid selection with their delivery
  // rows, each row applied: 0 takes the variant's item away, the same
  // quantity leaves it, another changes it or makes a new item of its
  // product, with the delivery rows returned for the variant; then the items
  // renumbered and the totals.
  void SelecaoGrade() {
    // The order must be in edit and no item half-edited, since items are appended, changed and
    // deleted below.
    TKvClientDataSet& D = T.DataSet();
    if (!D.EmEdicao() || !I.Active() || I.EmEdicao()) return;
    const bool PorItem = CampoConfiguracaoLoja("PrazoEntregaEntrada").AsString() == "S";
    TKvClientDataSet Selecao, Prazos;
    CriaSelecaoGrade(Selecao);
    // The three delivery columns carry the same names as in the item's own rows, so one list of
    // names copies them both ways. CalcFk_GradeProduto ties a row to its variant once the rows of
    // all items are mixed together.
    Prazos.FieldDefs = {{.Name = "CalcFk_GradeProduto", .DataType = TFieldType::ftInteger},
                        {.Name = "CodigoEntrega", .DataType = TFieldType::ftInteger},
                        {.Name = "QuantidadePrevista", .DataType = TFieldType::ftFloat},
                        {.Name = "DataPrevista", .DataType = TFieldType::ftDate}};
    Prazos.CreateDataSet();
    TKvClientDataSet& E = T.cdsPrazoEntregaItens;
    for (I.First(); !I.Eof(); I.Next()) {
      Selecao.Append();
      for (const auto& [Para, De] :
           {std::pair{"CalcFK_GradeProduto", "FK_GRADEPRODUTOS"}, std::pair{"CalcCodigoProduto", "CODIGOPRODUTO"},
            std::pair{"CalcDescricaoProduto", "DESCRICAOPRODUTO"}, std::pair{"CalcPrecoUnitario", "VALORUNITARIOBRUTO"},
            std::pair{"CalcQuantidade", "QUANTIDADE"}})
        Selecao.FieldByName(Para).SetValue(I.FieldByName(De).Value());
      Selecao.Post();
      for (E.First(); !E.Eof(); E.Next()) {
        Prazos.Append();
        Prazos.FieldByName("CalcFk_GradeProduto").SetValue(Item("FK_GRADEPRODUTOS").Value());
        for (const char* Campo : {"CodigoEntrega", "QuantidadePrevista", "DataPrevista"})
          Prazos.FieldByName(Campo).SetValue(E.FieldByName(Campo).Value());
        Prazos.Post();
      }
    }
    // Leaving the dialog without confirming returns before any item has been changed; only the two
    // temporary datasets were filled.
    if (!AbreSelQtdesGradeProdutos(&T, Selecao, D.FieldByName("FK_OPNOTAFISCAL").AsInteger(), 0, false, "E",
                                   D.FieldByName("FK_ENTIDADES").AsInteger(), D.FieldByName("DATAEMISSAO").AsDateTime(),
                                   &Prazos, PorItem, false, 0))
      return;
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
      const TDecimal Quantidade = Selecao.FieldByName("CalcQuantidade").AsBCD();
      const int Variante = Selecao.FieldByName("CalcFK_GradeProduto").AsInteger();
      // The variant is the link between a selection row and an existing item. When found, Locate
      // also makes that item current for the Delete or Edit that follows.
      if (I.Locate("FK_GRADEPRODUTOS", {TValor::Inteiro32(Variante)}, 0)) {
        if (Quantidade.EhZero()) {
          I.Delete();
          continue;
        }
        if (Quantidade == Item("QUANTIDADE").AsBCD()) continue;
        I.Edit();
      } else {
        if (Quantidade.EhZero()) continue;
        I.Append();
        // The key is needed at once, because the delivery rows appended below refer to it before
        // the item is posted.
        Item("PK").SetAsInteger(LeGenerator("G_ITENSPEDIDOCOMPRA"));
        Item("FK_PEDIDOCOMPRA").SetValue(D.FieldByName("PK").Value());
        Item("FK_GRADEPRODUTOS").SetAsInteger(Variante);
        Item("CODIGOPRODUTO").SetValue(Selecao.FieldByName("CalcCodigoProduto").Value());
        Item("DESCRICAOPRODUTO").SetValue(Selecao.FieldByName("CalcDescricaoProduto").Value());
        CarregaInformacoesProduto();
      }
      GravaDecimalPedido(Item("QUANTIDADE"), Quantidade);
      GravaDecimalPedido(Item("VALORUNITARIOBRUTO"), Selecao.FieldByName("CalcPrecoUnitario").AsBCD());
      CalculaItem();
      // The item's deliveries are replaced as a whole. Every deletion shortens the dataset, so it
      // goes back to the first row until none is left.
      while (!E.IsEmpty()) {
        E.First();
        E.Delete();
      }
      // Limits the returned rows to this variant, for example "CalcFk_GradeProduto = 57". The
      // filter is switched off after the copy and set anew for the next variant.
      Prazos.SetFilter("CalcFk_GradeProduto = " + std::to_string(Variante));
      Prazos.SetFiltered(true);
      for (Prazos.First(); !Prazos.Eof(); Prazos.Next()) {
        E.Append();
        E.FieldByName("FK_ITENSPEDIDOCOMPRA").SetValue(Item("PK").Value());
        for (const char* Campo : {"CodigoEntrega", "QuantidadePrevista", "DataPrevista"})
          E.FieldByName(Campo).SetValue(Prazos.FieldByName(Campo).Value());
        E.Post();
      }
      Prazos.SetFiltered(false);
      // Covers a variant that came back with no delivery row, or with a single one that does not
      // hold the new quantity. It must run before the Post, while the item is still current.
      if (PorItem) AjustaEntregas();
      I.Post();
    }
    // New items were appended without a CODIGOITEM and deletions may have left gaps, so the
    // numbering is made again over the whole order.
    if (TKvToolBarDetalhe* Barra = T.Detalhe("ItensPedido")->Barra) Barra->RenumeraItens(0, 0);
    CalculaTotais(false);
  }

  // One item per input to buy, numbered on from the last: the input's
  // product, unit, description, quantity to buy and unit cost as the gross
  // price over the product's purchase data, linked to its composition row.
  // Then the totals.
  void ItensDaComposicao(TClientDataSet& Dados) {
    TKvClientDataSet& D = T.DataSet();
    // Numbering goes on from the row count: with 3 items present, the first new one becomes 4.
    int Numero = I.IsEmpty() ? 0 : I.RecordCount();
    for (Dados.First(); !Dados.Eof(); Dados.Next()) {
      I.Append();
      Item("PK").SetAsInteger(LeGenerator("G_ITENSPEDIDOCOMPRA"));
      Item("FK_PEDIDOCOMPRA").SetValue(D.FieldByName("PK").Value());
      Item("CODIGOITEM").SetAsInteger(++Numero);
      Item("FK_COMPOSICAOITEMORCAMENTO").SetValue(Dados.FieldByName("CalcPk").Value());
      Item("FK_GRADEPRODUTOS").SetValue(Dados.FieldByName("CalcFK_GradeProduto").Value());
      Item("FK_UNIDADEMEDIDA").SetValue(Dados.FieldByName("CalcFK_UnidadeMedida").Value());
      Item("CODIGOPRODUTO").SetValue(Dados.FieldByName("CalcCodigoProduto").Value());
      Item("CODIGOUNIDADE").SetValue(Dados.FieldByName("CalcCodigoUnidade").Value());
      Item("DESCRICAOPRODUTO").SetValue(Dados.FieldByName("CalcDescricaoProduto").Value());
      // The purchase data comes first so that the composition's unit cost, written on the next
      // line, replaces any last purchase price it brought. CalculaItem comes after price and
      // quantity because it derives total, weight and taxes from them.
      CarregaInformacoesProduto();
      GravaDecimalPedido(Item("VALORUNITARIOBRUTO"), Dados.FieldByName("CalcValorCustoUnitario").AsBCD());
      GravaDecimalPedido(Item("QUANTIDADE"), Dados.FieldByName("CalcQtdeComprar").AsBCD());
      CalculaItem();
      if (CampoConfiguracaoLoja("PrazoEntregaEntrada").AsString() == "S") AjustaEntregas();
      I.Post();
    }
    CalculaTotais(false);
  }

  // One item per approved price row, in quotation order, numbered on from
  // the last: the row's product, description, quantity, unit price and IPI
  // rate over the product's purchase data, linked to the row; the order's
  // quotations each once. Then the totals.
  void ItensDasCotacoes(TClientDataSet& Dados) {
    TKvClientDataSet& D = T.DataSet();
    int Numero = I.IsEmpty() ? 0 : I.RecordCount();
    std::string Cotacoes = D.FieldByName("COTACOESPEDIDO").AsString();
    for (Dados.First(); !Dados.Eof(); Dados.Next()) {
      const std::string Cotacao = Dados.FieldByName("CalcCodigoCotacao").AsString();
      // Slashes around both sides make it a whole-code match. With "12/34" already listed, code
      // "2" is not mistaken for part of "12" and the list becomes "12/34/2"; a second row of
      // quotation 34 adds nothing.
      if (("/" + Cotacoes + "/").find("/" + Cotacao + "/") == std::string::npos)
        Cotacoes += (Cotacoes.empty() ? "" : "/") + Cotacao;
      const int Variante = Dados.FieldByName("CalcFK_GradeProdutos").AsInteger();
      const TDecimal Preco = Dados.FieldByName("CalcValorUnitario").AsBCD();
      I.Append();
      Item("PK").SetAsInteger(LeGenerator("G_ITENSPEDIDOCOMPRA"));
      Item("FK_PEDIDOCOMPRA").SetValue(D.FieldByName("PK").Value());
      Item("CODIGOITEM").SetAsInteger(++Numero);
      Item("FK_GRADEPRODUTOS").SetAsInteger(Variante);
      Item("CODIGOPRODUTO").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Variante));
      Item("DESCRICAOPRODUTO").SetValue(Dados.FieldByName("CalcDescricaoProduto").Value());
      Item("FK_ITENSFORNECEDORCOTACAO").SetValue(Dados.FieldByName("CalcFK_ItensFornecedorCotacao").Value());
      // Written before the purchase data is loaded: the item then already has a price, and the
      // last purchase price is not brought in over the quoted one.
      GravaDecimalPedido(Item("VALORUNITARIOBRUTO"), Preco);
      GravaDecimalPedido(Item("VALORUNITARIO"), Preco);
      CarregaInformacoesProduto();
      // Goes after CarregaInformacoesProduto, which sets the product's own IPI rate; in the other
      // order the quoted rate would be lost.
      GravaDecimalPedido(Item("ALIQUOTAIPI"), Dados.FieldByName("CalcAliquotaIpi").AsBCD());
      GravaDecimalPedido(Item("QUANTIDADE"), Dados.FieldByName("CalcQuantidade").AsBCD());
      CalculaItem();
      if (CampoConfiguracaoLoja("PrazoEntregaEntrada").AsString() == "S") AjustaEntregas();
      I.Post();
    }
    D.FieldByName("COTACOESPEDIDO").SetAsString(Cotacoes);
    CalculaTotais(false);
  }

  // One item per picked requisition, numbered on from the last, with the
  // requisition's product, quantity, code and description and the product's
  // purchase data; the requisition found among the pending ones takes the
  // item's key. Then the totals.
  void ItensDasRequisicoes(TClientDataSet& Selecao, TKvClientDataSet& Pendentes) {
    TKvClientDataSet& D = T.DataSet();
    int Numero = I.IsEmpty() ? 0 : I.RecordCount();
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
      // Kept in a variable because posting the item recalculates the totals and moves to the first
      // item. Reading PK from the current row afterwards would link the requisition to the wrong
      // item.
      const int Chave = LeGenerator("G_ITENSPEDIDOCOMPRA");
      I.Append();
      Item("PK").SetAsInteger(Chave);
      Item("FK_PEDIDOCOMPRA").SetValue(D.FieldByName("PK").Value());
      Item("CODIGOITEM").SetAsInteger(++Numero);
      Item("FK_GRADEPRODUTOS").SetValue(Selecao.FieldByName("CalcFK_GradeProduto").Value());
      Item("CODIGOPRODUTO").SetValue(Selecao.FieldByName("CalcCodigoProduto").Value());
      Item("DESCRICAOPRODUTO").SetValue(Selecao.FieldByName("CalcDescricaoProduto").Value());
      CarregaInformacoesProduto();
      GravaDecimalPedido(Item("QUANTIDADE"), Selecao.FieldByName("CalcQuantidade").AsBCD());
      CalculaItem();
      if (CampoConfiguracaoLoja("PrazoEntregaEntrada").AsString() == "S") AjustaEntregas();
      I.Post();
      // A requisition no longer among the pending ones is left unlinked, though its item stays.
      // The link is only recorded in the dataset here; GravaRequisicoes applies it during the
      // save.
      if (Pendentes.Locate("PK", {Selecao.FieldByName("CalcPk").Value()}, 0)) {
        Pendentes.Edit();
        Pendentes.FieldByName("FK_ITENSPEDIDOCOMPRA").SetAsInteger(Chave);
        Pendentes.Post();
      }
    }
    CalculaTotais(false);
  }

  // "Tributação": the item's taxes in the tax dialog (shown when Exibe or the
  // store's ExibeTelaTributacaoCompra), its answers written back while the
  // item is edited. ICMS is the operation's for a supplier outside the
  // Simples, or the operation's ST; IPI the operation's for a supplier "N".
  void Tributacao(bool Exibe) {
    // Services, items without a product and an empty list have no tax dialog.
    if (!I.Active() || I.IsEmpty() || Item("FK_GRADEPRODUTOS").IsNull() ||
        Item("FK_TIPOPRODUTO").AsInteger() == RTP::TipoProdutoServicoPedido)
      return;
    const RTP::TTributacaoPedidoCompra Pedido = Tributacao();
    const auto Campo = [this](const char* Nome) -> TField& { return Item(Nome); };
    const auto Valor = [this](const char* Nome) { return Item(Nome).AsBCD().ParaReal(); };
    // Campo hands over the item's fields, which can take the answers, while Valor gives plain
    // numbers to calculate with. A Simples supplier under an operation with ICMS but no ST gets
    // CalculaIcms false; with ST it becomes true. IPI needs the supplier's flag to be exactly "N".
    TParametrosTributacaoIcmsIpi P{
        .Dono = &T,
        .SomenteLeitura = !I.EmEdicao(),
        .Exibe = Exibe || CampoConfiguracaoLoja("ExibeTelaTributacaoCompra").AsString() == "S",
        .CalculaIcms = (T.ColunaOperacao("CALCULAICMS") == "S" && Pedido.SimplesNacional != "S") ||
                       Pedido.CalculaIcmsSubstTrib == "S",
        .Simples = Pedido.SimplesNacional == "S",
        .CalculaIpi = T.ColunaOperacao("CALCULAIPI") == "S" && Pedido.SimplesNacional == "N",
        .SimplesNacional = Pedido.SimplesNacional,
        .ValorMercadoria = Valor("VALORTOTAL"),
        .FreteProporcional = Valor("FRETEPROPORCIONAL") + Valor("SEGUROPROPORCIONAL") + Valor("DESPACESSORIAPROPORCIONAL"),
        .TipoCalculoIcms = Pedido.FK_TipoCalculoIcms,
        .IpiNaBaseIcms = true,
        .DescricaoTipoCalculoIcms = LeiturasPedidoVenda::DescricaoTipoCalculoIcms(Pedido.FK_TipoCalculoIcms),
        .FreteBaseIpi = Pedido.FreteSeguroDespAcessBaseIpi,
        .FK_SituacaoTributariaIcms = Campo("FK_SITUACAOTRIBUTARIAICMS"),
        .AliquotaIcms = Campo("ALIQUOTAICMS"),
        .ValorIcms = Campo("VALORICMS"),
        .BaseIcms = Campo("BASEICMS"),
        .ReducaoIcms = Campo("REDUCAOICMS"),
        .FK_SituacaoTributariaIpi = Campo("FK_SITUACAOTRIBUTARIAIPI"),
        .AliquotaIpi = Campo("ALIQUOTAIPI"),
        .ValorIpi = Campo("VALORIPI"),
        .BaseIpi = Campo("BASEIPI"),
        .IvaSubstTrib = Campo("IVASUBSTTRIB"),
        .BaseIcmsSubstTrib = Campo("BASEICMSSUBSTTRIB"),
        .ValorIcmsSubstTrib = Campo("VALORICMSSUBSTTRIB"),
        .AliquotaIcmsSubstTrib = Campo("ALIQUOTAICMSSUBSTTRIB"),
        .ReducaoIcmsSubstTrib = Campo("REDUCAOICMSSUBSTTRIB"),
        .BaseFCPST = Campo("BASEFCPST"),
        .PercFCPST = Campo("PERCFCPST"),
        .ValorFCPST = Campo("VALORFCPST"),
        .DescontoProporcional = Valor("DESCONTOPROPORCIONAL"),
        .TotalBruto = T.DataSet().FieldByName("TOTALBRUTO").AsBCD().ParaReal()};
    if (P.Exibe) AbreTributacaoIcmsIpi(P);
  }

private:
  TField& Item(const char* Nome) { return I.FieldByName(Nome); }
  // For a lookup combo the focus events belong to its inner edit. A name not on the form gives
  // null, and Ao and Entra then attach nothing.
  TWinControl* Alvo(const char* Nome) {
    auto* C = dynamic_cast<TWinControl*>(T.FindComponent(Nome));
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    return C;
  }
  void Ao(const char* Nome, std::function<void()> Saida) {
    if (TWinControl* C = Alvo(Nome)) EncadeiaEvento(C->OnExit, std::move(Saida));
  }
  void Entra(const char* Nome, std::function<void()> Entrada) {
    if (TWinControl* C = Alvo(Nome)) EncadeiaEvento(C->OnEnter, std::move(Entrada));
  }
  // Reads the header column behind the control, not the control's text. A name outside the table
  // gives 0 on entering and on leaving alike, so it never triggers a recalculation.
  TDecimal ValorDoControle(const char* Nome) {
    static const std::pair<const char*, const char*> Campos[] = {
        {"DBEDDescontoPercentual", "DESCONTOPERCENTUAL"}, {"DBEDDescontoValor", "DESCONTOVALOR"},
        {"DBEDValorFrete", "VALORFRETE"},                 {"DBEDValorSeguro", "VALORSEGURO"},
        {"DBEDValorDespAcessoria", "VALORDESPACESSORIA"}, {"DBEDBaseIcmsSubstTrib", "BASEICMSSUBSTTRIB"},
        {"DBEDValorIcmsSubstTrib", "VALORICMSSUBSTTRIB"}};
    for (const auto& [Controle, Campo] : Campos)
      if (std::string(Controle) == Nome) return T.DataSet().FieldByName(Campo).AsBCD();
    return {};
  }

  // A supplier without a Simples flag, or no supplier at all, is treated as "N"; left empty, the
  // exact comparison with "N" in the tax dialog would turn IPI off. This overload gathers the
  // rules' settings, while the one with Exibe opens the dialog.
  RTP::TTributacaoPedidoCompra Tributacao() {
    const std::string Simples = T.ColunaFornecedor("SIMPLESNACIONAL");
    return {.SimplesNacional = Simples.empty() ? "N" : Simples,
            .CalculaIcmsSubstTrib = T.ColunaOperacao("CALCULAICMSSUBSTTRIB"),
            .FreteSeguroDespAcessBaseIpi = T.DataSet().FieldByName("FRETESEGURODESPACESSBASEIPI").AsString(),
            .FK_TipoCalculoIcms = T.DataSet().FieldByName("FK_TIPOCALCULOICMS").AsInteger()};
  }

  // Reads the current row only, so the caller positions the cursor. It also loads the previous
  // results from the table, which the rules then replace.
  RTP::TItemPedidoCompra LeItem() {
    RTP::TItemPedidoCompra R;
    R.CodigoItem = Item("CODIGOITEM").AsInteger();
    R.FK_TipoProduto = Item("FK_TIPOPRODUTO").AsInteger();
    R.IncorporaNoTotal = Item("INCORPORANOTOTAL").AsString();
    R.Quantidade = Item("QUANTIDADE").AsBCD();
    R.ValorUnitario = Item("VALORUNITARIO").AsBCD();
    R.PesoBruto = Item("PESOBRUTO").AsBCD();
    R.FK_SituacaoTributariaIcms = Item("FK_SITUACAOTRIBUTARIAICMS").AsInteger();
    R.FK_SituacaoTributariaIpi = Item("FK_SITUACAOTRIBUTARIAIPI").AsInteger();
    R.AliquotaIcms = Item("ALIQUOTAICMS").AsBCD();
    R.ReducaoIcms = Item("REDUCAOICMS").AsBCD();
    R.AliquotaIpi = Item("ALIQUOTAIPI").AsBCD();
    for (const TColunaItemPedido& C : ColunasItemPedido) R.*C.Valor = Item(C.Campo).AsBCD();
    return R;
  }
  // The current item must already be in edit or insert; this method does not open it or post it.
  void EscreveItem(const RTP::TItemPedidoCompra& R) {
    for (const TColunaItemPedido& C : ColunasItemPedido) GravaDecimalPedido(Item(C.Campo), R.*C.Valor);
  }

  // The net price, total, weight and taxes of the current item.
  void CalculaItem() {
    // The order of steps matters: net price and weight go into the columns first, because LeItem
    // picks both up from there. The total is then set in the structure before the taxes, which are
    // worked out over it, and EscreveItem stores total and taxes together.
    GravaDecimalPedido(Item("VALORUNITARIO"),
                       RTP::ValorUnitarioPedido(Item("VALORUNITARIOBRUTO").AsBCD(), Item("PERCENTUALDESCONTO").AsBCD(),
                                                CasasDoPedido("CasasDecimaisValores", 2)));
    GravaDecimalPedido(Item("PESOBRUTO"), RTP::PesoItemPedido(PesoUnitario(), Item("QUANTIDADE").AsBCD()));
    RTP::TItemPedidoCompra R = LeItem();
    R.ValorTotal = RTP::ValorTotalPedido(R.ValorUnitario, R.Quantidade);
    RTP::CalculaImpostosItemPedido(R, Tributacao());
    EscreveItem(R);
  }

  void NovoItem() {
    // The order's own cost centre wins; without one, the new item repeats that of the last item
    // posted. If both are 0 the column stays null.
    const int Centro = T.DataSet().FieldByName("FK_CENTROCUSTO").AsInteger();
    GravaChavePedido(Item("FK_CENTROCUSTO"), Centro ? Centro : UltimoCentroCusto);
  }

  void SaiProduto() {
    const int Produto = Item("FK_GRADEPRODUTOS").AsInteger();
    // Nothing is loaded again when the same product is left in place, so values typed over its
    // defaults survive passing through the field. Clearing the product also changes nothing.
    if (!I.EmEdicao() || Produto == ProdutoAoEntrar || Produto == 0) return;
    ProdutoAoEntrar = Produto;
    // A value that is not text, such as null, becomes an empty string, so the previous product's
    // code or description does not remain on the item.
    const auto Texto = [](const TValor& V) { return V.Tipo() == TTipoValor::Texto ? V.ComoTexto() : std::string(); };
    Item("CODIGOPRODUTO").SetAsString(Texto(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Produto)));
    Item("DESCRICAOPRODUTO").SetAsString(Texto(ValorCampoPorPk("GRADEPRODUTO", "DESCRICAOALTERNATIVA", Produto)));
    CarregaInformacoesProduto();
    CalculaItem();
  }

  void SaiQuantidade() {
    if (!I.EmEdicao()) return;
    const TDecimal Quantidade = Item("QUANTIDADE").AsBCD();
    // The item is recalculated on every exit, even with the same quantity; the schedule below is
    // touched only by a change.
    CalculaItem();
    if (Quantidade == QuantidadeAoEntrar) return;
    // Updated before the dialog opens, so leaving the field again with the same quantity does not
    // bring the schedule up a second time.
    QuantidadeAoEntrar = Quantidade;
    if (CampoConfiguracaoLoja("PrazoEntregaEntrada").AsString() != "S" || Quantidade.EhZero()) return;
    AjustaEntregas();
    AbrePrazos();
  }

  void SaiPreco(bool Mudou) {
    if (!I.EmEdicao() || !Mudou) return;
    // Both starting values are renewed, whichever of the two fields was left, so one change is
    // handled once.
    BrutoAoEntrar = Item("VALORUNITARIOBRUTO").AsBCD();
    PercentualAoEntrar = Item("PERCENTUALDESCONTO").AsBCD();
    CalculaItem();
    if (CampoConfiguracaoLoja("ExibeTelaTributacaoCompra").AsString() == "S") Tributacao(true);
  }

  // No delivery row: one of the whole quantity on the remembered date (the
  // issue date when none); a single row takes the item's quantity.
  void AjustaEntregas() {
    TKvClientDataSet& E = T.cdsPrazoEntregaItens;
    const TDecimal Quantidade = Item("QUANTIDADE").AsBCD();
    // Two or more rows are a split the user made, and neither branch touches them. ConfereGravacao
    // then catches a sum that no longer matches.
    if (E.IsEmpty()) {
      E.Append();
      E.FieldByName("FK_ITENSPEDIDOCOMPRA").SetAsInteger(Item("PK").AsInteger());
      E.FieldByName("CODIGOENTREGA").SetAsInteger(1);
      E.FieldByName("DATAPREVISTA")
          .SetAsDateTime(DataLembrada ? DataLembrada : T.DataSet().FieldByName("DATAEMISSAO").AsDateTime());
      E.FieldByName("QUANTIDADEPREVISTA").SetAsBCD(Quantidade);
      E.Post();
    } else if (E.RecordCount() == 1) {
      E.First();
      E.Edit();
      E.FieldByName("QUANTIDADEPREVISTA").SetAsBCD(Quantidade);
      E.Post();
    }
  }

  // Without a product or its purchase data the unit weight is 0, and the item's weight is
  // calculated from that.
  TDecimal PesoUnitario() {
    if (!LeProdutoCompra()) return {};
    return T.cdsInformacoesProdutoCompra.FieldByName("NPESOBRUTO").AsBCD();
  }

  // Keeps the last product read open, identified by product, operation and supplier. Recalculating
  // an item after a new quantity or price therefore needs no further query, while a change in any
  // of the three reads again. False means there is no product or no data for it.
  bool LeProdutoCompra() {
    TKvClientDataSet& P = T.cdsInformacoesProdutoCompra;
    TKvClientDataSet& D = T.DataSet();
    const std::tuple<int, int, int> Chave{Item("FK_GRADEPRODUTOS").AsInteger(),
                                          D.FieldByName("FK_OPNOTAFISCAL").AsInteger(),
                                          D.FieldByName("FK_ENTIDADES").AsInteger()};
    if (std::get<0>(Chave) == 0) return false;
    // The Active test matters besides the key: CarregaInformacoesProduto closes the dataset to
    // force a fresh read even when the key is the same.
    if (!P.Active() || Chave != ProdutoLido) {
      P.Close();
      P.FetchParams();
      P.Params.ParamByName("IFK_Empresa").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
      P.Params.ParamByName("IFK_OpNotaFiscal").Value = TValor::Inteiro32(std::get<1>(Chave));
      P.Params.ParamByName("IFK_Entidade").Value = TValor::Inteiro32(std::get<2>(Chave));
      P.Params.ParamByName("IFK_GradeProduto").Value = TValor::Inteiro32(std::get<0>(Chave));
      P.Abre();
      // Recorded after the dataset is open. If opening fails, the dataset stays closed and the
      // next call queries again.
      ProdutoLido = Chave;
    }
    return !P.IsEmpty();
  }

  // The product's purchase data as the item's: type, unit, situations with
  // their rates (ICMS 0 is 6, IPI 0 is 4; the ST rate is the product's ST
  // rate with its reduction), the last purchase price of an item without
  // a price, and the nature with its flag.
  void CarregaInformacoesProduto() {
    // Loading defaults always works from fresh data, not from what an earlier weight calculation
    // left open. If nothing is found, the item keeps the values it has.
    T.cdsInformacoesProdutoCompra.Close();
    if (!LeProdutoCompra()) return;
    TKvClientDataSet& P = T.cdsInformacoesProdutoCompra;
    const auto Dec = [&P](const char* C) { return P.FieldByName(C).AsBCD(); };
    const auto Int = [&P](const char* C) { return P.FieldByName(C).AsInteger(); };
    const RIE::TProdutoCompra Produto{.FK_TipoProduto = Int("IFK_TIPOPRODUTO"),
                                      .FK_UnidadeCompra = Int("IFK_UNIDADECOMPRA"),
                                      .FK_SituacaoTributariaIcms = Int("IFK_SITUACAOTRIBUTARIAICMS"),
                                      .AliquotaIcms = Dec("NALIQUOTAICMS"),
                                      .IvaSubstTrib = Dec("NIVASUBSTTRIB"),
                                      .ReducaoIcmsST = Dec("NREDUCAOICMSST"),
                                      .AliquotaIcmsST = Dec("NALIQUOTAICMSST"),
                                      .FK_SituacaoTributariaIpi = Int("IFK_SITUACAOTRIBUTARIAIPI"),
                                      .AliquotaIpi = Dec("NALIQUOTAIPI"),
                                      .FK_NaturezaFiscal = Int("IFK_NATUREZAFISCAL"),
                                      .IncorporaNoTotal = P.FieldByName("SINCORPORANOTOTAL").AsString(),
                                      .PrecoUltimaCompra = Dec("NPRECOULTIMACOMPRA")};
    // The item's present prices go in so that the rule can tell whether it already has one. Its
    // answer, Preco, decides below whether the gross price is replaced.
    RIE::TPadroesItem Padroes{.ValorUnitario = Item("VALORUNITARIO").AsBCD(),
                              .ValorUnitarioBruto = Item("VALORUNITARIOBRUTO").AsBCD()};
    const bool Preco = RIE::CarregaInformacoesProduto(Padroes, Produto, true, 1);
    GravaChavePedido(Item("FK_TIPOPRODUTO"), Padroes.FK_TipoProduto);
    // A service keeps whatever unit it has. For other products a missing unit arrives as 0 and
    // clears the column.
    if (Padroes.FK_TipoProduto != RTP::TipoProdutoServicoPedido)
      GravaChavePedido(Item("FK_UNIDADEMEDIDA"), Padroes.FK_UnidadeMedida.value_or(0));
    GravaChavePedido(Item("FK_SITUACAOTRIBUTARIAIPI"), Padroes.FK_SituacaoTributariaIpi.value_or(0));
    GravaDecimalPedido(Item("ALIQUOTAIPI"), Padroes.AliquotaIpi);
    GravaChavePedido(Item("FK_SITUACAOTRIBUTARIAICMS"), Padroes.FK_SituacaoTributariaIcms.value_or(0));
    GravaDecimalPedido(Item("ALIQUOTAICMS"), Padroes.AliquotaIcms);
    GravaDecimalPedido(Item("IVASUBSTTRIB"), Padroes.IvaSubstTrib);
    GravaDecimalPedido(Item("ALIQUOTAICMSSUBSTTRIB"), Padroes.AliquotaIcmsSubstTrib);
    GravaDecimalPedido(Item("REDUCAOICMSSUBSTTRIB"), Padroes.ReducaoIcmsSubstTrib);
    if (Preco) GravaDecimalPedido(Item("VALORUNITARIOBRUTO"), Padroes.ValorUnitarioBruto);
    GravaChavePedido(Item("FK_NATUREZAFISCAL"), Padroes.FK_NaturezaFiscal.value_or(0));
    if (Item("INCORPORANOTOTAL").AsString() != Padroes.IncorporaNoTotal)
      Item("INCORPORANOTOTAL").SetAsString(Padroes.IncorporaNoTotal);
    // This only warns, naming the product's code; the loaded defaults stay and the item can go on
    // being edited.
    if (RIE::FaltaNatureza(Padroes) && Padroes.FK_TipoProduto != RTP::TipoProdutoServicoPedido)
      Mensagem(std::string(RIE::MensagemSemNatureza) + " " + Item("CODIGOPRODUTO").AsString(), 1);
  }

  std::string PrefixoNatureza() {
    const int Fornecedor = T.DataSet().FieldByName("FK_ENTIDADES").AsInteger();
    // Used when the supplier is not chosen or has no country or address recorded: country 1 and
    // state 0. The rule then combines these with the company's own state.
    int Pais = 1, Estado = 0;
    if (const int Endereco = Fornecedor ? PkDaLinha("ENTIDADESENDERECOS", {{"FK_ENTIDADES", TValor::Inteiro32(Fornecedor)},
                                                                           {"FK_TIPOENDERECOS", TValor::Inteiro32(2)}})
                                        : 0) {
      const TValor E = ValorCampoPorPk("ENTIDADESENDERECOS", "FK_ESTADOS", Endereco);
      Estado = E.EhInteiro() ? static_cast<int>(E.ComoInteiro()) : 0;
    }
    if (const std::string P = T.ColunaFornecedor("FK_PAISES"); !P.empty()) Pais = std::stoi(P);
    int EstadoEmpresa = 0;
    if (const TValor E = ValorCampoPorPk("EMPRESAS", "FK_ESTADOS", KvAmbiente().PkEmpresa()); E.EhInteiro())
      EstadoEmpresa = static_cast<int>(E.ComoInteiro());
    return RIE::PrefixoNatureza(Pais, Estado, EstadoEmpresa);
  }

  TCadPedidoCompra& T;
  TKvClientDataSet& I;
  // The AoEntrar members hold what a field contained when entered, and are renewed when a change
  // has been handled. UltimoCentroCusto is 0 until an item is posted.
  int ProdutoAoEntrar = 0, UltimoCentroCusto = 0;
  TDecimal QuantidadeAoEntrar, BrutoAoEntrar, PercentualAoEntrar, CabecalhoAoEntrar;
  // 0 means that no delivery date has been used yet, and the order's issue date is proposed
  // instead.
  TDateTime DataLembrada = 0;
  // True while this class itself walks and posts the items; the AfterPost and AfterDelete handlers
  // then leave the totals alone.
  bool Recalculando = false;
  // Meaningful only while cdsInformacoesProdutoCompra is open; LeProdutoCompra checks both.
  std::tuple<int, int, int> ProdutoLido;
};

}  // namespace

// Has to run before any of the forwarding methods below, which use FItens without testing it. The
// connection is set up first, since loading an item's product depends on it.
void TCadPedidoCompra::LigaItens() {
  ShCProcedures.ChildName = "DMProcedures";
  if (TDMClient* Cliente = DMClient()) ShCProcedures.ParentConnection = &Cliente->SCGeralLoja;
  cdsInformacoesProdutoCompra.RemoteServer = &ShCProcedures;
  cdsInformacoesProdutoCompra.ProviderName = "dspInformacoesProdutoCompra";
  auto Itens = std::make_shared<TItensPedidoCompra>(*this);
  Itens->Liga();
  // Storing it as shared_ptr<void> keeps the class private to this source, while the pointer still
  // remembers how to destroy it.
  FItens = Itens;
}

// The cast back from void is valid because FItens is filled only by LigaItens, with a
// TItensPedidoCompra. The other forwarding methods rest on the same rule.
void TCadPedidoCompra::CalculaTotais(bool Forca) { static_cast<TItensPedidoCompra*>(FItens.get())->CalculaTotais(Forca); }

void TCadPedidoCompra::RecalculaItensDoProduto() {
  static_cast<TItensPedidoCompra*>(FItens.get())->RecalculaItensDoProduto();
}

void TCadPedidoCompra::ConfereGravacaoItem() { static_cast<TItensPedidoCompra*>(FItens.get())->ConfereGravacao(); }

void TCadPedidoCompra::TributacaoItem() { static_cast<TItensPedidoCompra*>(FItens.get())->Tributacao(true); }

void TCadPedidoCompra::SelecaoGrade() { static_cast<TItensPedidoCompra*>(FItens.get())->SelecaoGrade(); }

void TCadPedidoCompra::ProgramacaoEntrega() { static_cast<TItensPedidoCompra*>(FItens.get())->AbrePrazos(); }

void TCadPedidoCompra::GeraPorRequisicao() {
  TKvClientDataSet Selecao;
  CriaSelecaoRequisicoes(Selecao);
  // The picking comes before the insert, so cancelling the dialog or choosing nothing does not
  // start a new order.
  if (!AbreSelGeraPedidoCompraPorNecessidade(this, Selecao) || Selecao.IsEmpty()) return;
  if (TCustomButton* Inclue = Barra().BotaoInclue()) Inclue->Click();
  // The insert goes through the toolbar's own button and may not take place, for instance when
  // there is no such button. Without a new order in insert nothing is filled in.
  if (DataSet().State() != TDataSetState::dsInsert) return;
  // Reopened for every generation, so links recorded for an earlier order that was not saved are
  // dropped.
  cdsRequisicao.Close();
  if (cdsRequisicao.Params.Count() == 0) cdsRequisicao.FetchParams();
  cdsRequisicao.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsRequisicao.Params.ParamByName("dLimite").Value = TValor::Data(0);
  for (const char* Filtro : {"iFK_GradeProduto", "iFK_TipoProduto", "iFK_Marcas", "iFk_GrupoProduto"})
    cdsRequisicao.Params.ParamByName(Filtro).Value = TValor::Inteiro32(0);
  cdsRequisicao.Abre();
  Selecao.First();
  // Operation and supplier come from the first row picked and must be in the header before the
  // items: the purchase data and the taxes of each item are looked up with both.
  DataSet().FieldByName("FK_OPNOTAFISCAL").SetValue(Selecao.FieldByName("CalcFK_OpNotaFiscal").Value());
  DataSet().FieldByName("FK_ENTIDADES").SetValue(Selecao.FieldByName("CalcFK_Entidades").Value());
  AplicaOperacaoPagamento();
  static_cast<TItensPedidoCompra*>(FItens.get())->ItensDasRequisicoes(Selecao, cdsRequisicao);
}

void TCadPedidoCompra::GeraPorComposicao() {
  TKvClientDataSet Dados;
  CriaDadosComposicao(Dados);
  if (!AbreGeraPedCompraPorComposOrcam(this, Dados) || Dados.IsEmpty()) return;
  if (TCustomButton* Inclue = Barra().BotaoInclue()) Inclue->Click();
  if (DataSet().State() != TDataSetState::dsInsert) return;
  Dados.First();
  // As with the requisitions, the header gets its operation and supplier first, then the payment
  // definition, and the items last, whose total the plan follows.
  DataSet().FieldByName("FK_OPNOTAFISCAL").SetValue(Dados.FieldByName("CalcFK_OpNotaFiscal").Value());
  DataSet().FieldByName("FK_ENTIDADES").SetValue(Dados.FieldByName("CalcFK_Entidades").Value());
  AplicaOperacaoPagamento();
  static_cast<TItensPedidoCompra*>(FItens.get())->ItensDaComposicao(Dados);
}

void TCadPedidoCompra::GeraPorCotacao() {
  TKvClientDataSet Dados;
  CriaDadosPedidoCotacao(Dados);
  if (!AbreGeraPedidoCompraCotacao(this, Dados) || Dados.IsEmpty()) return;
  if (TCustomButton* Inclue = Barra().BotaoInclue()) Inclue->Click();
  if (DataSet().State() != TDataSetState::dsInsert) return;
  Dados.First();
  TKvClientDataSet& D = DataSet();
  // Cleared before the items come in, so a discount preset on the new order is not spread over the
  // quoted prices.
  for (const char* Campo : {"DESCONTOVALOR", "DESCONTOPERCENTUAL"}) GravaDecimalPedido(D.FieldByName(Campo), TDecimal(0, 2));
  D.FieldByName("FK_OPNOTAFISCAL").SetValue(Dados.FieldByName("CalcFK_OpNotaFiscal").Value());
  D.FieldByName("FK_ENTIDADES").SetValue(Dados.FieldByName("CalcFK_Entidades").Value());
  D.FieldByName("FK_ENTIDADESCONTATO").SetValue(Dados.FieldByName("CalcFK_EntidadesContato").Value());
  D.FieldByName("CONTATO").SetValue(Dados.FieldByName("CalcContato").Value());
  // The items are tied to this supplier's quotation rows, so the supplier can no longer be
  // exchanged for another.
  HabilitaEdicao(ControleDoCampo("FK_ENTIDADES"), false);
  AplicaOperacaoPagamento();
  // The header values were taken from the first row before this sort. From here on rows of the
  // same quotation stand together, which gives the items and the COTACOESPEDIDO list their order.
  Dados.SetIndexFieldNames("CalcCodigoCotacao");
  static_cast<TItensPedidoCompra*>(FItens.get())->ItensDasCotacoes(Dados);
}

void TCadPedidoCompra::GravaRequisicoes() {
  // An order not made from requisitions has this dataset closed or unchanged, and the save passes
  // through here without effect.
  if (!cdsRequisicao.Active() || cdsRequisicao.ChangeCount() == 0) return;
  // No error is tolerated: a single refused link raises an exception with the refusal's text, so
  // the save that called this does not carry on as if the requisitions were linked.
  if (cdsRequisicao.ApplyUpdates(0) != 0) throw std::runtime_error(MensagemGravacaoRecusada(cdsRequisicao));
}
