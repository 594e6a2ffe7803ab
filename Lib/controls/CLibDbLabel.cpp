#include "Lib/controls/CLibDbLabel.h"

#include "platform/data/Field.h"

KV_DEFINE_CLASSE(TKvDbLabel, TLabel, Texto("DataField", &TKvDbLabel::DataField, &TKvDbLabel::AtribuiDataField))

TKvDbLabel::TKvDbLabel(TComponent* AOwner) : TLabel(AOwner) {
  FDataLink.OnDataChange = [this] {
    const TField* Campo = FDataLink.Field();
    SetCaption(Campo ? Campo->DisplayText() : std::string());
  };
}
