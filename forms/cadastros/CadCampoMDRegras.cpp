/*
 * Keeps a field definition's values and controls consistent while it is shown, edited and saved.
 * Showing a row or starting a new one fills the list of choices, then calls MudaCampo, which ends
 * in MudaTipoCampo, so the enabled controls are worked out in that order. Two strings shared by
 * all open forms carry the values from the entry handlers to the exit handlers. FormulaValida
 * serves the exit check, the button and the save check. The form's Tag carries a purpose from the
 * opening, or from the last insert sent to be saved, into the next new row.
 */
#include "forms/cadastros/CadCampoMDRegras.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/cadastros/CamposMD.h"

extern const DefinicaoTela CadCampoMD;

namespace RegrasCampoMD {

namespace {

// The values on entering the controls whose change matters on leaving.
std::string FFinalidadeNaEntrada, FDescricaoNaEntrada;

int Finalidade(TTelaGenerica& Tela) { return Tela.DataSet().FieldByName("FK_FINALIDADECAMPOSMD").AsInteger(); }

// Any state but dsBrowse counts as editing, and so does a closed data set.
bool Editando(TTelaGenerica& Tela) { return Tela.DataSet().State() != TDataSetState::dsBrowse; }

// A control that is neither of these two classes is left unchanged.
void Obrigatorio(TTelaGenerica& Tela, const char* Campo, bool Valor) {
  TWinControl* C = Tela.ControleDoCampo(Campo);
  if (auto* E = dynamic_cast<TKvDbEditChar*>(C)) E->Kovra()->SetObrigatorio(Valor);
  if (auto* E = dynamic_cast<TKvDbEditNum*>(C)) E->Kovra()->SetObrigatorio(Valor);
}

void Habilita(TTelaGenerica& Tela, const char* Campo, bool Valor) { Tela.ControleDoCampo(Campo)->SetEnabled(Valor); }

// The purpose's values and the names of its fields, upper case, read anew.
std::vector<std::string> Identificadores(TTelaGenerica& Tela) {
  const int F = Finalidade(Tela);
  std::vector<std::string> Nomes = ValoresFinalidadeCamposMD(F);
  TKvClientDataSet Disponiveis;
  Disponiveis.RemoteServer = &Tela.Modulo();
  Disponiveis.ProviderName = "dspCamposDisponiveis";
  // Brings the parameter list from the provider; ParamByName needs it to find the name below.
  Disponiveis.FetchParams();
  Disponiveis.Params.ParamByName("iFK_FinalidadeCamposMD").Value = TValor::Inteiro32(F);
  Disponiveis.Abre();
  for (Disponiveis.First(); !Disponiveis.Eof(); Disponiveis.Next())
    Nomes.push_back(Utf8::Maiusculas(Utf8::Apara(Disponiveis.FieldByName("NOMECAMPO").AsString())));
  return Nomes;
}

bool FormulaValida(TTelaGenerica& Tela) {
  const std::string Formula = Tela.DataSet().FieldByName("FORMULA").AsString();
  // A blank formula is valid and spares the query for the names.
  if (Utf8::Apara(Formula).empty()) return true;
  const std::vector<std::string> Nomes = Identificadores(Tela);
  return TKvInterpretador().ValidaIdentificadores(Formula, [&Nomes](const std::string& Nome) {
    // The list holds upper case, so a formula may write total for a field named TOTAL.
    return std::find(Nomes.begin(), Nomes.end(), Utf8::Maiusculas(Nome)) != Nomes.end();
  });
}

void ListaCampos(TTelaGenerica& Tela) {
  // The free choice stands first, ahead of the values that belong to the purpose.
  std::vector<std::string> Itens{CampoModelagemDinamica};
  for (const std::string& V : ValoresFinalidadeCamposMD(Finalidade(Tela))) Itens.push_back(V);
  dynamic_cast<TKvDbComboBox&>(*Tela.ControleDoCampo("CAMPO")).AtribuiItems(Itens);
}

}  // namespace

int AbreCadCampoMD(TComponent* Dono, const std::vector<int>& Valores) {
  auto Tela = std::make_unique<TTelaGenerica>(Dono, CadCampoMD);
  // With {0, 2} the form opens on key 0 and keeps purpose 2 in its Tag for NovaDefinicao; a single
  // value leaves the Tag alone.
  if (Valores.size() > 1) Tela->SetTag(Valores[1]);
  if (!Tela->Abre(Valores.empty() ? 0 : Valores.front())) return 0;
  Tela->ShowModal();
  return 0;
}

void NovaDefinicao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  // A Tag of 0 means no purpose was given. The purpose must be set before ListaCampos, which reads
  // it from the row.
  if (Tela.Tag() != 0) D.FieldByName("FK_FINALIDADECAMPOSMD").SetAsInteger(static_cast<int>(Tela.Tag()));
  ListaCampos(Tela);
  D.FieldByName("CAMPO").SetAsString(CampoModelagemDinamica);
  MudaCampo(Tela);
}

void GuardaFinalidade(TTelaGenerica& Tela) {
  FFinalidadeNaEntrada = Tela.DataSet().FieldByName("FK_FINALIDADECAMPOSMD").AsString();
}

void MudaFinalidade(TTelaGenerica& Tela) {
  if (Tela.DataSet().FieldByName("FK_FINALIDADECAMPOSMD").AsString() == FFinalidadeNaEntrada) return;
  ListaCampos(Tela);
}

void MudaCampo(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  const std::string Campo = D.FieldByName("CAMPO").AsString();
  // A value from the purpose's list dictates the name and kind, so those controls are closed; the
  // free choice, or none, opens them.
  const bool Livre = Campo.empty() || Campo == CampoModelagemDinamica;
  // MostraDefinicao also gets here while browsing, when the controls may change but the row must
  // not be written.
  if (!Livre && Editando(Tela)) {
    D.FieldByName("NOMECAMPO").SetAsString(Campo);
    D.FieldByName("FK_TIPOCAMPO").SetAsInteger(2);
  }
  for (const char* C : {"NOMECAMPO", "FK_TIPOCAMPO", "TABORDER"}) Habilita(Tela, C, Livre);
  for (const char* C : {"LABEL", "TOPO", "ESQUERDA", "TAMANHO"}) Obrigatorio(Tela, C, Livre);
  // Comes last because it reads the kind that may just have been set to 2.
  MudaTipoCampo(Tela);
}

void GuardaDescricao(TTelaGenerica& Tela) { FDescricaoNaEntrada = Tela.DataSet().FieldByName("DESCRICAO").AsString(); }

void MudaDescricao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  const std::string Nova = D.FieldByName("DESCRICAO").AsString();
  if (!Editando(Tela) || Nova == FDescricaoNaEntrada) return;
  TField& Label = D.FieldByName("LABEL");
  // The label follows the description only while it is empty or equal to the old one, so a label
  // typed by hand stays. The cut at 30 matches the field's size.
  if (Label.AsString().empty() || Label.AsString() == FDescricaoNaEntrada) Label.SetAsString(Utf8::Copia(Nova, 0, 30));
  TField& Nome = D.FieldByName("NOMECAMPO");
  const bool Livre = D.FieldByName("CAMPO").AsString() == CampoModelagemDinamica;
  // The name follows by the same rule, compared with the name derived from the old description.
  if (Livre && (Nome.AsString().empty() || Nome.AsString() == NomeCampoDaDescricao(FDescricaoNaEntrada)))
    Nome.SetAsString(NomeCampoDaDescricao(Nova));
  // Makes the new text the base for the next exit, which may come without another entry.
  FDescricaoNaEntrada = Nova;
}

void ConfereNomeCampo(TTelaGenerica& Tela) {
  const std::string Nome = Tela.DataSet().FieldByName("NOMECAMPO").AsString();
  if (!Editando(Tela) || Nome.empty() || NomeCampoValido(Nome)) return;
  Mensagem("Nome de Campo inválido. (Não pode conter acentuação nem espeços)", 1);
  Tela.MantemFoco();
}

void MudaTipoCampo(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  const bool Caracter = D.FieldByName("FK_TIPOCAMPO").AsInteger() == 1;
  if (!Caracter && Editando(Tela)) D.FieldByName("TAMANHOCARACTER").Clear();
  Habilita(Tela, "TAMANHOCARACTER", Caracter);
}

void ConfereFormula(TTelaGenerica& Tela) {
  if (!Editando(Tela) || FormulaValida(Tela)) return;
  Mensagem("Expressão Inválida.", 1);
  Tela.MantemFoco();
}

void ValidaFormula(TTelaGenerica& Tela) {
  if (!FormulaValida(Tela)) Mensagem("Expressão Inválida.", 1);
  if (TWinControl* Memo = Tela.ControleDoCampo("FORMULA"); Memo->CanFocus()) Tela.FocusControl(Memo);
}

void ConfereGravacao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  auto* Grava = dynamic_cast<TBtnGrava*>(Tela.Barra().BotaoGrava());
  // Shows the message, moves the focus to the field at fault and interrupts the save. Each caller
  // returns at once, so only the first failed check is reported.
  const auto Recusa = [&](const char* Texto, const char* Campo) {
    Mensagem(Texto, 1);
    if (TWinControl* C = Tela.ControleDoCampo(Campo); C && C->CanFocus()) Tela.FocusControl(C);
    Grava->InterrompeProcesso();
  };
  if (!NomeCampoValido(D.FieldByName("NOMECAMPO").AsString()))
    return Recusa("Nome de Campo inválido. (Não pode conter acentuação nem espeços)", "NOMECAMPO");
  const int Tipo = D.FieldByName("FK_TIPOCAMPO").AsInteger();
  // Kinds 2 and 3 need a mask; the other kinds may leave it blank.
  if ((Tipo == 2 || Tipo == 3) && Utf8::Apara(D.FieldByName("PICTURE").AsString()).empty())
    return Recusa("Deve ser informada Picture para campos Data ou Numérico.", "PICTURE");
  if (!FormulaValida(Tela)) return Recusa("Expressão Inválida.", "FORMULA");
  // Runs before the post, while the state still tells an insert from an edit. The next new row
  // then starts with the same purpose.
  if (D.State() == TDataSetState::dsInsert) Tela.SetTag(Finalidade(Tela));
}

void MostraDefinicao(TTelaGenerica& Tela) {
  // An insert is set up by NovaDefinicao instead.
  if (Editando(Tela)) return;
  ListaCampos(Tela);
  MudaCampo(Tela);
  HabilitaDuplica(Tela);
}

void HabilitaDuplica(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  // Only a definition without a parent of its own, under the purpose with key 2, can be
  // duplicated.
  const bool Pai = !D.IsEmpty() && D.FieldByName("FK_CAMPOSMD").IsNull() && Finalidade(Tela) == 2;
  dynamic_cast<TControl&>(*Tela.FindComponent("BtnDuplicaCampoPai")).SetEnabled(Pai && !Editando(Tela));
}

void DuplicaCampoPai(TTelaGenerica& Tela) {
  if (Mensagem("Duplica Campos ?", 3, bmNao) != mrYes) return;
  TKvClientDataSet Duplica;
  Duplica.RemoteServer = &Tela.Modulo();
  Duplica.ProviderName = "dspDuplicaCampoPai";
  Duplica.FetchParams();
  Duplica.Params.ParamByName("iPkCampoPai").Value = TValor::Inteiro32(Tela.DataSet().FieldByName("PK").AsInteger());
  // Opening the data set runs the duplication in the provider, so the transaction must start
  // first; a failure is then rolled back and its message shown.
  Duplica.IniciaTransacao();
  try {
    Duplica.Abre();
  } catch (const std::exception& E) {
    Duplica.DesfazTransacao();
    Mensagem(E.what(), 1);
    return;
  }
  // The copy's key is read before the commit and used afterwards to bring the new definition up on
  // the screen.
  const int Nova = Duplica.FieldByName("INOVAPK").AsInteger();
  Duplica.ConfirmaTransacao();
  Tela.Barra().AbreDataSet(4, Nova, false);
}

}  // namespace RegrasCampoMD
