#include "Lib/controls/CLibCustomDbEditCnpjCpf.h"

#include "platform/data/ClientDataSet.h"

KV_DEFINE_CLASSE(TKvCustomDbEditCnpjCpf, TKvCustomDbEditChar1,
                 Logico("PermiteTroca", &TKvCustomDbEditCnpjCpf::PermiteTroca,
                        &TKvCustomDbEditCnpjCpf::AtribuiPermiteTroca),
                 Logico("TrocaCaption", &TKvCustomDbEditCnpjCpf::TrocaCaption,
                        &TKvCustomDbEditCnpjCpf::SetTrocaCaption),
                 Texto("DataFieldCnpj", &TKvCustomDbEditCnpjCpf::DataFieldCnpj,
                       &TKvCustomDbEditCnpjCpf::AtribuiDataFieldCnpj),
                 Texto("DataFieldCpf", &TKvCustomDbEditCnpjCpf::DataFieldCpf,
                       &TKvCustomDbEditCnpjCpf::AtribuiDataFieldCpf))
KV_DEFINE_CLASSE(TKvCustomDbEditCnpjCpf1, TKvCustomDbEditCnpjCpf, Objeto("Kovra", &TKvCustomDbEditCnpjCpf1::Kovra))
KV_DEFINE_CLASSE(TKvDbEditCnpjCpf, TKvCustomDbEditCnpjCpf1,
                 Inteiro("Default", &TKvDbEditCnpjCpf::Default, &TKvDbEditCnpjCpf::SetDefault))

void TKvCustomDbEditCnpjCpf::AtribuiDataFieldCnpj(const std::string& Valor) {
  FDataFieldCnpj = Valor;
  if (DataField().empty()) AtribuiDataField(Valor);
}

void TKvCustomDbEditCnpjCpf::AtribuiDataFieldCpf(const std::string& Valor) {
  FDataFieldCpf = Valor;
  if (DataField().empty()) AtribuiDataField(Valor);
}

TKvDbEditCnpjCpf::TKvDbEditCnpjCpf(TComponent* AOwner) : TKvCustomDbEditCnpjCpf1(AOwner) {
  SetWidth(153);
  AtribuiPicture(PictureCnpj);
}

void TKvDbEditCnpjCpf::SetDefault(TModoEdit Valor) { MostraModo(Valor, Kovra()->LabelAssociado()); }

// Binds the field of the mode; in edit state the other mode's field is cleared.
void TKvDbEditCnpjCpf::Troca(TModoEdit Modo) {
  const std::string& Novo = Modo == ecCnpj ? DataFieldCnpj() : DataFieldCpf();
  TField* Anterior = Field();
  const TClientDataSet* Dados = DataSource() ? DataSource()->DataSet() : nullptr;
  const bool Editando =
      Dados && (Dados->State() == TDataSetState::dsEdit || Dados->State() == TDataSetState::dsInsert);
  FTrocando = true;
  if (Anterior && Editando) Anterior->Clear();
  SetDefault(Modo);
  AtribuiDataField(Novo);
  FTrocando = false;
}

void TKvDbEditCnpjCpf::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (PedeTroca(Key, Shift)) return Troca(OutroModo());
  TKvCustomDbEditCnpjCpf1::KeyDown(Key, Shift);
}

void TKvDbEditCnpjCpf::DataChange() {
  const TClientDataSet* Dados = DataSource() ? DataSource()->DataSet() : nullptr;
  if (!FTrocando && PermiteTroca() && Dados && Dados->Active() && !DataFieldCnpj().empty() && !DataFieldCpf().empty()) {
    const TField* Cnpj = Dados->FindField(DataFieldCnpj());
    const TField* Cpf = Dados->FindField(DataFieldCpf());
    const TModoEdit Modo = Cpf && !Cpf->IsNull() && (!Cnpj || Cnpj->IsNull()) ? ecCpf : ecCnpj;
    const std::string& Campo = Modo == ecCnpj ? DataFieldCnpj() : DataFieldCpf();
    if (Modo != Default() || DataField() != Campo) {
      SetDefault(Modo);
      AtribuiDataField(Campo);
      return;
    }
  }
  TKvCustomDbEditCnpjCpf1::DataChange();
}
