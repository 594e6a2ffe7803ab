// The service pre-invoice register: the customer and the operation, the
// services billed with their totals, the withholdings and net total worked
// by the pre-invoice rules whenever an item, the customer, the operation,
// the date, the ISS rate or the discount changes, and the receivable title
// of that total with its installments and three apportionments.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ParcelasTitulo.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/ApropriacoesTitulo.h"
#include "forms/faturamento/LimitesRetencaoEmpresa.h"
#include "forms/faturamento/TituloReceberNota.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/NotaFiscalSaida.h"
#include "regras/servicos/TotaisPreNota.h"

// Runs the pre-invoice form from a declarative definition whose event table sends dataset and
// control events to one form class. Changes to the customer, operation, date, rate, discount or
// items lead to a recalculation that reads the item rows, asks the shared rules for the totals and
// writes them back to the header and items. When the net total differs from the one stored, the
// receivable title is made, scaled or dropped to match. The handlers share the header record, the
// title row, the last operation seen and the values the title fields held on entry. Order matters
// throughout: old totals, dates and document numbers are read before the fields holding them are
// overwritten.
extern const DefinicaoTela CadPreNota;

namespace {

namespace RPN = RegrasPreNota;
namespace CT = CamposTela;

// The header's values the rules write, shown only.
constexpr const char* TotaisPreNotaCalculados[] = {"VALORSERVICO", "VALORISS",       "VALORINSS",
                                                   "VALORIR",      "VALORPIS",       "VALORCOFINS",
                                                   "VALORCSLL",    "VALOROUTROSIMP", "VALORTOTAL"};

// Writes an amount only where it differs, so a recalculation that gives the same figures leaves
// the field untouched and raises no change on it. The null test comes first so that a computed 0
// is still stored in an empty column.
void EscreveValorPreNota(TField& F, const TDecimal& Valor) {
  if (F.IsNull() || F.AsBCD() != Valor) F.SetAsBCD(Valor);
}

// The operation's columns the title follows.
struct TOperacaoPreNota {
  // These defaults are what Operacao returns when no operation is chosen or its row is not found:
  // no receivables, no required installments, no ISS withheld and no history. Callers can
  // therefore use the result without testing whether the lookup succeeded.
  bool GeraFinanceiro = false;
  bool ParcelamentoObrigatorio = false;
  bool RetemIss = false;
  int Historico = 0;
};

// The terms' columns the title follows.
struct TCondicaoPreNota {
  // A 0 here means that the terms fix no number of installments, and GeraTitulo then keeps the
  // number already in the title. Condicao returns the same zeros and empty scheme when the title
  // has no terms.
  int NumeroParcelas = 0;
  std::string Parcelamento;
  int TipoPagamento = 0;
};

// Joins the generic form to two helpers, one for the title with its installments and one for the
// apportionments, and holds the rules that keep both in step with the header. The event table
// calls its methods; they assume the datasets of the definition and reach most controls by name,
// skipping those that do not exist.
class TCadPreNota : public TTelaGenerica {
public:
  // Members are built in declaration order, so Apropriacoes exists when Titulo receives a
  // reference to it. The reverse link is a lambda that uses Titulo, which must not run until both
  // are built; keep the two declarations in this order.
  explicit TCadPreNota(TComponent* Dono)
      : TTelaGenerica(Dono, CadPreNota), Apropriacoes(*this, "TitulosReceber", "C", [this] { Titulo.Edita(); }),
        Titulo(*this, Apropriacoes,
               {.ValorFinanciado = [this] { return DataSet().FieldByName("VALORTOTAL").AsBCD(); },
                .GeraFinanceiro = [this] { return OperacaoGeraFinanceiro(); },
                .HistoricoOperacao = [this] { return Operacao().Historico; },
                .BotaoParcelas = "BtnParcelamento"}) {
    // RecalculaTotais overwrites these amounts, so anything typed in them would be lost at the
    // next change of the header. The cast skips a column that has no numeric editor on the form.
    for (const char* Campo : TotaisPreNotaCalculados)
      if (auto* E = dynamic_cast<TKvDbEditNum*>(ControleDoCampo(Campo))) E->AtribuiReadOnly(true);
    // The title's total is likewise derived: GeraTitulo works it from the pre-invoice's total less
    // the title's discount and credit.
    if (auto* E = dynamic_cast<TKvDbEditNum*>(ControleDaLinha("TitulosReceber", "VALORTOTAL"))) E->AtribuiReadOnly(true);
    // Keeps the installments in the order of their numbers whenever they are walked or shown.
    Titulo.Parcelas().SetIndexFieldNames("NUMERODAPARCELA");
    Apropriacoes.Liga();
    DataSet().RetentaApplyUpdates = true;
    FinalizaCarga();
    // The handler already installed is copied and called first by the new one, so the generic
    // form's own work on entering edit mode is kept. Assigning without this copy would silently
    // replace it.
    auto Edicao = Barra().OnAfterModoEdicao;
    Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
      if (Edicao) Edicao(Sender);
      // Records the operation already stored, so that a later write of the same key is not taken
      // for a new choice. With operation 7 stored and a rate of 3 typed by hand, the lookup
      // writing 7 again leaves the 3 alone; without this line the operation's own rate would
      // replace it.
      OperacaoVista = DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger();
      HabilitaIss();
      AjustaFinanceiroOperacao();
      NavegacaoParcelasNoTab(false);
    };
    auto Consulta = Barra().OnAfterModoConsulta;
    // The same chaining for browse mode: the earlier handler runs first, then the title's controls
    // are closed and the installments' navigation buttons return to the Tab order.
    Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
      if (Consulta) Consulta(Sender);
      Titulo.HabilitaFinanceiro(false);
      NavegacaoParcelasNoTab(true);
    };
    if (TCustomButton* Imprime = Barra().BotaoImprime())
      Imprime->OnClick = [this](TComponent*) {
        Barra().AtualizaRegistroAtual();
        AbreRotinaNomeada("AbreSelEmissaoPreNota", this, DataSet().Pk());
      };
  }

  TApropriacoesTitulo Apropriacoes;
  TTituloReceberNota Titulo;
  // The operation whose ISS rate the pre-invoice took.
  int OperacaoVista = 0;

  TKvClientDataSet& Itens() { return Detalhe("ItensPreNota")->DataSet; }

  // The item's total: quantity x unit value to the cent.
  void CalculaItem() {
    TKvClientDataSet& I = Itens();
    // The handler runs whenever the quantity or price editor loses focus, which also happens while
    // browsing, so without this test it would write to a record that is not being edited.
    if (!I.EmEdicao()) return;
    // Shows the line's total at once, for example 2 x 10.25 = 20.50, before the item is saved.
    // RecalculaTotais later compares it with the total given by the rules and replaces it if they
    // differ.
    EscreveValorPreNota(I.FieldByName("VALORTOTAL"), TDecimal::Produto(I.FieldByName("QUANTIDADE").AsBCD(),
                                                                       I.FieldByName("VALORUNITARIO").AsBCD(), 2));
  }

  // An item needs the operation and the customer.
  void IniciaItem() {
    // The operation is tested before the customer, so with both missing the first message is about
    // the operation. The item's service lookup takes the operation as a parameter, and the
    // withholdings need both keys.
    const char* Falta = DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger() == 0 ? "Tipo de Nota não definido."
                        : DataSet().FieldByName("FK_ENTIDADES").AsInteger() == 0 ? "Cliente não definido."
                                                                                 : nullptr;
    if (!Falta) return;
    Mensagem(Falta, 1);
    // Stopping the button's process keeps the toolbar from going on to open a new item after the
    // message.
    Detalhe("ItensPreNota")->Barra->BotaoInclue()->InterrompeProcesso();
  }

  // The service chosen gives the item its code and, while it has none, its description.
  void ServicoEscolhido() {
    TKvClientDataSet& I = Itens();
    const int Servico = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
    auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCodProduto"));
    // The lookup's current row must be the service just chosen. If its list is closed, empty or
    // standing on another row, nothing is copied, since the item would otherwise receive the code
    // and description of a different service.
    if (!I.EmEdicao() || Servico == 0 || !Combo || !Combo->Dados().Active() || Combo->Dados().IsEmpty() ||
        Combo->Dados().FieldByName("PK").AsInteger() != Servico)
      return;
    I.FieldByName("CODIGOPRODUTO").SetAsString(Combo->Dados().FieldByName("CODIGOPRODUTO").AsString());
    // A description of blanks counts as none and is filled from the list; any other text is kept,
    // so what the user wrote for this item survives a change of service. The code above is
    // replaced each time.
    if (Utf8::Apara(I.FieldByName("DESCRICAOPRODUTO").AsString()).empty())
      I.FieldByName("DESCRICAOPRODUTO").SetAsString(Combo->Dados().FieldByName(Combo->KeyFieldAssociado).AsString());
  }

  // The contract register on the current item's contract (0: none).
  void AbreContrato() {
    TKvClientDataSet& I = Itens();
    // The test for an open, non-empty dataset comes before the field is read, and a null contract
    // is treated like no item: both open the register with key 0.
    const bool Tem = I.Active() && !I.IsEmpty() && !I.FieldByName("PKCONTRATO").IsNull();
    AbreRotinaNomeada("AbreCadContratos", this, Tem ? I.FieldByName("PKCONTRATO").AsInteger() : 0);
  }

  // Reads the operation from the database on each call and keeps no copy, so a change of the
  // header's key is seen at once. A method that needs several columns should call it once and hold
  // the result.
  TOperacaoPreNota Operacao() {
    TOperacaoPreNota O;
    const int Chave = DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger();
    if (Chave == 0) return O;
    auto Q = ConsultaTela("Faturamento.OperacaoDaNota");
    Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave);
    Q->Abre();
    if (Q->IsEmpty()) return O;
    // The flags are true only for exactly "S"; null, empty or any other text reads as false.
    O.GeraFinanceiro = Q->FieldByName("GERAFINANCEIRO").AsString() == "S";
    O.ParcelamentoObrigatorio = Q->FieldByName("PARCELAMENTOOBRIGATORIO").AsString() == "S";
    O.RetemIss = Q->FieldByName("RETEMISS").AsString() == "S";
    O.Historico = Q->FieldByName("FK_HISTORICO").AsInteger();
    return O;
  }

  // The operation raises receivables and the store does not take them from the order.
  static bool GeraFinanceiro(const TOperacaoPreNota& O) {
    // Both conditions must hold. An operation that raises receivables still gives no title here
    // when the store's FinanceiroPeloPedido is "S", and the pages of the title are then closed as
    // well.
    return O.GeraFinanceiro && CampoConfiguracaoLoja("FinanceiroPeloPedido").AsString() != "S";
  }
  bool OperacaoGeraFinanceiro() { return GeraFinanceiro(Operacao()); }

  // Looks up payment terms by key and returns the empty defaults for key 0 or a row that is not
  // found, so GeraTitulo can call it even when only a number of installments was typed.
  static TCondicaoPreNota Condicao(int Chave) {
    TCondicaoPreNota C;
    if (Chave == 0) return C;
    auto Q = ConsultaTela("Faturamento.CondicaoPagamento");
    Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave);
    Q->Abre();
    if (Q->IsEmpty()) return C;
    C.NumeroParcelas = Q->FieldByName("NUMEROPARCELAS").AsInteger();
    C.Parcelamento = Q->FieldByName("PARCELAMENTO").AsString();
    C.TipoPagamento = Q->FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger();
    return C;
  }

  // A new title: its key, pre-invoice, company, "R" and payment by boleto.
  void NovoTitulo() {
    // Runs from the title dataset's AfterInsert, so a title gets its key and links however it was
    // inserted. The values depending on the total, customer and date are left to GeraTitulo.
    TKvClientDataSet& T = Titulo.Titulo();
    T.FieldByName("PK").SetAsInteger(LeGenerator("G_TITULOPAGARRECEBER"));
    T.FieldByName("FK_PRENOTA").SetAsInteger(DataSet().Pk());
    T.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
    T.FieldByName("PAGARRECEBER").SetAsString("R");
    // Because the type starts filled, SaiCondicaoPagamento takes the type of the chosen terms only
    // after this field has been cleared.
    T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(6);
  }

  // The pre-invoice's number padded to the store's title size; nothing while it has none.
  void AtualizaDocumento() {
    // The title must already be in edit state, since the document is written straight to it; the
    // callers see to that with Titulo.Edita.
    TKvClientDataSet& T = Titulo.Titulo();
    const int Codigo = DataSet().FieldByName("CODIGO").AsInteger();
    if (Codigo == 0) return;
    const std::string Anterior = T.FieldByName("DOCUMENTO").AsString();
    const std::string Novo =
        RegrasNotaSaida::DocumentoTitulo(Codigo, CampoConfiguracaoLoja("TamanhoNumeroTitulo").AsInteger());
    // An unchanged document ends here, so neither the title nor its installments are rewritten on
    // each refresh.
    if (Novo == Anterior) return;
    T.FieldByName("DOCUMENTO").SetAsString(Novo);
    // The installments are updated from the old document to the new one, so the old text must be
    // read before the title is overwritten. An empty old document means there is nothing to
    // replace, and the installments are left alone.
    if (!Anterior.empty()) AtualizaDocumentoParcelas(Titulo.Parcelas(), Anterior, Novo);
  }

  void ExcluiTitulo() {
    TKvClientDataSet& T = Titulo.Titulo();
    // A title still being inserted is cancelled, since it has no posted row to delete; the loop
    // then removes whatever posted rows remain. Each turn goes back to the first row and deletes
    // it until none is left. A closed dataset is left as it is.
    if (!T.Active()) return;
    if (T.State() == TDataSetState::dsInsert) T.Cancel();
    while (!T.IsEmpty()) {
      T.First();
      T.Delete();
    }
  }

  // The title of the pre-invoice's total: made or refreshed while the
  // operation raises receivables, the total is above 0 and terms or a number
  // of installments are given, else dropped. Its installments follow the
  // total in proportion unless Forca or none exist, when they are made again.
  void GeraTitulo(bool Forca) {
    TKvClientDataSet& N = DataSet();
    if (!N.EmEdicao()) return;
    TKvClientDataSet& T = Titulo.Titulo();
    const TDecimal Valor = N.FieldByName("VALORTOTAL").AsBCD().ComEscala(2);
    // A title counts as split when it has either terms or a typed number of installments. With
    // neither there is nothing to build installments from, and the branch below drops the title.
    const bool Parcelado = Titulo.Existe() && (T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() != 0 ||
                                               T.FieldByName("QUANTIDADEPARCELAS").AsInteger() != 0);
    // The title is dropped as soon as one condition fails. A total going from 500.00 to 0.00
    // therefore removes the title and its controls are closed, even though terms were chosen.
    if (Valor <= TDecimal() || !Parcelado || !OperacaoGeraFinanceiro()) {
      ExcluiTitulo();
      Titulo.HabilitaFinanceiro(false);
      return;
    }
    Titulo.Edita();
    // The old total has to be read before VALORTOTAL is overwritten below: it is the base from
    // which existing installments are scaled, and its being 0 tells that they must be made from
    // scratch.
    const TDecimal Anterior = T.FieldByName("VALORTOTAL").AsBCD().ComEscala(2);
    T.FieldByName("FK_ENTIDADES").SetAsInteger(N.FieldByName("FK_ENTIDADES").AsInteger());
    T.FieldByName("DATALANCAMENTO").SetAsDateTime(N.FieldByName("DATA").AsDateTime());
    T.FieldByName("DATAEMISSAO").SetAsDateTime(N.FieldByName("DATA").AsDateTime());
    AtualizaDocumento();
    const TCondicaoPreNota C = Condicao(T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger());
    // The number given by the terms replaces a typed one; terms without a number, or no terms at
    // all, keep what the title already holds.
    if (C.NumeroParcelas != 0) T.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(C.NumeroParcelas);
    T.FieldByName("VALORORIGINAL").SetAsBCD(Valor);
    // The original amount keeps the whole pre-invoice total, while the title's total is net of its
    // own discount and credit: 1000.00 less 50.00 and 0.00 gives 950.00, and it is this figure
    // that the installments share.
    T.FieldByName("VALORTOTAL")
        .SetAsBCD((Valor - T.FieldByName("VALORDESCONTO").AsBCD() - T.FieldByName("VALORCREDITO").AsBCD()).ComEscala(2));
    // A history already chosen is kept. Otherwise the operation's history is applied, and only
    // when the operation has none does the title get the fixed description with the pre-invoice's
    // number.
    if (T.FieldByName("FK_HISTORICOS").AsInteger() == 0) {
      if (const int Historico = Operacao().Historico; Historico != 0) {
        T.FieldByName("FK_HISTORICOS").SetAsInteger(Historico);
        Apropriacoes.AplicaHistorico(false);
        // The title is put in edit again after the history has been applied, so the writes that
        // follow do not depend on the state that call left it in.
        Titulo.Edita();
      } else {
        T.FieldByName("DESCRICAOHISTORICO").SetAsString("TITULO A RECEBER PRE NOTA " + N.FieldByName("CODIGO").AsString());
      }
    }
    // The installments are the posted title's.
    if (T.State() == TDataSetState::dsInsert) {
      // The title goes straight back to edit after posting, so the user's work on it can continue
      // while its installments are created.
      T.Post();
      T.Edit();
    }
    TKvClientDataSet& P = Titulo.Parcelas();
    const int Quantidade = T.FieldByName("QUANTIDADEPARCELAS").AsInteger();
    const TDecimal Total = T.FieldByName("VALORTOTAL").AsBCD().ComEscala(2);
    P.DisableControls();
    // With an old total of 0 there is no ratio to scale by, so the installments are generated.
    // Otherwise an unforced change scales them: three of 100.00 under a total of 300.00 become
    // 110.00 each when it rises to 330.00. An equal total leaves them as they are. The grid's
    // controls are disabled around this so it is not redrawn for each row.
    if (Anterior.EhZero() || P.IsEmpty() || Forca)
      GeraParcelasTitulo(0, Quantidade, T, P, C.Parcelamento, "N", TDecimal(), "N", TDecimal());
    else if (Total != Anterior)
      RecalculaValoresParcelas(P, Quantidade, "N", Anterior, Total, TDecimal(), "N", TDecimal());
    P.EnableControls();
    // The apportionments are worked after the title's total is final, as they share out that
    // amount.
    Apropriacoes.Recalcula();
    Titulo.HabilitaFinanceiro(true);
    HabilitaCamposTitulo();
  }

  // The number of installments typed only without terms; the history once
  // the title is split.
  void HabilitaCamposTitulo() {
    const TKvClientDataSet& T = Titulo.Titulo();
    // Without a title both values count as 0: the number of installments can then be typed, which
    // is one way to start a title, while the history fields stay closed.
    const bool Tem = Titulo.Existe();
    const int Condicao = Tem ? T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() : 0;
    const int Quantidade = Tem ? T.FieldByName("QUANTIDADEPARCELAS").AsInteger() : 0;
    HabilitaEdicao(ControleDaLinha("TitulosReceber", "QUANTIDADEPARCELAS"),
                   Condicao == 0 && OperacaoGeraFinanceiro());
    for (const char* Campo : {"FK_HISTORICOS", "DESCRICAOHISTORICO"})
      HabilitaEdicao(ControleDaLinha("TitulosReceber", Campo), Quantidade != 0 || Condicao != 0);
  }

  // The place of service chosen only where the customer withholds the ISS;
  // the pages of the title open only while the operation raises receivables.
  void AjustaFinanceiroOperacao() {
    // Outside edit mode nothing may change here, because this method can delete the title and not
    // just adjust the controls.
    if (!DataSet().EmEdicao()) return;
    const TOperacaoPreNota O = Operacao();
    if (TWinControl* Municipio = ControleDoCampo("SERVICONOMUNICIPIO")) Municipio->SetEnabled(O.RetemIss);
    const bool Gera = GeraFinanceiro(O);
    // Choosing an operation that raises no receivables drops the title at once, before its pages
    // are closed, so no title is left where the user can no longer reach it.
    if (!Gera) ExcluiTitulo();
    for (const char* Aba : {"TSFinanceiro", "TSApropClassFinanceira", "TSApropAreas", "TSApropCentroCusto"})
      if (auto* Pagina = dynamic_cast<TTabSheet*>(FindComponent(Aba))) Pagina->SetEnabled(Gera);
    Titulo.HabilitaFinanceiro(Gera && Titulo.Existe());
    // The required mark depends on both flags: an operation that demands installments but gives no
    // title in this store must not ask for a field on a closed page.
    if (TControl* Parcelas = ControleDaLinha("TitulosReceber", "QUANTIDADEPARCELAS"))
      GravaPropriedadeOrdinal(Parcelas, "Kovra.Obrigatorio", Gera && O.ParcelamentoObrigatorio);
    HabilitaCamposTitulo();
  }

  // The installments' navigation is reached by Tab only while browsing.
  void NavegacaoParcelasNoTab(bool NoTab) {
    for (const char* Botao : {"BtnPrimeiroParcelasReceber", "BtnAnteriorParcelasReceber",
                              "BtnPosteriorParcelasReceber", "BtnUltimoParcelasReceber"})
      if (auto* B = dynamic_cast<TWinControl*>(FindComponent(Botao))) B->SetTabStop(NoTab);
  }

  // The ISS rate typed only for a service rendered outside the municipality.
  void HabilitaIss() {
    // Anything but "N", including a null field, keeps the rate closed to typing.
    if (TWinControl* Iss = ControleDoCampo("PERCENTUALISS"))
      Iss->SetEnabled(DataSet().FieldByName("SERVICONOMUNICIPIO").AsString() == "N");
  }

  // Another customer: its terms become the title's, made again; without
  // terms the title follows it keeping its installments.
  void ClienteDaPreNota() {
    TKvClientDataSet& N = DataSet();
    if (!N.EmEdicao()) return;
    // The lookups write their value again as the record is posted: only another customer counts.
    if (Titulo.Existe() &&
        Titulo.Titulo().FieldByName("FK_ENTIDADES").AsInteger() != N.FieldByName("FK_ENTIDADES").AsInteger()) {
      auto Q = ConsultaTela("Faturamento.FinanceiroDoCliente");
      Q->Params.ParamByName("PK").Value = TValor::Inteiro32(N.FieldByName("FK_ENTIDADES").AsInteger());
      AtribuiParamsEscopo(Q->Params, TEscopoEmpresa::Grupo);
      Q->Abre();
      const int Condicao = Q->IsEmpty() ? 0 : Q->FieldByName("FK_CONDICAOPAGAMENTO").AsInteger();
      Titulo.Edita();
      if (Condicao != 0) Titulo.Titulo().FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(Condicao);
      // New terms force the installments to be made again. A customer without terms passes false,
      // so existing installments are kept and scaled only if the total moves.
      GeraTitulo(Condicao != 0);
    }
    // The customer also decides what is withheld, so the net total may change here;
    // RecalculaTotais then calls GeraTitulo a second time, unforced, to bring the new installments
    // to that total.
    RecalculaTotais();
  }

  // Runs on leaving the terms field. Terms present, or terms just cleared, make the installments
  // again; with none before and none now the title is left alone. If terms are cleared while the
  // title still holds 3 installments, the title goes on with those 3 and an empty scheme.
  void SaiCondicaoPagamento() {
    TKvClientDataSet& T = Titulo.Titulo();
    if (!T.EmEdicao()) return;
    const int Chave = T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger();
    if (Chave != 0 || FCondicaoNaEntrada != 0) {
      // The type from the terms only fills a gap; one already in the title is kept.
      if (T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger() == 0)
        if (const int Tipo = Condicao(Chave).TipoPagamento; Tipo != 0)
          T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(Tipo);
      GeraTitulo(true);
    }
    HabilitaCamposTitulo();
  }

  // Runs on leaving the number of installments. The number matters only without terms, and the
  // installments are remade only when it differs from the value noted on entry, so passing through
  // the field does not undo changes made to them.
  void SaiQuantidadeParcelas() {
    TKvClientDataSet& T = Titulo.Titulo();
    if (Titulo.Existe() && T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() == 0 &&
        T.FieldByName("QUANTIDADEPARCELAS").AsInteger() != FParcelasNaEntrada) {
      GeraTitulo(true);
      // Typing 0 without terms makes GeraTitulo drop the title. With no installments left to work
      // on, the focus moves to the save button if it can take it.
      if (!Titulo.Existe() || T.FieldByName("QUANTIDADEPARCELAS").AsInteger() == 0)
        if (TWinControl* Grava = Barra().BotaoGrava(); Grava && Grava->CanFocus()) FocusControl(Grava);
    }
    // The state is read again here because GeraTitulo may have deleted the title, in which case
    // there are no installments to open.
    if (T.EmEdicao()) Titulo.AbreParcelasTitulo();
    HabilitaCamposTitulo();
  }

  // Prepares the title when the terms or the number of installments receives the focus, and notes
  // both values so that the exit handlers can tell whether they changed.
  void EntraCampoTitulo() {
    // The next item the items' toolbar opened is settled first (a blank one
    // dropped, a typed one saved or dropped as asked): dropped at saving it
    // would take back the title made since.
    if (TKvToolBarDetalhe& Barra = *Detalhe("ItensPreNota")->Barra; Barra.EditandoItem())
      Barra.ConfirmaAlteracoesPendentes(false);
    Titulo.EntraCampoTitulo();
    const TKvClientDataSet& T = Titulo.Titulo();
    // The values are noted after the title has been prepared, so they describe the title the user
    // is about to edit; without a title both are 0.
    FCondicaoNaEntrada = Titulo.Existe() ? T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() : 0;
    FParcelasNaEntrada = Titulo.Existe() ? T.FieldByName("QUANTIDADEPARCELAS").AsInteger() : 0;
  }

  // Another date: the title's dates and its apportionments' follow.
  void DataDaPreNota() {
    TKvClientDataSet& N = DataSet();
    if (!N.EmEdicao()) return;
    if (Titulo.Existe()) {
      TKvClientDataSet& T = Titulo.Titulo();
      // The apportionments are told both the old and the new date, so this call has to come before
      // DATAEMISSAO is overwritten below.
      Apropriacoes.AtualizaData(T.FieldByName("DATAEMISSAO").AsDateTime(), N.FieldByName("DATA").AsDateTime());
      Titulo.Edita();
      T.FieldByName("DATALANCAMENTO").SetAsDateTime(N.FieldByName("DATA").AsDateTime());
      T.FieldByName("DATAEMISSAO").SetAsDateTime(N.FieldByName("DATA").AsDateTime());
    }
    // The date is one of the inputs of the totals' rules, so the amounts are worked again even
    // when there is no title.
    RecalculaTotais();
  }

  // A new pre-invoice number is carried to the title's document, and from there to the
  // installments. The title is put in edit first because AtualizaDocumento writes to it directly.
  void CodigoDaPreNota() {
    if (DataSet().EmEdicao() && Titulo.Existe()) {
      Titulo.Edita();
      AtualizaDocumento();
    }
  }

  // Looks through the installments of each title and stops at the first whose status is neither
  // null nor 1. The walk moves the cursors of both datasets and does not restore them. Closed
  // datasets count as having no such installment.
  bool ParcelasNaoAbertas() {
    TKvClientDataSet& T = Titulo.Titulo();
    TKvClientDataSet& P = Titulo.Parcelas();
    if (!T.Active() || !P.Active()) return false;
    for (T.First(); !T.Eof(); T.Next())
      for (P.First(); !P.Eof(); P.Next())
        if (!P.FieldByName("FK_STATUS").IsNull() && P.FieldByName("FK_STATUS").AsInteger() != 1) return true;
    return false;
  }

  // A pre-invoice with an installment not open is neither changed nor deleted.
  void ConfereMudanca(TCustomButton* Botao) {
    // Called from the click of the edit and delete buttons before they act, so interrupting the
    // button passed in is enough to leave the record as it was.
    if (!ParcelasNaoAbertas()) return;
    Mensagem("Existem Parcelas que não se encontram Em Aberto.", 1);
    Botao->InterrompeProcesso();
  }

  // The apportionments add up; a title without installments is refused
  // when the operation requires them, else dropped.
  void ConfereGravacao() {
    TCustomButton* Grava = Barra().BotaoGrava();
    // The apportionments are checked before the installments, so an error there stops the save
    // while the title still exists.
    if (!Titulo.ConfereApropriacoes()) return Grava->InterrompeProcesso();
    TKvClientDataSet& P = Titulo.Parcelas();
    // One installment is enough to let the save go on; what follows deals with a title that has
    // none.
    if (P.Active() && !P.IsEmpty()) return;
    const TOperacaoPreNota O = Operacao();
    if (OperacaoGeraFinanceiro() && O.ParcelamentoObrigatorio) {
      // The page is brought to the front before the focus is moved, since a control on a hidden
      // page cannot take it.
      if (auto* Aba = dynamic_cast<TTabSheet*>(FindComponent("TSFinanceiro")))
        if (TPageControl* Paginas = Aba->PageControl()) Paginas->SetActivePage(Aba);
      if (TWinControl* Condicao = ControleDaLinha("TitulosReceber", "FK_CONDICAOPAGAMENTO");
          Condicao && Condicao->CanFocus())
        FocusControl(Condicao);
      Mensagem("Não foi defindo o parcelamento dos títulos.", 1);
      return Grava->InterrompeProcesso();
    }
    // When installments are not demanded, the save continues without the title, so no title is
    // stored with an amount but no installments.
    ExcluiTitulo();
  }

  // The store's settings: the date and quantity typed when it allows, the
  // decimals of quantities and prices, the history required when the
  // accounting is integrated, the services described as outgoing documents are.
  void AplicaConfiguracoes() {
    HabilitaEdicao(ControleDoCampo("DATA"), CampoConfiguracaoLoja("EditaDataEmissaoNF").AsString() == "S");
    HabilitaEdicao(dynamic_cast<TControl*>(FindComponent("DbENQuantidadeItem")),
                   CampoConfiguracaoLoja("EditaQuantidadeItem").AsString() == "S");
    // The decimals are set on the editors and on the dataset's fields together, so what is typed
    // and what the grid shows follow the same store setting.
    AplicaCasasDecimaisSaida(*this, {.EditsQuantidade = {"DbENQuantidadeItem"},
                                     .EditsValor = {"DbENValorUnitario"},
                                     .Campos = {{.DataSet = &Itens(),
                                                 .Quantidades = {"QUANTIDADE"},
                                                 .Valores = {"VALORUNITARIO"}}}});
    if (TControl* Historico = ControleDaLinha("TitulosReceber", "FK_HISTORICOS"))
      GravaPropriedadeOrdinal(Historico, "Kovra.Obrigatorio",
                              CampoConfiguracaoLoja("IntegraComContabilidade").AsString() == "S");
    if (auto* Grade = dynamic_cast<TKvDbGrid*>(FindComponent("GrdItensPreNota"))) AjustaColunasGradeItens(*Grade);
    if (auto* Servico = dynamic_cast<TKvCustomDbLookupComboBox1*>(FindComponent("DbLCBCodProduto")))
      AjustaDescricaoLookupProduto(*Servico, "S", "GRADEPRODUTO");
  }

  // Reads the header and the items, has the rules work the amounts, writes back those that
  // changed, and refreshes the title when the net total moved. It is the common end of nearly all
  // the header and item events, and does nothing outside edit mode.
  void RecalculaTotais() {
    TKvClientDataSet& P = DataSet();
    // A call that arrives while one is running returns at once, so a write made below cannot start
    // the calculation again from inside itself.
    if (FRecalculando || !P.EmEdicao()) return;
    FRecalculando = true;
    struct TFimRecalculo {
      bool& Sinal;
      // The flag is cleared on leaving the method by any path, an exception included; left set, it
      // would block further recalculations on this form.
      ~TFimRecalculo() { Sinal = false; }
    } Fim{FRecalculando};
    TKvClientDataSet& I = Itens();
    // The item being edited is settled before the rows are read by number, so that the list
    // matches the stored rows.
    I.CheckBrowseMode();
    std::vector<RPN::TItemPreNota> Lidos;
    // Record numbers start at 1 while the vector starts at 0, so row K is Lidos[K - 1] in the
    // second loop below. The rows must keep their order and count between the two loops.
    for (int K = 1; K <= I.RecordCount(); ++K)
      I.LeRegistro(K, [&] {
        Lidos.push_back({.Quantidade = I.FieldByName("QUANTIDADE").AsBCD(),
                         .ValorUnitario = I.FieldByName("VALORUNITARIO").AsBCD()});
      });
    RPN::TPreNota Nota{.Data = P.FieldByName("DATA").AsDateTime(),
                       .PercentualIss = P.FieldByName("PERCENTUALISS").AsBCD(),
                       .PercentualDesconto = P.FieldByName("PERCENTUALDESCONTO").AsBCD(),
                       .ValorDesconto = P.FieldByName("VALORDESCONTO").AsBCD(),
                       .Limites = LimitesRetencaoEmpresa()};
    const int Operacao = P.FieldByName("FK_OPNOTAFISCAL").AsInteger();
    const int Cliente = P.FieldByName("FK_ENTIDADES").AsInteger();
    // Without both nothing is withheld: the customer and the operation are
    // required, and choosing either works the totals again.
    if (Operacao != 0 && Cliente != 0) {
      auto Q = ConsultaTela("Faturamento.OperacaoEClienteDaPreNota");
      Q->Params.ParamByName("OPERACAO").Value = TValor::Inteiro32(Operacao);
      Q->Params.ParamByName("ENTIDADE").Value = TValor::Inteiro32(Cliente);
      Q->Abre();
      const auto V = [&Q](const char* C) { return Q->FieldByName(C).AsBCD(); };
      Nota.Operacao = {.PercentualInss = V("PERCENTUALINSS"),
                       .PercentualIr = V("PERCENTUALIR"),
                       .PercentualPis = V("PERCENTUALPIS"),
                       .PercentualCofins = V("PERCENTUALCOFINS"),
                       .PercentualCsll = V("PERCENTUALCSLL")};
      Nota.RetemIss = Q->FieldByName("RETEMISS").AsString() == "S";
      Nota.PessoaJuridica = Q->FieldByName("PESSOAJURIDICA").AsString() == "S";
      // An empty value and "N" both mean that the customer is not under the regime; any other code
      // means that it is.
      const std::string Simples = Q->FieldByName("SIMPLESNACIONAL").AsString();
      Nota.SimplesNacional = !Simples.empty() && Simples != "N";
    }
    // Besides returning the header's totals, the rules fill the total of each item in Lidos, which
    // the next loop writes back.
    const RPN::TTotaisPreNota T = RPN::CalculaTotaisPreNota(Nota, Lidos);
    for (int K = 1; K <= I.RecordCount(); ++K)
      I.LeRegistro(K, [&] {
        // Rows whose total already agrees are skipped, so they are not edited and posted without
        // need.
        if (I.FieldByName("VALORTOTAL").AsBCD() == Lidos[K - 1].ValorTotal) return;
        I.Edit();
        I.FieldByName("VALORTOTAL").SetAsBCD(Lidos[K - 1].ValorTotal);
        I.Post();
      });
    const auto E = [&P](const char* C, const TDecimal& V) { EscreveValorPreNota(P.FieldByName(C), V); };
    E("VALORSERVICO", T.ValorServico);
    E("VALORISS", T.ValorIss);
    E("VALORINSS", T.ValorInss);
    E("VALORIR", T.ValorIr);
    E("VALORPIS", T.ValorPis);
    E("VALORCOFINS", T.ValorCofins);
    E("VALORCSLL", T.ValorCsll);
    E("VALOROUTROSIMP", T.ValorOutrosImp);
    // The discount's value is both an input and a result: it goes to the rules with the percentage
    // and comes back here. That is why DescontoDaPreNota has to clear it by hand when the
    // percentage returns to 0.
    E("VALORDESCONTO", T.ValorDesconto);
    // The old total must be taken before the new one is written in the next line, or the
    // comparison below would find no difference and the title would keep its former amount.
    const TDecimal TotalAnterior = P.FieldByName("VALORTOTAL").AsBCD();
    E("VALORTOTAL", T.ValorTotal);
    // An unforced call: a total going from 1000.00 to 1200.00 scales the existing installments and
    // keeps their number. With an equal total the title is not touched.
    if (T.ValorTotal != TotalAnterior) GeraTitulo(false);
  }

private:
  // Set while RecalculaTotais runs, to refuse a nested call.
  bool FRecalculando = false;
  // This and the next field hold what the title had when the focus entered its terms or number of
  // installments; the exit handlers compare against them.
  int FCondicaoNaEntrada = 0;
  int FParcelasNaEntrada = 0;
};

// The event table hands over the generic form, and this cast by reference throws if it is another
// class, so a wrong binding fails at once and not through a null pointer.
TCadPreNota& PreNota(TTelaGenerica& T) { return dynamic_cast<TCadPreNota&>(T); }

// Fills a new record from AfterInsert. Each value set here may fire that field's own change event,
// so these handlers must cope with a record that is only partly filled.
void NovaPreNota(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  D.FieldByName("DATA").SetAsDateTime(Date());
  D.FieldByName("CANCELADO").SetAsString("N");
  D.FieldByName("SERVICONOMUNICIPIO").SetAsString("S");
  // The company's service operation, with its ISS rate.
  PreNota(Tela).OperacaoVista = 0;
  // OperacaoVista is set to 0 before this write because the write fires OperacaoDaPreNota. Had the
  // last record used the same operation, it would look unchanged and the new pre-invoice would not
  // receive the ISS rate. A setting of 0 leaves the operation for the user to choose.
  if (const int Operacao = CampoConfiguracaoLoja("FK_OPNOTAFISCALSERVICO").AsInteger(); Operacao != 0)
    D.FieldByName("FK_OPNOTAFISCAL").SetAsInteger(Operacao);
}

void RecalculaPreNota(TTelaGenerica& T) { PreNota(T).RecalculaTotais(); }

// A discount percentage taken back to 0 leaves no discount: the value it
// gave cannot be typed here, so it would otherwise stay.
void DescontoDaPreNota(TTelaGenerica& T) {
  TKvClientDataSet& D = T.DataSet();
  // The value is cleared before the recalculation because the rules receive it as an input. A 10%
  // discount on 200.00 left 20.00 in the field; with the percentage back at 0, this makes it 0.00
  // first.
  if (D.EmEdicao() && D.FieldByName("PERCENTUALDESCONTO").AsBCD().EhZero())
    D.FieldByName("VALORDESCONTO").SetAsBCD(TDecimal(0, 2));
  RecalculaPreNota(T);
}

// A pre-invoice takes its operation's ISS rate, then the totals follow.
void OperacaoDaPreNota(TTelaGenerica& T) {
  TKvClientDataSet& D = T.DataSet();
  if (!D.EmEdicao()) return;
  // The lookups write their value again as the record is posted: only another operation counts.
  const int Operacao = D.FieldByName("FK_OPNOTAFISCAL").AsInteger();
  // The exchange stores the new key and returns the former one in a single step, so the memory is
  // up to date on both paths. An equal key keeps the rate as it stands and only works the totals
  // again.
  if (Operacao == std::exchange(PreNota(T).OperacaoVista, Operacao)) return RecalculaPreNota(T);
  if (Operacao != 0) {
    auto Q = ConsultaTela("Faturamento.IssDaOperacaoDaPreNota");
    Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Operacao);
    Q->Abre();
    // An operation that is cleared or not found leaves the former rate in place. Writing the rate
    // fires its own change event, which already recalculates; the call at the end covers the cases
    // where nothing was written.
    if (!Q->IsEmpty()) D.FieldByName("PERCENTUALISS").SetAsBCD(Q->FieldByName("PERCENTUALISS").AsBCD());
  }
  // The title is dropped or its pages opened before the totals are worked, so the recalculation
  // meets a title that already suits the new operation.
  PreNota(T).AjustaFinanceiroOperacao();
  RecalculaPreNota(T);
}

// "Serviço no Município" and "Cancelado": the ISS rate typed outside the municipality, then the totals.
void MunicipioDaPreNota(TTelaGenerica& T) {
  if (!T.DataSet().EmEdicao()) return;
  PreNota(T).HabilitaIss();
  RecalculaPreNota(T);
}

// Gives a field's control a fixed name. The event table and FindComponent find controls by that
// text, as with "DbENQuantidadeItem", so a name changed here must be changed in those places too;
// a lookup by name that fails is skipped without a message.
DefinicaoCampo NomeadoPreNota(DefinicaoCampo Campo, const char* Nome) {
  Campo.Nome = Nome;
  return Campo;
}
// Gives the amounts of the totals page one common mask with two decimals.
DefinicaoCampo ValorPreNota(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return CT::Numero(Campo, Caption, "999.999.999,99", MesmaLinha);
}
// Names the control and binds it to the title's row in place of the header, which is how
// ControleDaLinha finds it under "TitulosReceber".
DefinicaoCampo CampoTituloPreNota(DefinicaoCampo Campo, const char* Nome) {
  return CT::NaLinha("TitulosReceber", NomeadoPreNota(std::move(Campo), Nome));
}
DefinicaoCampo RateioTituloPreNota(const char* Campo, const char* Lookup, const char* Nome) {
  return CampoTituloPreNota(CT::Lookup(Campo, "Tabela de Rateio", Lookup), Nome);
}

// Reached from the events of the shared title and apportionment lists.
TTituloReceberNota& TituloPreNota(TTelaGenerica& T) { return PreNota(T).Titulo; }
// The shared event list receives this function to reach the apportionments of whichever form
// raised the event.
TApropriacoesTitulo& ApropriacoesPreNota(TTelaGenerica& T) { return PreNota(T).Apropriacoes; }

}  // namespace

// The constructor above uses this definition before it appears, hence the declaration at the top;
// extern is needed because a const at namespace scope is otherwise local to its file. The texts
// tie the parts together: page, dataset, field and control names used here are those the events
// and methods look up.
extern const DefinicaoTela CadPreNota{
    .Classe = "TCadPreNota",
    .Caption = "Pré Nota de Serviços",
    .Rotina = "AbreCadPreNota",
    .Modulo = "DMCadPreNota",
    .Provedor = "dspCadPreNota",
    .DataSet = "cdsPreNota",
    .Barra = {.Nome = "TBarPreNota",
              .Tabela = "PRENOTA",
              .Generator = "G_PRENOTA",
              .Numeracao = "PRÉ NOTA",
              .CampoChave = "CODIGO",
              .CamposPesquisa = "CODIGO|Código;DATA|Emissão;NOMECLIENTE|Nome Cliente;CANCELADO|Canc.;"
                                "VALORSERVICO|Valor do Serviço;VALORTOTAL|Valor Total;",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "CODIGO",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Digitos = 9,
                .MensagemCodigoExiste = "Pré Nota já lançada.",
                .CodigoNaEmpresa = true},
               CT::Obrigatorio(CT::Data("DATA", "Emissão", true)),
               NomeadoPreNota(CT::Lookup("FK_ENTIDADES", "Cliente", "ClientesPreNota", true), "DbLCBCliente"),
               NomeadoPreNota(CT::Lookup("FK_OPNOTAFISCAL", "Operação", "OpNotaSaidaServicos", true),
                              "DbLCBOpNotaFiscal"),
               CT::SimNao("SERVICONOMUNICIPIO", "Serviço no Município"),
               CT::SimNao("CANCELADO", "Cancelado", true)},
    .Paginas = {{.Nome = "TSItens", .Caption = "Itens"},
                {.Nome = "TSTotais",
                 .Caption = "Totais",
                 .Campos = {CT::Numero("PERCENTUALISS", "% ISS", "999,99"),
                            CT::Numero("PERCENTUALDESCONTO", "% Desconto", "999,9999", true),
                            ValorPreNota("VALORDESCONTO", "Desconto", true),
                            ValorPreNota("VALORSERVICO", "Valor do Serviço"), ValorPreNota("VALORISS", "ISS", true),
                            ValorPreNota("VALORINSS", "INSS"), ValorPreNota("VALORIR", "IR", true),
                            ValorPreNota("VALORPIS", "PIS"), ValorPreNota("VALORCOFINS", "COFINS", true),
                            ValorPreNota("VALORCSLL", "CSLL", true), ValorPreNota("VALOROUTROSIMP", "PIS+COFINS+CSLL"),
                            ValorPreNota("VALORTOTAL", "Valor Total", true)}},
                {.Nome = "TSFinanceiro",
                 .Caption = "Financeiro",
                 .Campos = {CampoTituloPreNota(CT::Lookup("FK_CONDICAOPAGAMENTO", "Condição de Pagamento",
                                                          "CondicaoPagamentoReceber"),
                                               "DbLCBCondicaoPagamento"),
                            CampoTituloPreNota({.Campo = "QUANTIDADEPARCELAS",
                                                .Caption = "Nº Parc.",
                                                .Tipo = TTipoCampo::Numero,
                                                .Digitos = 3,
                                                .MesmaLinha = true},
                                               "dbENQtdeParcelas"),
                            CampoTituloPreNota(CT::Numero("VALORTOTAL", "Valor Total", "9.999.999,99", true),
                                               "DBENValorTotalTitulo"),
                            CampoTituloPreNota(CT::Lookup("FK_HISTORICOS", "Histórico", "HistoricosReceber"),
                                               "DbLCBHistorico"),
                            CampoTituloPreNota(CT::Maiusculo("DESCRICAOHISTORICO", "Descrição", 120, true, 40),
                                               "DbECHistorico")},
                 .Botoes = {{"BtnParcelamento", "&Parcelamento"}}},
                PaginaApropriacao("TSApropClassFinanceira", "Aprop. Classif.Financeira", "UtilizaClassFinanceira"),
                PaginaApropriacao("TSApropAreas", "Aprop. Áreas", "UtilizaRateioAreas",
                                  {RateioTituloPreNota("FK_RATEIOAREASEMPRESA", "RateioAreasEmpresa", "DbLCBRateioAreas")}),
                PaginaApropriacao("TSApropCentroCusto", "Aprop. Centro de Custo", "UtilizaRateioCentroCusto",
                                  {RateioTituloPreNota("FK_RATEIOCENTROCUSTO", "RateioCentroCusto",
                                                       "DbLCBRateioCentroCusto")})},
    .Colunas = {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 9},
                {.Campo = "DATA", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "NOMECLIENTE", .Titulo = "Nome Cliente", .Largura = 40},
                {.Campo = "CANCELADO", .Titulo = "Canc.", .Largura = 5},
                {.Campo = "VALORSERVICO", .Titulo = "Valor do Serviço", .Largura = 14},
                {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 14}},
    .Detalhes = DetalhesApropriacao(
        {{.Nome = "ItensPreNota",
          .Caption = "Itens",
          .DataSet = "cdsItensPreNota",
          .CampoAninhado = "QItensPreNota",
          .Pagina = "TSItens",
          .Generator = "G_ITENSPRENOTA",
          .CampoNumeracao = "CODIGOITEM",
          .CampoChave = "FK_GRADEPRODUTOS",
          .AceitaRepetidos = true,
          .Campos = {[] {
                       // The lambda lets the lookup be built by the usual helpers and then given a
                       // parameter before it enters the list.
                       DefinicaoCampo C =
                           NomeadoPreNota(CT::Lookup("FK_GRADEPRODUTOS", "Serviço", "GradeProdutosNotaServico", true),
                                          "DbLCBCodProduto");
                       // The list of services depends on the operation in the header and not on a
                       // field of the item, which is one reason why IniciaItem refuses an item
                       // while no operation is chosen.
                       C.ParametrosLookup = {{.Parametro = "FK_OPNOTAFISCAL", .DoMestre = true}};
                       return C;
                     }(),
                     NomeadoPreNota(CT::Obrigatorio(CT::Texto("DESCRICAOPRODUTO", "Descrição", 2048, false, 60)),
                                    "DBECDescricaoProduto"),
                     NomeadoPreNota(CT::Numero("QUANTIDADE", "Quantidade", "99.999.999,99"), "DbENQuantidadeItem"),
                     NomeadoPreNota(CT::Numero("VALORUNITARIO", "Valor Unitário", "999.999.999,99", true),
                                    "DbENValorUnitario"),
                     NomeadoPreNota(CT::Numero("VALORTOTAL", "Valor Total", "999.999.999,99", true), "DBENValorTotal")},
          .Colunas = {{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                      {.Campo = "CODIGOPRODUTO", .Titulo = "Serviço", .Largura = 14},
                      {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 40},
                      {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 12},
                      {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 14},
                      {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 14}}},
         DetalheParcelasReceber("TSFinanceiro")},
        "TitulosReceber"),
    .Linhas = {LinhaTituloReceber()},
    .Botoes = {{"BtnIr", "Contrato"}},
    .Eventos = TApropriacoesTitulo::ComEventos(
        {{"TCadPreNota", "OnShow", [](TTelaGenerica& T) { PreNota(T).AplicaConfiguracoes(); }},
         {"cdsPreNota", "AfterInsert", NovaPreNota},
         {"cdsPreNota", "FK_ENTIDADES.OnChange", [](TTelaGenerica& T) { PreNota(T).ClienteDaPreNota(); }},
         {"cdsPreNota", "FK_OPNOTAFISCAL.OnChange", OperacaoDaPreNota},
         {"cdsPreNota", "DATA.OnChange", [](TTelaGenerica& T) { PreNota(T).DataDaPreNota(); }},
         {"cdsPreNota", "CODIGO.OnChange", [](TTelaGenerica& T) { PreNota(T).CodigoDaPreNota(); }},
         {"cdsPreNota", "PERCENTUALISS.OnChange", RecalculaPreNota},
         {"cdsPreNota", "PERCENTUALDESCONTO.OnChange", DescontoDaPreNota},
         {"cdsPreNota", "SERVICONOMUNICIPIO.OnChange", MunicipioDaPreNota},
         {"cdsPreNota", "CANCELADO.OnChange", MunicipioDaPreNota},
         {"BtnInclueItensPreNota", "OnClick", [](TTelaGenerica& T) { PreNota(T).IniciaItem(); }},
         {"cdsItensPreNota", "AfterInsert",
          [](TTelaGenerica& T) { PreNota(T).Itens().FieldByName("QUANTIDADE").SetAsBCD(TDecimal(1, 0)); }},
         {"cdsItensPreNota", "FK_GRADEPRODUTOS.OnChange", [](TTelaGenerica& T) { PreNota(T).ServicoEscolhido(); }},
         {"DbENQuantidadeItem", "OnExit", [](TTelaGenerica& T) { PreNota(T).CalculaItem(); }},
         {"DbENValorUnitario", "OnExit", [](TTelaGenerica& T) { PreNota(T).CalculaItem(); }},
         {"BtnIr", "OnClick", [](TTelaGenerica& T) { PreNota(T).AbreContrato(); }},
         {"BtnGravaItensPreNota", "OnAfterClick", RecalculaPreNota},
         {"BtnExclueItensPreNota", "OnAfterClick", RecalculaPreNota},
         {"BtnAltera", "OnClick", [](TTelaGenerica& T) { PreNota(T).ConfereMudanca(T.Barra().BotaoAltera()); }},
         {"BtnExclue", "OnClick", [](TTelaGenerica& T) { PreNota(T).ConfereMudanca(T.Barra().BotaoExclue()); }},
         {"BtnGrava", "OnClick", [](TTelaGenerica& T) { PreNota(T).ConfereGravacao(); }},
         {"cdsTitulosReceber", "AfterInsert", [](TTelaGenerica& T) { PreNota(T).NovoTitulo(); }},
         {"cdsParcelasReceber", "BeforePost", [](TTelaGenerica& T) { TituloPreNota(T).AjustaEmAbertoParcela(); }},
         {"DbLCBCondicaoPagamento", "OnEnter", [](TTelaGenerica& T) { PreNota(T).EntraCampoTitulo(); }},
         {"DbLCBCondicaoPagamento", "OnExit", [](TTelaGenerica& T) { PreNota(T).SaiCondicaoPagamento(); }},
         {"dbENQtdeParcelas", "OnEnter", [](TTelaGenerica& T) { PreNota(T).EntraCampoTitulo(); }},
         {"dbENQtdeParcelas", "OnExit", [](TTelaGenerica& T) { PreNota(T).SaiQuantidadeParcelas(); }},
         {"DbLCBHistorico", "OnEnter", [](TTelaGenerica& T) { TituloPreNota(T).EntraHistorico(); }},
         {"DbLCBHistorico", "OnExit", [](TTelaGenerica& T) { TituloPreNota(T).SaiHistorico(); }},
         {"DbECHistorico", "OnEnter", [](TTelaGenerica& T) { TituloPreNota(T).EntraHistorico(); }},
         {"DbECHistorico", "OnExit", [](TTelaGenerica& T) { TituloPreNota(T).SaiDescricaoHistorico(); }},
         {"BtnParcelamento", "OnClick", [](TTelaGenerica& T) { TituloPreNota(T).AbreParcelasTitulo(); }},
         {"DbLCBRateioAreas", "OnEnter", [](TTelaGenerica& T) { ApropriacoesPreNota(T).EntraRateioAreas(); }},
         {"DbLCBRateioAreas", "OnExit", [](TTelaGenerica& T) { ApropriacoesPreNota(T).SaiRateioAreas(); }},
         {"DbLCBRateioCentroCusto", "OnEnter",
          [](TTelaGenerica& T) { ApropriacoesPreNota(T).EntraRateioCentroCusto(); }},
         {"DbLCBRateioCentroCusto", "OnExit",
          [](TTelaGenerica& T) { ApropriacoesPreNota(T).SaiRateioCentroCusto(); }}},
        ApropriacoesPreNota),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadPreNota(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      // The form is owned by this pointer and is destroyed when the function ends, after the modal
      // window closes or when opening fails.
      auto Tela = std::make_unique<TCadPreNota>(Dono);
      Tela->Apropriacoes.AplicaMascaraClassFinanceira();
      // With no key given the form opens with 0. If opening is refused, the function returns
      // without showing a window.
      if (!Tela->Abre(Valores.empty() ? 0 : Valores.front())) return 0;
      // The store's settings are reloaded before the form is shown, because its OnShow event runs
      // AplicaConfiguracoes, which reads them; reloading afterwards would leave the controls set
      // by the older values.
      RecarregaConfiguracaoLoja();
      ExibeModal(*Tela);
      return 0;
    },
};
