/*
 * Keeps, for each form, the default values of its controls and the column layouts of its grids as
 * plain text in one server record, and puts them back on screen. Reading reopens that record by
 * the form's name and copies its three texts into members, from which controls or grid columns are
 * filled. Writing goes through PreparaEdicao, which opens or creates the record, then sets one
 * text, posts it and sends it in a transaction. Defaults and layouts share the record, so saving
 * one leaves the others as they were. A separate function breaks text into lines by measuring it
 * in a given font.
 */
#include "Lib/controls/CLibCadConfigPadraoForms.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibCustomRadioGroup.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesData.h"
#include "platform/report/LayoutTexto.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesTexto.h"

namespace {

// Numbers are kept with "," as the decimal point and no thousands, in the
// shortest text that reads back the same value; "," or "." read back.
std::string TextoNumero(long double Valor) {
  char Texto[64];
  // to_chars ignores the locale and writes no terminating zero, so the point is known to be the
  // separator and the string is cut at the returned end.
  const auto Fim = std::to_chars(Texto, Texto + sizeof Texto, Valor).ptr;
  std::string R(Texto, Fim);
  std::replace(R.begin(), R.end(), '.', ',');
  return R;
}

long double LeNumero(std::string Texto) {
  std::replace(Texto.begin(), Texto.end(), ',', '.');
  return LeReal(Texto);
}

int LeInteiro(const std::string& Texto) { return static_cast<int>(LeInteiro64(Texto)); }

// A line ends at CR LF, LF or CR; a break at the end adds no line.
std::vector<std::string> SeparaLinhas(const std::string& Texto) {
  std::vector<std::string> Linhas;
  size_t Inicio = 0;
  while (Inicio < Texto.size()) {
    const size_t Quebra = Texto.find_first_of("\r\n", Inicio);
    if (Quebra == std::string::npos) {
      Linhas.push_back(Texto.substr(Inicio));
      break;
    }
    Linhas.push_back(Texto.substr(Inicio, Quebra - Inicio));
    // CR LF is skipped as one break. In "a\r\nb\r\n" the breaks are at 1 and 4, the next starts
    // are 3 and 6, and 6 is the end, so two lines result. "a\n\nb" keeps its empty middle line,
    // and empty text gives no lines.
    Inicio = Quebra + (Texto.compare(Quebra, 2, "\r\n") == 0 ? 2 : 1);
  }
  return Linhas;
}

// Counterpart of SeparaLinhas: each line gets its break, the last one too, which the split does
// not turn into an extra line.
std::string JuntaLinhas(const std::vector<std::string>& Linhas) {
  std::string Texto;
  for (const std::string& Linha : Linhas) Texto += Linha + "\r\n";
  return Texto;
}

// The names must match the fields LeConfiguracao reads, or a saved layout would not be found
// again.
const char* CampoGrid(TKvConfiguracaoPadraoForm::TTipoGrid Tipo) {
  return Tipo == TKvConfiguracaoPadraoForm::TTipoGrid::Form ? "GridForm" : "GridLibPesquisa";
}

void PreparaDataSet(TKvClientDataSet& DataSet, const char* Provedor) {
  DataSet.RemoteServer = KvAmbiente().RemoteServer;
  DataSet.ProviderName = Provedor;
  // Without a server there is nowhere to fetch parameters from. Otherwise they are fetched first,
  // because the system number is set on a parameter found by name.
  if (!DataSet.RemoteServer) return;
  DataSet.FetchParams();
  DataSet.Params.ParamByName("iPkSistema").Value = TValor::Inteiro32(KvAmbiente().NumeroSistema);
}

}  // namespace


// Lets Pango lay the text out at the given width and copies out each resulting line. The result
// has at least one line, an empty one if need be, so callers can count on a first element.
std::vector<std::string> QuebraTextoPorFonte(std::string_view Texto, double Largura, const std::string& NomeFonte,
                                             bool Sublinhado, bool Italico, bool Negrito, int TamanhoFonte) {
  Rel::TFonte Fonte;
  Fonte.Nome = NomeFonte;
  Fonte.Tamanho = TamanhoFonte;
  Fonte.Negrito = Negrito;
  Fonte.Italico = Italico;
  Fonte.Sublinhado = Sublinhado;
  const Rel::TLayoutTexto Layout(Fonte, Texto, Largura);
  // Line positions are byte offsets into the layout's own text, so the pieces are cut from that
  // text and not from the argument. Both this view and the line list belong to the layout; the
  // strings are copied before it goes away.
  const std::string_view Disposto = pango_layout_get_text(Layout.Layout());
  std::vector<std::string> Linhas;
  for (GSList* L = pango_layout_get_lines_readonly(Layout.Layout()); L; L = L->next) {
    const auto* Linha = static_cast<const PangoLayoutLine*>(L->data);
    Linhas.emplace_back(Disposto.substr(static_cast<size_t>(Linha->start_index), static_cast<size_t>(Linha->length)));
  }
  if (Linhas.empty()) Linhas.emplace_back();
  return Linhas;
}


KV_DEFINE_CLASSE(TDMCadConfiguracaoPadraoForms, TComponent)

TDMCadConfiguracaoPadraoForms::TDMCadConfiguracaoPadraoForms(TComponent* AOwner) : TComponent(AOwner) {
  PreparaDataSet(cdsCadConfiguracaoPadraoForms, "dspCadConfigPadraoForms");
  PreparaDataSet(cdsForms, "dspForms");
}

KV_DEFINE_CLASSE(TKvConfiguracaoPadraoForm, TComponent)

TKvConfiguracaoPadraoForm::TKvConfiguracaoPadraoForm(TComponent* AOwner)
    : TComponent(AOwner),
      FDM(new TDMCadConfiguracaoPadraoForms(AOwner ? AOwner : this)),
      FForm(FormDono(this)) {}

tComponentePropriedade TKvConfiguracaoPadraoForm::MontaComponentePropriedade(TWinControl* Componente,
                                                                             const std::string& Propriedade) {
  return {Componente, Propriedade};
}

std::string TKvConfiguracaoPadraoForm::NomeFormulario() const { return FForm ? FForm->Name() : std::string(); }

// Works for both datasets, as each is filtered by the form's name. With no form the name is empty.
void TKvConfiguracaoPadraoForm::AbreDoForm(TKvClientDataSet& DataSet) {
  DataSet.Params.ParamByName("sNomeFormulario").Value = TValor::Texto(NomeFormulario());
  DataSet.Reabre();
}

// With no record for the form, all three members are emptied, so values from an earlier read do
// not linger. It replaces FPadroes, so lines gathered by GravaPadrao must be saved before it is
// called.
void TKvConfiguracaoPadraoForm::LeConfiguracao() {
  TKvClientDataSet& D = FDM->cdsCadConfiguracaoPadraoForms;
  AbreDoForm(D);
  const bool Tem = !D.IsEmpty();
  FPadroes = Tem ? SeparaLinhas(D.FieldByName("ConfiguracaoPadrao").AsString()) : std::vector<std::string>();
  FGridForm = Tem ? D.FieldByName("GridForm").AsString() : std::string();
  FGridLibPesquisa = Tem ? D.FieldByName("GridLibPesquisa").AsString() : std::string();
}

// Leaves the dataset in edit on the form's record, or in insert on a new one linked to the form's
// key. A form that is not in the Forms table cannot have a record, and that ends in an exception
// before anything is appended.
void TKvConfiguracaoPadraoForm::PreparaEdicao() {
  TKvClientDataSet& D = FDM->cdsCadConfiguracaoPadraoForms;
  AbreDoForm(D);
  if (!D.IsEmpty()) {
    D.Edit();
    return;
  }
  TKvClientDataSet& Forms = FDM->cdsForms;
  AbreDoForm(Forms);
  if (Forms.IsEmpty()) throw std::runtime_error("Form: " + NomeFormulario() + " não cadastrado na tabela de Forms");
  // The database's insert gives the key.
  D.FieldByName("Pk").Required = false;
  D.Append();
  D.FieldByName("Fk_Forms").SetAsInteger(Forms.FieldByName("Pk").AsInteger());
}

void TKvConfiguracaoPadraoForm::SalvaNoServidor() {
  // A refusal comes back as false and is turned into an exception, so a caller cannot mistake it
  // for a save.
  if (!FDM->cdsCadConfiguracaoPadraoForms.GravaComTransacao())
    throw std::runtime_error("Erro na gravação da Configuração do Form.");
}

void TKvConfiguracaoPadraoForm::GravaConfiguracao() {
  // Reopens the dataset but does not touch FPadroes, so the lines gathered beforehand are still
  // there to be written.
  PreparaEdicao();
  TKvClientDataSet& D = FDM->cdsCadConfiguracaoPadraoForms;
  D.FieldByName("ConfiguracaoPadrao").SetAsString(JuntaLinhas(FPadroes));
  D.Post();
  SalvaNoServidor();
}

void TKvConfiguracaoPadraoForm::LimpaPadroes() { FPadroes.clear(); }

// Adds one line, such as "chkAtivo|Checked|1". The control's type decides which property is
// accepted, in any letter case; a null control, another type or another property adds nothing.
// TEdit is tested last, so a control that also fits an earlier branch is stored in that branch's
// format.
void TKvConfiguracaoPadraoForm::GravaPadrao(const tComponentePropriedade& Par) {
  TWinControl* C = Par.Componente;
  if (!C) return;
  const std::string Propriedade = Utf8::Maiusculas(Par.Propriedade);
  std::string Valor;
  if (dynamic_cast<TCheckBox*>(C) || dynamic_cast<TDBCheckBox*>(C)) {
    if (Propriedade != "CHECKED") return;
    Valor = static_cast<TCustomCheckBox*>(C)->Checked() ? "1" : "0";
  } else if (auto* Grupo = dynamic_cast<TKvCustomRadioGroup*>(C)) {
    if (Propriedade != "ITEMINDEX") return;
    Valor = std::to_string(Grupo->ItemIndex());
  } else if (auto* Data = dynamic_cast<TKvEditDate*>(C)) {
    if (Propriedade != "ASDATE") return;
    Valor = DataParaTexto(false, Data->LeValorData());
  } else if (auto* Numero = dynamic_cast<TKvEditNum*>(C)) {
    if (Propriedade != "ASFLOAT") return;
    Valor = TextoNumero(Numero->LeAsFloat());
  } else if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(C)) {
    if (Propriedade != "TEXT") return;
    Valor = Lookup->LeText();
  } else if (auto* Edit = dynamic_cast<TEdit*>(C)) {
    if (Propriedade != "TEXT") return;
    Valor = Edit->Text();
  } else {
    return;
  }
  FPadroes.push_back(C->Name() + "|" + Par.Propriedade + "|" + Valor);
}

// Reads back a line made by GravaPadrao, taking name, property and value off the front in turn.
// The type tests and text formats have to stay in step with that method. A name the owner no
// longer has is skipped, so an old line does not stop the others.
void TKvConfiguracaoPadraoForm::AplicaPadrao(const std::string& Linha) {
  std::string Resto = Linha;
  const std::string Nome = ExtraiToken(Resto, U'|');
  const std::string Propriedade = Utf8::Maiusculas(ExtraiToken(Resto, U'|'));
  const std::string Valor = ExtraiToken(Resto, U'|');
  TComponent* C = Owner() ? Owner()->FindComponent(Nome) : nullptr;
  if (!C) return;
  if (auto* Caixa = dynamic_cast<TCheckBox*>(C)) {
    if (Propriedade == "CHECKED") Caixa->SetChecked(LeInteiro(Valor) != 0);
  } else if (auto* CaixaDados = dynamic_cast<TDBCheckBox*>(C)) {
    if (Propriedade == "CHECKED") CaixaDados->AtribuiMarcado(LeInteiro(Valor) != 0);
  } else if (auto* Grupo = dynamic_cast<TKvCustomRadioGroup*>(C)) {
    if (Propriedade == "ITEMINDEX") Grupo->AtribuiItemIndex(LeInteiro(Valor));
  } else if (auto* Data = dynamic_cast<TKvEditDate*>(C)) {
    if (Propriedade == "ASDATE") Data->AtribuiValorData(TextoParaData(Valor));
  } else if (auto* Numero = dynamic_cast<TKvEditNum*>(C)) {
    if (Propriedade == "ASFLOAT") Numero->AtribuiAsFloat(LeNumero(Valor));
  } else if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(C)) {
    if (Propriedade == "TEXT") Lookup->AtribuiText(Valor);
  } else if (auto* Edit = dynamic_cast<TEdit*>(C)) {
    if (Propriedade == "TEXT") Edit->SetText(Valor);
  }
}

void TKvConfiguracaoPadraoForm::AplicaPadroes() {
  LeConfiguracao();
  for (const std::string& Linha : FPadroes) AplicaPadrao(Linha);
}

// Replaces the whole stored set: controls missing from Pares lose their saved default, and an
// empty list clears them all.
void TKvConfiguracaoPadraoForm::GravaPadroes(const std::vector<tComponentePropriedade>& Pares) {
  LimpaPadroes();
  for (const tComponentePropriedade& Par : Pares) GravaPadrao(Par);
  GravaConfiguracao();
}

// Returns false and leaves the grid as it is when no layout is stored. The read also refreshes the
// stored defaults held in memory.
bool TKvConfiguracaoPadraoForm::CarregaLayoutGrid(TKvDbGrid* Grid, TTipoGrid Tipo) {
  LeConfiguracao();
  std::string Resto = Tipo == TTipoGrid::Form ? FGridForm : FGridLibPesquisa;
  if (Resto.empty()) return false;
  std::vector<TColumn> Colunas;
  // Each column is title, field, width and visibility, closed by ";".
  // "Nome|NOME|120|1;Cidade|CIDADE||0;" gives a visible column of width 120 and a hidden one of
  // width 0, as a blank width counts as 0.
  while (!Resto.empty()) {
    TColumn Coluna;
    Coluna.Title = ExtraiToken(Resto, U'|');
    Coluna.FieldName = ExtraiToken(Resto, U'|');
    const std::string Largura = ExtraiToken(Resto, U'|');
    Coluna.Width = Utf8::Apara(Largura).empty() ? 0 : LeInteiro(Largura);
    Coluna.Visible = LeInteiro(ExtraiToken(Resto, U';')) != 0;
    Colunas.push_back(std::move(Coluna));
  }
  // The old columns are dropped only after the whole text has been read.
  Grid->Columns().clear();
  for (TColumn& Coluna : Colunas) Grid->Columns().push_back(std::make_unique<TColumn>(std::move(Coluna)));
  return true;
}

// Writes the columns in their present order, in the format CarregaLayoutGrid reads. A grid without
// columns stores empty text, which that method later reports as no layout.
void TKvConfiguracaoPadraoForm::GravaLayoutGrid(TKvDbGrid* Grid, TTipoGrid Tipo) {
  PreparaEdicao();
  std::string Texto;
  for (const auto& Coluna : Grid->Columns())
    Texto += Coluna->Title + "|" + Coluna->FieldName + "|" + std::to_string(Coluna->Width) + "|" +
        (Coluna->Visible ? "1" : "0") + ";";
  TKvClientDataSet& D = FDM->cdsCadConfiguracaoPadraoForms;
  D.FieldByName(CampoGrid(Tipo)).SetAsString(Texto);
  D.Post();
  SalvaNoServidor();
}
