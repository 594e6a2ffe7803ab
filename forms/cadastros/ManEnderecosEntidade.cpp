/*
 * Shows the addresses of one entity in a modal form, where a row can be added, changed and picked.
 * AbreManEnderecosEntidade builds the form, hands it the user's rights, loads the rows, shows it
 * and copies the picked row out before the form is destroyed. The state of cdsEnderecoEntidade
 * decides the mode: Inclui and Altera start an edit, Grava and Cancela end it, and each of them
 * calls AtualizaBotoes so that the controls follow. Leaving the CEP box with a changed value fills
 * in the rest of the address.
 */
#include "forms/cadastros/ManEnderecosEntidade.h"

#include <memory>
#include <set>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Lookups.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TManEnderecosEntidade, TForm, )

namespace {

// The one test of whether a row is open for change. A row being added counts as well as one being
// altered, so the buttons, the guards and the CEP check treat both alike.
bool EditandoEndereco(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

}  // namespace

TManEnderecosEntidade::TManEnderecosEntidade(TComponent* AOwner, int PkEntidade, const std::string& Tipo)
    : TForm(AOwner), FPkEntidade(PkEntidade), FTipo(Tipo) {
  SetName("ManEnderecosEntidade");
  SetCaption("Endereços do Cliente");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(720);
  // DMClient() may answer null, in which case the connection is left without a parent.
  if (TDMClient* Cliente = DMClient()) ShCEnderecos.ParentConnection = &Cliente->SCGeralLoja;
  ShCEnderecos.ChildName = "DMManEnderecosEntidade";
  cdsEnderecoEntidade.RemoteServer = &ShCEnderecos;
  cdsEnderecoEntidade.ProviderName = "dspEnderecoEntidade";
  // Stamps the owning entity on the row as soon as it is inserted, so Inclui only has to call
  // Append.
  cdsEnderecoEntidade.AfterInsert = [this](TClientDataSet& D) {
    D.FieldByName("FK_ENTIDADES").SetAsInteger(FPkEntidade);
  };
  // AtualizaBotoes dereferences the buttons and inputs created further down, so the dataset must
  // stay closed until the constructor is done; Carrega is what opens it.
  cdsEnderecoEntidade.AfterScroll = [this](TClientDataSet&) { AtualizaBotoes(); };

  GrdEnderecos = Cria<TKvDbGrid>(*this, "GrdEnderecos");
  GrdEnderecos->SetDataSource(&dsEnderecoEntidade);
  for (const auto& [Campo, Titulo, Largura] :
       {std::tuple{"FK_TIPOENDERECOS", "Tipo", 40}, std::tuple{"CEP", "CEP", 80}, std::tuple{"ENDERECO", "Endereço", 220},
        std::tuple{"NUMERO", "Número", 60}, std::tuple{"BAIRRO", "Bairro", 120}, std::tuple{"CIDADE", "Cidade", 140},
        std::tuple{"SIGLAESTADOS", "UF", 30}}) {
    TColumn* C = GrdEnderecos->AdicionaColuna(Campo);
    C->Title = Titulo;
    C->Width = Largura;
  }
  // A double click goes through the same guards as the button, so it does nothing on an empty
  // list.
  GrdEnderecos->OnDblClick = [this](TComponent*) { Seleciona(); };

  TDisposicao Disposicao(*this, 90);
  Disposicao.Campo("", *GrdEnderecos, 700);
  GrdEnderecos->SetHeight(180);
  // Creates an upper-case text box bound to one field and places it at the next free spot. The
  // order of the calls is therefore the order on the screen, and Disposicao.Linha() between them
  // starts a new row. The lambda holds the local Disposicao by reference and must not outlive the
  // constructor.
  const auto Edit = [this, &Disposicao](const char* Nome, const char* Campo, const char* Caption, int Largura) {
    auto* E = Cria<TKvDbEditChar>(*this, Nome);
    E->AtribuiDataSource(&dsEnderecoEntidade);
    E->AtribuiDataField(Campo);
    E->SetCharCase(ecUpperCase);
    Disposicao.Campo(Caption, *E, Largura);
    return E;
  };
  const auto Lookup = [this, &Disposicao](const char* Nome, const char* Campo, const char* Caption, const char* L) {
    auto* C = Cria<TKvDbLookupComboBox>(*this, Nome);
    ConfiguraLookup(*C, ProcuraLookup(L));
    C->AtribuiDataSource(&dsEnderecoEntidade);
    C->AtribuiDataField(Campo);
    Disposicao.Campo(Caption, *C, 220);
    return C;
  };
  Disposicao.Linha();
  DBLCTipoEndereco = Lookup("DBLCTipoEndereco", "FK_TIPOENDERECOS", "Tipo", "TipoEndereco");
  // SetObrigatorio marks the inputs that ValidaCamposObrigatorios checks in Grava. Number,
  // complement, IBGE code, state and CNPJ are left optional.
  DBLCTipoEndereco->Kovra()->SetObrigatorio(true);
  DbECep = Edit("DbECep", "CEP", "CEP", 80);
  DbECep->AtribuiPicture("99999-999");
  DbECep->Kovra()->SetObrigatorio(true);
  // The two events work as a pair: entering remembers the stored CEP and leaving compares against
  // it.
  DbECep->OnEnter = [this](TComponent*) { GuardaCep(); };
  DbECep->OnExit = [this](TComponent*) { ConfereCep(); };
  Disposicao.Linha();
  DbEEndereco = Edit("DbEEndereco", "ENDERECO", "Endereço", 320);
  DbEEndereco->Kovra()->SetObrigatorio(true);
  DbENumero = Edit("DbENumero", "NUMERO", "Número", 70);
  Disposicao.Linha();
  DbEComplemento = Edit("DbEComplemento", "COMPLEMENTO", "Complemento", 200);
  DbEBairro = Edit("DbEBairro", "BAIRRO", "Bairro", 200);
  DbEBairro->Kovra()->SetObrigatorio(true);
  Disposicao.Linha();
  DbECidade = Edit("DbECidade", "CIDADE", "Cidade", 200);
  DbECidade->Kovra()->SetObrigatorio(true);
  DbECodigoMunicipio = Cria<TKvDbEditNum>(*this, "DbECodigoMunicipio");
  DbECodigoMunicipio->AtribuiDataSource(&dsEnderecoEntidade);
  DbECodigoMunicipio->AtribuiDataField("CODIGOMUNICIPIO");
  DbECodigoMunicipio->AtribuiPicture("9999999");
  Disposicao.Campo("Código IBGE", *DbECodigoMunicipio, 80);
  Disposicao.Linha();
  DBLCEstado = Lookup("DBLCEstado", "FK_ESTADOS", "Estado", "Estados");
  DbECnpj = Cria<TKvDbEditCnpjCpf>(*this, "DbECnpj");
  DbECnpj->SetTrocaCaption(false);
  DbECnpj->AtribuiPermiteTroca(false);
  DbECnpj->AtribuiDataSource(&dsEnderecoEntidade);
  DbECnpj->AtribuiDataFieldCnpj("CNPJ");
  // The CNPJ can be typed only for the "E" group. For the other groups the box stays read-only
  // even when AtualizaBotoes enables it during an edit.
  DbECnpj->SetReadOnly(Tipo != "E");
  Disposicao.Campo("CNPJ", *DbECnpj, 150);

  BtnInclui = Botao(*this, "BtnInclui", "&Inclui");
  BtnInclui->OnClick = [this](TComponent*) { Inclui(); };
  BtnAltera = Botao(*this, "BtnAltera", "&Altera");
  BtnAltera->OnClick = [this](TComponent*) { Altera(); };
  BtnGrava = Botao(*this, "BtnGrava", "&Grava");
  BtnGrava->OnClick = [this](TComponent*) { Grava(); };
  BtnCancela = Botao(*this, "BtnCancela", "&Cancela");
  BtnCancela->OnClick = [this](TComponent*) { Cancela(); };
  BtnSeleciona = Botao(*this, "BtnSeleciona", "Seleciona");
  BtnSeleciona->OnClick = [this](TComponent*) { Seleciona(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  // Makes Esc act as this button. During an edit the first press only drops the changes, and the
  // next one, now browsing, closes the form.
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) {
    if (EditandoEndereco(cdsEnderecoEntidade)) Cancela();
    else SetModalResult(mrCancel);
  };
  Disposicao.Linha();
  for (TButton* B : {BtnInclui, BtnAltera, BtnGrava, BtnCancela, BtnSeleciona, BtnSair}) Disposicao.Campo("", *B, 90);
  // Read last, because the height depends on all the rows placed above.
  SetClientHeight(Disposicao.Altura());
}

void TManEnderecosEntidade::Carrega() {
  cdsEnderecoEntidade.Close();
  // Brings the parameter list from the provider, so it has to come before the ParamByName calls
  // that fill it.
  cdsEnderecoEntidade.FetchParams();
  cdsEnderecoEntidade.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(FPkEntidade);
  cdsEnderecoEntidade.Params.ParamByName("sTipoEndereco").Value = TValor::Texto(FTipo);
  cdsEnderecoEntidade.Open();
  // The database keys a new address.
  cdsEnderecoEntidade.FieldByName("PK").Required = false;
  AtualizaBotoes();
}

// Derives every enabled state from the dataset and the two rights, keeping no flag of its own, so
// it can be called at any time after construction. For example, browsing an empty list with both
// rights leaves Inclui enabled and Altera, Grava, Cancela and Seleciona disabled.
void TManEnderecosEntidade::AtualizaBotoes() {
  const bool Edicao = EditandoEndereco(cdsEnderecoEntidade);
  // A closed dataset counts as empty, and the test stops there without asking it for its rows.
  const bool Vazio = !cdsEnderecoEntidade.Active() || cdsEnderecoEntidade.IsEmpty();
  BtnInclui->SetEnabled(!Edicao && PodeIncluir);
  BtnAltera->SetEnabled(!Edicao && PodeAlterar && !Vazio);
  BtnGrava->SetEnabled(Edicao);
  BtnCancela->SetEnabled(Edicao);
  BtnSeleciona->SetEnabled(!Edicao && !Vazio);
  // The grid is locked during an edit so that the user cannot move to another row with changes
  // pending.
  GrdEnderecos->SetEnabled(!Edicao);
  for (TWinControl* C : std::initializer_list<TWinControl*>{DBLCTipoEndereco, DbECep, DbEEndereco, DbENumero,
                                                             DbEComplemento, DbEBairro, DbECidade, DbECodigoMunicipio,
                                                             DBLCEstado, DbECnpj})
    C->SetEnabled(Edicao);
}

void TManEnderecosEntidade::Inclui() {
  if (!PodeIncluir || EditandoEndereco(cdsEnderecoEntidade)) return;
  cdsEnderecoEntidade.Append();
  AtualizaBotoes();
  // The focus comes after AtualizaBotoes, since the input is disabled until then. Altera keeps the
  // same order.
  DBLCTipoEndereco->SetFocus();
}

void TManEnderecosEntidade::Altera() {
  if (!PodeAlterar || EditandoEndereco(cdsEnderecoEntidade) || cdsEnderecoEntidade.IsEmpty()) return;
  cdsEnderecoEntidade.Edit();
  AtualizaBotoes();
  DbECep->SetFocus();
}

// Answers true only when the row reached the server and was read back. Outside an edit, or with a
// required field empty, it answers false and leaves the dataset as it was.
bool TManEnderecosEntidade::Grava() {
  if (!EditandoEndereco(cdsEnderecoEntidade)) return false;
  if (!ValidaCamposObrigatorios(*this)) return false;
  // Has to be read before Post, which takes the dataset out of the insert state.
  const bool Novo = cdsEnderecoEntidade.State() == TDataSetState::dsInsert;
  // For an altered row this key finds it again after the reload. For a new row it is replaced in
  // the search below.
  int Pk = cdsEnderecoEntidade.FieldByName("PK").AsInteger();
  cdsEnderecoEntidade.Post();
  // Holds the keys known before saving, including whatever the unsaved row carries. If the list
  // has 5 and 8 and the new row reads as 0, the set is {0, 5, 8}; when the reload gives 5, 8 and
  // 12, the search stops at 12, the first key not in the set.
  std::set<int> Anteriores;
  for (cdsEnderecoEntidade.First(); !cdsEnderecoEntidade.Eof(); cdsEnderecoEntidade.Next())
    Anteriores.insert(cdsEnderecoEntidade.FieldByName("PK").AsInteger());
  if (!cdsEnderecoEntidade.GravaComTransacao()) {
    cdsEnderecoEntidade.Edit();
    AtualizaBotoes();
    return false;
  }
  // The database keys a new row: read the rows back and stand on it.
  cdsEnderecoEntidade.Reabre();
  // Repeated here after the reopening, as Carrega does after its own Open, so that a later Inclui
  // can post a row that has no key yet.
  cdsEnderecoEntidade.FieldByName("PK").Required = false;
  if (Novo)
    for (cdsEnderecoEntidade.First(); !cdsEnderecoEntidade.Eof(); cdsEnderecoEntidade.Next())
      if (!Anteriores.count(Pk = cdsEnderecoEntidade.FieldByName("PK").AsInteger())) break;
  // The reload loses the position, so the saved row is made current again, ready for Seleciona.
  cdsEnderecoEntidade.Locate("PK", {TValor::Inteiro32(Pk)}, 0);
  AtualizaBotoes();
  return true;
}

void TManEnderecosEntidade::Cancela() {
  cdsEnderecoEntidade.Cancel();
  AtualizaBotoes();
}

void TManEnderecosEntidade::Seleciona() {
  if (EditandoEndereco(cdsEnderecoEntidade) || !cdsEnderecoEntidade.Active() || cdsEnderecoEntidade.IsEmpty()) return;
  // Set nowhere else, so closing the form in another way leaves it false and Endereco() answers
  // the empty record.
  FSelecionado = true;
  SetModalResult(mrOk);
}

// Reads the current row at the moment of the call rather than a copy taken by Seleciona. The
// dataset must still be open and on the chosen row.
TRecEnderecoEntidade TManEnderecosEntidade::Endereco() const {
  TRecEnderecoEntidade R;
  if (!FSelecionado) return R;
  const auto Texto = [this](const char* Campo) { return cdsEnderecoEntidade.FieldByName(Campo).AsString(); };
  R.TipoEndereco = cdsEnderecoEntidade.FieldByName("FK_TIPOENDERECOS").AsInteger();
  R.Endereco = Texto("ENDERECO");
  R.Numero = Texto("NUMERO");
  R.Complemento = Texto("COMPLEMENTO");
  R.Bairro = Texto("BAIRRO");
  R.Municipio = Texto("CIDADE");
  // The state's abbreviation comes from SIGLAESTADOS, not from FK_ESTADOS, the field the state box
  // edits.
  R.UF = Texto("SIGLAESTADOS");
  R.CEP = Texto("CEP");
  R.CodigoIbge = cdsEnderecoEntidade.FieldByName("CODIGOMUNICIPIO").AsInteger();
  R.CNPJ = Texto("CNPJ");
  return R;
}

void TManEnderecosEntidade::GuardaCep() { FCep = cdsEnderecoEntidade.FieldByName("CEP").AsString(); }

void TManEnderecosEntidade::ConfereCep() {
  if (!EditandoEndereco(cdsEnderecoEntidade)) return;
  // Moves what was typed into the field first; without it the comparison below would see the old
  // value.
  DbECep->AtualizaRegistro();
  const std::string Cep = cdsEnderecoEntidade.FieldByName("CEP").AsString();
  // An unchanged CEP stops here, so merely passing through the box does not overwrite a street or
  // district corrected by hand.
  if (Cep == FCep) return;
  FCep = Cep;
  PreencheEnderecoCep(Cep, cdsEnderecoEntidade, "ENDERECO", "BAIRRO", "CIDADE", "CODIGOMUNICIPIO", DBLCEstado);
}

bool AbreManEnderecosEntidade(TComponent* Dono, int PkEntidade, const std::string& Tipo,
                              TRecEnderecoEntidade& Endereco) {
  // Cleared first, so the caller gets an empty record even when access is refused below.
  Endereco = TRecEnderecoEntidade();
  std::unique_ptr<TManEnderecosEntidade> Form(new TManEnderecosEntidade(Dono, PkEntidade, Tipo));
  TDireitosForm Direitos;
  const TKvAmbiente& A = KvAmbiente();
  // The form already exists because its Name is the key for the rights. They are set before
  // Carrega, whose AtualizaBotoes call reads them.
  if (LeDireitosForm(A.NumeroSistema, A.iPkUsuario, Form->Name(), Direitos)) {
    Form->PodeIncluir = Direitos.Inclue;
    Form->PodeAlterar = Direitos.Altera;
  }
  // Checked before Carrega, so no address is requested for a user without access.
  if (!VerificaDireito(Form->Name(), TipoDireito::Acesso)) return false;
  Form->Carrega();
  ExibeModal(*Form);
  Endereco = Form->Endereco();
  return Form->Selecionado();
}
