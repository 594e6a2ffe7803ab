/*
 * Splits an item's quantity over lines of days, date and quantity, built as controls at run time
 * inside a scrolling box. AbreManPrazosEntrega drives it: the form is constructed, CarregaLinhas
 * turns dataset rows into lines, ShowModal runs the editing, and GravaLinhas writes back after a
 * confirmation. While editing, days and date are derived from each other, and a changed quantity
 * may add a line or, at zero, remove one. The parallel control lists are the shared state, so they
 * must grow, shrink and be renumbered together. FDataReferencia carries the latest working date
 * from one edit to the next and seeds new lines.
 */
#include "forms/faturamento/ManPrazosEntrega.h"

#include <cmath>
#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "regras/faturamento/PrazosEntrega.h"

KV_DEFINE_CLASSE(TManPrazosEntrega, TForm, )

namespace {

namespace RPE = RegrasPrazosEntrega;

// Columns of a line: left and width; the exit kinds follow the quantity.
constexpr int AlturaLinhaPrazo = 26, LinhasVisiveisPrazo = 8;
// A column starts 4 pixels after the previous one ends, 6 before the exit kind: 6 + 32 + 4 = 42
// for the days, 186 + 130 + 6 = 322 for the exit kind. Changing a width means moving the columns
// to its right and the narrow form width in the constructor.
constexpr int XNumero = 6, WNumero = 32, XDias = 42, WDias = 44, XData = 90, WData = 92, XQuantidade = 186,
              WQuantidade = 130, XTipoSaida = 322, WTipoSaida = 70, XDescricaoSaida = 396, WDescricaoSaida = 170;

// Titles are placed on the form, not in the scrolling box, so they stay put while the lines scroll
// beneath them.
void TituloPrazo(TManPrazosEntrega& F, const char* Nome, const char* Caption, int X) {
  auto* L = CriaEm<TLabel>(F, F, Nome);
  L->SetCaption(Caption);
  L->SetBounds(X, 8, 80, 16);
}

// The whole part of a date is the day and the fraction the time, so 45000.75 becomes 45000.
// Comparisons and differences between days rely on this.
TDateTime SoData(TDateTime Data) { return std::floor(Data); }

}  // namespace

// Whether exit kinds are shown is settled here, before a line exists, and must not change
// afterwards: without them FDBLCBTipoSaida and FECTipoSaida stay empty, so code indexing them
// tests FMostraTipoSaida first.
TManPrazosEntrega::TManPrazosEntrega(TComponent* AOwner, const TArgumentosPrazosEntrega& Argumentos)
    : TForm(AOwner),
      FArgumentos(Argumentos),
      FMostraTipoSaida(Argumentos.Tipo == "S" && !Argumentos.CampoTipoSaida.empty() &&
                       CampoConfiguracaoLoja("UsaConfirmacaoEntrega").AsString() == "S"),
      FDiasUteis(CampoConfiguracaoLoja("PrazoEntregaEmDiasUteis").AsString() == "S") {
  FArgumentos.DataEmissao = SoData(Argumentos.DataEmissao);
  // The reference date starts at the document's delivery date, or at the emission when there is
  // none. Loading and editing move it later on.
  FDataReferencia = DataVazia(Argumentos.DataEntrega) ? FArgumentos.DataEmissao : SoData(Argumentos.DataEntrega);
  SetName("ManPrazosEntrega");
  SetCaption("Definição dos Prazos de Entrega");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  // Without exit kinds the form is narrowed.
  SetClientWidth(FMostraTipoSaida ? XDescricaoSaida + WDescricaoSaida + 30 : 352);
  TituloPrazo(*this, "LNumero", "Num.", XNumero);
  TituloPrazo(*this, "LDias", "Dias", XDias);
  TituloPrazo(*this, "LData", "Data", XData);
  TituloPrazo(*this, "LQuantidade", "Quantidade", XQuantidade);
  if (FMostraTipoSaida) TituloPrazo(*this, "LTipoSaida", "Tipo de Saída", XTipoSaida);
  SBLinhas = CriaEm<TScrollBox>(*this, *this, "SBLinhas");
  SBLinhas->SetBounds(0, 26, ClientWidth(), AlturaLinhaPrazo * LinhasVisiveisPrazo + 4);
  // The rest of the layout hangs from the box: it starts at 26 and is 26 * 8 + 4 = 212 high, so
  // the buttons sit at 248 and the form is 283 high.
  const int Botoes = SBLinhas->Top() + SBLinhas->Height() + 10;
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { SetModalResult(mrCancel); });
  BtnCancela->SetCancel(true);
  BtnConfirma->SetParent(this);
  BtnCancela->SetParent(this);
  BtnConfirma->SetBounds(ClientWidth() - 196, Botoes, 90, 25);
  BtnCancela->SetBounds(ClientWidth() - 100, Botoes, 90, 25);
  SetClientHeight(Botoes + 35);
  if (FArgumentos.SomenteLeitura) {
    BtnConfirma->SetVisible(false);
    BtnCancela->SetCaption("Fechar");
  }
  // Disabling waits for the form to show because the lines are added by CarregaLinhas after the
  // constructor has ended. The focus goes to the cancel button when read-only, since the confirm
  // button is hidden then.
  OnShow = [this](TComponent*) {
    SetActiveControl(FArgumentos.SomenteLeitura ? BtnCancela : BtnConfirma);
    if (!FArgumentos.SomenteLeitura) return;
    for (TControl* C : SBLinhas->Controls()) C->SetEnabled(false);
  };
  FinalizaCarga();
}

// Finds the line by control identity, because a line's index changes when one above it is removed.
// A control that is no longer in the lists gives the number of lines, which the event methods take
// as nothing to do.
size_t TManPrazosEntrega::IndiceLinha(const TControl* Controle) const {
  for (size_t I = 0; I < FENQuantidade.size(); ++I)
    if (Controle == FENNumero[I] || Controle == FENDias[I] || Controle == FEDData[I] || Controle == FENQuantidade[I] ||
        (FMostraTipoSaida && Controle == FDBLCBTipoSaida[I]))
      return I;
  return FENQuantidade.size();
}

// Names and shown numbers count from 1 while the lists count from 0, so index 0 gets ENNumero1.
// The names must be free beforehand, which is why RemoveLinha clears those of the removed line
// before renumbering.
void TManPrazosEntrega::NomeiaLinha(size_t Linha) {
  const std::string N = std::to_string(Linha + 1);
  FENNumero[Linha]->SetName("ENNumero" + N);
  FENNumero[Linha]->AtribuiAsInteger(static_cast<int64_t>(Linha + 1));
  FENDias[Linha]->SetName("ENDias" + N);
  FEDData[Linha]->SetName("EDData" + N);
  FENQuantidade[Linha]->SetName("ENQuantidade" + N);
  if (!FMostraTipoSaida) return;
  FDBLCBTipoSaida[Linha]->SetName("DBLCBTipoSaida" + N);
  FECTipoSaida[Linha]->SetName("ECTipoSaida" + N);
}

void TManPrazosEntrega::PosicionaLinha(size_t Linha) {
  // Positions are relative to the visible part of the box, hence the scroll offset: index 10 with
  // the box scrolled by 60 goes to 2 + 260 - 60 = 202.
  const int Y = 2 + static_cast<int>(Linha) * AlturaLinhaPrazo - SBLinhas->Posicao();
  FENNumero[Linha]->SetBounds(XNumero, Y, WNumero, 21);
  FENDias[Linha]->SetBounds(XDias, Y, WDias, 21);
  FEDData[Linha]->SetBounds(XData, Y, WData, 21);
  FENQuantidade[Linha]->SetBounds(XQuantidade, Y, WQuantidade, 21);
  if (!FMostraTipoSaida) return;
  FDBLCBTipoSaida[Linha]->SetBounds(XTipoSaida, Y, WTipoSaida, 21);
  FECTipoSaida[Linha]->SetBounds(XDescricaoSaida, Y, WDescricaoSaida, 21);
}

// Builds one empty line and returns its index; the values are left to the caller. The order
// matters: the controls enter the lists before naming and positioning, which reach them by index,
// and the exit and validation handlers are attached last.
size_t TManPrazosEntrega::AdicionaLinha() {
  const size_t Linha = FENQuantidade.size();
  auto* Numero = CriaEm<TKvEditNum>(*this, *SBLinhas, "");
  Numero->AtribuiPicture("99");
  Numero->SetReadOnly(true);
  Numero->SetTabStop(false);
  auto* Dias = CriaEm<TKvEditNum>(*this, *SBLinhas, "");
  Dias->AtribuiPicture("999");
  Dias->SetAceitaNegativos(false);
  auto* Data = CriaEm<TKvEditDate>(*this, *SBLinhas, "");
  Data->SetAnoQuatroCasa(true);
  Data->Kovra()->SetObrigatorio(true);
  auto* Quantidade = CriaEm<TKvEditNum>(*this, *SBLinhas, "");
  Quantidade->AtribuiPicture(FArgumentos.Mascara);
  Quantidade->SetAceitaNegativos(false);
  Dias->Kovra()->AplicaPadroesForm();
  Data->Kovra()->AplicaPadroesForm();
  Quantidade->Kovra()->AplicaPadroesForm();
  FENNumero.push_back(Numero);
  FENDias.push_back(Dias);
  FEDData.push_back(Data);
  FENQuantidade.push_back(Quantidade);
  if (FMostraTipoSaida) {
    auto* Tipo = CriaCaixaSelecao(this, "", "TiposSaidaProduto");
    Tipo->SetParent(SBLinhas);
    Tipo->KeyFieldAssociado = "DESCRICAO";
    auto* Descricao = CriaEm<TEdit>(*this, *SBLinhas, "");
    Descricao->SetReadOnly(true);
    Descricao->SetTabStop(false);
    Tipo->AtribuiEditAssociado(Descricao);
    Tipo->Kovra()->AplicaPadroesForm();
    // A new line starts with exit kind 1. CarregaLinhas replaces it when the row holds a kind
    // other than 0.
    Tipo->AtribuiValorChave(TValor::Inteiro32(1));
    FDBLCBTipoSaida.push_back(Tipo);
    FECTipoSaida.push_back(Descricao);
  }
  // Both calls look the controls up in the lists, so they must follow the push_back calls above.
  NomeiaLinha(Linha);
  PosicionaLinha(Linha);
  // Lines come after the form's building: each control ends its own.
  for (TComponent* C : std::initializer_list<TComponent*>{Numero, Dias, Data, Quantidade}) C->FinalizaCarga();
  if (FMostraTipoSaida) {
    FDBLCBTipoSaida.back()->FinalizaCarga();
    FECTipoSaida.back()->FinalizaCarga();
  }
  // The box shows the line whose control takes the focus.
  std::vector<TWinControl*> Editaveis{Dias, Data, Quantidade};
  if (FMostraTipoSaida) Editaveis.push_back(FDBLCBTipoSaida.back());
  // The handler already on the control is captured before being replaced and still runs first, so
  // what the control did on entry is kept.
  for (TWinControl* C : Editaveis)
    C->OnEnter = [this, C, Entra = C->OnEnter](TComponent* S) {
      if (Entra) Entra(S);
      SBLinhas->ScrollInView(*C);
    };
  // The handlers capture the control and ask for its index when they run. A captured index would
  // point to the wrong line after a removal above it.
  Dias->OnExit = [this, Dias](TComponent*) { SaiDias(IndiceLinha(Dias)); };
  Data->OnExit = [this, Data](TComponent*) { SaiData(IndiceLinha(Data)); };
  Data->SetOnValida([this, Data](TComponent*, bool& Valido) { ValidaData(IndiceLinha(Data), Valido); });
  Quantidade->SetOnValida(
      [this, Quantidade](TComponent*, bool& Valido) { ValidaQuantidade(IndiceLinha(Quantidade), Valido); });
  Quantidade->OnExit = [this, Quantidade](TComponent*) { SaiQuantidade(IndiceLinha(Quantidade)); };
  return Linha;
}

std::vector<long double> TManPrazosEntrega::Quantidades() const {
  std::vector<long double> R;
  for (const TKvEditNum* Q : FENQuantidade) R.push_back(Q->LeAsFloat());
  return R;
}

// Calendar days, or with PrazoEntregaEmDiasUteis the working days after the
// emission up to the date, as SomaPrazoEntrega counts them.
int TManPrazosEntrega::DiasAte(TDateTime Data) const {
  const TDateTime Emissao = FArgumentos.DataEmissao;
  Data = SoData(Data);
  // Emission on day 100 and delivery on day 105 give 5 calendar days. A date on or before the
  // emission uses the plain difference in both modes, so it gives zero or a negative number.
  // Rounding absorbs floating-point residue in the subtraction.
  if (!FDiasUteis || Data <= Emissao) return static_cast<int>(std::lround(Data - Emissao));
  return ContaDiasUteis("N", "N", Emissao + 1, Data + 1);
}

// Counterpart of DiasAte: turns a number of days back into a date, from the same emission date.
TDateTime TManPrazosEntrega::DataDosDias(int Dias) const { return SomaPrazoEntrega(Dias, FArgumentos.DataEmissao); }

// The days continue the lines before; the date is the emission moved by them,
// so days and date agree in calendar or working days alike.
size_t TManPrazosEntrega::NovaLinha() {
  std::vector<int> Anteriores;
  for (const TKvEditNum* D : FENDias) Anteriores.push_back(static_cast<int>(D->LeAsFloat()));
  // The remainder and the earlier days are gathered before AdicionaLinha, so the new line's empty
  // values do not take part. The index passed is one past the last existing line.
  const long double Resto = RPE::Restante(FArgumentos.Quantidade, Quantidades(), FENQuantidade.size());
  const size_t Linha = AdicionaLinha();
  const int Dias = RPE::DiasNovaLinha(Anteriores, DiasAte(FDataReferencia));
  FENDias[Linha]->AtribuiAsInteger(Dias);
  FEDData[Linha]->AtribuiValorData(DataDosDias(Dias));
  FENQuantidade[Linha]->AtribuiAsFloat(Resto);
  return Linha;
}

// Appends one line per row, so it is meant to run once, on a form without lines. The stored date
// rules here and the days are counted from it, the reverse of NovaLinha.
void TManPrazosEntrega::CarregaLinhas(TKvClientDataSet& Prazos) {
  const TArgumentosPrazosEntrega& A = FArgumentos;
  for (Prazos.First(); !Prazos.Eof(); Prazos.Next()) {
    const size_t Linha = AdicionaLinha();
    const TDateTime Data = SoData(Prazos.FieldByName(A.CampoData).AsDateTime());
    FEDData[Linha]->AtribuiValorData(Data);
    FENDias[Linha]->AtribuiAsInteger(DiasAte(Data));
    FENQuantidade[Linha]->AtribuiAsFloat(Prazos.FieldByName(A.CampoQuantidade).AsFloat());
    if (FMostraTipoSaida && Prazos.FieldByName(A.CampoTipoSaida).AsInteger() != 0)
      FDBLCBTipoSaida[Linha]->AtribuiValorChave(TValor::Inteiro32(Prazos.FieldByName(A.CampoTipoSaida).AsInteger()));
    // The reference ends as the latest of its starting date and the loaded dates: starting at day
    // 110, rows on days 108 and 115 leave 115.
    if (Data > FDataReferencia) FDataReferencia = Data;
  }
  // An empty schedule still gets one line. From here on the form holds at least one, which
  // Confirma relies on to set the focus.
  if (FENQuantidade.empty()) NovaLinha();
}

// Reuses existing rows in three passes: quantities are zeroed, the lines are written over the rows
// from the first on, and rows still at zero are deleted. With four rows and two lines, rows three
// and four stay at zero and go. A line whose quantity is zero leaves no row either.
void TManPrazosEntrega::GravaLinhas(TKvClientDataSet& Prazos) {
  const TArgumentosPrazosEntrega& A = FArgumentos;
  for (Prazos.First(); !Prazos.Eof(); Prazos.Next()) {
    Prazos.Edit();
    Prazos.FieldByName(A.CampoQuantidade).SetAsFloat(0);
    Prazos.Post();
  }
  Prazos.First();
  for (size_t Linha = 0; Linha < FENQuantidade.size(); ++Linha) {
    // Once the existing rows run out, the remaining lines are appended; after an appended row is
    // posted, Next reaches the end again.
    if (Prazos.Eof())
      Prazos.Append();
    else
      Prazos.Edit();
    Prazos.FieldByName(A.CampoNumero).SetAsInteger(static_cast<int>(Linha + 1));
    Prazos.FieldByName(A.CampoData).SetAsDateTime(FEDData[Linha]->LeValorData());
    Prazos.FieldByName(A.CampoQuantidade).SetAsFloat(static_cast<double>(FENQuantidade[Linha]->LeAsFloat()));
    if (FMostraTipoSaida) Prazos.FieldByName(A.CampoTipoSaida).SetAsInteger(ChaveEscolhida(*FDBLCBTipoSaida[Linha]));
    Prazos.Post();
    Prazos.Next();
  }
  // Deleting brings the following row under the cursor, so the loop advances only when it keeps a
  // row; advancing after a deletion would skip one.
  for (Prazos.First(); !Prazos.Eof();)
    if (Prazos.FieldByName(A.CampoQuantidade).AsFloat() == 0)
      Prazos.Delete();
    else
      Prazos.Next();
}

// Changed days recompute the date of this line and of the lines below, each from its own days. The
// days below stay as they are, and the reference ends on the last line's date.
void TManPrazosEntrega::SaiDias(size_t Linha) {
  if (Linha >= FENDias.size() || FENDias[Linha]->LeAsFloat() == FENDias[Linha]->ValorEntrada()) return;
  for (size_t I = Linha; I < FENDias.size(); ++I) {
    FDataReferencia = DataDosDias(static_cast<int>(FENDias[I]->LeAsFloat()));
    FEDData[I]->AtribuiValorData(FDataReferencia);
  }
}

// A changed date updates the days of its own line and the reference, leaving the other lines
// alone. An empty or unchanged date does nothing.
void TManPrazosEntrega::SaiData(size_t Linha) {
  if (Linha >= FEDData.size()) return;
  TKvEditDate& Edit = *FEDData[Linha];
  TDateTime Data = Edit.LeValorData();
  if (DataVazia(Data) || Data == Edit.ValorEntrada()) return;
  const bool Compra = FArgumentos.Tipo == "E";
  // Purchases check the day against the own company's key, other types against the entity in the
  // arguments. The local date goes back into the editor afterwards, so an adjustment made by the
  // check reaches both the editor and the days.
  VerificaDiaUtil(Data, FArgumentos.Sabado, FArgumentos.Domingo,
                  Compra ? KvAmbiente().PkEmpresa() : FArgumentos.Entidade, Compra ? 0 : 1);
  Edit.AtribuiValorData(Data);
  FDataReferencia = Data;
  FENDias[Linha]->AtribuiAsInteger(DiasAte(Data));
}

void TManPrazosEntrega::ValidaData(size_t Linha, bool& Valido) {
  if (Linha >= FEDData.size()) return;
  const TDateTime Data = FEDData[Linha]->LeValorData();
  // The emission day itself is accepted: with emission on day 100, 100 passes and 99 is refused.
  // An empty date passes here and is left to the mandatory check in Confirma.
  if (DataVazia(Data) || SoData(Data) >= FArgumentos.DataEmissao) return;
  Mensagem("A Data de Entrega não pode ser inferior a Data de Emissão.", 1);
  Valido = false;
}

// Runs the quantity rule on a value that changed since the field was entered. While Confirma
// validates the form it stays out, so that check cannot add lines or rewrite quantities.
void TManPrazosEntrega::ValidaQuantidade(size_t Linha, bool& Valido) {
  if (FConfirmando || Linha >= FENQuantidade.size() ||
      FENQuantidade[Linha]->LeAsFloat() == FENQuantidade[Linha]->ValorEntrada())
    return;
  const RPE::TAjusteLinha Ajuste = RPE::AjustaQuantidade(FArgumentos.Quantidade, Quantidades(), Linha);
  // The two outcomes are independent: one puts the adjusted quantity in the field and keeps the
  // focus there, the other opens a further line for the remainder.
  if (Ajuste.MantemFoco) {
    FENQuantidade[Linha]->AtribuiAsFloat(Ajuste.Quantidade);
    Valido = false;
  }
  if (Ajuste.NovaLinha) NovaLinha();
}

void TManPrazosEntrega::SaiQuantidade(size_t Linha) {
  if (Linha >= FENQuantidade.size() || RPE::EmDezMilesimos(FENQuantidade[Linha]->LeAsFloat()) != 0) return;
  // The last remaining line is not removed but reset to zero days, the emission date and the
  // item's full quantity, so the lists do not become empty.
  if (FENQuantidade.size() == 1) {
    FENDias[0]->AtribuiAsInteger(0);
    FEDData[0]->AtribuiValorData(FArgumentos.DataEmissao);
    FENQuantidade[0]->AtribuiAsFloat(FArgumentos.Quantidade);
    FENDias[0]->SetFocus();
    return;
  }
  RemoveLinha(Linha);
  // The focus moves to the line above, or to the new first line when the first was removed:
  // removing index 2 focuses 1, removing 0 focuses 0.
  FENQuantidade[Linha > 0 ? Linha - 1 : 0]->SetFocus();
}

// The line's controls are hidden and unnamed, left to the form to free: the
// removal runs from its own quantity's exit.
void TManPrazosEntrega::RemoveLinha(size_t Linha) {
  std::vector<TControl*> Controles{FENNumero[Linha], FENDias[Linha], FEDData[Linha], FENQuantidade[Linha]};
  if (FMostraTipoSaida) {
    Controles.push_back(FDBLCBTipoSaida[Linha]);
    Controles.push_back(FECTipoSaida[Linha]);
  }
  for (TControl* C : Controles) {
    C->SetName("");
    C->SetVisible(false);
    C->SetEnabled(false);
  }
  // The same position is erased from each list in use, which keeps index i pointing at one line's
  // controls throughout.
  const auto Tira = [Linha](auto& Lista) { Lista.erase(Lista.begin() + static_cast<std::ptrdiff_t>(Linha)); };
  Tira(FENNumero);
  Tira(FENDias);
  Tira(FEDData);
  Tira(FENQuantidade);
  if (FMostraTipoSaida) {
    Tira(FDBLCBTipoSaida);
    Tira(FECTipoSaida);
  }
  // Lines below move up one place: removing index 1 of five turns 2, 3 and 4 into 1, 2 and 3, with
  // new names, numbers and positions. Going upwards frees each name before the next line takes it.
  for (size_t I = Linha; I < FENQuantidade.size(); ++I) {
    NomeiaLinha(I);
    PosicionaLinha(I);
  }
}

void TManPrazosEntrega::Confirma() {
  // A line's quantity rule follows what is typed, not this check.
  FConfirmando = true;
  const bool Preenchidos = ValidaCamposObrigatorios(*this);
  FConfirmando = false;
  if (!Preenchidos) return;
  // The lines must add up to the item's quantity before the form closes with mrOk; otherwise it
  // stays open with the focus on the first quantity.
  if (!RPE::SomaConfere(FArgumentos.Quantidade, Quantidades())) {
    Mensagem("Quantidade Prevista para Entrega diferente da Quantidade do Item", 1);
    FENQuantidade.front()->SetFocus();
    return;
  }
  SetModalResult(mrOk);
}

void AbreManPrazosEntrega(TComponent* Dono, TKvClientDataSet& Prazos, const std::string& CampoNumero,
                          const std::string& CampoData, const std::string& CampoQuantidade, long double Quantidade,
                          const std::string& Mascara, TDateTime DataEmissao, TDateTime DataEntrega,
                          const std::string& Sabado, const std::string& Domingo, int Entidade, bool SomenteLeitura,
                          const std::string& Tipo, const std::string& CampoTipoSaida) {
  // The quantity is rounded to four decimals before the form sees it, so later comparisons work on
  // that value. The unique_ptr frees the form on each way out.
  std::unique_ptr<TManPrazosEntrega> Form(new TManPrazosEntrega(
      Dono, {.CampoNumero = CampoNumero,
             .CampoData = CampoData,
             .CampoQuantidade = CampoQuantidade,
             .Quantidade = static_cast<long double>(Arredonda(4, Quantidade)),
             .Mascara = Mascara,
             .DataEmissao = DataEmissao,
             .DataEntrega = DataEntrega,
             .Sabado = Sabado,
             .Domingo = Domingo,
             .Entidade = Entidade,
             .SomenteLeitura = SomenteLeitura,
             .Tipo = Tipo,
             .CampoTipoSaida = CampoTipoSaida}));
  Form->CarregaLinhas(Prazos);
  // Cancelling or read-only use returns before GravaLinhas, leaving the schedule rows as they
  // were.
  if (Form->ShowModal() != mrOk || SomenteLeitura) return;
  Form->GravaLinhas(Prazos);
}
