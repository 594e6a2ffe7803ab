/*
 * Picks the entities whose labels are printed, through two modal forms that run one over the
 * other. The first gathers the filters, checks them and packs them into a TFiltroEtiquetas, which
 * its Lista function passes to the second form. There Abre must run before the form is shown: it
 * sends the filter to the server query and marks every row found. The marks live in FMarcados as
 * entity keys, apart from the dataset, and the calculated column, the buttons and the confirmation
 * all work from that set. Confirming sets up the label generator and gives it the marked keys in
 * the order of the list.
 */
#include "forms/cadastros/EtiquetasEntidades.h"

#include <memory>
#include <vector>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/LibDMGeradorEtiquetas.h"
#include "forms/cadastros/SelConsultaEntidades.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelImpressaoEtiquetasEntidades, TForm, )
KV_DEFINE_CLASSE(TSelEtiquetasEntidades, TForm, )

namespace {


// Puts a lookup combo on a line of its own and ties it to the lookup registered under the name in
// Lookup. Vazio is the text shown while nothing is chosen.
TKvDbLookupComboBox* CaixaFiltro(TForm& Form, TDisposicao& D, const char* Nome, const char* Caption,
                                 const char* Lookup, const char* Vazio) {
  auto* Combo = new TKvDbLookupComboBox(&Form);
  Combo->SetName(Nome);
  // Nome + 4 skips the prefix "DBLC", so "DBLCRegiao" gets the label "LbRegiao". A name shorter
  // than four characters would read past its end.
  D.Linha().Campo(Caption, *Combo, 300)->SetName(std::string("Lb") + (Nome + 4));
  ConfiguraLookup(*Combo, ProcuraLookup(Lookup));
  // Tests the first character, so "" leaves the combo without a message; a null pointer is not
  // allowed here.
  if (*Vazio) {
    Combo->ExibeMensagemSeVazio = true;
    Combo->MensagemSeVazio = Vazio;
  }
  return Combo;
}

// Adds to the line already begun, so the caller starts a line with D.Linha() before each group of
// boxes.
TCheckBox* Caixa(TForm& Form, TDisposicao& D, const char* Nome, const char* Caption, bool Marcada) {
  auto* C = new TCheckBox(&Form);
  C->SetName(Nome);
  C->SetCaption(Caption);
  C->SetChecked(Marcada);
  D.Campo("", *C, 110);
  return C;
}

// MesmaLinha puts the second edit of a range beside the first. The picture is set before the text,
// so the initial value goes into an edit that already has its mask.
TKvEditChar* EditTexto(TForm& Form, TDisposicao& D, const char* Nome, const char* Caption, const char* Picture,
                       const char* Valor, bool MesmaLinha) {
  auto* E = new TKvEditChar(&Form);
  E->SetName(Nome);
  E->AtribuiPicture(Picture);
  if (!MesmaLinha) D.Linha();
  D.Campo(Caption, *E, 90);
  E->SetText(Valor);
  return E;
}

// Takes the number at the start of the combo's text, not the key that ChaveEscolhida gives for the
// other filters. An empty text, or one that does not begin with a number, gives 0.
int Codigo(TKvDbLookupComboBox& Combo) { return std::atoi(Utf8::Apara(Combo.LeText()).c_str()); }

// "dd/mm" as day and month; false when blank.
bool DiaMes(const TKvEditChar& E, int& Dia, int& Mes) {
  // Only digits are kept, so the mask's slash and blanks do not count: "31/12" becomes "3112",
  // giving day 31 and month 12. When false is returned, Dia and Mes keep the values they had.
  std::string Digitos;
  for (char C : E.Text())
    if (C >= '0' && C <= '9') Digitos += C;
  if (Digitos.empty()) return false;
  Dia = std::atoi(Digitos.substr(0, 2).c_str());
  // With only a day keyed the month is 0, which no date has, so ConfereFiltros refuses it as
  // invalid.
  Mes = Digitos.size() > 2 ? std::atoi(Digitos.substr(2).c_str()) : 0;
  return true;
}

}  // namespace

TSelImpressaoEtiquetasEntidades::TSelImpressaoEtiquetasEntidades(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelImpressaoEtiquetasEntidades");
  SetCaption("Seleção Impressão de Etiquetas Entidades");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  // BtnPesquisaClick calls this with the finished filter. The list form it opens is owned by this
  // one and runs modally above it.
  Lista = [this](const TFiltroEtiquetas& F) { AbreSelEtiquetasEntidades(this, F); };

  TDisposicao D(*this, 150, 12);
  DBLCInicial = CaixaFiltro(*this, D, "DBLCInicial", "Entidade Inicial", "Entidades", "");
  DBLCFinal = CaixaFiltro(*this, D, "DBLCFinal", "Entidade Final", "Entidades", "");
  // ValidaCamposObrigatorios enforces these two before a search, as Codigo would turn an empty
  // bound into 0.
  for (TKvDbLookupComboBox* C : {DBLCInicial, DBLCFinal}) C->Kovra()->SetObrigatorio(true);
  DBLCInicial->AbreTabelaEofBof = atBof;
  DBLCFinal->AbreTabelaEofBof = atEof;
  DBLCSituacao = CaixaFiltro(*this, D, "DBLCSituacao", "Situação", "SituacaoEntidades", "Todas as Situações");
  DBLCTipoBloqueio =
      CaixaFiltro(*this, D, "DBLCTipoBloqueio", "Tipo de Bloqueio", "TipoBloqueioEntidades",
                  "Todos os Tipos de Bloqueio");
  DBLCConceito = CaixaFiltro(*this, D, "DBLCConceito", "Conceito", "TipoConceitoEntidades", "Todos os Conceitos");
  DBLCRegiao = CaixaFiltro(*this, D, "DBLCRegiao", "Região", "Regiao", "Todas as Regiões");
  DBLCEstado = CaixaFiltro(*this, D, "DBLCEstado", "Estado", "Estados", "");
  DBLCCidade = CaixaCidadeCorreio(*this, D);
  DBLCPais = CaixaFiltro(*this, D, "DBLCPais", "País", "Paises", "Todos os Paises");
  DBLCGrupoCliente =
      CaixaFiltro(*this, D, "DBLCGrupoCliente", "Grupo de Clientes", "GrupoClientes", "Todos os Grupos de Clientes");
  DBLCGrupoFornecedor = CaixaFiltro(*this, D, "DBLCGrupoFornecedor", "Grupo de Fornecedores", "GrupoFornecedores",
                               "Todos os Grupos de Fornecedores");
  // The two postal codes start at the ends of the whole range, so left untouched they span every
  // code.
  EdCepInicial = EditTexto(*this, D, "EdCepInicial", "Cep Inicial", "99999-999", "00000-000", false);
  EdCepFinal = EditTexto(*this, D, "EdCepFinal", "Cep Final", "99999-999", "99999-999", true);
  D.Linha();
  EdCadastroInicial = new TKvEditDate(this);
  EdCadastroInicial->SetName("EdCadastroInicial");
  D.Campo("Cadastro Inicial", *EdCadastroInicial, 90);
  EdCadastroFinal = new TKvEditDate(this);
  EdCadastroFinal->SetName("EdCadastroFinal");
  D.Campo("Cadastro Final", *EdCadastroFinal, 90);
  // Birthdays are compared by day and month with no year; the initial values span the whole year.
  EdNascInicial = EditTexto(*this, D, "EdNascInicial", "Nasc.Inicial", "99/99", "01/01", false);
  EdNascFinal = EditTexto(*this, D, "EdNascFinal", "Nasc.Final", "99/99", "31/12", true);
  DBLCTipoEndereco =
      CaixaFiltro(*this, D, "DBLCTipoEndereco", "Tipo Endereco para Pessoa Jurídica", "TipoEndereco", "");
  // Type 2 is the principal address of a company. It is preset because the company box starts
  // checked and ConfereFiltros then requires a type.
  DBLCTipoEndereco->AtribuiText("2");
  D.Linha();
  CkCliente = Caixa(*this, D, "CkCliente", "Cliente", true);
  CkFornecedor = Caixa(*this, D, "CkFornecedor", "Fornecedor", true);
  CkTransportadora = Caixa(*this, D, "CkTransportadora", "Transportadora", false);
  D.Linha();
  CkPessoaFisica = Caixa(*this, D, "CkPessoaFisica", "Pessoa Física", true);
  CkPessoaJuridica = Caixa(*this, D, "CkPessoaJuridica", "Pessoa Jurídica", true);
  // The handlers are tied after the boxes got their initial state. Both start checked, which
  // agrees with the group combos starting enabled, so TravaGrupos need not run here. The carrier
  // box has no group to lock.
  for (TCheckBox* C : {CkCliente, CkFornecedor}) C->OnClick = [this](TComponent*) { TravaGrupos(); };
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent* S) { BtnPesquisaClick(S); });
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { SetModalResult(mrCancel); });
  BtnCancela->SetCancel(true);
  D.Linha().Campo("", *BtnPesquisa, 90);
  D.Campo("", *BtnCancela, 90);
  SetClientHeight(D.Altura());
  SetActiveControl(DBLCInicial);
}

// Clearing the group of an unchecked role matters as much as disabling it: Filtro reads the combo
// even while disabled, and an old choice would still narrow the search.
void TSelImpressaoEtiquetasEntidades::TravaGrupos() {
  for (const auto& [Caixa, Grupo] : {std::pair{CkCliente, DBLCGrupoCliente}, std::pair{CkFornecedor, DBLCGrupoFornecedor}}) {
    if (!Caixa->Checked()) Grupo->AtribuiText("");
    Grupo->SetEnabled(Caixa->Checked());
  }
}

// Checks what the required-field validation does not cover, and stops at the first failure with a
// message and the focus on a field to correct.
bool TSelImpressaoEtiquetasEntidades::ConfereFiltros() {
  int DiaI = 0, MesI = 0, DiaF = 0, MesF = 0;
  const bool Inicial = DiaMes(*EdNascInicial, DiaI, MesI), Final = DiaMes(*EdNascFinal, DiaF, MesF);
  if (Inicial != Final) {
    Mensagem("Nascimento Inicial e Final devem estar preenchidos ou em branco", 1);
    // The focus goes to the edit left blank, the one still to be filled.
    FocusControl(Inicial ? EdNascFinal : EdNascInicial);
    return false;
  }
  TDateTime Ini = 0, Fim = 0;
  // Both birthdays are placed in the same fixed year, which checks that the day exists in its
  // month (31/04 does not) and makes the two comparable as dates.
  if (Inicial && (!TryEncodeDate(2001, MesI, DiaI, Ini) || !TryEncodeDate(2001, MesF, DiaF, Fim))) {
    Mensagem("Data inválida", 1);
    FocusControl(EdNascInicial);
    return false;
  }
  // The range cannot cross the end of the year: 01/12 to 31/01 is refused, since within one year
  // December comes after January.
  if (Inicial && Ini > Fim) {
    Mensagem("Nascimento Inicial Maior que Nascimento Final", 1);
    FocusControl(EdNascInicial);
    return false;
  }
  // The address type applies to companies, so it is required only while they are included and is
  // checked here instead of being marked as a required field.
  if (CkPessoaJuridica->Checked() && Utf8::Apara(DBLCTipoEndereco->LeText()).empty()) {
    Mensagem("Campo de preenchimento obrigatório", 1);
    if (DBLCTipoEndereco->CanFocus()) FocusControl(DBLCTipoEndereco);
    return false;
  }
  return true;
}

// Meant to be called after ConfereFiltros has accepted the fields, as it checks nothing itself.
TFiltroEtiquetas TSelImpressaoEtiquetasEntidades::Filtro() {
  TFiltroEtiquetas F;
  F.TipoEndereco = ChaveEscolhida(*DBLCTipoEndereco);
  F.GrupoCliente = ChaveEscolhida(*DBLCGrupoCliente);
  F.GrupoFornecedor = ChaveEscolhida(*DBLCGrupoFornecedor);
  F.Situacao = ChaveEscolhida(*DBLCSituacao);
  F.Conceito = ChaveEscolhida(*DBLCConceito);
  F.Bloqueio = ChaveEscolhida(*DBLCTipoBloqueio);
  F.Pais = ChaveEscolhida(*DBLCPais);
  F.Regiao = ChaveEscolhida(*DBLCRegiao);
  F.Estado = ChaveEscolhida(*DBLCEstado);
  F.Municipio = CodigoMunicipio(*DBLCCidade);
  F.Juridica = CkPessoaJuridica->Checked();
  F.Fisica = CkPessoaFisica->Checked();
  F.Cliente = CkCliente->Checked();
  F.Fornecedor = CkFornecedor->Checked();
  F.Transportadora = CkTransportadora->Checked();
  F.CodigoInicial = Codigo(*DBLCInicial);
  F.CodigoFinal = Codigo(*DBLCFinal);
  F.CadastroInicial = EdCadastroInicial->LeValorData();
  F.CadastroFinal = EdCadastroFinal->LeValorData();
  // Blank birth bounds limit nothing.
  if (!DiaMes(*EdNascInicial, F.DiaInicial, F.MesInicial) || !DiaMes(*EdNascFinal, F.DiaFinal, F.MesFinal)) {
    // One blank bound resets all four values to 1/1 through 31/12, so values read from only one of
    // the edits never go out.
    F.DiaInicial = F.MesInicial = 1;
    F.DiaFinal = 31;
    F.MesFinal = 12;
  }
  F.CepInicial = EdCepInicial->Text();
  F.CepFinal = EdCepFinal->Text();
  return F;
}

// The required fields are checked first, then the filters. No modal result is set, so this form
// stays open when the list closes and the search can be changed and repeated.
void TSelImpressaoEtiquetasEntidades::BtnPesquisaClick(TComponent*) {
  if (!ValidaCamposObrigatorios(*this) || !ConfereFiltros()) return;
  Lista(Filtro());
}

// Builds the form without querying anything; Abre does that. The filter is kept for Abre and for
// the address type that BtnConfirmaClick passes on.
TSelEtiquetasEntidades::TSelEtiquetasEntidades(TComponent* AOwner, const TFiltroEtiquetas& Filtro)
    : TForm(AOwner), FFiltro(Filtro) {
  SetName("SelEtiquetasEntidades");
  SetCaption("Seleção de Etiquetas de Entidades");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(760);
  // Every key is added before the single print call, so the labels of one confirmation form one
  // job.
  Gera = [](TDMGeradorEtiquetas& Gerador, const std::vector<int>& Chaves) {
    for (const int Pk : Chaves) Gerador.AdicionaEtiqueta(Pk, 1);
    Gerador.ImprimeEtiquetas(true);
  };
  // The connection, child module and provider must be in place before Abre, whose FetchParams
  // already goes to the server through them.
  ShCEtiquetas.ParentConnection = &DMClient()->SCGeralLoja;
  ShCEtiquetas.ChildName = "DMCadClientes";
  cdsEtiquetas.RemoteServer = &ShCEtiquetas;
  cdsEtiquetas.ProviderName = "dspSelEtiquetasEntidades";
  // This column exists only on the client. Its value comes from FMarcados by PK, so marking a row
  // never edits the dataset.
  cdsEtiquetas.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkCalculated, 1);
  cdsEtiquetas.OnCalcFields = [this](TClientDataSet& D) {
    D.FieldByName("CalcMarcado").SetAsString(FMarcados.count(D.FieldByName("PK").AsInteger()) ? "X" : " ");
  };
  dsEtiquetas.SetDataSet(&cdsEtiquetas);

  TDisposicao D(*this, 0, 8);
  DBGEtiquetas = new TKvDbGrid(this);
  DBGEtiquetas->SetName("DBGEtiquetas");
  DBGEtiquetas->SetHeight(360);
  D.Campo("", *DBGEtiquetas, ClientWidth() - 16);
  DBGEtiquetas->SetDataSource(&dsEtiquetas);
  const struct {
    const char* Campo;
    const char* Titulo;
    int Largura;
  } Colunas[] = {{"CalcMarcado", "", 20},          {"CODIGO", "Código", 60},   {"NOME", "Nome", 220},
                 {"ENDERECOCOMPLETO", "Endereço", 200}, {"BAIRRO", "Bairro", 90}, {"CIDADE", "Cidade", 90},
                 {"CEP", "Cep", 70},               {"SIGLAESTADO", "UF", 30},  {"NOMEREGIAO", "Região", 90}};
  for (const auto& C : Colunas) {
    TColumn* Coluna = DBGEtiquetas->AdicionaColuna(C.Campo);
    Coluna->Title = C.Titulo;
    Coluna->Width = C.Largura;
  }
  DBGEtiquetas->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  BtnMarca = Botao(*this, "BtnMarca", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  BtnMarcaTodos = Botao(*this, "BtnMarcaTodos", "[ + ] Marca Todos", [this](TComponent*) { MarcaTodos(true); });
  BtnDesmarcaTodos =
      Botao(*this, "BtnDesmarcaTodos", "[ - ] Desmarca Todos", [this](TComponent*) { MarcaTodos(false); });
  D.Linha().Campo("", *BtnMarca, 170);
  D.Campo("", *BtnMarcaTodos, 130);
  D.Campo("", *BtnDesmarcaTodos, 140);
  DBLCConfiguracao = new TKvDbLookupComboBox(this);
  DBLCConfiguracao->SetName("DBLCConfiguracao");
  D.Linha().Campo("Configuração", *DBLCConfiguracao, 300)->SetName("LbConfiguracao");
  ConfiguraLookup(*DBLCConfiguracao, ProcuraLookup("ConfiguracaoEtiquetasEntidades"));
  DBLCConfiguracao->Kovra()->SetObrigatorio(true);
  LigaCadastroConfiguracaoEtiqueta(*DBLCConfiguracao);
  // Leaving the combo adjusts the number of labels to skip to the chosen configuration.
  DBLCConfiguracao->OnExit = [this](TComponent*) { ConfiguracaoEscolhida(); };
  EdSaltar = new TKvEditNum(this);
  EdSaltar->SetName("EdSaltar");
  EdSaltar->AtribuiPicture("999");
  D.Campo("Etiquetas a Saltar no Inicio", *EdSaltar, 50);
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent* S) { BtnConfirmaClick(S); });
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { SetModalResult(mrCancel); });
  BtnCancela->SetCancel(true);
  D.Linha().Campo("", *BtnConfirma, 90);
  D.Campo("", *BtnCancela, 90);
  SetClientHeight(D.Altura());
  // With KeyPreview on, the form sees the keys before the focused control, which lets TeclaLista
  // take them ahead of the grid.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { TeclaLista(Key, Shift); };
}

// The dataset and data source are members and are destroyed before the base form frees the grid it
// owns. Detaching them first keeps the grid from reaching for a source that is already gone.
TSelEtiquetasEntidades::~TSelEtiquetasEntidades() {
  DBGEtiquetas->SetDataSource(nullptr);
  dsEtiquetas.SetDataSet(nullptr);
}

void TSelEtiquetasEntidades::Abre() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltroEtiquetas& F = FFiltro;
  cdsEtiquetas.Close();
  // The parameter list comes from the provider, so it has to be fetched before the Param calls
  // below can find parameters by name.
  cdsEtiquetas.FetchParams();
  auto Param = [this](const char* Nome, TValor Valor) { cdsEtiquetas.Params.ParamByName(Nome).Value = std::move(Valor); };
  auto Inteiro = [](int V) { return TValor::Inteiro32(V); };
  // The query takes its flags as the letters S and N.
  auto SimNao = [](bool V) { return TValor::Texto(V ? "S" : "N"); };
  // An empty date is 30/12/1899, which the query reads as no limit.
  auto Data = [](TDateTime V) { return TValor::Data(V); };
  Param("iFK_Empresas", Inteiro(A.PkEmpresa()));
  Param("iFK_GrupoEmpresas", Inteiro(A.PkGrupoEmpresas));
  Param("iFK_TipoEndereco", Inteiro(F.TipoEndereco));
  Param("iFK_GrupoCliente", Inteiro(F.GrupoCliente));
  Param("iFK_GrupoFornecedor", Inteiro(F.GrupoFornecedor));
  Param("iFK_Situacao", Inteiro(F.Situacao));
  Param("iFK_TipoConceito", Inteiro(F.Conceito));
  Param("iFK_TipoBloqueio", Inteiro(F.Bloqueio));
  Param("iFK_Paises", Inteiro(F.Pais));
  Param("iFK_Regiao", Inteiro(F.Regiao));
  Param("iFK_Estado", Inteiro(F.Estado));
  Param("iCodigoMunicipio", Inteiro(F.Municipio));
  Param("sPessoaJuridica", SimNao(F.Juridica));
  Param("sPessoaFisica", SimNao(F.Fisica));
  Param("sCliente", SimNao(F.Cliente));
  Param("sFornecedor", SimNao(F.Fornecedor));
  Param("sTransportadora", SimNao(F.Transportadora));
  Param("iCodigoInicial", Inteiro(F.CodigoInicial));
  Param("iCodigoFinal", Inteiro(F.CodigoFinal));
  Param("dCadastroInicial", Data(F.CadastroInicial));
  Param("dCadastroFinal", Data(F.CadastroFinal));
  Param("iDiaNascInicial", Inteiro(F.DiaInicial));
  Param("iDiaNascFinal", Inteiro(F.DiaFinal));
  Param("iMesNascInicial", Inteiro(F.MesInicial));
  Param("iMesNascFinal", Inteiro(F.MesFinal));
  Param("sCepInicial", TValor::Texto(F.CepInicial));
  Param("sCepFinal", TValor::Texto(F.CepFinal));
  // Marks of an earlier opening are dropped, then each row found is marked, so the user starts
  // with everything selected and removes what is not wanted.
  FMarcados.clear();
  cdsEtiquetas.Abre();
  for (cdsEtiquetas.First(); !cdsEtiquetas.Eof(); cdsEtiquetas.Next())
    FMarcados.insert(cdsEtiquetas.FieldByName("PK").AsInteger());
  // The loop leaves the cursor at the end. Going back also recalculates the first row, which was
  // read before its key was in the set.
  cdsEtiquetas.First();
}

// Asks the set itself rather than the calculated column. A closed or empty dataset counts as
// unmarked, as it has no current PK to read.
bool TSelEtiquetasEntidades::Marcado() const {
  return cdsEtiquetas.Active() && !cdsEtiquetas.IsEmpty() &&
         FMarcados.count(cdsEtiquetas.FieldByName("PK").AsInteger()) > 0;
}

void TSelEtiquetasEntidades::MarcaDesmarca() {
  if (!cdsEtiquetas.Active() || cdsEtiquetas.IsEmpty()) return;
  const int Pk = cdsEtiquetas.FieldByName("PK").AsInteger();
  // erase returns how many keys it removed: 1 means the row was marked and now is not, 0 means it
  // was not and is inserted. As marks go by PK, they stay with their entity when the list is
  // reordered.
  if (!FMarcados.erase(Pk)) FMarcados.insert(Pk);
  Reexibe();
}

void TSelEtiquetasEntidades::MarcaTodos(bool Marca) {
  if (!cdsEtiquetas.Active()) return;
  // Emptying the set is all that unmarking needs; marking then fills it again from every row.
  FMarcados.clear();
  // The walk below moves the cursor, so the user's row is remembered by its position and restored
  // afterwards.
  const int Posicao = cdsEtiquetas.RecNo();
  if (Marca)
    for (cdsEtiquetas.First(); !cdsEtiquetas.Eof(); cdsEtiquetas.Next())
      FMarcados.insert(cdsEtiquetas.FieldByName("PK").AsInteger());
  cdsEtiquetas.SetRecNo(Posicao);
  Reexibe();
}

void TSelEtiquetasEntidades::Reexibe() {
  // The mark is calculated when a row becomes current; the grid repaints every row.
  cdsEtiquetas.DisableControls();
  // Assigning the record number to itself moves nowhere but makes the row current again, which
  // runs OnCalcFields. EnableControls then lets the grid refresh.
  cdsEtiquetas.SetRecNo(cdsEtiquetas.RecNo());
  cdsEtiquetas.EnableControls();
}

// The keys act only while the grid has the focus; elsewhere, as in the configuration combo, a
// space keeps its usual effect.
void TSelEtiquetasEntidades::TeclaLista(uint16_t& Key, TShiftState) {
  if (ActiveControl() != DBGEtiquetas) return;
  if (Key == Teclas::VK_SPACE) MarcaDesmarca();
  else if (Key == Teclas::VK_ADD) MarcaTodos(true);
  else if (Key == Teclas::VK_SUBTRACT) MarcaTodos(false);
  else return;
  // Reached only for the three keys handled above; zeroing the key stops the grid from acting on
  // it as well.
  Key = 0;
}

// Label standards 1 and 2 allow no skipped labels. The count is set to 0 as well as locked,
// because BtnConfirmaClick reads the edit even when it is disabled.
void TSelEtiquetasEntidades::ConfiguracaoEscolhida() {
  const int PadraoEtiqueta = PadraoConfiguracaoEtiqueta(ChaveEscolhida(*DBLCConfiguracao));
  const bool SemSalto = PadraoEtiqueta == 1 || PadraoEtiqueta == 2;
  if (SemSalto) EdSaltar->AtribuiAsInteger(0);
  EdSaltar->SetEnabled(!SemSalto);
}

void TSelEtiquetasEntidades::BtnConfirmaClick(TComponent*) {
  if (!ValidaCamposObrigatorios(*this) || !DBLCConfiguracao->ValidaConteudo()) return;
  // Applied again so the skip count fits the configuration chosen now, even if the combo's OnExit
  // has not run.
  ConfiguracaoEscolhida();
  TDMGeradorEtiquetas& Gerador = ObtemGeradorEtiquetas();
  Gerador.SelecionaConfiguracao(ChaveEscolhida(*DBLCConfiguracao));
  Gerador.EtiquetasSaltar = static_cast<int>(EdSaltar->LeAsInteger());
  // Written as name=value, for example "iFK_TipoEndereco=2", so the labels are made with the same
  // address type the list was searched with.
  Gerador.ParametrosSql = {"iFK_TipoEndereco=" + std::to_string(FFiltro.TipoEndereco)};
  // The list's order, unless it is the mark's.
  const std::string Ordem = cdsEtiquetas.IndexFieldNames();
  // CalcMarcado is a client-side column that means nothing to the generator, so sorting by it
  // sends an empty order.
  Gerador.CamposOrdenacao = Ordem == "CalcMarcado" ? std::string() : Ordem;
  std::vector<int> Chaves;
  // Walking the dataset collects the marked keys in the order shown, which the set alone would not
  // keep; the cursor then returns to its row.
  const int Posicao = cdsEtiquetas.RecNo();
  for (cdsEtiquetas.First(); !cdsEtiquetas.Eof(); cdsEtiquetas.Next())
    if (Marcado()) Chaves.push_back(cdsEtiquetas.FieldByName("PK").AsInteger());
  cdsEtiquetas.SetRecNo(Posicao);
  // The keys and the generator are captured by reference and Chaves is local, so the work must
  // finish before this call returns.
  ExecutaAguardandoMetodo(this, "Gerando Etiquetas", [this, &Gerador, &Chaves] { Gera(Gerador, Chaves); });
}

void AbreSelImpressaoEtiquetasEntidades(TComponent* Dono) {
  // The pointer frees the form as soon as it closes, without waiting for its owner to be
  // destroyed.
  std::unique_ptr<TSelImpressaoEtiquetasEntidades> Form(new TSelImpressaoEtiquetasEntidades(Dono));
  Form->ShowModal();
}

void AbreSelEtiquetasEntidades(TComponent* Dono, const TFiltroEtiquetas& Filtro) {
  std::unique_ptr<TSelEtiquetasEntidades> Form(new TSelEtiquetasEntidades(Dono, Filtro));
  // The rows and marks are loaded before the form appears. If the opening throws, the form is
  // freed and never shown.
  Form->Abre();
  Form->SetWindowState(wsMaximized);
  Form->ShowModal();
}
