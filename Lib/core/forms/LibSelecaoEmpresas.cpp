/*
 * Lets the user pick one company from a grid holding those the server returns for the session.
 * CarregaEmpresas fills the grid and places it on the current company, and BtnConfirmaClick checks
 * the right to the chosen one before accepting it. FApenasSeleciona decides whether the choice
 * also changes the shared environment. AbreLibSelecaoEmpresas runs these steps and returns the
 * key.
 */
#include "Lib/core/forms/LibSelecaoEmpresas.h"

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"

KV_DEFINE_CLASSE(TLibSelecaoEmpresas, TForm, )

namespace {

TButton* CriaBotaoSelecao(TForm& Form, const char* Nome, const char* Caption, int Left) {
  auto* Botao = new TButton(&Form);
  Botao->SetName(Nome);
  Botao->SetParent(&Form);
  Botao->SetBounds(Left, 272, 80, 25);
  Botao->SetCaption(Caption);
  return Botao;
}

}  // namespace

TLibSelecaoEmpresas::TLibSelecaoEmpresas(TComponent* AOwner, bool ApenasSeleciona)
    : TForm(AOwner), FApenasSeleciona(ApenasSeleciona) {
  SetName("LibSelecaoEmpresas");
  SetCaption("Seleção de Empresas");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(360);
  SetClientHeight(308);

  dsEmpresas.SetDataSet(&cdsEmpresas);
  DBGEmpresas = new TKvDbGrid(this);
  DBGEmpresas->SetName("DBGEmpresas");
  DBGEmpresas->SetParent(this);
  DBGEmpresas->SetBounds(8, 8, 344, 254);
  DBGEmpresas->SetDataSource(&dsEmpresas);
  DBGEmpresas->AdicionaColuna("CODIGO")->Title = "Código";
  DBGEmpresas->AdicionaColuna("NOMEREDUZ")->Title = "Nome Reduzido";
  // A double click takes the same path as the button, including the check of the right.
  DBGEmpresas->OnDblClick = [this](TComponent* Sender) { BtnConfirmaClick(Sender); };

  BtnConfirma = CriaBotaoSelecao(*this, "BtnConfirma", "&Confirma", 92);
  BtnConfirma->OnClick = [this](TComponent* Sender) { BtnConfirmaClick(Sender); };
  // Enter in the grid chooses the company.
  BtnConfirma->SetDefault(true);
  BtnCancela = CriaBotaoSelecao(*this, "BtnCancela", "C&ancela", 188);
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent* Sender) { BtnCancelaClick(Sender); };

  // CarregaEmpresas sets both parameters by name and relies on their being created here.
  cdsEmpresas.Params.CreateParam(TFieldType::ftInteger, "iPkSistema");
  cdsEmpresas.Params.CreateParam(TFieldType::ftInteger, "iPkUsuario");
  SetActiveControl(DBGEmpresas);
  FinalizaCarga();
}

TLibSelecaoEmpresas::~TLibSelecaoEmpresas() {
  // The grid belongs to the TForm base, which is destroyed after the dataset and data source
  // members, so the links are cut first.
  DBGEmpresas->SetDataSource(nullptr);
  dsEmpresas.SetDataSet(nullptr);
}

void TLibSelecaoEmpresas::CarregaEmpresas() {
  const TKvAmbiente& Ambiente = KvAmbiente();
  cdsEmpresas.Close();
  cdsEmpresas.RemoteServer = Ambiente.RemoteServer;
  // The server lists the session's user's companies, whatever user the client names.
  cdsEmpresas.ProviderName = "dspEmpresasDoUsuario";
  cdsEmpresas.Params.ParamByName("iPkSistema").Value = TValor::Inteiro32(Ambiente.NumeroSistema);
  cdsEmpresas.Params.ParamByName("iPkUsuario").Value = TValor::Inteiro32(Ambiente.iPkUsuario);
  cdsEmpresas.Abre();
  // Puts the cursor on the working company, so confirming at once keeps it.
  cdsEmpresas.Locate("PK", {TValor::Inteiro32(Ambiente.PkEmpresa())}, 0);
}

void TLibSelecaoEmpresas::BtnConfirmaClick(TComponent*) {
  // Without a row there is no key to read, and the window stays open.
  if (cdsEmpresas.IsEmpty()) return;
  const int Pk = cdsEmpresas.FieldByName("PK").AsInteger();
  TKvAmbiente& Ambiente = KvAmbiente();
  // A refused right also leaves the window open with no choice recorded, so another company can be
  // tried.
  if (!TemDireitoEmpresa(Ambiente.NumeroSistema, Ambiente.iPkUsuario, Pk, true)) return;
  // Changes the environment shared by the whole program, which is why it comes after the check of
  // the right.
  if (!FApenasSeleciona) Ambiente.SelecionaEmpresa(Pk);
  FEmpresaEscolhida = Pk;
  SetModalResult(mrOk);
}

// FEmpresaEscolhida is left at 0, which callers read as cancelled.
void TLibSelecaoEmpresas::BtnCancelaClick(TComponent*) { Close(); }

int AbreLibSelecaoEmpresas(TComponent* Dono, bool ApenasSeleciona) {
  std::unique_ptr<TLibSelecaoEmpresas> Form(new TLibSelecaoEmpresas(Dono, ApenasSeleciona));
  Form->CarregaEmpresas();
  ExibeModal(*Form);
  return Form->EmpresaEscolhida();
}
