/*
 * Lets the user choose among the e-mail addresses of an entity or contact and returns them as one
 * text separated by semicolons. AbreSelEmailEntidade loads the list and shows the dialog only when
 * there is a real choice. The marks live in a field of the client data set, which the grid's
 * double click, its row highlight and Marcados share, so Carrega must have opened that data set
 * first.
 */
#include "forms/fiscal/SelEmailEntidade.h"

#include <memory>

#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelEmailEntidade, TForm, )

namespace {

constexpr const char* MarcaEmail = "CalcMarcado";
constexpr const char* EnderecoEmail = "ENDERECOINTERNET";

}  // namespace

TSelEmailEntidade::TSelEmailEntidade(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelEmailEntidade");
  SetCaption("Seleção de e-mail´s");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);

  ShCSelEmail.ChildName = "DMImpressaoFormularios";
  // Without a DMClient the form is still built, but its connection has no parent.
  if (TDMClient* Cliente = DMClient()) ShCSelEmail.ParentConnection = &Cliente->SCGeralLoja;
  cdsEmailEntidades.RemoteServer = &ShCSelEmail;
  cdsEmailEntidades.ProviderName = "dspEmailEntidades";
  cdsEmailEntidades.Params.CreateParam(TFieldType::ftInteger, "iPkEntidade");
  cdsEmailEntidades.Params.CreateParam(TFieldType::ftInteger, "iPkContato");
  // An internally calculated field, kept on the client and not supplied by the provider. Its one
  // character holds "X" for a marked row.
  cdsEmailEntidades.CriaCampo(MarcaEmail, TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  dsEmailEntidades.SetDataSet(&cdsEmailEntidades);

  dbgEmailEntidades = new TKvDbGrid(this);
  dbgEmailEntidades->SetName("dbgEmailEntidades");
  dbgEmailEntidades->SetHint("Selecione com duplo clique");
  dbgEmailEntidades->SetHeight(170);
  dbgEmailEntidades->SetDataSource(&dsEmailEntidades);
  dbgEmailEntidades->AdicionaColuna(EnderecoEmail)->Title = "e-mail";
  dbgEmailEntidades->OnDblClick = [this](TComponent*) {
    // A toggle: the first double click on a row writes "X", the next one a blank.
    cdsEmailEntidades.MarcaLinha(cdsEmailEntidades.FieldByName(MarcaEmail).AsString() != "X", MarcaEmail, "X", " ");
  };
  dbgEmailEntidades->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = cdsEmailEntidades.FieldByName(MarcaEmail).AsString() == "X";
  };

  BBOk = Botao(*this, "BBOk", "&Confirma");
  BBOk->OnClick = [this](TComponent*) { SetModalResult(mrOk); };
  BBSair = Botao(*this, "BBSair", "C&ancela");
  BBSair->SetCancel(true);
  BBSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *dbgEmailEntidades, 670);
  Disposicao.Linha().Campo("", *BBOk, 90);
  Disposicao.Campo("", *BBSair, 90);
  SetClientWidth(686);
  SetClientHeight(241);
  SetActiveControl(dbgEmailEntidades);
  FinalizaCarga();
}

TSelEmailEntidade::~TSelEmailEntidade() {
  // Members are destroyed before the TForm base, while the grid belongs to the form as its owner.
  // Detaching it here keeps it from pointing at a data source that no longer exists.
  dbgEmailEntidades->SetDataSource(nullptr);
  dsEmailEntidades.SetDataSet(nullptr);
}

void TSelEmailEntidade::Carrega(int PkEntidade, int PkContato) {
  // Closed first, so that the new keys take effect when the data set is opened again.
  cdsEmailEntidades.Close();
  cdsEmailEntidades.Params.ParamByName("iPkEntidade").Value = TValor::Inteiro32(PkEntidade);
  cdsEmailEntidades.Params.ParamByName("iPkContato").Value = TValor::Inteiro32(PkContato);
  cdsEmailEntidades.Abre();
}

// Moves the cursor to the end of the list. With A and C marked among A, B and C the result is
// "A;C"; with none marked it is empty.
std::string TSelEmailEntidade::Marcados() {
  std::string Lista;
  for (cdsEmailEntidades.First(); !cdsEmailEntidades.Eof(); cdsEmailEntidades.Next()) {
    if (cdsEmailEntidades.FieldByName(MarcaEmail).AsString() != "X") continue;
    if (!Lista.empty()) Lista += ';';
    Lista += cdsEmailEntidades.FieldByName(EnderecoEmail).AsString();
  }
  return Lista;
}

void AbreSelEmailEntidade(TComponent* Dono, int PkEntidade, int PkContato, std::string& Enderecos) {
  const auto Form = std::make_unique<TSelEmailEntidade>(Dono);
  Form->Carrega(PkEntidade, PkContato);
  // Whatever the caller had in Enderecos is dropped even if the user cancels, so an empty text can
  // mean no address, none marked or a cancelled dialog.
  Enderecos.clear();
  if (Form->cdsEmailEntidades.IsEmpty()) return;
  // A single address is taken without asking, from the row the data set stands on after opening.
  if (Form->cdsEmailEntidades.RecordCount() == 1) {
    Enderecos = Form->cdsEmailEntidades.FieldByName(EnderecoEmail).AsString();
    return;
  }
  if (ExibeModal(*Form) == mrOk) Enderecos = Form->Marcados();
}
