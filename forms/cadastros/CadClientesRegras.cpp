/*
 * Carries out the customer form's rules as functions that take the screen and read or write its
 * datasets and controls. LigaBarra hooks the toolbar's mode changes: entering an edit notes the
 * starting CNPJ and person kind, starts the address chain and calls TravaPorRegistro, which works
 * out from the current rows what may be edited. Click handlers write detail rows through
 * DadosEmEdicao and Altera, so those changes are posted without waiting for the customer's own
 * save. A search by document spans three calls: InclusaoPelaPesquisa keeps the result, NovoCliente
 * fills the customer from it and EnderecoDaPesquisa adds the address. What must last between
 * events sits in the variables below, one set for the process and not one per screen.
 */
#include "forms/cadastros/CadClientesRegras.h"

#include <algorithm>
#include <filesystem>
#include <functional>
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
#include "Lib/core/LibEmail.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/KvImagens.h"
#include "platform/os/Processo.h"
#include "Lib/core/LibServidor.h"
#include "forms/cadastros/EntidadesRegras.h"
#include "forms/cadastros/PesqEntidadeCnpjCpf.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace RegrasClientes {

namespace {

// The Fk_Paises value that turns on the Brazilian rules: a CEP needs eight digits, the city fields
// can be edited and DocumentoEstrangeiro is kept empty.
constexpr int Brasil = 1;
// Applied to the trade name brought by the search; the legal name is cut at 60 instead.
constexpr size_t TamanhoNomeReduzido = 30;

// Name as it stood when GuardaNome ran; NomeFantasia needs it as the earlier value to compare
// with, so GuardaNome has to run before the name is changed.
std::string FNomeNaEntrada;
// The CEP last seen by GuardaCep or last looked up by ConfereCep. An equal CEP is not looked up
// again, which keeps corrections typed over the address that was filled in.
std::string FCepNaEntrada;
// With the store's reduced address the chain stops after the principal one.
RegrasEntidades::TCadeiaEnderecos FCadeia{
    "ClienteEndereco", "ClienteTelefone", 4, [](TTelaGenerica& Tela, int Tipo) {
      return CampoConfiguracaoLoja("EnderecoReduzidoCliente").AsString() == "S" &&
             Tipo == RegrasEntidades::TCadeiaEnderecos::TipoPrincipal(Tela);
    }};
// The person kind the record had before the user changed it.
std::string FPessoaAnterior;
// The CNPJ the user confirmed for this record (or found on starting an alteration).
std::string FCnpjAceito;
// The insert filled from the search by document, until the new record has it.
bool FPreenchePesquisa = false;
// The payment days' boxes set from the row: their clicks are not the user's.
bool FMostrandoDias = false;
// Kept with its punctuation, because NovoCliente tells a CPF from a CNPJ by the formatted length.
std::string FDocumentoPesquisado;
// Still read after FPreenchePesquisa has been dropped: EnderecoDaPesquisa lowers the flag first
// and takes the address from here afterwards.
TDadosReceitaFederal FDadosPesquisa;

// True for an insert as well as an edit. It does not test whether the dataset is open, so callers
// that may meet a closed one check Active() too.
bool Editando(const TClientDataSet& D) { return D.State() != TDataSetState::dsBrowse; }

// Null is accepted because the callers pass the results of lookups and casts, which may find no
// control.
void Habilita(TWinControl* C, bool Habilitado) {
  if (C) C->SetEnabled(Habilitado);
}

// The CODIGO of the static table's row whose key the field holds; 0 when none.
int CodigoDoTipo(const TField& Campo, const std::string& Tabela) {
  // An empty key and a row without an integer CODIGO both end as 0, so callers need only one
  // comparison.
  if (Campo.IsNull()) return 0;
  const TValor Codigo = ValorCampoPorPk(Tabela, "CODIGO", Campo.AsInteger());
  return Codigo.EhInteiro() ? static_cast<int>(Codigo.ComoInteiro()) : 0;
}

// The complement's columns a company does not keep.
constexpr const char* ComplementoPessoa[] = {
    "FK_EstadoCivil", "ValorAluguel", "Sexo",         "NomePai",        "NomeMae",       "Empresa",
    "Cargo",          "DataAdmissao", "Salario",      "Conjuge",        "Carteira",      "DataNascimento",
    "DataEmissaoRG",  "Observacoes",  "OrgaoEmissorRG", "FK_EstadoEmissaoRG"};

int TipoPrincipal(TTelaGenerica& Tela) { return RegrasEntidades::TCadeiaEnderecos::TipoPrincipal(Tela); }

// Gives the screen's own dataset, not a copy. The screen must have this line, since the pointer is
// used without a test.
TKvClientDataSet& DadosCliente(TTelaGenerica& Tela) { return Tela.Linha("Clientes")->DataSet; }
TKvClientDataSet& ComplementoCliente(TTelaGenerica& Tela) { return Tela.Linha("ComplementoCliente")->DataSet; }

// A one-row detail's change is posted at once, unless the user's typing
// holds the row in edit: a row left in edit would, when cancelled, take
// back the other details' changes made since it began.
void Altera(TClientDataSet& D, const std::function<void()>& Mudanca) {
  // Read before Edit() changes the state, so that Post() ends only an edit begun here. With the
  // row in browse the call goes Edit, change, Post; with the user halfway through typing, just the
  // change is made and the row stays open.
  const bool EmEdicao = Editando(D);
  if (!EmEdicao) D.Edit();
  Mudanca();
  if (!EmEdicao) D.Post();
}

// The customer's data row (created when missing) while the customer is edited.
TKvClientDataSet* DadosEmEdicao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = DadosCliente(Tela);
  // Null tells the caller to change nothing: the detail is closed or the customer is not being
  // edited.
  if (!D.Active() || !Editando(Tela.DataSet())) return nullptr;
  // The new row is posted at once, so that the caller's Altera finds it in browse and posts its
  // own change as well.
  if (D.IsEmpty()) {
    D.Append();
    D.Post();
  }
  return &D;
}

// False also when the control is missing or is not a check box.
bool Marcado(TTelaGenerica& Tela, const char* Linha, const char* Campo) {
  auto* Caixa = dynamic_cast<TCustomCheckBox*>(Tela.ControleDaLinha(Linha, Campo));
  return Caixa && Caixa->Checked();
}

// A data-aware box also clicks when its row is read: only a box that no
// longer shows its field's value was clicked by the user.
bool Clicado(TTelaGenerica& Tela, TClientDataSet& D, const char* Linha, const char* Campo) {
  // Without a row there is no value to compare the box with. A row being inserted counts even
  // while the dataset is still empty.
  if (!D.Active() || (D.IsEmpty() && D.State() == TDataSetState::dsBrowse)) return false;
  // A checked box over a field holding N gives true != false, a click by the user. After a row is
  // read both sides agree and the result is false.
  return Marcado(Tela, Linha, Campo) != (D.FieldByName(Campo).AsString().substr(0, 1) == "S");
}

// Each name serves both as a column of the data row and as the key to its control in the Clientes
// line.
const char* const DiasSemana[] = {"Paga2a", "Paga3a", "Paga4a", "Paga5a", "Paga6a"};

// The day has two digits, 5 giving CkDia05 and 12 giving CkDia12. Callers skip the first five
// characters to get the day as it is stored, 05 or 12.
std::string NomeDia(int Dia) { return (Dia < 10 ? "CkDia0" : "CkDia") + std::to_string(Dia); }

TCustomCheckBox* CaixaDia(TTelaGenerica& Tela, int Dia) {
  return dynamic_cast<TCustomCheckBox*>(Tela.FindComponent(NomeDia(Dia)));
}

TCustomCheckBox* Radio(TTelaGenerica& Tela, const char* Nome) {
  return dynamic_cast<TCustomCheckBox*>(Tela.FindComponent(Nome));
}

// The payment days' controls as the row says: month days checked from
// PagaNosDias, which also chooses the kind; editable by kind while editing.
void MostraDias(TTelaGenerica& Tela) {
  TKvClientDataSet& D = DadosCliente(Tela);
  // RbDiasMes stands for the whole group: when it is missing the function leaves, and when it is
  // there the other radio and the 31 day boxes are used without a test.
  if (!D.Active() || !Radio(Tela, "RbDiasMes")) return;
  const std::string Dias = D.IsEmpty() ? std::string() : D.FieldByName("PagaNosDias").AsString();
  const bool PorMes = !Utf8::Apara(Dias).empty();
  // Raised before the first SetChecked, because DiaMes would otherwise rebuild PagaNosDias from
  // boxes that are only partly set.
  FMostrandoDias = true;
  Radio(Tela, PorMes ? "RbDiasMes" : "RbDiasSemana")->SetChecked(true);
  const bool Edita = Editando(Tela.DataSet());
  for (int Dia = 1; Dia <= 31; ++Dia) {
    TCustomCheckBox* Caixa = CaixaDia(Tela, Dia);
    const std::string Texto = NomeDia(Dia).substr(5) + ";";
    bool Achou = false;
    // Walks the list in steps of three characters: "05;12;" is compared at 0 as "05;" and at 3 as
    // "12;", so day 12 matches on the second step. A tail shorter than three characters is
    // ignored.
    for (size_t P = 0; P + 3 <= Dias.size(); P += 3) Achou = Achou || Dias.compare(P, 3, Texto) == 0;
    Caixa->SetChecked(Achou);
    Caixa->SetEnabled(Edita && PorMes);
  }
  FMostrandoDias = false;
  for (const char* Campo : DiasSemana) Habilita(Tela.ControleDaLinha("Clientes", Campo), Edita && !PorMes);
}

}  // namespace

// Decides what the insert button does after a search by document. With no entity found (Pk 0) the
// insert goes on with the kept result; with one found the insert is stopped and that entity is
// opened, to be altered if the user agrees.
void InclusaoPelaPesquisa(TTelaGenerica& Tela) {
  TKvToolBar& Barra = Tela.Barra();
  TCustomButton& Inclue = *Barra.BotaoInclue();
  // Lowered before the search, so that an abandoned one cannot fill a later insert with an earlier
  // result.
  FPreenchePesquisa = false;
  std::string Documento;
  TDadosReceitaFederal Dados;
  bool Cliente = false;
  int Pk = 0;
  if (!AbrePesqEntidadeCnpjCpf(&Tela, "C", Documento, Dados, Cliente, Pk)) return Inclue.InterrompeProcesso();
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
  if (Mensagem(Cliente ? "Alterar dados do Cliente ?" : "Entidade já cadastrada, deseja ativá-la também como Cliente ?",
               3) != mrYes)
    return;
  Barra.BotaoAltera()->Click();
  // Modo 2 is an alteration. It is tested because the click may not have led to one, and the field
  // can be written only while the record is being edited. The entity becomes a customer when that
  // alteration is saved.
  if (!Cliente && Barra.Modo() == 2) Tela.DataSet().FieldByName("Cliente").SetAsString("S");
}

// Fills a customer row that is already being inserted. The kind and document come from the search
// when there was one, otherwise the kind comes from the store's settings.
void NovoCliente(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  D.FieldByName("DataCadastro").SetAsDateTime(Date());
  const TField& Situacao = CampoConfiguracaoLoja("FK_SituacaoEntidades");
  // A null or zero setting falls back to situation 1.
  D.FieldByName("Fk_Situacao").SetAsInteger(Situacao.IsNull() || Situacao.AsInteger() == 0 ? 1 : Situacao.AsInteger());
  const TField& Limite = CampoConfiguracaoLoja("LimiteCreditoPadrao");
  if (!Limite.IsNull()) D.FieldByName("LimiteCredito").SetValue(Limite.Value());
  // Used only to see whether anything but punctuation was typed. A mask left blank, such as "   .
  // .   -  ", ends empty and takes the store's default kind; the field itself receives the
  // formatted text.
  std::string Documento;
  if (FPreenchePesquisa)
    for (char C : FDocumentoPesquisado)
      if (std::string(",./-() ").find(C) == std::string::npos) Documento += C;
  if (Documento.empty()) {
    D.FieldByName("PessoaJuridica")
        .SetAsString(CampoConfiguracaoLoja("ClienteDefaultJuridico").AsString() == "S" ? "S" : "N");
  } else {
    // A formatted CPF has 14 characters.
    const bool Cpf = Utf8::Tamanho(FDocumentoPesquisado) == 14;
    // Any length other than 14 is taken as a CNPJ, which has 18 characters when formatted.
    D.FieldByName("PessoaJuridica").SetAsString(Cpf ? "N" : "S");
    D.FieldByName(Cpf ? "CPF" : "CNPJ").SetAsString(FDocumentoPesquisado);
  }
  // An empty RazaoSocial means the search brought no company data, and both names are left for the
  // user to type.
  if (FPreenchePesquisa && !FDadosPesquisa.RazaoSocial.empty()) {
    D.FieldByName("Nome").SetAsString(Utf8::Copia(FDadosPesquisa.RazaoSocial, 0, 60));
    D.FieldByName("NomeReduzido").SetAsString(Utf8::Copia(FDadosPesquisa.Fantasia, 0, TamanhoNomeReduzido));
  }
  // Runs last because the kind set above decides which document fields are open.
  TravaPorRegistro(Tela);
}

void EnderecoDaPesquisa(TTelaGenerica& Tela) {
  if (!FPreenchePesquisa) return;
  // Dropped before the tests below, so a search is used up even when it brought no address or the
  // toolbar is no longer inserting (Modo 1). NovoCliente must already have run, as it depends on
  // the same flag.
  FPreenchePesquisa = false;
  const TDadosReceitaFederal& P = FDadosPesquisa;
  if (Utf8::Apara(P.Endereco).empty() || Tela.Barra().Modo() != 1) return;
  FCadeia.AcrescentaDaReceita(Tela, P);
}

// Works out every lock again from the current rows, so it can follow any change. During an edit it
// also writes, resetting fields that the person kind, exemption, residence, country or block type
// rules out. Each of those writes first tests the present value, so that a repeated call does not
// write again.
void TravaPorRegistro(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!D.Active()) return;
  const bool Edita = Editando(D);
  // Outside an edit the kind shown is the accepted one. During an edit the old kind has to
  // survive, since TrocaPessoa compares the new one with it.
  if (!Edita) FPessoaAnterior = D.FieldByName("PessoaJuridica").AsString();
  // Anything but S, a blank included, is handled here as a natural person.
  const bool Juridica = D.FieldByName("PessoaJuridica").AsString() == "S";
  for (const char* Campo : {"CNPJ", "InscricaoEstadual", "InscricaoCCM"}) Habilita(Tela.ControleDoCampo(Campo), Edita && Juridica);
  Habilita(Tela.ControleDaLinha("Clientes", "ContribuinteIcms"), Edita && Juridica);
  for (const char* Campo : {"CPF", "RG"}) Habilita(Tela.ControleDoCampo(Campo), Edita && !Juridica);
  if (auto* Pagina = dynamic_cast<TTabSheet*>(Tela.FindComponent("TabAdicionalPessoaFisica")))
    Pagina->SetEnabled(!Juridica);
  // A person is a final consumer.
  TKvClientDataSet& Dados = DadosCliente(Tela);
  const bool EditaDados = Edita && Dados.Active() && !Dados.IsEmpty();
  if (EditaDados && !Juridica && Dados.FieldByName("ConsumidorFinal").AsString() != "S")
    Altera(Dados, [&Dados] { Dados.FieldByName("ConsumidorFinal").SetAsString("S"); });
  Habilita(Tela.ControleDaLinha("Clientes", "ConsumidorFinal"), Edita && Juridica);
  const bool TemDados = Dados.Active() && !Dados.IsEmpty();
  // Only exemption motive 8 opens the Suframa number; under any other motive a number left in the
  // row goes back to 0.
  const bool Suframa = TemDados && Dados.FieldByName("FK_MotivoIsencaoIcms").AsInteger() == 8;
  if (EditaDados && !Suframa && !Dados.FieldByName("InscricaoSuframa").IsNull() &&
      Dados.FieldByName("InscricaoSuframa").AsInteger() != 0)
    Altera(Dados, [&Dados] { Dados.FieldByName("InscricaoSuframa").SetAsInteger(0); });
  Habilita(Tela.ControleDaLinha("Clientes", "InscricaoSuframa"), Edita && Suframa);
  TKvClientDataSet& Complemento = ComplementoCliente(Tela);
  const bool Propria = Complemento.Active() && !Complemento.IsEmpty() &&
                       Complemento.FieldByName("ResidenciaPropria").AsString().substr(0, 1) == "S";
  // Someone living in their own home has no rent, so an amount left from before is zeroed and the
  // field locked.
  if (Propria && Edita && !Complemento.FieldByName("ValorAluguel").IsNull() &&
      Complemento.FieldByName("ValorAluguel").AsFloat() != 0)
    Altera(Complemento, [&Complemento] { Complemento.FieldByName("ValorAluguel").SetAsFloat(0); });
  Habilita(Tela.ControleDaLinha("ComplementoCliente", "ValorAluguel"), Edita && !Propria);
  MostraDias(Tela);

  const bool NoBrasil = D.FieldByName("Fk_Paises").AsInteger() == Brasil;
  TField& Estrangeiro = D.FieldByName("DocumentoEstrangeiro");
  if (Edita && NoBrasil && !Estrangeiro.AsString().empty()) Estrangeiro.Clear();
  Habilita(Tela.ControleDoCampo("DocumentoEstrangeiro"), Edita && !NoBrasil);
  TTelaGenerica::TDetalhe& Enderecos = *Tela.Detalhe("ClienteEndereco");
  // The city fields follow the address row's own edit state, because the customer may be in edit
  // while no address is.
  const bool EditaEndereco = Editando(Enderecos.DataSet);
  for (const char* Campo : {"CIDADE", "CODIGOMUNICIPIO"})
    Habilita(Enderecos.Controles.at(Campo), EditaEndereco && NoBrasil);

  // Code 1 clears and locks the block date and note. Any other code, including the 0 returned for
  // an empty key, opens them during an edit.
  const bool Bloqueado = CodigoDoTipo(D.FieldByName("Fk_TipoBloqueio"), "TIPOBLOQUEIOENTIDADES") != 1;
  for (const char* Campo : {"DataBloqueio", "ObservacaoBloqueio"}) {
    if (Edita && !Bloqueado && !D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).Clear();
    Habilita(Tela.ControleDoCampo(Campo), Edita && Bloqueado);
  }
}

void NovosDadosCliente(TTelaGenerica& Tela) {
  TKvClientDataSet& D = DadosCliente(Tela);
  D.FieldByName("FK_MotivoIsencaoIcms").SetAsInteger(1);
  D.FieldByName("FK_InicioCobranca").SetAsInteger(1);
  for (const char* Campo : {"IsentoIPI", "IsentoIcmsST", "ConsumidorFinal", "AgendarEntrega"})
    D.FieldByName(Campo).SetAsString("N");
  // All five weekdays start marked, which already meets DiaSemana's rule of at least one payment
  // day.
  for (const char* Campo : DiasSemana) D.FieldByName(Campo).SetAsString("S");
  D.FieldByName("ContribuinteIcms")
      .SetAsString(Tela.DataSet().FieldByName("PessoaJuridica").AsString() == "S" ? "S" : "N");
}

void NovoComplemento(TTelaGenerica& Tela) {
  // With the home marked as their own, TravaPorRegistro keeps the rent locked until the user
  // clears the box.
  ComplementoCliente(Tela).FieldByName("ResidenciaPropria").SetAsString("S");
}

void ContribuinteIcms(TTelaGenerica& Tela) {
  if (!Clicado(Tela, DadosCliente(Tela), "Clientes", "ContribuinteIcms")) return;
  TKvClientDataSet* D = DadosEmEdicao(Tela);
  if (!D) return;
  const bool Contribuinte = Marcado(Tela, "Clientes", "ContribuinteIcms");
  // A click keeps the two flags opposite: checked writes S and N, unchecked writes N and S.
  Altera(*D, [D, Contribuinte] {
    D->FieldByName("ContribuinteIcms").SetAsString(Contribuinte ? "S" : "N");
    D->FieldByName("ConsumidorFinal").SetAsString(Contribuinte ? "N" : "S");
  });
}

void ResidenciaPropria(TTelaGenerica& Tela) {
  TKvClientDataSet& C = ComplementoCliente(Tela);
  if (!Editando(Tela.DataSet()) || !C.Active() || !Clicado(Tela, C, "ComplementoCliente", "ResidenciaPropria")) return;
  const bool Propria = Marcado(Tela, "ComplementoCliente", "ResidenciaPropria");
  Altera(C, [&C, Propria] { C.FieldByName("ResidenciaPropria").SetAsString(Propria ? "S" : "N"); });
  // The rent depends on the value just written, so the locks are worked out again; checking the
  // box also zeroes an existing rent.
  TravaPorRegistro(Tela);
}

// Records a weekday's box but never leaves the week without a payment day. If only Paga4a is S and
// the user clears it, no other day counts, the message appears and S is written again; with Paga2a
// also S, Paga4a becomes N.
void DiaSemana(TTelaGenerica& Tela, const char* Campo) {
  if (!Clicado(Tela, DadosCliente(Tela), "Clientes", Campo)) return;
  TKvClientDataSet* D = DadosEmEdicao(Tela);
  if (!D) return;
  const bool Paga = Marcado(Tela, "Clientes", Campo);
  bool Algum = Paga;
  // The clicked day is skipped because its field still holds the value from before the click.
  for (const char* Dia : DiasSemana)
    if (std::string(Dia) != Campo && D->FieldByName(Dia).AsString() == "S") Algum = true;
  if (!Algum) Mensagem("Deve-se definir ao menos um dia para pagamento.", 1);
  Altera(*D, [D, Campo, Paga, Algum] { D->FieldByName(Campo).SetAsString(Paga || !Algum ? "S" : "N"); });
}

void DiasPorSemana(TTelaGenerica& Tela) {
  if (FMostrandoDias) return;
  TKvClientDataSet* D = DadosEmEdicao(Tela);
  if (!D) return;
  // Emptying the list is what changes the kind, since MostraDias picks weekdays whenever
  // PagaNosDias is blank.
  if (!D->FieldByName("PagaNosDias").IsNull()) Altera(*D, [D] { D->FieldByName("PagaNosDias").Clear(); });
  MostraDias(Tela);
}

// Puts the weekdays back to S and opens the month boxes. MostraDias is not called, because
// PagaNosDias stays empty until a day is ticked and it would turn the choice back to weekdays.
void DiasPorMes(TTelaGenerica& Tela) {
  if (FMostrandoDias) return;
  TKvClientDataSet* D = DadosEmEdicao(Tela);
  if (!D) return;
  Altera(*D, [D] {
    for (const char* Campo : DiasSemana) D->FieldByName(Campo).SetAsString("S");
  });
  for (int Dia = 1; Dia <= 31; ++Dia) CaixaDia(Tela, Dia)->SetEnabled(true);
  for (const char* Campo : DiasSemana) Habilita(Tela.ControleDaLinha("Clientes", Campo), false);
}

// Rebuilds the whole list from the 31 boxes at each click, in ascending order: 12 ticked and then
// 5 still gives "05;12;", the form MostraDias reads. With no box ticked the field becomes null
// instead of an empty text.
void DiaMes(TTelaGenerica& Tela) {
  if (FMostrandoDias) return;
  TKvClientDataSet* D = DadosEmEdicao(Tela);
  if (!D) return;
  std::string Dias;
  for (int Dia = 1; Dia <= 31; ++Dia)
    if (CaixaDia(Tela, Dia)->Checked()) Dias += NomeDia(Dia).substr(5) + ";";
  Altera(*D, [D, &Dias] {
    if (Dias.empty()) D->FieldByName("PagaNosDias").Clear();
    else D->FieldByName("PagaNosDias").SetAsString(Dias);
  });
}

void LimiteCredito(TTelaGenerica& Tela) {
  AbreRotinaNomeada("AbreConLimiteCredito", &Tela, {Tela.DataSet().Pk(), 1});
}

void Perfil(TTelaGenerica& Tela) {
  // A false result leaves the profile closed. The key is read only after this call, so it belongs
  // to the record as it then stands.
  if (!Tela.Barra().AtualizaRegistroAtual()) return;
  AbreRotinaNomeada("AbrePerfilCliente", &Tela, Tela.DataSet().Pk());
}

// The customer, every status and no date limits.
void Orcamentos(TTelaGenerica& Tela) {
  AbreRotinaNomeada("AbreConOrcamento", &Tela, {Tela.DataSet().Pk(), "S", "S", "S", "S", "", "", "", ""});
}

void Pedidos(TTelaGenerica& Tela) {
  // The values are matched by position and the routine by name at run time, so the compiler does
  // not notice a wrong order or a missing item.
  AbreRotinaNomeada("AbreConPedidosSaida", &Tela,
                    {0, Tela.DataSet().Pk(), "", "", "", "", 0, 0, 0, "S", "S", "S", "S", "S", "S", "S", "S", ""});
}

void FiltraPrecos(TTelaGenerica& Tela) {
  FiltraEmpresaAtual(Tela.Detalhe("PrecoVendaCliente")->DataSet);
}

// Adds the text of the chosen standard message to the customer's fiscal message, then leaves the
// picker empty for another choice.
void MensagemPadrao(TTelaGenerica& Tela) {
  auto* Picker = dynamic_cast<TKvDbLookupComboBox*>(Tela.FindComponent("DBLCMensagemPadrao"));
  if (!Picker || Utf8::Apara(Picker->LeText()).empty() || !Picker->ValidaConteudo()) return;
  // Must be read before the picker is emptied, while its dataset is still on the chosen row.
  const int Pk = Picker->Dados().FieldByName("PK").AsInteger();
  Picker->AtribuiText("");
  TKvClientDataSet* D = DadosEmEdicao(Tela);
  if (!D || Pk == 0) return;
  const std::string Texto = ValorCampoPorPk("MENSAGEMPADRAO", "DESCRICAO", Pk).ComoTexto();
  Altera(*D, [D, &Texto] {
    TField& Mensagem = D->FieldByName("MensagemFiscal");
    const std::string Atual = Mensagem.AsString();
    // Earlier text is kept: "A" followed by "B" becomes the two on separate lines. Inside this
    // lambda Mensagem is the field and hides the message function of the same name.
    Mensagem.SetAsString(Atual.empty() ? Texto : Atual + "\r\n" + Texto);
  });
}

// Connects the toolbar to these rules and sets the first state of the buttons. Meant to run once
// per screen: a second call would wrap the handlers again and run their work twice.
void LigaBarra(TTelaGenerica& Tela) {
  TKvToolBar& Barra = Tela.Barra();
  // The credit limit and the profile are also subject to the component rights.
  auto Botoes = [&Tela, &Barra](bool Consulta) {
    for (const char* Nome : {"BtnLimiteCredito", "BtnPerfil", "BtnOrcamentos", "BtnPedidos"}) {
      auto* B = dynamic_cast<TControl*>(Tela.FindComponent(Nome));
      if (!B) continue;
      // These two buttons go by the user's rights only when the toolbar has a security object;
      // without one they follow the mode like the others.
      const bool PorDireito = Barra.Seguranca() && (B->Name() == "BtnLimiteCredito" || B->Name() == "BtnPerfil");
      // A refused control keeps its state when enabled: it starts disabled.
      B->SetEnabled(Consulta && !PorDireito);
      if (PorDireito) Barra.Seguranca()->HabilitaControle(*B, Consulta);
    }
  };
  // The earlier handler is captured before the new one replaces it, and runs first. Botoes is
  // copied in because the local ends with this function, but it still refers to the screen and
  // toolbar, which must outlive the handler.
  Barra.OnAfterModoConsulta = [Botoes, Anterior = Barra.OnAfterModoConsulta](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    Botoes(true);
  };
  // The rights have to be loaded before Botoes applies them on the next line.
  if (Barra.Seguranca()) Barra.Seguranca()->CarregaDireitos();
  // Modes 1 and 2 are insert and alteration. The buttons are set here because the handlers act
  // only at the next change of mode.
  Botoes(Barra.Modo() != 1 && Barra.Modo() != 2);
  Barra.OnAfterModoEdicao = [&Tela, &Barra, Botoes, Anterior = Barra.OnAfterModoEdicao](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    Botoes(false);
    // An insert begins with no accepted CNPJ, while an alteration begins by accepting the one
    // already stored.
    if (Barra.Modo() == 1) FCnpjAceito.clear();
    if (Barra.Modo() == 2) FCnpjAceito = Tela.DataSet().FieldByName("CNPJ").AsString();
    // Set here because TravaPorRegistro leaves it alone during an edit; it is the kind TrocaPessoa
    // goes back to on refusal.
    FPessoaAnterior = Tela.DataSet().FieldByName("PessoaJuridica").AsString();
    if (Barra.Modo() == 1 || Barra.Modo() == 2) FCadeia.Comeca(Tela);
    TravaPorRegistro(Tela);
  };
  TravaPorRegistro(Tela);
}

void GuardaNome(TTelaGenerica& Tela) { FNomeNaEntrada = Tela.DataSet().FieldByName("Nome").AsString(); }

void NomeFantasia(TTelaGenerica& Tela) { RegrasEntidades::SegueNome(Tela.DataSet(), FNomeNaEntrada); }

void ConfereCpf(TTelaGenerica& Tela) {
  // True means the CPF was refused, and the focus stays so the user can correct it.
  if (RegrasEntidades::RecusaCpf(Tela.DataSet(), "Já existe um Clientes com este CPF. ")) Tela.MantemFoco();
}

void ConfereCnpj(TTelaGenerica& Tela) {
  if (RegrasEntidades::RecusaCnpj(Tela.DataSet(), "Cliente", FCnpjAceito)) Tela.MantemFoco();
}

// Completes a change of person kind. It looks for data that belongs only to the other kind, asks
// before dropping it, and then either restores the old kind or clears those fields.
void TrocaPessoa(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  TField& Pessoa = D.FieldByName("PessoaJuridica");
  const std::string Nova = Pessoa.AsString();
  // Also ends a repeated call after a refusal, when the field holds the old kind again.
  if (Nova == FPessoaAnterior || (Nova != "S" && Nova != "N")) return;
  const bool Juridica = Nova == "S";
  TKvClientDataSet& Complemento = ComplementoCliente(Tela);
  bool TemDadosDoOutro = false;
  for (const char* Campo : Juridica ? std::vector<const char*>{"CPF", "RG"}
                                    : std::vector<const char*>{"CNPJ", "InscricaoEstadual", "InscricaoCCM"})
    TemDadosDoOutro = TemDadosDoOutro || RegrasEntidades::TemDado(D.FieldByName(Campo));
  // Only a change to company puts the personal complement at risk. ResidenciaPropria is not in the
  // list, so that mark neither causes the question nor is cleared.
  if (Juridica)
    if (!Complemento.IsEmpty())
      for (const char* Campo : ComplementoPessoa)
        TemDadosDoOutro = TemDadosDoOutro || RegrasEntidades::TemDado(Complemento.FieldByName(Campo));
  const char* NomeNova = Juridica ? "Jurídica" : "Física";
  const char* NomeAnterior = Juridica ? "Física" : "Jurídica";
  if (TemDadosDoOutro && Mensagem(std::string("Caso seja alterado o tipo de Empresa para Pessoa ") + NomeNova +
                                      ", os dados da Palheta Adicional Pessoa " + NomeAnterior +
                                      " serão perdidos. Confirma a troca",
                                  3) != mrYes) {
    Pessoa.SetAsString(FPessoaAnterior);
    return TravaPorRegistro(Tela);
  }
  // From here the new kind is the accepted one, so another call with the same value returns
  // without asking again.
  FPessoaAnterior = Nova;
  if (Juridica) {
    for (const char* Campo : {"CPF", "RG"})
      if (!D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).Clear();
    if (!Complemento.IsEmpty()) {
      Altera(Complemento, [&Complemento] {
        for (const char* Campo : ComplementoPessoa) Complemento.FieldByName(Campo).Clear();
      });
    }
  } else {
    for (const char* Campo : {"CNPJ", "InscricaoEstadual", "InscricaoCCM"})
      if (!D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).Clear();
  }
  // The contributor flag follows the kind, and the data row is created if the customer has none
  // yet.
  if (TKvClientDataSet* Dados = DadosEmEdicao(Tela))
    Altera(*Dados, [Dados, Juridica] { Dados->FieldByName("ContribuinteIcms").SetAsString(Juridica ? "S" : "N"); });
  TravaPorRegistro(Tela);
}

// This and the next three functions must act on the same FCadeia that LigaBarra starts.
void NovoEndereco(TTelaGenerica& Tela) { FCadeia.Novo(Tela); }
void ReiniciaCadeia(TTelaGenerica& Tela) { FCadeia.Reinicia(Tela); }
void EnderecoGravado(TTelaGenerica& Tela) { FCadeia.Gravado(Tela); }
void InclusaoEndereco(TTelaGenerica& Tela) { FCadeia.Inclusao(Tela); }

void GuardaCep(TTelaGenerica& Tela) {
  FCepNaEntrada = Tela.Detalhe("ClienteEndereco")->DataSet.FieldByName("CEP").AsString();
}

// Deals with the CEP when the field is left. A new CEP fills the address by lookup, an incomplete
// Brazilian one keeps the focus, and an empty one copies the principal address into an address of
// another type.
void ConfereCep(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& Enderecos = *Tela.Detalhe("ClienteEndereco");
  TKvClientDataSet& E = Enderecos.DataSet;
  if (!Editando(E)) return;
  const std::string Cep = E.FieldByName("CEP").AsString();
  // Counting digits makes a blank mask the same as no CEP: "12345-678" counts 8, "     -   "
  // counts 0.
  size_t Digitos = 0;
  for (char C : Cep)
    if (C >= '0' && C <= '9') ++Digitos;
  if (Digitos > 0) {
    // The country is the customer's, not the address row's, so foreign customers may keep shorter
    // codes.
    if (Digitos < 8 && Tela.DataSet().FieldByName("Fk_Paises").AsInteger() == Brasil) {
      Mensagem("CEP incompleto para País = BRASIL", 1);
      return Tela.MantemFoco();
    }
    if (Cep == FCepNaEntrada) return;
    // Noted before the lookup, so leaving the field again with the same CEP does not fill the
    // address a second time.
    FCepNaEntrada = Cep;
    return RegrasEntidades::PreencheEnderecoPeloCep(E, Cep);
  }
  const int Principal = TipoPrincipal(Tela);
  if (E.FieldByName("FK_TipoEnderecos").AsInteger() == Principal) return;
  // A dataset of its own walks the stored addresses, so that E, which is being edited, does not
  // move from its row. If none has the principal type, nothing is copied.
  TKvClientDataSet Gravados;
  Gravados.SetDataSetField(&Tela.DataSet().FieldByName("QEnderecos"));
  for (Gravados.First(); !Gravados.Eof(); Gravados.Next())
    if (Gravados.FieldByName("FK_TipoEnderecos").AsInteger() == Principal) {
      // These fields are overwritten whether or not they were filled; the CEP itself is not
      // copied.
      for (const char* Campo : {"Endereco", "Numero", "Complemento", "Bairro", "Cidade", "FK_Estados", "CodigoMunicipio"})
        E.FieldByName(Campo).SetValue(Gravados.FieldByName(Campo).Value());
      return;
    }
}

void NovoEnderecoInternet(TTelaGenerica& Tela) {
  TKvClientDataSet& D = *Tela.DataSetPorNome("cdsClienteEnderecoInternet");
  D.FieldByName("EmissaoNFe").SetAsString("N");
  D.FieldByName("Financeiro").SetAsString("N");
}

void NovoContato(TTelaGenerica& Tela) {
  Tela.DataSetPorNome("cdsClienteContatos")->FieldByName("Padrao").SetAsString("N");
}

void NovaContaCorrente(TTelaGenerica& Tela) {
  Tela.DataSetPorNome("cdsContasCorrente")->FieldByName("Ativo").SetAsString("S");
}

void ContatoPadrao(TTelaGenerica& Tela) {
  RegrasEntidades::ContatoPadrao(Tela, "cdsClienteContatos", "ClienteContatos");
}

void ProcuraDocumento(TTelaGenerica& Tela) {
  TKvClientDataSet& D = *Tela.DataSetPorNome("cdsDocumentos");
  if (!Editando(D)) return;
  TOpenDialog Dialogo(&Tela);
  Dialogo.Title = "Arquivo";
  Dialogo.Filter = "Todos os arquivos (*.*)|*.*";
  // Cancelling the dialog leaves the stored path as it was.
  if (!Dialogo.Execute()) return;
  D.FieldByName("Arquivo").SetAsString(Dialogo.FileName);
  MostraDocumento(Tela);
}

void MostraDocumento(TTelaGenerica& Tela) {
  TKvClientDataSet& D = *Tela.DataSetPorNome("cdsDocumentos");
  const bool Edita = D.Active() && Editando(D);
  Habilita(dynamic_cast<TWinControl*>(Tela.FindComponent("BtnProcuraArquivo")), Edita);
  // The opposite of the search button: a document is mailed only from an existing row that is not
  // being edited, the same condition EnviaDocumento tests.
  Habilita(dynamic_cast<TWinControl*>(Tela.FindComponent("BtnEmailDocumento")), D.Active() && !Edita && !D.IsEmpty());
  auto* Icone = dynamic_cast<TImage*>(Tela.FindComponent("ImIconeDocumento"));
  if (!Icone) return;
  // Without a row the path is empty, and the icon stays blank after the reset below instead of
  // showing the previous document's.
  const std::string Arquivo = D.Active() && !D.IsEmpty() ? D.FieldByName("Arquivo").AsString() : std::string();
  const size_t Ponto = Arquivo.find_last_of('.');
  *Icone->Picture() = TBitmap();
  // A dot counts as an extension only when no slash follows it: "/a/b.pdf" loads an icon, "/a.b/c"
  // does not.
  if (Ponto != std::string::npos && Arquivo.find('/', Ponto) == std::string::npos)
    CarregaIconeArquivo(Arquivo, *Icone->Picture(), false);
}

void AbreDocumento(TTelaGenerica& Tela) {
  TKvClientDataSet& D = *Tela.DataSetPorNome("cdsDocumentos");
  if (!D.Active() || D.IsEmpty() || Editando(D)) return;
  const std::string Arquivo = D.FieldByName("Arquivo").AsString();
  // With an error code, exists() returns false on failure instead of throwing, so a path that
  // cannot be checked gets the same message as a missing file.
  std::error_code Erro;
  if (!std::filesystem::exists(Arquivo, Erro)) {
    Mensagem("Arquivo não localizado.", 1);
    return;
  }
  // Programs and launchers are not run, whoever stored their path.
  AbreComProgramaDoSistema(Arquivo);
}

void EnviaDocumento(TTelaGenerica& Tela) {
  TKvClientDataSet& D = *Tela.DataSetPorNome("cdsDocumentos");
  if (!D.Active() || D.IsEmpty() || Editando(D)) return;
  ChamaEnviaEmail("", "", "", D.FieldByName("Descricao").AsString(), "", D.FieldByName("Arquivo").AsString(), false);
}

// Runs before the save. It stops it when a phone or email required by the store is missing,
// reporting the first one only; otherwise it removes what belongs to the other person kind.
void ConfereGravacao(TTelaGenerica& Tela) {
  auto Para = [&Tela](const std::string& Texto, const std::string& Detalhe) {
    Mensagem(Texto, 1);
    // The main page is brought forward before SetFocus, because a control on a hidden page cannot
    // take the focus.
    if (auto* Paginas = dynamic_cast<TPageControl*>(Tela.FindComponent("PageControl")))
      if (auto* Principal = dynamic_cast<TTabSheet*>(Tela.FindComponent("TabPrincipal")))
        Paginas->SetActivePage(Principal);
    if (auto* Inclue = Tela.Detalhe(Detalhe)->Barra->BotaoInclue()) Inclue->SetFocus();
    dynamic_cast<TBtnGrava&>(*Tela.Barra().BotaoGrava()).InterrompeProcesso();
  };
  if (CampoConfiguracaoLoja("TelefoneObrigatorioCliente").AsString() == "S" &&
      Tela.DataSetPorNome("cdsClienteTelefone")->IsEmpty())
    return Para("Nenhum telefone informado.", "ClienteTelefone");
  if (CampoConfiguracaoLoja("EmailObrigatorioCliente").AsString() == "S" &&
      Tela.DataSetPorNome("cdsClienteEnderecoInternet")->IsEmpty())
    return Para("Nenhum email informado.", "ClienteEnderecoInternet");
  TKvClientDataSet& D = Tela.DataSet();
  if (D.FieldByName("PessoaJuridica").AsString() == "N") {
    for (const char* Campo : {"CNPJ", "InscricaoEstadual", "InscricaoCCM"})
      if (!D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).Clear();
    if (TKvClientDataSet* Dados = DadosEmEdicao(Tela))
      Altera(*Dados, [Dados] { Dados->FieldByName("ContribuinteIcms").SetAsString("N"); });
    return;
  }
  for (const char* Campo : {"CPF", "RG"})
    if (!D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).Clear();
  // A company keeps no personal complement.
  TKvClientDataSet& Complemento = ComplementoCliente(Tela);
  // A complement still being typed is posted first, so that the loop starts from stored rows and
  // deletes until none is left.
  if (Editando(Complemento)) Complemento.Post();
  while (!Complemento.IsEmpty()) Complemento.Delete();
}

}  // namespace RegrasClientes
