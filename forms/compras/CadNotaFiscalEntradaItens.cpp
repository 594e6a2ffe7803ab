// The incoming invoice's items: the refusals of a new item and its cost
// centre, the product's purchase data loaded into the item, the net unit
// value, total, weights, stock and taxable quantities, the quantity below the
// orders' refused, and the item's taxes recomputed as its values change.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/compras/ItemNotaEntrada.h"

namespace {

namespace RIE = RegrasItemNotaEntrada;

// A null setting falls back to Padrao, while a stored 0 is kept and means no decimals.
int CasasEntrada(const char* Coluna, int Padrao) {
  const TField& F = CampoConfiguracaoLoja(Coluna);
  return F.IsNull() ? Padrao : F.AsInteger();
}

// Keeps null apart from key 0, so that the defaults rule can tell an empty column from a filled
// one.
std::optional<int> ChaveOuVazio(const TField& F) {
  if (F.IsNull()) return std::nullopt;
  return F.AsInteger();
}
// Writes only a difference: with 5 in the field, key 5 assigns nothing, key 7 writes 7 and no key
// clears it. A field already null is not cleared again.
void EscreveChave(TField& F, const std::optional<int>& Chave) {
  if (!Chave) {
    if (!F.IsNull()) F.Clear();
  } else if (F.IsNull() || F.AsInteger() != *Chave) {
    F.SetAsInteger(*Chave);
  }
}
// A null field is written even when Valor is zero, so after the call the column holds a number and
// not null.
void EscreveDecimal(TField& F, const TDecimal& Valor) {
  if (F.IsNull() || F.AsBCD() != Valor) F.SetAsBCD(Valor);
}
// An equal text is not assigned again, which keeps an unchanged column from counting as edited.
void EscreveTexto(TField& F, const std::string& Texto) {
  if (F.AsString() != Texto) F.SetAsString(Texto);
}

// The item's tax columns by the rules' fields.
struct TColunaImposto {
  // Column name in cdsItensNota; CalculaImpostos hands it to Item(), so it must exist in that
  // dataset.
  const char* Campo;
  // Plain function pointers suffice because the macro's lambdas capture nothing.
  TDecimal (*Le)(const TValoresTributosItem&);
  void (*Escreve)(TValoresTributosItem&, const TDecimal&);
};
// Makes one table row from a column and a member name. The member's name is pasted into both
// lambdas, so reading and writing cannot point to different members.
#define KV_IMPOSTO(Coluna, Membro)                                            \
  {                                                                           \
    Coluna, [](const TValoresTributosItem& I) { return I.Membro.Decimal(); }, \
        [](TValoresTributosItem& I, const TDecimal& V) { I.Membro = V; }      \
  }
// CalculaImpostos walks this table twice, once to load the rule's values and once to store them. A
// tax column missing here would neither reach the rule nor come back from it.
const TColunaImposto ColunasImpostoEntrada[] = {
    KV_IMPOSTO("VALORTOTAL", ValorTotal),
    KV_IMPOSTO("FRETEPROPORCIONAL", FreteProporcional),
    KV_IMPOSTO("SEGUROPROPORCIONAL", SeguroProporcional),
    KV_IMPOSTO("DESPACESSORIAPROPORCIONAL", DespAcessoriaProporcional),
    KV_IMPOSTO("DESCONTOPROPORCIONAL", DescontoProporcional),
    KV_IMPOSTO("REDUCAOICMS", ReducaoIcms),
    KV_IMPOSTO("BASEICMS", BaseIcms),
    KV_IMPOSTO("ALIQUOTAICMS", AliquotaIcms),
    KV_IMPOSTO("VALORICMS", ValorIcms),
    KV_IMPOSTO("IVASUBSTTRIB", IvaSubstTrib),
    KV_IMPOSTO("REDUCAOICMSSUBSTTRIB", ReducaoIcmsSubstTrib),
    KV_IMPOSTO("BASEICMSSUBSTTRIB", BaseIcmsSubstTrib),
    KV_IMPOSTO("ALIQUOTAICMSSUBSTTRIB", AliquotaIcmsSubstTrib),
    KV_IMPOSTO("VALORICMSSUBSTTRIB", ValorIcmsSubstTrib),
    KV_IMPOSTO("BASEFCPST", BaseFCPST),
    KV_IMPOSTO("PERCFCPST", PercFCPST),
    KV_IMPOSTO("VALORFCPST", ValorFCPST),
    KV_IMPOSTO("BASEIPI", BaseIpi),
    KV_IMPOSTO("ALIQUOTAIPI", AliquotaIpi),
    KV_IMPOSTO("VALORIPI", ValorIpi),
    KV_IMPOSTO("BASEPIS", BasePis),
    KV_IMPOSTO("ALIQUOTAPIS", AliquotaPis),
    KV_IMPOSTO("VALORPIS", ValorPis),
    KV_IMPOSTO("BASECOFINS", BaseCofins),
    KV_IMPOSTO("ALIQUOTACOFINS", AliquotaCofins),
    KV_IMPOSTO("VALORCOFINS", ValorCofins),
};
#undef KV_IMPOSTO

// The order is a contract with the tax dialog: column C travels at place PrimeiraColunaTributacao
// + C, both going and coming back. The 34 columns take places 16 to 49, so inserting one shifts
// all that follow it.
const char* const ColunasTributacaoEntrada[] = {
    "FK_ORIGEMMERCADORIA", "FK_SITUACAOTRIBUTARIAICMS", "REDUCAOICMS", "BASEICMS", "ALIQUOTAICMS", "VALORICMS",
    "IVASUBSTTRIB", "REDUCAOICMSSUBSTTRIB", "BASEICMSSUBSTTRIB", "ALIQUOTAICMSSUBSTTRIB", "VALORICMSSUBSTTRIB",
    "BASEFCPST", "PERCFCPST", "VALORFCPST", "BASEICMSSTANTERIOR", "PERCICMSSTANTERIOR", "VALORICMSSTANTERIOR",
    "BASEFCPSTANTERIOR", "PERCFCPSTANTERIOR", "VALORFCPSTANTERIOR", "VALORICMSSUBSTITUTO",
    "FK_SITUACAOTRIBUTARIAIPI", "FK_ENQUADRAMENTOIPI", "BASEIPI", "ALIQUOTAIPI", "VALORIPI",
    "FK_SITUACAOTRIBUTARIAPIS", "BASEPIS", "ALIQUOTAPIS", "VALORPIS",
    "FK_SITUACAOTRIBUTARIACOFINS", "BASECOFINS", "ALIQUOTACOFINS", "VALORCOFINS"};
// The values ahead of the columns in ValoresTributacao: 7 flags, 5 item amounts and 4 invoice or
// operation values make 16. It must change together with that list.
constexpr size_t PrimeiraColunaTributacao = 16;

// Searching backwards from position 0 can match only at the start, so this is a prefix test. It
// decides whether a column travels as an integer key or as decimal text.
bool ColunaChave(std::string_view Coluna) { return Coluna.rfind("FK_", 0) == 0; }
// A null key travels as 0 and Tributacao turns 0 back into null. Decimals travel as text, which
// keeps their exact digits.
TValorRotina ValorTributacao(const TField& F, bool Chave) {
  if (Chave) return F.IsNull() ? 0 : F.AsInteger();
  return F.AsBCD().ParaTexto();
}

// Carries the behaviour of the item's edit area. Entering a control stores its value in an
// "AoEntrar" field; leaving it compares and, on a change, recomputes what depends on it. The usual
// order is net unit value, stock quantity, total, weights and then taxes, as the later ones read
// the earlier. The form holds the object in FItens, since the hooked events keep a pointer to it.
class TItensEntrada {
public:
  // Both members are references into the form, so this object must not be used after the form is
  // gone.
  explicit TItensEntrada(TCadNotaFiscalEntrada& Nota) : T(Nota), I(Nota.cdsItensNota()) {}

  // Hooks the controls, the dataset events and the toolbar. It is meant to run once per form: the
  // events are chained, so a second call would run the handlers twice.
  void Liga() {
    // The product is compared by its shown text and not by its key; LigaAdicionais relies on this
    // when it clears the stored text.
    Entra("DbLCBCodProduto", [this] { ProdutoAoEntrar = Lookup("DbLCBCodProduto")->LeText(); });
    Ao("DbLCBCodProduto", [this] { SaiProduto(); });
    Entra("DbLCBUnidade", [this] { UnidadeAoEntrar = Item("FK_UNIDADEMEDIDA").AsInteger(); });
    Ao("DbLCBUnidade", [this] { SaiUnidade(); });
    // Both quantity controls share one stored pair and one exit handler; the flag, captured by
    // value, tells which of the two was left.
    for (const bool Estoque : {false, true}) {
      const char* Nome = Estoque ? "DbENQuantidadeEstoque" : "DbENQuantidadeItem";
      Entra(Nome, [this] { QuantidadeAoEntrar = Quantidades(); });
      Ao(Nome, [this, Estoque] { SaiQuantidade(Estoque); });
    }
    // Gross value and discount are compared as a pair, since a change in either one alters the net
    // unit value.
    for (const char* Nome : {"DbENValorUnitarioBruto", "DbENPercentualDesconto"}) {
      Entra(Nome, [this] { PrecoAoEntrar = Precos(); });
      Ao(Nome, [this] { SaiPreco(); });
    }
    Entra("DbENValorTotal", [this] { TotalAoEntrar = Item("VALORTOTAL").AsBCD(); });
    // A typed total changes only the taxes; the unit value and the quantity stay as they are.
    Ao("DbENValorTotal", [this] {
      if (Editando() && Item("VALORTOTAL").AsBCD() != TotalAoEntrar) CalculaImpostos();
    });
    Entra("DBLCBNatureza", [this] { NaturezaAoEntrar = Item("FK_NATUREZAFISCAL").AsInteger(); });
    Ao("DBLCBNatureza", [this] { SaiNatureza(); });
    // Taxable quantity and taxable unit value share TributavelAoEntrar. That works because the
    // entry into either control stores its own value afresh.
    Entra("DBENQuantidadeTributavel", [this] { TributavelAoEntrar = Item("QUANTIDADETRIBUTAVEL").AsBCD(); });
    Ao("DBENQuantidadeTributavel", [this] {
      if (!Editando() || Item("QUANTIDADETRIBUTAVEL").AsBCD() == TributavelAoEntrar) return;
      // The quantity typed decides the unit value here, and the handler below does the reverse.
      // Writing the field does not run the other control's exit handler, so the two do not chase
      // each other.
      EscreveDecimal(Item("VALORUNITARIOTRIBUTAVEL"),
                     RIE::ValorUnitarioTributavel(Item("VALORTOTAL").AsBCD(), Item("QUANTIDADETRIBUTAVEL").AsBCD(),
                                                  CasasValoresEntrada()));
    });
    Entra("DBENValorUnitarioTributavel", [this] { TributavelAoEntrar = Item("VALORUNITARIOTRIBUTAVEL").AsBCD(); });
    Ao("DBENValorUnitarioTributavel", [this] {
      if (!Editando() || Item("VALORUNITARIOTRIBUTAVEL").AsBCD() == TributavelAoEntrar) return;
      EscreveDecimal(Item("QUANTIDADETRIBUTAVEL"),
                     RIE::QuantidadeTributavel(Item("VALORTOTAL").AsBCD(), Item("VALORUNITARIOTRIBUTAVEL").AsBCD(),
                                               CasasQtdeEntrada()));
    });
    // The earlier handler is copied into Antes before being replaced and runs first. The
    // parameters are set at the moment the list is queried, so they follow the item's current
    // variant.
    if (auto* Unidade = Lookup("DbLCBUnidade"))
      Unidade->OnBeforeAtivaSelect = [this, Unidade, Antes = Unidade->OnBeforeAtivaSelect](TComponent* S) {
        if (Antes) Antes(S);
        Unidade->Params.ParamByName("iPkUnidadeEstoque").Value = TValor::Inteiro32(UnidadeEstoque());
        // Without an open item dataset or variant column the key passed is 0.
        const TField* Grade = I.Active() ? I.FindField("FK_GRADEPRODUTO") : nullptr;
        Unidade->Params.ParamByName("iPkGradeProduto").Value = TValor::Inteiro32(Grade ? Grade->AsInteger() : 0);
      };
    // The prefix depends on the invoice's supplier, which may change while the form is open, so it
    // is worked out again before the list is queried.
    if (auto* Natureza = Lookup("DBLCBNatureza"))
      Natureza->OnBeforeAtivaSelect = [this, Natureza, Antes = Natureza->OnBeforeAtivaSelect](TComponent* S) {
        if (Antes) Antes(S);
        Natureza->Params.ParamByName("sPreFixo").Value = TValor::Texto(PrefixoNatureza());
      };
    // The form's own insert handler runs before NovoItem, so the cost centre put in here is
    // written last.
    T.cdsItensNota().AfterInsert = [this, Antes = T.cdsItensNota().AfterInsert](TClientDataSet& D) {
      if (Antes) Antes(D);
      NovoItem();
    };
    // Another row may be another product, so the cached stock unit is dropped.
    T.cdsItensNota().AfterScroll = [this, Antes = T.cdsItensNota().AfterScroll](TClientDataSet& D) {
      if (Antes) Antes(D);
      FUnidadeEstoque = 0;
      // Only an item being browsed leaves its cost centre for the next new one; a centre in a row
      // still being edited is not taken yet.
      if (!I.EmEdicao() && !D.FieldByName("FK_CENTROCUSTO").IsNull())
        UltimoCentroCusto = D.FieldByName("FK_CENTROCUSTO").AsInteger();
      if (!I.EmEdicao()) HabilitaLotesSeries();
    };
    // The two buttons start disabled, and HabilitaLotesSeries enables them according to the
    // current item.
    if (TKvToolBarDetalhe* Barra = T.Detalhe("ItensNota")->Barra) {
      for (const auto& [Nome, Dica] : {std::pair{"BtnLotes", "Lote de Produtos"},
                                      std::pair{"BtnNumeroSerie", "Números de Série do Produto"}}) {
        TBitBtn* Botao = Barra->AcrescentaBotao(T, Nome);
        Botao->SetHint(Dica);
        Botao->SetShowHint(true);
        Botao->SetEnabled(false);
      }
      dynamic_cast<TControl*>(T.FindComponent("BtnLotes"))->OnClick = [this](TComponent*) { AbreLotes(); };
      dynamic_cast<TControl*>(T.FindComponent("BtnNumeroSerie"))->OnClick = [this](TComponent*) { AbreSeries(); };
      // The edit rules come first. The grid selection is closed because it cannot run while an
      // item is being edited.
      EncadeiaEvento(Barra->OnAfterModoEdicao, [this] {
        ModoEdicao();
        MostraSelecaoGrade(false);
        HabilitaLotesSeries();
      });
      EncadeiaEvento(Barra->OnAfterModoConsulta, [this] {
        MostraSelecaoGrade(true);
        HabilitaLotesSeries();
        // The taxes of an item browsed are seen read-only.
        if (auto* Botao = dynamic_cast<TControl*>(T.FindComponent("BtnTributacao"))) Botao->SetEnabled(true);
      });
    }
    // The form starts with no item in edit, so the initial state matches the browsing one.
    MostraSelecaoGrade(true);
    // These values come from the calculations, so typing them directly is closed; taxes are
    // changed through the tax dialog.
    for (const char* Campo : {"VALORUNITARIO", "BASEICMS", "VALORICMS", "BASEICMSSUBSTTRIB", "VALORICMSSUBSTTRIB",
                              "BASEIPI", "VALORIPI", "VALORPIS", "VALORCOFINS"})
      if (TWinControl* C = T.Detalhe("ItensNota")->Controles[Campo]) HabilitaEdicao(C, false);
  }

  // The product's purchase data for the invoice's operation and supplier.
  // The product's purchase data of the current item's variant, read again
  // for another variant, operation or supplier.
  bool LeProdutoCompra() {
    // The dataset serves as a one-entry cache, keyed by variant, operation and supplier. Answers
    // whether the product has data, and leaves the dataset on its row for the caller to read.
    TKvClientDataSet& P = T.cdsInformacoesProdutoCompra;
    const std::tuple<int, int, int> Chave{Item("FK_GRADEPRODUTO").AsInteger(), Nota("FK_OPNOTAFISCAL").AsInteger(),
                                          Nota("FK_ENTIDADES").AsInteger()};
    // Without a variant nothing is read, and the data of the previous one stays loaded.
    if (std::get<0>(Chave) == 0) return false;
    // Being open is part of the test, so a caller can force a new reading just by closing the
    // dataset.
    if (!P.Active() || Chave != ProdutoLido) {
      P.Close();
      // Brings the parameter list from the provider, so it has to come before the values are
      // assigned.
      P.FetchParams();
      P.Params.ParamByName("IFK_Empresa").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
      P.Params.ParamByName("IFK_OpNotaFiscal").Value = TValor::Inteiro32(std::get<1>(Chave));
      P.Params.ParamByName("IFK_Entidade").Value = TValor::Inteiro32(std::get<2>(Chave));
      P.Params.ParamByName("IFK_GradeProduto").Value = TValor::Inteiro32(std::get<0>(Chave));
      P.Abre();
      // Recorded only after the opening succeeds; if it throws, the dataset is still closed and
      // the next call reads again.
      ProdutoLido = Chave;
    }
    // An empty answer is kept as well: the same key gives false again without another query.
    return !P.IsEmpty();
  }

  // Loads the product's data and the item's present values into two structures, lets the rule
  // merge them, and writes the result back. Sobrescreve is true when the product was chosen or
  // changed and false for a generated item, whose copied columns must survive. The item has to be
  // in edit.
  void CarregaInformacoesProduto(bool Sobrescreve) {
    TKvClientDataSet& P = T.cdsInformacoesProdutoCompra;
    // Reloaded: the product's data may have changed since.
    P.Close();
    // With no variant or no data for it the item stays untouched.
    if (!LeProdutoCompra()) return;
    const auto Dec = [&P](const char* C) { return P.FieldByName(C).AsBCD(); };
    const auto Int = [&P](const char* C) { return P.FieldByName(C).AsInteger(); };
    const auto Txt = [&P](const char* C) { return P.FieldByName(C).AsString(); };
    const RIE::TProdutoCompra Produto{.FK_TipoProduto = Int("IFK_TIPOPRODUTO"),
                                      .FK_UnidadeCompra = Int("IFK_UNIDADECOMPRA"),
                                      .ClassificacaoFiscalIpi = Txt("CCLASSIFICACAOFISCALIPI"),
                                      .FK_OrigemMercadoria = Int("IFK_ORIGEMMERCADORIA"),
                                      .FK_SituacaoTributariaIcms = Int("IFK_SITUACAOTRIBUTARIAICMS"),
                                      .AliquotaIcms = Dec("NALIQUOTAICMS"),
                                      .IvaSubstTrib = Dec("NIVASUBSTTRIB"),
                                      .ReducaoIcmsST = Dec("NREDUCAOICMSST"),
                                      .AliquotaIcmsST = Dec("NALIQUOTAICMSST"),
                                      .FK_SituacaoTributariaIpi = Int("IFK_SITUACAOTRIBUTARIAIPI"),
                                      .FK_EnquadramentoIpi = Int("IFK_ENQUADRAMENTOIPI"),
                                      .AliquotaIpi = Dec("NALIQUOTAIPI"),
                                      .FK_SituacaoTributariaPis = Int("IFK_SITUACAOTRIBUTARIAPIS"),
                                      .AliquotaPis = Dec("NALIQUOTAPIS"),
                                      .FK_SituacaoTributariaCofins = Int("IFK_SITUACAOTRIBUTARIACOFINS"),
                                      .AliquotaCofins = Dec("NALIQUOTACOFINS"),
                                      .FK_NaturezaFiscal = Int("IFK_NATUREZAFISCAL"),
                                      .IncorporaNoTotal = Txt("SINCORPORANOTOTAL"),
                                      .GeraFinanceiro = Txt("SGERAFINANCEIRO"),
                                      .PrecoUltimaCompra = Dec("NPRECOULTIMACOMPRA"),
                                      .PrimeiroLancamento = Txt("SPRIMEIROLANCAMENTO"),
                                      .FK_EstoqueLcto1 = Int("IFK_ESTOQUELCTO1")};
    // Keys go as optional values so that the rule can see an empty one. The product type is the
    // exception: it goes as 0 when missing, and 0 is turned back into null when it is written.
    RIE::TPadroesItem Padroes{.FK_TipoProduto = Item("FK_TIPOPRODUTO").AsInteger(),
                              .FK_UnidadeMedida = ChaveOuVazio(Item("FK_UNIDADEMEDIDA")),
                              .ClassificacaoIpi = Item("CLASSIFICACAOIPI").AsString(),
                              .FK_OrigemMercadoria = ChaveOuVazio(Item("FK_ORIGEMMERCADORIA")),
                              .FK_EnquadramentoIpi = ChaveOuVazio(Item("FK_ENQUADRAMENTOIPI")),
                              .FK_SituacaoTributariaIpi = ChaveOuVazio(Item("FK_SITUACAOTRIBUTARIAIPI")),
                              .AliquotaIpi = Item("ALIQUOTAIPI").AsBCD(),
                              .FK_SituacaoTributariaIcms = ChaveOuVazio(Item("FK_SITUACAOTRIBUTARIAICMS")),
                              .AliquotaIcms = Item("ALIQUOTAICMS").AsBCD(),
                              .IvaSubstTrib = Item("IVASUBSTTRIB").AsBCD(),
                              .AliquotaIcmsSubstTrib = Item("ALIQUOTAICMSSUBSTTRIB").AsBCD(),
                              .ReducaoIcmsSubstTrib = Item("REDUCAOICMSSUBSTTRIB").AsBCD(),
                              .FK_SituacaoTributariaPis = ChaveOuVazio(Item("FK_SITUACAOTRIBUTARIAPIS")),
                              .AliquotaPis = Item("ALIQUOTAPIS").AsBCD(),
                              .FK_SituacaoTributariaCofins = ChaveOuVazio(Item("FK_SITUACAOTRIBUTARIACOFINS")),
                              .AliquotaCofins = Item("ALIQUOTACOFINS").AsBCD(),
                              .ValorUnitario = Item("VALORUNITARIO").AsBCD(),
                              .ValorUnitarioBruto = Item("VALORUNITARIOBRUTO").AsBCD(),
                              .FK_NaturezaFiscal = ChaveOuVazio(Item("FK_NATUREZAFISCAL")),
                              .IncorporaNoTotal = Item("INCORPORANOTOTAL").AsString(),
                              .GeraFinanceiro = Item("GERAFINANCEIRO").AsString()};
    const int Finalidade = Nota("FK_FINALIDADEEMISSAONF").AsInteger();
    // The rule works on Padroes in place. Its answer says only whether the unit value is to be
    // taken, which is why the price is written apart from the columns below.
    const bool Preco = RIE::CarregaInformacoesProduto(Padroes, Produto, Sobrescreve, Finalidade);
    EscreveChave(Item("FK_TIPOPRODUTO"),
                 Padroes.FK_TipoProduto ? std::optional<int>(Padroes.FK_TipoProduto) : std::nullopt);
    EscreveChave(Item("FK_UNIDADEMEDIDA"), Padroes.FK_UnidadeMedida);
    EscreveTexto(Item("CLASSIFICACAOIPI"), Padroes.ClassificacaoIpi);
    EscreveChave(Item("FK_ORIGEMMERCADORIA"), Padroes.FK_OrigemMercadoria);
    EscreveChave(Item("FK_ENQUADRAMENTOIPI"), Padroes.FK_EnquadramentoIpi);
    EscreveChave(Item("FK_SITUACAOTRIBUTARIAIPI"), Padroes.FK_SituacaoTributariaIpi);
    EscreveDecimal(Item("ALIQUOTAIPI"), Padroes.AliquotaIpi);
    EscreveChave(Item("FK_SITUACAOTRIBUTARIAICMS"), Padroes.FK_SituacaoTributariaIcms);
    EscreveDecimal(Item("ALIQUOTAICMS"), Padroes.AliquotaIcms);
    EscreveDecimal(Item("IVASUBSTTRIB"), Padroes.IvaSubstTrib);
    EscreveDecimal(Item("ALIQUOTAICMSSUBSTTRIB"), Padroes.AliquotaIcmsSubstTrib);
    EscreveDecimal(Item("REDUCAOICMSSUBSTTRIB"), Padroes.ReducaoIcmsSubstTrib);
    EscreveChave(Item("FK_SITUACAOTRIBUTARIAPIS"), Padroes.FK_SituacaoTributariaPis);
    EscreveDecimal(Item("ALIQUOTAPIS"), Padroes.AliquotaPis);
    EscreveChave(Item("FK_SITUACAOTRIBUTARIACOFINS"), Padroes.FK_SituacaoTributariaCofins);
    EscreveDecimal(Item("ALIQUOTACOFINS"), Padroes.AliquotaCofins);
    // For other purposes the work ends here: purpose 2, for instance, gets the unit, the
    // classifications and the tax rates, but no price, weights, nature or lot changes.
    if (Finalidade != 1 && Finalidade != 4) return;
    if (Preco) {
      EscreveDecimal(Item("VALORUNITARIOBRUTO"), Padroes.ValorUnitarioBruto);
      // The net value must follow the new gross value at once, because the callers compute the
      // total from the net one.
      CalculaValorUnitario();
    }
    CalculaPesos();
    EscreveChave(Item("FK_NATUREZAFISCAL"), Padroes.FK_NaturezaFiscal);
    EscreveTexto(Item("INCORPORANOTOTAL"), Padroes.IncorporaNoTotal);
    EscreveTexto(Item("GERAFINANCEIRO"), Padroes.GeraFinanceiro);
    // Lots already entered take the posting and the stock that come with the product's nature.
    AtualizaLotes(Produto.PrimeiroLancamento, Produto.FK_EstoqueLcto1);
    HabilitaLotesSeries();
    // This only informs the user; the item keeps its other values and stays in edit.
    if (RIE::FaltaNatureza(Padroes))
      Mensagem(std::string(RIE::MensagemSemNatureza) + Item("CODIGOPRODUTO").AsString(), 1);
  }

  // Every item from its product's data for the invoice's operation and
  // supplier, overwriting, with its values and taxes.
  void RecalculaItensDoProduto() {
    // Goes through the whole dataset, posting item after item, so no item should be in edit when
    // it is called. The key kept in Atual brings the user back to the same row.
    if (!I.Active() || I.IsEmpty()) return;
    const int Atual = I.FieldByName("PK").AsInteger();
    for (I.First(); !I.Eof(); I.Next()) {
      I.Edit();
      FUnidadeEstoque = 0;
      // Closes the product data and reads it again, and CalculaPesos below reuses that reading.
      CarregaInformacoesProduto(true);
      // The total has to precede the taxes, which take VALORTOTAL as input.
      CalculaValorTotal();
      CalculaPesos();
      CalculaImpostos();
      I.Post();
    }
    I.Locate("PK", {TValor::Inteiro32(Atual)}, 0);
  }

  // The quantities and unit values at the store's decimals.
  void AjustaPictures() {
    auto& Controles = T.Detalhe("ItensNota")->Controles;
    // A column without a numeric edit is passed over. With both store settings null, quantities
    // show 3 decimals and values 2.
    const auto Picture = [&Controles](const char* Campo, int Casas) {
      if (auto* E = dynamic_cast<TKvDbEditNum*>(Controles[Campo])) E->AtribuiPicture(MascaraNumerica(14, Casas));
    };
    for (const char* Campo : {"QUANTIDADEITEM", "QUANTIDADEESTOQUE"}) Picture(Campo, CasasQtdeEntrada());
    for (const char* Campo : {"VALORUNITARIOBRUTO", "VALORUNITARIO", "VALORUNITARIOTRIBUTAVEL"})
      Picture(Campo, CasasValoresEntrada());
  }

  // The add buttons that differ: the product's registration on the
  // variant's product, answering a product whose first variant the item
  // takes; the production order's, whose answer is not taken.
  // "Seleção Grade" with the store's grids, for browsing items only.
  void MostraSelecaoGrade(bool Navegando) {
    if (auto* Botao = dynamic_cast<TControl*>(T.FindComponent("BtnLancaGrade"))) {
      // Visibility follows the store's setting, and enabling follows the mode: SelecaoGrade itself
      // does nothing while an item is in edit.
      Botao->SetVisible(CampoConfiguracaoLoja("GradeProduto").AsString() == "S");
      Botao->SetEnabled(Navegando);
    }
  }

  void LigaAdicionais() {
    // Opens the product registration on the product of the item's variant, or on 0 when the item
    // has none.
    if (auto* Produto = Lookup("DbLCBCodProduto"))
      Produto->OnClickBtnAdicional = [this, Produto](TComponent*, int& Chave) {
        // The key answered to the lookup is 0; the variant is put in by this handler, because the
        // registration returns a product and the lookup holds variants.
        Chave = 0;
        const int Grade = I.Active() ? Item("FK_GRADEPRODUTO").AsInteger() : 0;
        const TValor Atual = Grade ? ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade) : TValor();
        const int Escolhido = AbreRotinaNomeada(
            "AbreCadProdutos", &T,
            std::vector<TValorRotina>{Atual.EhInteiro() ? static_cast<int>(Atual.ComoInteiro()) : 0, 1});
        // The dialog may be opened while browsing; a product chosen then changes nothing.
        if (Escolhido == 0 || !I.EmEdicao()) return;
        // A product without any variant gives 0 and leaves the item as it was.
        if (const int Variante = PkDaLinha("GRADEPRODUTO", {{"FK_PRODUTOS", TValor::Inteiro32(Escolhido)}})) {
          Produto->AtribuiValorChave(TValor::Inteiro32(Variante));
          // Clearing the stored text makes SaiProduto see a change even if the same product was
          // chosen, so its data is loaded again.
          ProdutoAoEntrar.clear();
          SaiProduto();
        }
      };
    if (auto* Ordem = Lookup("DbLCBOrdemProducao")) {
      Ordem->AtribuiBotaoAdicional(true);
      Ordem->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
        const int Atual = I.Active() ? Item("FK_ORDEMPRODUCAO").AsInteger() : 0;
        AbreRotinaNomeada("AbreCadOrdemProducao", &T, Atual);
        Chave = 0;
      };
    }
  }

  // "Seleção Grade": the items as the grid selection, the quantities per
  // variant chosen for the operation's entry, and each row applied: 0 takes
  // the variant's item away, another quantity changes it or makes a new
  // item from its product; then the items renumbered.
  void SelecaoGrade() {
    // The invoice must be in edit and the item must not, since the loops below move through the
    // items and post them. A current item that is a service also ends it here.
    if (!T.DataSet().EmEdicao() || !I.Active() || I.EmEdicao() || (!I.IsEmpty() && Servico())) return;
    Selecao.Close();
    // The scratch dataset starts afresh on every call, so rows of an earlier selection do not come
    // back.
    CriaSelecaoGrade(Selecao);
    for (I.First(); !I.Eof(); I.Next()) {
      Selecao.Append();
      for (const auto& [Para, De] :
           {std::pair{"CalcFK_GradeProduto", "FK_GRADEPRODUTO"}, std::pair{"CalcCodigoProduto", "CODIGOPRODUTO"},
            std::pair{"CalcPrecoUnitario", "VALORUNITARIOBRUTO"}, std::pair{"CalcQuantidade", "QUANTIDADEITEM"}})
        Selecao.FieldByName(Para).SetValue(I.FieldByName(De).Value());
      Selecao.Post();
    }
    // Until the dialog is accepted only the scratch rows were touched, so leaving it keeps the
    // items as they were.
    if (!AbreSelQtdesGradeProdutos(&T, Selecao, Nota("FK_OPNOTAFISCAL").AsInteger(), 0, false, "E",
                                   Nota("FK_ENTIDADES").AsInteger(), Nota("DATAEMISSAO").AsDateTime(), nullptr, false,
                                   false, 0))
      return;
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
      const TDecimal Quantidade = Selecao.FieldByName("CalcQuantidade").AsBCD();
      const int Variante = Selecao.FieldByName("CalcFK_GradeProduto").AsInteger();
      // For a variant with 5 in its item, a selected 0 deletes the item, 5 leaves it alone and 8
      // edits it. For a variant without an item, 0 is skipped and 8 makes a new one.
      if (I.Locate("FK_GRADEPRODUTO", {TValor::Inteiro32(Variante)}, 0)) {
        if (Quantidade.EhZero()) {
          I.Delete();
          continue;
        }
        if (Quantidade == I.FieldByName("QUANTIDADEITEM").AsBCD()) continue;
        I.Edit();
      } else {
        if (Quantidade.EhZero()) continue;
        I.Append();
        // The key and the invoice are set before the product is loaded, as in the other places
        // that make items.
        Item("PK").SetAsInteger(LeGenerator("G_ITENSNOTAENTRADA"));
        Item("FK_NOTAFISCALENTRADA").SetValue(T.DataSet().FieldByName("PK").Value());
        Item("FK_GRADEPRODUTO").SetAsInteger(Variante);
        Item("CODIGOPRODUTO").SetValue(Selecao.FieldByName("CalcCodigoProduto").Value());
        Item("DESCRICAOPRODUTO").SetValue(Selecao.FieldByName("CalcDescricaoProduto").Value());
        FUnidadeEstoque = 0;
        // Comes before the quantity and the price because it overwrites the item's defaults; the
        // price from the selection must win over the product's.
        CarregaInformacoesProduto(true);
      }
      EscreveDecimal(Item("QUANTIDADEITEM"), Quantidade);
      EscreveDecimal(Item("VALORUNITARIOBRUTO"), Selecao.FieldByName("CalcPrecoUnitario").AsBCD());
      CalculaValorUnitario();
      FUnidadeEstoque = 0;
      // The unit is known by now, either from the existing item or from the product just loaded,
      // and the conversion depends on it.
      ConverteQuantidadeEstoque();
      CalculaValorTotal();
      CalculaPesos();
      CalculaImpostos();
      I.Post();
    }
    // Deletions leave gaps in the numbering and new items come at the end, so renumbering waits
    // until the rows are all applied.
    if (TKvToolBarDetalhe* Barra = T.Detalhe("ItensNota")->Barra) Barra->RenumeraItens(0, 0);
  }

  // Recomputes only the total; the taxes need a separate call to CalculaImpostos.
  void RecalculaValor() {
    if (I.EmEdicao()) CalculaValorTotal();
  }

  // An item made by a generation, in edit with its copied columns: the
  // product's data where empty, its lookups shown, the stock quantity, the
  // total, the weights and the taxes.
  void CompletaGerado() {
    // The caller appends the item, copies its columns and posts it afterwards; outside an edit
    // nothing is done.
    if (!I.EmEdicao()) return;
    FUnidadeEstoque = 0;
    // False keeps the copied columns, such as unit, price and tax rates, and fills just the empty
    // ones.
    CarregaInformacoesProduto(false);
    // The conversion below takes its factor from the unit lookup's rows, so the lookups are
    // refreshed first.
    for (const char* Nome : {"DbLCBCodProduto", "DbLCBUnidade"})
      if (TKvDbLookupComboBox* L = Lookup(Nome)) L->AtualizaExibicao();
    ConverteQuantidadeEstoque();
    CalculaValorTotal();
    CalculaPesos();
    CalculaImpostos();
  }

  // Gives only the stock of the nature; 0 stands for no current item, no nature found or a nature
  // without stock.
  int EstoqueDaNatureza() { return EstoqueNatureza().first; }

  // Copies the item's columns into the rule's structure, computes there and writes the results
  // back. The total must be up to date before the call, because it enters as given.
  void CalculaImpostos() {
    if (!I.EmEdicao()) return;
    TValoresTributosItem V;
    V.FK_GradeProdutos = Item("FK_GRADEPRODUTO").AsInteger();
    V.FK_TipoProduto = Item("FK_TIPOPRODUTO").AsInteger();
    V.FK_SituacaoTributariaIcms = Item("FK_SITUACAOTRIBUTARIAICMS").AsInteger();
    V.FK_SituacaoTributariaIpi = Item("FK_SITUACAOTRIBUTARIAIPI").AsInteger();
    V.FK_SituacaoTributariaPis = Item("FK_SITUACAOTRIBUTARIAPIS").AsInteger();
    V.FK_SituacaoTributariaCofins = Item("FK_SITUACAOTRIBUTARIACOFINS").AsInteger();
    for (const auto& C : ColunasImpostoEntrada) C.Escreve(V, Item(C.Campo).AsBCD());
    // These settings belong to the operation, the supplier and the invoice, not to the item, so a
    // change in any of them requires the items' taxes to be computed again.
    const RIE::TNotaEntradaTributacao Contexto{
        .CalculaIcmsSubstTrib = T.ColunaOperacao("CALCULAICMSSUBSTTRIB"),
        .SimplesNacional = TextoFornecedor("SIMPLESNACIONAL"),
        .AbateIcmsBasePisCofins = TextoFornecedor("ABATEICMSBASEPISCOFINS"),
        .FreteSeguroDespAcessBaseIpi = Nota("FRETESEGURODESPACESSBASEIPI").AsString(),
        .FK_TipoCalculoIcms = Nota("FK_TIPOCALCULOICMS").AsInteger()};
    RIE::CalculaImpostosItem(V, Contexto);
    // VALORTOTAL goes into the rule but is not stored back: it belongs to CalculaValorTotal or, on
    // a complementary invoice, to the user.
    for (const auto& C : ColunasImpostoEntrada)
      if (std::string_view(C.Campo) != "VALORTOTAL") EscreveDecimal(Item(C.Campo), C.Le(V));
  }

  // Builds the argument list of the tax dialog, in which only the position identifies a value.
  // Places 0 to 6 are flags, 7 to 11 item amounts, 12 to 15 invoice and operation values, 16 to 49
  // the tax columns, and 50 the last flag.
  std::vector<TValorRotina> ValoresTributacao() {
    const std::string Simples = TextoFornecedor("SIMPLESNACIONAL");
    const auto Sim = [this](const char* Coluna) { return T.ColunaOperacao(Coluna) == "S" ? 1 : 0; };
    // The first value is 1 while the item is only browsed. In the fourth, a supplier with "S" in
    // SIMPLESNACIONAL turns the ICMS off unless the operation calculates the substitution: ICMS
    // "S" alone then gives 0, with the substitution also "S" it gives 1.
    std::vector<TValorRotina> V{I.EmEdicao() ? 0 : 1,
                                1,
                                Simples,
                                (Sim("CALCULAICMS") && Simples != "S") || Sim("CALCULAICMSSUBSTTRIB") ? 1 : 0,
                                Sim("CALCULAIPI"),
                                Sim("CALCULAPIS"),
                                Sim("CALCULACOFINS")};
    for (const char* Coluna : {"VALORTOTAL", "FRETEPROPORCIONAL", "SEGUROPROPORCIONAL", "DESPACESSORIAPROPORCIONAL",
                               "DESCONTOPROPORCIONAL"})
      V.push_back(ValorTributacao(Item(Coluna), false));
    V.push_back(ValorTributacao(Nota("VALORMERCADORIAS"), false));
    V.push_back(Nota("FK_TIPOCALCULOICMS").AsInteger());
    V.push_back(Nota("FRETESEGURODESPACESSBASEIPI").AsString());
    V.push_back(T.ColunaOperacao("RECALCULOAUTOMATICOIMPOSTOS"));
    for (const char* Coluna : ColunasTributacaoEntrada) V.push_back(ValorTributacao(Item(Coluna), ColunaChave(Coluna)));
    // Appended after the tax columns, at place 50, so their first place stays at 16.
    V.push_back(TextoFornecedor("ABATEICMSBASEPISCOFINS") == "S" ? 1 : 0);
    return V;
  }

  // Opens the tax dialog and takes its answers back through the same list. An item without a
  // variant does not open it.
  void Tributacao() {
    if (!I.Active() || I.IsEmpty() || Item("FK_GRADEPRODUTO").AsInteger() == 0) return;
    std::vector<TValorRotina> V = ValoresTributacao();
    // The dialog also opens for an item being browsed, to show its taxes; the answers are taken
    // only with the item in edit.
    if (!AbreRotinaNomeadaValores("AbreTributacaoNFEntrada", &T, V) || !I.EmEdicao()) return;
    // Reads the answers by the same positions used to send them: BASEICMS is column 3 of the list
    // and comes back at place 19.
    for (size_t C = 0; C < std::size(ColunasTributacaoEntrada); ++C) {
      TField& F = Item(ColunasTributacaoEntrada[C]);
      const TValorRotina& Valor = V[PrimeiraColunaTributacao + C];
      // std::get throws when the value holds another type, so the dialog must answer with the
      // types sent: integers for the keys and text for the decimals. A key answered as 0 clears
      // the column.
      if (ColunaChave(F.FieldName())) EscreveChave(F, std::get<int>(Valor) ? std::optional<int>(std::get<int>(Valor)) : std::nullopt);
      else EscreveDecimal(F, TDecimal::DeTexto(std::get<std::string>(Valor)));
    }
    // The proportional amounts sit before the tax columns, at places 8 to 11, and are stored only
    // when the answer is text. The total at place 7 is not taken back.
    for (const auto& [Lugar, Coluna] :
         {std::pair{8, "FRETEPROPORCIONAL"}, std::pair{9, "SEGUROPROPORCIONAL"},
          std::pair{10, "DESPACESSORIAPROPORCIONAL"}, std::pair{11, "DESCONTOPROPORCIONAL"}})
      if (const auto* Texto = std::get_if<std::string>(&V[Lugar])) EscreveDecimal(Item(Coluna), TDecimal::DeTexto(*Texto));
  }

  // The item saved with a quantity below the orders' is refused.
  void ConfereGravacao() {
    // Runs at the item's save and stops the save button's process when something is refused. The
    // quantities are checked first; only then may the user be asked about lots and serial numbers.
    if (!I.EmEdicao()) return;
    const auto Interrompe = [this] {
      if (TKvToolBarDetalhe* Barra = T.Detalhe("ItensNota")->Barra; Barra && Barra->BotaoGrava())
        Barra->BotaoGrava()->InterrompeProcesso();
    };
    // Item quantity first, then stock quantity; the first refusal is shown and ends the check, so
    // one message appears at a time.
    for (const bool Estoque : {false, true})
      if (const auto Recusa = RecusaQuantidade(Estoque)) {
        Mensagem(*Recusa, 1);
        Interrompe();
        return;
      }
    // This may open the lot and serial dialogs, and the save goes on only if the quantities agree
    // afterwards.
    if (!AcertaLotesSeries()) Interrompe();
  }

private:
  TField& Item(const char* Campo) { return I.FieldByName(Campo); }
  TField& Nota(const char* Campo) { return T.DataSet().FieldByName(Campo); }
  TKvDbLookupComboBox* Lookup(const char* Nome) { return dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent(Nome)); }
  // Finds the control whose focus events are to be hooked. A lookup is a composite, and the focus
  // goes to its inner edit, so that one is answered in its place. Null when there is no such
  // control.
  TWinControl* Alvo(const char* Nome) {
    auto* C = dynamic_cast<TWinControl*>(T.FindComponent(Nome));
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    return C;
  }
  // A control that the form does not have is passed over, so its handler is simply not hooked.
  void Ao(const char* Nome, std::function<void()> Saida) {
    if (TWinControl* C = Alvo(Nome)) EncadeiaEvento(C->OnExit, std::move(Saida));
  }
  void Entra(const char* Nome, std::function<void()> Entrada) {
    if (TWinControl* C = Alvo(Nome)) EncadeiaEvento(C->OnEnter, std::move(Entrada));
  }
  // Leaving for a cancel checks and computes nothing; leaving for the
  // item's save does both before it saves.
  bool Editando() {
    // With no known destination the exit counts as an ordinary one, and the handlers do their
    // work.
    const TWinControl* Destino = T.ControleEntrando();
    return I.EmEdicao() && !(Destino && Destino->Name().rfind("BtnCancela", 0) == 0);
  }
  bool Servico() { return RIE::ItemServico(Item("FK_TIPOPRODUTO").AsInteger()); }
  // Gives an empty text when there is no supplier or the column holds no text, so comparisons with
  // "S" then read as no. The value is looked up again on every call.
  std::string TextoFornecedor(const char* Coluna) {
    const int Fornecedor = Nota("FK_ENTIDADES").AsInteger();
    const TValor Valor = Fornecedor ? ValorCampoPorPk("ENTIDADES", Coluna, Fornecedor) : TValor();
    return Valor.Tipo() == TTipoValor::Texto ? Valor.ComoTexto() : std::string();
  }
  // On purpose 2 the user types the item's total, so CalculaValorTotal must not overwrite it.
  bool TotalDigitado() { return Nota("FK_FINALIDADEEMISSAONF").AsInteger() == 2; }

public:
  // An item needs the operation and the supplier, because its product data is read by both. Only
  // the first one missing is told, and the add button's process is stopped.
  void ConfereInclusao() {
    TKvToolBarDetalhe* Barra = T.Detalhe("ItensNota")->Barra;
    std::string Recusa;
    if (Nota("FK_OPNOTAFISCAL").AsInteger() == 0)
      Recusa = "Tipo de Nota não definido.";
    else if (Nota("FK_ENTIDADES").AsInteger() == 0)
      Recusa = RotuloParte() + " não definido.";
    if (Recusa.empty()) return;
    Mensagem(Recusa, 1);
    if (Barra && Barra->BotaoInclue()) Barra->BotaoInclue()->InterrompeProcesso();
  }

private:
  // "Fornecedor" or "Cliente", as the supplier's label reads.
  std::string RotuloParte() {
    // The label is found through the control it gives focus to, so the message follows whatever
    // caption the form shows at that moment.
    if (TWinControl* Parte = T.ControleDoCampo("FK_ENTIDADES"); Parte && Parte->Parent())
      for (TControl* C : Parte->Parent()->Controls())
        if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Parte) return L->Caption();
    return "Fornecedor";
  }

  // The invoice's cost centre comes first, then that of the last item browsed: with 0 on the
  // invoice and 7 on that item the new one gets 7, and with neither the column stays empty.
  void NovoItem() {
    const int Centro = Nota("FK_CENTROCUSTO").AsInteger();
    if (Centro != 0)
      Item("FK_CENTROCUSTO").SetAsInteger(Centro);
    else if (UltimoCentroCusto != 0)
      Item("FK_CENTROCUSTO").SetAsInteger(UltimoCentroCusto);
    FUnidadeEstoque = 0;
  }

  // Takes over a product just chosen: its code, description and control flags from the lookup, its
  // purchase data, then the stock quantity, the total and the taxes.
  void SaiProduto() {
    TKvDbLookupComboBox* Produto = Lookup("DbLCBCodProduto");
    if (!Editando() || !Produto) return;
    const std::string Texto = Produto->LeText();
    // The same text means that no other product was chosen, so values changed by hand in the item
    // are not loaded over.
    if (Texto == ProdutoAoEntrar || Item("FK_GRADEPRODUTO").IsNull()) return;
    TKvClientDataSet& L = Produto->Dados();
    if (L.Active() && !L.IsEmpty()) {
      EscreveTexto(Item("CODIGOPRODUTO"), L.FieldByName("CODIGOPRODUTO").AsString());
      EscreveTexto(Item("CONTROLALOTEPRODUTO"), L.FieldByName("CONTROLALOTEPRODUTO").AsString());
      EscreveTexto(Item("CONTROLANUMEROSERIE"), L.FieldByName("CONTROLANUMEROSERIE").AsString());
      // The row is still the same, so no scroll clears the cached stock unit; without this the
      // conversion would use the former product's unit.
      FUnidadeEstoque = 0;
      EscreveTexto(Item("DESCRICAOPRODUTO"), L.FieldByName("DESCRICAOALTERNATIVA").AsString());
    }
    CarregaInformacoesProduto(true);
    ConverteQuantidadeEstoque();
    CalculaValorTotal();
    CalculaImpostos();
    // Lots and serial numbers entered so far belong to the former product.
    ApagaLinhas(T.cdsMovtoLoteProduto);
    ApagaLinhas(T.cdsMovtoNumeroSerie);
    // Last, because what can be edited depends on the new product's type, unit and factor.
    ModoEdicao();
  }

  // A new unit changes what the typed quantity means in stock, so the conversion is made again and
  // the lots, whose sum must match it, are erased.
  void SaiUnidade() {
    if (!Editando() || Item("FK_UNIDADEMEDIDA").AsInteger() == UnidadeAoEntrar) return;
    // Stored at once, so leaving again without a new entry does not repeat the work.
    UnidadeAoEntrar = Item("FK_UNIDADEMEDIDA").AsInteger();
    ConverteQuantidadeEstoque();
    // No factor to the stock unit: the user types the quantity.
    if (EstoqueEditavel()) EscreveDecimal(Item("QUANTIDADEESTOQUE"), TDecimal());
    ApagaLinhas(T.cdsMovtoLoteProduto);
    ModoEdicao();
  }

  // Both quantities are kept together, so the exit from either control notices a change in the
  // pair.
  std::pair<TDecimal, TDecimal> Quantidades() {
    return {Item("QUANTIDADEITEM").AsBCD(), Item("QUANTIDADEESTOQUE").AsBCD()};
  }
  std::pair<TDecimal, TDecimal> Precos() {
    return {Item("VALORUNITARIOBRUTO").AsBCD(), Item("PERCENTUALDESCONTO").AsBCD()};
  }

  // Compares one of the two quantities with the order's at the store's decimals. No value means
  // accepted; otherwise it is the text to show.
  std::optional<std::string> RecusaQuantidade(bool Estoque) {
    const TDecimal Digitada = Estoque ? Item("QUANTIDADEESTOQUE").AsBCD() : Item("QUANTIDADEITEM").AsBCD();
    return RIE::RecusaQuantidadePedido(Item("QTDEPEDIDO").AsBCD(), Digitada, CasasQtdeEntrada());
  }

  // Checks the quantity against the orders before looking for a change, so a refused value is told
  // again on each exit until it is corrected.
  void SaiQuantidade(bool Estoque) {
    if (!Editando()) return;
    if (const auto Recusa = RecusaQuantidade(Estoque)) {
      // The item's save refuses it itself.
      const TWinControl* Destino = T.ControleEntrando();
      if (Destino && Destino->Name() == "BtnGravaItensNota") return;
      Mensagem(*Recusa, 1);
      // Keeps the user on the control; the stored pair is not updated, so a corrected quantity is
      // still seen as a change.
      T.MantemFoco();
      return;
    }
    if (Quantidades() == QuantidadeAoEntrar) return;
    QuantidadeAoEntrar = Quantidades();
    // Only the item's quantity is converted. Converting after the stock quantity was typed would
    // overwrite what the user has just entered.
    if (!Estoque) ConverteQuantidadeEstoque();
    CalculaPesos();
    CalculaValorTotal();
    CalculaImpostos();
    // Opened last, because the dialogs receive the quantity that results from the conversion.
    AbreLotesSeries();
  }

  // The lots and serial numbers of an item whose product controls them under
  // a nature posting stock, for its stock quantity (else its quantity).
  void AbreLotesSeries() {
    if (ControlaLote()) AbreLotes();
    if (ControlaSerie()) AbreSeries();
  }

  // The nature's first stock and posting; a stock 0 controls nothing.
  std::pair<int, std::string> EstoqueNatureza() {
    // An item being inserted into an empty dataset still counts, hence the test for editing. The
    // nature is queried on every call, so a nature just changed is seen at once.
    if (!I.Active() || (I.IsEmpty() && !I.EmEdicao())) return {0, ""};
    auto Natureza = ConsultaTela("Faturamento.EstoqueDaNatureza");
    Natureza->Params.ParamByName("PK").Value = TValor::Inteiro32(Item("FK_NATUREZAFISCAL").AsInteger());
    Natureza->Abre();
    if (Natureza->IsEmpty()) return {0, ""};
    return {Natureza->FieldByName("FK_ESTOQUELCTO1").AsInteger(), Natureza->FieldByName("PRIMEIROLANCAMENTO").AsString()};
  }
  // The product's flag is tested before the nature, so the query runs only for products that are
  // controlled.
  bool Controla(const char* Flag) {
    return I.Active() && Item(Flag).AsString() == "S" && EstoqueNatureza().first != 0;
  }
  bool ControlaLote() { return Controla("CONTROLALOTEPRODUTO"); }
  bool ControlaSerie() { return Controla("CONTROLANUMEROSERIE"); }
  // A stock quantity of 0 means that none was converted or typed, and the item's quantity takes
  // its place: 0 in stock with 12 on the item gives 12.
  TDecimal QuantidadeParaEstoque() {
    const TDecimal& QuantidadeEstoque = Item("QUANTIDADEESTOQUE").AsBCD();
    return QuantidadeEstoque.EhZero() ? Item("QUANTIDADEITEM").AsBCD() : QuantidadeEstoque;
  }
  // The dialog is told whether the item is only being browsed, since the button works in both
  // modes. The lots are tied to the item's key and get the nature's stock and posting.
  void AbreLotes() {
    const auto [Estoque, Primeiro] = EstoqueNatureza();
    AbreManLoteProduto(&T, !I.EmEdicao(), T.cdsMovtoLoteProduto, QuantidadeParaEstoque().ParaReal(), Primeiro,
                       Item("PK").AsInteger(), "FK_ItensNotaEntrada", Estoque, Item("FK_GRADEPRODUTO").AsInteger());
  }
  // Takes the same quantity as the lots, but neither the stock nor the posting.
  void AbreSeries() {
    AbreManNumeroSerieProduto(&T, !I.EmEdicao(), T.cdsMovtoNumeroSerie, QuantidadeParaEstoque().ParaReal(),
                              Item("PK").AsInteger(), "FK_ItensNotaEntrada", Item("FK_GRADEPRODUTO").AsInteger());
  }
  // "Lote de Produtos" and "Números de Série do Produto" for the items that control them.
  void HabilitaLotesSeries() {
    // Worked out from the current item, so it has to be called after a scroll and after a change
    // of mode, product or nature.
    const bool Lote = ControlaLote(), Serie = ControlaSerie();
    if (auto* B = dynamic_cast<TControl*>(T.FindComponent("BtnLotes"))) B->SetEnabled(Lote);
    if (auto* B = dynamic_cast<TControl*>(T.FindComponent("BtnNumeroSerie"))) B->SetEnabled(Serie);
  }
  // Compares at the store's decimals, so digits beyond them do not count: lots of 4 and 6 match a
  // quantity of 10. A quantity of zero matches whatever the lots hold, while a closed dataset sums
  // to zero and fails any other quantity.
  bool LotesConferem() {
    const int Casas = CasasQtdeEntrada();
    const TDecimal Q = QuantidadeParaEstoque();
    TKvClientDataSet& L = T.cdsMovtoLoteProduto;
    TDecimal Lotes;
    if (L.Active())
      for (L.First(); !L.Eof(); L.Next()) Lotes += L.FieldByName("QUANTIDADE").AsBCD();
    return Q.EhZero() || Lotes.ComEscala(Casas) == Q.ComEscala(Casas);
  }
  // One row stands for one unit: 3 rows match a quantity of 3, and a fractional one such as 2.5
  // has no matching count. Zero needs no numbers.
  bool SeriesConferem() {
    const TDecimal Q = QuantidadeParaEstoque();
    return Q.EhZero() ||
           TDecimal(T.cdsMovtoNumeroSerie.Active() ? T.cdsMovtoNumeroSerie.RecordCount() : 0, 0) == Q;
  }
public:
  // Checks the current item without asking anything and answers the text of the refusal, empty
  // when there is none. Serial numbers are checked before lots.
  std::string RecusaLotesSeries() {
    if (ControlaSerie() && !SeriesConferem()) return "Quantidade dos Número Séries diferente da Quantidade do Item.";
    if (ControlaLote() && !LotesConferem()) return "Quantidade dos Lotes diferente da Quantidade do Item.";
    return {};
  }

private:
  // Lots or serial numbers that do not make the quantity: "Sim" opens their
  // dialog and checks again, "Não" refuses the item's save.
  bool AcertaLotesSeries() {
    // The dialog may be closed with the difference still there, so the question comes back until
    // the sums agree or the user declines. An item that is not controlled skips the loop.
    if (ControlaLote())
      while (!LotesConferem()) {
        if (Mensagem("Quantidade dos Lotes diferente da Quantidade do Item. Deseja acertar a definição dos Lotes ?", 3) !=
            mrYes)
          return false;
        AbreLotes();
      }
    // Reached only when the lots agree; declining here refuses the save even though the lots were
    // just corrected.
    if (ControlaSerie())
      while (!SeriesConferem()) {
        if (Mensagem("Quantidade dos Números de Série diferente da Quantidade do Item. Deseja acertar a definição dos "
                     "Lotes ?",
                     3) != mrYes)
          return false;
        AbreSeries();
      }
    return true;
  }

  // The net value is computed first because the total is made from it, and the taxes in turn from
  // the total.
  void SaiPreco() {
    if (!Editando() || Precos() == PrecoAoEntrar) return;
    PrecoAoEntrar = Precos();
    CalculaValorUnitario();
    CalculaValorTotal();
    CalculaPesos();
    CalculaImpostos();
  }

  // The nature chosen decides whether the item adds to the total and creates payables, and which
  // stock its lots move.
  void SaiNatureza() {
    if (!Editando() || Item("FK_NATUREZAFISCAL").AsInteger() == NaturezaAoEntrar) return;
    NaturezaAoEntrar = Item("FK_NATUREZAFISCAL").AsInteger();
    TKvDbLookupComboBox* Natureza = Lookup("DBLCBNatureza");
    // The flags come from the lookup's current row; with no rows loaded the item keeps those of
    // the former nature.
    if (!Natureza || !Natureza->Dados().Active() || Natureza->Dados().IsEmpty()) return;
    TKvClientDataSet& N = Natureza->Dados();
    EscreveTexto(Item("INCORPORANOTOTAL"), N.FieldByName("INCORPORANOTOTAL").AsString());
    EscreveTexto(Item("GERAFINANCEIRO"), N.FieldByName("GERAFINANCEIRO").AsString());
    AtualizaLotes(N.FieldByName("PRIMEIROLANCAMENTO").AsString(), N.FieldByName("FK_ESTOQUELCTO1").AsInteger());
    // The new nature may post no stock, in which case lots and serial numbers no longer apply.
    HabilitaLotesSeries();
  }

  // The gross value and the discount are the source and the net value is derived, so it is
  // overwritten on each call.
  void CalculaValorUnitario() {
    EscreveDecimal(Item("VALORUNITARIO"),
                   RIE::ValorUnitarioLiquido(Item("VALORUNITARIOBRUTO").AsBCD(), Item("PERCENTUALDESCONTO").AsBCD(),
                                             CasasValoresEntrada()));
  }
  void CalculaValorTotal() {
    // On a complementary invoice the total is typed, and the calls from the other handlers must
    // leave it alone.
    if (TotalDigitado()) return;
    EscreveDecimal(Item("VALORTOTAL"),
                   RIE::ValorTotalItem(Item("QUANTIDADEITEM").AsBCD(), Item("VALORUNITARIO").AsBCD()));
  }
  void CalculaPesos() {
    // A service has no weight, so both weights are set to zero, which also removes those of a
    // product chosen earlier.
    if (Servico()) {
      EscreveDecimal(Item("PESOBRUTO"), TDecimal());
      EscreveDecimal(Item("PESOLIQUIDO"), TDecimal());
      return;
    }
    // Normally answered from the data already loaded; when the product has none the weights stay
    // as they were.
    if (!LeProdutoCompra()) return;
    TKvClientDataSet& P = T.cdsInformacoesProdutoCompra;
    EscreveDecimal(Item("PESOBRUTO"),
                   RIE::PesoItem(Item("QUANTIDADEITEM").AsBCD(), P.FieldByName("NPESOBRUTO").AsBCD()));
    EscreveDecimal(Item("PESOLIQUIDO"),
                   RIE::PesoItem(Item("QUANTIDADEITEM").AsBCD(), P.FieldByName("NPESOLIQUIDO").AsBCD()));
  }

  // The product's stock unit, from the lookup or the variant's product.
  int UnidadeEstoque() {
    const TField* Grade = I.Active() ? I.FindField("FK_GRADEPRODUTO") : nullptr;
    // A cached 0 means not read yet, so whatever changes the item's variant has to reset it. A
    // product without a stock unit also stays at 0 and is looked up again on the next call.
    if (FUnidadeEstoque == 0 && Grade && Grade->AsInteger() != 0) {
      const TValor Produto = ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade->AsInteger());
      if (Produto.EhInteiro()) {
        const int Pk = static_cast<int>(Produto.ComoInteiro());
        const TValor Unidade = ValorCampoPorPk("PRODUTOS", "FK_UNIDADEESTOQUE", Pk);
        FUnidadeEstoque = Unidade.EhInteiro() ? static_cast<int>(Unidade.ComoInteiro()) : 0;
        const TValor Controla = ValorCampoPorPk("PRODUTOS", "CONTROLAESTOQUE", Pk);
        // Filled together with the unit, so ControlaEstoque is valid only after UnidadeEstoque has
        // run for the current item.
        ControlaEstoque = Controla.Tipo() == TTipoValor::Texto && Controla.ComoTexto() == "S";
      }
    }
    return FUnidadeEstoque;
  }
  // The factor comes from the current row of the unit lookup. Zero covers both a missing factor
  // and a lookup with no rows.
  TDecimal FatorUnidade() {
    TKvDbLookupComboBox* Unidade = Lookup("DbLCBUnidade");
    if (!Unidade || !Unidade->Dados().Active() || Unidade->Dados().IsEmpty()) return TDecimal();
    TField* Fator = Unidade->Dados().FindField("NFATOR");
    return Fator ? Fator->AsBCD() : TDecimal();
  }
  bool EstoqueEditavel() {
    // Called as a statement of its own because it also sets ControlaEstoque; inside the argument
    // list below the order of evaluation would not be guaranteed.
    const int Estoque = UnidadeEstoque();
    return RIE::QuantidadeEstoqueEditavel(ControlaEstoque, Item("FK_UNIDADEMEDIDA").AsInteger(), Estoque,
                                          FatorUnidade());
  }
  // The quantity in the stock unit when the units differ by a known factor;
  // with no factor the user types it.
  void ConverteQuantidadeEstoque() {
    const int Unidade = Item("FK_UNIDADEMEDIDA").AsInteger(), Estoque = UnidadeEstoque();
    const TDecimal Fator = FatorUnidade();
    // Asks for a conversion only when both units are known, they differ and there is a factor:
    // item unit 3 against stock unit 1 with factor 12 is converted, while 3 against 3 is not.
    if (Unidade != 0 && Estoque != 0 && Unidade != Estoque && !Fator.EhZero()) {
      TKvClientDataSet& C = T.cdsConverteUnidadeMedida;
      C.Close();
      C.FetchParams();
      C.Params.ParamByName("iPkUnidadeOrigem").Value = TValor::Inteiro32(Unidade);
      C.Params.ParamByName("iPkGradeProduto").Value = TValor::Inteiro32(Item("FK_GRADEPRODUTO").AsInteger());
      C.Params.ParamByName("nQuantidade").Value = TValor::Decimal(Item("QUANTIDADEITEM").AsBCD());
      // Only the converted quantity is wanted, so the unit value goes as zero.
      C.Params.ParamByName("nValorUnitario").Value = TValor::Decimal(TDecimal());
      C.Abre();
      // An empty answer leaves the stock quantity at its former value.
      if (!C.IsEmpty()) EscreveDecimal(Item("QUANTIDADEESTOQUE"), C.FieldByName("NQUANTIDADECONVERTIDA").AsBCD());
    } else if (!EstoqueEditavel() && Fator.EhZero()) {
      // There is nothing to convert and the user cannot type it, so zero is stored;
      // QuantidadeParaEstoque then falls back to the item's quantity.
      EscreveDecimal(Item("QUANTIDADEESTOQUE"), TDecimal());
    }
  }

  // Brings the lots already entered in line with the nature. The posting is written to all of
  // them, but a stock of 0 leaves the one they have.
  void AtualizaLotes(const std::string& EntradaSaida, int Estoque) {
    TKvClientDataSet& L = T.cdsMovtoLoteProduto;
    if (!L.Active()) return;
    for (L.First(); !L.Eof(); L.Next()) {
      L.Edit();
      L.FieldByName("ENTRADASAIDA").SetAsString(EntradaSaida);
      if (Estoque) L.FieldByName("FK_ESTOQUE").SetAsInteger(Estoque);
      L.Post();
    }
  }
  static void ApagaLinhas(TKvClientDataSet& D) {
    if (!D.Active()) return;
    // Deleting shortens the dataset, so it takes the first row until none is left; stepping with
    // Next after a deletion could skip rows.
    while (!D.IsEmpty()) {
      D.First();
      D.Delete();
    }
  }

public:
  // Taxable quantity and value make sense only with a taxable unit. Without one, both controls are
  // closed and both columns set to zero.
  void MostraUnidadeTributavel() {
    if (!I.EmEdicao()) return;
    const bool Escolhida = Item("FK_UNIDADETRIBUTAVEL").AsInteger() != 0;
    for (const char* Campo : {"QUANTIDADETRIBUTAVEL", "VALORUNITARIOTRIBUTAVEL"}) {
      if (TWinControl* C = T.Detalhe("ItensNota")->Controles[Campo]) HabilitaEdicao(C, Escolhida);
      if (!Escolhida) EscreveDecimal(Item(Campo), TDecimal());
    }
  }

private:
  // The stock quantity typed only without a known factor, the total only on
  // a complementary invoice, the unit free on a service.
  void ModoEdicao() {
    // Opens, closes and marks controls by the item's present state, so it is called again whenever
    // the product or the unit changes. It may also write zeros, not just alter the controls.
    auto& Controles = T.Detalhe("ItensNota")->Controles;
    if (TWinControl* C = Controles["QUANTIDADEESTOQUE"]) HabilitaEdicao(C, EstoqueEditavel());
    if (TWinControl* C = Controles["VALORTOTAL"]) HabilitaEdicao(C, TotalDigitado());
    if (TWinControl* C = Controles["FK_UNIDADEMEDIDA"]) HabilitaEdicao(C, !Servico());
    // A normal invoice or a return asks for the unit, the quantities and the gross value.
    const int Finalidade = Nota("FK_FINALIDADEEMISSAONF").AsInteger();
    const bool Exige = Finalidade == 1 || Finalidade == 4;
    // A service does not have to give its unit, and the stock quantity is required only when the
    // user is the one who types it.
    for (const auto& [Campo, Exigido] :
         {std::pair{"FK_UNIDADEMEDIDA", Exige && !Servico()}, std::pair{"QUANTIDADEITEM", Exige},
          std::pair{"QUANTIDADEESTOQUE", Exige && EstoqueEditavel()}, std::pair{"VALORUNITARIOBRUTO", Exige}})
      if (TWinControl* C = Controles[Campo])
        if (TKovraProp* Kovra = KovraDe(*C)) Kovra->SetObrigatorio(Exigido);
    // Same case as the last one in ConverteQuantidadeEstoque: with no factor, no typing and no two
    // different units, a stock quantity left from before is set to zero.
    if (I.EmEdicao() && !EstoqueEditavel() && FatorUnidade().EhZero() &&
        !(Item("FK_UNIDADEMEDIDA").AsInteger() != 0 && UnidadeEstoque() != 0 &&
          Item("FK_UNIDADEMEDIDA").AsInteger() != UnidadeEstoque()))
      EscreveDecimal(Item("QUANTIDADEESTOQUE"), TDecimal());
    MostraUnidadeTributavel();
  }

  // Gathers the supplier's country and state and the company's state, from which the rule makes
  // the prefix that filters the list of natures.
  std::string PrefixoNatureza() {
    const int Fornecedor = Nota("FK_ENTIDADES").AsInteger();
    // Values used when the data is missing: without a supplier the rule gets country 1 and state
    // 0.
    int Pais = 1, Estado = 0;
    if (const int Endereco = Fornecedor
                                 ? PkDaLinha("ENTIDADESENDERECOS", {{"FK_ENTIDADES", TValor::Inteiro32(Fornecedor)},
                                                                    {"FK_TIPOENDERECOS", TValor::Inteiro32(2)}})
                                 : 0) {
      // The state comes from the supplier's address of type 2; without such an address it stays 0.
      // The country is read from the supplier itself.
      const TValor E = ValorCampoPorPk("ENTIDADESENDERECOS", "FK_ESTADOS", Endereco);
      Estado = E.EhInteiro() ? static_cast<int>(E.ComoInteiro()) : 0;
    }
    if (Fornecedor)
      if (const TValor P = ValorCampoPorPk("ENTIDADES", "FK_PAISES", Fornecedor); P.EhInteiro())
        Pais = static_cast<int>(P.ComoInteiro());
    int EstadoEmpresa = 0;
    if (const TValor E = ValorCampoPorPk("EMPRESAS", "FK_ESTADOS", KvAmbiente().PkEmpresa()); E.EhInteiro())
      EstadoEmpresa = static_cast<int>(E.ComoInteiro());
    return RIE::PrefixoNatureza(Pais, Estado, EstadoEmpresa);
  }

  TCadNotaFiscalEntrada& T;
  TKvClientDataSet& I;
  // Values stored on entry, here and in the fields below, mean something only between the entry
  // and the exit of their control.
  std::string ProdutoAoEntrar;
  // UltimoCentroCusto and FUnidadeEstoque use 0 for none: no item with a cost centre browsed yet,
  // and stock unit still to be read.
  int UnidadeAoEntrar = 0, NaturezaAoEntrar = 0, UltimoCentroCusto = 0, FUnidadeEstoque = 0;
  bool ControlaEstoque = false;
  std::pair<TDecimal, TDecimal> QuantidadeAoEntrar, PrecoAoEntrar;
  TDecimal TotalAoEntrar, TributavelAoEntrar;
  // Key of the product data now loaded. It starts as zeros, which match no real request, since
  // variant 0 is turned away beforehand.
  std::tuple<int, int, int> ProdutoLido;
  // Scratch rows of the grid selection, used only inside SelecaoGrade.
  TKvClientDataSet Selecao;
};

}  // namespace

int CasasValoresEntrada() { return CasasEntrada("CasasDecimaisValores", 2); }
int CasasQtdeEntrada() { return CasasEntrada("CasasDecimaisQtdeEntrada", 3); }

// Must run before the other item methods of the form, as they all go through FItens. It connects
// the two datasets to their providers first, because the handlers hooked afterwards open them.
void TCadNotaFiscalEntrada::LigaItens() {
  ShCProcedures.ChildName = "DMProcedures";
  if (TDMClient* Cliente = DMClient()) ShCProcedures.ParentConnection = &Cliente->SCGeralLoja;
  for (auto [D, Provedor] : {std::pair{&cdsInformacoesProdutoCompra, "dspInformacoesProdutoCompra"},
                             std::pair{&cdsConverteUnidadeMedida, "dspConverteUnidadeEstoque"}}) {
    D->RemoteServer = &ShCProcedures;
    D->ProviderName = Provedor;
  }
  // The events hold a bare pointer to this object. Keeping it in FItens is what makes it outlive
  // this method.
  auto Itens = std::make_shared<TItensEntrada>(*this);
  Itens->Liga();
  Itens->AjustaPictures();
  Itens->LigaAdicionais();
  FItens = Itens;
}

// FItens does not carry the type, so here and in the methods below it is cast back to what
// LigaItens stored, with no check at run time.
void TCadNotaFiscalEntrada::RecalculaItensDoProduto() {
  static_cast<TItensEntrada*>(FItens.get())->RecalculaItensDoProduto();
}

void TCadNotaFiscalEntrada::CarregaInformacoesProduto(bool Sobrescreve) {
  static_cast<TItensEntrada*>(FItens.get())->CarregaInformacoesProduto(Sobrescreve);
}

void TCadNotaFiscalEntrada::SelecaoGradeItens() { static_cast<TItensEntrada*>(FItens.get())->SelecaoGrade(); }

void TCadNotaFiscalEntrada::MostraUnidadeTributavel() {
  static_cast<TItensEntrada*>(FItens.get())->MostraUnidadeTributavel();
}

void TCadNotaFiscalEntrada::ConfereGravacaoItem() { static_cast<TItensEntrada*>(FItens.get())->ConfereGravacao(); }

std::string TCadNotaFiscalEntrada::RecusaLotesSeriesItem() {
  return static_cast<TItensEntrada*>(FItens.get())->RecusaLotesSeries();
}

void TCadNotaFiscalEntrada::ConfereInclusaoItem() { static_cast<TItensEntrada*>(FItens.get())->ConfereInclusao(); }

std::vector<TValorRotina> TCadNotaFiscalEntrada::ValoresTributacaoItem() {
  return static_cast<TItensEntrada*>(FItens.get())->ValoresTributacao();
}

void TCadNotaFiscalEntrada::TributacaoItem() { static_cast<TItensEntrada*>(FItens.get())->Tributacao(); }

void TCadNotaFiscalEntrada::RecalculaValorItem() { static_cast<TItensEntrada*>(FItens.get())->RecalculaValor(); }

void TCadNotaFiscalEntrada::CalculaImpostosItem() { static_cast<TItensEntrada*>(FItens.get())->CalculaImpostos(); }

// Called by the code that makes items from other documents, between copying the columns and
// posting the item.
void TCadNotaFiscalEntrada::CompletaItemGerado() { static_cast<TItensEntrada*>(FItens.get())->CompletaGerado(); }

int TCadNotaFiscalEntrada::EstoqueNaturezaItem() { return static_cast<TItensEntrada*>(FItens.get())->EstoqueDaNatureza(); }
