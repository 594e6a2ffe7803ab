// The telephone and text searches over the list in memory, the customer
// tab opened on a customer found or new, its field rules and the save.
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/balcao/PesquisaClientePorTelefone.h"
#include "forms/comum/Escopo.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include <vector>
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/balcao/TelefoneCliente.h"

namespace RTC = RegrasTelefoneCliente;

namespace {

// Insert counts as editing, so a new customer and one being changed pass alike. Active is tested
// first, so a closed dataset answers false.
bool EditandoCliente(const TClientDataSet& D) {
  return D.Active() && (D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert);
}

// Posting a dataset that is only being browsed is an error, so rows nobody touched are skipped.
void PostaCliente(TClientDataSet& D) {
  if (EditandoCliente(D)) D.Post();
}

}  // namespace

// Runs over the whole list while no filter is on and ends on the first row. Number parts and
// capitals are worked out once here, so a keystroke only compares stored text.
void TPesquisaClientePorTelefone::PreencheCalculados() {
  TKvClientDataSet& D = cdsTelefonesPesquisa;
  for (D.First(); !D.Eof(); D.Next()) {
    const std::string Telefone = D.FieldByName("TELEFONE").AsString();
    D.Edit();
    D.FieldByName("CalcTelefone").SetAsString(RTC::TelefoneSemDDD(Telefone));
    D.FieldByName("CalcDDD").SetAsString(RTC::DDDDoTelefone(Telefone));
    D.FieldByName("CalcNome").SetAsString(Utf8::Maiusculas(D.FieldByName("NOME").AsString()));
    D.FieldByName("CalcEndereco").SetAsString(Utf8::Maiusculas(D.FieldByName("ENDERECOCOMPLETO").AsString()));
    D.Post();
  }
  D.First();
}

// Digits win over text, though the two searches never set both. With FDigitos "9876" a row stays
// when its number without area code begins so; with neither set, all rows stay.
bool TPesquisaClientePorTelefone::Filtrada(const TClientDataSet& D) const {
  if (!FDigitos.empty()) return RTC::TelefoneComeca(D.FieldByName("CalcTelefone").AsString(), FDigitos);
  if (!FTexto.empty())
    return RTC::TextoContem(D.FieldByName(CBPesquisaPor->ItemIndex() == 1 ? "CalcEndereco" : "CalcNome").AsString(),
                            FTexto);
  return true;
}

// The callback depends on FDigitos and FTexto, which the dataset can't see changing, so the filter
// is switched off and on again to test the rows anew. With both empty it stays off. On a closed
// list the values are only kept.
void TPesquisaClientePorTelefone::Filtra(std::string Digitos, std::string Texto) {
  FDigitos = std::move(Digitos);
  FTexto = std::move(Texto);
  if (!cdsTelefonesPesquisa.Active()) return;
  cdsTelefonesPesquisa.SetFiltered(false);
  if (!FDigitos.empty() || !FTexto.empty()) cdsTelefonesPesquisa.SetFiltered(true);
  cdsTelefonesPesquisa.First();
}

void TPesquisaClientePorTelefone::PesquisaTelefone() {
  if (FPesquisando) return;
  if (ECTelefonePesquisa->Text().empty()) return Filtra("", "");
  // Clearing the other box fires its own change event, whose empty branch would reset the filter
  // and the list; the flag makes that nested call return at once.
  FPesquisando = true;
  ECTextoPesquisa->SetText("");
  FPesquisando = false;
  const std::string Digitos = SoNumerico(ECTelefonePesquisa->Text(), false);
  Filtra(Digitos, "");
  // Runs after Filtra, as it counts the rows left. For a complete number, one row opens that
  // customer and none leads AbreCliente to a new one; two or more wait for a choice. A partial
  // number never opens the tab, even with one row left.
  if (cdsTelefonesPesquisa.RecordCount() < 2 && RTC::NumeroCompleto(Digitos)) AbreCliente(true);
}

// Mirrors PesquisaTelefone with the same guard, but never opens a customer by itself.
void TPesquisaClientePorTelefone::PesquisaTexto() {
  if (FPesquisando) return;
  if (ECTextoPesquisa->Text().empty()) return Filtra("", "");
  FPesquisando = true;
  ECTelefonePesquisa->SetText("");
  FPesquisando = false;
  Filtra("", ECTextoPesquisa->Text());
}

void TPesquisaClientePorTelefone::AbreCliente(bool Existente) {
  cdsClientes.Close();
  // The customer tab is shown before the search tab is hidden, so the page control always has a
  // visible tab.
  TabCliente->SetTabVisible(true);
  TabPesquisa->SetTabVisible(false);
  PageControl->SetActivePage(TabCliente);
  // With -1 the query still runs: the dataset must be open for NovoCliente to append to it and to
  // its nested rows.
  int Chave = -1;
  if (Existente && cdsTelefonesPesquisa.Active() && !cdsTelefonesPesquisa.IsEmpty() &&
      cdsTelefonesPesquisa.FieldByName("FK_ENTIDADES").AsInteger() != 0)
    Chave = cdsTelefonesPesquisa.FieldByName("FK_ENTIDADES").AsInteger();
  const TKvAmbiente& A = KvAmbiente();
  cdsClientes.FetchParams();
  cdsClientes.Params.ParamByName("Pk").Value = TValor::Inteiro32(Chave);
  cdsClientes.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(A.PkEmpresa());
  cdsClientes.Params.ParamByName("FK_GrupoEmpresas").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  cdsClientes.Abre();
  // Enabled before the focus moves below, since a control in a disabled panel can't take it.
  PDados->SetEnabled(true);
  PSelecao->SetEnabled(false);
  ECEmail->SetText("");
  // A key for which the provider returns no row is also treated as a new customer.
  if (Chave == -1 || cdsClientes.IsEmpty()) {
    NovoCliente();
    FocusControl(dynamic_cast<TWinControl*>(FindComponent("DBETelefone")));
  } else {
    cdsClientes.Edit();
    if (!cdsClientesInternet.IsEmpty()) {
      cdsClientesInternet.First();
      ECEmail->SetText(cdsClientesInternet.FieldByName("ENDERECOINTERNET").AsString());
    }
    FocusControl(dynamic_cast<TWinControl*>(FindComponent("BtnConfirma")));
  }
  // Comes last because it needs the record's PESSOAJURIDICA and clears the other kind's documents
  // only while the record is being edited.
  AplicaPessoa();
}

void TPesquisaClientePorTelefone::NovoCliente() {
  const bool Juridica = CampoConfiguracaoLoja("ClienteDefaultJuridico").AsString() == "S";
  const std::string Digitos = SoNumerico(ECTelefonePesquisa->Text(), false);
  cdsClientes.Append();
  AtribuiCamposEscopo(cdsClientes, TEscopoEmpresa::Grupo);
  // The key is drawn before anything is saved, so the address and telephone rows below can already
  // point to the customer.
  const int Pk = LeGenerator("G_ENTIDADES");
  cdsClientes.FieldByName("PK").SetAsInteger(Pk);
  cdsClientes.FieldByName("DATACADASTRO").SetAsDateTime(Date());
  cdsClientes.FieldByName("CLIENTE").SetAsString("S");
  cdsClientes.FieldByName("FK_SITUACAO").SetAsInteger(1);
  cdsClientes.FieldByName("FK_TIPOCONCEITO").SetAsInteger(2);
  cdsClientes.FieldByName("FK_TIPOBLOQUEIO").SetAsInteger(1);
  cdsClientes.FieldByName("FK_PAISES").SetAsInteger(1);
  cdsClientes.FieldByName("SIMPLESNACIONAL").SetAsString("N");
  cdsClientes.FieldByName("LIMITECREDITO").SetValue(CampoConfiguracaoLoja("LimiteCreditoPadrao").Value());
  cdsClientes.FieldByName("PESSOAJURIDICA").SetAsString(Juridica ? "S" : "N");
  cdsClienteEndereco.Append();
  cdsClienteEndereco.FieldByName("FK_ENTIDADES").SetAsInteger(Pk);
  cdsClienteEndereco.FieldByName("FK_TIPOENDERECOS").SetAsInteger(Juridica ? 2 : 1);
  cdsClienteEndereco.Post();
  cdsClienteTelefone.Append();
  cdsClienteTelefone.FieldByName("FK_ENTIDADES").SetAsInteger(Pk);
  cdsClienteTelefone.FieldByName("FK_TIPOTELEFONE").SetAsInteger(RTC::TipoTelefoneNovoCliente(Digitos, Juridica));
  // The number typed in the search goes into the new record; when none results, the field is left
  // unset for the user.
  if (const std::string Telefone = RTC::TelefoneNovoCliente(Digitos); !Telefone.empty())
    cdsClienteTelefone.FieldByName("TELEFONE").SetAsString(Telefone);
  cdsClienteTelefone.Post();
}

void TPesquisaClientePorTelefone::SaiNome() {
  if (!EditandoCliente(cdsClientes)) return;
  TField& Reduzido = cdsClientes.FieldByName("NOMEREDUZIDO");
  // The trade name holds as much of the name as its column does.
  const auto Inicio = [&Reduzido](const std::string& Nome) { return ::Left(Nome, Reduzido.Size()); };
  const std::string Atual = Reduzido.AsString();
  // The trade name follows the name only while blank or equal to the old one. From "ANA" and
  // "ANA", changing the name to "ANA LIMA" changes both; a trade name "LOJA" stays.
  if (!Utf8::Apara(Atual).empty() && Atual != Inicio(FNomeNaEntrada)) return;
  Reduzido.SetAsString(Inicio(cdsClientes.FieldByName("NOME").AsString()));
}

void TPesquisaClientePorTelefone::SaiCep() {
  // The typed text must reach the record first, as the comparison below reads the field and not
  // the edit.
  if (auto* Cep = dynamic_cast<TKvDbEditChar*>(FindComponent("DBECep"))) Cep->AtualizaRegistro();
  if (!EditandoCliente(cdsClienteEndereco)) return;
  const std::string Cep = cdsClienteEndereco.FieldByName("CEP").AsString();
  // An unchanged CEP returns here, so leaving the field doesn't overwrite an address corrected by
  // hand.
  if (Cep == FCepNaEntrada) return;
  FCepNaEntrada = Cep;
  PreencheEnderecoCep(Cep, cdsClienteEndereco, "ENDERECO", "BAIRRO", "CIDADE", "CODIGOMUNICIPIO", DBLCBEstado);
}

void TPesquisaClientePorTelefone::AplicaPessoa() {
  // Anything but "S" counts as a natural person.
  const bool Juridica = DBRGPessoa->Valor() == "S";
  GrpPessoaJuridica->SetEnabled(Juridica);
  GrpPessoaFisica->SetEnabled(!Juridica);
  if (!EditandoCliente(cdsClientes)) return;
  // Only one kind's documents are kept: switching to "S" empties CPF and RG, switching to "N" the
  // company's fields, including INSCRICAOCCM, which has no edit on this tab.
  for (const char* Campo : Juridica ? std::vector<const char*>{"CPF", "RG"}
                                    : std::vector<const char*>{"CNPJ", "INSCRICAOESTADUAL", "INSCRICAOCCM"})
    cdsClientes.FieldByName(Campo).Clear();
}

void TPesquisaClientePorTelefone::GravaEmail() {
  const std::string Email = Utf8::Apara(ECEmail->Text());
  // A blank box writes nothing, so an address already stored stays as it is.
  if (Email.empty()) return;
  if (cdsClientesInternet.IsEmpty()) {
    cdsClientesInternet.Append();
    cdsClientesInternet.FieldByName("FK_ENTIDADES").SetAsInteger(cdsClientes.FieldByName("PK").AsInteger());
    cdsClientesInternet.FieldByName("FK_TIPOENDERECOINTERNET").SetAsInteger(1);
  } else {
    // Only the first row is changed, the same one AbreCliente showed.
    cdsClientesInternet.First();
    cdsClientesInternet.Edit();
  }
  cdsClientesInternet.FieldByName("ENDERECOINTERNET").SetAsString(Email);
  cdsClientesInternet.Post();
}

void TPesquisaClientePorTelefone::Confirma() {
  if (!cdsClientes.Active()) return;
  // The nested rows are posted before the customer that holds them, and all before the save, so
  // nothing typed is left pending.
  for (TKvClientDataSet* D : {&cdsClienteEndereco, &cdsClienteTelefone, &cdsClientesInternet}) PostaCliente(*D);
  GravaEmail();
  PostaCliente(cdsClientes);
  bool Gravou = false;
  try {
    Gravou = cdsClientes.GravaComTransacao();
    if (!Gravou) Mensagem(MensagemGravacaoRecusada(cdsClientes), 1);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  // A refusal and an exception both end here with their message shown; the customer returns to
  // editing so the data can be corrected and confirmed again.
  if (!Gravou) return cdsClientes.Edit();
  // The only place the answer is set, so closing the form any other way gives 0.
  FResposta = cdsClientes.FieldByName("PK").AsInteger();
  SetModalResult(mrOk);
}

// Undoes AbreCliente step by step. Closing the dataset drops changes that were not saved, while
// the search text and filter remain, so the list comes back as it was. The search panel must be
// enabled before its edit takes the focus.
void TPesquisaClientePorTelefone::CancelaCliente() {
  cdsClientes.Close();
  ECEmail->SetText("");
  PDados->SetEnabled(false);
  PSelecao->SetEnabled(true);
  TabPesquisa->SetTabVisible(true);
  PageControl->SetActivePage(TabPesquisa);
  TabCliente->SetTabVisible(false);
  FocusControl(ECTelefonePesquisa);
}

void TPesquisaClientePorTelefone::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
  // Zeroing the key keeps the focused control from handling Escape as well. The first Escape
  // leaves the customer tab, the next closes the form without an answer.
  Key = 0;
  if (TabCliente->TabVisible()) return CancelaCliente();
  SetModalResult(mrCancel);
}
