// The search panel with the telephones' list on the tab "Pesquisa", the
// customer's fields on the tab "Cliente" (hidden until a customer opens).
#include "forms/balcao/PesquisaClientePorTelefone.h"

#include <algorithm>
#include <memory>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditCnpjCpf.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Builds the search form and its two tabs, binds them to the datasets and runs the form modally.
// The constructor sets up the datasets first, then the controls that show them, and sizes the form
// from the finished panels. Control events lead to the search, customer and save methods, which
// share the form's datasets and the flags kept between events. A caller gets the form through
// AbrePesquisaTelefone, which opens it, loads the telephone list, shows it and returns the key
// left by Confirma, or 0.
extern const DefinicaoTela PesquisaClientePorTelefone;

namespace {

// The edit is owned by Form, bound to Campo through Fonte and placed by D under Caption. It is
// returned so that the caller can add a mask, a required mark or events.
TKvDbEditChar* EditCliente(TForm& Form, TDisposicao& D, TDataSource& Fonte, const std::string& Nome,
                           const char* Campo, const std::string& Caption, int Largura, bool Maiusculas = true) {
  auto* E = Cria<TKvDbEditChar>(Form, Nome);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  if (Maiusculas) E->SetCharCase(ecUpperCase);
  D.Campo(Caption, *E, Largura);
  return E;
}

}  // namespace

TPesquisaClientePorTelefone::TPesquisaClientePorTelefone(TComponent* Dono)
    : TTelaGenerica(Dono, PesquisaClientePorTelefone) {
  cdsTelefonesPesquisa.RemoteServer = &Modulo();
  cdsTelefonesPesquisa.ProviderName = "dspTelefonesEntidades";
  // These columns live in the loaded rows instead of coming from the provider: PreencheCalculados
  // writes them once after the load and Filtrada compares against them. They must be declared
  // before the dataset opens.
  cdsTelefonesPesquisa.CriaCampo("CalcTelefone", TFieldType::ftString, TFieldKind::fkInternalCalc, 15);
  cdsTelefonesPesquisa.CriaCampo("CalcDDD", TFieldType::ftString, TFieldKind::fkInternalCalc, 5);
  cdsTelefonesPesquisa.CriaCampo("CalcNome", TFieldType::ftString, TFieldKind::fkInternalCalc, 60);
  cdsTelefonesPesquisa.CriaCampo("CalcEndereco", TFieldType::ftString, TFieldKind::fkInternalCalc, 80);
  // Consulted only while the dataset is filtered, so Filtra decides when Filtrada counts.
  cdsTelefonesPesquisa.OnFilterRecord = [this](TClientDataSet& D, bool& Aceita) { Aceita = Filtrada(D); };
  cdsClientes.RemoteServer = &Modulo();
  cdsClientes.ProviderName = "dspCadClientes";
  // Addresses, telephones and internet addresses are nested in the customer's row. They are
  // attached on AfterOpen because AbreCliente closes and reopens cdsClientes for each customer.
  cdsClientes.AfterOpen = [this](TClientDataSet&) {
    cdsClienteEndereco.SetDataSetField(&cdsClientes.FieldByName("QEnderecos"));
    cdsClienteTelefone.SetDataSetField(&cdsClientes.FieldByName("QTelefones"));
    cdsClientesInternet.SetDataSetField(&cdsClientes.FieldByName("QInternet"));
    // The database keys the rows added here.
    for (TKvClientDataSet* D : {&cdsClienteEndereco, &cdsClienteTelefone, &cdsClientesInternet})
      D->FieldByName("PK").Required = false;
  };

  PageControl = CriaEm<TPageControl>(*this, PanelDados(), "PageControl");
  TabPesquisa = Cria<TTabSheet>(*this, "TabPesquisa");
  TabPesquisa->SetCaption("Pesquisa");
  TabPesquisa->SetPageControl(PageControl);
  TabCliente = Cria<TTabSheet>(*this, "TabCliente");
  TabCliente->SetCaption("Cliente");
  TabCliente->SetPageControl(PageControl);
  CriaPesquisa(*TabPesquisa);
  CriaCliente(*TabCliente);
  // Both tabs must be built by now, as the page takes the larger of the two panels. With both 760
  // wide, Largura is 776 and the form's client width 784.
  const int Largura = std::max(PSelecao->Width(), PDados->Width()) + 16;
  // The grid's Top already includes the search panel's height plus 4, so this sum reaches the
  // bottom of the grid.
  const int Altura = std::max(PSelecao->Top() + DBGClientes->Top() + DBGClientes->Height(),
                              PDados->Height()) + 40;
  PageControl->SetBounds(4, 4, Largura, Altura);
  // The customer tab's buttons under its fields; the dialog's own row stays empty.
  auto& Painel = dynamic_cast<TWinControl&>(*FindComponent("PanelBotoes"));
  // Hiding the row would hide its buttons too, so both are moved to PDados below.
  Painel.SetVisible(false);
  auto& Confirma = dynamic_cast<TBitBtn&>(*FindComponent("BtnConfirma"));
  auto& Cancela = dynamic_cast<TBitBtn&>(*FindComponent("BtnCancela"));
  Confirma.SetParent(PDados);
  Cancela.SetParent(PDados);
  // CriaCliente leaves 45 pixels under the fields. With fields ending at 400 the panel is 445 high
  // and the buttons run from 406 to 437, 8 above its edge.
  Confirma.SetBounds(8, PDados->Height() - 39, 90, 31);
  Cancela.SetBounds(104, PDados->Height() - 39, 90, 31);
  // Escape is left to Tecla, which tells the two tabs apart; the click returns to the search
  // instead of closing the form.
  Cancela.SetCancel(false);
  Cancela.OnClick = [this](TComponent*) { CancelaCliente(); };
  PanelDados().SetAlign(alClient);
  PanelDados().SetBounds(0, 0, Largura + 8, Altura + 8);
  SetClientWidth(Largura + 8);
  SetClientHeight(Altura + 8);
  // The form must see keys before the focused control does, or Tecla would miss Escape typed in an
  // edit.
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  // The starting state is the one CancelaCliente restores: search tab shown, customer tab hidden
  // and its panel disabled.
  TabCliente->SetTabVisible(false);
  PDados->SetEnabled(false);
  PageControl->SetActivePage(TabPesquisa);
}

// This body runs before the member datasets and data sources are destroyed, so the controls can
// still detach from them. The loop ends because a component leaves its owner's list when deleted.
TPesquisaClientePorTelefone::~TPesquisaClientePorTelefone() {
  // The controls go before the datasets they show.
  while (!Components().empty()) delete Components().back();
}

void TPesquisaClientePorTelefone::CriaPesquisa(TTabSheet& Pagina) {
  PSelecao = CriaEm<TPanel>(*this, Pagina, "PSelecao");
  TDisposicao D(*PSelecao, 130);
  ECTelefonePesquisa = Cria<TEdit>(*this, "ECTelefonePesquisa");
  D.Campo("Telefone p/ pesquisa", *ECTelefonePesquisa, 140);
  ECTelefonePesquisa->OnChange = [this](TComponent*) { PesquisaTelefone(); };
  BtnInclue_ = Cria<TButton>(*this, "BtnInclue");
  BtnInclue_->SetCaption("Inclue");
  // False asks for a new customer even when the list has a current row.
  BtnInclue_->OnClick = [this](TComponent*) { AbreCliente(false); };
  D.Campo("", *BtnInclue_, 80);
  D.Linha();
  ECTextoPesquisa = Cria<TEdit>(*this, "ECTextoPesquisa");
  D.Campo("Texto para pesquisa", *ECTextoPesquisa, 300);
  ECTextoPesquisa->OnChange = [this](TComponent*) { PesquisaTexto(); };
  CBPesquisaPor = Cria<TComboBox>(*this, "CBPesquisaPor");
  // The order matters: Filtrada takes index 1 as the address and any other as the name.
  CBPesquisaPor->Items() = {"Nome", "Endereço"};
  CBPesquisaPor->SetItemIndex(0);
  // Filtrada reads the chosen item as it runs, so a text typed for one column would be matched
  // against the other. Text and filter are both cleared.
  CBPesquisaPor->OnChange = [this](TComponent*) {
    ECTextoPesquisa->SetText("");
    Filtra("", "");
  };
  D.Campo("Pesquisa por:", *CBPesquisaPor, 100);
  PSelecao->SetBounds(0, 0, 760, D.Altura());
  DBGClientes = CriaEm<TKvDbGrid>(*this, Pagina, "DBGClientes");
  DBGClientes->SetDataSource(&dsTelefonesPesquisa);
  DBGClientes->AdicionaColuna("TELEFONE")->Title = "Telefone";
  DBGClientes->AdicionaColuna("NOME")->Title = "Nome";
  DBGClientes->AdicionaColuna("NOMEREDUZIDO")->Title = "Nome Fantasia";
  DBGClientes->AdicionaColuna("ENDERECOCOMPLETO")->Title = "Endereço";
  DBGClientes->AdicionaColuna("BAIRRO")->Title = "Bairro";
  DBGClientes->AdicionaColuna("CEP")->Title = "CEP";
  // On an empty list this also ends in a new customer, as AbreCliente then finds no key.
  DBGClientes->OnDblClick = [this](TComponent*) { AbreCliente(true); };
  DBGClientes->SetBounds(0, PSelecao->Height() + 4, 760, 300);
}

void TPesquisaClientePorTelefone::CriaCliente(TTabSheet& Pagina) {
  PDados = CriaEm<TPanel>(*this, Pagina, "PDados");
  TDisposicao D(*PDados, 90);
  EditCliente(*this, D, dsClientes, "DBENome", "NOME", "Nome", 420)->Kovra()->SetObrigatorio(true);
  D.Linha();
  auto* NomeReduzido = EditCliente(*this, D, dsClientes, "DBENomeReduzido", "NOMEREDUZIDO", "Nome Fantasia", 260);
  NomeReduzido->Kovra()->SetObrigatorio(true);
  auto* Nome = dynamic_cast<TKvDbEditChar*>(FindComponent("DBENome"));
  // The name on entry lets SaiNome tell a trade name that still follows it from one typed by hand.
  Nome->OnEnter = [this](TComponent*) {
    FNomeNaEntrada = cdsClientes.Active() ? cdsClientes.FieldByName("NOME").AsString() : "";
  };
  Nome->OnExit = [this](TComponent*) { SaiNome(); };
  D.Linha();
  auto* Telefone = EditCliente(*this, D, dsClienteTelefone, "DBETelefone", "TELEFONE", "Telefone", 130);
  Telefone->AtribuiPicture("(99)99999-9999");
  Telefone->Kovra()->SetObrigatorio(true);
  // Not bound to a dataset: AbreCliente fills it from the first internet row and GravaEmail writes
  // it back, creating the row if there is none.
  auto* Email = Cria<TKvEditChar>(*this, "ECEmail");
  ECEmail = Email;
  Email->SetCharCase(ecLowerCase);
  D.Campo("E-mail", *ECEmail, 300);
  D.Linha();
  auto* Cep = EditCliente(*this, D, dsClienteEndereco, "DBECep", "CEP", "CEP", 80);
  Cep->AtribuiPicture("99999-999");
  // Kept so that SaiCep looks the address up only when the CEP has changed.
  Cep->OnEnter = [this](TComponent*) {
    FCepNaEntrada = cdsClienteEndereco.Active() ? cdsClienteEndereco.FieldByName("CEP").AsString() : "";
  };
  Cep->OnExit = [this](TComponent*) { SaiCep(); };
  EditCliente(*this, D, dsClienteEndereco, "DBEEndereco", "ENDERECO", "Endereço", 330);
  D.Linha();
  EditCliente(*this, D, dsClienteEndereco, "DBENumero", "NUMERO", "Número", 60);
  EditCliente(*this, D, dsClienteEndereco, "DBEComplemento", "COMPLEMENTO", "Complemento", 160);
  EditCliente(*this, D, dsClienteEndereco, "DBEBairro", "BAIRRO", "Bairro", 160);
  D.Linha();
  EditCliente(*this, D, dsClienteEndereco, "DBECidade", "CIDADE", "Município", 200);
  auto* Municipio = Cria<TKvDbLookupComboBox>(*this, "DBLCBCodigoMunicipio");
  ConfiguraLookup(*Municipio, ProcuraLookup("MunicipiosCorreio"));
  Municipio->AtribuiDataSource(&dsClienteEndereco);
  Municipio->AtribuiDataField("CODIGOMUNICIPIO");
  D.Campo("Código IBGE", *Municipio, 120);
  D.Linha();
  DBLCBEstado = Cria<TKvDbLookupComboBox>(*this, "DBLCBEstado");
  ConfiguraLookup(*DBLCBEstado, ProcuraLookup("Estados"));
  DBLCBEstado->AtribuiDataSource(&dsClienteEndereco);
  DBLCBEstado->AtribuiDataField("FK_ESTADOS");
  D.Campo("Estado", *DBLCBEstado, 220);
  D.Linha();
  DBRGPessoa = Cria<TKvDbRadioGroup>(*this, "DBRGPessoa");
  DBRGPessoa->SetCaption("Pessoa");
  DBRGPessoa->SetItems({"Física", "Jurídica"});
  // Values pair with the items by position: "Física" stores "N" and "Jurídica" stores "S" in
  // PESSOAJURIDICA.
  DBRGPessoa->SetValues({"N", "S"});
  DBRGPessoa->SetColumns(2);
  DBRGPessoa->AtribuiDataSource(&dsClientes);
  DBRGPessoa->AtribuiDataField("PESSOAJURIDICA");
  // Runs on a change of the person's kind, and AbreCliente also calls it once the record is ready.
  DBRGPessoa->OnChange = [this](TComponent*) { AplicaPessoa(); };
  DBRGPessoa->SetHeight(40);
  D.Campo("", *DBRGPessoa, 200);
  D.Linha();
  GrpPessoaJuridica = Cria<TGroupBox>(*this, "GrpPessoaJuridica");
  GrpPessoaJuridica->SetCaption("Pessoa Jurídica");
  {
    // The group has its own layout; its height is taken from it before the outer layout places the
    // box.
    TDisposicao G(*GrpPessoaJuridica, 110);
    G.Linha();
    auto* Cnpj = Cria<TKvDbEditCnpjCpf>(*this, "DBECNPJ");
    Cnpj->SetTrocaCaption(false);
    Cnpj->AtribuiPermiteTroca(false);
    Cnpj->AtribuiDataSource(&dsClientes);
    Cnpj->AtribuiDataFieldCnpj("CNPJ");
    G.Campo("C.N.P.J.", *Cnpj, 150);
    G.Linha();
    EditCliente(*this, G, dsClientes, "DBEInscricaoEstadual", "INSCRICAOESTADUAL", "Inscrição Estadual", 150);
    GrpPessoaJuridica->SetHeight(G.Altura());
  }
  D.Campo("", *GrpPessoaJuridica, 300);
  GrpPessoaFisica = Cria<TGroupBox>(*this, "GrpPessoaFisica");
  GrpPessoaFisica->SetCaption("Pessoa Física");
  {
    TDisposicao G(*GrpPessoaFisica, 60);
    G.Linha();
    auto* Cpf = Cria<TKvDbEditCnpjCpf>(*this, "DBECPF");
    Cpf->SetTrocaCaption(false);
    // Bound to both document fields but started on CPF with switching turned off, so the two
    // groups keep to their own document.
    Cpf->AtribuiDataSource(&dsClientes);
    Cpf->AtribuiDataFieldCnpj("CNPJ");
    Cpf->AtribuiDataFieldCpf("CPF");
    Cpf->AtribuiDefault(ecCpf);
    Cpf->AtribuiPermiteTroca(false);
    G.Campo("CPF", *Cpf, 130);
    G.Linha();
    EditCliente(*this, G, dsClientes, "DBERG", "RG", "R.G.", 120);
    GrpPessoaFisica->SetHeight(G.Altura());
  }
  D.Campo("", *GrpPessoaFisica, 300);
  // The extra 45 pixels hold the confirm and cancel buttons that the constructor moves here.
  PDados->SetBounds(0, 0, 760, D.Altura() + 45);
}

// Closing first lets the list be loaded again. The parameters must be fetched before they are
// given the company and its group, and the calculated columns filled after the open, since the
// searches would otherwise compare with blanks.
void TPesquisaClientePorTelefone::Carrega() {
  cdsTelefonesPesquisa.Close();
  cdsTelefonesPesquisa.FetchParams();
  cdsTelefonesPesquisa.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsTelefonesPesquisa.Params.ParamByName("FK_GRUPOEMPRESAS").Value =
      TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  cdsTelefonesPesquisa.Abre();
  PreencheCalculados();
}

namespace {

// The form lives only for this call, so the answer is read before it is destroyed. It stays 0
// unless Confirma saved a customer, also when Abre refuses and the list is never loaded.
int AbrePesquisaTelefone(TComponent* Dono) {
  TPesquisaClientePorTelefone Tela(Dono);
  if (!Tela.Abre(0)) return 0;
  Tela.Carrega();
  Tela.ShowModal();
  return Tela.Resposta();
}

}  // namespace

int AbrePesquisaClientePorTelefone(TComponent* Dono) { return AbrePesquisaTelefone(Dono); }

// A const at namespace scope is internal to its file by default; extern lets other files refer to
// it and matches the declaration the constructor uses. Executa is the link to Confirma, as the
// confirm button gets no click handler in the constructor.
extern const DefinicaoTela PesquisaClientePorTelefone{
    .Classe = "TPesquisaClientePorTelefone",
    .Caption = "Pesquisa Cliente Por Telefone",
    .Rotina = "AbrePesquisaClientePorTelefone",
    .Argumentos = "",
    .Modulo = "DMCadClientes",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TPesquisaClientePorTelefone(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>&) { return AbrePesquisaTelefone(Dono); },
    .Execucao = {.Executa = [](TTelaGenerica& Tela) { dynamic_cast<TPesquisaClientePorTelefone&>(Tela).Confirma(); }},
};
