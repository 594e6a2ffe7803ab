#include "Lib/controls/CLibDbLabel.h"

#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"

KV_DEFINE_CLASSE(TKvDbLabel, TLabel, Texto("DataField", &TKvDbLabel::DataField, &TKvDbLabel::AtribuiDataField))

std::string TextoExibido(const TField& Campo) {
  const bool Dinheiro =
      Campo.DataType() == TFieldType::ftCurrency || (Campo.DataType() == TFieldType::ftBCD && Campo.Size() == 2);
  if (!Dinheiro || !Campo.DisplayFormat.empty() || Campo.IsNull()) return Campo.DisplayText();
  return FormataNumero(FormatoDecimais(2), Campo.Value());
}

TKvDbLabel::TKvDbLabel(TComponent* AOwner) : TLabel(AOwner) {
  FDataLink.OnDataChange = [this] {
    const TField* Campo = FDataLink.Field();
    SetCaption(Campo ? TextoExibido(*Campo) : std::string());
  };
}
