/*
 * Builds the controls of the report selection forms and turns what the user chose into
 * "Name=value" lines. The builders create a control owned by the form, name it and place it
 * through TDisposicao; CaixaLookup is the base the description and configuration boxes extend.
 * ChaveDaCaixa is the one reading of a box's key, shared by the key lines, the descriptions, the
 * invoice filter and the check of typed codes. TCodigoDigitado hooks into the box's exit event at
 * construction and gives its verdict later, when Valido is called.
 */
#include "forms/faturamento/SelecaoRelatorio.h"

#include <utility>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

TKvDbLookupComboBox* CaixaLookup(TForm& Form, TDisposicao& Disposicao, const std::string& Nome,
                                 const std::string& Caption, const std::string& Lookup, int Largura) {
  auto* Caixa = new TKvDbLookupComboBox(&Form);
  Caixa->SetName(Nome);
  // The label's name drops the first four letters of the box's name: "DBLCMarca" gives "LbMarca".
  // A name shorter than four characters makes substr throw.
  Disposicao.Linha().Campo(Caption, *Caixa, Largura)->SetName("Lb" + Nome.substr(4));
  ConfiguraLookup(*Caixa, ProcuraLookup(Lookup));
  return Caixa;
}

TEdit* DescricaoLookup(TForm& Form, TDisposicao& Disposicao, TKvDbLookupComboBox& Caixa, const std::string& Vazio) {
  auto* Descricao = new TEdit(&Form);
  Descricao->SetName("Ed" + Caixa.Name().substr(4));
  Descricao->SetReadOnly(true);
  Descricao->SetTabStop(false);
  // No new row is opened here, so this has to run before anything else starts a row, or the
  // description lands away from its box.
  Disposicao.Campo("", *Descricao, 220);
  Caixa.AtribuiEditAssociado(Descricao);
  Caixa.ExibeMensagemSeVazio = !Vazio.empty();
  Caixa.MensagemSeVazio = Vazio;
  Descricao->SetText(Vazio);
  return Descricao;
}

TKvDbLookupComboBox* CaixaComDescricao(TForm& Form, TDisposicao& Disposicao, const std::string& Nome,
                                       const std::string& Caption, const std::string& Lookup, int Largura,
                                       const std::string& Vazio) {
  TKvDbLookupComboBox* Caixa = CaixaLookup(Form, Disposicao, Nome, Caption, Lookup, Largura);
  DescricaoLookup(Form, Disposicao, *Caixa, Vazio);
  return Caixa;
}

TKvDbLookupComboBox* CaixaConfiguracao(TForm& Form, TDisposicao& Disposicao, int Grupo) {
  TKvDbLookupComboBox* Caixa =
      CaixaLookup(Form, Disposicao, "DBLCConfiguracao", "Configuração", "LayoutsGrupoRelatorio");
  Caixa->Params.ParamByName("FK_GRUPOSRELATORIOS").Value = TValor::Inteiro32(Grupo);
  Caixa->Kovra()->SetObrigatorio(true);
  return Caixa;
}

TKvDbLookupComboBox* CaixaConfiguracaoTipo(TForm& Form, TDisposicao& Disposicao, int Tipo) {
  // The control has the same name as in CaixaConfiguracao, so a form with both would own two
  // components of one name.
  TKvDbLookupComboBox* Caixa =
      CaixaLookup(Form, Disposicao, "DBLCConfiguracao", "Configuração", "LayoutsTipoRelatorio");
  Caixa->Params.ParamByName("FK_SELECTSRELATORIOS").Value = TValor::Inteiro32(Tipo);
  Caixa->Kovra()->SetObrigatorio(true);
  return Caixa;
}

TKvDbLookupComboBox* CaixaNotaFiscal(TForm& Form, TDisposicao& Disposicao, TKvDbLookupComboBox& Serie) {
  auto* Caixa = new TKvDbLookupComboBox(&Form);
  Caixa->SetName("DBLCNota");
  Disposicao.Linha().Campo("Nota Fiscal", *Caixa, 260)->SetName("LbNota");
  ConfiguraLookup(*Caixa, ProcuraLookup("NotasSaidaDaSerie"));
  Caixa->OnClickBtnAdicional = nullptr;
  Caixa->AtribuiBotaoAdicional(true);
  // The series is read each time the box is about to run its select, not once at creation, so a
  // series changed later still filters. Serie is held by reference and must live as long as this
  // box.
  Caixa->OnBeforeAtivaSelect = [Caixa, &Serie](TComponent*) {
    Caixa->Params.ParamByName("IFK_SERIENOTA").Value = TValor::Inteiro32(ChaveDaCaixa(Serie));
  };
  return Caixa;
}

TKvEditDate* EditData(TForm& Form, TDisposicao& Disposicao, const std::string& Nome, const std::string& Caption) {
  auto* Edit = new TKvEditDate(&Form);
  Edit->SetName(Nome);
  Edit->SetAnoQuatroCasa(true);
  Disposicao.Campo(Caption, *Edit, 90)->SetName("Lb" + Nome.substr(2));
  return Edit;
}

int ChaveDaCaixa(TKvDbLookupComboBox& Caixa) {
  // Blank text never reaches ValidaConteudo, and PK is read only after the text was accepted. 0
  // therefore stands for blank and for refused text alike; a caller that must tell them apart has
  // to look at the text.
  if (Utf8::Apara(Caixa.LeText()).empty() || !Caixa.ValidaConteudo()) return 0;
  return Caixa.Dados().FieldByName("PK").AsInteger();
}

int CodigoDigitado(TKvDbLookupComboBox& Caixa) {
  const std::string Texto = Utf8::Apara(Caixa.LeText());
  // Nine digits at most keep std::stoi within an int: 999999999 fits, a longer number might throw.
  // "007" gives 7, while "-5" and "1.5" give 0.
  if (Texto.empty() || Texto.size() > 9 || Texto.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(Texto);
}

TCodigoDigitado::TCodigoDigitado(TKvDbLookupComboBox& Caixa, std::string Caption)
    : FCaixa(Caixa), FCaption(std::move(Caption)) {
  const auto Localiza = Caixa.Edit()->OnExit;
  // The handler already in place runs between two readings of the text. If "123" was typed and the
  // box cleared it, "123" is kept; if the text stayed, the earlier kept text is dropped. The
  // lambda holds this, so the object must not move or die while the edit can still fire the event.
  Caixa.Edit()->OnExit = [this, Localiza](TComponent* Edit) {
    const std::string Digitado = Utf8::Apara(FCaixa.LeText());
    if (Localiza) Localiza(Edit);
    FSubstituido = Digitado == Utf8::Apara(FCaixa.LeText()) ? std::string() : Digitado;
  };
}

bool TCodigoDigitado::Valido() {
  const std::string Texto = FSubstituido.empty() ? Utf8::Apara(FCaixa.LeText()) : FSubstituido;
  if (Texto.empty()) return true;
  const bool Numero = Texto.size() <= 9 && Texto.find_first_not_of("0123456789") == std::string::npos;
  // The row's displayed code must equal the typed number, not merely exist: with "12" typed and
  // the box now on code 7, the check fails.
  if (Numero && ChaveDaCaixa(FCaixa) != 0 &&
      FCaixa.Dados().FieldByName(FCaixa.KeyFieldDisplay()).AsInteger() == std::stoi(Texto))
    return true;
  Mensagem(FCaption + ": código " + (Numero ? "não cadastrado na empresa" : "não é um número") + " (" + Texto + ").",
           1);
  if (FCaixa.Edit()->CanFocus()) FCaixa.Edit()->SetFocus();
  return false;
}

std::string LinhaChave(const std::string& Nome, TKvDbLookupComboBox& Caixa) {
  return Nome + "=" + std::to_string(ChaveDaCaixa(Caixa));
}

std::string DescricaoDaCaixa(TKvDbLookupComboBox& Caixa) {
  if (ChaveDaCaixa(Caixa) == 0) return {};
  return Caixa.Dados().FieldByName(Caixa.KeyFieldAssociado).AsString();
}

std::string LinhaData(const std::string& Nome, const TKvCustomEditDate& Edit, const std::string& Formato) {
  return Nome + "='" + Edit.FormataData(Formato) + "'";
}

std::string TextoSql(const std::string& Texto) {
  std::string R = "'";
  // D'Ouro becomes 'D''Ouro', outer quotes included.
  for (char C : Texto) R += C == '\'' ? std::string("''") : std::string(1, C);
  return R + "'";
}

TKvCheckBox* CaixaMarcacao(TForm& Form, TDisposicao& Disposicao, const char* Nome, const char* Caption, bool Marcada,
                           int Largura) {
  auto* C = new TKvCheckBox(&Form);
  C->SetName(Nome);
  C->SetCaption(Caption);
  C->SetChecked(Marcada);
  Disposicao.Campo("", *C, Largura);
  return C;
}

std::string LinhaMarcacao(const char* Nome, const TKvCheckBox& Caixa) {
  return std::string(Nome) + (Caixa.Checked() ? "='S'" : "='N'");
}

std::string LinhaEmpresa() { return "iFK_Empresas=" + std::to_string(KvAmbiente().PkEmpresa()); }

std::string LinhaGrupo() { return "iFK_GrupoEmpresas=" + std::to_string(KvAmbiente().PkGrupoEmpresas); }

std::string PeriodoNoTitulo(const char* Rotulo, const TKvEditDate& Inicial, const TKvEditDate& Final) {
  // One filled edit is enough to get the text. Nothing is put between label and date, so Rotulo
  // must bring its own trailing space.
  if (Inicial.LeValorData() == 0 && Final.LeValorData() == 0) return {};
  return Rotulo + Inicial.Text() + " a " + Final.Text();
}

void HabilitaCentroCustoLoja(TKvDbLookupComboBox& Caixa) {
  HabilitaEdicao(&Caixa, CampoConfiguracaoLoja("ApropEstoqueCentroCusto").AsString() == "S");
}
