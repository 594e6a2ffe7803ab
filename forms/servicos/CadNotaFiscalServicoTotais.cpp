// The service invoice's totals on its form: the items read into the rules
// of regras/servicos, their values and the header's written back, the
// client's earlier invoices read again only when the invoice's date,
// number, series or client changed.
#include <memory>
#include <vector>

#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "forms/faturamento/LimitesRetencaoEmpresa.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "forms/faturamento/RotinasNotaFiscal.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "regras/servicos/TotaisNotaServico.h"

namespace {

namespace RNS = RegrasNotaServico;
namespace RTN = RegrasTotaisNota;

// Exactly "S" turns a setting on; an empty or different value counts as off.
bool ServicoSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// Reads the row the dataset stands on, so the caller positions it first. Computed values such as
// VALORTOTAL and BASEICMS are loaded along with the inputs, so one that the rules leave alone goes
// back as it was.
RNS::TItemServico LeItemServico(TClientDataSet& I) {
  const auto V = [&I](const char* C) { return I.FieldByName(C).AsBCD(); };
  const auto S = [&I](const char* C) { return I.FieldByName(C).AsString() == "S"; };
  const auto N = [&I](const char* C) { return I.FieldByName(C).AsInteger(); };
  return {.TemProduto = N("FK_GRADEPRODUTOS") != 0,
          .IncorporaNoTotal = S("INCORPORANOTOTAL"),
          .TributadoInss = S("TRIBUTADOINSS"),
          .Faturamento = S("FATURAMENTO"),
          .TipoCalculoPisCofins = N("FK_TIPOCALCULOPISCOFINS"),
          .SituacaoIcms = N("FK_SITUACAOTRIBUTARIAICMS"),
          .SituacaoPis = N("FK_SITUACAOTRIBUTARIAPIS"),
          .SituacaoCofins = N("FK_SITUACAOTRIBUTARIACOFINS"),
          .Quantidade = V("QUANTIDADEITEM"),
          .ValorUnitario = V("VALORUNITARIO"),
          .AliquotaIcms = V("ALIQUOTAICMS"),
          .ReducaoIcms = V("REDUCAOICMS"),
          .AliquotaPis = V("ALIQUOTAPIS"),
          .AliquotaCofins = V("ALIQUOTACOFINS"),
          .ValorUnitarioPis = V("VALORUNITARIOPIS"),
          .ValorUnitarioCofins = V("VALORUNITARIOCOFINS"),
          .PercentualTotalImpostos = V("PERCENTUALTOTALIMPOSTOS"),
          .DescontoProporcional = V("DESCONTOPROPORCIONAL"),
          .FreteProporcional = V("FRETEPROPORCIONAL"),
          .SeguroProporcional = V("SEGUROPROPORCIONAL"),
          .DespAcessoriaProporcional = V("DESPACESSORIAPROPORCIONAL"),
          .ValorTotal = V("VALORTOTAL"),
          .BaseIcms = V("BASEICMS"),
          .ValorIcms = V("VALORICMS"),
          .BasePis = V("BASEPIS"),
          .ValorPis = V("VALORPIS"),
          .BaseCofins = V("BASECOFINS"),
          .ValorCofins = V("VALORCOFINS"),
          .ValorTotalImpostos = V("VALORTOTALIMPOSTOS")};
}

// The values the rules wrote, into the item's columns that differ; a row
// not being edited is edited and posted only when one differs.
void EscreveItemServico(TClientDataSet& I, const RNS::TItemServico& Item) {
  // The table holds references into Item, not copies, so it must not outlive it.
  const struct {
    const char* Campo;
    const TDecimal& Valor;
  } Valores[] = {{"VALORTOTAL", Item.ValorTotal},       {"DESCONTOPROPORCIONAL", Item.DescontoProporcional},
                 {"BASEICMS", Item.BaseIcms},           {"VALORICMS", Item.ValorIcms},
                 {"BASEPIS", Item.BasePis},             {"VALORPIS", Item.ValorPis},
                 {"BASECOFINS", Item.BaseCofins},       {"VALORCOFINS", Item.ValorCofins},
                 {"VALORTOTALIMPOSTOS", Item.ValorTotalImpostos}};
  bool Muda = false;
  // A null column counts as different even when the computed value is 0, so it ends up holding 0
  // instead of null. Once one of the nine differs, the nine are written together.
  for (const auto& V : Valores) Muda = Muda || I.FieldByName(V.Campo).IsNull() || I.FieldByName(V.Campo).AsBCD() != V.Valor;
  if (!Muda) return;
  // A row the user is typing in stays open: posting it here would save the item in the middle of
  // the edit.
  const bool Editando = I.State() == TDataSetState::dsEdit || I.State() == TDataSetState::dsInsert;
  if (!Editando) I.Edit();
  for (const auto& V : Valores) I.FieldByName(V.Campo).SetAsBCD(V.Valor);
  if (!Editando) I.Post();
}

// Built again for each calculation, so a change of the invoice's date, of its ICMS calculation
// type or of the store's settings takes effect at the next one.
RNS::TContextoItem ContextoItemServico(TClientDataSet& N) {
  return {.DataEmissao = N.FieldByName("DATAEMISSAO").AsDateTime(),
          .TipoCalculoIcms = N.FieldByName("FK_TIPOCALCULOICMS").AsInteger(),
          .SimplesNacional = ServicoSim("SimplesNacional"),
          .AbateIcmsBasePisCofins = ServicoSim("AbateIcmsBasePisCofins"),
          .DespesasNaBasePisCofins = ServicoSim("FreteSeguroDespAcessPisCofins")};
}

void EscreveServico(TClientDataSet& N, const char* Campo, const TDecimal& Valor) {
  TField& F = N.FieldByName(Campo);
  // An equal value is not assigned, so the field does not signal a change that did not happen.
  // Null is replaced even by 0.
  if (F.IsNull() || F.AsBCD() != Valor) F.SetAsBCD(Valor);
}

// The caller owns the dataset. A key without a row leaves it open and empty, which the callers
// test before reading.
std::unique_ptr<TKvClientDataSet> LinhaTotaisServico(const char* Nome, int Chave) {
  auto Q = ConsultaTela(Nome);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave);
  Q->Abre();
  return Q;
}

// The earlier invoices of the client, read again when their parameters changed.
RTN::TRetencoesAnteriores RetencoesAnterioresServico(TCadNotaFiscalServico& Tela) {
  TKvClientDataSet& R = Tela.cdsRetencoesAnterioresNFS;
  TKvClientDataSet& N = Tela.DataSet();
  // The RPS number takes precedence as the limit: with RPS 35 and invoice 120 the limit is 35, and
  // with RPS 0 it is 120.
  const int Rps = N.FieldByName("CODIGORPS").AsInteger();
  const TValor Emissao = TValor::Data(N.FieldByName("DATAEMISSAO").AsDateTime());
  const TValor Nota = TValor::Inteiro32(Rps != 0 ? Rps : N.FieldByName("CODIGONOTA").AsInteger());
  const TValor Serie = TValor::Inteiro32(N.FieldByName("FK_SERIENOTA").AsInteger());
  const TValor Cliente = TValor::Inteiro32(N.FieldByName("FK_ENTIDADES").AsInteger());
  // The parameters still hold the values of the last opening, so comparing them with the invoice's
  // current ones shows whether the rows already read can serve again.
  const auto Igual = [&R](const char* P, const TValor& V) { return R.Params.ParamByName(P).Value == V; };
  // The open test comes first, so closing the dataset, as NovaNota does, is enough to force a new
  // read.
  if (!R.Active() || !Igual("dEmissaoLimite", Emissao) || !Igual("iNotaLimite", Nota) || !Igual("iFk_Serie", Serie) ||
      !Igual("iFk_Cliente", Cliente)) {
    R.Close();
    // FetchParams brings the parameter list from the provider, so the values are assigned after it
    // and before the opening.
    R.FetchParams();
    R.Params.ParamByName("dEmissaoLimite").Value = Emissao;
    R.Params.ParamByName("iNotaLimite").Value = Nota;
    R.Params.ParamByName("iFk_Serie").Value = Serie;
    R.Params.ParamByName("iFk_Cliente").Value = Cliente;
    R.Params.ParamByName("iPkNotaAtual").Value = TValor::Inteiro32(N.Pk());
    R.Open();
  }
  return RetencoesAnterioresLidas(R);
}

}  // namespace

void TCadNotaFiscalServico::CalculaItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida();
  // Only an item being edited is calculated. The results stay in the open row, neither posted nor
  // added to the header; the header follows when the saved item leads to RecalculaTotais.
  if (I.State() != TDataSetState::dsEdit && I.State() != TDataSetState::dsInsert) return;
  RNS::TItemServico Item = LeItemServico(I);
  RNS::CalculaItem(Item, ContextoItemServico(DataSet()));
  EscreveItemServico(I, Item);
}

void TCadNotaFiscalServico::RecalculaTotais() {
  TKvClientDataSet& N = DataSet();
  // The values written below change the fields whose changes ask for this.
  if (FRecalculando || (N.State() != TDataSetState::dsEdit && N.State() != TDataSetState::dsInsert)) return;
  FRecalculando = true;
  // Clears the flag on leaving the method, by a normal end or by an exception; a flag left on
  // would block later recalculations. Being destroyed at the end, it also covers the commission
  // and installment steps, so changes they cause do not start the totals again.
  struct TFim {
    bool& Sinal;
    ~TFim() { Sinal = false; }
  } Fim{FRecalculando};
  TKvClientDataSet& I = cdsItensNotaFiscalSaida();
  // An item still being edited is settled first, so its values are among those read and the row
  // can be left.
  I.CheckBrowseMode();
  // Filled in row order: row K goes to position K - 1, and the write-back further down relies on
  // the same correspondence.
  std::vector<RNS::TItemServico> Itens;
  for (int K = 1; K <= I.RecordCount(); ++K) I.LeRegistro(K, [&] { Itens.push_back(LeItemServico(I)); });

  // Takes the header's inputs as they stand. Operation, person type and country are filled below
  // only when their rows exist; otherwise the structure's own defaults go into the calculation.
  RNS::TNotaServico Nota{.PercentualIss = N.FieldByName("PERCENTUALISS").AsBCD(),
                         .PercPrimeiroDesconto = N.FieldByName("PERCPRIMEIRODESCONT").AsBCD(),
                         .ValorPrimeiroDesconto = N.FieldByName("VALORPRIMEIRODESC").AsBCD(),
                         .ValorSegundoDesconto = N.FieldByName("VALORSEGUNDODESCONT").AsBCD(),
                         .TotalMercadorias = N.FieldByName("TOTALMERCADORIAS").AsBCD(),
                         .BaseIr = N.FieldByName("BASEIR").AsBCD(),
                         .IrCumulativo = ServicoSim("IrCumulativoNFServico"),
                         .Limites = LimitesRetencaoEmpresa()};
  // The withholding rates are read from the operation at each recalculation, so they are not typed
  // on the invoice. The ISS rate is different: it comes from the invoice's own field, where it may
  // have been edited.
  if (const int Operacao = N.FieldByName("FK_OPNOTAFISCAL").AsInteger(); Operacao != 0) {
    auto Op = LinhaTotaisServico("Faturamento.RetencoesDaOperacao", Operacao);
    if (!Op->IsEmpty()) {
      const auto V = [&Op](const char* C) { return Op->FieldByName(C).AsBCD(); };
      Nota.Operacao = {.PercentualInss = V("PERCENTUALINSS"),
                       .PercentualIr = V("PERCENTUALIR"),
                       .PercentualPis = V("PERCENTUALPIS"),
                       .PercentualCofins = V("PERCENTUALCOFINS"),
                       .PercentualCsll = V("PERCENTUALCSLL"),
                       .AbateEquiptosVT = Op->FieldByName("ABATEEQUIPTOSVTRETENCAOINSS").AsString() == "S"};
      Nota.RetemIss = Op->FieldByName("RETEMISS").AsString() == "S";
    }
  }
  if (const int Cliente = N.FieldByName("FK_ENTIDADES").AsInteger(); Cliente != 0) {
    auto C = LinhaTotaisServico("Faturamento.PessoaEPaisDaEntidade", Cliente);
    if (!C->IsEmpty()) {
      Nota.PessoaJuridica = C->FieldByName("PESSOAJURIDICA").AsString() == "S";
      Nota.Pais = C->FieldByName("FK_PAISES").AsInteger();
    }
  }
  const RNS::TContextoItem Contexto = ContextoItemServico(N);
  // The rules work on Itens in place and return the header's totals. The earlier invoices go in as
  // a function, so their query runs only if the rules ask for them.
  const RNS::TTotaisServico T =
      RNS::RecalculaTotais(Nota, Itens, Contexto, [this] { return RetencoesAnterioresServico(*this); });

  // The position is saved before the writing loop moves through the rows, and restored after it so
  // the user stays on the same item.
  const int Atual = I.RecNo();
  I.DisableControls();
  {
    // The sellers' rows are recomputed below, none added for these writes.
    struct TSemSincronizar {
      // Turns the synchronization back on when the inner block ends, even if writing an item
      // throws; otherwise later item changes would no longer reach the sellers' rows.
      bool& Sincroniza;
      ~TSemSincronizar() { Sincroniza = true; }
    } Sem{VendedoresNota.SincronizaItens};
    Sem.Sincroniza = false;
    for (int K = 1; K <= I.RecordCount(); ++K) {
      I.SetRecNo(K);
      // Row K takes the result at K - 1, so row 1 uses position 0. No item may be added, removed
      // or reordered between the reading loop and this one, or values would land on the wrong
      // rows. A row whose values did not change is not edited.
      EscreveItemServico(I, Itens[static_cast<size_t>(K - 1)]);
    }
  }
  if (Atual > 0) I.SetRecNo(Atual);
  I.EnableControls();

  const RTN::TRetencoesNota& R = T.Retencoes;
  // Pairs each header column with its result by reference, so T must stay alive until the loop
  // below has written them.
  const struct {
    const char* Campo;
    const TDecimal& Valor;
  } Cabecalho[] = {{"VALORSERVICO", T.ValorServico},
                   {"VALORPRIMEIRODESC", T.ValorPrimeiroDesconto},
                   {"VALORTOTALDESCONTO", T.ValorTotalDesconto},
                   {"VALORISS", R.Iss},
                   {"BASEINSS", R.BaseInss},
                   {"VALORINSS", R.Inss},
                   {"VALORVTSERVICO", R.VTServico},
                   {"VALOREQUIPTOSSERVICO", R.EquiptosServico},
                   {"BASEIR", R.BaseIr},
                   {"VALORIRRETIDO", R.Ir},
                   {"VALORPISRETIDO", R.Pis},
                   {"VALORCOFINSRETIDO", R.Cofins},
                   {"VALORCSLL", R.Csll},
                   {"VALOROUTROSIMPSERV", R.OutrosImpServ},
                   {"BASEICMS", T.BaseIcms},
                   {"TOTALICMS", T.TotalIcms},
                   {"VALORPISSERVICO", T.ValorPisServico},
                   {"VALORCOFINSSERVICO", T.ValorCofinsServico},
                   {"VALORTOTALIMPOSTOS", T.ValorTotalImpostos},
                   {"TOTALNOTASAIDA", T.TotalNotaSaida}};
  // Writing these fields can ask for the totals again; FRecalculando is still on, so such a call
  // returns at once.
  for (const auto& C : Cabecalho) EscreveServico(N, C.Campo, C.Valor);
  // Comes after the header's values because the text is expanded from this same invoice dataset
  // and should show the new ones.
  AtualizaMensagemCalculada();
  // The sellers' commissions and the installments follow the new values.
  VendedoresNota.Comissoes().RecalculaVendedores();
  // Follows the writing of the header, so the installments are generated from the new total and
  // not from the previous one.
  TituloReceber.GeraParcelasCondicao(false);
}

void TCadNotaFiscalServico::IncluiMensagemFiscal(int Chave) {
  TKvClientDataSet& N = DataSet();
  if (!N.EmEdicao()) return;
  // The form may lack this address line; the expansion then receives a null address.
  TLinha* Faturamento = Linha("EnderecoFaturamento");
  const std::string Texto = ExpandeMensagemPadraoNota(N, Faturamento ? &Faturamento->DataSet : nullptr, Chave);
  // An expansion without text leaves the field untouched. Otherwise the text is added as a line
  // after what is already there, so calling this twice with the same key adds it twice.
  if (!Texto.empty())
    N.FieldByName("MENSAGEMFISCAL")
        .SetAsString(RegrasCabecalhoNota::AcrescentaLinha(N.FieldByName("MENSAGEMFISCAL").AsString(), Texto));
}

void TCadNotaFiscalServico::AtualizaMensagemCalculada() {
  TKvClientDataSet& N = DataSet();
  if (!N.EmEdicao()) return;
  TLinha* Faturamento = Linha("EnderecoFaturamento");
  // Replaces the whole field, unlike IncluiMensagemFiscal, which appends. RecalculaTotais calls
  // this each time it completes the totals, and appending would pile up old versions of the text.
  N.FieldByName("MENSAGEMCALCULADA")
      .SetAsString(ExpandeMensagemPadraoNota(N, Faturamento ? &Faturamento->DataSet : nullptr,
                                             N.FieldByName("FK_MENSAGEMCALCULADA").AsInteger()));
}
