/*
 * Holds the rules of the supplier and carrier registrations: search by document before an
 * insertion, document checks, person kind changes, addresses, contacts and accounting accounts.
 * Papel picks the role's texts and columns from the form's class, and the same functions serve
 * both. An insertion runs from InclusaoPelaPesquisa to NovaEntidade and then EnderecoDaPesquisa,
 * which hand the search result on through the variables of the file. Other variables hold values
 * as they were on entering a field or an edit, so the functions that store them must run before
 * those that compare. TravaPorRegistro brings the controls back in line after changes.
 */
#include "forms/cadastros/EntidadesRegras.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesDocumentos.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/cadastros/PesqEntidadeCnpjCpf.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace RegrasEntidades {

namespace {

constexpr int Brasil = 1;
constexpr int TipoEmail = 1;
constexpr size_t TamanhoNomeReduzido = 30;

// What sets the supplier and carrier forms apart.
struct TPapel {
  const char* Coluna;          // the role's flag
  const char* TipoPesquisa;    // the search by document's kind
  const char* PerguntaAltera;  // the entity found already plays the role
  const char* PerguntaAtiva;   // it does not
  const char* MensagemCpf;
  std::vector<const char*> DadosJuridica;  // cleared for a person
  bool Fornecedor;  // the supplier's own rules: country, postal-code check, complement, default contact
};

const TPapel Fornecedor{"Fornecedor",
                        "F",
                        "Alterar dados do Fornecedor ?",
                        "Entidade já cadastrada, deseja ativá-la também como Fornecedor ?",
                        "Já existe um Clientes com este CPF. ",
                        {"CNPJ", "InscricaoEstadual", "InscricaoCCM"},
                        true};
const TPapel Transportadora{"Transportadora",
                            "T",
                            "Alterar dados da Transportadora ?",
                            "Entidade já cadastrada, deseja ativá-la também como Transportadora ?",
                            "Já existe uma Transportadora com este CPF. ",
                            {"CNPJ", "InscricaoEstadual"},
                            false};

// Any class other than "TCadTransportadoras" gets the supplier's rules.
const TPapel& Papel(TTelaGenerica& Tela) {
  return Tela.Definicao().Classe == "TCadTransportadoras" ? Transportadora : Fornecedor;
}

// The complement's columns a company does not keep.
constexpr const char* ComplementoPessoa[] = {
    "FK_EstadoCivil", "ValorAluguel", "Sexo",         "NomePai",        "NomeMae",       "Empresa",
    "Cargo",          "DataAdmissao", "Salario",      "Conjuge",        "Carteira",      "DataNascimento",
    "DataEmissaoRG",  "Observacoes",  "OrgaoEmissorRG", "FK_EstadoEmissaoRG", "ResidenciaPropria"};

// The name as it was when its edit was entered; NomeFantasia needs it to tell whether the short
// name was still derived from it.
std::string FNomeNaEntrada;
std::string FCepNaEntrada;
// The last type is 2, so a person is led through addresses 1 and 2, and a company, whose main type
// is already 2, through a single one.
TCadeiaEnderecos FCadeia{"Enderecos", "Telefones", 2};
// The last person kind accepted. TrocaPessoa compares with it and restores it when the user
// refuses the change.
std::string FPessoaAnterior;
// The CNPJ that needs no duplicate question: the one the record had when its change began, or the
// one the user last confirmed.
std::string FCnpjAceito;
// True from a search that found no entity until EnderecoDaPesquisa consumes it; NovaEntidade reads
// it but leaves it set, because the address step comes later.
bool FPreenchePesquisa = false;
std::string FDocumentoPesquisado;
TDadosReceitaFederal FDadosPesquisa;

bool Editando(const TClientDataSet& D) { return D.State() != TDataSetState::dsBrowse; }

void Habilita(TWinControl* C, bool Habilitado) {
  if (C) C->SetEnabled(Habilitado);
}

bool Juridica(TTelaGenerica& Tela) { return Tela.DataSet().FieldByName("PessoaJuridica").AsString() == "S"; }
int TipoPrincipal(TTelaGenerica& Tela) { return TCadeiaEnderecos::TipoPrincipal(Tela); }

TKvClientDataSet* Complemento(TTelaGenerica& Tela) {
  TTelaGenerica::TLinha* L = Tela.Linha("ComplementoCliente");
  return L ? &L->DataSet : nullptr;
}

// The type lookups of the addresses and phones offer what the person kind
// allows: types 1 and 2 of address (2 only for a company), every phone type
// but 1 for a company.
void LigaTipos(TTelaGenerica& Tela) {
  for (const auto& [Detalhe, Campo] : {std::pair{"Enderecos", "FK_TIPOENDERECOS"}, std::pair{"Telefones", "FK_TIPOTELEFONE"}}) {
    auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Tela.Detalhe(Detalhe)->Controles.at(Campo));
    const auto Anterior = Combo->OnBeforeAtivaSelect;
    Combo->OnBeforeAtivaSelect = [&Tela, Combo, Anterior](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      // Set each time before the list is read, since the person kind may have changed since the
      // last time: 2 for a company, 1 for a person.
      if (TParam* Minimo = Combo->Params.FindParam("TIPOMINIMO"))
        Minimo->Value = TValor::Inteiro32(TipoPrincipal(Tela));
    };
  }
}

}  // namespace

// Tells real content from an empty mask. A text such as "   .   .   -  " has nothing but
// separators and counts as empty, and so does a number equal to 0, while a date counts as soon as
// it is not null.
bool TemDado(const TField& Campo) {
  if (Campo.IsNull()) return false;
  switch (Campo.DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftMemo: return Campo.AsString().find_first_not_of(" .-/()") != std::string::npos;
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: return true;
    default: return Campo.AsFloat() != 0;
  }
}

// The short name follows the name while it is empty or still equals the first 30 characters of the
// name before the edit. Once the user has typed something different, it no longer matches and is
// left alone.
void SegueNome(TKvClientDataSet& D, const std::string& NomeNaEntrada) {
  if (!Editando(D)) return;
  TField& Reduzido = D.FieldByName("NomeReduzido");
  const std::string Atual = Reduzido.AsString();
  if (Atual.empty() || Atual == Utf8::Copia(NomeNaEntrada, 0, TamanhoNomeReduzido))
    Reduzido.SetAsString(Utf8::Copia(D.FieldByName("Nome").AsString(), 0, TamanhoNomeReduzido));
}

// Returns true when the CPF must be refused, after showing the reason; the caller decides whether
// to hold the focus or stop the save. A CPF without digits passes, as the field may stay blank.
bool RecusaCpf(TKvClientDataSet& D, const std::string& Prefixo) {
  if (!Editando(D)) return false;
  const std::string Cpf = D.FieldByName("CPF").AsString();
  if (Cpf.find_first_of("0123456789") == std::string::npos) return false;
  if (!ValidaCpf(Cpf)) {
    Mensagem("C.P.F. inválido . . .", 1);
    return true;
  }
  std::vector<std::string> Outro;
  // The record's own key is excluded, otherwise a saved entity would be reported as its own
  // duplicate. Outro receives the code and the name in the order asked for, which the message
  // relies on.
  if (!ExisteCodigo("ENTIDADES", "CPF", Cpf,
                    {.PkDiferente = D.FieldByName("Pk").AsInteger(), .Escopo = TEscopoLinha::Grupo}, "CODIGO;NOME",
                    &Outro, true))
    return false;
  Mensagem(Prefixo + Outro.at(0) + " - " + Outro.at(1), 1);
  return true;
}

// A repeated CNPJ is a question here, not a plain refusal as for the CPF, and just entities that
// have the given role flag at "S" count as duplicates. A yes is stored in Aceito, so that the same
// number is not asked about again; a no returns true.
bool RecusaCnpj(TKvClientDataSet& D, const std::string& Papel, std::string& Aceito) {
  if (!Editando(D)) return false;
  const std::string Cnpj = D.FieldByName("CNPJ").AsString();
  if (Cnpj.find_first_of("0123456789") == std::string::npos || Cnpj == Aceito) return false;
  std::vector<std::string> Outro;
  if (!ExisteCodigo("ENTIDADES", "CNPJ", Cnpj,
                    {.PkDiferente = D.FieldByName("Pk").AsInteger(),
                     .Escopo = TEscopoLinha::Grupo,
                     .Iguais = {{Papel, TValor::Texto("S")}}},
                    "CODIGO;NOME", &Outro, true))
    return false;
  if (Mensagem("Já existe um Cliente/Fornecedor/Transportadora com este CNPJ. \n" + Outro.at(0) + " - " +
                   Outro.at(1) + "\nConfirma este CNPJ ?",
               3, bmNao) == mrYes) {
    Aceito = Cnpj;
    return false;
  }
  return true;
}

// Copies the address found by the search into the row being edited, cutting the texts to fixed
// lengths, 40 characters for the street for example. A municipality code of 0 or a state whose
// letters are not found leaves its field untouched.
void EnderecoDaReceita(TKvClientDataSet& E, int Tipo, const TDadosReceitaFederal& P) {
  E.FieldByName("FK_TipoEnderecos").SetAsInteger(Tipo);
  E.FieldByName("Endereco").SetAsString(Utf8::Copia(P.Endereco, 0, 40));
  E.FieldByName("Numero").SetAsString(Utf8::Copia(P.Numero, 0, 6));
  E.FieldByName("Complemento").SetAsString(Utf8::Copia(P.Complemento, 0, 20));
  E.FieldByName("Bairro").SetAsString(Utf8::Copia(P.Bairro, 0, 20));
  E.FieldByName("Cidade").SetAsString(Utf8::Copia(P.Cidade, 0, 20));
  if (P.CodigoIbge != 0) E.FieldByName("CodigoMunicipio").SetAsInteger(P.CodigoIbge);
  E.FieldByName("CEP").SetAsString(P.CEP);
  std::vector<std::string> Estado;
  if (!P.UF.empty() && ExisteCodigo("ESTADOS", "SIGLAESTADOS", P.UF, {}, "PK", &Estado, true))
    E.FieldByName("FK_Estados").SetAsInteger(std::stoi(Estado.at(0)));
}

void PreencheEnderecoPeloCep(TKvClientDataSet& E, const std::string& Cep) {
  PreencheEnderecoCep(Cep, E, "Endereco", "Bairro", "Cidade", "CodigoMunicipio", nullptr);
  TKvClientDataSet& Correio = DMKovraLoja()->cdsCorreio;
  // The state is taken from the postal-code row only if the street in the address is that row's
  // type and name joined by a space, as in "Rua" and "Central" giving "Rua Central". If they
  // differ, the row does not describe this address and the state stays as it was.
  if (!Correio.Active() || Correio.IsEmpty() ||
      E.FieldByName("Endereco").AsString() !=
          Correio.FieldByName("sTipo").AsString() + " " + Correio.FieldByName("sLogradouro").AsString())
    return;
  std::vector<std::string> Estado;
  if (ExisteCodigo("ESTADOS", "SIGLAESTADOS", Correio.FieldByName("sUF").AsString(), {}, "PK", &Estado, true))
    E.FieldByName("FK_Estados").SetAsInteger(std::stoi(Estado.at(0)));
}

TCadeiaEnderecos::TCadeiaEnderecos(std::string Enderecos, std::string Telefones, int UltimoTipo, TPara Para)
    : FEnderecos(std::move(Enderecos)), FTelefones(std::move(Telefones)), FUltimoTipo(UltimoTipo),
      FPara(std::move(Para)) {}

int TCadeiaEnderecos::TipoPrincipal(TTelaGenerica& Tela) {
  return Tela.DataSet().FieldByName("PessoaJuridica").AsString() == "S" ? 2 : 1;
}

// The guided sequence runs only for a record that has no address yet; with rows already there the
// user adds addresses freely.
void TCadeiaEnderecos::Comeca(TTelaGenerica& Tela) {
  FAtiva = Tela.Detalhe(FEnderecos)->DataSet.IsEmpty();
  FTipoGravado = 0;
  FEncerra = false;
}

void TCadeiaEnderecos::Novo(TTelaGenerica& Tela) {
  if (!FAtiva) return;
  TTelaGenerica::TDetalhe& Enderecos = *Tela.Detalhe(FEnderecos);
  // For a person the first address gets max(1, 0 + 1) = 1 and, after type 1 is saved, the next
  // gets max(1, 1 + 1) = 2. A company starts at max(2, 0 + 1) = 2. The outer min keeps the type
  // from passing the last one.
  const int Tipo = std::min(FUltimoTipo, std::max(TipoPrincipal(Tela), FTipoGravado + 1));
  Enderecos.DataSet.FieldByName("FK_TipoEnderecos").SetAsInteger(Tipo);
  Enderecos.Controles.at("CEP")->SetFocus();
}

void TCadeiaEnderecos::Gravado(TTelaGenerica& Tela) {
  if (!FAtiva) return;
  TTelaGenerica::TDetalhe& Enderecos = *Tela.Detalhe(FEnderecos);
  FTipoGravado = Enderecos.DataSet.FieldByName("FK_TipoEnderecos").AsInteger();
  // The sequence goes on while the saved type is below the last, unless the optional FPara
  // callback returns true for that type.
  if (FTipoGravado < FUltimoTipo && !(FPara && FPara(Tela, FTipoGravado))) return;
  FAtiva = false;
  // With continuous insertion on, the toolbar is about to begin another address, so the end is
  // only noted here and Inclusao stops that insertion before moving the focus to the phones.
  if (Enderecos.Barra->InclusaoContinua()) FEncerra = true;
  else FocaTelefones(Tela);
}

void TCadeiaEnderecos::Inclusao(TTelaGenerica& Tela) {
  if (!FEncerra) return;
  // Cleared before interrupting, so that the next insertion, which the user asks for, is not
  // stopped too.
  FEncerra = false;
  Tela.Detalhe(FEnderecos)->Barra->BotaoInclue()->InterrompeProcesso();
  FocaTelefones(Tela);
}

void TCadeiaEnderecos::Reinicia(TTelaGenerica& Tela) {
  // Restarting makes sense only while the main record is being edited and its address list is
  // empty; otherwise the current state of the sequence is kept.
  if (Tela.DataSet().State() == TDataSetState::dsBrowse || !Tela.Detalhe(FEnderecos)->DataSet.IsEmpty()) return;
  FAtiva = true;
  FTipoGravado = 0;
  FEncerra = false;
}

void TCadeiaEnderecos::AcrescentaDaReceita(TTelaGenerica& Tela, const TDadosReceitaFederal& P) {
  TKvClientDataSet& E = Tela.Detalhe(FEnderecos)->DataSet;
  const bool Ativa = FAtiva;
  // Switched off around Append so that Novo, if the insertion triggers it, returns at once and
  // neither sets the type nor takes the focus. The earlier state is back before Post.
  FAtiva = false;
  E.Append();
  FAtiva = Ativa;
  const int Tipo = TipoPrincipal(Tela);
  EnderecoDaReceita(E, Tipo, P);
  E.Post();
  // Counts this address as saved, so that for a person, whose main type is 1, the next one is
  // offered as type 2.
  if (Ativa) FTipoGravado = Tipo;
}

void TCadeiaEnderecos::FocaTelefones(TTelaGenerica& Tela) {
  if (auto* Inclue = Tela.Detalhe(FTelefones)->Barra->BotaoInclue()) Inclue->SetFocus();
}

// Keeps a single default contact. When the edited row is marked "S" and other rows are too, the
// user chooses whether the mark moves to this row or stays where it was.
void ContatoPadrao(TTelaGenerica& Tela, const std::string& DataSet, const std::string& Detalhe) {
  TKvClientDataSet& D = *Tela.DataSetPorNome(DataSet);
  if (!Editando(D) || D.FieldByName("Padrao").AsString() != "S") return;
  std::vector<int> Outros;
  {
    // The row being edited is posted first, so that the others can be read.
    D.Post();
    const int Posicao = D.RecNo();
    for (D.First(); !D.Eof(); D.Next())
      if (D.RecNo() != Posicao && D.FieldByName("Padrao").AsString() == "S") Outros.push_back(D.RecNo());
    D.SetRecNo(Posicao);
  }
  if (Outros.empty()) return;
  if (Mensagem("Deseja mudar o contato padrão ?", 3, bmNao) != mrYes) {
    // The row was already posted above, so it is reopened to take its mark back, and the save
    // button's process is stopped to leave the user in the edit.
    D.Edit();
    D.FieldByName("Padrao").SetAsString("N");
    if (auto* B = Tela.Detalhe(Detalhe)->Barra->BotaoGrava()) B->InterrompeProcesso();
    return;
  }
  // The cursor walks over the other rows to unmark them and then returns to the contact the user
  // was on.
  const int Posicao = D.RecNo();
  for (const int Outro : Outros) {
    D.SetRecNo(Outro);
    D.Edit();
    D.FieldByName("Padrao").SetAsString("N");
    D.Post();
  }
  D.SetRecNo(Posicao);
}

namespace {

// The accounting row of the type of the current company, the dataset on it; false when none.
bool LocalizaConta(TKvClientDataSet& Contas, int Tipo) {
  // Callers depend on the cursor as well as on the result: after true they read, edit or delete
  // the current row. After false the cursor stands on no row of that type, so nothing may be read
  // from it.
  if (!Contas.Active()) return false;
  const int Empresa = KvAmbiente().PkEmpresa();
  for (Contas.First(); !Contas.Eof(); Contas.Next())
    if (Contas.FieldByName("FK_TipoContaContabil").AsInteger() == Tipo &&
        Contas.FieldByName("FK_Empresas").AsInteger() == Empresa)
      return true;
  return false;
}

using TCaixasConta = std::vector<std::pair<int, TKvDbLookupComboBox*>>;

void MostraContas(TKvClientDataSet& Contas, const TCaixasConta& Caixas) {
  // A type without a row blanks its box, which would otherwise keep the account of the record
  // shown before.
  for (const auto& [Tipo, Caixa] : Caixas)
    Caixa->AtribuiText(LocalizaConta(Contas, Tipo) ? Contas.FieldByName("Conta").AsString() : std::string());
}

void ConfereConta(TTelaGenerica& Tela, TKvDbLookupComboBox& Caixa) {
  // A blank box is accepted, since that is how an account is removed. ValidaConteudo must succeed
  // before the lookup's row is read for its key.
  if (!Editando(Tela.DataSet()) || Utf8::Apara(Caixa.LeText()).empty() || !Caixa.ValidaConteudo()) return;
  const int Pk = Caixa.Dados().FieldByName("PK").AsInteger();
  if (ValorCampoPorPk("PLANOCONTASCONTABIL", "SINTETICO", Pk).ComoTexto() != "S") return;
  Mensagem("Não é permitido lançamentos em Contas Contábeis Sintéticas.", 1);
  Caixa.AtribuiText("");
  Tela.MantemFoco();
}

// Brings the rows in line with the boxes: a blank box deletes its row, an unchanged account is
// skipped, and a different one edits the row or appends it if the company has none of that type.
void GravaContas(TTelaGenerica& Tela, TKvClientDataSet& Contas, const TCaixasConta& Caixas) {
  if (!Contas.Active() || !Editando(Tela.DataSet())) return;
  for (const auto& [Tipo, Caixa] : Caixas) {
    auto* Pagina = dynamic_cast<TTabSheet*>(Caixa->Parent());
    // A box on a hidden page is passed over, so that its being blank does not delete an account
    // the user could not see.
    if (!Pagina || !Pagina->TabVisible()) continue;
    const std::string Conta = Utf8::Apara(Caixa->LeText());
    const bool Existe = LocalizaConta(Contas, Tipo);
    if (Conta.empty()) {
      if (Existe) Contas.Delete();
      continue;
    }
    if (Existe && Contas.FieldByName("Conta").AsString() == Conta) continue;
    if (Existe) Contas.Edit();
    else Contas.Append();
    Contas.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
    Contas.FieldByName("FK_TipoContaContabil").SetAsInteger(Tipo);
    Contas.FieldByName("FK_Entidades").SetAsInteger(Tela.DataSet().FieldByName("Pk").AsInteger());
    Contas.FieldByName("Conta").SetAsString(Conta);
    Contas.Post();
  }
}

}  // namespace

// Builds a label, a lookup and a read-only description for each of the two accounts, the first row
// at 12 and the second at 40. The handlers keep references to Tela and Contas, so both must
// outlive the dataset and button events set here.
void CriaContasContabeis(TTelaGenerica& Tela, TKvClientDataSet& Contas, TContaContabil Conta,
                         TContaContabil Creditos) {
  auto* Pagina = dynamic_cast<TTabSheet*>(Tela.FindComponent("TabDadosContabeis"));
  TCaixasConta Caixas;
  int Topo = 12;
  for (const auto& [Nome, C] : {std::pair{"DBLCCalcContaContabil", Conta}, std::pair{"DBLCCalcContaCreditos", Creditos}}) {
    auto* Rotulo = new TLabel(&Tela);
    // Nome + 4 skips the "DBLC" prefix: "DBLCCalcContaContabil" gives the label
    // "LbCalcContaContabil" and the description "EdCalcContaContabil".
    Rotulo->SetName(std::string("Lb") + (Nome + 4));
    Rotulo->SetParent(Pagina);
    Rotulo->SetCaption(C.Caption);
    Rotulo->SetBounds(8, Topo + 3, 190, 17);
    auto* Caixa = new TKvDbLookupComboBox(&Tela);
    Caixa->SetName(Nome);
    Caixa->SetParent(Pagina);
    Caixa->SetBounds(202, Topo, 150, 21);
    ConfiguraLookup(*Caixa, ProcuraLookup("PlanoContasEmpresa"));
    auto* Descricao = new TEdit(&Tela);
    Descricao->SetName(std::string("Ed") + (Nome + 4));
    Descricao->SetParent(Pagina);
    Descricao->SetReadOnly(true);
    Descricao->SetTabStop(false);
    Descricao->SetBounds(356, Topo, 260, 21);
    Caixa->AtribuiEditAssociado(Descricao);
    Rotulo->SetFocusControl(Caixa);
    Caixa->OnExit = [&Tela, Caixa](TComponent*) { ConfereConta(Tela, *Caixa); };
    Caixas.emplace_back(C.Tipo, Caixa);
    Topo += 28;
  }
  TKvClientDataSet& D = Tela.DataSet();
  // The lambdas copy the list of boxes, so they are created after the loop has filled it.
  auto Mostra = [&Contas, Caixas] { MostraContas(Contas, Caixas); };
  // The nested dataset is attached on every opening, after the earlier handler, because it hangs
  // on a field of the dataset that has just opened.
  D.AfterOpen = [&Contas, Anterior = D.AfterOpen](TClientDataSet& D) {
    if (Anterior) Anterior(D);
    Contas.SetDataSetField(&D.FieldByName("QContaContabil"));
  };
  D.AfterScroll = [Mostra, Anterior = D.AfterScroll](TClientDataSet& D) {
    if (Anterior) Anterior(D);
    Mostra();
  };
  // The boxes are filled by code, not by the main dataset's fields, so a cancelled edit must write
  // the stored accounts back into them.
  D.AfterCancel = [Mostra, Anterior = D.AfterCancel](TClientDataSet& D) {
    if (Anterior) Anterior(D);
    Mostra();
  };
  auto* Grava = dynamic_cast<TBtnGrava*>(Tela.Barra().BotaoGrava());
  Grava->OnBeforePost = [&Tela, &Contas, Grava, Caixas, Anterior = Grava->OnBeforePost](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    // An earlier handler may have refused the save; the accounts are then left alone, so that they
    // do not change without the record.
    if (!Grava->ProcessoInterrompido()) GravaContas(Tela, Contas, Caixas);
  };
}

void InclusaoPelaPesquisa(TTelaGenerica& Tela) {
  const TPapel& P = Papel(Tela);
  TKvToolBar& Barra = Tela.Barra();
  TCustomButton& Inclue = *Barra.BotaoInclue();
  // Reset first, so that a cancelled search cannot leave the previous result to be used by a later
  // insertion.
  FPreenchePesquisa = false;
  std::string Documento;
  TDadosReceitaFederal Dados;
  bool TemPapel = false;
  int Pk = 0;
  if (!AbrePesqEntidadeCnpjCpf(&Tela, P.TipoPesquisa, Documento, Dados, TemPapel, Pk))
    return Inclue.InterrompeProcesso();
  // A key of 0 means no entity has the document: the insertion continues and NovaEntidade picks up
  // the stored document and data. Any other key drops the insertion and opens the existing record
  // instead.
  if (Pk == 0) {
    FPreenchePesquisa = true;
    FDocumentoPesquisado = Documento;
    FDadosPesquisa = Dados;
    return;
  }
  // The entity already there, in the single-record view.
  Inclue.InterrompeProcesso();
  if (Barra.VisaoGrid() && Barra.BotaoEdit()) Barra.BotaoEdit()->Click();
  Barra.AbreDataSet(4, Pk, false);
  if (Mensagem(TemPapel ? P.PerguntaAltera : P.PerguntaAtiva, 3) != mrYes) return;
  Barra.BotaoAltera()->Click();
  // The click may not lead to an edit, so the mode is checked before the role flag is written.
  if (!TemPapel && Barra.Modo() == 2) Tela.DataSet().FieldByName(P.Coluna).SetAsString("S");
}

void NovaEntidade(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  D.FieldByName("DataCadastro").SetAsDateTime(Date());
  std::string Documento;
  // Strips the mask characters just to see whether anything was typed; an empty mask leaves
  // Documento empty and the new record without a document. The fields below get the masked text,
  // not this stripped one.
  if (FPreenchePesquisa)
    for (char C : FDocumentoPesquisado)
      if (std::string(",./-() ").find(C) == std::string::npos) Documento += C;
  if (!Documento.empty()) {
    // A masked CPF has 14 characters.
    const bool Cpf = Utf8::Tamanho(FDocumentoPesquisado) == 14;
    D.FieldByName("PessoaJuridica").SetAsString(Cpf ? "N" : "S");
    D.FieldByName(Cpf ? "CPF" : "CNPJ").SetAsString(FDocumentoPesquisado);
    if (!FDadosPesquisa.RazaoSocial.empty()) {
      D.FieldByName("Nome").SetAsString(Utf8::Copia(FDadosPesquisa.RazaoSocial, 0, 60));
      D.FieldByName("NomeReduzido").SetAsString(Utf8::Copia(FDadosPesquisa.Fantasia, 0, TamanhoNomeReduzido));
    }
  }
  TravaPorRegistro(Tela);
}

void EnderecoDaPesquisa(TTelaGenerica& Tela) {
  if (!FPreenchePesquisa) return;
  // Cleared before the other checks, so that one search fills at most one address, even when it
  // brought no street or the toolbar is not inserting.
  FPreenchePesquisa = false;
  const TDadosReceitaFederal& P = FDadosPesquisa;
  if (Utf8::Apara(P.Endereco).empty() || Tela.Barra().Modo() != 1) return;
  FCadeia.AcrescentaDaReceita(Tela, P);
}

void LigaBarra(TTelaGenerica& Tela) {
  TKvToolBar& Barra = Tela.Barra();
  auto Pedidos = [&Tela](bool Consulta) {
    if (auto* B = dynamic_cast<TControl*>(Tela.FindComponent("BtnPedidos"))) B->SetEnabled(Consulta);
  };
  Barra.OnAfterModoConsulta = [&Tela, Pedidos, Anterior = Barra.OnAfterModoConsulta](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    Pedidos(true);
    TravaPorRegistro(Tela);
  };
  // Sets the orders button for the mode the toolbar is already in; the two handlers take care of
  // later changes.
  Pedidos(Barra.Modo() != 1 && Barra.Modo() != 2);
  Barra.OnAfterModoEdicao = [&Tela, &Barra, Pedidos, Anterior = Barra.OnAfterModoEdicao](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    Pedidos(false);
    if (Barra.Modo() == 1) FCnpjAceito.clear();
    // A record being changed starts with its own CNPJ accepted, so the user is asked only after
    // typing another. An insertion starts with none.
    if (Barra.Modo() == 2) FCnpjAceito = Tela.DataSet().FieldByName("CNPJ").AsString();
    FPessoaAnterior = Tela.DataSet().FieldByName("PessoaJuridica").AsString();
    if (Barra.Modo() == 1 || Barra.Modo() == 2) FCadeia.Comeca(Tela);
    TravaPorRegistro(Tela);
  };
  LigaTipos(Tela);
  TravaPorRegistro(Tela);
}

void TravaPorRegistro(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!D.Active()) return;
  const TPapel& P = Papel(Tela);
  const bool Edita = Editando(D);
  // Outside editing the remembered kind follows the record shown, so that the next edit compares
  // with the right one.
  if (!Edita) FPessoaAnterior = D.FieldByName("PessoaJuridica").AsString();
  const bool PJ = Juridica(Tela);
  // Outside editing both document groups are disabled; during it just the group of the current
  // person kind is enabled.
  for (const char* Campo : P.DadosJuridica) Habilita(Tela.ControleDoCampo(Campo), Edita && PJ);
  for (const char* Campo : {"CPF", "RG"}) Habilita(Tela.ControleDoCampo(Campo), Edita && !PJ);
  if (!P.Fornecedor) return;
  const bool NoBrasil = D.FieldByName("Fk_Paises").AsInteger() == Brasil;
  TField& Estrangeiro = D.FieldByName("DocumentoEstrangeiro");
  // A supplier in Brazil has no foreign document, so it is cleared, but only while editing and if
  // filled, so that browsing does not change the record.
  if (Edita && NoBrasil && !Estrangeiro.AsString().empty()) Estrangeiro.Clear();
  Habilita(Tela.ControleDoCampo("DocumentoEstrangeiro"), Edita && !NoBrasil);
  TTelaGenerica::TDetalhe& Enderecos = *Tela.Detalhe("Enderecos");
  // The address controls depend on the state of the address row, not on that of the main record,
  // and these three are open only for Brazil.
  const bool EditaEndereco = Editando(Enderecos.DataSet);
  for (const char* Campo : {"CIDADE", "CODIGOMUNICIPIO", "FK_ESTADOS"})
    Habilita(Enderecos.Controles.at(Campo), EditaEndereco && NoBrasil);
}

void GuardaNome(TTelaGenerica& Tela) { FNomeNaEntrada = Tela.DataSet().FieldByName("Nome").AsString(); }

void NomeFantasia(TTelaGenerica& Tela) { SegueNome(Tela.DataSet(), FNomeNaEntrada); }

void ConfereCpf(TTelaGenerica& Tela) {
  if (RecusaCpf(Tela.DataSet(), Papel(Tela).MensagemCpf)) Tela.MantemFoco();
}

// The role's column restricts the duplicate search, so a supplier's CNPJ is compared with
// suppliers and a carrier's with carriers.
void ConfereCnpj(TTelaGenerica& Tela) {
  if (RecusaCnpj(Tela.DataSet(), Papel(Tela).Coluna, FCnpjAceito)) Tela.MantemFoco();
}

void TrocaPessoa(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  const TPapel& P = Papel(Tela);
  TField& Pessoa = D.FieldByName("PessoaJuridica");
  const std::string Nova = Pessoa.AsString();
  // Leaving the field unchanged asks nothing, and a value that is neither "S" nor "N" is not taken
  // as a change.
  if (Nova == FPessoaAnterior || (Nova != "S" && Nova != "N")) return;
  const bool PJ = Nova == "S";
  TKvClientDataSet* Comp = Complemento(Tela);
  bool TemDadosDoOutro = false;
  const std::vector<const char*> DadosPessoa{"CPF", "RG"};
  // Looks at the group about to be lost: CPF and RG when changing to a company, the role's company
  // fields when changing to a person. The question appears only if one of them has content.
  for (const char* Campo : PJ ? DadosPessoa : P.DadosJuridica)
    TemDadosDoOutro = TemDadosDoOutro || TemDado(D.FieldByName(Campo));
  // The supplier's RG issue date, issuer and state are in the complement.
  if (PJ && Comp && !Comp->IsEmpty())
    for (const char* Campo : {"DataEmissaoRG", "OrgaoEmissorRG", "FK_EstadoEmissaoRG"})
      TemDadosDoOutro = TemDadosDoOutro || TemDado(Comp->FieldByName(Campo));
  const char* NomeNova = PJ ? "Jurídica" : "Física";
  const char* NomeAnterior = PJ ? "Física" : "Jurídica";
  if (TemDadosDoOutro && Mensagem(std::string("Caso seja alterado o tipo de Empresa para Pessoa ") + NomeNova +
                                      ", os dados da Palheta Adicional Pessoa " + NomeAnterior +
                                      " serão perdidos. Confirma a troca",
                                  3, bmNao) != mrYes) {
    // The refused kind is put back before anything has been cleared, so no data is lost, and the
    // controls are set again for the old kind.
    Pessoa.SetAsString(FPessoaAnterior);
    return TravaPorRegistro(Tela);
  }
  FPessoaAnterior = Nova;
  for (const char* Campo : PJ ? DadosPessoa : P.DadosJuridica)
    if (!D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).Clear();
  if (PJ && Comp && !Comp->IsEmpty()) {
    // The complement is posted only if the edit was opened here; one the user already had open
    // stays open with its fields cleared.
    const bool EmEdicao = Editando(*Comp);
    if (!EmEdicao) Comp->Edit();
    for (const char* Campo : ComplementoPessoa) Comp->FieldByName(Campo).Clear();
    if (!EmEdicao) Comp->Post();
  }
  TravaPorRegistro(Tela);
}

void NovoEndereco(TTelaGenerica& Tela) { FCadeia.Novo(Tela); }
void ReiniciaCadeia(TTelaGenerica& Tela) { FCadeia.Reinicia(Tela); }
void EnderecoGravado(TTelaGenerica& Tela) { FCadeia.Gravado(Tela); }
void InclusaoEndereco(TTelaGenerica& Tela) { FCadeia.Inclusao(Tela); }

void GuardaCep(TTelaGenerica& Tela) { FCepNaEntrada = Tela.Detalhe("Enderecos")->DataSet.FieldByName("CEP").AsString(); }

void ConfereCep(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& Enderecos = *Tela.Detalhe("Enderecos");
  TKvClientDataSet& E = Enderecos.DataSet;
  if (!Editando(E)) return;
  const std::string Cep = E.FieldByName("CEP").AsString();
  size_t Digitos = 0;
  for (char C : Cep)
    if (C >= '0' && C <= '9') ++Digitos;
  if (Digitos > 0) {
    // Applies to suppliers in Brazil: "01310" has 5 digits and is held, while a code without
    // digits skips this check and goes on to the copy below.
    if (Papel(Tela).Fornecedor && Digitos < 8 && Tela.DataSet().FieldByName("Fk_Paises").AsInteger() == Brasil) {
      Mensagem("CEP incompleto para País = BRASIL", 1);
      return Tela.MantemFoco();
    }
    if (Cep == FCepNaEntrada) return;
    FCepNaEntrada = Cep;
    return PreencheEnderecoPeloCep(E, Cep);
  }
  const int Principal = TipoPrincipal(Tela);
  // A blank code on a further address copies the main one. For a person the main type is 1, so an
  // address of type 2 qualifies; the main address itself and lower types have nothing to copy
  // from.
  if (E.FieldByName("FK_TipoEnderecos").AsInteger() <= Principal) return;
  // The saved rows are searched through a second dataset, so that the address being edited keeps
  // its place and its pending values.
  TKvClientDataSet Gravados;
  Gravados.SetDataSetField(&Tela.DataSet().FieldByName("QEnderecos"));
  for (Gravados.First(); !Gravados.Eof(); Gravados.Next())
    if (Gravados.FieldByName("FK_TipoEnderecos").AsInteger() == Principal) {
      for (const char* Campo :
           {"CEP", "Endereco", "Numero", "Complemento", "Bairro", "Cidade", "FK_Estados", "CodigoMunicipio"})
        E.FieldByName(Campo).SetValue(Gravados.FieldByName(Campo).Value());
      return;
    }
}

void NovoEnderecoInternet(TTelaGenerica& Tela) {
  TKvClientDataSet& D = *Tela.DataSetPorNome("cdsInternet");
  D.FieldByName("EmissaoNFe").SetAsString("N");
  // The finance flag is optional among the columns, hence FindField and the test, while
  // "EmissaoNFe" is required.
  if (TField* Financeiro = D.FindField("Financeiro")) Financeiro->SetAsString("N");
}

void TravaInternet(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& Internet = *Tela.Detalhe("Internet");
  // Both flags are open only for an e-mail address that is being edited; a control the form does
  // not have is skipped.
  const bool Email = Editando(Internet.DataSet) &&
                     Internet.DataSet.FieldByName("FK_TipoEnderecoInternet").AsInteger() == TipoEmail;
  for (const char* Campo : {"EMISSAONFE", "FINANCEIRO"})
    if (auto C = Internet.Controles.find(Campo); C != Internet.Controles.end()) Habilita(C->second, Email);
}

void NovoContato(TTelaGenerica& Tela) { Tela.DataSetPorNome("cdsContatos")->FieldByName("Padrao").SetAsString("N"); }

void NovaContaCorrente(TTelaGenerica& Tela) {
  Tela.DataSetPorNome("cdsContasCorrente")->FieldByName("Ativo").SetAsString("S");
}

void ContatoPadraoFornecedor(TTelaGenerica& Tela) { ContatoPadrao(Tela, "cdsContatos", "Contatos"); }

void Pedidos(TTelaGenerica& Tela) { AbreRotinaNomeada("AbreConPedidosEntrada", &Tela, Tela.DataSet().Pk()); }

void ConfereGravacao(TTelaGenerica& Tela) {
  const TPapel& P = Papel(Tela);
  TKvClientDataSet& D = Tela.DataSet();
  // A supplier record must be marked as supplier, expense or both; with neither, the save is
  // stopped before the other checks.
  if (P.Fornecedor && D.FieldByName("Fornecedor").AsString() != "S" && D.FieldByName("Despesa").AsString() != "S") {
    Mensagem("Deve ser espeficicado como Fornecedor ou Despesa.", 1);
    dynamic_cast<TBtnGrava&>(*Tela.Barra().BotaoGrava()).InterrompeProcesso();
    return;
  }
  // A CPF refused on leaving its edit is not saved either.
  if (RecusaCpf(D, P.MensagemCpf)) {
    dynamic_cast<TBtnGrava&>(*Tela.Barra().BotaoGrava()).InterrompeProcesso();
    return;
  }
  if (D.FieldByName("PessoaJuridica").AsString() == "N") {
    // Clears company data that may have stayed in a person's record, so that it is not saved.
    for (const char* Campo : P.DadosJuridica)
      if (!D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).Clear();
    return;
  }
  // A company keeps no personal complement.
  if (TKvClientDataSet* Comp = Complemento(Tela)) {
    // A pending edit of the complement is cancelled first, then its rows are deleted until none is
    // left.
    if (Editando(*Comp)) Comp->Cancel();
    while (!Comp->IsEmpty()) Comp->Delete();
  }
}

}  // namespace RegrasEntidades
