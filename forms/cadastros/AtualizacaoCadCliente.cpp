/*
 * Edits one customer through memory copies: Carrega opens the entity with its nested addresses and
 * e-mails, then copies one address per type and one e-mail into one-row datasets bound to the
 * controls. Confirma takes the opposite path, writing each copy back to its nested row before the
 * entity is posted and applied. The PK kept in each copy links it to its source row, with 0
 * meaning that there was none. The copies return to edit after each write-back, so a failed save
 * can be corrected and confirmed again.
 */
#include "forms/cadastros/AtualizacaoCadCliente.h"

#include <memory>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/controls/LibPicture.h"
#include "forms/comum/Lookups.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TAtualizacaoCadCliente, TForm, )

namespace {

// The address columns a group copies, by name.
const char* const ColunasEndereco[] = {"ENDERECO", "NUMERO",          "COMPLEMENTO", "BAIRRO", "CIDADE",
                                       "CEP",      "FK_ESTADOS", "CODIGOMUNICIPIO", "CNPJ",   "CPF"};

// Creates an upper-case edit bound to a column and names its label after it: "DbERG" gives "LbRG".
// The first three letters of Nome are dropped, so it must start with a three-letter prefix;
// AjustaPessoa finds the labels by these names.
TKvDbEditChar* Edit(TForm& Form, TDisposicao& D, TDataSource& Fonte, const std::string& Nome, const char* Campo,
                    const std::string& Caption, int Largura) {
  auto* E = Cria<TKvDbEditChar>(Form, Nome);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  E->SetCharCase(ecUpperCase);
  D.Campo(Caption, *E, Largura)->SetName("Lb" + Nome.substr(3));
  return E;
}

bool EditandoAtualizacao(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

void Posta(TClientDataSet& D) {
  if (EditandoAtualizacao(D)) D.Post();
}

// The row of the nested dataset with that key; for key 0, the row this
// dialog added in an earlier attempt (no key yet) that Igual accepts.
template <class F>
bool LocalizaOrigem(TClientDataSet& D, int Pk, F Igual) {
  // A match leaves the cursor on the row, which the callers then edit, delete or read. For key 0 a
  // null PK is required as well as Igual, so a row that already has a database key is never taken
  // for one added here.
  for (D.First(); !D.Eof(); D.Next()) {
    const TField& Chave = D.FieldByName("PK");
    if (Pk != 0 ? Chave.AsInteger() == Pk : (Chave.IsNull() && Igual())) return true;
  }
  return false;
}

}  // namespace

TAtualizacaoCadCliente::TAtualizacaoCadCliente(TComponent* AOwner) : TForm(AOwner) {
  SetName("AtualizacaoCadCliente");
  SetCaption("Atualização Dados Cliente");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(760);
  // Without a client module the connection keeps no parent.
  if (TDMClient* Cliente = DMClient()) ShCClientes.ParentConnection = &Cliente->SCGeralLoja;
  ShCClientes.ChildName = "DMCadClientes";
  cdsEntidades.RemoteServer = &ShCClientes;
  cdsEntidades.ProviderName = "dspCadClientes";
  for (TGrupoEndereco* G : {&Principal, &Cobranca, &Entrega}) {
    // Every name in ColunasEndereco needs a field here, because PreencheGrupo and GravaGrupo copy
    // by name in both directions. CEP has 9 characters to hold the mask 99999-999.
    G->cds.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                        {.Name = "ENDERECO", .DataType = TFieldType::ftString, .Size = 60},
                        {.Name = "NUMERO", .DataType = TFieldType::ftString, .Size = 10},
                        {.Name = "COMPLEMENTO", .DataType = TFieldType::ftString, .Size = 40},
                        {.Name = "BAIRRO", .DataType = TFieldType::ftString, .Size = 40},
                        {.Name = "CIDADE", .DataType = TFieldType::ftString, .Size = 40},
                        {.Name = "CEP", .DataType = TFieldType::ftString, .Size = 9},
                        {.Name = "FK_ESTADOS", .DataType = TFieldType::ftInteger},
                        {.Name = "CODIGOMUNICIPIO", .DataType = TFieldType::ftInteger},
                        {.Name = "CNPJ", .DataType = TFieldType::ftString, .Size = 18},
                        {.Name = "CPF", .DataType = TFieldType::ftString, .Size = 14}};
    G->cds.CreateDataSet();
  }
  cdsEmail.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                        {.Name = "ENDERECOINTERNET", .DataType = TFieldType::ftString, .Size = 100}};
  cdsEmail.CreateDataSet();

  TDisposicao D(*this, 110);
  DbECodigo = Edit(*this, D, dsEntidades, "DbECodigo", "CODIGO", "Código", 70);
  DbECodigo->SetReadOnly(true);
  DbENome = Edit(*this, D, dsEntidades, "DbENome", "NOME", "Razão Social", 420);
  DbENome->Kovra()->SetObrigatorio(true);
  D.Linha();
  DbENomeReduzido = Edit(*this, D, dsEntidades, "DbENomeReduzido", "NOMEREDUZIDO", "Nome Fantasia", 260);
  DbENomeReduzido->Kovra()->SetObrigatorio(true);
  D.Linha();
  DbECnpj = Cria<TKvDbEditCnpjCpf>(*this, "DbECnpj");
  // Both kinds of switching are turned off, so this edit stays on the CNPJ; the CPF has its own
  // edit, and AjustaPessoa shows one of the two.
  DbECnpj->SetTrocaCaption(false);
  DbECnpj->AtribuiPermiteTroca(false);
  DbECnpj->AtribuiDataSource(&dsEntidades);
  DbECnpj->AtribuiDataFieldCnpj("CNPJ");
  D.Campo("C.N.P.J.", *DbECnpj, 150)->SetName("LbCnpj");
  DbEInscricaoEstadual = Edit(*this, D, dsEntidades, "DbEInscricaoEstadual", "INSCRICAOESTADUAL",
                              "Inscrição Estadual", 150);
  DbECpf = Cria<TKvDbEditCnpjCpf>(*this, "DbECpf");
  // A CPF edit that never switches: both columns, the CPF mode, then no switch.
  DbECpf->SetTrocaCaption(false);
  DbECpf->AtribuiDataSource(&dsEntidades);
  DbECpf->AtribuiDataFieldCnpj("CNPJ");
  DbECpf->AtribuiDataFieldCpf("CPF");
  DbECpf->AtribuiDefault(ecCpf);
  DbECpf->AtribuiPermiteTroca(false);
  D.Campo("CPF", *DbECpf, 130)->SetName("LbCpf");
  DbERG = Edit(*this, D, dsEntidades, "DbERG", "RG", "R.G.", 120);
  D.Linha();
  DBLCTransportadora = Cria<TKvDbLookupComboBox>(*this, "DBLCTransportadora");
  ConfiguraLookup(*DBLCTransportadora, ProcuraLookup("Transportadoras"));
  DBLCTransportadora->AtribuiDataSource(&dsEntidades);
  DBLCTransportadora->AtribuiDataField("FK_ENTIDADESTRANSPORTADORA");
  D.Campo("Transportadora", *DBLCTransportadora, 300);
  D.Linha();
  DbEEmail = Edit(*this, D, dsEmail, "DbEEmail", "ENDERECOINTERNET", "E-mail NF-e", 400);
  // Undoes the upper case set by Edit, so the address keeps the case in which it is typed.
  DbEEmail->SetCharCase(ecNormal);
  D.Linha();
  CriaGrupo(Principal, "Principal", "Endereço Comercial", D);
  D.Linha();
  CriaGrupo(Cobranca, "Cobranca", "Endereço Cobrança", D);
  D.Linha();
  CriaGrupo(Entrega, "Entrega", "Endereço Entrega", D);

  // Confirma sets the modal result itself, and only once the save succeeded.
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, D, [this] { Confirma(); });
  SetClientHeight(D.Altura());
}

void TAtualizacaoCadCliente::CriaGrupo(TGrupoEndereco& G, const std::string& Nome, const std::string& Caption,
                                       TDisposicao& Disposicao) {
  // The controls are owned by the form, not by the group box, and so need names unique across the
  // three groups: Nome is appended to each, as in "DbECepCobranca".
  G.Grupo = Cria<TGroupBox>(*this, "Gb" + Nome);
  G.Grupo->SetCaption(Caption);
  TDisposicao D(*G.Grupo, 90);
  D.Linha();
  G.DbECep = Edit(*this, D, G.ds, "DbECep" + Nome, "CEP", "CEP", 80);
  G.DbECep->AtribuiPicture("99999-999");
  // Remembers the postal code on entry for ConfereCep to compare on exit. The handlers hold G by
  // reference, which works because the groups are members of the form that owns the controls.
  G.DbECep->OnEnter = [&G](TComponent*) { G.Cep = G.cds.FieldByName("CEP").AsString(); };
  G.DbECep->OnExit = [this, &G](TComponent*) { ConfereCep(G); };
  G.DbEEndereco = Edit(*this, D, G.ds, "DbEEndereco" + Nome, "ENDERECO", "Endereço", 330);
  G.DbENumero = Edit(*this, D, G.ds, "DbENumero" + Nome, "NUMERO", "Número", 60);
  D.Linha();
  G.DbEComplemento = Edit(*this, D, G.ds, "DbEComplemento" + Nome, "COMPLEMENTO", "Complemento", 160);
  G.DbEBairro = Edit(*this, D, G.ds, "DbEBairro" + Nome, "BAIRRO", "Bairro", 160);
  G.DbECidade = Edit(*this, D, G.ds, "DbECidade" + Nome, "CIDADE", "Cidade", 160);
  D.Linha();
  G.DBLCEstado = Cria<TKvDbLookupComboBox>(*this, "DBLCEstado" + Nome);
  ConfiguraLookup(*G.DBLCEstado, ProcuraLookup("Estados"));
  G.DBLCEstado->AtribuiDataSource(&G.ds);
  G.DBLCEstado->AtribuiDataField("FK_ESTADOS");
  D.Campo("Estado", *G.DBLCEstado, 220);
  G.DbECodigoMunicipio = Cria<TKvDbEditNum>(*this, "DbECodigoMunicipio" + Nome);
  G.DbECodigoMunicipio->AtribuiDataSource(&G.ds);
  G.DbECodigoMunicipio->AtribuiDataField("CODIGOMUNICIPIO");
  G.DbECodigoMunicipio->AtribuiPicture("9999999");
  D.Campo("Código IBGE", *G.DbECodigoMunicipio, 80);
  Disposicao.Campo("", *G.Grupo, 740);
  // The height is known only after the inner layout has placed its last control.
  G.Grupo->SetHeight(D.Altura());
}

// Decides which address type the principal group reads and writes, so Carrega and Confirma must
// both ask it.
bool TAtualizacaoCadCliente::PessoaJuridica() const {
  return cdsEntidades.FieldByName("PESSOAJURIDICA").AsString() == "S";
}

bool TAtualizacaoCadCliente::Carrega(int PkCliente) {
  const TKvAmbiente& A = KvAmbiente();
  cdsEntidades.Close();
  // The parameters are fetched before they are filled by name, and filled before Open, which sends
  // the query with them.
  cdsEntidades.FetchParams();
  cdsEntidades.Params.ParamByName("Pk").Value = TValor::Inteiro32(PkCliente);
  cdsEntidades.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(A.PkEmpresa());
  cdsEntidades.Params.ParamByName("FK_GrupoEmpresas").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  cdsEntidades.Open();
  if (cdsEntidades.IsEmpty()) return false;
  // The nested datasets are attached after Open, since they take their rows from fields of the
  // opened entity.
  cdsEnderecos.SetDataSetField(&cdsEntidades.FieldByName("QEnderecos"));
  cdsInternet.SetDataSetField(&cdsEntidades.FieldByName("QInternet"));
  // The database keys the rows added here.
  cdsEnderecos.FieldByName("PK").Required = false;
  cdsInternet.FieldByName("PK").Required = false;
  cdsEntidades.Edit();
  // From here on the groups and the e-mail are copies; later changes reach the nested rows only
  // through GravaGrupo and GravaEmail.
  PreencheGrupo(Principal, PessoaJuridica() ? 2 : 1);
  PreencheGrupo(Cobranca, 3);
  PreencheGrupo(Entrega, 4);
  cdsEmail.Append();
  // Stays 0 when no row matches, which makes GravaEmail treat a typed e-mail as new.
  cdsEmail.FieldByName("PK").SetAsInteger(0);
  for (cdsInternet.First(); !cdsInternet.Eof(); cdsInternet.Next())
    if (cdsInternet.FieldByName("FK_TIPOENDERECOINTERNET").AsInteger() == 1 &&
        cdsInternet.FieldByName("EMISSAONFE").AsString() == "S") {
      // Takes the first match in dataset order; the lowest key is not sought as it is for
      // addresses.
      cdsEmail.FieldByName("PK").SetAsInteger(cdsInternet.FieldByName("PK").AsInteger());
      cdsEmail.FieldByName("ENDERECOINTERNET").SetAsString(cdsInternet.FieldByName("ENDERECOINTERNET").AsString());
      break;
    }
  // Posting fixes the loaded values as the row, and Edit then opens it for the controls.
  cdsEmail.Post();
  cdsEmail.Edit();
  AjustaPessoa();
  return true;
}

// Fills the group's single row from the address of that type, or leaves it blank with key 0. The
// nested rows are scanned once for the key and again to put the cursor on that row.
void TAtualizacaoCadCliente::PreencheGrupo(TGrupoEndereco& G, int Tipo) {
  G.cds.Append();
  G.cds.FieldByName("PK").SetAsInteger(0);
  // The type's address of the lowest key.
  int Menor = 0;
  // Rows of the type with keys 12, 7 and 9 take Menor from 0 to 12, then to 7, where it stays.
  for (cdsEnderecos.First(); !cdsEnderecos.Eof(); cdsEnderecos.Next()) {
    const int Pk = cdsEnderecos.FieldByName("PK").AsInteger();
    if (cdsEnderecos.FieldByName("FK_TIPOENDERECOS").AsInteger() == Tipo && (Menor == 0 || Pk < Menor)) Menor = Pk;
  }
  // Igual is not consulted for a nonzero key, so the lambda is only a filler.
  if (Menor != 0 && LocalizaOrigem(cdsEnderecos, Menor, [] { return false; })) {
    G.cds.FieldByName("PK").SetAsInteger(Menor);
    // CNPJ and CPF have no edit in the group but are copied too, so that writing the row back
    // keeps them.
    for (const char* C : ColunasEndereco) G.cds.FieldByName(C).SetValue(cdsEnderecos.FieldByName(C).Value());
  }
  G.cds.Post();
  G.cds.Edit();
}

// Hides and disables the documents of the other person kind, labels included. Controls are looked
// up by name, and a name that is not found is skipped, so renaming an edit or label silently drops
// it from the switch.
void TAtualizacaoCadCliente::AjustaPessoa() {
  const bool Juridica = PessoaJuridica();
  for (const char* Nome : {"DbECnpj", "LbCnpj", "DbEInscricaoEstadual", "LbInscricaoEstadual"})
    if (auto* C = dynamic_cast<TControl*>(FindComponent(Nome))) {
      C->SetVisible(Juridica);
      C->SetEnabled(Juridica);
    }
  for (const char* Nome : {"DbECpf", "LbCpf", "DbERG", "LbRG"})
    if (auto* C = dynamic_cast<TControl*>(FindComponent(Nome))) {
      C->SetVisible(!Juridica);
      C->SetEnabled(!Juridica);
    }
  Principal.Grupo->SetCaption(Juridica ? "Endereço Comercial" : "Endereço Residencial");
}

void TAtualizacaoCadCliente::ConfereCep(TGrupoEndereco& G) {
  // The typed text has to reach the dataset before the field is read below.
  G.DbECep->AtualizaRegistro();
  const std::string Cep = G.cds.FieldByName("CEP").AsString();
  // An unchanged code returns here, so passing through the field does not overwrite a street
  // corrected by hand.
  if (Cep == G.Cep) return;
  // Stored before the fill, so a second exit with the same code does not fill again.
  G.Cep = Cep;
  PreencheEnderecoCep(Cep, G.cds, "ENDERECO", "BAIRRO", "CIDADE", "CODIGOMUNICIPIO", G.DBLCEstado);
}

// Writes the group's row back to the nested addresses, with the trimmed street deciding its fate:
// found and empty deletes, filled updates or adds, neither does nothing.
void TAtualizacaoCadCliente::GravaGrupo(TGrupoEndereco& G, int Tipo) {
  Posta(G.cds);
  const int Pk = G.cds.FieldByName("PK").AsInteger();
  const bool Preenchido = !Utf8::Apara(G.cds.FieldByName("ENDERECO").AsString()).empty();
  // With key 0 this finds the row added by an earlier failed attempt, so confirming twice updates
  // that row instead of adding a second. With a key whose row an earlier attempt deleted, nothing
  // is found, and a street typed again goes in as a new row.
  const bool Achado = LocalizaOrigem(cdsEnderecos, Pk, [this, Tipo] {
    return cdsEnderecos.FieldByName("FK_TIPOENDERECOS").AsInteger() == Tipo;
  });
  if (Achado && !Preenchido) {
    cdsEnderecos.Delete();
  } else if (Preenchido) {
    if (Achado) {
      cdsEnderecos.Edit();
    } else {
      cdsEnderecos.Append();
      // Only a new row receives its owner and type; an existing one keeps its own.
      cdsEnderecos.FieldByName("FK_ENTIDADES").SetAsInteger(cdsEntidades.FieldByName("PK").AsInteger());
      cdsEnderecos.FieldByName("FK_TIPOENDERECOS").SetAsInteger(Tipo);
    }
    for (const char* C : ColunasEndereco) cdsEnderecos.FieldByName(C).SetValue(G.cds.FieldByName(C).Value());
    cdsEnderecos.Post();
  }
  // Lets the user go on typing if the save fails afterwards.
  G.cds.Edit();
}

// Follows the same rules as GravaGrupo for the single e-mail, the trimmed text deciding between
// update, insert and delete.
void TAtualizacaoCadCliente::GravaEmail() {
  Posta(cdsEmail);
  const int Pk = cdsEmail.FieldByName("PK").AsInteger();
  const std::string Email = Utf8::Apara(cdsEmail.FieldByName("ENDERECOINTERNET").AsString());
  const bool Achado = LocalizaOrigem(cdsInternet, Pk, [this] {
    // Must match the test in Carrega and the values given to a new row below, or a retry would not
    // recognise the row it added.
    return cdsInternet.FieldByName("FK_TIPOENDERECOINTERNET").AsInteger() == 1 &&
           cdsInternet.FieldByName("EMISSAONFE").AsString() == "S";
  });
  if (Achado && Email.empty()) {
    cdsInternet.Delete();
  } else if (!Email.empty()) {
    if (Achado) {
      cdsInternet.Edit();
    } else {
      // A new row carries the type and the NF-e mark by which the next Carrega will find it.
      cdsInternet.Append();
      cdsInternet.FieldByName("FK_ENTIDADES").SetAsInteger(cdsEntidades.FieldByName("PK").AsInteger());
      cdsInternet.FieldByName("FK_TIPOENDERECOINTERNET").SetAsInteger(1);
      cdsInternet.FieldByName("EMISSAONFE").SetAsString("S");
      cdsInternet.FieldByName("FINANCEIRO").SetAsString("N");
    }
    cdsInternet.FieldByName("ENDERECOINTERNET").SetAsString(Email);
    cdsInternet.Post();
  }
  cdsEmail.Edit();
}

bool TAtualizacaoCadCliente::Confirma() {
  // Checked before anything is written back, so a missing required field leaves the nested rows
  // untouched.
  if (!ValidaCamposObrigatorios(*this)) return false;
  // The types must be the ones Carrega used for the same groups: 2 or 1, then 3 and 4.
  GravaGrupo(Principal, PessoaJuridica() ? 2 : 1);
  GravaGrupo(Cobranca, 3);
  GravaGrupo(Entrega, 4);
  GravaEmail();
  // The entity is posted after its nested rows, so what is applied next includes them.
  Posta(cdsEntidades);
  if (!AplicaComTransacao(cdsEntidades)) {
    // The groups and the e-mail are already back in edit; the entity was posted above and is
    // reopened unless it is in edit already.
    if (!EditandoAtualizacao(cdsEntidades)) cdsEntidades.Edit();
    return false;
  }
  SetModalResult(mrOk);
  return true;
}

bool AbreAtualizacaoCadCliente(TComponent* Dono, int PkCliente) {
  // Held here so that the dialog is destroyed when this function returns, not kept until Dono
  // goes.
  std::unique_ptr<TAtualizacaoCadCliente> Form(new TAtualizacaoCadCliente(Dono));
  Form->Carrega(PkCliente);
  ExibeModal(*Form);
  return true;
}
