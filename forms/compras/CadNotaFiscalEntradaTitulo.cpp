// The incoming invoice's payable title: made, kept in line with the
// invoice's financial value and its installments rebuilt or rescaled, and the
// handlers of the tab "Títulos".
#include <functional>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/FuncoesApropriacao.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ParcelasTitulo.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/faturamento/FParcelamentoFinanceiros.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/NotaFiscalSaida.h"
#include "forms/comum/EventosTela.h"
#include "regras/vendas/TotaisPedido.h"

namespace {

// The payment condition's columns the title reads.
struct TCondicaoEntrada {
  // A zero count or type means the condition does not set it, and the title then keeps the one it
  // has.
  int NumeroParcelas = 0, TipoPagamento = 0;
  std::string Parcelamento;
  bool IcmsST1aParcela = false, Ipi1aParcela = false;
};

// Gives 0 for a missing key and for a column that holds no integer, so callers can treat 0 as
// "none" with a single test.
int InteiroDaLinha(const char* Tabela, const char* Coluna, int Pk) {
  if (Pk == 0) return 0;
  const TValor V = ValorCampoPorPk(Tabela, Coluna, Pk);
  return V.EhInteiro() ? static_cast<int>(V.ComoInteiro()) : 0;
}
std::string TextoDaLinha(const char* Tabela, const char* Coluna, int Pk) {
  if (Pk == 0) return {};
  const TValor V = ValorCampoPorPk(Tabela, Coluna, Pk);
  return V.Tipo() == TTipoValor::Texto ? V.ComoTexto() : std::string();
}

// Key 0 gives the defaults: no count, no type, an empty plan and both first-installment flags off.
// A flag is on only when its column holds exactly "S".
TCondicaoEntrada CondicaoEntrada(int Pk) {
  TCondicaoEntrada C;
  if (Pk == 0) return C;
  C.NumeroParcelas = InteiroDaLinha("CONDICAOPAGAMENTO", "NUMEROPARCELAS", Pk);
  C.TipoPagamento = InteiroDaLinha("CONDICAOPAGAMENTO", "FK_TIPOPAGAMENTORECEBIMENTO", Pk);
  C.Parcelamento = TextoDaLinha("CONDICAOPAGAMENTO", "PARCELAMENTO", Pk);
  C.IcmsST1aParcela = TextoDaLinha("CONDICAOPAGAMENTO", "ICMSST1APARCELA", Pk) == "S";
  C.Ipi1aParcela = TextoDaLinha("CONDICAOPAGAMENTO", "IPI1APARCELA", Pk) == "S";
  return C;
}

// A title just appended and not yet posted counts as existing, even while the dataset still
// reports itself empty.
bool TemTituloPagar(const TKvClientDataSet& T) {
  return T.Active() && (!T.IsEmpty() || T.State() == TDataSetState::dsInsert);
}
// A row still being inserted is cancelled first, as it is not yet there to delete. The loop then
// deletes from the top until no row is left.
void ApagaLinhasEntrada(TKvClientDataSet& T) {
  if (!T.Active()) return;
  if (T.State() == TDataSetState::dsInsert) T.Cancel();
  while (!T.IsEmpty()) {
    T.First();
    T.Delete();
  }
}
bool ConfiguracaoTituloEntrada(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// What the title's tab remembers of a field on entering it.
class TTituloEntrada {
public:
  explicit TTituloEntrada(TCadNotaFiscalEntrada& Nota) : T(Nota), Ti(Nota.cdsTitulosPagar) {}

  // Entry handlers take a snapshot and exit handlers compare with it, so work is done on a real
  // change. Must run once per form: the dataset events wrap the handler they find, and a second
  // call would run both wraps and draw two keys for each new title.
  void Liga() {
    Entra("DbLCBCondicaoPagamento", [this] { EntraCampo(); });
    Ao("DbLCBCondicaoPagamento", [this] { SaiCondicao(); });
    Entra("DBEDQuantidadeParcelas", [this] { EntraCampo(); });
    Ao("DBEDQuantidadeParcelas", [this] { SaiQuantidade(); });
    for (const char* Nome : {"DBENValorDescontoTitulo", "DBENValorCreditoTitulo"}) {
      Entra(Nome, [this] { Abatimentos = Abatimento(); });
      Ao(Nome, [this] {
        // The sum of discount and credit is compared, not each field: moving 10.00 from one to the
        // other leaves the net total as it was, so nothing is recalculated. The false asks for the
        // installments to be rescaled, not rebuilt.
        if (Ti.EmEdicao() && Abatimento() != Abatimentos) T.GeraTituloPagar(false, TDecimal());
      });
      if (auto* Edit = dynamic_cast<TKvDbEditNum*>(T.FindComponent(Nome)))
        Edit->SetOnValida([this, Edit](TComponent*, bool& Valido) {
          // The typed figure has to reach the record first, because Abatimento reads the dataset
          // and not the control.
          Edit->AtualizaRegistro();
          const TDecimal Original = Ti.FieldByName("VALORORIGINAL").AsBCD();
          // With an original value of 100.00, a discount of 60.00 and a credit of 39.99 leave 0.01
          // and pass, while a credit of 40.00 leaves zero and is refused. A title with no original
          // value yet is not checked.
          if (Original.EhZero() || (Original - Abatimento()).ComEscala(2) > TDecimal()) return;
          Mensagem("Valor Total do Título deve ser maior que zero.", 1);
          // The value held on entry is put back and written to the record again, so the refused
          // figure does not stay in the dataset.
          Edit->AtribuiAsFloat(Edit->ValorEntrada());
          Edit->AtualizaRegistro();
          Valido = false;
        });
    }
    Entra("DbLCBHistorico", [this] {
      HistoricoAoEntrar = TemTituloPagar(Ti) ? Ti.FieldByName("FK_HISTORICOS").AsInteger() : 0;
    });
    Ao("DbLCBHistorico", [this] { SaiHistorico(); });
    Entra("DbECHistorico", [this] {
      TextoAoEntrar = TemTituloPagar(Ti) ? Ti.FieldByName("DESCRICAOHISTORICO").AsString() : std::string();
    });
    Ao("DbECHistorico", [this] {
      if (!TemTituloPagar(Ti)) return;
      // The apportionment lines carry their own copy of the history text, so a change typed here
      // is passed on to the three lists.
      const std::string Texto = Ti.FieldByName("DESCRICAOHISTORICO").AsString();
      if (Texto != TextoAoEntrar)
        AtualizaHistoricoApropriacoes(Texto, T.cdsApropriacaoCentroCustos, T.cdsApropriacaoAreas,
                                      T.cdsApropriacaoClassFinanceira);
    });
    // The templates, shown only as the store uses them.
    Entra("DbLCBRateioAreas", [this] { T.Apropriacoes.EntraRateioAreas(); });
    Ao("DbLCBRateioAreas", [this] { T.Apropriacoes.SaiRateioAreas(); });
    Entra("DbLCBRateioCentroCusto", [this] { T.Apropriacoes.EntraRateioCentroCusto(); });
    Ao("DbLCBRateioCentroCusto", [this] { T.Apropriacoes.SaiRateioCentroCusto(); });
    Entra("DBLCBCentroCustoNota", [this] { CentroAoEntrar = T.DataSet().FieldByName("FK_CENTROCUSTO").AsInteger(); });
    Ao("DBLCBCentroCustoNota", [this] { SaiCentroCusto(); });
    if (auto* Botao = dynamic_cast<TControl*>(T.FindComponent("BtnParcelamento")))
      EncadeiaEvento(Botao->OnClick, [this] { AbreParcelamento(); });
    // Whenever an installment is posted, from the grid or from code, its open amount is made equal
    // to its value at two places. The handler found here is kept and runs first.
    T.cdsParcelasPagar.BeforePost = [this, Antes = T.cdsParcelasPagar.BeforePost](TClientDataSet& D) {
      if (Antes) Antes(D);
      TField &Valor = D.FieldByName("VALORPARCELA"), &Aberto = D.FieldByName("VALOREMABERTOPARCELA");
      if (Valor.AsBCD().ComEscala(2) != Aberto.AsBCD().ComEscala(2)) Aberto.SetAsBCD(Valor.AsBCD().ComEscala(2));
    };
    // The key is drawn at insertion and not at saving, so that detail lines can point to the title
    // at once. Payment type 6 is just a starting value: SaiCondicao replaces it when the chosen
    // condition brings a type of its own.
    Ti.AfterInsert = [this, Antes = Ti.AfterInsert](TClientDataSet& D) {
      if (Antes) Antes(D);
      D.FieldByName("PK").SetAsInteger(LeGenerator("G_TITULOPAGARRECEBER"));
      D.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
      D.FieldByName("FK_NOTAFISCALENTRADA").SetAsInteger(T.DataSet().FieldByName("PK").AsInteger());
      D.FieldByName("PAGARRECEBER").SetAsString("P");
      D.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(6);
    };
  }

  // The installments group, the apportionment lists and "&Parcelamento" follow the title.
  void HabilitaFinanceiro(bool Habilitado) {
    for (const char* Nome : {"GrdParcelasPagar", "BtnParcelamento", "GbApropriacaoClassFinanceira",
                             "GbApropriacaoAreas", "GbApropriacaoCentroCustos"})
      if (auto* C = dynamic_cast<TControl*>(T.FindComponent(Nome))) C->SetEnabled(Habilitado);
  }

  // The fields of the title that need a condition or a count, and the count
  // typed only without a condition under an operation making a title.
  void HabilitaCampos() {
    const bool Existe = TemTituloPagar(Ti);
    const int Condicao = Existe ? Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() : 0;
    // The same test decides in GeraTituloPagar whether the title is kept: it needs a condition or
    // a number of installments.
    const bool Parcelado = Existe && (Condicao != 0 || Ti.FieldByName("QUANTIDADEPARCELAS").AsInteger() != 0);
    const auto Habilita = [this](const char* Campo, bool Sim) {
      if (TWinControl* C = T.ControleDaLinha("TitulosPagar", Campo)) HabilitaEdicao(C, Sim);
    };
    Habilita("VALORDESCONTO", Parcelado && ConfiguracaoTituloEntrada("UsaValorDescontoTitulo"));
    Habilita("VALORCREDITO", Parcelado && ConfiguracaoTituloEntrada("UsaValorCreditoTitulo"));
    for (const char* Campo : {"FK_TIPODOCUMENTO", "FK_HISTORICOS", "DESCRICAOHISTORICO"}) Habilita(Campo, Parcelado);
    // With a condition chosen the count comes from that condition, so typing it is blocked.
    Habilita("QUANTIDADEPARCELAS", Condicao == 0 && T.ColunaOperacao("GERAFINANCEIRO") == "S");
    // Both values are calculated by AtualizaValoresTitulo, so they stay closed whatever the state
    // of the title.
    for (const char* Campo : {"VALORORIGINAL", "VALORTOTAL"}) Habilita(Campo, false);
  }

private:
  TDecimal Abatimento() {
    if (!TemTituloPagar(Ti)) return {};
    return Ti.FieldByName("VALORDESCONTO").AsBCD() + Ti.FieldByName("VALORCREDITO").AsBCD();
  }
  // Entering the field already opens the title, or creates it, so that there is a row to type
  // into. Outside an edit of the invoice nothing is touched and the snapshots keep their former
  // values.
  void EntraCampo() {
    if (!T.DataSet().EmEdicao()) return;
    EditaTitulo();
    CondicaoAoEntrar = Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger();
    ParcelasAoEntrar = Ti.FieldByName("QUANTIDADEPARCELAS").AsInteger();
  }
  // A pending insert is left as it is; a second Append would start another row.
  void EditaTitulo() {
    if (Ti.IsEmpty() && Ti.State() != TDataSetState::dsInsert)
      Ti.Append();
    else if (!Ti.EmEdicao())
      Ti.Edit();
  }

  // The fields are refreshed before the early return and again at the end, because GeraTituloPagar
  // may have filled or deleted the title in between.
  void SaiCondicao() {
    HabilitaCampos();
    if (!Ti.EmEdicao()) return;
    const int Condicao = Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger();
    const bool Trocada = Condicao != CondicaoAoEntrar;
    TField& Tipo = Ti.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO");
    // The condition's type is taken when the title has none or the condition changed, so a type
    // picked by hand survives a mere pass through the field. It is set before GeraTituloPagar,
    // which posts the title and builds the installments from it.
    if (Condicao != 0 && (Tipo.AsInteger() == 0 || Trocada))
      if (const int DaCondicao = CondicaoEntrada(Condicao).TipoPagamento) Tipo.SetAsInteger(DaCondicao);
    // An empty condition goes through even when unchanged: with no count either, GeraTituloPagar
    // then removes the title that EntraCampo may have just created.
    if (Condicao == 0 || Trocada) T.GeraTituloPagar(true, TDecimal());
    HabilitaCampos();
  }

  // The count matters here only without a condition. A change rebuilds the installments; if that
  // removed the title, the focus goes to the save button, since the title's fields have just been
  // disabled.
  void SaiQuantidade() {
    if (TemTituloPagar(Ti) && Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() == 0 &&
        Ti.FieldByName("QUANTIDADEPARCELAS").AsInteger() != ParcelasAoEntrar) {
      T.GeraTituloPagar(true, TDecimal());
      if (!TemTituloPagar(Ti) || Ti.FieldByName("QUANTIDADEPARCELAS").AsInteger() == 0)
        if (TWinControl* Grava = T.Barra().BotaoGrava(); Grava && Grava->CanFocus()) T.FocusControl(Grava);
    }
    // GeraTituloPagar leaves a surviving title in edit, so the installments window opens right
    // after the rebuild. It also opens when the count did not change, provided there are
    // installments.
    if (Ti.EmEdicao()) AbreParcelamento();
    HabilitaCampos();
  }

  void SaiHistorico() {
    if (!Ti.EmEdicao()) return;
    T.Apropriacoes.AplicaHistorico(Ti.FieldByName("FK_HISTORICOS").AsInteger() != HistoricoAoEntrar);
  }

  // Every item of the previous cost centre takes the new one (none: none),
  // and the title's cost-centre lines follow them.
  void SaiCentroCusto() {
    // If the invoice goes from centre 3 to 5, items on 3 move to 5 and items on 7 stay. If it had
    // none before, the items without a centre take the new one.
    TKvClientDataSet& N = T.DataSet();
    const int Centro = N.FieldByName("FK_CENTROCUSTO").AsInteger();
    if (!N.EmEdicao() || Centro == CentroAoEntrar) return;
    TKvClientDataSet& I = T.cdsItensNota();
    // An item being edited blocks the whole loop, since moving through the rows would disturb that
    // edit. The apportionment below is still redone.
    if (I.Active() && !I.EmEdicao()) {
      const int Atual = I.IsEmpty() ? 0 : I.FieldByName("PK").AsInteger();
      I.DisableControls();
      for (I.First(); !I.Eof(); I.Next()) {
        if (I.FieldByName("FK_CENTROCUSTO").AsInteger() != CentroAoEntrar) continue;
        I.Edit();
        if (Centro == 0)
          I.FieldByName("FK_CENTROCUSTO").Clear();
        else
          I.FieldByName("FK_CENTROCUSTO").SetAsInteger(Centro);
        I.Post();
      }
      // Returns to the item that was current before the loop; with no items there is no key to
      // look for.
      if (Atual) I.Locate("PK", {TValor::Inteiro32(Atual)}, 0);
      I.EnableControls();
    }
    // The snapshot moves on, so leaving the field again without re-entering it does not repeat the
    // work.
    CentroAoEntrar = Centro;
    T.RateiaCentroCustoPorItens();
  }

  void AbreParcelamento() {
    if (TemTituloPagar(Ti) && T.cdsParcelasPagar.Active() && !T.cdsParcelasPagar.IsEmpty())
      AbreFParcelamentoFinanceiros(T.cdsParcelasPagar, Ti.FieldByName("DATAEMISSAO").AsDateTime());
  }

  // In a lookup combo the focus lands on its inner edit, so the enter and exit events are hung
  // there. An unknown name gives null, and Ao and Entra then skip it.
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

  // Both are references into the form, Ti being the form's own cdsTitulosPagar, so this object
  // must not outlive it.
  TCadNotaFiscalEntrada& T;
  TKvClientDataSet& Ti;
  // Values as they stood on entering each field; the exit handlers are meaningful only after the
  // matching entry.
  int CondicaoAoEntrar = 0, ParcelasAoEntrar = 0, HistoricoAoEntrar = 0, CentroAoEntrar = 0;
  TDecimal Abatimentos;
  std::string TextoAoEntrar;
};

}  // namespace

// The handlers hold a bare pointer to this object, and FTitulo is what keeps it alive.
// GeraTituloPagar also reaches it through FTitulo, so this must run before any title is generated.
void TCadNotaFiscalEntrada::LigaTitulo() {
  auto Titulo = std::make_shared<TTituloEntrada>(*this);
  Titulo->Liga();
  FTitulo = Titulo;
  EncadeiaEvento(Barra().OnAfterModoEdicao, [this] {
    auto* Ti = static_cast<TTituloEntrada*>(FTitulo.get());
    Ti->HabilitaCampos();
    Ti->HabilitaFinanceiro(TemTituloPagar(cdsTitulosPagar));
  });
}

// Replaces the title's cost-centre lines with a split drawn from the invoice's items. It does
// nothing unless the store's setting is "S", a title exists with a total other than zero and the
// list is open.
void TCadNotaFiscalEntrada::RateiaCentroCustoPorItens() {
  TKvClientDataSet& Ti = cdsTitulosPagar;
  TKvClientDataSet& L = cdsApropriacaoCentroCustos;
  if (CampoConfiguracaoLoja("ApropEstoqueCentroCusto").AsString() != "S" || !TemTituloPagar(Ti) || !L.Active() ||
      Ti.FieldByName("VALORTOTAL").AsBCD().EhZero())
    return;
  // The title has to be posted along the way, so its mode is noted here and restored at the end;
  // GeraTituloPagar relies on getting it back in edit.
  const bool Editando = Ti.EmEdicao();
  if (!Editando) Ti.Edit();
  // The lines will come from the items, so the title no longer follows a template.
  if (!Ti.FieldByName("FK_RATEIOCENTROCUSTO").IsNull()) Ti.FieldByName("FK_RATEIOCENTROCUSTO").Clear();
  // The lines are the posted title's.
  Ti.Post();
  // All former lines go, those typed by hand included, so that running this again does not double
  // them.
  ApagaLinhasEntrada(L);
  // The invoice total and the title total are passed separately because they can differ, for
  // instance by the title's discount and credit.
  for (const RegrasTotaisNotaEntrada::TLinhaCentroCusto& C : RegrasTotaisNotaEntrada::RateiaCentroCustoPorItens(
           ItensCentroCusto(), DataSet().FieldByName("VALORTOTAL").AsBCD(), Ti.FieldByName("VALORTOTAL").AsBCD())) {
    L.Append();
    L.FieldByName("FK_TITULOPAGARRECEBER").SetAsInteger(Ti.FieldByName("PK").AsInteger());
    L.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
    L.FieldByName("FK_CENTROCUSTO").SetAsInteger(C.CentroCusto);
    L.FieldByName("CODIGOCENTROCUSTO").SetAsInteger(InteiroDaLinha("CENTROCUSTO", "CODIGOCENTROCUSTO", C.CentroCusto));
    L.FieldByName("DESCRICAOCENTROCUSTO").SetAsString(TextoDaLinha("CENTROCUSTO", "DESCRICAO", C.CentroCusto));
    L.FieldByName("PERCENTUAL").SetAsFloat(static_cast<double>(C.Percentual.ParaReal()));
    L.FieldByName("VALOR").SetAsBCD(C.Valor);
    L.FieldByName("DATA").SetAsDateTime(Ti.FieldByName("DATAEMISSAO").AsDateTime());
    L.FieldByName("DEBITOCREDITO").SetAsString("D");
    L.FieldByName("DESCRICAOHISTORICO").SetAsString(Ti.FieldByName("DESCRICAOHISTORICO").AsString());
    L.Post();
  }
  if (Editando) Ti.Edit();
}

// Expects the title in edit. A financial value of 1000.00 with a discount of 50.00 and a credit of
// 30.00 gives an original value of 1000.00 and a total of 920.00.
void TCadNotaFiscalEntrada::AtualizaValoresTitulo(const TDecimal& ValorFinanceiro) {
  TKvClientDataSet& Ti = cdsTitulosPagar;
  TKvClientDataSet& N = DataSet();
  Ti.FieldByName("VALORORIGINAL").SetAsBCD(ValorFinanceiro.ComEscala(2));
  Ti.FieldByName("VALORTOTAL")
      .SetAsBCD((ValorFinanceiro - Ti.FieldByName("VALORDESCONTO").AsBCD() - Ti.FieldByName("VALORCREDITO").AsBCD())
                    .ComEscala(2));
  // A title without a condition takes the default of the invoice's entity, even if a count was
  // typed. GeraTituloPagar compares the condition before and after this call for that reason.
  if (Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() == 0)
    if (const int Padrao = InteiroDaLinha("ENTIDADES", "FK_CONDICAOPAGAMENTO", N.FieldByName("FK_ENTIDADES").AsInteger()))
      Ti.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(Padrao);
  if (Ti.FieldByName("FK_HISTORICOS").AsInteger() == 0) {
    // The column arrives as text; empty is tested first because stoi throws when there is no
    // number to read.
    const std::string Historico = ColunaOperacao("FK_HISTORICO");
    if (const int Pk = Historico.empty() ? 0 : std::stoi(Historico)) {
      Ti.FieldByName("FK_HISTORICOS").SetAsInteger(Pk);
      Ti.FieldByName("DESCRICAOHISTORICO").SetAsString(TextoDaLinha("HISTORICO", "DESCRICAO", Pk));
    } else {
      // The history key stays empty on this path, so each recalculation writes this text again
      // over whatever was typed: "TITULO A PAGAR 1234" for invoice 1234.
      Ti.FieldByName("DESCRICAOHISTORICO").SetAsString("TITULO A PAGAR " + N.FieldByName("CODIGONOTA").AsString());
    }
  }
  // Comes last, so the apportionments are worked out on the new total.
  Apropriacoes.Recalcula();
}

// Brings the title in line with the invoice, or deletes it when it has no reason to exist.
// RegeraParcelas forces new installments; a zero ValorAnterior stands for the total the title
// holds now. A title that remains is left in edit.
void TCadNotaFiscalEntrada::GeraTituloPagar(bool RegeraParcelas, TDecimal ValorAnterior) {
  TKvClientDataSet& N = DataSet();
  TKvClientDataSet& Ti = cdsTitulosPagar;
  auto* Financeiro = static_cast<TTituloEntrada*>(FTitulo.get());
  if (!N.Active() || !N.EmEdicao() || !Ti.Active()) return;
  const TDecimal V = ValorFinanceiroNota();
  const bool Parcelado = TemTituloPagar(Ti) && (Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() != 0 ||
                                              Ti.FieldByName("QUANTIDADEPARCELAS").AsInteger() != 0);
  // Any one of these is enough to drop the title: a value of zero at two places, neither condition
  // nor count, or an operation that makes no title.
  if (V.ComEscala(2).EhZero() || !Parcelado || ColunaOperacao("GERAFINANCEIRO") != "S") {
    ApagaLinhasEntrada(Ti);
    Financeiro->HabilitaFinanceiro(false);
    Financeiro->HabilitaCampos();
    return;
  }
  if (!Ti.EmEdicao()) Ti.Edit();
  // Must be read before AtualizaValoresTitulo overwrites it. If a new discount takes the total
  // from 1000.00 to 900.00, the 1000.00 kept here is the base for rescaling.
  if (ValorAnterior.EhZero()) ValorAnterior = Ti.FieldByName("VALORTOTAL").AsBCD();
  Ti.FieldByName("FK_ENTIDADES").SetAsInteger(N.FieldByName("FK_ENTIDADES").AsInteger());
  for (const char* Data : {"DATALANCAMENTO", "DATAEMISSAO"})
    Ti.FieldByName(Data).SetAsDateTime(N.FieldByName("DATAEMISSAO").AsDateTime());
  Ti.FieldByName("DOCUMENTO")
      .SetAsString(RegrasNotaSaida::DocumentoTitulo(N.FieldByName("CODIGONOTA").AsInteger(),
                                                    CampoConfiguracaoLoja("TamanhoNumeroTitulo").AsInteger()));
  TCondicaoEntrada Condicao = CondicaoEntrada(Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger());
  if (Condicao.NumeroParcelas != 0) Ti.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(Condicao.NumeroParcelas);
  const int CondicaoAntes = Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger();
  AtualizaValoresTitulo(V);
  // The entity's default condition may have just been filled in, so its plan, flags and count are
  // read again. A typed count of 2 becomes 3 if that condition has 3 installments.
  if (Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() != CondicaoAntes) {
    Condicao = CondicaoEntrada(Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger());
    if (Condicao.NumeroParcelas != 0) Ti.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(Condicao.NumeroParcelas);
  }
  // The installments are the posted title's.
  Ti.Post();
  Ti.Edit();
  TKvClientDataSet& P = cdsParcelasPagar;
  const int Parcelas = Ti.FieldByName("QUANTIDADEPARCELAS").AsInteger();
  // The substitution tax includes its FCP part. This and the IPI go along with the "S" or "N"
  // flags that tell whether each falls on the first installment.
  const TDecimal ST = N.FieldByName("VALORICMSSUBTRIBUT").AsBCD() + N.FieldByName("VALORFCPST").AsBCD();
  const TDecimal Ipi = N.FieldByName("TOTALIPI").AsBCD();
  const TDecimal Total = Ti.FieldByName("VALORTOTAL").AsBCD();
  const std::string FlagST = Condicao.IcmsST1aParcela ? "S" : "N", FlagIpi = Condicao.Ipi1aParcela ? "S" : "N";
  P.DisableControls();
  // Without a former total or existing rows there is nothing to rescale, so the installments are
  // made anew. Otherwise a total going from 1000.00 to 1200.00 rescales them, and an equal total
  // leaves them untouched.
  if (ValorAnterior.EhZero() || P.IsEmpty() || RegeraParcelas)
    GeraParcelasTitulo(0, Parcelas, Ti, P, Condicao.Parcelamento, FlagST, ST, FlagIpi, Ipi);
  else if (Total.ComEscala(2) != ValorAnterior.ComEscala(2))
    RecalculaValoresParcelas(P, Parcelas, FlagST, ValorAnterior, Total, ST, FlagIpi, Ipi);
  P.EnableControls();
  // Needs the final total already in the title, and returns it in edit as it was found.
  RateiaCentroCustoPorItens();
  Financeiro->HabilitaFinanceiro(true);
  for (const char* Lista : {"ParcelasPagar", "ApropriacaoClassFinanceira", "ApropriacaoAreas", "ApropriacaoCentroCustos"})
    if (TKvToolBarDetalhe* Barra = Detalhe(Lista)->Barra) Barra->ModoConsulta();
  Financeiro->HabilitaCampos();
}

// Lays a plan over installments that already exist: rows are found by number and none is created,
// so the title must have been generated before.
void TCadNotaFiscalEntrada::ParcelasDoPlano(const std::vector<GeracaoNotaEntrada::TParcelaPlano>& Plano) {
  TKvClientDataSet& Ti = cdsTitulosPagar;
  TKvClientDataSet& P = cdsParcelasPagar;
  if (!TemTituloPagar(Ti) || !P.Active()) return;
  const auto Escreve = [&P](const TDecimal& Valor) {
    for (const char* Campo : {"VALORPARCELA", "VALORTOTAL", "VALOREMABERTOPARCELA"})
      P.FieldByName(Campo).SetAsBCD(Valor.ComEscala(2));
  };
  P.DisableControls();
  // All values are cleared first because plan lines are added to their row. Two lines for number
  // 1, of 60.00 and 40.00, give 100.00, and a row the plan does not mention ends at zero.
  for (P.First(); !P.Eof(); P.Next()) {
    P.Edit();
    Escreve(TDecimal());
    P.Post();
  }
  const TDateTime Emissao = Ti.FieldByName("DATAEMISSAO").AsDateTime();
  TDecimal Soma;
  for (const GeracaoNotaEntrada::TParcelaPlano& Linha : Plano) {
    Soma += Linha.Valor;
    if (!P.Locate("NUMERODAPARCELA", {TValor::Inteiro32(Linha.Numero)}, 0)) continue;
    // Days count from the title's issue date: 30 days after 10 March is 9 April. The due date
    // stays there even on a non-working day; only the forecast date moves to a working one.
    const TDateTime Vencimento = Emissao + Linha.Dias;
    P.Edit();
    for (const char* Campo : {"DATAVENCIMENTO", "DATAPRAZODESCONTO", "DATAPRAZOMULTA"})
      P.FieldByName(Campo).SetAsDateTime(Vencimento);
    P.FieldByName("DATAPREVISAO").SetAsDateTime(ProximoDiaUtilEmpresa(Vencimento));
    Escreve(P.FieldByName("VALORPARCELA").AsBCD() + Linha.Valor);
    // A type of 0 in the plan keeps the one the installment already has.
    if (Linha.TipoPagamento != 0) P.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(Linha.TipoPagamento);
    P.Post();
  }
  const TDecimal Total = Ti.FieldByName("VALORTOTAL").AsBCD();
  const int Parcelas = Ti.FieldByName("QUANTIDADEPARCELAS").AsInteger();
  // When the plan does not add up to the title, say 900.00 against 1000.00, the rows are rescaled
  // from the plan's sum to the title's total. A zero sum gives no base to scale from, so it is
  // skipped.
  if (Total.ComEscala(2) != Soma.ComEscala(2) && Parcelas > 0 && !Soma.EhZero()) {
    const TCondicaoEntrada Condicao = CondicaoEntrada(Ti.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger());
    TKvClientDataSet& N = DataSet();
    RecalculaValoresParcelas(P, Parcelas, Condicao.IcmsST1aParcela ? "S" : "N", Soma, Total,
                             N.FieldByName("VALORICMSSUBTRIBUT").AsBCD() + N.FieldByName("VALORFCPST").AsBCD(),
                             Condicao.Ipi1aParcela ? "S" : "N", N.FieldByName("TOTALIPI").AsBCD());
  }
  P.EnableControls();
}
