#include "forms/cadastros/FDefinicaoParcelamento.h"

#include <memory>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/base/Texto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/ScrollBox.h"
#include "regras/financeiro/PlanoParcelamento.h"

KV_DEFINE_CLASSE(TFDefinicaoParcelamento, TForm, )

namespace {

// Row positions in the box, in pixels.
constexpr int TopoPrimeiraParcela = 8, PassoParcela = 25, DescidaRotulo = 8;
constexpr int EsquerdaRotuloDias = 16, EsquerdaDias = 156, LarguraDias = 35;
constexpr int EsquerdaRotuloPercentual = 205, EsquerdaPercentual = 282, LarguraPercentual = 90;
constexpr int LarguraCaixa = 400, ParcelasVisiveis = 10;

TLabel* RotuloParcela(TFDefinicaoParcelamento& Form, TScrollBox& Caixa, const std::string& Nome,
                      const std::string& Caption, int Esquerda, int Topo) {
  auto* Rotulo = CriaEm<TLabel>(Form, Caixa, Nome);
  Rotulo->SetCaption(Caption);
  Rotulo->Font()->SetBold(true);
  Rotulo->SetBounds(Esquerda, Topo + DescidaRotulo, Esquerda == EsquerdaRotuloDias ? 135 : 75, 16);
  return Rotulo;
}

TKvEditNum* EditParcela(TFDefinicaoParcelamento& Form, TScrollBox& Caixa, const std::string& Nome,
                        const std::string& Picture, const std::string& Texto, int Esquerda, int Largura, int Topo,
                        bool Obrigatorio) {
  auto* Edit = CriaEm<TKvEditNum>(Form, Caixa, Nome);
  Edit->AtribuiPicture(Picture);
  Edit->SetAceitaNegativos(false);
  Edit->Font()->SetBold(true);
  Edit->Kovra()->SetObrigatorio(Obrigatorio);
  Edit->Kovra()->AplicaPadroesForm();
  if (!Texto.empty()) Edit->SetText(Texto);
  Edit->SetBounds(Esquerda, Topo, Largura, Edit->Height());
  return Edit;
}

}  // namespace

TFDefinicaoParcelamento::TFDefinicaoParcelamento(TComponent* Dono, int NumeroParcelas, const std::string& Parcelamento)
    : TForm(Dono) {
  SetName("FDefinicaoParcelamento");
  SetCaption("Parcelamento dias Fixos");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(LarguraCaixa + 16);
  SbParcelas = CriaEm<TScrollBox>(*this, *this, "SbParcelas");
  SbParcelas->SetBounds(8, 8, LarguraCaixa, TopoPrimeiraParcela * 2 + PassoParcela * ParcelasVisiveis);
  const std::vector<TEntradaPlano> Entradas = EntradasPlano(Parcelamento, NumeroParcelas);
  for (size_t I = 0; I < Entradas.size(); ++I) {
    const int Topo = TopoPrimeiraParcela + PassoParcela * static_cast<int>(I);
    const std::string K = std::to_string(I + 1);
    TLinha L;
    L.LbDias = RotuloParcela(*this, *SbParcelas, "LbDias" + K, "Dias para a " + K + "ª Parcela", EsquerdaRotuloDias,
                             Topo);
    L.EdDias = EditParcela(*this, *SbParcelas, "EdDias" + K, "999", Entradas[I].Dias, EsquerdaDias, LarguraDias,
                           Topo, I > 0);
    L.LbPercentual =
        RotuloParcela(*this, *SbParcelas, "LbPercentual" + K, "Percentual", EsquerdaRotuloPercentual, Topo);
    L.EdPercentual = EditParcela(*this, *SbParcelas, "EdPercentual" + K, "999,999999", Entradas[I].Percentual,
                                 EsquerdaPercentual, LarguraPercentual, Topo, true);
    L.EdDias->Kovra()->OnValida = [this, I](TComponent*, bool& Valido) { ConfereDias(I, Valido); };
    L.EdPercentual->OnExit = [this, I](TComponent*) { RepartePercentual(I); };
    Linhas.push_back(L);
  }
  BtnConfirma = CriaEm<TButton>(*this, *this, "BtnConfirma");
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela = CriaEm<TButton>(*this, *this, "BtnCancela");
  BtnCancela->SetCaption("C&ancelar");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  const int TopoBotoes = SbParcelas->Top() + SbParcelas->Height() + 8;
  BtnConfirma->SetBounds(LarguraCaixa / 2 - 92, TopoBotoes, 90, 25);
  BtnCancela->SetBounds(LarguraCaixa / 2 + 18, TopoBotoes, 90, 25);
  SetClientHeight(TopoBotoes + 25 + 8);
  if (!Linhas.empty()) SetActiveControl(Linhas.front().EdDias);
}

std::string TFDefinicaoParcelamento::Plano() const {
  std::vector<TEntradaPlano> Entradas;
  for (const TLinha& L : Linhas) Entradas.push_back({L.EdDias->Text(), L.EdPercentual->Text()});
  return MontaPlano(Entradas);
}

void TFDefinicaoParcelamento::ConfereDias(size_t Indice, bool& Valido) {
  if (Indice == 0 || Utf8::Apara(Linhas[Indice].EdDias->Text()).empty()) return;
  if (Linhas[Indice].EdDias->LeAsInteger() > Linhas[Indice - 1].EdDias->LeAsInteger()) return;
  Mensagem("a Quantidade de dias para parcela deve ser maior que a anterior.", 1);
  Valido = false;
}

void TFDefinicaoParcelamento::RepartePercentual(size_t Indice) {
  if (Linhas[Indice].EdPercentual->LeAsFloat() == Linhas[Indice].EdPercentual->ValorEntrada()) return;
  std::vector<long double> Percentuais;
  for (const TLinha& L : Linhas) Percentuais.push_back(L.EdPercentual->LeAsFloat());
  RepartePercentuais(Percentuais, Indice);
  for (size_t I = Indice + 1; I < Linhas.size(); ++I) Linhas[I].EdPercentual->AtribuiAsFloat(Percentuais[I]);
}

void TFDefinicaoParcelamento::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  std::vector<long double> Percentuais;
  for (const TLinha& L : Linhas) Percentuais.push_back(L.EdPercentual->LeAsFloat());
  if (!PercentuaisFecham(Percentuais)) {
    Mensagem("Total dos percentais difere de 100%.", 1);
    return;
  }
  SetModalResult(mrOk);
}

void AbreFDefinicaoParcelamento(int NumeroParcelas, std::string& Parcelamento) {
  if (NumeroParcelas == 0) {
    Mensagem("Não existe número parcelas definida", 2);
    return;
  }
  std::unique_ptr<TFDefinicaoParcelamento> Form(new TFDefinicaoParcelamento(nullptr, NumeroParcelas, Parcelamento));
  if (ExibeModal(*Form) == mrOk) Parcelamento = Form->Plano();
}
