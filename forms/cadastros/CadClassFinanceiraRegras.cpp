/*
 * Checks, completes and picks the code of a financial classification. On leaving the field,
 * ConfereCodigo goes from the shape to the server's next free code and then to the uniqueness
 * test, while EscolheNivel replaces the text with the account chosen in the levels dialog. Both
 * write the dataset field and the edit together, so the two do not drift apart, and both return at
 * once unless the row is in edit or insert.
 */
#include "forms/cadastros/CadClassFinanceiraRegras.h"

#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/cadastros/NiveisClassFinanceira.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/interacao/LibMensagem.h"

namespace RegrasClassFinanceira {

namespace {

bool EditandoClassificacao(TTelaGenerica& Tela) {
  const TDataSetState Estado = Tela.DataSet().State();
  return Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert;
}

std::vector<std::string> Grupos(const std::string& Codigo) {
  // Starts with one empty group, so even an empty code yields a group. "12.3 ." gives "12", "3 "
  // and "".
  std::vector<std::string> G{""};
  for (const char C : Codigo) {
    if (C == '.') G.emplace_back();
    else G.back() += C;
  }
  return G;
}

TKvDbEditChar& EditCodigo(TTelaGenerica& Tela) {
  return dynamic_cast<TKvDbEditChar&>(*Tela.ControleDoCampo("CodigoClassificacao"));
}

// The next free code under the level typed; empty when the database has none.
std::string ProximoCodigo(TTelaGenerica& Tela, const std::string& Digitado) {
  TKvClientDataSet Proximo;
  Proximo.RemoteServer = &Tela.Modulo();
  Proximo.ProviderName = "dspProxCodClassFinanceira";
  Proximo.FetchParams();
  const TKvClientDataSet& D = Tela.DataSet();
  Proximo.Params.ParamByName("FK_Empresas").Value = D.FieldByName("FK_Empresas").Value();
  Proximo.Params.ParamByName("FK_GrupoEmpresas").Value = D.FieldByName("FK_GrupoEmpresas").Value();
  Proximo.Params.ParamByName("cCodigoNivel").Value = TValor::Texto(Digitado);
  Proximo.Abre();
  // An empty answer tells ConfereCodigo to leave the typed code as it is.
  if (Proximo.IsEmpty() || Proximo.FieldByName("CRESULT").IsNull()) return "";
  return Proximo.FieldByName("CRESULT").AsString();
}

void PoeCursorNoPrimeiroBranco(TKvDbEditChar& Edit) {
  // In "01.  .   " the first blank is at index 3, where the caret goes.
  const size_t Branco = Edit.Text().find(' ');
  if (Branco == std::string::npos) Edit.SelectAll();
  else Edit.SetSelStart(static_cast<int>(Branco));
}

}  // namespace

std::string MascaraCodigo() {
  const std::string Mascara = Utf8::Apara(CampoConfiguracaoLoja("MascaraClassFinanceira").AsString());
  return Mascara.empty() ? "99.99.999" : Mascara;
}

bool FormatoValido(const std::string& Codigo) {
  const std::vector<std::string> G = Grupos(Codigo);
  // Vazio remembers that an earlier group was blank. "1 .  .   " fails on its half-filled first
  // group; "  .01.   " fails because 01 comes after a blank group; "01.  .   " passes. The third
  // group is not looked at, so it may be partly typed.
  bool Vazio = false;
  for (size_t I = 0; I < G.size() && I < 2; ++I) {
    const bool Branco = G[I].find(' ') != std::string::npos;
    const bool Preenchido = G[I].find_first_not_of(' ') != std::string::npos;
    if (Branco && Preenchido) return false;
    if (Preenchido && Vazio) return false;
    Vazio = Vazio || !Preenchido;
  }
  return true;
}

void ConfereCodigo(TTelaGenerica& Tela) {
  if (!EditandoClassificacao(Tela)) return;
  TKvDbEditChar& Edit = EditCodigo(Tela);
  const std::string Digitado = Edit.Text();
  if (!FormatoValido(Digitado)) {
    Mensagem("Codigo inválido para a Classificação Financeira.", 1);
    return Tela.MantemFoco();
  }
  // Unchanged text skips the query, so merely passing through an existing code does not renumber
  // it.
  if (Digitado != Edit.TextoEntrada()) {
    const std::string Proximo = ProximoCodigo(Tela, Digitado);
    if (!Proximo.empty()) {
      Tela.DataSet().FieldByName("CodigoClassificacao").SetAsString(Proximo);
      Edit.SetText(Proximo);
    }
  }
  // Runs after the completion, so it judges the code that will be stored and not the one typed.
  if (Tela.RecusaCodigoExistente("CodigoClassificacao")) Tela.MantemFoco();
}

void EscolheNivel(TTelaGenerica& Tela) {
  if (!EditandoClassificacao(Tela)) return;
  TKvDbEditChar& Edit = EditCodigo(Tela);
  const std::string Nivel = AbreNiveisClassFinanceira(&Tela, Edit.Text());
  Tela.DataSet().FieldByName("CodigoClassificacao").SetAsString(Nivel);
  Edit.SetText(Nivel);
  Tela.FocusControl(&Edit);
  PoeCursorNoPrimeiroBranco(Edit);
}

void TeclaNoCodigo(TTelaGenerica& Tela) {
  if (auto* Lista = dynamic_cast<TButton*>(Tela.FindComponent("BtnListaNiveis")); Lista && Lista->Enabled())
    Lista->Click();
}

void HabilitaLista(TTelaGenerica& Tela, bool Editando) {
  if (auto* Lista = dynamic_cast<TButton*>(Tela.FindComponent("BtnListaNiveis"))) Lista->SetEnabled(Editando);
}

}  // namespace RegrasClassFinanceira
