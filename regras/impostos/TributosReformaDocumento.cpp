/*
 * Fills the IBS, CBS and IS columns of a document from its item rows. A first pass over the items
 * builds each row's input from its columns and codes, runs the calculation and keeps the results
 * in memory. A second pass writes them back by position, and the header then gets totals summed
 * from those same results, not from the columns. Writing goes through a helper that compares
 * before it edits, so rows already holding the right values are not put in edit.
 */
#include "regras/impostos/TributosReformaDocumento.h"

#include <optional>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

namespace CalculoReforma {

namespace {

using TValorOpcional = std::optional<Currency>;

// A column the dataset lacks reads as zero, so datasets with different column sets can share this
// code; a mistyped name would also give zero, without an error.
Currency Valor(TClientDataSet& D, const char* Coluna) {
  const TField* F = D.FindField(Coluna);
  return F ? F->AsCurrency() : Currency();
}

// An inserted row counts as in edit, so Edita does not call Edit on it again.
bool EmEdicao(TClientDataSet& D) { return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert; }

// Writes the column when its value changes, putting the row in edit.
class TEscrita {
public:
  explicit TEscrita(TClientDataSet& D) : FD(D) {}
  // Empty text stands for null: with "" a filled column is cleared and a null one left alone. A
  // column the dataset lacks is skipped.
  void Texto(const char* Coluna, const std::string& Valor) {
    TField* F = FD.FindField(Coluna);
    if (!F) return;
    const bool Nulo = Valor.empty();
    if (Nulo ? F->IsNull() : (!F->IsNull() && F->AsString() == Valor)) return;
    Edita();
    if (Nulo)
      F->Clear();
    else
      F->SetAsString(Valor);
  }
  // No value and zero are different here: nullopt clears the column, while 0 is stored as 0 even
  // over a null. So a null column holding 0,00 as its new value counts as a change, and so does a
  // 0,00 column given nullopt.
  void Numero(const char* Coluna, const TValorOpcional& Valor) {
    TField* F = FD.FindField(Coluna);
    if (!F) return;
    if (Valor ? (!F->IsNull() && F->AsCurrency() == *Valor) : F->IsNull()) return;
    Edita();
    if (Valor)
      F->SetAsCurrency(*Valor);
    else
      F->Clear();
  }
  bool Mudou() const { return FMudou; }

private:
  // Called only after a difference is found; FMudou then tells EscreveItem that there is something
  // to post.
  void Edita() {
    if (!EmEdicao(FD)) FD.Edit();
    FMudou = true;
  }
  TClientDataSet& FD;
  bool FMudou = false;
};

// This and the next three helpers turn an absent group into nullopt, which Numero writes as null,
// so "no deferral" stays distinct from a deferral of 0,00.
template <class G>
TValorOpcional DiferidoDoGrupo(const std::optional<G>& Grupo) {
  return Grupo ? TValorOpcional(Grupo->vDif) : std::nullopt;
}
template <class G>
TValorOpcional DevolvidoDoGrupo(const std::optional<G>& Grupo) {
  return Grupo ? TValorOpcional(Grupo->vDevTrib) : std::nullopt;
}
template <class G>
TValorOpcional Efetiva(const std::optional<G>& Grupo) {
  return Grupo ? TValorOpcional(Grupo->pAliqEfet) : std::nullopt;
}
template <class G>
TValorOpcional Reducao(const std::optional<G>& Grupo) {
  return Grupo ? TValorOpcional(Grupo->pRedAliq) : std::nullopt;
}

void EscreveItem(TClientDataSet& Item, const TTributosReformaItem& T) {
  TEscrita E(Item);
  const TIBSCBS* IBSCBS = T.IBSCBS ? &*T.IBSCBS : nullptr;
  // Null both when the item has no reform group and when its CST writes only the codes; in the
  // second case CSTIBSCBS and CCLASSTRIB are filled and every value column below is cleared.
  const TgIBSCBS* G = IBSCBS && IBSCBS->gIBSCBS ? &*IBSCBS->gIBSCBS : nullptr;
  // The selector runs only when the group exists, so the lambdas below may dereference freely.
  const auto V = [G](auto Valor) { return G ? TValorOpcional(Valor(*G)) : std::nullopt; };
  E.Texto("CSTIBSCBS", IBSCBS ? IBSCBS->CST : std::string());
  E.Texto("CCLASSTRIB", IBSCBS ? IBSCBS->cClassTrib : std::string());
  E.Numero("BASEIBSCBS", V([](const TgIBSCBS& X) { return X.vBC; }));
  E.Numero("ALIQUOTAIBSUF", V([](const TgIBSCBS& X) { return X.gIBSUF.pIBSUF; }));
  E.Numero("VALORIBSUF", V([](const TgIBSCBS& X) { return X.gIBSUF.vIBSUF; }));
  E.Numero("ALIQUOTAIBSMUN", V([](const TgIBSCBS& X) { return X.gIBSMun.pIBSMun; }));
  E.Numero("VALORIBSMUN", V([](const TgIBSCBS& X) { return X.gIBSMun.vIBSMun; }));
  E.Numero("ALIQUOTACBS", V([](const TgIBSCBS& X) { return X.gCBS.pCBS; }));
  E.Numero("VALORCBS", V([](const TgIBSCBS& X) { return X.gCBS.vCBS; }));
  E.Numero("VALORIBS", V([](const TgIBSCBS& X) { return X.vIBS; }));
  // One column serves both parts of the IBS, read from the state's group; the effective rates
  // below are kept apart for state and municipality.
  E.Numero("PERCREDUCAOIBS", G ? Reducao(G->gIBSUF.gRed) : std::nullopt);
  E.Numero("PERCREDUCAOCBS", G ? Reducao(G->gCBS.gRed) : std::nullopt);
  E.Numero("ALIQEFETIBSUF", G ? Efetiva(G->gIBSUF.gRed) : std::nullopt);
  E.Numero("ALIQEFETIBSMUN", G ? Efetiva(G->gIBSMun.gRed) : std::nullopt);
  E.Numero("ALIQEFETCBS", G ? Efetiva(G->gCBS.gRed) : std::nullopt);
  // The single percentage column is read from the CBS group, while the deferred amounts have one
  // column per tax.
  E.Numero("PERCDIFERIMENTO", G && G->gCBS.gDif ? TValorOpcional(G->gCBS.gDif->pDif) : std::nullopt);
  E.Numero("VALORDIFERIMENTOIBSUF", G ? DiferidoDoGrupo(G->gIBSUF.gDif) : std::nullopt);
  E.Numero("VALORDIFERIMENTOIBSMUN", G ? DiferidoDoGrupo(G->gIBSMun.gDif) : std::nullopt);
  E.Numero("VALORDIFERIMENTOCBS", G ? DiferidoDoGrupo(G->gCBS.gDif) : std::nullopt);
  E.Numero("VALORDEVTRIBIBSUF", G ? DevolvidoDoGrupo(G->gIBSUF.gDevTrib) : std::nullopt);
  E.Numero("VALORDEVTRIBIBSMUN", G ? DevolvidoDoGrupo(G->gIBSMun.gDevTrib) : std::nullopt);
  E.Numero("VALORDEVTRIBCBS", G ? DevolvidoDoGrupo(G->gCBS.gDevTrib) : std::nullopt);
  const TgTribCompraGov* Gov = G && G->gTribCompraGov ? &*G->gTribCompraGov : nullptr;
  const auto VG = [Gov](Currency TgTribCompraGov::*Campo) { return Gov ? TValorOpcional(Gov->*Campo) : std::nullopt; };
  E.Numero("ALIQCOMPRAGOVIBSUF", VG(&TgTribCompraGov::pAliqIBSUF));
  E.Numero("VALORCOMPRAGOVIBSUF", VG(&TgTribCompraGov::vTribIBSUF));
  E.Numero("ALIQCOMPRAGOVIBSMUN", VG(&TgTribCompraGov::pAliqIBSMun));
  E.Numero("VALORCOMPRAGOVIBSMUN", VG(&TgTribCompraGov::vTribIBSMun));
  E.Numero("ALIQCOMPRAGOVCBS", VG(&TgTribCompraGov::pAliqCBS));
  E.Numero("VALORCOMPRAGOVCBS", VG(&TgTribCompraGov::vTribCBS));
  const TIS* IS = T.IS ? &*T.IS : nullptr;
  E.Texto("CSTIS", IS ? IS->CSTIS : std::string());
  E.Texto("CCLASSTRIBIS", IS ? IS->cClassTribIS : std::string());
  E.Numero("BASEIS", IS ? TValorOpcional(IS->vBCIS) : std::nullopt);
  E.Numero("ALIQUOTAIS", IS ? TValorOpcional(IS->pIS) : std::nullopt);
  E.Numero("VALORIS", IS ? TValorOpcional(IS->vIS) : std::nullopt);
  // Posts only when a column changed, before the caller moves to the next row.
  if (E.Mudou()) Item.Post();
}

// Never posts, unlike EscreveItem: the header may stay in edit for the caller to save or cancel.
// VALORIS depends on its own total, so it can be filled while the IBS and CBS columns are null.
void EscreveTotais(TClientDataSet& Cabecalho, const TTotaisReforma& T) {
  TEscrita E(Cabecalho);
  const TIBSCBSTot* S = T.IBSCBSTot ? &*T.IBSCBSTot : nullptr;
  const auto V = [S](auto Valor) { return S ? TValorOpcional(Valor(*S)) : std::nullopt; };
  E.Numero("BASEIBSCBS", V([](const TIBSCBSTot& X) { return X.vBCIBSCBS; }));
  E.Numero("VALORIBSUF", V([](const TIBSCBSTot& X) { return X.gIBS.gIBSUF.vIBSUF; }));
  E.Numero("VALORIBSMUN", V([](const TIBSCBSTot& X) { return X.gIBS.gIBSMun.vIBSMun; }));
  E.Numero("VALORIBS", V([](const TIBSCBSTot& X) { return X.gIBS.vIBS; }));
  E.Numero("VALORCBS", V([](const TIBSCBSTot& X) { return X.gCBS.vCBS; }));
  E.Numero("VALORDIFERIMENTOIBSUF", V([](const TIBSCBSTot& X) { return X.gIBS.gIBSUF.vDif; }));
  E.Numero("VALORDIFERIMENTOIBSMUN", V([](const TIBSCBSTot& X) { return X.gIBS.gIBSMun.vDif; }));
  E.Numero("VALORDIFERIMENTOCBS", V([](const TIBSCBSTot& X) { return X.gCBS.vDif; }));
  E.Numero("VALORDEVTRIBIBSUF", V([](const TIBSCBSTot& X) { return X.gIBS.gIBSUF.vDevTrib; }));
  E.Numero("VALORDEVTRIBIBSMUN", V([](const TIBSCBSTot& X) { return X.gIBS.gIBSMun.vDevTrib; }));
  E.Numero("VALORDEVTRIBCBS", V([](const TIBSCBSTot& X) { return X.gCBS.vDevTrib; }));
  E.Numero("VALORIS", T.ISTot ? TValorOpcional(T.ISTot->vIS) : std::nullopt);
}

}  // namespace

TItemReforma ItemReformaDaLinha(TClientDataSet& Item, const TCodigosReformaItem& Codigos,
                                const std::vector<TClassificacaoTributaria>& Classificacoes) {
  const TField* Tipo = Item.FindField("FK_TIPOPRODUTO");
  // The type decides which field takes the total, and the other stays zero, so the base counts it
  // once: a service of 100,00 gives vServ 100,00 and vProd 0. Without the type column the item is
  // a product.
  const bool Servico = Tipo && Tipo->AsInteger() == 10;
  const Currency Total = Valor(Item, "VALORTOTAL");
  TItemReforma I;
  (Servico ? I.vServ : I.vProd) = Total;
  I.vFrete = Valor(Item, "FRETEPROPORCIONAL");
  I.vSeg = Valor(Item, "SEGUROPROPORCIONAL");
  I.vOutro = Valor(Item, "DESPACESSORIAPROPORCIONAL");
  I.vII = Valor(Item, "VALORII");
  I.vDesc = Valor(Item, "DESCONTOPROPORCIONAL");
  I.vPIS = Valor(Item, "VALORPIS");
  I.vCOFINS = Valor(Item, "VALORCOFINS");
  I.vICMS = Valor(Item, "VALORICMS");
  I.vICMSUFDest = Valor(Item, "VALORICMSINTERESTUFDESTINO");
  I.vFCP = Valor(Item, "VALORFCPUFDESTINO");
  // ISS is read for services only; a value left in VALORISS on a product row does not reduce the
  // base.
  if (Servico) I.vISSQN = Valor(Item, "VALORISS");
  I.Classificacao = ClassificacaoDoItem(Classificacoes, Codigos.CST, Codigos.cClassTrib);
  I.ClasseIS = Codigos.ClasseIS;
  // The IS codes come from the row itself, not from Codigos, and these columns are also outputs:
  // EscreveItem clears them when the result has no IS.
  if (const TField* F = Item.FindField("CSTIS")) I.CSTIS = Utf8::Apara(F->AsString());
  if (const TField* F = Item.FindField("CCLASSTRIBIS")) I.cClassTribIS = Utf8::Apara(F->AsString());
  return I;
}

void CalculaTributosReformaDocumento(TClientDataSet& Cabecalho, TClientDataSet& Itens,
                                     const TDocumentoReforma& Documento, const TParametrosReforma& Parametros,
                                     const std::function<TCodigosReformaItem(TClientDataSet& Item)>& Codigos) {
  std::vector<TTributosReformaItem> Calculados;
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    if (Itens.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0) {
      // A row without a product still takes an empty slot, because the second pass matches results
      // to rows by position. With rows product, text, product the list holds three entries, and
      // the second clears the text row's tax columns.
      Calculados.emplace_back();
      continue;
    }
    const TCodigosReformaItem C = Codigos(Itens);
    TTributosReformaItem& R = Calculados.emplace_back();
    // With neither code the slot stays empty and no rate is looked up, so such an item cannot fail
    // for a missing rate.
    if (C.CST.empty() && C.ClasseIS.empty()) continue;
    R = CalculaTributosReforma(Documento, ItemReformaDaLinha(Itens, C, Parametros.Classificacoes),
                               Parametros.Aliquotas);
    // An item without codes writes no IBS/CBS group, whatever its IS.
    if (C.CST.empty()) R.IBSCBS.reset();
  }
  // Relies on the rows coming in the same order and number as in the first pass; at() throws if
  // there are more rows than results.
  size_t N = 0;
  for (Itens.First(); !Itens.Eof(); Itens.Next()) EscreveItem(Itens, Calculados.at(N++));
  EscreveTotais(Cabecalho, TotalizaTributosReforma(Calculados));
}

}  // namespace CalculoReforma
