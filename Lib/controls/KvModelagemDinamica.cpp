/*
 * Builds edits at run time from definition rows, keeps their formulas up to date, moves their
 * values to and from a detail dataset, and adjusts controls that already exist. CriaCampos runs
 * the query and copies the rows into FDefinicoes, the list that the other operations work from. An
 * edit is tied to its definition by its name, "Edit" plus NomeCampo; leaving it after a change
 * starts RecalculaDependentes, which reads operands through ValorCampo and writes through
 * AtribuiResultado. Loading, saving and clearing do nothing until the definitions are open and
 * FDataSetMD is set. AplicaDefinicaoAoControle records a control's state before touching it, so
 * that the state can be restored when no definition applies.
 */
#include "Lib/controls/KvModelagemDinamica.h"

#include <algorithm>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesData.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoLookup.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// Kept in upper case because it is compared with the upper-cased Campo of a definition.
const char* const CampoModelagem = "MODELAGEMDINAMICA";
// The empty text as a formula value. It differs from an empty answer, which tells the evaluator
// that the name is unknown.
const char* const AspasVazias = "\"\"";

// Null both for a control without a TKovraProp and for one that has no label, so callers test a
// single result.
TLabel* LabelDe(TControl& Controle) {
  TKovraProp* Kovra = KovraDe(Controle);
  return Kovra ? Kovra->LabelAssociado() : nullptr;
}

std::string TextoPropriedade(TControl& Controle, const char* Propriedade) {
  std::string Valor;
  LePropriedadeTexto(&Controle, Propriedade, Valor);
  return Valor;
}

// A formula can give a date bare, as DATE does, or quoted, as FORMATDATETIME does. Both are
// accepted here, since TiraAspas alone raises on the bare form.
std::string TiraAspasData(const std::string& Valor) {
  const std::string T = Utf8::Apara(Valor);
  return TKvInterpretador::EhTextoEntreAspas(T) ? TKvInterpretador::TiraAspas(T) : T;
}

}  // namespace

KV_DEFINE_CLASSE(TKvModelagemDinamica, TComponent, Inteiro("Finalidade", &TKvModelagemDinamica::Finalidade,
                                                         &TKvModelagemDinamica::SetFinalidade),
                 SoLeitura("PkCampoPai", TTipoPropriedade::Inteiro, &TKvModelagemDinamica::PkCampoPai))

TKvModelagemDinamica::TKvModelagemDinamica(TComponent* AOwner) : TComponent(AOwner) {
  // Only the connection is prepared here. The command stays empty until CriaCampos chooses one,
  // and TemCampos relies on that to avoid opening too early.
  Definicoes.RemoteServer = KvAmbiente().RemoteServer;
  Definicoes.ProviderName = ProvedorLookups;
}

// Reads the query into memory in TabOrder order. That order matters later: LimpaValores computes
// formulas in it, and Definicao returns the first match.
void TKvModelagemDinamica::AbreDefinicoes() {
  Definicoes.SetIndexFieldNames("TabOrder");
  Definicoes.Reabre();
  // The list is rebuilt from nothing, so pointers obtained earlier from Definicao are no longer
  // valid after this.
  FDefinicoes.clear();
  for (Definicoes.First(); !Definicoes.Eof(); Definicoes.Next()) {
    auto Texto = [&](const char* Campo) { return Definicoes.FieldByName(Campo).AsString(); };
    auto Inteiro = [&](const char* Campo) { return Definicoes.FieldByName(Campo).AsInteger(); };
    FDefinicoes.push_back({.Pk = Inteiro("Pk"),
                           .NomeCampo = Texto("NomeCampo"),
                           .Campo = Texto("Campo"),
                           .Formula = Texto("Formula"),
                           .Cria = Texto("Cria"),
                           .Edita = Texto("Edita"),
                           .Label = Texto("Label"),
                           .Obrigatorio = Texto("Obrigatorio"),
                           .Picture = Texto("Picture"),
                           .Topo = Inteiro("Topo"),
                           .Esquerda = Inteiro("Esquerda"),
                           .Tamanho = Inteiro("Tamanho"),
                           .Tipo = Inteiro("FK_TipoCampo"),
                           .TabOrder = Inteiro("TabOrder"),
                           .TamanhoCaracter = Inteiro("TamanhoCaracter")});
  }
  // Puts the cursor back on the first row after the loop ran to the end. LimpaValores falls back
  // on RecNo when no row has TabOrder 1.
  Definicoes.First();
}

// PkPai 0 loads the definitions of the current Finalidade; any other key loads those related to
// that parent field.
void TKvModelagemDinamica::CriaCampos(int PkPai) {
  Definicoes.Close();
  Definicoes.Params = TParams();
  if (PkPai == 0) {
    Definicoes.CommandText = CodificaPedidoLookup({.Nome = "ModelagemDaFinalidade", .Modo = TModoLookup::Todos});
    Definicoes.Params.CreateParam(TFieldType::ftInteger, "Finalidade").Value = TValor::Inteiro32(FFinalidade);
  } else {
    Definicoes.CommandText = CodificaPedidoLookup({.Nome = "ModelagemDoCampo", .Modo = TModoLookup::Todos});
    Definicoes.Params.CreateParam(TFieldType::ftInteger, "PkPai").Value = TValor::Inteiro32(PkPai);
    Definicoes.Params.CreateParam(TFieldType::ftInteger, "PkFilhos").Value = TValor::Inteiro32(PkPai);
  }
  AbreDefinicoes();
  FPkCampoPai = PkPai;
  // The saved states of existing controls belong to the previous set of definitions, so recording
  // starts again.
  FEditsJaExistentes.clear();
  // Definitions with another Cria value get no edit but stay in the list, where their formulas and
  // layout data are still used.
  for (const TDefinicao& D : FDefinicoes)
    if (D.Cria == "S") CriaEdit(D);
}

void TKvModelagemDinamica::CriaEdit(const TDefinicao& D) {
  if (!FParentCampos) return;
  TWinControl* Edit = nullptr;
  std::string Picture = D.Picture;
  switch (D.Tipo) {
    case TipoTexto:
      Edit = new TKvEditChar(FParentCampos);
      // The default mask has one X per allowed character, so a size of 5 gives XXXXX. The max
      // keeps a negative size from becoming a huge unsigned length.
      if (Picture.empty()) Picture = std::string(static_cast<size_t>(std::max(D.TamanhoCaracter, 0)), 'X');
      break;
    case TipoNumero:
      Edit = new TKvEditNum(FParentCampos);
      if (Picture.empty()) Picture = "999.999,99";
      break;
    case TipoData:
      Edit = new TKvEditDate(FParentCampos);
      if (Picture.empty()) Picture = "99/99/99";
      break;
    default:
      // Leaves before the label is created, so an unknown type puts nothing on the parent.
      return;
  }
  // The parent owns both label and edit and frees whatever DestroiCampos has not deleted before.
  auto* Label = new TLabel(FParentCampos);
  Label->SetParent(FParentCampos);
  Label->SetCaption(D.Label);
  Label->SetBounds(D.Esquerda, D.Topo, Label->Width(), Label->Height());
  TKovraProp* Kovra = KovraDe(*Edit);
  Kovra->AtribuiLabelAssociado(Label);
  // The form's defaults go first, so the settings of the definition that follow have the last
  // word.
  Kovra->AplicaPadroesForm();
  Kovra->SetObrigatorio(D.Obrigatorio == "S");
  Kovra->SetUsaCorFoco(D.Edita == "S");
  Edit->SetParent(FParentCampos);
  // Topo is the position of the label and the edit sits 13 below it: with Topo 100 the edit starts
  // at 113. AplicaDefinicao uses the same distance.
  Edit->SetBounds(D.Esquerda, D.Topo + 13, D.Tamanho, Edit->Height());
  // EditDoCampo searches for this exact name and SaiDoCampo cuts the four-letter prefix off, so
  // the three must change together.
  Edit->SetName("Edit" + D.NomeCampo);
  Edit->SetTag(D.Pk);
  GravaPropriedadeTexto(Edit, "Picture", Picture);
  Edit->SetParentFont(false);
  Edit->Font()->SetBold(true);
  // The handler keeps a pointer to this component, which therefore has to outlive the edits.
  Edit->OnExit = [this](TComponent* Sender) { SaiDoCampo(Sender); };
  // Definitions count tab positions from 1, with 0 for not given, while the control counts from 0.
  if (D.TabOrder != 0) Edit->SetTabOrder(D.TabOrder - 1);
  if (D.Edita == "N") {
    static_cast<TCustomEdit*>(Edit)->SetReadOnly(true);
    Edit->SetTabStop(false);
    Edit->SetParentColor(true);
  }
}

void TKvModelagemDinamica::DestroiCampos() {
  for (const TDefinicao& D : FDefinicoes) {
    TControl* Edit = EditDoCampo(D.NomeCampo);
    if (!Edit) continue;
    // The label goes first because it is reached through the edit.
    delete LabelDe(*Edit);
    delete Edit;
  }
  // Cleared only after the loop, which needs the names to find the edits.
  FDefinicoes.clear();
  Definicoes.Close();
  FPkCampoPai = 0;
}

// With repeated names the first in TabOrder order wins. The pointer leads into FDefinicoes and
// lasts only until that list is refilled or cleared.
const TKvModelagemDinamica::TDefinicao* TKvModelagemDinamica::Definicao(const std::string& NomeCampo,
                                                                      bool IgnoraCaixa) const {
  for (const TDefinicao& D : FDefinicoes)
    if (IgnoraCaixa ? Utf8::IguaisSemCaixa(D.NomeCampo, NomeCampo) : D.NomeCampo == NomeCampo) return &D;
  return nullptr;
}

TControl* TKvModelagemDinamica::EditDoCampo(const std::string& NomeCampo) const {
  // Null when there is no parent, no such component, or the component is not a control. Callers
  // cast the result again, and a null simply fails every cast.
  return FParentCampos ? dynamic_cast<TControl*>(FParentCampos->FindComponent("Edit" + NomeCampo)) : nullptr;
}

void TKvModelagemDinamica::SaiDoCampo(TComponent* Edit) {
  // EditVALOR becomes VALOR.
  const std::string NomeCampo = Edit->Name().substr(4);
  const TDefinicao* D = Definicao(NomeCampo, false);
  if (!D) return;
  TControl* Controle = EditDoCampo(D->NomeCampo);
  // Compares the present value with the one held on entry, so merely passing through an edit
  // recalculates nothing.
  bool Mudou = false;
  if (auto* Numero = dynamic_cast<TKvEditNum*>(Controle))
    Mudou = Numero->LeAsFloat() != Numero->ValorEntrada();
  else if (auto* Data = dynamic_cast<TKvEditDate*>(Controle))
    Mudou = Data->LeValorData() != Data->ValorEntrada();
  else if (auto* Texto = dynamic_cast<TKvEditChar*>(Controle))
    Mudou = Texto->Text() != Texto->TextoEntrada();
  if (Mudou) RecalculaDependentes(NomeCampo);
}

void TKvModelagemDinamica::AtribuiResultado(const TDefinicao& D, const std::string& Valor) {
  // Such a field belongs to the host, so the value is handed over as the formula gave it, with a
  // text still in its quotes.
  if (D.Cria == "N") {
    if (OnAtribuiValorJaCriado) OnAtribuiValorJaCriado(D.NomeCampo, Valor);
    return;
  }
  TControl* Edit = EditDoCampo(D.NomeCampo);
  // When the edit does not exist every cast fails and the result is dropped. A text field needs a
  // quoted result, because TiraAspas raises on anything else.
  if (auto* Numero = dynamic_cast<TKvEditNum*>(Edit))
    Numero->AtribuiAsFloat(StrToNumero(Valor));
  else if (auto* Data = dynamic_cast<TKvEditDate*>(Edit))
    Data->SetText(TiraAspasData(Valor));
  else if (auto* Texto = dynamic_cast<TKvEditChar*>(Edit))
    Texto->SetText(TKvInterpretador::TiraAspas(Valor));
}

void TKvModelagemDinamica::FimCalculo() {
  // The depth is zero only once the outermost call has finished, so a chain of recalculations
  // raises the event once and not for each field.
  if (FProfundidade == 0 && OnAfterCalculaFormulas) OnAfterCalculaFormulas(this);
}

void TKvModelagemDinamica::RecalculaDependentes(const std::string& NomeCampo) {
  if (!Definicoes.Active()) return;
  ++FProfundidade;
  try {
    // Ends circular formulas, such as A computed from B and B from A, which would otherwise
    // recurse without end.
    if (FProfundidade > LimiteRecursividade) {
      Mensagem("Limite de recursividade atingido. Reveja as Formulas.", 1);
    } else {
      const std::string Nome = Utf8::Maiusculas(NomeCampo);
      // Names are collected instead of pointers, and each is looked up again when its turn comes,
      // because assigning a result can run outside handlers in between.
      std::vector<std::string> Dependentes;
      for (const TDefinicao& D : FDefinicoes) {
        const std::string Outro = Utf8::Maiusculas(D.NomeCampo);
        // A formula that mentions its own field does not trigger itself. The search is for a token
        // and ignores case.
        if (Outro == Nome || D.Formula.empty() || !FInterpretador.ContemToken(NomeCampo, D.Formula, true)) continue;
        if (std::find(Dependentes.begin(), Dependentes.end(), Outro) == Dependentes.end())
          Dependentes.push_back(Outro);
      }
      for (const std::string& Dependente : Dependentes) {
        // The result is written before the fields that depend on it are visited. With QTD 3 and
        // PRECO 10, TOTAL becomes 30 first, and a tax of TOTAL*0.1 then reads 30 and gives 3.
        if (const TDefinicao* D = Definicao(Dependente, true))
          AtribuiResultado(*D, FInterpretador.AvaliaComMetodo(
                                   D->Formula, [this](const std::string& N) { return ValorCampo(N); }));
        RecalculaDependentes(Dependente);
      }
    }
  } catch (...) {
    // The depth must also go down on failure; otherwise it would never return to zero and the
    // final event would stop firing. The error then continues to the caller.
    --FProfundidade;
    FimCalculo();
    throw;
  }
  --FProfundidade;
  FimCalculo();
}

// Resolver of the formulas: gives the current content of an edit in the form its kind has in the
// language.
std::string TKvModelagemDinamica::ValorCampo(const std::string& Nome) {
  const TDefinicao* D = Definicao(Nome, true);
  if (!D) {
    // Names without a definition are asked of the host. No handler or an empty answer becomes the
    // empty text, so the evaluator does not take the name as unknown.
    if (!OnAchaValorCampo) return AspasVazias;
    const std::string Valor = OnAchaValorCampo(Nome);
    return Valor.empty() ? AspasVazias : Valor;
  }
  TControl* Edit = EditDoCampo(D->NomeCampo);
  switch (D->Tipo) {
    case TipoTexto: {
      auto* Texto = dynamic_cast<TKvEditChar*>(Edit);
      return "\"" + (Texto ? Texto->Text() : std::string()) + "\"";
    }
    case TipoNumero: {
      auto* Numero = dynamic_cast<TKvEditNum*>(Edit);
      // The language requires a point as decimal separator, whatever the edit displays. A missing
      // edit counts as 0.
      return FloatToTextoPonto(Numero ? Numero->LeAsFloat() : 0);
    }
    case TipoData: {
      auto* Data = dynamic_cast<TKvEditDate*>(Edit);
      return FormatDateTime("dd/mm/yy", Data ? Data->LeValorData() : DataNula());
    }
    default:
      return AspasVazias;
  }
}

void TKvModelagemDinamica::CarregaValores() {
  if (!Definicoes.Active() || !FDataSetMD) return;
  for (const TDefinicao& D : FDefinicoes) {
    if (Utf8::Maiusculas(D.Campo) != CampoModelagem) continue;
    TControl* Edit = EditDoCampo(D.NomeCampo);
    if (!Edit) continue;
    // A value without a row is still assigned below as 0, null date or empty text, so nothing of
    // the previously shown record remains in the edit.
    const bool Achou =
        FDataSetMD->Active() && FDataSetMD->Locate("FK_CAMPOSMD", {TValor::Inteiro32(D.Pk)}, 0);
    auto Valor = [&](const char* Campo) -> const TField* { return Achou ? &FDataSetMD->FieldByName(Campo) : nullptr; };
    if (auto* Numero = dynamic_cast<TKvEditNum*>(Edit)) {
      const TField* F = Valor("NUMERICO");
      Numero->AtribuiAsFloat(F && !F->IsNull() ? StrToNumero(F->AsString()) : 0);
    } else if (auto* Data = dynamic_cast<TKvEditDate*>(Edit)) {
      const TField* F = Valor("DATA");
      Data->AtribuiValorData(F && !F->IsNull() ? F->AsDateTime() : DataNula());
    } else if (auto* Texto = dynamic_cast<TKvEditChar*>(Edit)) {
      const TField* F = Valor("CARACTER");
      Texto->SetText(F ? F->AsString() : std::string());
    }
  }
}

// Keeps at most one value row per definition, located by its key: an empty edit removes the row, a
// filled one updates or inserts it.
void TKvModelagemDinamica::GravaValores() {
  if (!Definicoes.Active() || !FDataSetMD) return;
  // The database's insert gives the key of a new row.
  if (TField* Pk = FDataSetMD->FindField("PK")) Pk->Required = false;
  for (const TDefinicao& D : FDefinicoes) {
    TControl* Edit = EditDoCampo(D.NomeCampo);
    const char* Coluna = nullptr;
    std::string Valor;
    // A date travels in Data and leaves Valor empty; the other kinds travel as text in Valor.
    TDateTime Data = DataNula();
    bool Vazio = true;
    if (auto* Numero = dynamic_cast<TKvEditNum*>(Edit)) {
      Coluna = "NUMERICO";
      Valor = Numero->TextoNumerico();
      Vazio = Numero->LeAsFloat() == 0;
    } else if (auto* EditData = dynamic_cast<TKvEditDate*>(Edit)) {
      Coluna = "DATA";
      Data = EditData->LeValorData();
      Vazio = Data == DataNula();
    } else if (auto* Texto = dynamic_cast<TKvEditChar*>(Edit)) {
      Coluna = "CARACTER";
      Valor = Texto->Text();
      Vazio = Valor.empty();
    } else {
      continue;
    }
    const bool Achou = FDataSetMD->Locate("FK_CAMPOSMD", {TValor::Inteiro32(D.Pk)}, 0);
    // Zero, the null date and the empty text are not stored. CarregaValores shows a missing row as
    // those same values, so nothing is lost.
    if (Achou && Vazio) {
      FDataSetMD->Delete();
      continue;
    }
    if (Vazio) continue;
    if (Achou) {
      FDataSetMD->Edit();
    } else {
      FDataSetMD->Append();
      FDataSetMD->FieldByName("FK_CAMPOSMD").SetAsInteger(D.Pk);
    }
    // All three columns are emptied first, so a row whose field changed kind does not keep the old
    // value beside the new one.
    for (const char* C : {"NUMERICO", "DATA", "CARACTER"}) FDataSetMD->FieldByName(C).Clear();
    if (D.Tipo == TipoData)
      FDataSetMD->FieldByName(Coluna).SetAsDateTime(Data);
    else
      FDataSetMD->FieldByName(Coluna).SetAsString(Valor);
    FDataSetMD->Post();
  }
}

// Everything is blanked before any formula runs, so the formulas start from the cleared values and
// not from those of the earlier record.
void TKvModelagemDinamica::LimpaValores() {
  if (!Definicoes.Active() || !FDataSetMD) return;
  for (const TDefinicao& D : FDefinicoes) {
    if (Utf8::Maiusculas(D.Campo) != CampoModelagem) continue;
    TControl* Edit = EditDoCampo(D.NomeCampo);
    if (auto* Numero = dynamic_cast<TKvEditNum*>(Edit))
      Numero->AtribuiAsFloat(0);
    else if (auto* Data = dynamic_cast<TKvEditDate*>(Edit))
      Data->AtribuiValorData(DataNula());
    else if (auto* Texto = dynamic_cast<TKvEditChar*>(Edit))
      Texto->SetText({});
  }
  // Calculation starts at the row with TabOrder 1. With the orders 0, 0, 1, 2 it starts at index
  // 2; without such a row the dataset's cursor decides.
  const auto Primeira = std::find_if(FDefinicoes.begin(), FDefinicoes.end(),
                                     [](const TDefinicao& D) { return D.TabOrder == 1; });
  const size_t Inicio = Primeira == FDefinicoes.end() ? static_cast<size_t>(std::max(Definicoes.RecNo() - 1, 0))
                                                      : static_cast<size_t>(Primeira - FDefinicoes.begin());
  for (size_t I = Inicio; I < FDefinicoes.size(); ++I) {
    const TDefinicao& D = FDefinicoes[I];
    if (D.Formula.empty()) continue;
    // A single pass in list order, without following dependents: a formula sees the results of
    // earlier rows, while later ones are still blank.
    AtribuiResultado(D, FInterpretador.AvaliaComMetodo(D.Formula, [this](const std::string& N) { return ValorCampo(N); }));
  }
  FimCalculo();
}

void TKvModelagemDinamica::GuardaEstado(TControl* Controle) {
  // Only the first state counts. Recording again after a definition was applied would save the
  // changed look as the original.
  for (const TEditsJaExistentes& E : FEditsJaExistentes)
    if (E.Controle == Controle) return;
  TEditsJaExistentes E;
  E.Controle = Controle;
  E.Picture = TextoPropriedade(*Controle, "Picture");
  E.Top = Controle->Top();
  E.Left = Controle->Left();
  E.Width = Controle->Width();
  E.Color = Controle->Color();
  E.ParentColor = Controle->ParentColor();
  E.ReadOnly = LePropriedadeOrdinal(Controle, "ReadOnly") != 0;
  if (auto* Janela = dynamic_cast<TWinControl*>(Controle)) E.TabStop = Janela->TabStop();
  if (TKovraProp* Kovra = KovraDe(*Controle)) {
    E.Obrigatorio = Kovra->Obrigatorio();
    E.UsaCorFoco = Kovra->UsaCorFoco();
    E.Label = Kovra->LabelAssociado();
  }
  if (E.Label) {
    E.TopLabel = E.Label->Top();
    E.LeftLabel = E.Label->Left();
    E.CaptionLabel = E.Label->Caption();
  }
  FEditsJaExistentes.push_back(E);
}

void TKvModelagemDinamica::AplicaDefinicaoAoControle(TControl* Controle, const std::string& Campo) {
  // Must come before any change, and also guarantees that the search further down finds an entry.
  GuardaEstado(Controle);
  const TDefinicao* D = nullptr;
  if (Definicoes.Active())
    for (const TDefinicao& Def : FDefinicoes)
      if (Utf8::IguaisSemCaixa(Def.Campo, Campo)) {
        D = &Def;
        break;
      }
  if (D) {
    AplicaDefinicao(*D, *Controle);
    return;
  }
  const auto E = std::find_if(FEditsJaExistentes.begin(), FEditsJaExistentes.end(),
                              [&](const TEditsJaExistentes& X) { return X.Controle == Controle; });
  // For a control that was never altered this puts back what was just recorded, which changes
  // nothing.
  RestauraEstado(*E);
}

// Zero and blank mean not specified, so those properties keep the value the control already has.
void TKvModelagemDinamica::AplicaDefinicao(const TDefinicao& D, TControl& Controle) {
  TLabel* Label = LabelDe(Controle);
  TKovraProp* Kovra = KovraDe(Controle);
  auto* Janela = dynamic_cast<TWinControl*>(&Controle);
  if (!D.Picture.empty()) GravaPropriedadeTexto(&Controle, "Picture", D.Picture);
  if (D.Topo != 0) {
    Controle.SetTop(D.Topo + 13);
    if (Label) Label->SetTop(D.Topo);
  }
  if (D.Esquerda != 0) {
    Controle.SetLeft(D.Esquerda);
    if (Label) Label->SetLeft(D.Esquerda);
  }
  if (D.Tamanho != 0) Controle.SetWidth(D.Tamanho);
  if (D.TabOrder != 0 && Janela) Janela->SetTabOrder(D.TabOrder - 1);
  if (Kovra && !D.Obrigatorio.empty()) Kovra->SetObrigatorio(D.Obrigatorio == "S");
  if (Kovra && !D.Edita.empty()) Kovra->SetUsaCorFoco(D.Edita == "S");
  if (Label && !D.Label.empty()) Label->SetCaption(D.Label);
  // Only an explicit N locks the control; a blank Edita leaves it as it was.
  if (D.Edita == "N") {
    GravaPropriedadeOrdinal(&Controle, "ReadOnly", 1);
    if (Janela) Janela->SetTabStop(false);
    Controle.SetParentColor(true);
  }
}

void TKvModelagemDinamica::RestauraEstado(const TEditsJaExistentes& E) {
  TControl& Controle = *E.Controle;
  if (!E.Picture.empty()) GravaPropriedadeTexto(&Controle, "Picture", E.Picture);
  // The height is not part of the saved state, so the present one is kept.
  Controle.SetBounds(E.Left, E.Top, E.Width, Controle.Height());
  Controle.SetParentColor(E.ParentColor);
  // A control that followed its parent's colour gets that link back instead of a fixed colour.
  if (!E.ParentColor) Controle.SetColor(static_cast<TColor>(E.Color));
  GravaPropriedadeOrdinal(&Controle, "ReadOnly", E.ReadOnly);
  if (auto* Janela = dynamic_cast<TWinControl*>(&Controle)) Janela->SetTabStop(E.TabStop);
  if (TKovraProp* Kovra = KovraDe(Controle)) {
    Kovra->SetObrigatorio(E.Obrigatorio);
    Kovra->SetUsaCorFoco(E.UsaCorFoco);
  }
  if (E.Label) {
    E.Label->SetBounds(E.LeftLabel, E.TopLabel, E.Label->Width(), E.Label->Height());
    E.Label->SetCaption(E.CaptionLabel);
  }
}

// Reopens the definitions with the last command if they were closed, without creating edits.
// Before the first CriaCampos there is no command and the answer is false.
bool TKvModelagemDinamica::TemCampos() {
  if (!Definicoes.Active() && !Definicoes.CommandText.empty()) AbreDefinicoes();
  return Definicoes.Active() && !Definicoes.IsEmpty();
}

// Answers 0 for an unknown name, the value that CriaCampos takes as no parent field.
int TKvModelagemDinamica::LocalizaPkCampo(const std::string& NomeCampo) {
  const TDefinicao* D = Definicao(NomeCampo, true);
  return D ? D->Pk : 0;
}
