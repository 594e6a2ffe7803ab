// The outgoing invoice's totals: the items summed, the retentions on its
// services, the header's totals and the invoice total, the installments
// when the total changed; the buttons and edits that total it again.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/LimitesRetencaoEmpresa.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/Valor.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/ItemNota.h"
#include "regras/faturamento/TotaisNota.h"
#include "regras/faturamento/TributacaoItem.h"

namespace {

namespace RTN = RegrasTotaisNota;
namespace RINV = RegrasItemNota;

// Only an exact "S" counts as yes; an empty column or any other text reads as no.
bool TotaisSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// Opens the named query with its PK parameter set and hands the open dataset to the caller, who
// owns it. A key without a row gives an empty dataset, so callers must test IsEmpty before reading
// columns.
std::unique_ptr<TKvClientDataSet> LinhaTotais(const std::string& Nome, int Chave) {
  auto Q = ConsultaTela(Nome);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave);
  Q->Abre();
  return Q;
}

// The operation's columns the totals read.
struct TOperacaoTotais {
  // The defaults stand for an operation that was not found: no ISS retention and no automatic
  // recalculation.
  RTN::TOperacaoRetencoes Retencoes;
  bool RetemIss = false;
  bool RecalculoAutomatico = false;
};

// The operation's columns of a row that holds them (none: an empty row).
TOperacaoTotais OperacaoTotaisDaLinha(const TKvClientDataSet& Q) {
  // An empty row gives the defaults, so an invoice whose operation is not chosen yet can still be
  // totalled.
  if (Q.IsEmpty()) return {};
  const auto V = [&Q](const char* C) { return Q.FieldByName(C).AsBCD(); };
  return {.Retencoes = {.PercentualInss = V("PERCENTUALINSS"),
                        .PercentualIr = V("PERCENTUALIR"),
                        .PercentualPis = V("PERCENTUALPIS"),
                        .PercentualCofins = V("PERCENTUALCOFINS"),
                        .PercentualCsll = V("PERCENTUALCSLL"),
                        .AbateEquiptosVT = Q.FieldByName("ABATEEQUIPTOSVTRETENCAOINSS").AsString() == "S"},
          .RetemIss = Q.FieldByName("RETEMISS").AsString() == "S",
          .RecalculoAutomatico = Q.FieldByName("RECALCULOAUTOMATICOIMPOSTOS").AsString() == "S"};
}

// Reads the operation alone, for callers outside a totals pass; a pass gets the same columns from
// LeiturasTotais, together with the customer's and the payment terms'.
TOperacaoTotais OperacaoTotais(int Operacao) {
  return OperacaoTotaisDaLinha(*LinhaTotais("Faturamento.RetencoesDaOperacao", Operacao));
}

// The customer's columns the retentions read.
struct TClienteTotais {
  bool PessoaJuridica = false;
  int Pais = 0;
};

// The operation, the customer and the title's terms of a pass, read in one request.
struct TLeiturasTotais {
  TOperacaoTotais Operacao;
  TClienteTotais Cliente;
  bool IcmsST1aParcela = false, Ipi1aParcela = false;
};

// One row carries three independent lookups, and each may have found nothing. The null tests on
// PKOPERACAO and PKENTIDADE tell a missing operation or customer from one whose columns are merely
// empty; a missing one keeps its struct's defaults.
TLeiturasTotais LeiturasTotais(int Operacao, int Cliente, int Condicao) {
  auto Q = ConsultaTela("Faturamento.OperacaoEClienteDosTotais");
  Q->Params.ParamByName("OPERACAO").Value = TValor::Inteiro32(Operacao);
  Q->Params.ParamByName("ENTIDADE").Value = TValor::Inteiro32(Cliente);
  Q->Params.ParamByName("CONDICAO").Value = TValor::Inteiro32(Condicao);
  Q->Abre();
  TLeiturasTotais L;
  if (Q->IsEmpty()) return L;
  // The shared reader takes any row that has the operation's columns, here the joint row, so both
  // queries must name those columns alike.
  if (!Q->FieldByName("PKOPERACAO").IsNull()) L.Operacao = OperacaoTotaisDaLinha(*Q);
  if (!Q->FieldByName("PKENTIDADE").IsNull())
    L.Cliente = {.PessoaJuridica = Q->FieldByName("PESSOAJURIDICA").AsString() == "S",
                 .Pais = Q->FieldByName("FK_PAISES").AsInteger()};
  L.IcmsST1aParcela = Q->FieldByName("ICMSST1APARCELA").AsString() == "S";
  L.Ipi1aParcela = Q->FieldByName("IPI1APARCELA").AsString() == "S";
  return L;
}

// The item columns the sums read, found once for a walk over the items.
struct TCamposSoma {
  // These are references to the dataset's own fields, so the struct is valid only while those
  // fields exist. The code here builds it anew for each walk and does not keep it between passes.
  TField &Servico, &IncorporaNoTotal, &TributadoInss, &TipoCalculoPisCofins, &ValorTotal, &ValorPis, &ValorCofins,
      &ValorTotalImpostos, &ValorMaoObraBenef, &ValorMatPrimaBenef, &PesoBruto, &PesoLiquido, &Quantidade, &ValorII,
      &BaseIcms, &ValorIcms, &ValorIcmsZFM, &ValorIcmsSimples, &BaseIcmsST, &ValorIcmsST, &BaseFCPST, &ValorFCPST,
      &ValorFCPSTAnterior, &BaseIpi, &ValorIpi, &ValorIpiDevolvido, &ValorPisZFM, &ValorCofinsZFM, &IcmsUFDestino,
      &IcmsUFRemetente, &FCPUFDestino;
};

// The initializers must follow the order in which TCamposSoma declares its members. A column added
// to the sums has to be added there, here and in both ItemSoma versions.
TCamposSoma CamposSoma(TClientDataSet& I) {
  return {.Servico = I.FieldByName("FK_TIPOPRODUTO"),
          .IncorporaNoTotal = I.FieldByName("INCORPORANOTOTAL"),
          .TributadoInss = I.FieldByName("TRIBUTADOINSS"),
          .TipoCalculoPisCofins = I.FieldByName("FK_TIPOCALCULOPISCOFINS"),
          .ValorTotal = I.FieldByName("VALORTOTAL"),
          .ValorPis = I.FieldByName("VALORPIS"),
          .ValorCofins = I.FieldByName("VALORCOFINS"),
          .ValorTotalImpostos = I.FieldByName("VALORTOTALIMPOSTOS"),
          .ValorMaoObraBenef = I.FieldByName("CalcValorMaoObraBenef"),
          .ValorMatPrimaBenef = I.FieldByName("VALORMATPRIMABENEF"),
          .PesoBruto = I.FieldByName("PESOBRUTO"),
          .PesoLiquido = I.FieldByName("PESOLIQUIDO"),
          .Quantidade = I.FieldByName("QUANTIDADEITEM"),
          .ValorII = I.FieldByName("VALORII"),
          .BaseIcms = I.FieldByName("BASEICMS"),
          .ValorIcms = I.FieldByName("VALORICMS"),
          .ValorIcmsZFM = I.FieldByName("VALORICMSZFM"),
          .ValorIcmsSimples = I.FieldByName("VALORICMSSIMPLES"),
          .BaseIcmsST = I.FieldByName("BASEICMSSUBSTTRIB"),
          .ValorIcmsST = I.FieldByName("VALORICMSSUBSTTRIB"),
          .BaseFCPST = I.FieldByName("BASEFCPST"),
          .ValorFCPST = I.FieldByName("VALORFCPST"),
          .ValorFCPSTAnterior = I.FieldByName("VALORFCPSTANTERIOR"),
          .BaseIpi = I.FieldByName("BASEIPI"),
          .ValorIpi = I.FieldByName("VALORIPI"),
          .ValorIpiDevolvido = I.FieldByName("VALORIPIDEVOLVIDO"),
          .ValorPisZFM = I.FieldByName("VALORPISZFM"),
          .ValorCofinsZFM = I.FieldByName("VALORCOFINSZFM"),
          .IcmsUFDestino = I.FieldByName("VALORICMSINTERESTUFDESTINO"),
          .IcmsUFRemetente = I.FieldByName("VALORICMSINTERESTUFREMETENTE"),
          .FCPUFDestino = I.FieldByName("VALORFCPUFDESTINO")};
}

// A column's exact decimal; a calculated one, held as a double, at 6 decimals.
TDecimal Exato(const TField& Campo) {
  // A double such as 0.1 + 0.2 holds 0.30000000000000004; taken at 6 decimals it enters the sums
  // as 0.300000. This keeps binary noise out of sums that are later compared for equality and from
  // which parts are subtracted again.
  return Campo.DataType() == TFieldType::ftFloat ? TDecimal::DeDuplo(Campo.AsFloat(), 6) : Campo.AsBCD();
}

// Reads the dataset's current row through the fields, so the caller must have placed the dataset
// on that row first.
RTN::TItemSoma ItemSoma(const TCamposSoma& C) {
  // Product type 10 is what makes an item a service; any other type, or none, is summed as goods.
  return {.Servico = C.Servico.AsInteger() == 10,
          .IncorporaNoTotal = C.IncorporaNoTotal.AsString() == "S",
          .TributadoInss = C.TributadoInss.AsString() == "S",
          .TipoCalculoPisCofins = C.TipoCalculoPisCofins.AsInteger(),
          .ValorTotal = Exato(C.ValorTotal),
          .ValorPis = Exato(C.ValorPis),
          .ValorCofins = Exato(C.ValorCofins),
          .ValorTotalImpostos = Exato(C.ValorTotalImpostos),
          .ValorMaoObraBenef = Exato(C.ValorMaoObraBenef),
          .ValorMatPrimaBenef = Exato(C.ValorMatPrimaBenef),
          .PesoBruto = Exato(C.PesoBruto),
          .PesoLiquido = Exato(C.PesoLiquido),
          .Quantidade = Exato(C.Quantidade),
          .ValorII = Exato(C.ValorII),
          .BaseIcms = Exato(C.BaseIcms),
          .ValorIcms = Exato(C.ValorIcms),
          .ValorIcmsZFM = Exato(C.ValorIcmsZFM),
          .ValorIcmsSimples = Exato(C.ValorIcmsSimples),
          .BaseIcmsST = Exato(C.BaseIcmsST),
          .ValorIcmsST = Exato(C.ValorIcmsST),
          .BaseFCPST = Exato(C.BaseFCPST),
          .ValorFCPST = Exato(C.ValorFCPST),
          .ValorFCPSTAnterior = Exato(C.ValorFCPSTAnterior),
          .BaseIpi = Exato(C.BaseIpi),
          .ValorIpi = Exato(C.ValorIpi),
          .ValorIpiDevolvido = Exato(C.ValorIpiDevolvido),
          .ValorPisZFM = Exato(C.ValorPisZFM),
          .ValorCofinsZFM = Exato(C.ValorCofinsZFM),
          .IcmsUFDestino = Exato(C.IcmsUFDestino),
          .IcmsUFRemetente = Exato(C.IcmsUFRemetente),
          .FCPUFDestino = Exato(C.FCPUFDestino)};
}

// The same from the item's values as just read from its row (its columns
// hold them at the same decimals), the columns outside them read.
RTN::TItemSoma ItemSoma(const TCamposSoma& C, const TValoresTributosItem& I) {
  return {.Servico = I.FK_TipoProduto == 10,
          .IncorporaNoTotal = C.IncorporaNoTotal.AsString() == "S",
          .TributadoInss = C.TributadoInss.AsString() == "S",
          .TipoCalculoPisCofins = I.FK_TipoCalculoPisCofins,
          .ValorTotal = I.ValorTotal.Decimal(),
          .ValorPis = I.ValorPis.Decimal(),
          .ValorCofins = I.ValorCofins.Decimal(),
          .ValorTotalImpostos = I.ValorTotalImpostos.Decimal(),
          .ValorMaoObraBenef = Exato(C.ValorMaoObraBenef),
          .ValorMatPrimaBenef = I.ValorMatPrimaBenef.Decimal(),
          .PesoBruto = Exato(C.PesoBruto),
          .PesoLiquido = Exato(C.PesoLiquido),
          .Quantidade = I.QuantidadeItem.Decimal(),
          .ValorII = I.ValorII.Decimal(),
          .BaseIcms = I.BaseIcms.Decimal(),
          .ValorIcms = I.ValorIcms.Decimal(),
          .ValorIcmsZFM = I.ValorIcmsZFM.Decimal(),
          .ValorIcmsSimples = I.ValorIcmsSimples.Decimal(),
          .BaseIcmsST = I.BaseIcmsSubstTrib.Decimal(),
          .ValorIcmsST = I.ValorIcmsSubstTrib.Decimal(),
          .BaseFCPST = I.BaseFCPST.Decimal(),
          .ValorFCPST = I.ValorFCPST.Decimal(),
          .ValorFCPSTAnterior = I.ValorFCPSTAnterior.Decimal(),
          .BaseIpi = I.BaseIpi.Decimal(),
          .ValorIpi = I.ValorIpi.Decimal(),
          .ValorIpiDevolvido = I.ValorIpiDevolvido.Decimal(),
          .ValorPisZFM = I.ValorPisZFM.Decimal(),
          .ValorCofinsZFM = I.ValorCofinsZFM.Decimal(),
          .IcmsUFDestino = I.ValorIcmsInterestUFDestino.Decimal(),
          .IcmsUFRemetente = I.ValorIcmsInterestUFRemetente.Decimal(),
          .FCPUFDestino = I.ValorFCPUFDestino.Decimal()};
}

// Rounded once, to the field's decimals; a field that holds the value already is left alone.
void Escreve(TClientDataSet& N, const char* Campo, const TDecimal& Valor) {
  // The comparison uses the value before rounding: 10.005 against a two-decimal field holding
  // 10.01 differs and is set again, while 10.01 against 10.01 is not.
  TField& F = N.FieldByName(Campo);
  // A null field is written even when the value is zero, so a totalled header holds 0 and not
  // null.
  if (!F.IsNull() && F.AsBCD() == Valor) return;
  F.SetAsBCD(Valor);
}

// The header's totals each pass writes.
void EscreveTotais(TClientDataSet& N, const RTN::TSomasNota& S) {
  // The table only refers to the decimals inside S, which must outlive the call. TotalizaCabecalho
  // calls this twice: first so that the discount can read the goods and service totals, then again
  // with the sums after the redistribution.
  const struct {
    const char* Campo;
    const TDecimal& Valor;
  } Totais[] = {{"TOTALMERCADORIAS", S.Mercadorias},
                {"VALORSERVICO", S.Servicos},
                {"VALORII", S.II},
                {"BASEICMS", S.BaseIcms},
                {"TOTALICMS", S.Icms},
                {"VALORICMSSIMPLES", S.IcmsSimples},
                {"BASEICMSSUBSTTRIB", S.BaseIcmsST},
                {"VALORICMSSUBSTTRIB", S.IcmsST},
                {"BASEFCPST", S.BaseFCPST},
                {"VALORFCPST", S.FCPST},
                {"VALORFCPSTANTERIOR", S.FCPSTAnterior},
                {"BASEIPI", S.BaseIpi},
                {"TOTALIPI", S.Ipi},
                {"VALORPISSERVICO", S.PisServico},
                {"VALORCOFINSSERVICO", S.CofinsServico},
                {"VALORPISMERCADORIAS", S.PisMercadorias},
                {"VALORCOFINSMERCADORIAS", S.CofinsMercadorias},
                {"VALORTOTALIMPOSTOS", S.Impostos},
                {"VALORICMSINTERESTUFDESTINO", S.IcmsUFDestino},
                {"VALORICMSINTERESTUFREMETENTE", S.IcmsUFRemetente},
                {"VALORFCPUFDESTINO", S.FCPUFDestino}};
  for (const auto& T : Totais) Escreve(N, T.Campo, T.Valor);
}

// Overwrites VALORINSS, VALORIRRETIDO, VALORISS and VALOROUTROSIMPSERV, the columns RetidoNota
// adds up, and BASEIR, which feeds the retention calculation. Whoever needs their former values
// must read them before this call.
void EscreveRetencoes(TClientDataSet& N, const RTN::TRetencoesNota& R) {
  const struct {
    const char* Campo;
    const TDecimal& Valor;
  } Retencoes[] = {{"VALORISS", R.Iss},
                   {"BASEINSS", R.BaseInss},
                   {"VALORINSS", R.Inss},
                   {"VALORVTSERVICO", R.VTServico},
                   {"VALOREQUIPTOSSERVICO", R.EquiptosServico},
                   {"BASEIR", R.BaseIr},
                   {"VALORIRRETIDO", R.Ir},
                   {"VALORPISRETIDO", R.Pis},
                   {"VALORCOFINSRETIDO", R.Cofins},
                   {"VALORCSLL", R.Csll},
                   {"VALOROUTROSIMPSERV", R.OutrosImpServ}};
  for (const auto& T : Retencoes) Escreve(N, T.Campo, T.Valor);
}

// What the rows' recalculation reads outside them, as a pass begins.
struct TChaveContextoTotais {
  // A context value that influences a row's recalculation must be part of this key. If one were
  // left out, changing it would leave rows marked stable and their old taxes would stay.
  TConfiguracaoTributacao Configuracao;
  TOperacaoTributacao Operacao;
  TClienteTributacao Cliente;
  int FK_EstadosEmpresa = 0;
  TDateTime DataEmissao = 0;
  int FK_TipoCalculoIcms = 0;
  long double AliquotaIcmsSimples = 0;
  std::string FreteSeguroDespAcessBaseIpi;

  explicit TChaveContextoTotais(const TContextoTributacao& C)
      : Configuracao(C.Configuracao),
        Operacao(C.Operacao),
        Cliente(C.Cliente),
        FK_EstadosEmpresa(C.FK_EstadosEmpresa),
        DataEmissao(C.DataEmissao),
        FK_TipoCalculoIcms(C.FK_TipoCalculoIcms),
        AliquotaIcmsSimples(C.AliquotaIcmsSimples),
        FreteSeguroDespAcessBaseIpi(C.FreteSeguroDespAcessBaseIpi) {}
  // Compares member by member, so a difference in any one of them, for example only the issue
  // date, counts as a new context.
  bool operator==(const TChaveContextoTotais&) const = default;
};

// The items' sums kept from pass to pass: each row's part with the mark of
// the values it came from, and whether recalculating those values under the
// context kept gave them back; the sums follow each part that changes.
class TSomasItensGuardadas {
public:
  // What no longer holds is dropped: every part when the item fields
  // changed, every row's recalculation when the context did.
  void Prepara(const TClientDataSet& I) {
    // The generation number changes with the dataset's set of fields; marks taken under another
    // generation cannot be compared, so rows and sums are dropped together. Clearing one without
    // the other would make a later Guarda subtract from, or add to, the wrong base.
    if (I.GeracaoCampos() == FGeracao) return;
    FLinhas.clear();
    FSomas = {};
    FGeracao = I.GeracaoCampos();
  }
  void PreparaContexto(const TContextoTributacao& C) {
    TChaveContextoTotais Chave(C);
    if (FContexto && *FContexto == Chave) return;
    // Only the stability flag falls. The stored parts depend on the rows' values and not on the
    // context, so they and FSomas remain valid, and a pass that merely sums can still use them.
    for (TLinha& L : FLinhas) L.Estavel = false;
    FContexto = std::move(Chave);
  }
  // The row's part is known (and, asked, its recalculation too).
  bool Conhecida(const TClientDataSet& I, int Registro, bool Recalculada) const {
    // Records count from 1 and the vector from 0. A Registro of 0 wraps to a huge index, which the
    // bounds test below reports as unknown.
    const size_t K = static_cast<size_t>(Registro - 1);
    // The order matters: the mark means something only on a row already stored, and the comparison
    // of values is reached only when the cheaper tests pass.
    return K < FLinhas.size() && FLinhas[K].Conhecida && (!Recalculada || FLinhas[K].Estavel) &&
           I.MesmosValores(Registro, FLinhas[K].Marca);
  }
  // The part of the row as it stands now.
  void Guarda(const TClientDataSet& I, int Registro, const RTN::TItemSoma& Parte, bool Estavel) {
    // Replaces one row's contribution instead of summing everything again. With rows of 100 and 50
    // the sum is 150; when the second becomes 70, its old 50 is taken out and 70 added, giving
    // 170.
    const size_t K = static_cast<size_t>(Registro - 1);
    // Rows may be stored out of order; the gaps are filled with entries that are not Conhecida and
    // so add nothing to the sums.
    if (K >= FLinhas.size()) FLinhas.resize(K + 1);
    TLinha& L = FLinhas[K];
    // Must run before L is overwritten, because the old part is the only record of what this row
    // had added.
    if (L.Conhecida) RTN::RetiraItemNota(FSomas, L.Parte);
    RTN::SomaItemNota(FSomas, Parte);
    L = {.Marca = I.MarcaRegistro(Registro), .Parte = Parte, .Conhecida = true, .Estavel = Estavel};
  }
  // The sums of the rows up to Total, those past it dropped.
  const RTN::TSomasNota& Somas(int Total) {
    // With 5 rows kept and a Total of 3, the parts of rows 4 and 5 are subtracted and their
    // entries removed. A negative Total is taken as 0 and empties the sums. The reference returned
    // follows later changes, so a caller that needs a fixed result copies it.
    const size_t N = static_cast<size_t>(std::max(Total, 0));
    for (size_t K = N; K < FLinhas.size(); ++K)
      if (FLinhas[K].Conhecida) RTN::RetiraItemNota(FSomas, FLinhas[K].Parte);
    if (FLinhas.size() > N) FLinhas.resize(N);
    return FSomas;
  }

private:
  struct TLinha {
    TClientDataSet::TMarcaRegistro Marca;
    RTN::TItemSoma Parte;
    bool Conhecida = false, Estavel = false;
  };
  std::vector<TLinha> FLinhas;
  // Invariant: FSomas equals the sum of Parte over the entries in FLinhas that are Conhecida.
  // Every method that changes one must change the other.
  RTN::TSomasNota FSomas;
  uint64_t FGeracao = 0;
  // Empty until the first recalculating pass, which therefore never finds its context unchanged.
  std::optional<TChaveContextoTotais> FContexto;
};

// The items' sums and whether the pass changed an item.
struct TPassoItens {
  RTN::TSomasNota Somas;
  bool Mudou = false;
};

// A recalculating pass over the kept sums: a row whose values and context
// are those its recalculation gave back is skipped.
class TPercursoSomas : public TCadNotaFiscalSaida::TPercursoItens {
public:
  TPercursoSomas(TClientDataSet& I, TSomasItensGuardadas& Guardadas)
      : FItens(I), FGuardadas(Guardadas), FCampos(CamposSoma(I)) {}
  // Must come before the first Pula of the pass, as it withdraws the stable mark from rows
  // recalculated under another context.
  void Comeca(const TContextoTributacao& Contexto) override { FGuardadas.PreparaContexto(Contexto); }
  bool Pula(int Registro) override { return FGuardadas.Conhecida(FItens, Registro, true); }
  void NaLinha(int Registro, const TValoresTributosItem* Lido) override {
    // A non-null Lido brings the row's values already read and marks the row stable, so the next
    // pass may skip it. With a null Lido the part is read from the fields and the row is
    // recalculated again next time.
    FGuardadas.Guarda(FItens, Registro, Lido ? ItemSoma(FCampos, *Lido) : ItemSoma(FCampos), Lido != nullptr);
  }

private:
  TClientDataSet& FItens;
  TSomasItensGuardadas& FGuardadas;
  const TCamposSoma FCampos;
};

// The items summed as their rows hold them, each recalculated first when
// asked; a row read before with the same values adds what it added then.
TPassoItens SomaItensNota(TCadNotaFiscalSaida& Tela, TSomasItensGuardadas& Guardadas, bool RecalculaItem) {
  TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
  TPassoItens Passo;
  // No open dataset or no items gives zero sums and no change. The kept parts are left as they
  // are; the next pass with items checks them against the rows by their marks.
  if (!I.Active() || I.IsEmpty()) return Passo;
  // Must precede any use of the kept parts, so that none stored under a former set of fields is
  // taken for current.
  Guardadas.Prepara(I);
  if (RecalculaItem) {
    TPercursoSomas Percurso(I, Guardadas);
    Passo.Mudou = Tela.RecalculaItensGravando(Percurso);
  } else {
    // Settles a pending edit of the current item before the rows are read by number, so that the
    // sums see the rows as stored.
    I.CheckBrowseMode();
    const TCamposSoma Campos = CamposSoma(I);
    for (int Registro = 1, Total = I.RecordCount(); Registro <= Total; ++Registro) {
      if (Guardadas.Conhecida(I, Registro, false)) continue;
      // Stored as not stable, since nothing was recalculated here: a later recalculating pass will
      // visit this row even if its values stay the same.
      I.LeRegistro(Registro, [&] { Guardadas.Guarda(I, Registro, ItemSoma(Campos), false); });
    }
  }
  // Drops the parts of rows that no longer exist and copies the sums, so a second pass can alter
  // the kept ones without touching this result.
  Passo.Somas = Guardadas.Somas(I.RecordCount());
  return Passo;
}

// The previous-retention query's parameters from the invoice.
struct TParametrosRetencoes {
  TValor Emissao, Nota, Serie, Cliente;
};
// Used both to fill the query and to decide whether it must be reopened. Building the values in
// one place keeps the comparison in AtualizaRetencoesAnteriores in step with what was really sent.
TParametrosRetencoes ParametrosRetencoes(TKvClientDataSet& N) {
  return {TValor::DataHora(N.FieldByName("DATAEMISSAO").AsDateTime()),
          TValor::Inteiro32(N.FieldByName("CODIGONOTA").AsInteger()),
          TValor::Inteiro32(N.FieldByName("FK_SERIENOTA").AsInteger()),
          TValor::Inteiro32(N.FieldByName("FK_ENTIDADES").AsInteger())};
}

void AtribuiParametrosRetencoes(TCadNotaFiscalSaida& Tela) {
  TKvClientDataSet& R = Tela.cdsRetencoesAnterioresNFS;
  TKvClientDataSet& N = Tela.DataSet();
  const TParametrosRetencoes P = ParametrosRetencoes(N);
  // The parameter list is fetched first because the assignments below look their parameters up by
  // name.
  R.FetchParams();
  R.Params.ParamByName("dEmissaoLimite").Value = P.Emissao;
  R.Params.ParamByName("iNotaLimite").Value = P.Nota;
  R.Params.ParamByName("iFk_Serie").Value = P.Serie;
  R.Params.ParamByName("iFk_Cliente").Value = P.Cliente;
  R.Params.ParamByName("iPkNotaAtual").Value = TValor::Inteiro32(N.Pk());
}

// Refreshes the query only if the invoice's data call for it, then reads the rows.
// TotalizaCabecalho passes it on as a function, so the query is touched only when the retention
// rules ask for earlier retentions.
RTN::TRetencoesAnteriores RetencoesAnteriores(TCadNotaFiscalSaida& Tela) {
  Tela.AtualizaRetencoesAnteriores();
  TKvClientDataSet& R = Tela.cdsRetencoesAnterioresNFS;
  return RetencoesAnterioresLidas(R);
}

// The title created with its defaults when missing, then the installments.
void RegeneraParcelas(TCadNotaFiscalSaida& Tela, const TCadNotaFiscalSaida::TTituloAnterior& Titulo) {
  const TRotinasNotaSaida& R = RotinasNotaSaida();
  TKvClientDataSet& T = Tela.cdsTitulosReceber();
  // The title must exist before the installments are generated. The type and payment terms are
  // suggested only for a title created here; one that already exists keeps its own.
  if (Tela.NotaGeraFinanceiro() && T.IsEmpty()) {
    Tela.EditaTituloReceber();
    // The routines are optional hooks: an unset one is skipped, and without GeraParcelasCondicao
    // no installments are generated.
    if (R.SugereTipoECondicaoPagamento) R.SugereTipoECondicaoPagamento(Tela);
    if (auto* Condicao = dynamic_cast<TKvDbLookupComboBox*>(Tela.FindComponent("DbLCBCondicaoPagamento")))
      Condicao->AtualizaExibicao();
  }
  // Titulo holds the first-installment taxes and the value as they were before the pass, since by
  // now the header already carries the new totals.
  if (R.GeraParcelasCondicao) R.GeraParcelasCondicao(Tela, Titulo.ImpostosPrimeiraParcela, Titulo.Valor);
}

// What the flags ask of the item passes.
struct TPassosTotais {
  bool Redistribui = false, ForcaParcelas = false, RecalculaItem = false;
};

// The retentions, the header's totals, the redistribution, the total and
// the installments, on the header in edit.
void TotalizaCabecalho(TCadNotaFiscalSaida& Tela, TSomasItensGuardadas& Guardadas, const TPassoItens& Itens,
                       const TLeiturasTotais& Leituras, const TCadNotaFiscalSaida::TTituloAnterior& Titulo,
                       const TPassosTotais& Passos) {
  const TOperacaoTotais& Operacao = Leituras.Operacao;
  TKvClientDataSet& N = Tela.DataSet();
  const auto D = [&N](const char* Campo) { return N.FieldByName(Campo).AsBCD(); };
  // A copy, because the redistribution below may replace these sums with those of a second pass.
  RTN::TSomasNota Somas = Itens.Somas;
  // Read before EscreveRetencoes overwrites the columns it adds up; taken later, it would equal
  // the new value and a change in the retentions would go unnoticed.
  const TDecimal RetidoAnterior = Tela.RetidoNota(Operacao.RetemIss);
  // BASEIR is captured here with its value from before the pass, as EscreveRetencoes is about to
  // replace it.
  const RTN::TEntradaRetencoes Entrada{
      .Servicos = Somas.Servicos,
      .BaseInssItens = Somas.BaseInssItens,
      .PercentualIss = N.FieldByName("PERCENTUALISS").AsBCD(),
      .PessoaJuridica = Leituras.Cliente.PessoaJuridica,
      .Pais = Leituras.Cliente.Pais,
      .DataEmissao = N.FieldByName("DATAEMISSAO").AsDateTime(),
      .IrCumulativo = TotaisSim("IrCumulativoNFServico"),
      .Operacao = Operacao.Retencoes,
      .BaseIrAtual = N.FieldByName("BASEIR").AsBCD(),
      .Limites = LimitesRetencaoEmpresa()};
  EscreveRetencoes(N, RTN::RetencoesNota(Entrada, [&Tela] { return RetencoesAnteriores(Tela); }));
  // Must precede AtualizaDescontoNota, which takes TOTALMERCADORIAS and VALORSERVICO from the
  // header and would otherwise work on the former totals.
  EscreveTotais(N, Somas);
  if (TotaisSim("TotalizaPesoNF")) {
    Escreve(N, "TOTALPESOBRUTO", Somas.PesoBruto.ComEscala(3));
    Escreve(N, "TOTALPESOLIQUIDO", Somas.PesoLiquido.ComEscala(3));
  }
  Tela.AtualizaDescontoNota();
  TKvClientDataSet& DI = Tela.cdsDeclaracaoImportacao;
  // The value of the import declaration counts as zero when its dataset is closed or empty.
  const TDecimal AFRMM = DI.Active() && !DI.IsEmpty() ? DI.FieldByName("VALORAFRMM").AsBCD() : TDecimal();
  // When freight, insurance, expenses and discount are all zero there is nothing to spread, so
  // only Redistribui opens this step. A freight just cleared from 50 to 0 is such a case. Without
  // RecalculoAutomatico on the operation the items are not redistributed even then.
  if (Passos.Redistribui || !D("VALORTOTALDESCONTO").EhZero() || !D("VALORFRETE").EhZero() ||
      !D("VALORSEGURO").EhZero() || !D("VALORDESPACESSORIA").EhZero() || !D("DESPESASADUANEIRAS").EhZero() ||
      !AFRMM.EhZero()) {
    // Items that neither pass changed sum as they did.
    const bool Rateou = Operacao.RecalculoAutomatico && Tela.RateiaValoresProporcionais();
    // The second pass goes through the same kept sums, so rows whose values have not moved are not
    // summed again.
    if (Itens.Mudou || Rateou) Somas = SomaItensNota(Tela, Guardadas, Passos.RecalculaItem).Somas;
  }
  // The fraction is cut off, not rounded: a quantity of 12.75 becomes 12750000 units at 6
  // decimals, and dividing by 1000000 leaves 12 volumes.
  if (TotaisSim("SomaQuantidadeVolumes"))
    N.FieldByName("TOTALVOLUMES").SetAsInteger(static_cast<int>(Somas.Quantidade.ComEscala(6).Unidades() / 1000000));
  // Written again because the redistribution may have changed the sums; columns that already hold
  // their value are skipped by Escreve.
  EscreveTotais(N, Somas);
  Escreve(N, "VALORICMSZFM", Somas.IcmsZFM);
  Escreve(N, "VALORPISZFM", Somas.PisZFM);
  Escreve(N, "VALORCOFINSZFM", Somas.CofinsZFM);
  Escreve(N, "VALORIPIDEVOLVIDO", Somas.IpiDevolvido);
  Escreve(N, "CalcTotalMaoObraBenef", Somas.MaoObra);
  Escreve(N, "CalcTotalMatPrimaBenef", Somas.MatPrima);
  Escreve(N, "CalcValorTotalProdutos", Somas.Produtos);
  // The old total is read just before it is overwritten, for the comparison below. Most terms of
  // the new total are read back from the header, so they enter with the decimals the columns hold;
  // the VALORICMSZFM, VALORPISZFM, VALORCOFINSZFM and VALORIPIDEVOLVIDO columns must therefore be
  // written first.
  const TDecimal TotalAnterior = D("TOTALNOTASAIDA");
  Escreve(N, "TOTALNOTASAIDA",
          RTN::TotalNotaSaida({.OperacaoImportacao = Tela.EhOperacaoImportacao,
                               .UsaValorUnitarioCIF = TotaisSim("UsaValorUnitarioCIF"),
                               .Mercadorias = Somas.Mercadorias,
                               .Servicos = Somas.Servicos,
                               .TotalMercadorias = D("TOTALMERCADORIAS"),
                               .ValorFrete = D("VALORFRETE"),
                               .ValorSeguro = D("VALORSEGURO"),
                               .ValorDespAcessoria = D("VALORDESPACESSORIA"),
                               .DespesasAduaneiras = D("DESPESASADUANEIRAS"),
                               .TotalIcms = D("TOTALICMS"),
                               .TotalIpi = D("TOTALIPI"),
                               .ValorPisMercadorias = D("VALORPISMERCADORIAS"),
                               .ValorCofinsMercadorias = D("VALORCOFINSMERCADORIAS"),
                               .ValorII = D("VALORII"),
                               .ValorAFRMM = AFRMM,
                               .ValorIcmsZFM = D("VALORICMSZFM"),
                               .ValorPisZFM = D("VALORPISZFM"),
                               .ValorCofinsZFM = D("VALORCOFINSZFM"),
                               .ValorTotalDesconto = D("VALORTOTALDESCONTO"),
                               .ValorIcmsSubstTrib = D("VALORICMSSUBSTTRIB"),
                               .ValorFCPST = D("VALORFCPST"),
                               .ValorIpiDevolvido = D("VALORIPIDEVOLVIDO")}));
  // Either change alters what is left to finance. With a total still at 1000 and retentions going
  // from 50 to 65, the total alone would show no difference, yet the installments must change.
  const bool FinanciadoMudou =
      D("TOTALNOTASAIDA") != TotalAnterior || Tela.RetidoNota(Operacao.RetemIss) != RetidoAnterior;
  // ForcaParcelas wins over everything. Otherwise the installments are left alone while data are
  // being copied into the invoice, even if the total changed.
  if (Passos.ForcaParcelas || (!Tela.CopiandoDadosGeracao && FinanciadoMudou))
    RegeneraParcelas(Tela, Titulo);
  Tela.AtualizaMensagemCalculada();
}

}  // namespace

TDecimal TCadNotaFiscalSaida::RetidoNota() {
  // Queries the operation for its ISS flag at each call; code that already knows the flag should
  // use the other overload.
  return RetidoNota(OperacaoTotais(DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger()).RetemIss);
}

// Adds up the retentions as the header holds them now, without recalculating, so the result
// depends on whether EscreveRetencoes has already run in the pass.
TDecimal TCadNotaFiscalSaida::RetidoNota(bool RetemIss) {
  TKvClientDataSet& N = DataSet();
  const auto D = [&N](const char* Campo) { return N.FieldByName(Campo).AsBCD(); };
  return RTN::TotalRetido({.RetemIss = RetemIss,
                           .Ir = D("VALORIRRETIDO"),
                           .Inss = D("VALORINSS"),
                           .Iss = D("VALORISS"),
                           .OutrosImpServ = D("VALOROUTROSIMPSERV")});
}

void TCadNotaFiscalSaida::AtualizaRetencoesAnteriores() {
  TKvClientDataSet& R = cdsRetencoesAnterioresNFS;
  const TParametrosRetencoes P = ParametrosRetencoes(DataSet());
  const auto Mudou = [&R](const char* Parametro, const TValor& Valor) {
    return !(R.Params.ParamByName(Parametro).Value == Valor);
  };
  // The active test comes first so that the parameters are looked up only on a query that has been
  // opened. Reopening runs the BeforeOpen handler set in LigaTotais, which is what puts the new
  // values into the parameters.
  if (!R.Active() || Mudou("dEmissaoLimite", P.Emissao) || Mudou("iNotaLimite", P.Nota) ||
      Mudou("iFk_Serie", P.Serie) || Mudou("iFk_Cliente", P.Cliente))
    R.Reabre();
}

// Takes the bases from the header and not from the items, so TOTALMERCADORIAS and VALORSERVICO
// must be current before this is called.
RINV::TDescontoNota TCadNotaFiscalSaida::DescontoNota() {
  TKvClientDataSet& N = DataSet();
  const auto V = [&N](const char* Campo) { return N.FieldByName(Campo).AsBCD(); };
  return {.TotalMercadorias = V("TOTALMERCADORIAS"),
          .ValorServico = V("VALORSERVICO"),
          .PercPrimeiroDesconto = V("PERCPRIMEIRODESCONT"),
          .ValorPrimeiroDesconto = V("VALORPRIMEIRODESC"),
          .PercSegundoDesconto = V("PERCSEGUNDODESCONTO"),
          .ValorSegundoDesconto = V("VALORSEGUNDODESCONT")};
}

void TCadNotaFiscalSaida::AtualizaDescontoNota() {
  TKvClientDataSet& N = DataSet();
  const RINV::TDescontosCalculados D = RINV::AtualizaDescontoNota(DescontoNota());
  // A field that holds its value already is left alone.
  const auto Grava = [&N](const char* Campo, const TDecimal& Valor) {
    TField& F = N.FieldByName(Campo);
    // A null column is always set, so that a discount of zero is stored as 0.
    if (F.IsNull() || F.AsBCD() != Valor) F.SetAsBCD(Valor);
  };
  Grava("VALORPRIMEIRODESC", D.ValorPrimeiroDesconto);
  Grava("VALORSEGUNDODESCONT", D.ValorSegundoDesconto);
  Grava("VALORTOTALDESCONTO", D.ValorTotalDesconto);
}

// Works in two stages: the items are summed, and recalculated if asked, then the header is
// totalled from them. The item position and the enabled state of the controls are put back at the
// end, and an exception is passed on to the caller after the same clean-up.
void TCadNotaFiscalSaida::TotalizaNota(bool Redistribui, bool ForcaParcelas, bool RecalculaItens) {
  TKvClientDataSet& N = DataSet();
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const TLeiturasTotais Lidas = LeiturasTotais(N.FieldByName("FK_OPNOTAFISCAL").AsInteger(),
                                               N.FieldByName("FK_ENTIDADES").AsInteger(), CondicaoTituloTotais());
  // Captured before anything is written, because the pass may create the title or regenerate its
  // installments.
  const TTituloAnterior Titulo = TituloAnteriorTotais(Lidas.IcmsST1aParcela, Lidas.Ipi1aParcela);
  const TOperacaoTotais& Operacao = Lidas.Operacao;
  // Redistributing asks for item recalculation only when the operation recalculates automatically;
  // RecalculaItens asks for it regardless of the operation.
  const TPassosTotais Passos{.Redistribui = Redistribui,
                             .ForcaParcelas = ForcaParcelas,
                             .RecalculaItem = RecalculaItens || (Redistribui && Operacao.RecalculoAutomatico)};
  // Held in a named local so that it lasts until the method returns; as an unnamed temporary this
  // reference would be dropped at once.
  const std::shared_ptr<void> Leituras = MemorizaLeituras();
  I.DisableControls();
  const bool ComItens = I.Active() && !I.IsEmpty();
  const TBookmark Marca = ComItens ? I.GetBookmark() : TBookmark{};
  // Calls EnableControls exactly once, whether or not the return to the bookmark throws, to
  // balance the DisableControls above. The bookmark is tested because its row may be gone after
  // the pass.
  const auto Restaura = [&] {
    try {
      if (ComItens && I.BookmarkValid(Marca)) I.GotoBookmark(Marca);
    } catch (...) {
      I.EnableControls();
      throw;
    }
    I.EnableControls();
  };
  // The sums live on the form as an untyped pointer, since their class is local to this file. They
  // are created at the first pass and reused by later ones; the cast below relies on nothing else
  // ever being stored in FSomasItens.
  if (!FSomasItens) FSomasItens = std::make_shared<TSomasItensGuardadas>();
  auto& Guardadas = *std::static_pointer_cast<TSomasItensGuardadas>(FSomasItens);
  try {
    const TPassoItens Itens = SomaItensNota(*this, Guardadas, Passos.RecalculaItem);
    // With the header not in edit the items are still summed, and recalculated if asked, but no
    // total, discount or installment is written.
    if (N.EmEdicao()) TotalizaCabecalho(*this, Guardadas, Itens, Lidas, Titulo, Passos);
  } catch (...) {
    // An item whose recalculation failed keeps what it had.
    if (I.EmEdicao()) I.Cancel();
    Restaura();
    throw;
  }
  Restaura();
}

// Must run before the first totals pass: TotalizaCabecalho writes the three calculated columns
// created here, and the query for earlier retentions gets its parameters from the handler set
// here.
void TCadNotaFiscalSaida::LigaTotais() {
  TKvClientDataSet& N = DataSet();
  for (const char* Campo : {"CalcTotalMaoObraBenef", "CalcTotalMatPrimaBenef", "CalcValorTotalProdutos"})
    N.CriaCampo(Campo, TFieldType::ftFloat, TFieldKind::fkInternalCalc);
  cdsRetencoesAnterioresNFS.BeforeOpen = [this](TClientDataSet&) { AtribuiParametrosRetencoes(*this); };
  // The edits below only total again: they neither redistribute nor force installments, which
  // follow only if the total or the retentions change.
  const auto Totaliza = [this] { TotalizaNota(false, false, false); };
  if (auto* Iss = dynamic_cast<TWinControl*>(ControleDoCampo("PERCENTUALISS"))) {
    // Both handlers share this one value; captured as a plain double, each would hold its own copy
    // and the exit would not see what the entry stored. Entering at 5 and leaving at 5 does
    // nothing, leaving at 3 totals the invoice.
    auto NaEntrada = std::make_shared<double>(0);
    EncadeiaEvento(Iss->OnEnter, [this, NaEntrada] { *NaEntrada = DataSet().FieldByName("PERCENTUALISS").AsFloat(); });
    EncadeiaEvento(Iss->OnExit, [this, NaEntrada, Totaliza] {
      if (DataSet().EmEdicao() && DataSet().FieldByName("PERCENTUALISS").AsFloat() != *NaEntrada) Totaliza();
    });
  }
  if (auto* Municipio = dynamic_cast<TControl*>(ControleDoCampo("SERVICONOMUNICIPIO")))
    EncadeiaEvento(Municipio->OnClick, [this] {
      if (!DataSet().EmEdicao()) return;
      // The ISS percentage is closed to editing while the column holds "S" and opened for any
      // other value; the click itself does not total the invoice.
      if (TControl* Iss = ControleDoCampo("PERCENTUALISS"))
        Iss->SetEnabled(DataSet().FieldByName("SERVICONOMUNICIPIO").AsString() != "S");
    });
  if (auto* BaseIpi = dynamic_cast<TWinControl*>(ControleDoCampo("FRETESEGURODESPACESSBASEIPI")))
    EncadeiaEvento(BaseIpi->OnClick, [this, BaseIpi, Totaliza] {
      // The focus test lets through only clicks made on the control itself; a click event raised
      // while the focus is elsewhere does not start a pass.
      if (DataSet().EmEdicao() && ActiveControl() == BaseIpi) Totaliza();
    });
}

namespace TotaisNotaSaida {

void TotalizaNota(TCadNotaFiscalSaida& Tela, bool Redistribui, bool ForcaParcelas, bool RecalculaItens) {
  Tela.TotalizaNota(Redistribui, ForcaParcelas, RecalculaItens);
}

}  // namespace TotaisNotaSaida
