/*
 * Lists the CEST codes found for an NCM and lets the user leave one marked. The mark is an "X" in
 * CalcMarcado: Carrega sets the first one, a double click moves or removes it, the grid highlights
 * it, and Marcado reads it back. The choice is the marked row, not the row under the cursor.
 * AbreSelCEST runs these steps and may answer from the search alone, without showing the form.
 */
#include "forms/produtos/SelCEST.h"

#include <memory>

#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelCEST, TForm, )

namespace {

}  // namespace

TSelCEST::TSelCEST(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelCEST");
  SetCaption("Selação CEST");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);

  FModulo.ChildName = "DMProcedures";
  if (TDMClient* Cliente = DMClient()) FModulo.ParentConnection = &Cliente->SCGeralLoja;
  cdsBuscaCEST.RemoteServer = &FModulo;
  cdsBuscaCEST.ProviderName = "dspBuscaCEST";
  // Created by hand, so Carrega can set it by name without fetching the parameters.
  cdsBuscaCEST.Params.CreateParam(TFieldType::ftString, "sNCM");
  // An internal calculated field is stored in the client's own records, so the mark can be edited
  // like data without a matching column in the query.
  cdsBuscaCEST.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  dsBuscaCEST.SetDataSet(&cdsBuscaCEST);

  DBGCEST = new TKvDbGrid(this);
  DBGCEST->SetName("DBGCEST");
  DBGCEST->SetHeight(200);
  DBGCEST->SetDataSource(&dsBuscaCEST);
  DBGCEST->AdicionaColuna("CalcMarcado")->Title = "X";
  DBGCEST->AdicionaColuna("sCodigoCEST")->Title = "Código";
  DBGCEST->AdicionaColuna("sDescricaoCEST")->Title = "Descrição";
  DBGCEST->OnDblClick = [this](TComponent* Sender) { DBGCESTDblClick(Sender); };
  DBGCEST->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = cdsBuscaCEST.FieldByName("CalcMarcado").AsString() == "X";
  };

  DBMDescricao = new TDBMemo(this);
  DBMDescricao->SetName("DBMDescricao");
  DBMDescricao->SetHeight(80);
  DBMDescricao->AtribuiDataSource(&dsBuscaCEST);
  DBMDescricao->AtribuiDataField("sDescricaoCEST");

  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { SetModalResult(mrOk); };
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *DBGCEST, 480);
  Disposicao.Linha().Campo("", *DBMDescricao, 480);
  Disposicao.Linha().Campo("", *BtnConfirma, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  SetClientWidth(496);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(DBGCEST);
  FinalizaCarga();
}

// Members are destroyed before the base class releases the controls it owns, so the grid and the
// memo are detached while the data source and the dataset still exist.
TSelCEST::~TSelCEST() {
  DBGCEST->SetDataSource(nullptr);
  DBMDescricao->AtribuiDataSource(nullptr);
  dsBuscaCEST.SetDataSet(nullptr);
}

void TSelCEST::Carrega(const std::string& NCM, const std::string& CEST) {
  // Closing first makes the new NCM take effect when the dataset opens again.
  cdsBuscaCEST.Close();
  cdsBuscaCEST.Params.ParamByName("sNCM").Value = TValor::Texto(NCM);
  cdsBuscaCEST.Abre();
  // With no code given, or one the NCM does not have, the list stays unmarked. Otherwise Locate
  // leaves the cursor on the row to mark.
  if (CEST.empty() || !cdsBuscaCEST.Locate("sCodigoCEST", {TValor::Texto(CEST)}, 0)) return;
  cdsBuscaCEST.Edit();
  cdsBuscaCEST.FieldByName("CalcMarcado").SetAsString("X");
  cdsBuscaCEST.Post();
}

std::string TSelCEST::Marcado() {
  for (cdsBuscaCEST.First(); !cdsBuscaCEST.Eof(); cdsBuscaCEST.Next())
    if (cdsBuscaCEST.FieldByName("CalcMarcado").AsString() == "X")
      return cdsBuscaCEST.FieldByName("sCodigoCEST").AsString();
  return "";
}

void TSelCEST::DBGCESTDblClick(TComponent*) {
  if (cdsBuscaCEST.IsEmpty()) return;
  // Decided before the loop, which also clears the mark of the clicked row. With row 3 marked, a
  // double click on row 5 clears 3 and marks 5; a double click on row 3 clears it and stops.
  const bool Marca = cdsBuscaCEST.FieldByName("CalcMarcado").AsString() != "X";
  const int Linha = cdsBuscaCEST.RecNo();
  for (cdsBuscaCEST.First(); !cdsBuscaCEST.Eof(); cdsBuscaCEST.Next()) {
    if (cdsBuscaCEST.FieldByName("CalcMarcado").AsString() != "X") continue;
    cdsBuscaCEST.Edit();
    cdsBuscaCEST.FieldByName("CalcMarcado").SetAsString(" ");
    cdsBuscaCEST.Post();
  }
  // The loop ends past the last row, so the cursor must return to the clicked row before it is
  // marked.
  cdsBuscaCEST.SetRecNo(Linha);
  if (!Marca) return;
  cdsBuscaCEST.Edit();
  cdsBuscaCEST.FieldByName("CalcMarcado").SetAsString("X");
  cdsBuscaCEST.Post();
}

void AbreSelCEST(TComponent* Dono, const std::string& NCM, const std::string& CEST, std::string& Escolhido,
                 bool Automatico) {
  std::unique_ptr<TSelCEST> Form(new TSelCEST(Dono));
  Form->Carrega(NCM, CEST);
  std::string Resultado;
  // In automatic mode one row is the answer and no rows leave the result empty; from two rows on,
  // the user is asked.
  if (Automatico && Form->cdsBuscaCEST.RecordCount() <= 1) {
    if (!Form->cdsBuscaCEST.IsEmpty()) Resultado = Form->cdsBuscaCEST.FieldByName("sCodigoCEST").AsString();
  } else if (ExibeModal(*Form) == mrOk) {
    Resultado = Form->Marcado();
  }
  // Cancelling, confirming without a mark and an empty search all give back the CEST received.
  Escolhido = Resultado.empty() ? CEST : Resultado;
}
