// The outgoing invoice's side of the item taxes: the current item, the
// header, the operation, the customer and the settings handed to the tax
// library, and its values written back into the item.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/TributacaoNFSaida.h"
#include "forms/faturamento/TributacaoNFSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "regras/faturamento/SituacaoSimples.h"
#include "regras/faturamento/TributacaoDialogo.h"
#include "regras/faturamento/TributacaoItem.h"

namespace {

// The key goes into PK before Abre, so the query opens already limited to that row. The caller
// owns the returned dataset and must keep it alive while reading fields from it.
std::unique_ptr<TKvClientDataSet> LinhaTributacao(const std::string& Nome, int Chave) {
  auto Q = ConsultaTela(Nome);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave);
  Q->Abre();
  return Q;
}

// Runs a new query on each call. An operation that finds no row comes back as a default-built
// structure, so callers get no signal that the key was unknown. The flags stay as text and are
// compared with "S" where they are used.
TOperacaoTributacao OperacaoTributacao(int Operacao) {
  TOperacaoTributacao O;
  auto Q = LinhaTributacao("Faturamento.TributacaoDaOperacao",
      Operacao);
  if (Q->IsEmpty()) return O;
  const auto Texto = [&Q](const char* Coluna) { return Q->FieldByName(Coluna).AsString(); };
  O.OperacaoImportacao = Texto("OPERACAOIMPORTACAO");
  O.CalculaIcmsSubstTrib = Texto("CALCULAICMSSUBSTTRIB");
  O.CalculaPartilhaIcms = Texto("CALCULAPARTILHAICMS");
  O.OperacaoVenda = Texto("OPERACAOVENDA");
  O.FK_FinalidadeEmissaoNF = Q->FieldByName("FK_FINALIDADEEMISSAONF").AsInteger();
  O.BasePisCofinsManual = Texto("BASEPISCOFINSMANUAL");
  O.PercentualPis = Q->FieldByName("PERCENTUALPIS").AsBCD();
  O.PercentualCofins = Q->FieldByName("PERCENTUALCOFINS").AsBCD();
  O.RecalculoAutomaticoImpostos = Texto("RECALCULOAUTOMATICOIMPOSTOS");
  O.CalculaII = Texto("CALCULAII");
  O.CalculaIcms = Texto("CALCULAICMS");
  O.CalculaIpi = Texto("CALCULAIPI");
  O.CalculaPis = Texto("CALCULAPIS");
  O.CalculaCofins = Texto("CALCULACOFINS");
  return O;
}

// The state is the commercial address's, else the residential's, else any.
TClienteTributacao ClienteTributacao(int Entidade) {
  // As with the operation, a key without a row gives the default-built structure instead of an
  // error.
  TClienteTributacao C;
  auto Q = LinhaTributacao("Faturamento.TributacaoDoCliente",
      Entidade);
  if (Q->IsEmpty()) return C;
  const auto Texto = [&Q](const char* Coluna) { return Q->FieldByName(Coluna).AsString(); };
  C.FK_Paises = Q->FieldByName("FK_PAISES").AsInteger();
  C.FK_Estados = Q->FieldByName("FK_ESTADOS").AsInteger();
  C.SiglaEstado = Texto("SIGLAESTADOS");
  C.PessoaJuridica = Texto("PESSOAJURIDICA");
  C.CPF = Texto("CPF");
  C.InscricaoEstadual = Texto("INSCRICAOESTADUAL");
  C.ConsumidorFinal = Texto("CONSUMIDORFINAL");
  C.ContribuinteIcms = Texto("CONTRIBUINTEICMS");
  C.FK_MotivoIsencaoIcms = Q->FieldByName("FK_MOTIVOISENCAOICMS").AsInteger();
  C.SimplesNacional = Texto("SIMPLESNACIONAL");
  C.DifalBaseDupla = Texto("DIFALBASEDUPLA");
  C.FcpNaBaseDupla = Texto("FCPNABASEDUPLA");
  return C;
}

// The item values outside the taxation dialog's fields, by column.
struct TColunaValorItem {
  // Ties a column name to the way its member is compared and to the way it joins the reading, so
  // that the reading, MudouValorItem and EscreveItem all walk the same table and can't disagree
  // about the columns.
  const char* Campo;
  const TDecimal& (*Le)(const TValoresTributosItem&);
  void (*Acrescenta)(TLeituraItemNFSaida&, const TField*);
};
// The member name doubles as the column name through #Nome, so renaming a member of
// TValoresTributosItem also changes the column looked up. The lambdas capture nothing, which lets
// them convert to the plain function pointers of the structure.
#define KV_COLUNA(Nome)                                                                              \
  {                                                                                                  \
    #Nome, [](const TValoresTributosItem& I) -> const TDecimal& { return I.Nome.Decimal(); },        \
        [](TLeituraItemNFSaida& L, const TField* F) { L.Acrescenta(F, &TValoresTributosItem::Nome); } \
  }
// A column added here is at once read, compared and written back; nothing else in this unit has to
// change for it.
const TColunaValorItem ColunasValorItem[] = {
    KV_COLUNA(QuantidadeItem),        KV_COLUNA(QuantidadeEstoque),      KV_COLUNA(ValorUnitario),
    KV_COLUNA(ValorTotal),            KV_COLUNA(ValorMatPrimaBenef),     KV_COLUNA(CalcPercMatPrimaBenef),
    KV_COLUNA(PercentualTotalImpostos), KV_COLUNA(ValorTotalImpostos),   KV_COLUNA(ValorIcmsZFM),
    KV_COLUNA(AliquotaIcmsOpPropria), KV_COLUNA(ReducaoIcmsOpPropria),   KV_COLUNA(ValorPisZFM),
    KV_COLUNA(ValorCofinsZFM),
};
#undef KV_COLUNA

// Read only: they come with the product and its nature.
const struct {
  const char* Campo;
  // The size of TLeituraItem::Textos comes from this table, and both are walked with the same
  // index, so position K must mean the same column in each.
  std::string TValoresTributosItem::*Membro;
} ColunasTextoItem[] = {{"Faturamento", &TValoresTributosItem::Faturamento},
                        {"LancaMatPrimaBenef", &TValoresTributosItem::LancaMatPrimaBenef},
                        {"CalculaSTPorCargaMedia", &TValoresTributosItem::CalculaSTPorCargaMedia}};

// A row being inserted stays in insert; only a dataset in neither state is moved to edit. Nothing
// is posted here, so that stays with the caller.
void EditaDataSetTributado(TClientDataSet& D) {
  if (D.State() != TDataSetState::dsEdit && D.State() != TDataSetState::dsInsert) D.Edit();
}

// The item's columns, found once: the dialog's, the others in the same pass
// over the row, and the texts.
struct TLeituraItem {
  // Holds pointers to the dataset's fields and no values. One reading therefore serves every row
  // the dataset stands on, but it must not be used after those fields are gone.
  TLeituraItemNFSaida Valores;
  std::array<TField*, std::size(ColunasTextoItem)> Textos;
};

TLeituraItem LeituraItem(TClientDataSet& I, const TCamposTributacaoNFSaida& Campos) {
  TLeituraItem L{.Valores = TLeituraItemNFSaida(Campos), .Textos = {}};
  // The two keys are added for reading only: they are not in ColunasValorItem, so the loop in
  // EscreveItem never writes them.
  L.Valores.Acrescenta(&I.FieldByName("FK_GRADEPRODUTOS"), &TValoresTributosItem::FK_GradeProdutos);
  L.Valores.Acrescenta(&I.FieldByName("FK_TIPOPRODUTO"), &TValoresTributosItem::FK_TipoProduto);
  // FindField is used here, unlike the keys and texts around it, so the pointer handed to
  // Acrescenta can be null when the dataset lacks the column.
  for (const TColunaValorItem& C : ColunasValorItem) C.Acrescenta(L.Valores, I.FindField(C.Campo));
  for (size_t K = 0; K < L.Textos.size(); ++K) L.Textos[K] = &I.FieldByName(ColunasTextoItem[K].Campo);
  return L;
}

// Takes the values of the row the fields show at this moment. The result is a copy, which is what
// allows it to be kept as the "before" side of a comparison.
TValoresTributosItem LeItem(const TLeituraItem& Leitura) {
  TValoresTributosItem Item = Leitura.Valores.Le();
  for (size_t K = 0; K < Leitura.Textos.size(); ++K)
    Item.*ColunasTextoItem[K].Membro = Leitura.Textos[K]->AsString();
  return Item;
}

// Must cover the same columns EscreveItem can write. The loops over the items skip a row when this
// is false, so a column missing from the test would lose its change whenever it was the only one.
bool MudouValorItem(const TValoresTributosItem& Lido, const TValoresTributosItem& Item) {
  return MudouTributacao(Lido, Item) ||
         std::any_of(std::begin(ColunasValorItem), std::end(ColunasValorItem),
                     [&](const TColunaValorItem& C) { return C.Le(Lido) != C.Le(Item); });
}

// Lido must be what was read from the row the dataset stands on now, since only the differences
// between the two are written. With ValorTotal 100 in both, the column is left alone; with 100
// read and 110 calculated, the dataset goes into edit and receives 110.
void EscreveItem(TClientDataSet& I, const TCamposTributacaoNFSaida& Campos, const TValoresTributosItem& Lido,
                 const TValoresTributosItem& Item) {
  EscreveMudancasTributacao(Campos, Lido, Item);
  for (const TColunaValorItem& C : ColunasValorItem) {
    if (C.Le(Lido) == C.Le(Item)) continue;
    EditaDataSetTributado(I);
    I.FieldByName(C.Campo).SetAsBCD(C.Le(Item));
  }
}

// The header's Simples rate as the rules left it.
void GravaAliquotaSimples(TClientDataSet& N, const TContextoTributacao& Contexto) {
  TField& Simples = N.FieldByName("ALIQUOTAICMSSIMPLES");
  // The column is taken at two decimals for the comparison, and the header goes into edit only
  // when the rate differs there. It is left in edit, not posted.
  if (Contexto.AliquotaIcmsSimples.Decimal() != Simples.AsBCD().ComEscala(2)) {
    EditaDataSetTributado(N);
    Simples.SetAsBCD(Contexto.AliquotaIcmsSimples.Decimal());
  }
}

// Both steps work on the same Item in memory, so the taxes see the total just calculated without a
// write to the dataset in between.
void CalculaTotalEImpostos(TValoresTributosItem& Item, TContextoTributacao& Contexto) {
  ::CalculaValorTotalItem(Item, Contexto);
  ::RecalculaImpostosItem(Item, Contexto);
}

}  // namespace

// Gives other units the query above without going through FLeiturasGeracao, so each call reads
// again.
TOperacaoTributacao OperacaoTributacaoNFSaida(int Operacao) { return OperacaoTributacao(Operacao); }

TClienteTributacao ClienteTributacaoNFSaida(int Entidade) { return ClienteTributacao(Entidade); }

// Recalculates only the taxes, not the item totals, and posts the rows that changed. It walks with
// the dataset's own cursor and leaves it at the end. A Simples rate changed by the rules stays in
// Contexto, which the caller passed by reference; the header is not touched here.
void RecalculaImpostosItensNFSaida(TClientDataSet& Itens, TContextoTributacao& Contexto) {
  if (!Itens.Active() || Itens.IsEmpty()) return;
  // A pending edit is settled first, because First and Next would otherwise leave a half-edited
  // row in the middle of the walk.
  Itens.CheckBrowseMode();
  // The field set is asked for according to whether this dataset has the VALORAFRMM column, as the
  // items may come from a dataset other than the form's.
  const TCamposTributacaoNFSaida Campos = CamposTributacaoNFSaida(Itens, Itens.FindField("VALORAFRMM") != nullptr);
  const TLeituraItem Leitura = LeituraItem(Itens, Campos);
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    const TValoresTributosItem Lido = LeItem(Leitura);
    TValoresTributosItem Item = Lido;
    ::RecalculaImpostosItem(Item, Contexto);
    if (!MudouValorItem(Lido, Item)) continue;
    Itens.Edit();
    EscreveItem(Itens, Campos, Lido, Item);
    Itens.Post();
  }
}

// Looks up all the columns again on each call, which suits a single read; the loops keep one
// TLeituraItem instead.
TValoresTributosItem TCadNotaFiscalSaida::LeItemTributacao() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  return LeItem(LeituraItem(I, CamposTributacaoNFSaida(I)));
}

void TCadNotaFiscalSaida::EscreveItemTributacao(const TValoresTributosItem& Lido, const TValoresTributosItem& Item) {
  EscreveItem(cdsItensNotaFiscalSaida, CamposTributacaoNFSaida(cdsItensNotaFiscalSaida), Lido, Item);
}

// Built from the header as it stands, including values not yet posted, so it has to be made again
// after the operation, customer or rate changes.
TContextoTributacao TCadNotaFiscalSaida::ContextoTributacao() {
  TKvClientDataSet& N = DataSet();
  TContextoTributacao C;
  C.Configuracao = ConfiguracaoTributacaoLoja();
  const int Operacao = N.FieldByName("FK_OPNOTAFISCAL").AsInteger();
  const int Cliente = N.FieldByName("FK_ENTIDADES").AsInteger();
  // When FLeiturasGeracao is set, the operation and customer go through it by key, with the query
  // handed over as a function; otherwise each context costs two queries.
  C.Operacao = FLeiturasGeracao
                   ? FLeiturasGeracao->Operacoes.Le(Operacao, [Operacao] { return OperacaoTributacao(Operacao); })
                   : OperacaoTributacao(Operacao);
  C.Cliente = FLeiturasGeracao
                  ? FLeiturasGeracao->Clientes.Le(Cliente, [Cliente] { return ClienteTributacao(Cliente); })
                  : ClienteTributacao(Cliente);
  C.FK_EstadosEmpresa = KvAmbiente().PkEstadoEmpresa;
  C.DataEmissao = N.FieldByName("DATAEMISSAO").AsDateTime();
  C.FK_TipoCalculoIcms = N.FieldByName("FK_TIPOCALCULOICMS").AsInteger();
  C.AliquotaIcmsSimples = N.FieldByName("ALIQUOTAICMSSIMPLES").AsBCD();
  C.FreteSeguroDespAcessBaseIpi = N.FieldByName("FRETESEGURODESPACESSBASEIPI").AsString();
  // Passed as a function, so the current rate is looked up only if a rule asks for it. It captures
  // this, so the context must not outlive the form.
  C.AliquotaIcmsSimplesVigente = [this] { return AliquotaIcmsSimplesVigente(); };
  return C;
}

// The item's columns found once for its reading and its writing.
void TCadNotaFiscalSaida::AplicaAoItem(const TPassoTributacao& Passo) {
  // Runs one step on a copy of the current item and writes back what the step changed. Lido stays
  // untouched because it is the side the result is compared with. The item is not posted, so
  // several steps can follow one another in the same edit.
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const TCamposTributacaoNFSaida Campos = CamposTributacaoNFSaida(I);
  const TValoresTributosItem Lido = LeItem(LeituraItem(I, Campos));
  TValoresTributosItem Item = Lido;
  TContextoTributacao Contexto = ContextoTributacao();
  Passo(Item, Contexto);
  EscreveItem(I, Campos, Lido, Item);
  // The next call builds a new context from the header, so a rate set by this step would be lost
  // without this. If a step raises it from 0 to 2.56, the following step starts from 2.56.
  GravaAliquotaSimples(DataSet(), Contexto);
}

// In these methods the leading :: picks the free function of the rules; without it the name would
// find the method itself.
void TCadNotaFiscalSaida::RecalculaImpostosItem() { AplicaAoItem(::RecalculaImpostosItem); }
void TCadNotaFiscalSaida::CalculaIIItem() { AplicaAoItem(::CalculaIIItem); }
void TCadNotaFiscalSaida::CalculaIpiItem() { AplicaAoItem(::CalculaIpiItem); }
void TCadNotaFiscalSaida::CalculaIcmsItem() { AplicaAoItem(::CalculaIcmsItem); }
void TCadNotaFiscalSaida::CalculaIcmsSTItem() { AplicaAoItem(::CalculaIcmsSTItem); }
void TCadNotaFiscalSaida::CalculaPartilhaIcmsItem() { AplicaAoItem(::CalculaPartilhaIcmsItem); }
void TCadNotaFiscalSaida::CalculaPisItem() { AplicaAoItem(::CalculaPisItem); }
void TCadNotaFiscalSaida::CalculaCofinsItem() { AplicaAoItem(::CalculaCofinsItem); }
void TCadNotaFiscalSaida::CalculaTotalImpostosItem() { AplicaAoItem(::CalculaTotalImpostosItem); }
void TCadNotaFiscalSaida::CalculaMatPrimaBenefItem() { AplicaAoItem(::CalculaMatPrimaBenefItem); }
void TCadNotaFiscalSaida::CalculaValorTotalItem() { AplicaAoItem(::CalculaValorTotalItem); }

// The total and the taxes on one read and one write of the item.
void TCadNotaFiscalSaida::RecalculaImpostosItemGravando() {
  // AplicaAoItem enters edit only if a value changes, while the Post below needs an edit or insert
  // open in either case.
  EditaDataSetTributado(cdsItensNotaFiscalSaida);
  AplicaAoItem(CalculaTotalEImpostos);
  cdsItensNotaFiscalSaida.Post();
}

// The columns and the context found once; each row read where it stands and
// put in edit only when its values change.
bool TCadNotaFiscalSaida::RecalculaItensGravando(TPercursoItens& Percurso) {
  // Returns true only if some row was posted; a change to the header's rate alone still gives
  // false. With no items it returns before Percurso.Comeca, and the header is left alone.
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.Active() || I.IsEmpty()) return false;
  I.CheckBrowseMode();
  const TCamposTributacaoNFSaida Campos = CamposTributacaoNFSaida(I);
  const TLeituraItem Leitura = LeituraItem(I, Campos);
  TContextoTributacao Contexto = ContextoTributacao();
  // Percurso receives the context before the first row, and the same context then serves all rows,
  // so what one row's rules leave in it is seen by the next.
  Percurso.Comeca(Contexto);
  TClientDataSet& N = DataSet();
  bool Gravou = false;
  TValoresTributosItem Lido, Item;  // each row assigns both whole
  // Record numbers run from 1 to the count taken at the start, so the walk relies on no row being
  // added or removed meanwhile.
  for (int Registro = 1, Total = I.RecordCount(); Registro <= Total; ++Registro) {
    if (Percurso.Pula(Registro)) continue;
    bool Mudou = false;
    // Leitura's fields show row Registro only inside this callback, so everything that reads them
    // happens here and the writing waits until afterwards.
    I.LeRegistro(Registro, [&] {
      Lido = LeItem(Leitura);
      Item = Lido;
      CalculaTotalEImpostos(Item, Contexto);
      Mudou = MudouValorItem(Lido, Item);
      // An unchanged row is reported from inside the read with its values. A written row is
      // reported after its Post with a null pointer, when the cursor stands on it. Rows that Pula
      // skips are not reported.
      if (!Mudou) Percurso.NaLinha(Registro, &Lido);
    });
    if (Mudou) {
      // The write needs the cursor on the row, which the read by number does not provide, so it is
      // placed before Edit.
      I.SetRecNo(Registro);
      I.Edit();
      EscreveItem(I, Campos, Lido, Item);
      I.Post();
      Percurso.NaLinha(Registro, nullptr);
      Gravou = true;
    }
  }
  // The items read the rate from the context, so the header takes it once.
  GravaAliquotaSimples(N, Contexto);
  return Gravou;
}

// Fills the item's earlier ST values from the product row in the lookup when that row belongs to
// the item. Otherwise Produto keeps its default values, and the step below decides whether they
// may be applied.
void TCadNotaFiscalSaida::CarregaSTAnteriorItem() {
  TSTAnteriorProduto Produto;
  // A missing component or one of another type both give null here, and are treated like a lookup
  // without a row.
  auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCodProduto"));
  TKvClientDataSet* Linha = Lookup ? &Lookup->Dados() : nullptr;
  const int Grade = cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger();
  // The order of the tests matters: PK is read only once the row source is known to exist, be open
  // and have a row.
  const bool DoProduto = Linha && Linha->Active() && !Linha->IsEmpty() && Linha->FieldByName("PK").AsInteger() == Grade;
  if (DoProduto) {
    const auto Le = [Linha](const char* Coluna) { return Linha->FieldByName(Coluna).AsBCD(); };
    Produto = {.BaseIcmsSTAnterior = Le("BaseIcmsSTAnterior"),
               .PercIcmsSTAnterior = Le("PercIcmsSTAnterior"),
               .ValorIcmsSTAnterior = Le("ValorIcmsSTAnterior"),
               .BaseFCPSTAnterior = Le("BaseFCPSTAnterior"),
               .PercFCPSTAnterior = Le("PercFCPSTAnterior"),
               .ValorFCPSTAnterior = Le("ValorFCPSTAnterior"),
               .ValorIcmsSubstituto = Le("ValorIcmsSubstituto")};
  }
  // Another product in the lookup leaves an item of CST 60 as it is.
  AplicaAoItem([&Produto, DoProduto](TValoresTributosItem& Item, TContextoTributacao&) {
    if (DoProduto || (Item.FK_SituacaoTributariaIcms != 9 && ChaveSituacaoSimples(Item.FK_SituacaoTributariaSimples) != 9))
      ::CarregaSTAnteriorItem(Item, Produto);
  });
}

void TCadNotaFiscalSaida::CalculaTributosItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  // Nothing opens while CalculoTributosLiberado is off, the items are closed or the item has no
  // product yet.
  if (!CalculoTributosLiberado || !I.Active() || I.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0) return;
  const TValoresTributosItem Item = LeItemTributacao();
  const TContextoTributacao Contexto = ContextoTributacao();
  TKvClientDataSet& N = DataSet();
  // The dialog starts from a snapshot of the item and context, but Campos refers to the item's own
  // fields. II is calculated only when the operation says "S" and the customer's exemption reason
  // is not 8.
  TArgumentosTributacaoNFSaida Argumentos{
      .Operacao = ArgumentosTributacaoNota(Item, Contexto),
      .CalculaII = Contexto.Operacao.CalculaII == "S" && Contexto.Cliente.FK_MotivoIsencaoIcms != 8,
      .TotalMercadoriasDocumento = N.FieldByName("TOTALMERCADORIAS").AsFloat(),
      .EntradaSaida = N.FieldByName("ENTRADASAIDA").AsString(),
      .Campos = CamposTributacaoNFSaida(I)};
  Argumentos.Operacao.Exibe = true;
  // The third argument is true when the item is not being edited at this moment.
  AbreTributacaoNFSaida(this, false, !I.EmEdicao(), Argumentos);
}

void TCadNotaFiscalSaida::DBENPercMPBenefExit(long double PercentualNaEntrada) {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.EmEdicao()) return;
  TField& Percentual = I.FieldByName("CalcPercMatPrimaBenef");
  // An exact comparison, so the value kept on entry must come from the same field read as a float.
  // Leaving the control without a change recalculates nothing.
  if (static_cast<long double>(Percentual.AsFloat()) == PercentualNaEntrada) return;
  // Going from 10 to 0 per cent clears the amount before the total is worked out, so the old
  // amount does not enter it.
  if (Percentual.AsFloat() == 0) I.FieldByName("VALORMATPRIMABENEF").SetAsFloat(0);
  // Each call reads the item anew, so the total must be written first for the taxes to see it.
  CalculaValorTotalItem();
  RecalculaImpostosItem();
}

// The counterpart of the percentage's exit: here the amount was typed, so the percentage is
// derived from it before the taxes are recalculated.
void TCadNotaFiscalSaida::DBENValorMPBenefExit(long double ValorNaEntrada) {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.EmEdicao() || static_cast<long double>(I.FieldByName("VALORMATPRIMABENEF").AsFloat()) == ValorNaEntrada)
    return;
  AplicaAoItem([](TValoresTributosItem& Item, TContextoTributacao&) { CalculaPercMatPrimaBenefItem(Item); });
  RecalculaImpostosItem();
}
