// The incoming invoice's totals: the items read into the totals' rules with
// the header's values, the shares written into the items, the tax totals and
// the total written into the header, and the header edits that recompute them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "regras/compras/ItemNotaEntrada.h"
#include "regras/compras/TotaisNotaEntrada.h"
#include "forms/comum/EventosTela.h"
#include "regras/vendas/TotaisPedido.h"

namespace {

namespace RTE = RegrasTotaisNotaEntrada;

// A null column is written even when Valor is 0, so a total never filled ends up with an explicit
// 0. A column that already holds the value is not assigned again.
void EscreveTotal(TField& F, const TDecimal& Valor) {
  if (F.IsNull() || F.AsBCD() != Valor) F.SetAsBCD(Valor);
}

// Pairs an item column with the rules' member for the same share. CalculaTotaisNota compares and
// writes through this one table, so a share added here takes part in both steps.
struct TParteItem {
  const char* Campo;
  TDecimal RTE::TItemTotais::*Membro;
};
const TParteItem PartesItemEntrada[] = {{"DESCONTOPROPORCIONAL", &RTE::TItemTotais::DescontoProporcional},
                                        {"FRETEPROPORCIONAL", &RTE::TItemTotais::FreteProporcional},
                                        {"SEGUROPROPORCIONAL", &RTE::TItemTotais::SeguroProporcional},
                                        {"DESPACESSORIAPROPORCIONAL", &RTE::TItemTotais::DespAcessoriaProporcional}};

// The header's columns the totals write.
struct TTotalNota {
  const char* Campo;
  TDecimal RTE::TTotaisEntrada::*Membro;
};
// Written after every calculation. VALORDESCONTO, BASEICMSSUBTRIBUT and VALORICMSSUBTRIBUT are
// also read into the rules' header input, so what was typed there is replaced by the result. The
// two weights are left out because their writing depends on SomaPesoBruto and SomaPesoLiquido.
const TTotalNota TotaisCabecalhoEntrada[] = {
    {"VALORSERVICO", &RTE::TTotaisEntrada::ValorServico},
    {"VALORMERCADORIAS", &RTE::TTotaisEntrada::ValorMercadorias},
    {"VALORDESCONTO", &RTE::TTotaisEntrada::ValorDesconto},
    {"TOTALICMS", &RTE::TTotaisEntrada::TotalIcms},
    {"BASEICMS", &RTE::TTotaisEntrada::BaseIcms},
    {"TOTALIPI", &RTE::TTotaisEntrada::TotalIpi},
    {"BASEIPI", &RTE::TTotaisEntrada::BaseIpi},
    {"VALORPISMERCADORIAS", &RTE::TTotaisEntrada::ValorPisMercadorias},
    {"VALORCOFINSMERCADORIAS", &RTE::TTotaisEntrada::ValorCofinsMercadorias},
    {"BASEICMSSUBTRIBUT", &RTE::TTotaisEntrada::BaseIcmsSubTribut},
    {"VALORICMSSUBTRIBUT", &RTE::TTotaisEntrada::ValorIcmsSubTribut},
    {"BASEFCPST", &RTE::TTotaisEntrada::BaseFCPST},
    {"VALORFCPST", &RTE::TTotaisEntrada::ValorFCPST},
    {"VALORTOTAL", &RTE::TTotaisEntrada::ValorTotal},
};

// The item datasets detached while the items are walked, the current item
// found again afterwards.
class TPercursoItens {
public:
  // The key is taken before the caller moves the cursor. With no items Atual stays null, and the
  // destructor then looks for nothing.
  explicit TPercursoItens(TCadNotaFiscalEntrada& Nota) : T(Nota) {
    for (TKvClientDataSet* D : Detalhados()) D->DisableControls();
    if (!T.cdsItensNota().IsEmpty()) Atual = T.cdsItensNota().FieldByName("PK").Value();
  }
  // The row is found again before the controls are attached, so they come back on the item the
  // user was on and not on the end of the walk. An item dataset emptied meanwhile skips the
  // search.
  ~TPercursoItens() {
    TKvClientDataSet& I = T.cdsItensNota();
    if (!I.IsEmpty() && !Atual.EhNulo()) I.Locate("PK", {Atual}, 0);
    for (TKvClientDataSet* D : Detalhados()) D->EnableControls();
  }
  // A copy would run the destructor twice and enable the controls once more than they were
  // disabled.
  TPercursoItens(const TPercursoItens&) = delete;
  TPercursoItens& operator=(const TPercursoItens&) = delete;

private:
  // Constructor and destructor both go through this list, which keeps the DisableControls and
  // EnableControls calls paired. A dataset added here is covered at both ends.
  std::vector<TKvClientDataSet*> Detalhados() {
    return {&T.cdsItensNota(), &T.cdsEntregaPedido, &T.cdsMovtoLoteProduto, &T.cdsMovtoNumeroSerie,
            &T.cdsTitulosPagar, &T.cdsParcelasPagar};
  }
  TCadNotaFiscalEntrada& T;
  TValor Atual;
};

}  // namespace

// Leaves the cursor at the end of the items, so callers hold a TPercursoItens around it. The
// result follows the dataset's order, which CalculaTotaisNota relies on to match a result to its
// row. The four proportional shares are not read: they are what the rules fill in.
std::vector<RTE::TItemTotais> TCadNotaFiscalEntrada::ItensTotais() {
  std::vector<RTE::TItemTotais> Itens;
  TKvClientDataSet& I = cdsItensNota();
  const auto D = [&I](const char* Campo) { return I.FieldByName(Campo).AsBCD(); };
  for (I.First(); !I.Eof(); I.Next())
    Itens.push_back({.Servico = RegrasItemNotaEntrada::ItemServico(I.FieldByName("FK_TIPOPRODUTO").AsInteger()),
                     .IncorporaNoTotal = I.FieldByName("INCORPORANOTOTAL").AsString() == "S",
                     .GeraFinanceiro = I.FieldByName("GERAFINANCEIRO").AsString() == "S",
                     .ValorTotal = D("VALORTOTAL"),
                     .PesoBruto = D("PESOBRUTO"),
                     .PesoLiquido = D("PESOLIQUIDO"),
                     .BaseIcms = D("BASEICMS"),
                     .ValorIcms = D("VALORICMS"),
                     .BaseIcmsSubstTrib = D("BASEICMSSUBSTTRIB"),
                     .ValorIcmsSubstTrib = D("VALORICMSSUBSTTRIB"),
                     .BaseFCPST = D("BASEFCPST"),
                     .ValorFCPST = D("VALORFCPST"),
                     .BaseIpi = D("BASEIPI"),
                     .ValorIpi = D("VALORIPI"),
                     .ValorPis = D("VALORPIS"),
                     .ValorCofins = D("VALORCOFINS")});
  return Itens;
}

// Reads the shares from the item columns, so it reflects the last CalculaTotaisNota that wrote
// them. Unlike ItensTotais it keeps the user's current item by itself.
std::vector<RTE::TItemCentroCusto> TCadNotaFiscalEntrada::ItensCentroCusto() {
  std::vector<RTE::TItemCentroCusto> Itens;
  TKvClientDataSet& I = cdsItensNota();
  // Tested before TPercursoItens is made, since its constructor already reads the items. Closed
  // items give an empty list.
  if (!I.Active()) return Itens;
  TPercursoItens Percurso(*this);
  const auto D = [&I](const char* Campo) { return I.FieldByName(Campo).AsBCD(); };
  for (I.First(); !I.Eof(); I.Next())
    Itens.push_back({.CentroCusto = I.FieldByName("FK_CENTROCUSTO").AsInteger(),
                     .IncorporaNoTotal = I.FieldByName("INCORPORANOTOTAL").AsString() == "S",
                     .ValorTotal = D("VALORTOTAL"),
                     .ValorIpi = D("VALORIPI"),
                     .ValorIcmsSubstTrib = D("VALORICMSSUBSTTRIB"),
                     .Frete = D("FRETEPROPORCIONAL"),
                     .Seguro = D("SEGUROPROPORCIONAL"),
                     .Despesas = D("DESPACESSORIAPROPORCIONAL"),
                     .Desconto = D("DESCONTOPROPORCIONAL")});
  return Itens;
}

// Works with the items closed too: the rule then receives an empty list and the header's three
// values. The inner block puts the cursor back before the rule runs.
TDecimal TCadNotaFiscalEntrada::ValorFinanceiroNota() {
  TKvClientDataSet& N = DataSet();
  std::vector<RTE::TItemTotais> Itens;
  if (cdsItensNota().Active()) {
    TPercursoItens Percurso(*this);
    Itens = ItensTotais();
  }
  return RTE::ValorFinanceiro(Itens, N.FieldByName("VALORTOTAL").AsBCD(), N.FieldByName("VALORMERCADORIAS").AsBCD(),
                              N.FieldByName("VALORSERVICO").AsBCD());
}

// Needs the header in edit, and the items open but not being edited, because the walks below call
// Edit and Post on them. Otherwise it returns without touching anything. RecalculaItens decides
// whether values and taxes are worked out again for every item or only changed shares are written.
void TCadNotaFiscalEntrada::CalculaTotaisNota(bool RecalculaItens) {
  TKvClientDataSet& N = DataSet();
  TKvClientDataSet& I = cdsItensNota();
  if (!N.Active() || !N.EmEdicao() || !I.Active() || I.EmEdicao()) return;
  TKvClientDataSet& Ti = cdsTitulosPagar;
  const bool ComTitulo = Ti.Active() && !Ti.IsEmpty();
  const int CondicaoTitulo = ComTitulo ? Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() : 0;
  // Condition 0 means no title or no condition: it skips the lookup, and the empty TValor is not
  // text, so the answer is false. A null column gives false in the same way.
  const auto SimCondicao = [](int Condicao, const char* Coluna) {
    const TValor V = Condicao ? ValorCampoPorPk("CONDICAOPAGAMENTO", Coluna, Condicao) : TValor();
    return V.Tipo() == TTipoValor::Texto && V.ComoTexto() == "S";
  };
  // Has to be taken here, while the header still holds the previous ST, FCP-ST and IPI amounts.
  // The loop over TotaisCabecalhoEntrada overwrites them, and GeraTituloPagar needs the old plan's
  // value without taxes at the end.
  const RegrasPedidoVenda::TPlanoAnterior Anterior = RegrasPedidoVenda::PlanoAnterior(
      ComTitulo ? Ti.FieldByName("VALORTOTAL").AsBCD() : TDecimal(), SimCondicao(CondicaoTitulo, "ICMSST1APARCELA"),
      SimCondicao(CondicaoTitulo, "IPI1APARCELA"), N.FieldByName("VALORICMSSUBTRIBUT").AsBCD(),
      N.FieldByName("VALORFCPST").AsBCD(), N.FieldByName("TOTALIPI").AsBCD());
  const TDecimal TotalAnterior = N.FieldByName("VALORTOTAL").AsBCD();
  const auto D = [&N](const char* Campo) { return N.FieldByName(Campo).AsBCD(); };
  // Read once and used for both calculations below, so the second pass works from the same header
  // values as the first even though the items have changed in between.
  const RTE::TCabecalhoTotais Cabecalho{.PercDesconto = D("PERCDESCONTO"),
                                        .ValorDesconto = D("VALORDESCONTO"),
                                        .ValorFrete = D("VALORFRETE"),
                                        .ValorSeguro = D("VALORSEGURO"),
                                        .ValorDespAcessoria = D("VALORDESPACESSORIA"),
                                        .ValorIss = D("VALORISS"),
                                        .ValorIr = D("VALORIR"),
                                        .ValorInss = D("VALORINSS"),
                                        .ValorOutrosImpServ = D("VALOROUTROSIMPSERV"),
                                        .BaseIcmsSubTribut = D("BASEICMSSUBTRIBUT"),
                                        .ValorIcmsSubTribut = D("VALORICMSSUBTRIBUT"),
                                        .TotalPesoBruto = D("TOTALPESOBRUTO"),
                                        .TotalPesoLiquido = D("TOTALPESOLIQUIDO"),
                                        .SubstTribPorTotais = N.FieldByName("SUBSTTRIBPORTOTAIS").AsString() == "S",
                                        .RetemIss = ColunaOperacao("RETEMISS") == "S",
                                        .TipoCalculoIcms = N.FieldByName("FK_TIPOCALCULOICMS").AsInteger(),
                                        .SomaPesoBruto = SomaPesoBruto,
                                        .SomaPesoLiquido = SomaPesoLiquido};
  // Declared outside the block so that the totals outlive TPercursoItens: the current item is
  // restored before the header is written.
  RTE::TTotaisEntrada Totais;
  {
    TPercursoItens Percurso(*this);
    // The items' values first, then their shares, then their taxes over
    // the new shares, so the totals read the taxes of the shares written.
    if (RecalculaItens)
      for (I.First(); !I.Eof(); I.Next()) {
        I.Edit();
        RecalculaValorItem();
        I.Post();
      }
    std::vector<RTE::TItemTotais> Itens = ItensTotais();
    // The returned totals are ignored here; this pass serves to fill the shares in Itens. The
    // totals kept come from the second call, after the taxes are recalculated.
    RTE::CalculaTotaisNota(Cabecalho, Itens);
    // Inside this block N is the item's position and hides the header dataset of the same name.
    // Position and row match as long as this walk keeps the order ItensTotais read.
    size_t N = 0;
    for (I.First(); !I.Eof(); I.Next(), ++N) {
      // With RecalculaItens every item is edited. Without it, an item whose four shares equal the
      // computed ones is skipped: a freight share of 10.00 computed again as 10.00 causes no Edit
      // and no Post.
      bool Muda = RecalculaItens;
      for (const TParteItem& P : PartesItemEntrada) Muda = Muda || I.FieldByName(P.Campo).AsBCD() != Itens[N].*P.Membro;
      if (!Muda) continue;
      I.Edit();
      for (const TParteItem& P : PartesItemEntrada) EscreveTotal(I.FieldByName(P.Campo), Itens[N].*P.Membro);
      // Must follow the writing of the shares, which the taxes take into account. When only the
      // shares are refreshed, the item's taxes stay as they are.
      if (RecalculaItens) CalculaImpostosItem();
      I.Post();
    }
    // Itens still holds the taxes from before CalculaImpostosItem, so the rows are read again
    // before the final totals are made.
    Itens = ItensTotais();
    Totais = RTE::CalculaTotaisNota(Cabecalho, Itens);
  }
  // The service taxes can be typed only while the items add up to a service value; with a total of
  // 0 their controls are disabled. Controls absent from the screen are skipped.
  const bool ComServicos = !Totais.ValorServico.EhZero();
  for (const char* Campo : {"VALORISS", "VALORIR", "VALOROUTROSIMPSERV"})
    if (TWinControl* C = ControleDoCampo(Campo)) HabilitaEdicao(C, ComServicos);
  for (const TTotalNota& Coluna : TotaisCabecalhoEntrada) EscreveTotal(N.FieldByName(Coluna.Campo), Totais.*Coluna.Membro);
  // A weight is replaced by the items' sum only while its flag is on; otherwise the typed weight
  // stays.
  if (SomaPesoBruto) EscreveTotal(N.FieldByName("TOTALPESOBRUTO"), Totais.TotalPesoBruto);
  if (SomaPesoLiquido) EscreveTotal(N.FieldByName("TOTALPESOLIQUIDO"), Totais.TotalPesoLiquido);
  // The title follows a new total, and the items' cost centres always when they make its apportionment.
  if (Totais.ValorTotal == TotalAnterior && CampoConfiguracaoLoja("ApropEstoqueCentroCusto").AsString() != "S") return;
  // Starts a title only when the operation generates one and none exists or is being inserted. A
  // supplier without a payment condition, or with condition 0, gets no title here.
  if (ColunaOperacao("GERAFINANCEIRO") == "S" && Ti.Active() && Ti.IsEmpty() && Ti.State() != TDataSetState::dsInsert)
    if (const TValor Padrao = ValorCampoPorPk("ENTIDADES", "FK_CONDICAOPAGAMENTO", N.FieldByName("FK_ENTIDADES").AsInteger());
        Padrao.EhInteiro() && Padrao.ComoInteiro() != 0) {
      Ti.Append();
      Ti.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(static_cast<int>(Padrao.ComoInteiro()));
    }
  // A title appended just above is not posted yet, so the insert state counts as having one.
  const bool Titulo = Ti.Active() && (!Ti.IsEmpty() || Ti.State() == TDataSetState::dsInsert);
  const int Condicao = Titulo ? Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() : 0;
  // Either tax charged in the first installment is enough to turn the first argument on. The
  // second is the value saved from before the header was overwritten.
  GeraTituloPagar(SimCondicao(Condicao, "ICMSST1APARCELA") || SimCondicao(Condicao, "IPI1APARCELA"),
                  Anterior.ValorSemImpostos);
}

// The header edits that recompute the totals when left changed: those
// reaching the items' shares or bases recompute the items as well; a weight
// only for the ICMS calculation types it enters, after its flag.
void TCadNotaFiscalEntrada::LigaTotais() {
  // A lookup combo receives its focus events in its inner edit, so the handlers go there. A column
  // with no control on this screen is skipped.
  const auto Liga = [this](const char* Campo, std::function<void()> Efeito) {
    TWinControl* C = ControleDoCampo(Campo);
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    if (!C) return;
    // Shared by the two handlers, which outlive this call. Text is compared, so a freight entered
    // as "10" and left as "15" runs Efeito, while passing through the field without a change does
    // nothing.
    auto AoEntrar = std::make_shared<std::string>();
    EncadeiaEvento(C->OnEnter, [this, Campo, AoEntrar] { *AoEntrar = DataSet().FieldByName(Campo).AsString(); });
    EncadeiaEvento(C->OnExit, [this, Campo, AoEntrar, Efeito = std::move(Efeito)] {
      if (!DataSet().EmEdicao() || DataSet().FieldByName(Campo).AsString() == *AoEntrar) return;
      Efeito();
    });
  };
  for (const char* Campo : {"VALORFRETE", "VALORSEGURO", "VALORDESCONTO", "PERCDESCONTO", "FK_TIPOCALCULOICMS",
                            "FRETESEGURODESPACESSBASEIPI"})
    Liga(Campo, [this] { CalculaTotaisNota(true); });
  // Passing false does not keep these edits away from the items: a new VALORDESPACESSORIA still
  // changes their shares, which CalculaTotaisNota writes, but without working out the items' taxes
  // again.
  for (const char* Campo : {"VALORICMSSUBTRIBUT", "VALORIR", "VALORINSS", "VALORISS", "VALOROUTROSIMPSERV",
                            "VALORDESPACESSORIA", "FK_TIPOFRETE"})
    Liga(Campo, [this] { CalculaTotaisNota(false); });
  // Each weight travels with the address of its own flag, so one pair of handlers serves both.
  for (const auto& [Campo, Flag] : {std::pair{"TOTALPESOBRUTO", &SomaPesoBruto}, std::pair{"TOTALPESOLIQUIDO", &SomaPesoLiquido}}) {
    TWinControl* C = ControleDoCampo(Campo);
    if (!C) continue;
    auto AoEntrar = std::make_shared<TDecimal>();
    EncadeiaEvento(C->OnEnter, [this, Campo, AoEntrar] { *AoEntrar = DataSet().FieldByName(Campo).AsBCD(); });
    EncadeiaEvento(C->OnExit, [this, Campo, Flag, AoEntrar] {
      if (!DataSet().EmEdicao()) return;
      const TDecimal Atual = DataSet().FieldByName(Campo).AsBCD();
      *Flag = RTE::PesoVoltaASomar(*AoEntrar, Atual);
      // The flag is set first because CalculaTotaisNota reads it to choose between the typed
      // weight and the items' sum. It is updated even when the weight did not change; the totals
      // are not.
      if (Atual != *AoEntrar && RTE::PesoRecalculaTotais(DataSet().FieldByName("FK_TIPOCALCULOICMS").AsInteger()))
        CalculaTotaisNota(false);
    });
  }
  // These columns are results, so typing in them is blocked. The ST base and value are not in this
  // list, since they can also be input to the rules.
  for (const char* Campo : {"BASEICMS", "TOTALICMS", "BASEIPI", "TOTALIPI", "BASEFCPST", "VALORFCPST",
                            "VALORPISMERCADORIAS", "VALORCOFINSMERCADORIAS", "VALORMERCADORIAS", "VALORSERVICO",
                            "VALORTOTAL"})
    if (TWinControl* C = ControleDoCampo(Campo)) HabilitaEdicao(C, false);
}
