/*
 * Shows the installments as rows of edits and writes a row into the dataset as the user leaves one
 * of them. The constructor takes a save point, builds a row per record and sums the total, which
 * then stays fixed. Entering an edit brings the dataset to that installment; leaving it checks the
 * value, carries the change to the later rows and posts through GravaLinha. Confirma therefore
 * only checks, and AbreFParcelamentoFinanceiros goes back to the save point on any result but
 * mrOk.
 */
#include "forms/faturamento/FParcelamentoFinanceiros.h"

#include <cmath>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesData.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/ScrollBox.h"

KV_DEFINE_CLASSE(TFParcelamentoFinanceiros, TForm, )

namespace {

// Row positions in the box, in pixels.
constexpr int TopoPrimeiraLinha = 8, PassoLinha = 25;
constexpr int LarguraCaixaParcelas = 410, LinhasVisiveis = 10;

template <class TEditParcela>
TEditParcela* EditLinha(TFParcelamentoFinanceiros& Form, TScrollBox& Caixa, const std::string& Nome, int Esquerda,
                        int Largura, int Topo) {
  auto* Edit = CriaEm<TEditParcela>(Form, Caixa, Nome);
  Edit->Font()->SetBold(true);
  Edit->Kovra()->SetObrigatorio(true);
  Edit->Kovra()->AplicaPadroesForm();
  Edit->SetBounds(Esquerda, Topo, Largura, Edit->Height());
  return Edit;
}

TKvEditDate* EditDataLinha(TFParcelamentoFinanceiros& Form, TScrollBox& Caixa, const std::string& Nome, int Esquerda,
                           int Topo, TDateTime Data) {
  auto* Edit = EditLinha<TKvEditDate>(Form, Caixa, Nome, Esquerda, 75, Topo);
  Edit->SetTipoPictureDate(dtDDMMAA);
  Edit->AtribuiValorData(Data);
  return Edit;
}

// An empty date is stored as null, not as day zero of the calendar.
void AtribuiData(TField& Campo, TDateTime Data) {
  if (DataVazia(Data)) Campo.Clear();
  else Campo.SetAsDateTime(Data);
}

}  // namespace

// The save point is taken in the initialiser list, ahead of any edit, so going back to it undoes
// the whole dialog. The dataset is held by reference and has to outlive the form.
TFParcelamentoFinanceiros::TFParcelamentoFinanceiros(TComponent* Dono, TKvClientDataSet& Parcelas,
                                                     TDateTime DataEmissao)
    : TForm(Dono), FParcelas(Parcelas), FDataEmissao(DataEmissao), FPontoSalvo(Parcelas.SavePoint()) {
  SetName("FParcelamentoFinanceiros");
  SetCaption("Parcelamento Financeiro");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(LarguraCaixaParcelas + 16);
  SbParcelas = CriaEm<TScrollBox>(*this, *this, "SbParcelas");
  SbParcelas->SetBounds(8, 8, LarguraCaixaParcelas, TopoPrimeiraLinha * 2 + PassoLinha * LinhasVisiveis);
  for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) {
    Linhas.push_back(CriaLinha(Linhas.size()));
    FTotal += Parcelas.FieldByName("VALORTOTAL").AsBCD();
  }
  Parcelas.First();
  BtnConfirma = CriaEm<TButton>(*this, *this, "BtnConfirma");
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela = CriaEm<TButton>(*this, *this, "BtnCancela");
  BtnCancela->SetCaption("C&ancelar");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  const int TopoBotoes = SbParcelas->Top() + SbParcelas->Height() + 8;
  BtnConfirma->SetBounds(LarguraCaixaParcelas / 2 - 92, TopoBotoes, 90, 25);
  BtnCancela->SetBounds(LarguraCaixaParcelas / 2 + 18, TopoBotoes, 90, 25);
  SetClientHeight(TopoBotoes + 25 + 8);
  if (!Linhas.empty()) SetActiveControl(Linhas.front().EdVencimento);
}

// The handlers capture the index and not a pointer to the row, because Linhas may move its
// elements while the constructor is still filling it. The installment number names the controls
// and is the key EditaParcela locates by, so each record needs its own.
TFParcelamentoFinanceiros::TLinha TFParcelamentoFinanceiros::CriaLinha(size_t Indice) {
  const int Numero = FParcelas.FieldByName("NUMERODAPARCELA").AsInteger();
  const int Topo = TopoPrimeiraLinha + PassoLinha * static_cast<int>(Indice);
  const std::string K = std::to_string(Numero);
  TLinha L{.Numero = Numero};
  L.EnParcela = CriaEm<TKvEditNum>(*this, *SbParcelas, "EnParcela" + K);
  L.EnParcela->AtribuiPicture("999");
  L.EnParcela->Font()->SetBold(true);
  L.EnParcela->SetReadOnly(true);
  L.EnParcela->SetTabStop(false);
  L.EnParcela->AtribuiAsFloat(Numero);
  L.EnParcela->SetBounds(7, Topo, 37, L.EnParcela->Height());
  L.EdVencimento = EditDataLinha(*this, *SbParcelas, "EdVencimento" + K, 51, Topo,
                                 FParcelas.FieldByName("DATAVENCIMENTO").AsDateTime());
  L.EdPrevisao = EditDataLinha(*this, *SbParcelas, "EdPrevisao" + K, 134, Topo,
                               FParcelas.FieldByName("DATAPREVISAO").AsDateTime());
  L.EnValor = EditLinha<TKvEditNum>(*this, *SbParcelas, "EnValor" + K, 217, 173, Topo);
  L.EnValor->AtribuiPicture("9.999.999.999.999,99");
  L.EnValor->SetAceitaNegativos(false);
  L.EnValor->AtribuiAsBCD(FParcelas.FieldByName("VALORTOTAL").AsBCD());
  for (TWinControl* Edit : {static_cast<TWinControl*>(L.EdVencimento), static_cast<TWinControl*>(L.EdPrevisao),
                            static_cast<TWinControl*>(L.EnValor)})
    Edit->OnEnter = [this, Indice](TComponent*) { EditaParcela(Indice); };
  L.EdVencimento->OnExit = [this, Indice](TComponent*) { SaiVencimento(Indice); };
  L.EdPrevisao->OnExit = [this, Indice](TComponent*) { SaiPrevisao(Indice); };
  L.EnValor->OnExit = [this, Indice](TComponent*) { SaiValor(Indice); };
  return L;
}

void TFParcelamentoFinanceiros::EditaParcela(size_t Indice) {
  // Pending changes of another installment are posted before moving; a call for the current one
  // does not move. GravaLinha relies on the edit mode this leaves.
  if (FParcelas.FieldByName("NUMERODAPARCELA").AsInteger() != Linhas[Indice].Numero) {
    if (FParcelas.EmEdicao()) FParcelas.Post();
    FParcelas.Locate("NUMERODAPARCELA", {TValor::Inteiro32(Linhas[Indice].Numero)}, 0);
  }
  if (!FParcelas.EmEdicao()) FParcelas.Edit();
}

bool TFParcelamentoFinanceiros::DataAceita(const TKvEditDate& Edit) const {
  const TDateTime Data = Edit.LeValorData();
  // An empty date passes here, being left to the required-field check in Confirma; the issue date
  // itself is accepted.
  return DataVazia(Data) || Data >= FDataEmissao;
}

bool TFParcelamentoFinanceiros::ValorAceito(size_t Indice) const {
  // Compared in cents, with equality allowed: of 1000,00 with 400,00 in the first row, the second
  // may take up to 600,00.
  return Linhas[Indice].EnValor->LeAsBCD().ComEscala(2) <= Resto(Indice);
}

bool TFParcelamentoFinanceiros::Recusa(const std::string& Texto) {
  Mensagem(Texto, 1);
  MantemFoco();
  return false;
}

bool TFParcelamentoFinanceiros::ConfereData(const TKvEditDate& Edit) {
  return DataAceita(Edit) || Recusa("A Data de Vencimento não pode ser inferior a Data de Emissão do Título.");
}

// Reads the edits and not the dataset, so it sees values not yet posted. With a total of 1000,00
// and 300,00 in each of rows 0 and 1, row 2 gets 400,00.
TDecimal TFParcelamentoFinanceiros::Resto(size_t Indice) const {
  TDecimal Resto = FTotal;
  for (size_t I = 0; I < Indice; ++I) Resto -= Linhas[I].EnValor->LeAsBCD();
  return Resto.ComEscala(2);
}

bool TFParcelamentoFinanceiros::ConfereValor(size_t Indice) {
  return ValorAceito(Indice) ||
         Recusa("Valor não pode ser maior que " + Utf8::Apara(StrPicture(20, 2, Resto(Indice).ParaReal())) + ".");
}

void TFParcelamentoFinanceiros::SaiVencimento(size_t Indice) {
  const TLinha& L = Linhas[Indice];
  if (!ConfereData(*L.EdVencimento)) return;
  const TDateTime Anterior = L.EdVencimento->ValorEntrada();
  const TDateTime Nova = L.EdVencimento->LeValorData();
  if (Nova != Anterior && !DataVazia(Nova)) {
    L.EdPrevisao->AtribuiValorData(ProximoDiaUtilEmpresa(Nova));
    // The distance in whole days, negative when the date moves back: from the 10th to the 15th
    // gives 5, which is added to each later due date. With no earlier date the distance is 0, so
    // just this row's expected date follows.
    const double Dias = DataVazia(Anterior) ? 0 : std::trunc(Nova - Anterior);
    for (size_t I = Indice + 1; Dias != 0 && I < Linhas.size(); ++I) {
      const TDateTime Vencimento = Linhas[I].EdVencimento->LeValorData() + Dias;
      Linhas[I].EdVencimento->AtribuiValorData(Vencimento);
      Linhas[I].EdPrevisao->AtribuiValorData(ProximoDiaUtilEmpresa(Vencimento));
      GravaLinha(I);
    }
  }
  // Comes last, so the dataset ends on the row being left and not on the last shifted one.
  GravaLinha(Indice);
}

void TFParcelamentoFinanceiros::SaiPrevisao(size_t Indice) {
  TKvEditDate& Edit = *Linhas[Indice].EdPrevisao;
  if (!ConfereData(Edit)) return;
  if (TDateTime Data = Edit.LeValorData(); Data != Edit.ValorEntrada() && !DataVazia(Data)) {
    VerificaDiaUtil(Data, "N", "N", KvAmbiente().PkEmpresa(), 0);
    // The edit takes what Data holds after the business-day check; no other row is shifted.
    Edit.AtribuiValorData(Data);
  }
  GravaLinha(Indice);
}

void TFParcelamentoFinanceiros::SaiValor(size_t Indice) {
  const TLinha& L = Linhas[Indice];
  if (!ConfereValor(Indice)) return;
  const TDecimal Valor = L.EnValor->LeAsBCD().ComEscala(2);
  const TDecimal Entrada = TDecimal::DeReal(L.EnValor->ValorEntrada(), 2);
  const bool Ultima = Indice + 1 == Linhas.size();
  // The last row has none after it to absorb a difference, so a changed value gives way to the
  // remainder and the sum stays at FTotal.
  if (Valor != Entrada && Ultima) L.EnValor->AtribuiAsBCD(Resto(Indice));
  GravaLinha(Indice);
  // An unchanged value returns here, so tabbing through the rows keeps a split typed by hand.
  if (Valor == Entrada || Ultima) return;
  // The later installments share what this one leaves of the rest, each
  // rounded to cents, the last the remainder.
  const TDecimal Sobra = Resto(Indice) - Valor;
  // The divisor is at least 1, the last row having returned above. For 50,00 left over three rows,
  // Parte is 16,67 and the last gets 50,00 - 33,34 = 16,66.
  const TDecimal Parte =
      TDecimal::Quociente(Sobra, TDecimal(static_cast<int64_t>(Linhas.size() - Indice - 1), 0), 2);
  TDecimal Repartido;
  for (size_t I = Indice + 1; I < Linhas.size(); ++I) {
    const TDecimal Sua = I + 1 == Linhas.size() ? Sobra - Repartido : Parte;
    Repartido += Sua;
    Linhas[I].EnValor->AtribuiAsBCD(Sua);
    GravaLinha(I);
  }
}

// Ends with a post, so the next write needs EditaParcela again. The expected date also fills the
// two DATAPRAZO fields, and one value fills all three value fields.
void TFParcelamentoFinanceiros::GravaLinha(size_t Indice) {
  EditaParcela(Indice);
  const TLinha& L = Linhas[Indice];
  AtribuiData(FParcelas.FieldByName("DATAVENCIMENTO"), L.EdVencimento->LeValorData());
  for (const char* Campo : {"DATAPREVISAO", "DATAPRAZODESCONTO", "DATAPRAZOMULTA"})
    AtribuiData(FParcelas.FieldByName(Campo), L.EdPrevisao->LeValorData());
  for (const char* Campo : {"VALORTOTAL", "VALORPARCELA", "VALOREMABERTOPARCELA"})
    FParcelas.FieldByName(Campo).SetAsBCD(L.EnValor->LeAsBCD().ComEscala(2));
  FParcelas.Post();
}

// Writes nothing, the rows having been posted on exit. The checks run again over all rows because
// shifting dates and sharing values fill edits the user may not have visited.
void TFParcelamentoFinanceiros::Confirma() {
  if (!ValidaCamposObrigatorios(*SbParcelas)) return;
  // A refused row was told when it was left, and kept the focus.
  for (size_t I = 0; I < Linhas.size(); ++I)
    if (!DataAceita(*Linhas[I].EdVencimento) || !DataAceita(*Linhas[I].EdPrevisao) || !ValorAceito(I)) return;
  SetModalResult(mrOk);
}

void AbreFParcelamentoFinanceiros(TKvClientDataSet& Parcelas, TDateTime DataEmissao) {
  if (!Parcelas.Active() || Parcelas.IsEmpty()) return;
  // No owner is given, so the unique_ptr alone frees the form, after PontoSalvo has been read.
  auto Form = std::make_unique<TFParcelamentoFinanceiros>(nullptr, Parcelas, DataEmissao);
  if (ExibeModal(*Form) != mrOk) Parcelas.SetSavePoint(Form->PontoSalvo());
}
