#pragma once
// The data-aware numeric edit: the numeric edit bound to a field. An empty
// field that the user only passes through stays empty.
#include <string>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomEditNum.h"

class TKvCustomDbEditNum1 : public TKvVinculoCampo<TKvCustomEditNum> {
  KV_CLASSE
public:
  using TKvVinculoCampo::TKvVinculoCampo;
  // The value goes to the field at once.
  void AtribuiAsFloat(long double Valor) override;
  void AtribuiAsInteger(int64_t Valor) override;

protected:
  std::string TextoDoCampo(const TField& Campo, bool Edicao) const override;
  void GravaCampo(TField& Campo) override;
  // The decimal comma passes whatever the field's type.
  bool AceitaNoCampo(const TField& Campo, char32_t Key) const override;

private:
  // Puts the record in edit state and writes the text to the field.
  void GravaAgora();
};

// The data-aware numeric edit that forms place. When it is the record
// toolbar's key field (automatic numbering), its picture loses its decimals.
class TKvDbEditNum : public TKvControleEditNum<TKvCustomDbEditNum1> {
  KV_CLASSE
public:
  using TKvControleEditNum::TKvControleEditNum;
  void AtribuiDataField(const std::string& Valor) override;
  void AtribuiDataSource(TDataSource* Valor) override;
  void AtribuiPicture(const std::string& Valor) override;

private:
  void VerificaPictureCampoChave();
};
