/*
 * Lets the user type an access key, choose one of four manifestation kinds and send it. The
 * picture shapes the key, its validation checks the length, and Confirma turns the chosen radio
 * item into a kind before calling ManifestaDFePorChave under the wait window. The form is modal
 * and keeps nothing after it closes.
 */
#include "forms/fiscal/ManifestacaoDFe.h"

#include <iterator>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TManifestacaoDFe, TForm, )

namespace {

// The order must follow the radio group's captions, since the item index is the only link between
// them: item 1, the confirmation, gives kind 3.
constexpr int TiposDosItensManifestacao[] = {4, 3, 5, 6};

// 11 groups of 4 digits joined by ".".
std::string PictureChaveDFe() {
  std::string Picture;
  // The first group has no dot before it, so the picture has 44 digits and 10 dots, 54 characters
  // in all.
  for (int Grupo = 0; Grupo < 11; ++Grupo) Picture += Grupo == 0 ? "9999" : ".9999";
  return Picture;
}

bool ChaveDigitadaAceita(const std::string& Texto) {
  std::string Digitos;
  // Blanks and dots belong to the picture, so they are dropped before counting; a half-typed key
  // of 20 digits is refused.
  for (char C : Texto)
    if (C != ' ' && C != '.') Digitos += C;
  return Digitos.empty() || Digitos.size() == 44;
}

}  // namespace

int TipoManifestacaoDoItem(int Item) {
  // A radio group with nothing chosen has index -1, which would read outside the array.
  if (Item < 0 || Item >= static_cast<int>(std::size(TiposDosItensManifestacao)))
    throw std::out_of_range("Item de manifestação inválido");
  return TiposDosItensManifestacao[Item];
}

TManifestacaoDFe::TManifestacaoDFe(TComponent* AOwner) : TForm(AOwner) {
  SetName("ManifestacaoDFe");
  SetCaption("Manifestação de Documento Fiscal Eletrônico (DF-e)");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(520);

  TDisposicao Disposicao(*this, 90, 16);
  EdChaveDFe = Cria<TKvEditChar>(*this, "EdChaveDFe");
  EdChaveDFe->AtribuiPicture(PictureChaveDFe());
  EdChaveDFe->Kovra()->OnValida = [this](TComponent*, bool& Valido) {
    if (ChaveDigitadaAceita(EdChaveDFe->Text())) return;
    Mensagem("Erro na Chave do DF-e.", 1);
    Valido = false;
  };
  Disposicao.Campo("Chave DF-e", *EdChaveDFe, 400);
  RGOperacao = Cria<TKvRadioGroup>(*this, "RGOperacao");
  RGOperacao->SetCaption("Operação");
  RGOperacao->SetColumns(2);
  RGOperacao->SetItems(
      {"Ciência da Emissão", "Confirmação da Operação", "Desconhecimento da Operação", "Operação não Realizada"});
  RGOperacao->Kovra()->SetObrigatorio(true);
  Disposicao.Linha().Campo("", *RGOperacao, 490);
  RGOperacao->SetHeight(60);
  Disposicao.Linha();
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] { Confirma(); });
  SetClientHeight(Disposicao.Altura());
  FinalizaCarga();
}

void TManifestacaoDFe::Confirma() {
  // The required check comes first, so a missing choice is reported to the user before the item is
  // converted.
  if (!ValidaCamposObrigatorios(*this)) return;
  const std::string Chave = EdChaveDFe->Text();
  const int Tipo = TipoManifestacaoDoItem(RGOperacao->ItemIndex());
  // Key and kind are captured by value, so the operation works on what was read here and not on
  // the controls.
  ExecutaAguardandoMetodo(this, "Realizando Manifestação do DF-e.", [this, Chave, Tipo] {
    ManifestaDFePorChave(this, Chave, Tipo);
  });
}

void AbreManifestacaoDFe(TComponent* Dono) {
  const auto Form = std::make_unique<TManifestacaoDFe>(Dono);
  Form->ShowModal();
}
