/*
 * Binds the numeric edit to a field and writes only real changes of value. Text typed by the user
 * reaches GravaCampo when the edit is left, while a value set by code goes there at once through
 * GravaAgora. The edit placed on forms also checks, whenever its field, source or picture is set,
 * whether it is the toolbar's key field, and then cuts the decimals from its picture.
 */
#include "Lib/controls/CLibCustomDbEditNum.h"

#include <algorithm>

#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TKvCustomDbEditNum1, TKvCustomEditNum,
                 Texto("DataField", &TKvCustomDbEditNum1::DataField, &TKvCustomDbEditNum1::AtribuiDataField),
                 Logico("ReadOnly", &TKvCustomDbEditNum1::LeReadOnly, &TKvCustomDbEditNum1::AtribuiReadOnly))
KV_DEFINE_CLASSE(TKvDbEditNum, TKvCustomDbEditNum1, Objeto("Kovra", &TKvDbEditNum::Kovra))

std::string TKvCustomDbEditNum1::TextoDoCampo(const TField& Campo, bool) const {
  std::string Texto = Campo.Text();
  // The edit works with a decimal comma: 1234.5 is shown as 1234,5.
  if (const size_t Ponto = Texto.find('.'); Ponto != std::string::npos) Texto[Ponto] = ',';
  return Texto;
}

void TKvCustomDbEditNum1::GravaCampo(TField& Campo) {
  const std::string Numero = TextoNumericoArredondado();
  // A text that cannot be read as a number counts as zero.
  const long double Valor = TentaLeReal(Numero).value_or(0);
  if (Campo.IsNull()) {
    // Zero over a null field is no change, so passing through does not turn null into 0.
    if (Valor == 0) return;
  } else {
    std::string Atual = Campo.Text();
    std::replace(Atual.begin(), Atual.end(), ',', '.');
    // Compares numbers, not texts: 10,50 in the field and 10.5 in the edit are equal and nothing
    // is written. A field text that cannot be read equals no number, so it is overwritten.
    if (TentaLeReal(Atual) == Valor) return;
  }
  Campo.SetAsString(Numero);
}

void TKvCustomDbEditNum1::AtribuiAsFloat(long double Valor) {
  TKvCustomEditNum::AtribuiAsFloat(Valor);
  GravaAgora();
}

void TKvCustomDbEditNum1::AtribuiAsInteger(int64_t Valor) {
  TKvCustomEditNum::AtribuiAsInteger(Valor);
  GravaAgora();
}

void TKvCustomDbEditNum1::GravaAgora() {
  // Without a field, or when the record refuses edit state, the edit keeps the new value but the
  // field is left alone.
  if (!Field() || !DataLink().Edit()) return;
  DataLink().Modified();
  AtualizaRegistro();
}

bool TKvCustomDbEditNum1::AceitaNoCampo(const TField& Campo, char32_t Key) const {
  return Key == U',' || TKvVinculoCampo::AceitaNoCampo(Campo, Key);
}

void TKvDbEditNum::AtribuiDataField(const std::string& Valor) {
  TKvControleEditNum::AtribuiDataField(Valor);
  // The check follows the inherited setter and is repeated in the two setters below, so it finds
  // the current values whichever of them is called last.
  if (!Valor.empty()) VerificaPictureCampoChave();
}

void TKvDbEditNum::AtribuiDataSource(TDataSource* Valor) {
  TKvControleEditNum::AtribuiDataSource(Valor);
  if (Valor) VerificaPictureCampoChave();
}

void TKvDbEditNum::AtribuiPicture(const std::string& Valor) {
  TKvControleEditNum::AtribuiPicture(Valor);
  if (!Valor.empty()) VerificaPictureCampoChave();
}

// The key of an automatically numbered record takes no decimals.
void TKvDbEditNum::VerificaPictureCampoChave() {
  if (!Parent()) return;
  const TComponent* Barra = nullptr;
  // Only the first toolbar among the parent's components is considered.
  for (const TComponent* C : Parent()->Components())
    if (C->InheritsFrom("TKvToolBar")) {
      Barra = C;
      break;
    }
  if (!Barra) return;
  const TCaminhoPropriedade Chave = ProcuraCaminhoPropriedade(const_cast<TComponent&>(*Barra), "CampoChave");
  if (!Chave.Propriedade || Chave.Propriedade->Tipo != TTipoPropriedade::Objeto) return;
  const auto* Campo = dynamic_cast<const TKvDbEditNum*>(Chave.Propriedade->Objeto(*Chave.Objeto));
  // The key field is recognised by its name, ignoring case.
  if (!Campo || !Utf8::IguaisSemCaixa(Campo->Name(), Name())) return;
  const size_t Virgula = Picture().find(',');
  if (Virgula == std::string::npos) return;
  // Keeps what precedes the first comma: 9.999,99 becomes 9.999. A picture without a comma has
  // already returned, so the message does not come back after the cut.
  const std::string SemDecimais = Picture().substr(0, Virgula);
  Mensagem("Como o campo:" + DataField() + " é um campo de numeração automática,\n"
           "sua picture não pode ter decimais. Redefinindo a picture deste\nEdit de:" + Picture() + " para:" + SemDecimais,
           2, bmOk);
  // Comes after the message, which quotes the old picture, and uses the inherited setter so the
  // check is not started again.
  TKvControleEditNum::AtribuiPicture(SemDecimais);
}
