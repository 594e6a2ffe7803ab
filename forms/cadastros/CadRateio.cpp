#include "forms/cadastros/CadRateio.h"

#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"

namespace {

// Percentages have six decimals.
constexpr int CasasPercentual = 6;
const TDecimal Cem(100, 0);

bool Completo(const TDecimal& Total) { return Total.ComEscala(CasasPercentual) == Cem; }
constexpr int AlturaTotal = 28;

bool Editando(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

// Chains Fn after what the event did before.
template <class TEvento, class F>
void Acrescenta(TEvento& Evento, F Fn) {
  Evento = [Anterior = Evento, Fn](auto&&... Args) {
    if (Anterior) Anterior(Args...);
    Fn();
  };
}

}  // namespace

TCadRateio::TCadRateio(TComponent* Dono, const DefinicaoTela& Definicao, const DefinicaoRateio& Rateio)
    : TTelaGenerica(Dono, Definicao), FRateio(Rateio) {
  TDetalhe& L = Linhas();
  auto* Rotulo = CriaEm<TLabel>(*this, *L.Grupo, "LbTotalRateado");
  Rotulo->SetCaption("% Total Rateado");
  EdTotalRateado = CriaEm<TKvEditNum>(*this, *L.Grupo, "EdTotalRateado");
  EdTotalRateado->AtribuiPicture("999,999999");
  EdTotalRateado->SetReadOnly(true);
  EdTotalRateado->SetTabStop(false);
  // A line under the lines' grid.
  const int Topo = L.Grupo->Height();
  L.Grupo->SetHeight(Topo + AlturaTotal);
  SetClientHeight(ClientHeight() + AlturaTotal);
  EdTotalRateado->SetBounds(L.Grupo->Width() - 106, Topo - 8, 96, 22);
  Rotulo->SetLeft(EdTotalRateado->Left() - 4 - Rotulo->Width());
  Rotulo->SetTop(Topo - 4);

  Acrescenta(DataSet().AfterScroll, [this] { MostraTotal(); });
  Acrescenta(L.DataSet.AfterInsert, [this] { NovaLinha(); });
  Acrescenta(L.DataSet.AfterPost, [this] { MostraTotal(); });
  Acrescenta(L.Barra->BotaoInclue()->OnClick, [this] { Inclusao(); });
  Acrescenta(dynamic_cast<TBtnGravaDetalhe&>(*L.Barra->BotaoGrava()).OnAfterClick, [this] { LinhaGravada(); });
  Acrescenta(dynamic_cast<TBtnExclueDetalhe&>(*L.Barra->BotaoExclue()).OnAfterClick, [this] { MostraTotal(); });
  TWinControl* Percentual = L.Controles.at(Utf8::Maiusculas(FRateio.Percentual));
  Acrescenta(Percentual->OnExit, [this] { ConferePercentual(); });
  auto& Escolha = dynamic_cast<TKvDbLookupComboBox&>(*L.Controles.at(Utf8::Maiusculas(FRateio.Chave)));
  Acrescenta(Escolha.OnAfterDisplayEdits, [this] { CopiaEscolha(); });
}

TTelaGenerica::TDetalhe& TCadRateio::Linhas() { return *Detalhe(FRateio.Detalhe); }

TDecimal TCadRateio::TotalRateado() {
  const TField* Total = Linhas().DataSet.FindField("CalcTotalRateado");
  return Total ? Total->AsBCD() : TDecimal();
}

void TCadRateio::MostraTotal() { EdTotalRateado->AtribuiAsBCD(TotalRateado()); }

// Nothing left to apportion: the line is not added.
void TCadRateio::Inclusao() {
  auto* Inclue = Linhas().Barra->BotaoInclue();
  if (FEncerraInclusao) {
    FEncerraInclusao = false;
    Inclue->InterrompeProcesso();
    return;
  }
  if (!Completo(TotalRateado())) return;
  Mensagem("O desmembramento do Rateio já atingiu 100 %", 2);
  Inclue->InterrompeProcesso();
}

void TCadRateio::NovaLinha() {
  Linhas().DataSet.FieldByName(FRateio.Percentual).SetAsBCD(Cem - TotalRateado());
}

// The total with the line as it was when the field was entered, less that
// value, plus the one typed.
void TCadRateio::ConferePercentual() {
  TDetalhe& L = Linhas();
  if (!Editando(L.DataSet)) return;
  auto& Edit = dynamic_cast<TKvDbEditNum&>(*L.Controles.at(Utf8::Maiusculas(FRateio.Percentual)));
  const TDecimal Entrada = TDecimal::DeReal(Edit.ValorEntrada(), CasasPercentual);
  const TDecimal Total = TotalRateado() + (L.DataSet.State() == TDataSetState::dsInsert ? Entrada : TDecimal());
  if ((Edit.LeAsBCD() + Total - Entrada).ComEscala(CasasPercentual) <= Cem) return;
  Mensagem("O Total do Rateio utrapassou 100%", 1);
  MantemFoco();
}

void TCadRateio::LinhaGravada() {
  MostraTotal();
  FEncerraInclusao = Linhas().Barra->InclusaoContinua() && Completo(TotalRateado());
}

void TCadRateio::CopiaEscolha() {
  TDetalhe& L = Linhas();
  if (!Editando(L.DataSet)) return;
  auto& Escolha = dynamic_cast<TKvDbLookupComboBox&>(*L.Controles.at(Utf8::Maiusculas(FRateio.Chave)));
  TClientDataSet& Dados = Escolha.Dados();
  const bool Escolhido = !L.DataSet.FieldByName(FRateio.Chave).IsNull() && Dados.Active() && !Dados.IsEmpty();
  TField& Codigo = L.DataSet.FieldByName(FRateio.CodigoLinha);
  TField& Descricao = L.DataSet.FieldByName(FRateio.DescricaoLinha);
  if (!Escolhido) {
    Codigo.Clear();
    Descricao.Clear();
    return;
  }
  Codigo.SetValue(Dados.FieldByName(FRateio.CodigoEscolha).Value());
  Descricao.SetValue(Dados.FieldByName("DESCRICAO").Value());
}
